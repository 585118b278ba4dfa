#include "match_presentation/Cameras.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace courtrover {

namespace {

bool IsOn(const engine::Ref<engine::Camera>& camera) {
    return camera && camera->Enabled();
}

}  // namespace

bool Cameras::IsCloseUpOrFoulCameraEnabled() const {
    return IsOn(cameraCloseUp) || IsOn(cameraFoul);
}

bool Cameras::IsFirstPersonCameraEnabled() const {
    return IsOn(cameraFreeThrowLeft) || IsOn(cameraFreeThrowRight) || IsOn(cameraSlamDunk);
}

void Cameras::SetPenaltyCamera(const engine::Vector3& ballPosition) {
    penaltyCameraSet = true;
    penaltyBallPosition = ballPosition;
}

void Cameras::UseTrophyCamera(engine::Camera* camera) {
    cameraCenter = camera;
}

engine::Vector3 Cameras::SlamDunkCameraPosition() const {
    return cameraSlamDunk ? cameraSlamDunk->GetTransform().Position() : engine::Vector3::Zero();
}

}  // namespace courtrover
