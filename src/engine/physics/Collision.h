#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

// One point where two colliders touch, seen from one of them.
struct ContactPoint {
    Vector3 point;
    // Out of the other collider, toward this one.
    Vector3 normal;
    // Negative while the two overlap.
    float separation = 0;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

// What a component hears when its collider starts or stops touching another, seen from its side.
struct Collision {
    // The other collider and its body (empty for a static collider).
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    // The other's velocity minus this one's, as they met.
    Vector3 relativeVelocity;
    // The impulse the contact gave this side's body during the step.
    Vector3 impulse;
    // Empty when the contact ends.
    std::vector<ContactPoint> contacts;

    // The other collider's object and transform.
    SceneObject* GameObject() const;
    Transform* GetTransform() const;
    int ContactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

}  // namespace engine
