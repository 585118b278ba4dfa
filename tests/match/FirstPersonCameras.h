#pragma once

#include "engine/math/Vector3.h"
#include "match/PresentationViews.h"

namespace courtrover::testing {

// Cameras whose first-person view is switched by hand; they have no close-up or foul camera.
class FirstPersonCameras : public CamerasView {
public:
    bool firstPerson = false;
    bool IsCloseUpOrFoulCameraEnabled() const override { return false; }
    bool IsFirstPersonCameraEnabled() const override { return firstPerson; }
    engine::Vector3 SlamDunkCameraPosition() const override { return {}; }
};

}  // namespace courtrover::testing
