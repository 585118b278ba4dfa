/*
 * Holds a body's pose and velocities and gathers pushes and moves, which the physics world, a
 * friend class, can read directly. Linear pushes are divided by the mass as they arrive, while
 * angular ones are kept apart by mode because some still have to go through the inertia. Kinematic
 * bodies ignore pushes. The body belongs to the world that was current when it was enabled.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::SetMass(float mass) {
    // The floor keeps the divisions in AddForce finite: a mass of 0 or less becomes 1e-7.
    mass_ = Mathf::Max(1e-7f, mass);
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again must not throw away pushes already gathered.
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    acceleration_ = velocityChange_ = Vector3::Zero();
    torque_ = angularAcceleration_ = angularImpulse_ = angularVelocityChange_ = Vector3::Zero();
    if (!kinematic) sleeping_ = false;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    velocity_ = velocity;
    // A zero velocity does not wake the body, so a sleeping one can be set to rest again.
    if (velocity.SqrMagnitude() > 0) sleeping_ = false;
}

void Rigidbody::SetAngularVelocity(Vector3 angularVelocity) {
    angularVelocity_ = angularVelocity;
    if (angularVelocity.SqrMagnitude() > 0) sleeping_ = false;
}

Vector3 Rigidbody::GetPointVelocity(Vector3 worldPoint) const {
    // A spin of (0, 0, 2) seen 3 units along x from the centre of mass adds (0, 6, 0).
    return velocity_ + Vector3::Cross(angularVelocity_, worldPoint - WorldCenterOfMass());
}

void Rigidbody::SetPosition(Vector3 position) {
    position_ = position;
    GetTransform().SetPosition(position);
    sleeping_ = false;
}

void Rigidbody::SetRotation(Quaternion rotation) {
    rotation_ = rotation.Normalized();
    GetTransform().SetRotation(rotation_);
    sleeping_ = false;
}

void Rigidbody::MovePosition(Vector3 position) {
    movePosition_ = position;
    hasMovePosition_ = true;
    sleeping_ = false;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    moveRotation_ = rotation.Normalized();
    hasMoveRotation_ = true;
    sleeping_ = false;
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
        case ForceMode::Force:
            // Pushes add up until consumed: with a mass of 2, a force of 10 adds 5.
            acceleration_ += force / mass_;
            break;
        case ForceMode::Acceleration:
            acceleration_ += force;
            break;
        case ForceMode::Impulse:
            velocityChange_ += force / mass_;
            break;
        case ForceMode::VelocityChange:
            velocityChange_ += force;
            break;
    }
    sleeping_ = false;
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(rotation_ * force, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (isKinematic_) return;
    AddAngular(torque, mode);
    sleeping_ = false;
}

void Rigidbody::AddAngular(Vector3 torque, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            torque_ += torque;
            break;
        case ForceMode::Acceleration:
            angularAcceleration_ += torque;
            break;
        case ForceMode::Impulse:
            angularImpulse_ += torque;
            break;
        case ForceMode::VelocityChange:
            angularVelocityChange_ += torque;
            break;
    }
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    if (isKinematic_) return;
    AddForce(force, mode);
    // The lever arm starts at the centre of mass, so a force through it gives no torque. AddForce
    // has already woken the body; AddAngular does not.
    AddAngular(Vector3::Cross(position - WorldCenterOfMass(), force), mode);
}

void Rigidbody::Sleep() {
    if (isKinematic_) return;
    sleeping_ = true;
    velocity_ = angularVelocity_ = Vector3::Zero();
    // Pushes gathered before the call go too, or they would act once the body wakes.
    acceleration_ = velocityChange_ = Vector3::Zero();
    torque_ = angularAcceleration_ = angularImpulse_ = angularVelocityChange_ = Vector3::Zero();
}

void Rigidbody::WakeUp() {
    sleeping_ = false;
}

void Rigidbody::SetCenterOfMass(Vector3 center) {
    centerOfMass_ = center;
    centerOfMassSet_ = true;
}

void Rigidbody::ResetCenterOfMass() {
    centerOfMassSet_ = false;
}

void Rigidbody::TakeTransformPose() {
    position_ = GetTransform().Position();
    rotation_ = GetTransform().Rotation();
}

void Rigidbody::OnEnable() {
    // The pose is read before Add, so that the world receives the body where its transform stands.
    TakeTransformPose();
    world_ = &PhysicsWorld::Current();
    world_->Add(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
    world_ = nullptr;
}

}  // namespace engine
