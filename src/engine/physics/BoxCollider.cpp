/*
 * Stores a box's size as absolute values and scales it into world half extents.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Shape.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    size_ = {Mathf::Abs(size.x), Mathf::Abs(size.y), Mathf::Abs(size.z)};
    ShapeChanged();
}

void BoxCollider::DescribeShape(detail::WorldShape& shape) const {
    const Placement placement = PlaceCenter();
    shape.kind = detail::ShapeKind::Box;
    shape.center = placement.position;
    shape.rotation = placement.rotation;
    // Size 2 under scale 3 gives a half extent of 3.
    shape.halfExtents = Vector3::Scale(size_, placement.scale) * 0.5f;
}

}  // namespace engine
