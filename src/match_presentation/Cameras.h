#pragma once

#include "engine/core/Ref.h"
#include "match/PresentationViews.h"

namespace engine {
class Camera;
}

namespace courtrover {

// The match scene's fixed cameras.
class Cameras : public CamerasView {
public:
    // The free-throw camera flies in over this many seconds.
    static constexpr float kPenaltyFlightSeconds = 1;

    bool IsCloseUpOrFoulCameraEnabled() const override;
    bool IsFirstPersonCameraEnabled() const override;
    engine::Vector3 SlamDunkCameraPosition() const override;
    // The six fixed views off with their objects on, the replay cameras off, the intro cameras on with
    // their objects off, the intro camera off.
    void InitCameras() override;
    // The free-throw camera of the ball's side flies in from the far baseline's basket height.
    void SetPenaltyCamera(const engine::Vector3& ballPosition) override;
    void UseTrophyCamera(engine::Camera* camera) override;
    engine::Camera* GetIntroCameraMain() const override;
};

}  // namespace courtrover
