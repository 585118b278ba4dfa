#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ball. Scaled by the largest of the transform's three world scales.
class SphereCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void DescribeShape(detail::WorldShape& shape) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
