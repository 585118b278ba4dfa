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

    bool IsCloseUpOrFoulCameraEnabled() const override;
    bool IsFirstPersonCameraEnabled() const override;
    engine::Vector3 SlamDunkCameraPosition() const override;
};

}  // namespace courtrover
