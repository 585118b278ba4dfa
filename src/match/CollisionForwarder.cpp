/*
 * Walks from the colliding object up to the root and hands the collision to the receivers at each
 * level, nearest first; no receiver can stop it.
 */
#include "match/CollisionForwarder.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"

namespace courtrover {

void CollisionForwarder::OnCollisionEnter(const engine::Collision& collision) {
    for (engine::Transform* at = &GetTransform(); at; at = at->Parent()) {
        for (IChildCollisionReceiver* receiver : at->Owner().GetComponents<IChildCollisionReceiver>())
            receiver->OnChildCollision(collision);
    }
}

}  // namespace courtrover
