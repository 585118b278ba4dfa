/*
 * Keeps a ball's radius at zero or above and writes the ball, placed and scaled, into the solver's
 * shape, whose bounds this code leaves unset.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/physics/Shape.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = Mathf::Max(0.0f, radius);
    ShapeChanged();
}

void SphereCollider::DescribeShape(detail::WorldShape& shape) const {
    const Placement placement = PlaceCenter();
    shape.kind = detail::ShapeKind::Sphere;
    shape.center = placement.position;
    shape.rotation = placement.rotation;
    shape.radius = radius_ * Mathf::Max({placement.scale.x, placement.scale.y, placement.scale.z});
}

}  // namespace engine
