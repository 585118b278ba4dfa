/*
 * Describes a plane to the physics world by its placed centre and rotation alone, without any
 * size.
 */
#include "engine/physics/PlaneCollider.h"

#include "engine/physics/Shape.h"

namespace engine {

void PlaneCollider::DescribeShape(detail::WorldShape& shape) const {
    const Placement placement = PlaceCenter();
    shape.kind = detail::ShapeKind::Plane;
    shape.center = placement.position;
    shape.rotation = placement.rotation;
}

}  // namespace engine
