#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A cylinder with round ends along a local axis. The height counts both ends; a height below twice the
// radius makes a ball.
class CapsuleCollider final : public Collider {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);
    float Height() const { return height_; }
    void SetHeight(float height);
    // The local axis the capsule stands along: 0 x, 1 y, 2 z.
    int Direction() const { return direction_; }
    void SetDirection(int direction);

protected:
    void DescribeShape(detail::WorldShape& shape) const override;
    int ShapeAxis() const override { return direction_; }

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
