#pragma once

#include "framework/GameEngineSingleton.h"

namespace engine {
class Camera;
}

namespace courtrover {

// Keeps the horizontal field of view the game was designed for (60 degrees vertical at 1136 x 640) on
// screens of any aspect, by narrowing or widening the vertical field of view.
class GameEngineCamera : public GameEngineSingleton<GameEngineCamera> {
public:
    float designTimeVerticalFieldOfView = 60;
    float designTimeWidth = 1136;
    float designTimeHeight = 640;
    float hFOVInRads = 0;

    // The vertical field of view, in degrees, that shows the design's horizontal field on that screen.
    float VerticalFieldOfView(float width, float height);
    // Sets it on the camera for the current screen, or on every camera when none is given.
    void UpdateCameraFOV_VerticalMinus(engine::Camera* camera);
};

// Gives its camera a depth texture when it renders none.
class GameEngineCameraEnableDepthBuffer : public engine::Component {
public:
    void Start() override;
};

}  // namespace courtrover
