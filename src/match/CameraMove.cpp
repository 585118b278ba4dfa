/*
 * Moves the match camera one step per LateUpdateCamera call, in one of two modes. Follow stores a
 * point to ease toward and TransformTo stores a transform to fly to; each clears the other's
 * target, and a set transform wins. Shake runs beside them as a routine that changes only the
 * roll.
 */
#include "match/CameraMove.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "match/Game.h"

namespace courtrover {

namespace {

constexpr float kMinInitFov = 10;
// The flight's timer grows by this factor per 60 fps frame.
constexpr float kFlightGrowth = 1.1721023f;

}  // namespace

void CameraMove::Awake() {
    camera = GetComponent<engine::Camera>();
    if (camera) initFOV = std::max(camera->FieldOfView(), kMinInitFov);
}

void CameraMove::Follow(const engine::Transform& target, float fovAdd, float moveCamX, float moveCamZ,
                        float camHeight, float camDistance, float camAngleY) {
    Follow(target.Position(), fovAdd, moveCamX, moveCamZ, camHeight, camDistance, camAngleY);
}

void CameraMove::Follow(engine::Vector3 point, float fovAdd, float moveCamX, float moveCamZ, float camHeight,
                        float camDistance, float camAngleY) {
    follow = point;
    FOV = fovAdd;
    moveX = moveCamX;
    moveZ = moveCamZ;
    camY = camHeight;
    camZ = camDistance;
    angleY = camAngleY;
    transformTo = nullptr;
    hover = false;
}

void CameraMove::LateUpdateCamera() {
    if (freeze) return;
    const float f = Game::deltaTimeFactor();
    engine::Transform& transform = GetTransform();
    if (camera) camera->SetNearClipPlane(Game::ScaleValue(true, transform.Position().y, 5, 10, 0.5f, 4));
    if (transformTo) {
        const float t = engine::Mathf::Clamp01(transformTimer);
        transform.SetPosition(engine::Vector3::Lerp(transform.Position(), transformTo->Position(), t));
        transform.SetRotation(
            engine::Quaternion::Lerp(transform.Rotation(), transformTo->Rotation(), transformTimer));
        // Growth by multiplication gives a slow start and a fast end: from 0.01, with a frame
        // factor and speed factor of 1, the timer reaches 1 after about 29 frames. The flight does
        // not end itself; the camera stays on the target until Follow or Reset clears it.
        transformTimer *= f * transformSpeedFactor * kFlightGrowth;
        return;
    }
    if (follow == engine::Vector3::Zero()) return;
    EaseTowardFollow(f);
}

void CameraMove::EaseTowardFollow(float f) {
    engine::Transform& transform = GetTransform();
    const engine::Vector3 current = transform.Position();
    // The sideways shift runs along the camera's present right axis, while height and distance are
    // added on the world axes.
    const engine::Vector3 placed = follow + transform.Right() * moveX + engine::Vector3(0, camY, camZ);
    const float side = engine::Mathf::Clamp01(f * lerpFactor * 0.1f);
    const float k = engine::Mathf::Clamp01(f * lerpFactor * 0.015f);
    // With both factors 1, x closes 10% of its gap per frame, height and depth 1.5%. The x aim is
    // scaled by 0.9, so a placed x of 10 draws the camera to 9. The aimed height is at least 0.5
    // above the point.
    engine::Vector3 next{current.x + (0.9f * placed.x - current.x) * side,
                         current.y + (std::max(placed.y, follow.y + 0.5f) - current.y) * k,
                         current.z + (placed.z + moveZ - current.z) * k};

    // The look height stays constant for a low point and rises only once three quarters of the
    // point's height exceeds HEADY.
    const engine::Vector3 lookAt{follow.x, std::max(Game::HEADY, follow.y * 0.75f) - Game::CHESTY,
                                 follow.z + moveZ};
    const engine::Quaternion look = engine::Quaternion::LookRotation(lookAt - next);
    // Only the pitch comes from the look direction; yaw is the preset angle and roll eases back to
    // 0.
    const engine::Quaternion aim = engine::Quaternion::Euler(look.EulerAngles().x, angleY, 0);
    transform.SetRotation(engine::Quaternion::Lerp(transform.Rotation(), aim, f * lerpFactor * 0.1f));

    if (checkMaxX) {
        // A current limit of 0 means none was used yet, so the full limit applies at once; later
        // changes slide in, which avoids a jump in x.
        maxScrollXNow = maxScrollXNow == 0
                            ? maxScrollX
                            : engine::Mathf::MoveTowards(maxScrollXNow, maxScrollX, f * lerpFactor * 0.1f);
        next.x = std::clamp(next.x, -maxScrollXNow, maxScrollXNow);
    }
    transform.SetPosition(next);
    if (camera)
        camera->SetFieldOfView(camera->FieldOfView() +
                               engine::Mathf::Clamp01(f * 0.02f) * (initFOV + FOV - camera->FieldOfView()));
}

void CameraMove::Shake(float duration) {
    // The camera and length are passed as arguments, not captured, because the routine outlives
    // the temporary lambda and its captures.
    StartRoutine([](CameraMove& self, float length) -> engine::Routine {
        engine::Transform& transform = self.GetTransform();
        const float roll = transform.EulerAngles().z;
        float left = length;
        float phase = 0;
        // The swing shrinks from about 4 degrees to 0. A duration of 0 skips the loop, and with it
        // the division by length.
        while (left > 0) {
            left -= engine::Time::DeltaTime();
            phase += 0.5f * Game::deltaTimeFactor();
            const engine::Vector3 angles = transform.EulerAngles();
            transform.SetEulerAngles({angles.x, angles.y, std::sin(phase) * (left * 4 / length)});
            co_await engine::NextFrame();
        }
        const engine::Vector3 angles = transform.EulerAngles();
        transform.SetEulerAngles({angles.x, angles.y, roll});
    }(*this, duration));
}

void CameraMove::TransformTo(engine::Transform& target, float initTimer, float speedFactor) {
    transformTo = &target;
    // The timer grows by multiplication, so a start at 0 would never get moving.
    transformTimer = std::max(initTimer, 0.01f);
    transformSpeedFactor = speedFactor;
    follow = engine::Vector3::Zero();
}

void CameraMove::Reset() {
    transformTo = nullptr;
    follow = engine::Vector3::Zero();
    GetTransform().SetPosition(basePos);
    GetTransform().SetRotation(orgRotation);
    moveZ = 0;
    checkMaxX = true;
}

void CameraSetting::Awake() {
    startPosition = GetTransform().Position();
    startRotation = GetTransform().EulerAngles();
}

}  // namespace courtrover
