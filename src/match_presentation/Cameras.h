#pragma once

#include "engine/core/Ref.h"
#include "match/PresentationViews.h"

namespace engine {
class Camera;
}

namespace courtrover {

// The match scene's cameras.
class Cameras : public CamerasView {
public:
    // Full skinning quality for the characters while either is on.
    engine::Ref<engine::Camera> cameraCloseUp;
    engine::Ref<engine::Camera> cameraFoul;
    // Its position is what a celebrating slam dunker looks at.
    engine::Ref<engine::Camera> cameraSlamDunk;
    engine::Ref<engine::Camera> cameraFreeThrowLeft;
    engine::Ref<engine::Camera> cameraFreeThrowRight;

    // The centre camera shows the end of a period; the trophy award's camera takes its place.
    engine::Ref<engine::Camera> cameraCenter;
    // The cameras' set-up ran, and the free-throw view asked for last (the ball's position then).
    bool initialised = false;
    bool penaltyCameraSet = false;
    engine::Vector3 penaltyBallPosition;

    bool IsCloseUpOrFoulCameraEnabled() const override;
    bool IsFirstPersonCameraEnabled() const override;
    engine::Vector3 SlamDunkCameraPosition() const override;
    void InitCameras() override { initialised = true; }
    void SetPenaltyCamera(const engine::Vector3& ballPosition) override;
    void UseTrophyCamera(engine::Camera* camera) override;
};

}  // namespace courtrover
