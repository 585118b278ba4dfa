/*
 * Looks up the body and transform behind a hit through its collider reference, giving null when
 * that reference holds none.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

namespace engine {

Rigidbody* RaycastHit::GetRigidbody() const {
    Collider* hitCollider = collider.Get();
    return hitCollider ? hitCollider->AttachedRigidbody() : nullptr;
}

Transform* RaycastHit::GetTransform() const {
    Collider* hitCollider = collider.Get();
    return hitCollider ? &hitCollider->GetTransform() : nullptr;
}

}  // namespace engine
