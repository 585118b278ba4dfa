#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box around the centre, turned with the transform.
class BoxCollider final : public Collider {
public:
    // The full size along the local axes.
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);

protected:
    void DescribeShape(detail::WorldShape& shape) const override;

private:
    Vector3 size_ = Vector3::One();
};

}  // namespace engine
