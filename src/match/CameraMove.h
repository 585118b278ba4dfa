#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace courtrover {

// The follow camera of the match: it eases toward a point seen from a height and a distance, shifted
// sideways and in depth, looks down at the point with a yaw of its own, keeps its x within a scroll limit,
// eases its field of view, and can fly to a fixed camera's transform or shake.
class CameraMove : public engine::Component {
public:
    // The point followed; the zero vector means nothing to follow.
    engine::Vector3 follow;
    engine::Ref<engine::Transform> transformTo;
    float transformTimer = 0;
    float transformSpeedFactor = 1;
    // Field-of-view offset added to initFOV.
    float FOV = 0;
    float camY = 0;
    float camZ = 0;
    float initFOV = 60;
    float moveX = 0;
    float moveZ = 0;
    // Yaw in degrees.
    float angleY = 0;
    // x 0, the active preset's height and distance; and its pitch as a rotation.
    engine::Vector3 basePos;
    engine::Quaternion orgRotation;
    bool hover = false;
    // A scene setting: the camera stands still and the match does not steer it.
    bool freeze = false;
    float lerpFactor = 1;
    bool checkMaxX = true;
    float maxScrollX = 0;
    float maxScrollXNow = 0;
    engine::Ref<engine::Camera> camera;

    void Awake() override;

    void Follow(const engine::Transform& target, float fovAdd, float moveCamX, float moveCamZ,
                float camHeight, float camDistance, float camAngleY);
    void Follow(engine::Vector3 point, float fovAdd, float moveCamX, float moveCamZ, float camHeight,
                float camDistance, float camAngleY);
    // One frame of the camera's easing; the match driver calls it after every frame's updates.
    void LateUpdateCamera();
    // Rolls the camera back and forth, dying out over the seconds given.
    void Shake(float duration);
    void TransformTo(engine::Transform& target, float initTimer, float speedFactor);
    void Reset();
    float getMoveX() const { return moveX; }

private:
    void EaseTowardFollow(float f);
};

// A camera's world position and Euler angles when it was made.
class CameraSetting : public engine::Component {
public:
    engine::Vector3 startPosition;
    engine::Vector3 startRotation;

    void Awake() override;
};

// The intro camera: an event of the intro timeline sets playersRunToPosition when the players are to run
// to their tip-off positions.
class CameraIntro : public engine::Component {
public:
    bool playersRunToPosition = false;

    void EventPlayersRunToPosition() { playersRunToPosition = true; }
    bool PlayersRunToPosition() const { return playersRunToPosition; }
};

}  // namespace courtrover
