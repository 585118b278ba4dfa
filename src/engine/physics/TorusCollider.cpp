/*
 * Keeps a ring's two radii at zero or above and writes the placed ring into the solver's shape.
 * Scales (1, 3, 2) turn a major radius of 0.5 into 1.0 and a minor one of 0.05 into 0.15.
 */
#include "engine/physics/TorusCollider.h"

#include "engine/physics/Shape.h"

namespace engine {

void TorusCollider::SetMajorRadius(float radius) {
    majorRadius_ = Mathf::Max(0.0f, radius);
    ShapeChanged();
}

void TorusCollider::SetMinorRadius(float radius) {
    minorRadius_ = Mathf::Max(0.0f, radius);
    ShapeChanged();
}

void TorusCollider::DescribeShape(detail::WorldShape& shape) const {
    const Placement placement = PlaceCenter();
    const Vector3 scale = placement.scale;
    shape.kind = detail::ShapeKind::Torus;
    shape.center = placement.position;
    shape.rotation = placement.rotation;
    shape.majorRadius = majorRadius_ * Mathf::Max(scale.x, scale.z);
    shape.radius = minorRadius_ * Mathf::Max({scale.x, scale.y, scale.z});
}

}  // namespace engine
