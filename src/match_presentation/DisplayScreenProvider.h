#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Text;
}  // namespace engine

namespace courtrover {

class GameEngineAddressableImage;

// Marks a surface that shows a stadium screen's picture.
class DisplayScreenPlane : public engine::Component {};

// One stadium screen: score, team fouls, clock and period, drawn by a camera of its own from its canvas.
class DisplayScreenProvider : public engine::Component {
public:
    std::vector<engine::Ref<DisplayScreenPlane>> displayScreenPlanes;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Image> imageBackground;
    engine::Ref<engine::Text> labelScoreOwn;
    engine::Ref<engine::Text> labelScoreOpponent;
    engine::Ref<engine::Text> labelFoulsOwn;
    engine::Ref<engine::Text> labelFoulsOpponent;
    engine::Ref<engine::Text> labelGameTime;
    engine::Ref<engine::Text> labelShotClock;
    engine::Ref<engine::Text> labelPeriod;

    // Scores and fouls "0", game time "0:0", shot clock "24", period "1st".
    void Init();
    void UpdateScore();
    void UpdateFouls();
    // The HUD's game time, shot clock and period, as they read now.
    void UpdateClock();
    // No game time nor shot clock (while a replay plays).
    void SwitchOff();
    void Enable(bool enable);
    // The slam-dunk game's count in place of the clock.
    void UpdateDunks(int32_t dunks);

    void Awake() override { Init(); }
};

// The older stadium screen: both logos and the score.
class DisplayScreen : public engine::Component {
public:
    engine::Ref<engine::Text> labelScore;
    engine::Ref<GameEngineAddressableImage> imageLogoLeft;
    engine::Ref<GameEngineAddressableImage> imageLogoRight;

    void Init();
    void UpdateScore();
};

}  // namespace courtrover
