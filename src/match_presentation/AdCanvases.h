#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class SceneObject;
class Text;
}  // namespace engine

namespace courtrover {

// A board whose advert texture is a grid of rows × columns cells: it shows one cell at a time and moves to
// the next every timeBetweenScroll seconds, back to the first after the last.
class AdvertBanner : public engine::Component {
public:
    int materialIndex = 0;
    int rows = 1;
    int columns = 1;
    float timeBetweenScroll = 3.0f;
    float scrollTime = 1.0f;
    bool scroll = false;
    std::shared_ptr<engine::Material> material;
    int parts = 1;
    int currentPart = 0;

    void Start() override;
    void Scroll();
    // Cell p is column p mod columns of row p div columns; row 0 lies at the texture's origin.
    void ShowPart(int part);
};

// Keeps a banner above its siblings, raised at most every tenth of a second.
class GameEngineBannerCanvas : public engine::Component {
public:
    float updateTime = 0.0f;
    void Update() override;
};

// An advert shown without a network: while it covers the game the audio is muted, the screen below takes
// no input and the ads service hears that an advert covers it; its end gives all of it back.
class GameEngineSimulatedAdCanvas : public engine::Component {
public:
    void Awake() override;

protected:
    void GiveBackInput();
    void GiveBackVolume();
    void GiveBackSelection();
    void End();

private:
    engine::Ref<engine::SceneObject> selected_;
    double volume_ = 1.0;
};

// A simulated rewarded video: its buttons end the pending video with or without the reward. Under
// automated play it ends by itself, slightly more often without the reward.
class GameEngineRewardedCanvas : public GameEngineSimulatedAdCanvas {
public:
    void Start() override;
    void OnClickComplete();
    void OnClickAbort();
};

// A simulated interstitial: its button closes it.
class GameEngineInterstitialCanvas : public GameEngineSimulatedAdCanvas {
public:
    void OnClick();
};

class GameEngineRewardButton : public engine::Component {
public:
    engine::Ref<engine::Text> labelText;
    std::function<void(GameEngineRewardButton&)> onClicked;
    std::function<void()> onCustomClicked;
    void OnButtonClicked();
};

// Markers of the scenes' advert areas.
class GameEngineBannerAffectedArea : public engine::Component {};
class PerimetersFrameplay : public engine::Component {};

}  // namespace courtrover
