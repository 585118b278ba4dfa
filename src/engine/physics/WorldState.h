#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Mat3.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Shape.h"

// The inside of the physics world: what it keeps between steps and the scratch of one step.
namespace engine::detail {

// Contacts are made this far before the surfaces meet, so that a body resting on another keeps its contact.
constexpr float kContactMargin = 0.01f;

struct BodySim {
    Rigidbody* body = nullptr;
    SceneObject* owner = nullptr;
    // The pose as read from the transform at the start of the step, and as simulated.
    Vector3 readPosition;
    Quaternion readRotation;
    Vector3 position;
    Quaternion rotation;
    Vector3 localCenterOfMass;
    Vector3 centerOfMass;
    // Where the centre of mass was when the contacts were measured.
    Vector3 centerAtContacts;
    Vector3 velocity;
    Vector3 angularVelocity;
    // Per world axis; zero on frozen axes and for bodies the solver does not move.
    Vector3 inverseMass;
    Mat3 inverseInertia;
    // What the two are once the body moves (a sleeping body is immovable until woken).
    Vector3 freeInverseMass;
    Mat3 freeInverseInertia;
    bool dynamic = false;  // moved by the solver this step
    bool kinematic = false;
    bool moved = false;  // the pose changed this step and goes to the transform
    bool sleeping = false;
    // The sphere a continuous body sweeps along its path, or -1.
    int sweptSphere = -1;
    int depth = 0;
};

// Set again field by field at every refresh of the colliders, the shape only when it no longer stands: a new
// field needs setting there too.
struct ColliderSim {
    Collider* collider = nullptr;
    SceneObject* owner = nullptr;
    int64_t id = 0;
    int body = -1;
    // The body was found for this collider with the bodies at bodiesVersion and the parents at
    // hierarchyStamp; it stands while both do.
    uint64_t bodiesVersion = 0;
    uint64_t hierarchyStamp = 0;
    int layer = 0;
    int axis = 1;
    bool trigger = false;
    const PhysicMaterial* material = nullptr;
    WorldShape shape;
    // The shape as the collider built it (not moved since with its body), from the collider's settings at
    // shapeVersion and the transforms as they stood at shapeStamp.
    bool shapeAsBuilt = false;
    uint64_t shapeVersion = 0;
    uint64_t shapeStamp = 0;
    // The shape's pose in the space of its body.
    Vector3 offsetPosition;
    Quaternion offsetRotation;
    // The straight pieces a swept sphere travelled this step.
    int firstLeg = 0;
    int legCount = 0;
};

struct Leg {
    Vector3 from;
    Vector3 to;
};

struct ContactSim {
    int pair = 0;
    int bodyA = -1;
    int bodyB = -1;
    Vector3 point;
    Vector3 normal;  // out of b, toward a
    float separation = 0;
    Vector3 armA, armB;
    Vector3 tangent1, tangent2;
    float normalMass = 0, tangentMass1 = 0, tangentMass2 = 0;
    float friction = 0;
    float velocityTarget = 0;
    float normalImpulse = 0, tangentImpulse1 = 0, tangentImpulse2 = 0;
};

// Two colliders that touch during this step.
struct PairSim {
    int colliderA = 0;
    int colliderB = 0;
    bool trigger = false;
    int firstContact = 0;
    int contactCount = 0;
    // Of b relative to a, as they met.
    Vector3 relativeVelocity;
    // On a's body.
    Vector3 impulse;
    // Contacts met by a sweep, kept apart from the solver's.
    std::vector<ContactGeometry> sweptContacts;
};

struct JointSim {
    RagdollJoint* joint = nullptr;
    int bodyA = -1;
    int bodyB = -1;  // -1: the world
    // In the space of each body (relative to its position), or in the world for the world's end.
    Vector3 anchorA;
    Vector3 anchorB;
    float distance = 0;
    // Velocity rows of the step: arms from the centres of mass, the rod's axis, effective masses.
    Vector3 armA, armB;
    Vector3 axis;
    float axisMass = 0;
    std::array<float, 3> pointMass{};
};

// What the walk over every pair of colliders for triggers asks of each first, packed (see
// PreparePairProbes).
struct PairProbe {
    Bounds bounds;
    bool trigger = false;
    bool carried = false;
    bool reachesAll = false;
};

struct MassScratch {
    float volume = 0;
    Vector3 weightedCenter;
    Mat3 inertia;
};

// A pair that touched at the end of the last step.
struct ActivePair {
    int64_t idA = 0;
    int64_t idB = 0;
    bool trigger = false;
    Ref<Collider> a;
    Ref<Collider> b;
    Ref<Rigidbody> bodyA;
    Ref<Rigidbody> bodyB;
    // While a step reports: its pair of this step.
    int pair = -1;
    // Filled for collision enters.
    Vector3 relativeVelocity;
    Vector3 impulse;
    std::vector<ContactGeometry> contacts;
};

inline bool PairKeyLess(const ActivePair& x, const ActivePair& y) {
    if (x.idA != y.idA) return x.idA < y.idA;
    if (x.idB != y.idB) return x.idB < y.idB;
    return x.trigger < y.trigger;
}

struct WorldState {
    // Registered components, in creation order.
    std::vector<Rigidbody*> bodies;
    // Moves on whenever a body joins or leaves.
    uint64_t bodiesVersion = 0;
    std::vector<Collider*> colliders;
    std::vector<RagdollJoint*> joints;

    std::array<uint32_t, 32> ignoredLayers{};
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> ignoredPairs;
    std::vector<ActivePair> active;

    // The shapes as of the last step or sync; queries read them.
    bool shapesCurrent = false;
    std::vector<BodySim> bodySims;
    std::vector<ColliderSim> colliderSims;

    // The bodies by their objects, sorted, as of the bodies at bodyLookupVersion.
    std::vector<std::pair<const SceneObject*, int>> bodyByOwner;
    bool bodyLookupBuilt = false;
    uint64_t bodyLookupVersion = 0;

    // Scratch of one step.
    std::vector<ContactSim> contacts;
    std::vector<PairSim> pairs;
    std::vector<JointSim> jointSims;
    std::vector<Leg> legs;
    std::vector<ActivePair> touching;
    std::vector<int> writeOrder;
    std::vector<int> candidates;
    std::vector<PairProbe> probes;
    // Indices of the probes, ascending: of triggers, of carried colliders, of carried triggers.
    std::vector<int> triggerProbes;
    std::vector<int> carriedProbes;
    std::vector<int> carriedTriggerProbes;
    std::vector<MassScratch> mass;
};

}  // namespace engine::detail
