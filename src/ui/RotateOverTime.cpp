/*
 * Adds a yaw of 360 degrees times speed times the frame's seconds; without an assigned transform
 * it turns its own.
 */
#include "ui/RotateOverTime.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace courtrover {

void RotateOverTime::Awake() {
    if (!trans) trans = &GetTransform();
}

void RotateOverTime::Update() {
    if (engine::Transform* transform = trans.Get())
        transform->Rotate({0, engine::Time::DeltaTime() * 360 * speed, 0}, engine::Space::World);
}

}  // namespace courtrover
