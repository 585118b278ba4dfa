/*
 * Keeps a capsule's radius, height and axis in range and scales them into a world radius and half
 * the distance between its end centres.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/Shape.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    radius_ = Mathf::Max(0.0f, radius);
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = Mathf::Max(0.0f, height);
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    direction_ = Mathf::Clamp(direction, 0, 2);
    ShapeChanged();
}

void CapsuleCollider::DescribeShape(detail::WorldShape& shape) const {
    const Placement placement = PlaceCenter();
    const Vector3 scale = placement.scale;
    // The larger scale across the axis wins, since a capsule's section stays round.
    const float across = direction_ == 0   ? Mathf::Max(scale.y, scale.z)
                         : direction_ == 2 ? Mathf::Max(scale.x, scale.y)
                                           : Mathf::Max(scale.x, scale.z);
    shape.kind = detail::ShapeKind::Capsule;
    shape.center = placement.position;
    shape.rotation = placement.rotation;
    shape.radius = radius_ * across;
    // Radius 0.5 and height 2 at scale 1 leave 1 - 0.5 = 0.5.
    shape.halfHeight = Mathf::Max(0.0f, height_ * scale[direction_] * 0.5f - shape.radius);
}

}  // namespace engine
