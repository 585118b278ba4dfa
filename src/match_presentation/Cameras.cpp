/*
 * Switches the match scene's fixed, replay and intro cameras and answers which kind is on.
 * InitCameras sets the starting state, in which fixed cameras are told apart by their enabled flag
 * and intro cameras by whether their object is active. The queries rely on that split.
 */
#include "match_presentation/Cameras.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Tween.h"
#include "match/Game.h"

namespace courtrover {

namespace {

// Looks at the camera's own flag only; the fixed cameras' objects are left active even when they
// show nothing.
bool IsOn(const engine::Ref<engine::Camera>& camera) {
    return camera && camera->Enabled();
}

void Set(const engine::Ref<engine::Camera>& camera, bool enabled, bool objectActive) {
    if (!camera) return;
    camera->SetEnabled(enabled);
    camera->Owner().SetActive(objectActive);
}

}  // namespace

bool Cameras::IsCloseUpOrFoulCameraEnabled() const {
    return IsOn(cameraCloseUp) || IsOn(cameraFoul);
}

bool Cameras::IsFirstPersonCameraEnabled() const {
    return IsOn(cameraPenaltyLeft) || IsOn(cameraPenaltyRight) || IsOn(cameraSlamDunk);
}

void Cameras::InitCameras() {
    extraCameras = {cameraCloseUp,     cameraCenter,       cameraFoul,
                    cameraPenaltyLeft, cameraPenaltyRight, cameraSlamDunk};
    for (const auto& camera : extraCameras)
        Set(camera, false, true);
    for (const auto& camera : camerasReplay)
        Set(camera, false, true);
    for (const auto& camera : camerasIntro)
        Set(camera, true, false);
    if (cameraIntro) cameraIntro->SetEnabled(false);
    // Zero counts as not set and is replaced by a limit of 999.
    if (cameraCloseUpZLimit == 0) cameraCloseUpZLimit = 999;
}

void Cameras::SetPenaltyCamera(const engine::Vector3& ballPosition) {
    const engine::Ref<engine::Camera>& camera = ballPosition.x < 0 ? cameraPenaltyLeft : cameraPenaltyRight;
    if (!camera) return;
    engine::Transform& transform = camera->GetTransform();
    // The camera's present place is the end of the flight, so it has to be read before the camera
    // is moved to the start.
    const engine::Vector3 stands = transform.Position();
    // A ball at x = -5 picks the left camera, which starts at +HALFX; a ball at x = 0 or beyond
    // picks the right one, which starts at -HALFX.
    const float fromX = Game::HALFX * (ballPosition.x >= 0 ? -1.0f : 1.0f);
    transform.SetPosition({fromX, stands.y + Game::BASKETY, 0});
    engine::Tween::Move(transform, stands, kPenaltyFlightSeconds);
}

void Cameras::UseTrophyCamera(engine::Camera* camera) {
    // Replaces cameraCenter alone; the extraCameras list built by InitCameras is not updated.
    cameraCenter = camera;
}

engine::Camera* Cameras::GetIntroCameraMain() const {
    for (const auto& camera : camerasIntro) {
        // InitCameras leaves these cameras enabled with their objects off, so the first one whose
        // object has been activated wins. The fallback may be null.
        if (camera && camera->Enabled() && camera->Owner().ActiveInHierarchy()) return camera.Get();
    }
    return cameraIntro.Get();
}

engine::Vector3 Cameras::SlamDunkCameraPosition() const {
    return cameraSlamDunk ? cameraSlamDunk->GetTransform().Position() : engine::Vector3::Zero();
}

}  // namespace courtrover
