#include "match/RestrictMotion.h"

#include "engine/core/Transform.h"

namespace courtrover {

void RestrictMotion::LateUpdate() {
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.LocalPosition();
    engine::Quaternion rotation = transform.LocalRotation();
    engine::Vector3 scale = transform.LocalScale();
    if (motions & X) position.x = positionRestricted.x;
    if (motions & Y) position.y = positionRestricted.y;
    if (motions & Z) position.z = positionRestricted.z;
    if (motions & ScaleX) scale.x = scaleRestricted.x;
    if (motions & ScaleY) scale.y = scaleRestricted.y;
    if (motions & ScaleZ) scale.z = scaleRestricted.z;
    // A rotation is pinned as a whole or not at all: single axes of a quaternion are not separable.
    if ((motions & Rotation) == Rotation) rotation = rotationRestricted;
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
}

}  // namespace courtrover
