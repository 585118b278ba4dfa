#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "ui/GameEngineMenu.h"

namespace engine {
class AudioClip;
class Button;
class CanvasGroup;
class RawImage;
class SkeletonGraphic;
class Transform;
}  // namespace engine

namespace courtrover {

class RenderVolumePig;

// The piggy bank breaking open: the pig shakes while the stripes behind it spin fast, then bursts, the
// coins' skeleton plays and the collect button fades in; collecting opens the bank's packs.
class PopupPiggyExplode : public Menu {
public:
    static const layout::Node& Layout();
    // The skeleton the burst plays, from data/skeletons.
    static constexpr const char* kSkeleton = "piggy_explode";
    static constexpr float kMusicVolume = 0.5f;
    static constexpr float kMusicFadeSeconds = 0.1f;
    // Degrees a second the stripes turn while the pig shakes, and after it burst.
    static constexpr float kStripeSpeedShaking = 1500;
    static constexpr float kStripeSpeedDefault = 30;
    static constexpr float kCollectFadeSeconds = 2;

    engine::Ref<RenderVolumePig> pig;
    engine::Ref<engine::RawImage> pigImage;
    engine::Ref<engine::SkeletonGraphic> skeletonGraphic;
    engine::Ref<engine::Button> buttonCollect;
    engine::Ref<engine::CanvasGroup> collectGroup;
    engine::Ref<engine::Transform> stripes;
    float stripeSpeed = kStripeSpeedDefault;
    // The skeleton's animation of the burst; its first when empty.
    std::string skeletonAnimation;
    bool explosionHandled = false;
    bool shakingHandled = false;
    std::shared_ptr<engine::AudioClip> shakeSound;
    std::shared_ptr<engine::AudioClip> explosionSound;
    // Seconds since the collect button began to fade in; below 0 while it waits for the burst.
    float collectFadeTime = -1;

    void Awake() override;
    void OnMenuOpen() override;
    void OnMenuOpened() override;
    void Update() override;

    void OnPigShaking();
    void OnPigExploded();
    void OnCollectClicked();

private:
    void ShowPigTexture();
};

}  // namespace courtrover
