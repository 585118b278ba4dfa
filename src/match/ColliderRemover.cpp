/*
 * On start, asks for the destruction of each mesh collider on its own object, however many there
 * are.
 */
#include "match/ColliderRemover.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/MeshCollider.h"

namespace courtrover {

void ColliderRemover::Start() {
    for (engine::MeshCollider* collider : Owner().GetComponents<engine::MeshCollider>())
        engine::Destroy(*collider);
}

}  // namespace courtrover
