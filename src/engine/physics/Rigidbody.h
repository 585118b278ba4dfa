#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class PhysicsWorld;

// How AddForce and AddTorque read their value: a force (newtons, over the step), an acceleration (over
// the step, whatever the mass), an impulse (at once) or a change of velocity (at once, whatever the mass).
enum class ForceMode : int32_t { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

// The continuous modes (all three alike) sweep a dynamic body's sphere collider along its path every step
// against static and kinematic colliders, so that a fast ball never passes through a thin board or rim;
// discrete detection looks only where the body is. Kinematic bodies are never swept.
enum class CollisionDetectionMode : int32_t {
    Discrete = 0,
    Continuous = 1,
    ContinuousDynamic = 2,
    ContinuousSpeculative = 3
};

// Recorded for a drawing backend that smooths poses between steps; the simulation ignores it.
enum class RigidbodyInterpolation : int32_t { None = 0, Interpolate = 1, Extrapolate = 2 };

// World axes a body may not move along or turn about.
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}

// A body the physics world moves: dynamic (gravity, forces, contacts move it) or kinematic (code moves it
// and it pushes dynamic bodies without being pushed back). Its colliders are the ones on its object and its
// children that have no body of their own. After every physics step its pose is written to the transform;
// before every step a transform moved by code is taken over as the new pose.
//
// Units: metres, seconds, kilograms; angular velocity in radians per second.
class Rigidbody final : public Component {
public:
    Rigidbody() = default;
    ~Rigidbody() override;

    float Mass() const { return mass_; }
    void SetMass(float mass);
    // Linear and angular damping per second.
    float Drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = drag < 0 ? 0 : drag; }
    bool UseGravity() const { return useGravity_; }
    void SetUseGravity(bool use) { useGravity_ = use; }
    bool IsKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    // Whether the body's colliders collide at all (triggers included).
    bool DetectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect) { detectCollisions_ = detect; }

    Vector3 Velocity() const { return velocity_; }
    void SetVelocity(Vector3 velocity);
    Vector3 AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(Vector3 angularVelocity);
    // The spin is capped to this many radians per second.
    float MaxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float value) { maxAngularVelocity_ = value < 0 ? 0 : value; }
    // The velocity of a point fixed to the body, in world space.
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    // The pose as simulated: the body's transform placement at the end of the last step, or as set here.
    Vector3 Position() const { return position_; }
    Quaternion Rotation() const { return rotation_; }
    // Teleports the body (and its transform); the velocity stays.
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    // Where the body is to be after the next step. A kinematic body travels there during the step and
    // pushes what is in its way; a dynamic one is put there at the start of the step.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);

    // A sleeping body stands still until something touches it, a force or velocity reaches it, or it is
    // woken; bodies never fall asleep on their own.
    void Sleep();
    void WakeUp();
    bool IsSleeping() const { return sleeping_; }

    RigidbodyConstraints Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints) { constraints_ = constraints; }
    CollisionDetectionMode GetCollisionDetectionMode() const { return detectionMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode) { detectionMode_ = mode; }
    RigidbodyInterpolation Interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { interpolation_ = interpolation; }

    // The centre of mass in the body's space: worked out from its colliders unless set.
    Vector3 CenterOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(Vector3 center);
    void ResetCenterOfMass();
    Vector3 WorldCenterOfMass() const { return position_ + rotation_ * centerOfMass_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void TakeTransformPose();
    void AddAngular(Vector3 torque, ForceMode mode);

    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    bool sleeping_ = false;
    bool centerOfMassSet_ = false;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode detectionMode_ = CollisionDetectionMode::Discrete;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;

    Vector3 position_;
    Quaternion rotation_;
    Vector3 velocity_;
    Vector3 angularVelocity_;
    Vector3 centerOfMass_;

    // Pending moves and forces for the next step.
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vector3 movePosition_;
    Quaternion moveRotation_;
    Vector3 acceleration_;    // per second, from forces and accelerations
    Vector3 velocityChange_;  // at once, from impulses and velocity changes
    Vector3 torque_;          // per second, through the inertia
    Vector3 angularAcceleration_;
    Vector3 angularImpulse_;  // at once, through the inertia
    Vector3 angularVelocityChange_;

    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
