#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// An endless floor through the centre, facing along the transform's up; everything below it is solid.
// Meant for static ground: it never moves with a rigid body.
class PlaneCollider final : public Collider {
protected:
    void DescribeShape(detail::WorldShape& shape) const override;
};

}  // namespace engine
