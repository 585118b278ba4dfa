/*
 * Finds the other collider's object and transform through its Ref at each call, giving null when
 * the Ref is empty.
 */
#include "engine/physics/Collision.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"

namespace engine {

SceneObject* Collision::GameObject() const {
    Collider* other = collider.Get();
    return other ? &other->Owner() : nullptr;
}

Transform* Collision::GetTransform() const {
    Collider* other = collider.Get();
    return other ? &other->GetTransform() : nullptr;
}

}  // namespace engine
