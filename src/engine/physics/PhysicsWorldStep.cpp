// The physics step of PhysicsWorld: the parts that read and write the components.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/SameBits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldState.h"
#include "engine/physics/WorldStep.h"

namespace engine {

using detail::BodySim;
using detail::ColliderSim;
using detail::Mat3;
using detail::ShapeKind;
using detail::WorldShape;
using detail::WorldState;

namespace {

constexpr float kPi = Mathf::PI;

// The spin that turns from into to over the step.
Vector3 AngularVelocityBetween(Quaternion from, Quaternion to, float step) {
    // The turn left over after undoing the start rotation, expressed in world axes.
    Quaternion delta = to * from.Inverse();
    // A quaternion and its negative are the same rotation; a positive w picks the shorter way. A w
    // of -0.5 stands for a turn of 240 degrees, which becomes 120 degrees the other way.
    if (delta.w < 0) delta = {-delta.x, -delta.y, -delta.z, -delta.w};
    const Vector3 axis{delta.x, delta.y, delta.z};
    const float sine = axis.Magnitude();
    // For tiny turns the sine of the half angle is the half angle itself, so doubling the axis
    // part is enough and avoids dividing by almost zero.
    if (sine < 1e-7f) return axis * (2.0f / step);
    const float angle = 2.0f * Mathf::Atan2(sine, delta.w);
    // Dividing by the sine makes the axis unit length. A quarter turn in 0.02 s has sine 0.7071
    // and angle 1.5708, giving 78.54 radians per second.
    return axis * (angle / (sine * step));
}

// A root has depth 0. WriteBack sorts by this so that parents are placed before their children.
int Depth(const Transform& transform) {
    int depth = 0;
    for (const Transform* t = transform.Parent(); t; t = t->Parent())
        ++depth;
    return depth;
}

// Used as the weight by which colliders share their body's mass. Planes and meshes count as zero
// and so add neither mass nor inertia.
float Volume(const WorldShape& shape) {
    const float r = shape.radius;
    switch (shape.kind) {
        case ShapeKind::Sphere:
            return 4.0f / 3.0f * kPi * r * r * r;
        case ShapeKind::Capsule:
            // The half height covers only the straight part; the two caps together make one full
            // sphere.
            return kPi * r * r * 2 * shape.halfHeight + 4.0f / 3.0f * kPi * r * r * r;
        case ShapeKind::Box:
            return 8 * shape.halfExtents.x * shape.halfExtents.y * shape.halfExtents.z;
        case ShapeKind::Torus:
            return 2 * kPi * kPi * shape.majorRadius * r * r;
        case ShapeKind::Plane:
        case ShapeKind::Mesh:
            return 0;
    }
    return 0;
}

// The inertia per unit mass about the shape's centre, along its own axes.
Vector3 UnitInertia(const WorldShape& shape, int axis) {
    const float r = shape.radius;
    switch (shape.kind) {
        case ShapeKind::Sphere:
            return Vector3::One() * (0.4f * r * r);
        case ShapeKind::Capsule: {
            const float l = shape.halfHeight;
            const float cylinder = kPi * r * r * 2 * l;
            const float ends = 4.0f / 3.0f * kPi * r * r * r;
            const float total = cylinder + ends;
            const float fc = total > 0 ? cylinder / total : 0;
            // A capsule of no size is treated as a sphere, which avoids dividing by zero.
            const float fs = total > 0 ? ends / total : 1;
            const float along = fc * 0.5f * r * r + fs * 0.4f * r * r;
            // A half ball's centre of mass lies 3/8 of its radius from the flat face, so each cap
            // is moved out by the straight half height plus that much. With no straight part the
            // sum is 83/320 + 9/64 = 0.4 times the radius squared, the same as a sphere.
            const float endOffset = l + 0.375f * r;
            const float across = fc * (0.25f * r * r + (4 * l * l) / 12) +
                                 fs * (83.0f / 320.0f * r * r + endOffset * endOffset);
            Vector3 inertia = Vector3::One() * across;
            // The capsule's long axis can be any of the three, so its smaller value goes into that
            // component.
            inertia[axis] = along;
            return inertia;
        }
        case ShapeKind::Box: {
            const Vector3 h = shape.halfExtents;
            return {(h.y * h.y + h.z * h.z) / 3, (h.x * h.x + h.z * h.z) / 3, (h.x * h.x + h.y * h.y) / 3};
        }
        case ShapeKind::Torus: {
            const float big = shape.majorRadius;
            const float across = 0.5f * big * big + 0.625f * r * r;
            // The ring lies across the local y axis, which therefore carries the largest inertia.
            return {across, big * big + 0.75f * r * r, across};
        }
        case ShapeKind::Plane:
        case ShapeKind::Mesh:
            return Vector3::Zero();
    }
    return Vector3::Zero();
}

// The inertia a mass gains when its centre sits at offset d from the pivot. With d = (0,2,0) and
// mass 3 the diagonal is (12,0,12): nothing is added about the axis that runs through the offset.
Mat3 ParallelAxis(Vector3 d, float mass) {
    const float dd = Vector3::Dot(d, d);
    return Mat3{{dd - d.x * d.x, -d.x * d.y, -d.x * d.z},
                {-d.y * d.x, dd - d.y * d.y, -d.y * d.z},
                {-d.z * d.x, -d.z * d.y, dd - d.z * d.z}} *
           mass;
}

// Gives 1 for each axis the body may use and 0 for each frozen one. Position flags start at bit 1
// and rotation flags at bit 4: a value of 80 shifted by 4 is 5, which freezes x and z and returns
// (0,1,0).
Vector3 FreeAxes(RigidbodyConstraints constraints, bool rotation) {
    const int shift = rotation ? 4 : 1;
    const int bits = static_cast<int>(constraints) >> shift;
    return {(bits & 1) ? 0.0f : 1.0f, (bits & 2) ? 0.0f : 1.0f, (bits & 4) ? 0.0f : 1.0f};
}

// Clears both the row and the column of a frozen axis, so that no torque spins the body about it
// and a torque about it spins nothing else.
Mat3 WithoutFrozenAxes(Mat3 m, Vector3 free) {
    for (int row = 0; row < 3; ++row) {
        Vector3& r = row == 0 ? m.r0 : row == 1 ? m.r1 : m.r2;
        if (free[row] == 0) r = Vector3::Zero();
        r = Vector3::Scale(r, free);
    }
    return m;
}

// Whether setting the position would change the transform's stored values at all. A body that stays where
// it stands (a kinematic one moved to its own place) then leaves the transform alone instead of marking it
// and everything below it changed: its world placement, and every value worked out from it, stay the same
// to the bit, and so they are for the readers of the change stamps (the instant replay, the shapes here).
bool WouldMove(const Transform& transform, Vector3 position) {
    // A rectangle keeps its anchored position, which the world position only leads back to by rounding.
    if (transform.Owner().GetRectTransform()) return true;
    const Transform* parent = transform.Parent();
    // Compared in the parent's space, because that is the form in which the transform stores its
    // position.
    const Vector3 local = parent ? parent->InverseTransformPoint(position) : position;
    const Vector3 now = transform.LocalPosition();
    return !SameBits(local, now);
}

}  // namespace

void PhysicsWorld::Simulate(float step) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(step > 0)) return;
    WorldState& s = *state_;
    ReadBodies(step);
    RefreshColliders(true);
    detail::PlaceCollidersOfMovedBodies(s, false);
    ComputeMassProperties();
    IntegrateVelocities(step);
    PrepareJoints();
    detail::FindSolidContacts(s);
    detail::PrepareContacts(s, step, bounceThreshold);
    detail::PrepareJointRows(s);
    detail::SolveVelocities(s, solverIterations);
    detail::IntegratePositions(s, step, bounceThreshold);
    detail::CorrectPositions(s);
    detail::PlaceCollidersOfMovedBodies(s, true);
    detail::FindTriggerPairs(s);
    WriteBack();
    // Set before the events go out; set afterwards, it would overwrite whatever the listeners'
    // changes did to the flag.
    s.shapesCurrent = true;
    // Comes last because listeners may add or remove components, while the steps above work on raw
    // pointers to them.
    ReportEvents();
}

// Builds one simulation record per body, at the same index as in the body list. Pending moves are
// consumed here, and later stages work on these records until WriteBack.
void PhysicsWorld::ReadBodies(float step) {
    WorldState& s = *state_;
    s.bodySims.resize(s.bodies.size());
    for (size_t i = 0; i < s.bodies.size(); ++i) {
        Rigidbody& rb = *s.bodies[i];
        BodySim& b = s.bodySims[i];
        b = BodySim{};
        b.body = &rb;
        b.owner = &rb.Owner();
        const Transform& transform = rb.GetTransform();
        b.readPosition = transform.Position();
        b.readRotation = transform.Rotation();
        b.depth = Depth(transform);
        // Code that moved the transform moved the body.
        rb.position_ = b.readPosition;
        rb.rotation_ = b.readRotation;
        b.kinematic = rb.isKinematic_;
        b.sleeping = !b.kinematic && rb.sleeping_;
        b.velocity = b.sleeping ? Vector3::Zero() : rb.velocity_;
        b.angularVelocity = b.sleeping ? Vector3::Zero() : rb.angularVelocity_;
        // A pending move sets the pose for this step on every kind of body. A kinematic one also
        // gets the matching velocity, while a dynamic one jumps there and keeps the velocity it
        // had.
        const Vector3 targetPosition = rb.hasMovePosition_ ? rb.movePosition_ : b.readPosition;
        const Quaternion targetRotation = rb.hasMoveRotation_ ? rb.moveRotation_ : b.readRotation;
        if (b.kinematic) {
            // A kinematic body travels to its target over the step, which is the speed it pushes with.
            b.velocity = (targetPosition - b.readPosition) / step;
            b.angularVelocity = AngularVelocityBetween(b.readRotation, targetRotation, step);
        }
        // Lets WriteBack store the new pose even for a body the solver does not move.
        b.moved = rb.hasMovePosition_ || rb.hasMoveRotation_;
        b.position = targetPosition;
        b.rotation = targetRotation;
        rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
        b.dynamic = !b.kinematic && !b.sleeping;
    }
    detail::BuildBodyLookup(s);
}

// Works in three passes, because each needs the finished result of the one before: the total
// volume and centre of mass, then the inertia about that centre, then the inverses in world axes.
void PhysicsWorld::ComputeMassProperties() {
    WorldState& s = *state_;
    s.mass.assign(s.bodySims.size(), detail::MassScratch{});
    for (const ColliderSim& collider : s.colliderSims) {
        if (collider.body < 0 || collider.trigger) continue;
        detail::MassScratch& m = s.mass[static_cast<size_t>(collider.body)];
        const float volume = Volume(collider.shape);
        m.volume += volume;
        // Volumes of 1 at x = 0 and 3 at x = 4 sum to 12 over 4, which puts the centre at x = 3.
        m.weightedCenter += collider.offsetPosition * volume;
    }
    for (size_t i = 0; i < s.bodySims.size(); ++i) {
        BodySim& b = s.bodySims[i];
        Rigidbody& rb = *b.body;
        const detail::MassScratch& m = s.mass[i];
        // A centre set by code is kept; otherwise it is worked out again each step and so follows
        // collider changes.
        if (!rb.centerOfMassSet_)
            rb.centerOfMass_ = m.volume > 0 ? m.weightedCenter / m.volume : Vector3::Zero();
        b.localCenterOfMass = rb.centerOfMass_;
    }
    for (size_t j = 0; j < s.colliderSims.size(); ++j) {
        const ColliderSim& collider = s.colliderSims[j];
        if (collider.body < 0 || collider.trigger) continue;
        detail::MassScratch& m = s.mass[static_cast<size_t>(collider.body)];
        const float volume = Volume(collider.shape);
        // Shapes without volume take no share of the mass, and the division below never meets a
        // zero total.
        if (m.volume <= 0 || volume <= 0) continue;
        const BodySim& b = s.bodySims[static_cast<size_t>(collider.body)];
        // Only a body the solver may move turns through its inertia.
        if (b.kinematic) continue;
        // Mass is shared out by volume: a body of mass 10 with volumes 1 and 3 gives them 2.5 and
        // 7.5.
        const float mass = b.body->Mass() * volume / m.volume;
        const Mat3 turn = Mat3::FromRotation(collider.offsetRotation);
        const Mat3 own =
            turn * Mat3::Diagonal(UnitInertia(collider.shape, collider.axis) * mass) * turn.Transposed();
        m.inertia = m.inertia + own + ParallelAxis(collider.offsetPosition - b.localCenterOfMass, mass);
        // The first solid sphere on a body with non-discrete detection becomes its swept ball;
        // later ones leave the choice alone.
        if (b.sweptSphere < 0 && collider.shape.kind == ShapeKind::Sphere && !b.kinematic &&
            b.body->GetCollisionDetectionMode() != CollisionDetectionMode::Discrete) {
            s.bodySims[static_cast<size_t>(collider.body)].sweptSphere = static_cast<int>(j);
        }
    }
    for (size_t i = 0; i < s.bodySims.size(); ++i) {
        BodySim& b = s.bodySims[i];
        Rigidbody& rb = *b.body;
        const detail::MassScratch& m = s.mass[i];
        b.centerOfMass = b.position + b.rotation * b.localCenterOfMass;
        b.centerAtContacts = b.centerOfMass;
        // A kinematic body stays immovable for the whole step (it is never woken), so its free mass and
        // inertia are never read.
        if (b.kinematic) continue;
        // A body without solid colliders turns like a small ball.
        const Mat3 inertia = m.volume > 0 ? m.inertia : Mat3::Diagonal(Vector3::One() * (0.1f * rb.Mass()));
        // The inertia is summed in the body's own axes, so its inverse is turned into world axes
        // with the pose taken for this step.
        const Mat3 turn = Mat3::FromRotation(b.rotation);
        const Mat3 worldInverse = turn * inertia.Inverse() * turn.Transposed();
        // Kept per axis, so a frozen one acts as infinitely heavy: mass 2 with y frozen gives
        // (0.5, 0, 0.5).
        b.freeInverseMass = FreeAxes(rb.Constraints(), false) * (1.0f / rb.Mass());
        b.freeInverseInertia = WithoutFrozenAxes(worldInverse, FreeAxes(rb.Constraints(), true));
        // A sleeping body gets only the free values; those the solver uses keep their defaults
        // until it is woken.
        if (b.dynamic) {
            b.inverseMass = b.freeInverseMass;
            b.inverseInertia = b.freeInverseInertia;
        }
    }
}

// Changes velocities only. Positions follow in IntegratePositions, after contacts and links have
// corrected these velocities.
void PhysicsWorld::IntegrateVelocities(float step) {
    WorldState& s = *state_;
    for (BodySim& b : s.bodySims) {
        Rigidbody& rb = *b.body;
        if (b.dynamic) {
            Vector3 v = b.velocity;
            if (rb.UseGravity()) v += gravity * step;
            // Accelerations act over the step, while velocity changes apply in full whatever its
            // length.
            v += rb.acceleration_ * step + rb.velocityChange_;
            Vector3 w = b.angularVelocity;
            // Torque and angular impulse pass through the inertia; angular accelerations and
            // velocity changes skip it.
            w += b.freeInverseInertia * (rb.torque_ * step + rb.angularImpulse_) +
                 rb.angularAcceleration_ * step + rb.angularVelocityChange_;
            // Clamped at zero because strong drag would otherwise reverse the motion: a drag of 60
            // over 0.02 s gives 1 - 1.2 = -0.2.
            v *= Mathf::Max(0.0f, 1 - rb.Drag() * step);
            w *= Mathf::Max(0.0f, 1 - rb.AngularDrag() * step);
            const float spin = w.Magnitude();
            // Scales the whole vector, so the cap slows the spin without tilting its axis.
            if (spin > rb.MaxAngularVelocity()) w *= rb.MaxAngularVelocity() / spin;
            b.velocity = Vector3::Scale(v, FreeAxes(rb.Constraints(), false));
            b.angularVelocity = Vector3::Scale(w, FreeAxes(rb.Constraints(), true));
        }
        // Cleared for sleeping and kinematic bodies too, so that forces given to them do not pile
        // up for a later step.
        rb.acceleration_ = rb.velocityChange_ = Vector3::Zero();
        rb.torque_ = rb.angularAcceleration_ = rb.angularImpulse_ = rb.angularVelocityChange_ =
            Vector3::Zero();
    }
}

void PhysicsWorld::PrepareJoints() {
    WorldState& s = *state_;
    s.jointSims.clear();
    for (RagdollJoint* joint : s.joints) {
        const int a = detail::FindBody(s, joint->GetTransform());
        if (a < 0) continue;
        // Stays -1 when no body is connected, and the far anchor is then a fixed point in the
        // world.
        int b = -1;
        if (Rigidbody* connected = joint->connectedBody_.Get()) {
            b = detail::IndexOfBody(s, *connected);
            // A connected body out of the world leaves the link idle.
            if (b < 0 || b == a) continue;
        }
        const BodySim& bodyA = s.bodySims[static_cast<size_t>(a)];
        const Vector3 worldA = bodyA.position + bodyA.rotation * joint->anchor_;
        // Runs once, on the first step that finds the link's bodies in the world. With the body at
        // (0,2,0), unrotated, and its anchor at (0,-1,0), the world anchor is (0,1,0), and a
        // connected body at the origin stores just that as its own anchor.
        if (!joint->configured_) {
            if (joint->autoConfigure_) {
                joint->connectedAnchor_ = b >= 0 ? s.bodySims[static_cast<size_t>(b)].rotation.Inverse() *
                                                       (worldA - s.bodySims[static_cast<size_t>(b)].position)
                                                 : worldA;
            }
            const Vector3 worldB =
                b >= 0 ? s.bodySims[static_cast<size_t>(b)].position +
                             s.bodySims[static_cast<size_t>(b)].rotation * joint->connectedAnchor_
                       : joint->connectedAnchor_;
            // A negative distance means none was given, so the present gap between the anchors
            // becomes the length.
            if (joint->distance_ < 0) joint->distance_ = (worldA - worldB).Magnitude();
            joint->configured_ = true;
        }
        detail::JointSim sim;
        sim.joint = joint;
        sim.bodyA = a;
        sim.bodyB = b;
        sim.anchorA = joint->anchor_;
        sim.anchorB = joint->connectedAnchor_;
        sim.distance = Mathf::Max(0.0f, joint->distance_);
        s.jointSims.push_back(sim);
    }
}

void PhysicsWorld::WriteBack() {
    WorldState& s = *state_;
    // Parents first, so that a child's placement is not moved again by its parent's.
    s.writeOrder.resize(s.bodySims.size());
    for (size_t i = 0; i < s.writeOrder.size(); ++i)
        s.writeOrder[i] = static_cast<int>(i);
    // Stable, so bodies of equal depth keep their creation order and the writes happen in the same
    // order every run.
    std::stable_sort(s.writeOrder.begin(), s.writeOrder.end(), [&](int x, int y) {
        return s.bodySims[static_cast<size_t>(x)].depth < s.bodySims[static_cast<size_t>(y)].depth;
    });
    for (int index : s.writeOrder) {
        BodySim& b = s.bodySims[static_cast<size_t>(index)];
        Rigidbody& rb = *b.body;
        // Bodies that neither the solver nor a requested move touched leave their transforms
        // unwritten.
        if (!b.dynamic && !b.moved) continue;
        // Bodies that may not turn (most characters) keep their rotation untouched, bit for bit.
        Transform& transform = rb.GetTransform();
        if (SameBits(b.rotation, b.readRotation)) {
            if (WouldMove(transform, b.position)) transform.SetPosition(b.position);
        } else {
            transform.SetPositionAndRotation(b.position, b.rotation);
        }
        rb.position_ = b.position;
        rb.rotation_ = b.rotation;
        // A kinematic body's velocity was only derived from its move, so it is not stored on the
        // component.
        if (b.dynamic) {
            rb.velocity_ = b.velocity;
            rb.angularVelocity_ = b.angularVelocity;
        }
    }
}

}  // namespace engine
