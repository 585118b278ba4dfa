/*
 * Registers the joint with the current physics world while enabled, and remembers that world for
 * the removal.
 */
#include "engine/physics/RagdollJoint.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void RagdollJoint::OnEnable() {
    world_ = &PhysicsWorld::Current();
    world_->Add(*this);
}

void RagdollJoint::OnDisable() {
    if (world_) world_->Remove(*this);
    world_ = nullptr;
}

}  // namespace engine
