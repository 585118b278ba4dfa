#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

// Where a ray or a swept shape met a collider.
struct RaycastHit {
    Vector3 point;
    // The surface's normal at the point.
    Vector3 normal;
    // Along the ray (for a swept shape, how far its centre travelled).
    float distance = 0;
    // The mesh triangle that was hit; -1 for other shapes.
    int triangleIndex = -1;
    Ref<engine::Collider> collider;

    Collider* GetCollider() const { return collider.Get(); }
    Rigidbody* GetRigidbody() const;
    Transform* GetTransform() const;
};

}  // namespace engine
