#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A ring around the transform's up axis: the tube of the minor radius swept around the centre at the
// major radius. A basket's rim.
class TorusCollider final : public Collider {
public:
    float MajorRadius() const { return majorRadius_; }
    void SetMajorRadius(float radius);
    float MinorRadius() const { return minorRadius_; }
    void SetMinorRadius(float radius);

protected:
    void DescribeShape(detail::WorldShape& shape) const override;

private:
    float majorRadius_ = 0.5f;
    float minorRadius_ = 0.05f;
};

}  // namespace engine
