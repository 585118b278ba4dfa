/*
 * Carries out the parts of one physics step: contacts between solid colliders, impulses on
 * contacts and links, movement, the pushing apart of overlaps, and trigger pairs. The parts share
 * WorldState, where bodies, colliders, pairs and contacts refer to each other by index.
 * FindSolidContacts empties the pair and contact lists, PrepareContacts and PrepareJointRows then
 * work out the values SolveVelocities runs on, and CorrectPositions reuses the same contacts after
 * the move. IntegratePositions leaves the paths of swept balls in the legs, which FindTriggerPairs
 * reads before it appends to the pairs.
 */
#include "engine/physics/WorldStep.h"

#include <algorithm>
#include <array>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine::detail {

namespace {

// A swept ball stops this short of the surface it meets, so that the next piece of its path starts outside.
constexpr float kSweepSkin = 0.005f;
// Bounces within one step beyond these (a ball wedged in a corner) wait for the next step.
constexpr int kSweepLegs = 4;
// Below this sliding speed a contact holds with its static friction.
constexpr float kStaticFrictionSpeed = 0.05f;
// Links are put right in full on every position pass: a ragdoll flung at speed would otherwise stretch.
constexpr float kJointCorrectionRate = 1.0f;

// For a unit n the cross product stays well away from zero: with n.x below the limit its length
// against Right is at least 0.816, otherwise n.y squared is at most 2/3 and the length against Up
// at least 0.577.
Vector3 AnyPerpendicular(Vector3 n) {
    const Vector3 helper = Mathf::Abs(n.x) < 0.57735f ? Vector3::Right() : Vector3::Up();
    return Vector3::Cross(n, helper).Normalized();
}

// Inverse mass is kept per world axis, so a frozen axis, whose entry is zero, drops its part of an
// impulse here.
Vector3 MulAxes(Vector3 a, Vector3 b) {
    return Vector3::Scale(a, b);
}

// The mass a push along the direction meets at the two arms.
float EffectiveMass(const BodySim* a, Vector3 armA, const BodySim* b, Vector3 armB, Vector3 direction) {
    // k adds up the speed that a unit impulse along the direction gives the two arms' ends, from
    // moving and from turning. Two bodies of inverse mass 1 with arms parallel to the direction
    // give k = 2, and so a mass of 0.5.
    float k = 0;
    if (a) {
        const Vector3 turn = Vector3::Cross(armA, direction);
        k += Vector3::Dot(direction, MulAxes(a->inverseMass, direction)) +
             Vector3::Dot(a->inverseInertia * turn, turn);
    }
    if (b) {
        const Vector3 turn = Vector3::Cross(armB, direction);
        k += Vector3::Dot(direction, MulAxes(b->inverseMass, direction)) +
             Vector3::Dot(b->inverseInertia * turn, turn);
    }
    // When neither side can give way, k is zero; a mass of 0 then makes every impulse computed
    // from it zero instead of dividing by zero.
    return k > 1e-12f ? 1.0f / k : 0.0f;
}

// A null body stands for the world, which is at rest. The arm runs from the centre of mass, not
// from the body's position.
Vector3 VelocityAt(const BodySim* body, Vector3 arm) {
    return body ? body->velocity + Vector3::Cross(body->angularVelocity, arm) : Vector3::Zero();
}

// Impulse on a at armA, its opposite on b at armB.
void ApplyImpulse(BodySim* a, Vector3 armA, BodySim* b, Vector3 armB, Vector3 impulse) {
    // No check for immovable bodies is needed: their inverse mass and inertia are zero, so their
    // velocities stay as they are.
    if (a) {
        a->velocity += MulAxes(a->inverseMass, impulse);
        a->angularVelocity += a->inverseInertia * Vector3::Cross(armA, impulse);
    }
    if (b) {
        b->velocity -= MulAxes(b->inverseMass, impulse);
        b->angularVelocity -= b->inverseInertia * Vector3::Cross(armB, impulse);
    }
}

// Turns a body by a small rotation vector, as the position passes do.
void TurnBy(BodySim& body, Vector3 angle) {
    const Quaternion spin{angle.x, angle.y, angle.z, 0};
    const Quaternion q = body.rotation;
    const Quaternion d = spin * q;
    // One first-order step of the quaternion, with the angle in world axes. Normalizing keeps it a
    // rotation, but large angles fall short: a vector of length 1 turns the body by about 0.93
    // radians.
    body.rotation =
        Quaternion{q.x + 0.5f * d.x, q.y + 0.5f * d.y, q.z + 0.5f * d.z, q.w + 0.5f * d.w}.Normalized();
}

// The pointer goes into the vector of bodies and stands only while that vector keeps its size. An
// index of -1 gives null, which the helpers above take as the world.
BodySim* BodyOf(WorldState& state, int index) {
    return index >= 0 ? &state.bodySims[static_cast<size_t>(index)] : nullptr;
}

bool IsMover(const BodySim* body) {
    return body && body->dynamic;
}

// A kinematic body counts only in a step in which its pose changed, so one that stands still wakes
// no sleeper.
bool IsPusher(const BodySim* body) {
    return body && body->kinematic && body->moved;
}

bool IsSleeper(const BodySim* body) {
    return body && body->sleeping;
}

// Gives the body back the mass and inertia it was denied while asleep. This has to come before the
// effective masses are worked out in PrepareContacts and PrepareJointRows, or the rows would treat
// the body as immovable.
void Wake(BodySim& body) {
    body.sleeping = false;
    body.dynamic = true;
    body.inverseMass = body.freeInverseMass;
    body.inverseInertia = body.freeInverseInertia;
    body.body->WakeUp();
}

// The bounds of a plane say nothing, so a pair with one goes straight on to the exact tests.
bool Reaches(const WorldShape& a, const WorldShape& b, float margin) {
    if (a.infinite || b.infinite) return true;
    return BoundsOverlap(a.bounds, b.bounds, margin);
}

// Packs what the walk over every pair of colliders for triggers asks first, so that the many pairs that
// come to nothing are passed over quickly. reachesAll: a plane, or a collider swept along a path this step.
void PreparePairProbes(WorldState& state) {
    // Probe i belongs to collider i. The probes are copies, so they hold only as long as no shape,
    // body index or leg changes after this.
    state.probes.resize(state.colliderSims.size());
    state.triggerProbes.clear();
    state.carriedProbes.clear();
    state.carriedTriggerProbes.clear();
    for (size_t i = 0; i < state.colliderSims.size(); ++i) {
        const ColliderSim& collider = state.colliderSims[i];
        PairProbe& probe = state.probes[i];
        probe.bounds = collider.shape.bounds;
        probe.trigger = collider.trigger;
        probe.carried = collider.body >= 0;
        // The shape of a swept collider has bounds at one place only, while its legs may pass
        // through triggers far from there.
        probe.reachesAll = collider.shape.infinite || collider.legCount > 0;
        const int index = static_cast<int>(i);
        // The index lists are filled in ascending order, which the binary search in
        // FindTriggerPairs relies on.
        if (probe.trigger) state.triggerProbes.push_back(index);
        if (probe.carried) state.carriedProbes.push_back(index);
        if (probe.trigger && probe.carried) state.carriedTriggerProbes.push_back(index);
    }
}

// The colliders a collider may make a trigger pair with: a trigger notices what a body carries, or anything
// while a body carries it; a solid collider only triggers, those a body carries unless one carries it.
// Nothing (every collider) for a carried trigger.
const std::vector<int>* TriggerPartners(const WorldState& state, const PairProbe& probe) {
    // The choice has to be symmetric, because a pair is asked for only from its lower index. A
    // wall without a body lists carried triggers, and a carried trigger lists everything, the wall
    // included; a wall and a fixed trigger leave each other out.
    if (probe.trigger) return probe.carried ? nullptr : &state.carriedProbes;
    return probe.carried ? &state.triggerProbes : &state.carriedTriggerProbes;
}

// Either is swept, or Reaches(a, b, 0), from the packed values.
bool ProbesReach(const PairProbe& a, const PairProbe& b) {
    return a.reachesAll || b.reachesAll || BoundsOverlap(a.bounds, b.bounds);
}

// Finds the pair or appends an empty one. The caller has to pass the lower collider index first,
// as the search does not try the swapped order. Appending may move the pairs in memory, so
// references taken before the call no longer hold.
int PairIndex(WorldState& state, int colliderA, int colliderB, bool trigger) {
    for (size_t i = 0; i < state.pairs.size(); ++i) {
        const PairSim& pair = state.pairs[i];
        if (pair.colliderA == colliderA && pair.colliderB == colliderB && pair.trigger == trigger) {
            return static_cast<int>(i);
        }
    }
    PairSim pair;
    pair.colliderA = colliderA;
    pair.colliderB = colliderB;
    pair.trigger = trigger;
    // With a contact count of 0 this is an empty range, which keeps loops over the pair's solver
    // contacts valid.
    pair.firstContact = static_cast<int>(state.contacts.size());
    state.pairs.push_back(std::move(pair));
    return static_cast<int>(state.pairs.size()) - 1;
}

float CombinedBounce(const PhysicMaterial& a, const PhysicMaterial& b) {
    return PhysicMaterial::Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
}

// Both cases use the materials' one friction combine mode; only the coefficients differ.
float CombinedFriction(const PhysicMaterial& a, const PhysicMaterial& b, bool sticking) {
    return sticking ? PhysicMaterial::Combine(a.staticFriction, a.frictionCombine, b.staticFriction,
                                              b.frictionCombine)
                    : PhysicMaterial::Combine(a.dynamicFriction, a.frictionCombine, b.dynamicFriction,
                                              b.frictionCombine);
}

}  // namespace

// ---- bodies and placement
// ----------------------------------------------------------------------------------

void BuildBodyLookup(WorldState& state) {
    // The lookup follows from the list of bodies alone (a component never changes its object), so it
    // stands while no body joins or leaves.
    if (state.bodyLookupBuilt && state.bodyLookupVersion == state.bodiesVersion) return;
    state.bodyLookupBuilt = true;
    state.bodyLookupVersion = state.bodiesVersion;
    state.bodyByOwner.clear();
    for (size_t i = 0; i < state.bodies.size(); ++i)
        state.bodyByOwner.emplace_back(&state.bodies[i]->Owner(), static_cast<int>(i));
    // std::less gives a total order even for pointers to unrelated objects, which a plain
    // comparison does not promise. FindBody has to search by the same order. The number kept
    // beside each object is its place in state.bodies before sorting.
    std::sort(state.bodyByOwner.begin(), state.bodyByOwner.end(),
              [](const auto& x, const auto& y) { return std::less<const SceneObject*>()(x.first, y.first); });
}

// Looks at the transform itself and then at each parent, so the nearest body up the hierarchy
// wins: a collider on a hand whose forearm and torso both have bodies belongs to the forearm.
// BuildBodyLookup has to have run for the present bodies. The result is -1 when no ancestor has
// one.
int FindBody(const WorldState& state, const Transform& transform) {
    for (const Transform* t = &transform; t; t = t->Parent()) {
        const SceneObject* owner = &t->Owner();
        const auto at = std::lower_bound(state.bodyByOwner.begin(), state.bodyByOwner.end(), owner,
                                         [](const auto& entry, const SceneObject* key) {
                                             return std::less<const SceneObject*>()(entry.first, key);
                                         });
        if (at != state.bodyByOwner.end() && at->first == owner) return at->second;
    }
    return -1;
}

// The binary search needs the bodies in ascending order of instance id. The comparison of the
// pointer at the end turns a body that is not in the list into -1.
int IndexOfBody(const WorldState& state, const Rigidbody& body) {
    const auto at = std::lower_bound(
        state.bodies.begin(), state.bodies.end(), &body,
        [](const Rigidbody* x, const Rigidbody* y) { return x->InstanceId() < y->InstanceId(); });
    return at != state.bodies.end() && *at == &body ? static_cast<int>(at - state.bodies.begin()) : -1;
}

// Stores where the shape sits relative to its body, for PlaceCollider to apply to the simulated
// pose. The shape must still stand where the read pose put it, and the collider must have a body,
// since the index is not checked. A body read at (1, 0, 0) without rotation and a shape centred at
// (1, 2, 0) give an offset of (0, 2, 0).
void MeasureOffset(const WorldState& state, ColliderSim& collider) {
    const BodySim& body = state.bodySims[static_cast<size_t>(collider.body)];
    const Quaternion inverse = body.readRotation.Inverse();
    collider.offsetPosition = inverse * (collider.shape.center - body.readPosition);
    collider.offsetRotation = inverse * collider.shape.rotation;
}

void PlaceCollider(const BodySim& body, ColliderSim& collider) {
    // Mesh triangles stay where their transform put them.
    if (collider.shape.kind == ShapeKind::Mesh) return;
    // The shape now follows the simulated body, so it may no longer be taken for the one the
    // collider built from its transform.
    collider.shapeAsBuilt = false;
    collider.shape.center = body.position + body.rotation * collider.offsetPosition;
    collider.shape.rotation = body.rotation * collider.offsetRotation;
    // Has to follow the new centre and rotation, from which the axis and the bounds are derived;
    // with old bounds the overlap tests would look in the wrong place.
    FinishShape(collider.shape, collider.axis);
}

// IntegratePositions and CorrectPositions change bodies only, and their colliders stay behind
// until this runs. The flag chooses between the bodies the solver moves and those marked as moved.
void PlaceCollidersOfMovedBodies(WorldState& state, bool dynamicOnly) {
    for (ColliderSim& collider : state.colliderSims) {
        if (collider.body < 0) continue;
        const BodySim& body = state.bodySims[static_cast<size_t>(collider.body)];
        if (dynamicOnly ? body.dynamic : body.moved) PlaceCollider(body, collider);
    }
}

// The volume a ball covers on a straight path. From (0, 0, 0) to (0, 0, 4) with radius 0.5 the
// centre is (0, 0, 2), the half height 2 and the extents of the bounds (0.5, 0.5, 2.5).
WorldShape SegmentCapsule(Vector3 from, Vector3 to, float radius) {
    WorldShape shape;
    const Vector3 along = to - from;
    const float length = along.Magnitude();
    shape.center = (from + to) * 0.5f;
    shape.radius = radius;
    // A path this short has no usable direction, and dividing by its length below would blow up; a
    // ball at the midpoint stands in for it.
    if (length < 1e-6f) {
        shape.kind = ShapeKind::Sphere;
        FinishShape(shape);
        return shape;
    }
    shape.kind = ShapeKind::Capsule;
    shape.rotation = Quaternion::FromToRotation(Vector3::Up(), along);
    shape.halfHeight = length * 0.5f;
    FinishShape(shape, 1);
    // The turn above is exact only up to rounding; the segment is what counts.
    shape.axis = along / length;
    // The bounds come from the true ends as well, replacing those FinishShape derived from the
    // turned axis.
    Bounds bounds = BoundsFromMinMax(Vector3::Min(from, to), Vector3::Max(from, to));
    bounds.extents += Vector3::One() * radius;
    shape.bounds = bounds;
    return shape;
}

// The rules that keep two colliders apart whatever their geometry. Callers looking for triggers
// pass solid as false, so that linked bodies can still set off each other's triggers.
bool CanInteract(const WorldState& state, const ColliderSim& a, const ColliderSim& b, bool solid) {
    // Two colliders without a body both hold -1 and must not count as parts of one body.
    if (a.body >= 0 && a.body == b.body) return false;
    // Only a's row is read: with a on layer 2 and b on layer 5 it is bit 5 of entry 2. The table
    // has to hold each setting both ways, or the answer would depend on the order of the
    // colliders. Layers must lie in 0 to 31.
    if ((state.ignoredLayers[static_cast<size_t>(a.layer)] >> static_cast<uint32_t>(b.layer)) & 1u)
        return false;
    const BodySim* bodyA = a.body >= 0 ? &state.bodySims[static_cast<size_t>(a.body)] : nullptr;
    const BodySim* bodyB = b.body >= 0 ? &state.bodySims[static_cast<size_t>(b.body)] : nullptr;
    if ((bodyA && !bodyA->body->DetectCollisions()) || (bodyB && !bodyB->body->DetectCollisions()))
        return false;
    for (const auto& [first, second] : state.ignoredPairs) {
        const Collider* x = first.Get();
        const Collider* y = second.Get();
        if ((x == a.collider && y == b.collider) || (x == b.collider && y == a.collider)) return false;
    }
    // A link to the world has no second body and so excludes no contacts. A link that allows
    // collision is passed over, but another link between the same two bodies can still forbid it.
    if (solid && bodyA && bodyB) {
        for (const JointSim& joint : state.jointSims) {
            if (joint.joint->EnableCollision()) continue;
            if ((joint.bodyA == a.body && joint.bodyB == b.body) ||
                (joint.bodyA == b.body && joint.bodyB == a.body)) {
                return false;
            }
        }
    }
    return true;
}

// ---- contacts
// ---------------------------------------------------------------------------------------------

void FindSolidContacts(WorldState& state) {
    // Starts the lists of the step afresh; pairs added by sweeps and triggers come later, behind
    // the ones found here.
    state.pairs.clear();
    state.contacts.clear();
    const size_t count = state.colliderSims.size();
    std::array<ContactGeometry, kMaxContacts> found{};
    for (size_t i = 0; i < count; ++i) {
        const ColliderSim& a = state.colliderSims[i];
        if (a.trigger) continue;
        BodySim* bodyA = BodyOf(state, a.body);
        for (size_t j = i + 1; j < count; ++j) {
            const ColliderSim& b = state.colliderSims[j];
            if (b.trigger) continue;
            BodySim* bodyB = BodyOf(state, b.body);
            // At least one side must be movable, or be a sleeper that a moving kinematic body may
            // push. Two sleepers, or a sleeper on a static floor, are passed over and cost nothing
            // further.
            const bool moves = IsMover(bodyA) || IsMover(bodyB) || (IsSleeper(bodyA) && IsPusher(bodyB)) ||
                               (IsSleeper(bodyB) && IsPusher(bodyA));
            if (!moves) continue;
            // The tests run from cheap to dear: the boxes first, then the rules, which walk the
            // ignored pairs and links, then the geometry.
            if (!Reaches(a.shape, b.shape, kContactMargin)) continue;
            if (!CanInteract(state, a, b, true)) continue;
            const int n = FindContacts(a.shape, b.shape, kContactMargin, found.data());
            if (n == 0) continue;
            // Something moving touched a sleeper: it wakes and takes part from here.
            if (IsSleeper(bodyA) && (IsMover(bodyB) || IsPusher(bodyB))) Wake(*bodyA);
            // A woken body is dynamic at once, so for the pairs still to come in this walk it
            // counts as a mover and can wake others in turn.
            if (IsSleeper(bodyB) && (IsMover(bodyA) || IsPusher(bodyA))) Wake(*bodyB);
            PairSim pair;
            pair.colliderA = static_cast<int>(i);
            pair.colliderB = static_cast<int>(j);
            // The contacts of a pair lie side by side from here on; PrepareContacts reaches them
            // by this start and the count.
            pair.firstContact = static_cast<int>(state.contacts.size());
            pair.contactCount = n;
            for (int k = 0; k < n; ++k) {
                ContactSim contact;
                // The pair is appended only after its contacts, so the present size of the list is
                // the index it will get.
                contact.pair = static_cast<int>(state.pairs.size());
                contact.bodyA = a.body;
                contact.bodyB = b.body;
                contact.point = found[static_cast<size_t>(k)].point;
                contact.normal = found[static_cast<size_t>(k)].normal;
                contact.separation = found[static_cast<size_t>(k)].separation;
                state.contacts.push_back(contact);
            }
            state.pairs.push_back(std::move(pair));
        }
    }
}

// Turns the geometry into solver rows. It has to run before SolveVelocities, as bounce and
// friction are judged by the velocities from before any impulse. The step must be greater than
// zero, since gaps are divided by it.
void PrepareContacts(WorldState& state, float step, float bounceThreshold) {
    for (PairSim& pair : state.pairs) {
        const ColliderSim& a = state.colliderSims[static_cast<size_t>(pair.colliderA)];
        const ColliderSim& b = state.colliderSims[static_cast<size_t>(pair.colliderB)];
        const BodySim* bodyA = BodyOf(state, a.body);
        const BodySim* bodyB = BodyOf(state, b.body);
        // Taken between the centres of mass, without the part from turning, unlike the approach
        // speed below, which is measured at the contact point.
        pair.relativeVelocity =
            (bodyB ? bodyB->velocity : Vector3::Zero()) - (bodyA ? bodyA->velocity : Vector3::Zero());
        const float bounce = CombinedBounce(*a.material, *b.material);
        for (int k = 0; k < pair.contactCount; ++k) {
            ContactSim& c = state.contacts[static_cast<size_t>(pair.firstContact + k)];
            c.armA = bodyA ? c.point - bodyA->centerOfMass : Vector3::Zero();
            c.armB = bodyB ? c.point - bodyB->centerOfMass : Vector3::Zero();
            c.tangent1 = AnyPerpendicular(c.normal);
            c.tangent2 = Vector3::Cross(c.normal, c.tangent1);
            c.normalMass = EffectiveMass(bodyA, c.armA, bodyB, c.armB, c.normal);
            c.tangentMass1 = EffectiveMass(bodyA, c.armA, bodyB, c.armB, c.tangent1);
            c.tangentMass2 = EffectiveMass(bodyA, c.armA, bodyB, c.armB, c.tangent2);
            // The velocity of a as seen from b. The normal points toward a, so a negative approach
            // means that the two are closing.
            const Vector3 relative = VelocityAt(bodyA, c.armA) - VelocityAt(bodyB, c.armB);
            const float approach = Vector3::Dot(relative, c.normal);
            const Vector3 sliding = relative - c.normal * approach;
            // The choice between static and dynamic friction is made once here and holds for all
            // iterations of the step.
            c.friction =
                CombinedFriction(*a.material, *b.material, sliding.Magnitude() < kStaticFrictionSpeed);
            // A gap may close this step but no more; an impact fast enough bounces.
            const float gap = Mathf::Max(0.0f, c.separation);
            // With a gap of 0.01 and a step of 0.02 the bodies may close at up to 0.5. For
            // surfaces that already overlap the target is 0, and the overlap itself is left to
            // CorrectPositions.
            c.velocityTarget = -gap / step;
            // An approach of -3 covers 0.06 in that step, more than the gap, so it hits. With a
            // bounce of 0.5 and a threshold of 1 the target becomes 1.5 away from the surface.
            // Without this test a body would bounce before it arrives.
            const bool hitsThisStep = approach * step < -gap;
            if (hitsThisStep && -approach > bounceThreshold && bounce > 0) {
                c.velocityTarget = Mathf::Max(c.velocityTarget, -bounce * approach);
            }
        }
    }
}

// ---- links
// ------------------------------------------------------------------------------------------------

namespace {

// Body a must exist, as its index is used unchecked. A link to the world has anchorB in world
// space already.
void JointEnds(WorldState& state, const JointSim& joint, Vector3& worldA, Vector3& worldB) {
    const BodySim& a = state.bodySims[static_cast<size_t>(joint.bodyA)];
    worldA = a.position + a.rotation * joint.anchorA;
    if (joint.bodyB >= 0) {
        const BodySim& b = state.bodySims[static_cast<size_t>(joint.bodyB)];
        worldB = b.position + b.rotation * joint.anchorB;
    } else {
        worldB = joint.anchorB;
    }
}

void SolveJoint(WorldState& state, const JointSim& joint) {
    BodySim* a = BodyOf(state, joint.bodyA);
    BodySim* b = BodyOf(state, joint.bodyB);
    const Vector3 relative = VelocityAt(a, joint.armA) - VelocityAt(b, joint.armB);
    // A link with a length is a rod: only the speed along its axis is taken out, in both
    // directions, and the ends may swing freely around each other.
    if (joint.distance > 0) {
        const float lambda = -Vector3::Dot(relative, joint.axis) * joint.axisMass;
        ApplyImpulse(a, joint.armA, b, joint.armB, joint.axis * lambda);
        return;
    }
    // A link without a length holds two points together, one world axis after the other. The
    // velocity is read again for each axis, because the impulse on the last one may have turned
    // the bodies and changed the others.
    for (int axis = 0; axis < 3; ++axis) {
        Vector3 direction;
        direction[axis] = 1;
        const Vector3 now = VelocityAt(a, joint.armA) - VelocityAt(b, joint.armB);
        const float lambda = -now[axis] * joint.pointMass[static_cast<size_t>(axis)];
        ApplyImpulse(a, joint.armA, b, joint.armB, direction * lambda);
    }
}

// Moves and turns the two bodies so that the link's error shrinks, without touching their velocities.
void CorrectJoint(WorldState& state, const JointSim& joint) {
    BodySim* a = BodyOf(state, joint.bodyA);
    BodySim* b = BodyOf(state, joint.bodyB);
    Vector3 worldA;
    Vector3 worldB;
    JointEnds(state, joint, worldA, worldB);
    const Vector3 error = worldA - worldB;
    const float length = error.Magnitude();
    // Ends that coincide give no direction to push in, whether the link is satisfied or a rod has
    // collapsed.
    if (length < 1e-6f) return;
    const Vector3 direction = error / length;
    // Positive when the link is stretched, negative when it is too short. A rod of length 1
    // measured at 1.2, between bodies of inverse mass 1 with arms along it, gets an effective mass
    // of 0.5, and each end moves 0.1 toward the other.
    const float violation = length - joint.distance;
    if (Mathf::Abs(violation) < 1e-5f) return;
    const Vector3 armA = worldA - a->centerOfMass;
    const Vector3 armB = b ? worldB - b->centerOfMass : Vector3::Zero();
    const float mass = EffectiveMass(a, armA, b, armB, direction);
    if (mass == 0) return;
    const Vector3 push = direction * (-kJointCorrectionRate * violation * mass);
    // Bodies the solver does not move are left out; with their inverse mass of zero the other end
    // takes the whole correction.
    if (a->dynamic) {
        a->centerOfMass += MulAxes(a->inverseMass, push);
        TurnBy(*a, a->inverseInertia * Vector3::Cross(armA, push));
        // The body turns about its centre of mass, so its position has to be worked out again
        // after both the shift and the turn. The next link reads it through JointEnds.
        a->position = a->centerOfMass - a->rotation * a->localCenterOfMass;
    }
    if (b && b->dynamic) {
        b->centerOfMass -= MulAxes(b->inverseMass, push);
        TurnBy(*b, b->inverseInertia * Vector3::Cross(armB, -push));
        b->position = b->centerOfMass - b->rotation * b->localCenterOfMass;
    }
}

}  // namespace

// Arms and masses hold for the poses of this moment and stay fixed through all iterations of
// SolveVelocities. It has to run after sleepers are woken, since the masses depend on which bodies
// can move.
void PrepareJointRows(WorldState& state) {
    for (JointSim& joint : state.jointSims) {
        const BodySim* a = BodyOf(state, joint.bodyA);
        const BodySim* b = BodyOf(state, joint.bodyB);
        Vector3 worldA;
        Vector3 worldB;
        JointEnds(state, joint, worldA, worldB);
        joint.armA = worldA - a->centerOfMass;
        joint.armB = b ? worldB - b->centerOfMass : Vector3::Zero();
        const Vector3 error = worldA - worldB;
        // Runs from b's end to a's. Where the ends meet there is no direction to normalize, and Up
        // keeps the axis a unit vector.
        joint.axis = error.SqrMagnitude() > 1e-12f ? error.Normalized() : Vector3::Up();
        joint.axisMass = EffectiveMass(a, joint.armA, b, joint.armB, joint.axis);
        // One mass for each world axis, as SolveJoint needs for links without a length.
        for (int axis = 0; axis < 3; ++axis) {
            Vector3 direction;
            direction[axis] = 1;
            joint.pointMass[static_cast<size_t>(axis)] =
                EffectiveMass(a, joint.armA, b, joint.armB, direction);
        }
    }
}

// ---- the solver
// ------------------------------------------------------------------------------------------

void SolveVelocities(WorldState& state, int iterations) {
    // Each row works on the velocities the rows before it left behind, so satisfying one may
    // disturb another, and repeated passes bring them closer together. Links go first, which gives
    // contacts the last word in a pass.
    for (int iteration = 0; iteration < iterations; ++iteration) {
        for (const JointSim& joint : state.jointSims)
            SolveJoint(state, joint);
        for (ContactSim& c : state.contacts) {
            BodySim* a = BodyOf(state, c.bodyA);
            BodySim* b = BodyOf(state, c.bodyB);
            // Friction first, bounded by the normal impulse found so far.
            Vector3 relative = VelocityAt(a, c.armA) - VelocityAt(b, c.armB);
            // New contacts start with a normal impulse of 0, so the first pass applies no
            // friction; each later pass uses the normal impulse of the one before.
            const float limit = c.friction * c.normalImpulse;
            float t1 = c.tangentImpulse1 - Vector3::Dot(relative, c.tangent1) * c.tangentMass1;
            float t2 = c.tangentImpulse2 - Vector3::Dot(relative, c.tangent2) * c.tangentMass2;
            const float size = Mathf::Sqrt(t1 * t1 + t2 * t2);
            // Both tangents are cut together, which keeps the direction of the friction. With a
            // limit of 2, the impulses 3 and 4 have size 5 and shrink to 1.2 and 1.6.
            if (size > limit && size > 0) {
                t1 *= limit / size;
                t2 *= limit / size;
            }
            // The tangent impulses are running totals, so only the change since the last pass is
            // applied.
            ApplyImpulse(a, c.armA, b, c.armB,
                         c.tangent1 * (t1 - c.tangentImpulse1) + c.tangent2 * (t2 - c.tangentImpulse2));
            c.tangentImpulse1 = t1;
            c.tangentImpulse2 = t2;

            // Friction has just changed the velocities, so the approach speed has to be measured
            // anew.
            relative = VelocityAt(a, c.armA) - VelocityAt(b, c.armB);
            const float approach = Vector3::Dot(relative, c.normal);
            // The limit is on the total and not on the change: a pass may take back earlier
            // impulse, but the contact cannot pull. From a total of 3, a change of -5 stops at 0
            // and applies -3.
            const float total =
                Mathf::Max(0.0f, c.normalImpulse + (c.velocityTarget - approach) * c.normalMass);
            ApplyImpulse(a, c.armA, b, c.armB, c.normal * (total - c.normalImpulse));
            c.normalImpulse = total;
        }
    }
}

// ---- moving
// -----------------------------------------------------------------------------------------------

namespace {

// The bounce and friction of a swept ball meeting a static or kinematic surface; the impulse on the ball.
Vector3 RespondToHit(BodySim& ball, const BodySim* other, Vector3 point, Vector3 normal,
                     const PhysicMaterial& own, const PhysicMaterial& surface, float bounceThreshold) {
    // The impulse acts on the ball alone; the other body only lends its velocity at the point. The
    // normal has to point from the surface toward the ball.
    const Vector3 arm = point - ball.centerOfMass;
    const Vector3 otherVelocity = other ? VelocityAt(other, point - other->centerOfMass) : Vector3::Zero();
    const Vector3 relative = VelocityAt(&ball, arm) - otherVelocity;
    const float approach = Vector3::Dot(relative, normal);
    // The ball is already leaving or only sliding, and an impulse here would pull it back.
    if (approach >= 0) return Vector3::Zero();
    const float bounce = -approach > bounceThreshold ? CombinedBounce(own, surface) : 0.0f;
    const float normalMass = EffectiveMass(&ball, arm, nullptr, Vector3::Zero(), normal);
    // An approach of -4 with a bounce of 0.5 and a mass of 1 needs an impulse of 6: 4 to stop the
    // ball and 2 to send it back.
    const float normalImpulse = -(1 + bounce) * approach * normalMass;
    ApplyImpulse(&ball, arm, nullptr, Vector3::Zero(), normal * normalImpulse);
    Vector3 total = normal * normalImpulse;

    const Vector3 after = VelocityAt(&ball, arm) - otherVelocity;
    const Vector3 sliding = after - normal * Vector3::Dot(after, normal);
    const float speed = sliding.Magnitude();
    if (speed > 1e-6f) {
        const Vector3 tangent = sliding / speed;
        const float friction = CombinedFriction(own, surface, false);
        const float tangentMass = EffectiveMass(&ball, arm, nullptr, Vector3::Zero(), tangent);
        // Both values are negative, so the larger one is the weaker impulse. With a sliding speed
        // of 3, a mass of 1, friction 0.4 and a normal impulse of 6, the choice is between -3 and
        // -2.4, and the ball keeps sliding at 0.6. Friction can thus stop the sliding but not
        // reverse it.
        const float tangentImpulse = Mathf::Max(-speed * tangentMass, -friction * normalImpulse);
        ApplyImpulse(&ball, arm, nullptr, Vector3::Zero(), tangent * tangentImpulse);
        total += tangent * tangentImpulse;
    }
    return total;
}

// The surfaces a swept ball touches where a piece of its path starts, at most this many.
constexpr int kTouchingSurfaces = 4;
// Normals beyond the limit are dropped, so SlideAlongTouching reckons with the first ones found.
struct TouchingSurfaces {
    std::array<Vector3, kTouchingSurfaces> normals{};
    int count = 0;
    void Add(Vector3 normal) {
        if (count < kTouchingSurfaces) normals[static_cast<size_t>(count++)] = normal;
    }
};

// After a bounce off one of several surfaces the ball touches (a ball wedged between the ring and the board),
// its velocity may still point into another: each later piece of the path would then stop where it starts,
// one surface after the other, and the ball would hang there with its speed unspent. Its velocity is kept
// out of all of them: along the one it goes into, along the crease of two, or to rest in a corner of three.
// Returns the impulse that took.
Vector3 SlideAlongTouching(BodySim& ball, const TouchingSurfaces& touching) {
    // A velocity just brought into line with a surface can still point into it by a rounding
    // error, and that must not count.
    constexpr float kInto = -1e-5f;
    // Gives the first surface the velocity goes into, or -1. The skipped one is the surface whose
    // part has just been taken out.
    const auto goesInto = [&](Vector3 velocity, int skip) {
        for (int i = 0; i < touching.count; ++i)
            if (i != skip && Vector3::Dot(velocity, touching.normals[static_cast<size_t>(i)]) < kInto)
                return i;
        return -1;
    };
    const int first = goesInto(ball.velocity, -1);
    if (first < 0) return Vector3::Zero();
    const Vector3 firstNormal = touching.normals[static_cast<size_t>(first)];
    // Takes out the part along the normal: (3, -4, 0) on a floor with normal (0, 1, 0) leaves (3,
    // 0, 0).
    Vector3 velocity = ball.velocity - firstNormal * Vector3::Dot(ball.velocity, firstNormal);
    if (const int second = goesInto(velocity, first); second >= 0) {
        // The crease is at right angles to both normals, so moving along it enters neither
        // surface. For nearly parallel or opposite normals it vanishes, and the ball is stopped
        // instead.
        const Vector3 crease = Vector3::Cross(firstNormal, touching.normals[static_cast<size_t>(second)]);
        // The cross product is not of unit length, hence the division by its square. The ball's
        // own velocity is projected, not the one already laid along the first surface.
        velocity = crease.SqrMagnitude() < 1e-8f
                       ? Vector3::Zero()
                       : crease * (Vector3::Dot(ball.velocity, crease) / crease.SqrMagnitude());
        // A further surface blocks the crease as well, which leaves no way out.
        if (goesInto(velocity, -1) >= 0) velocity = Vector3::Zero();
    }
    // Along a frozen axis the velocity stays as it is.
    Vector3 impulse;
    for (int axis = 0; axis < 3; ++axis) {
        const float inverse = ball.inverseMass[axis];
        if (inverse <= 0) continue;
        // The change of velocity times the mass on this axis: a change of 4 at an inverse mass of
        // 0.5 is an impulse of 8. Axes with an inverse mass of zero are skipped above, as they
        // would divide by zero. The spin is not touched.
        impulse[axis] = (velocity[axis] - ball.velocity[axis]) / inverse;
        ball.velocity[axis] = velocity[axis];
    }
    return impulse;
}

void RecordSweptContact(WorldState& state, int ball, int other, const ShapeHit& hit, Vector3 impulseOnBall,
                        Vector3 relativeVelocity) {
    // FindSolidContacts also puts the lower index first, so a swept contact joins the pair the
    // solver may already have. When the ball comes second, the normal, impulse and relative
    // velocity all change sign to keep their meaning for a and b.
    const bool ballFirst = ball < other;
    const int pairIndex = PairIndex(state, ballFirst ? ball : other, ballFirst ? other : ball, false);
    PairSim& pair = state.pairs[static_cast<size_t>(pairIndex)];
    ContactGeometry contact;
    contact.point = hit.point;
    contact.normal = ballFirst ? hit.normal : -hit.normal;
    contact.separation = 0;
    // Only the first meeting sets the relative velocity; a pair with solver contacts has it from
    // PrepareContacts, and later bounces must not overwrite it.
    if (pair.contactCount == 0 && pair.sweptContacts.empty()) {
        pair.relativeVelocity = ballFirst ? relativeVelocity : -relativeVelocity;
    }
    pair.sweptContacts.push_back(contact);
    // A ball may meet the same surface more than once in a step, so the impulses add up.
    pair.impulse += ballFirst ? impulseOnBall : -impulseOnBall;
}

// Moves a fast ball along its path piece by piece: to the first static or kinematic surface in the way, where
// it bounces, then on with what is left of the step.
void SweepBall(WorldState& state, int bodyIndex, float step, float bounceThreshold) {
    BodySim& body = state.bodySims[static_cast<size_t>(bodyIndex)];
    ColliderSim& ball = state.colliderSims[static_cast<size_t>(body.sweptSphere)];
    const float radius = ball.shape.radius;
    const Vector3 start = ball.shape.center;
    Vector3 center = start;
    // The furthest the ball can get at its present speed, with its radius and the skin. At speed
    // 10, a step of 0.02 and a radius of 0.12 this is 0.325 to each side of the start. The
    // candidates are gathered once and serve every piece of the path.
    const float reach = body.velocity.Magnitude() * step + radius + kSweepSkin;
    const Bounds swept(start, Vector3::One() * (2 * reach));

    state.candidates.clear();
    for (size_t j = 0; j < state.colliderSims.size(); ++j) {
        const ColliderSim& other = state.colliderSims[j];
        if (static_cast<int>(j) == body.sweptSphere || other.trigger) continue;
        // Only surfaces without a body or on a kinematic one stop the sweep, as RespondToHit gives
        // the other side no impulse. Colliders on other bodies are left to the solver's contacts.
        if (other.body >= 0 && !state.bodySims[static_cast<size_t>(other.body)].kinematic) continue;
        if (!other.shape.infinite && !BoundsOverlap(other.shape.bounds, swept)) continue;
        if (!CanInteract(state, ball, other, true)) continue;
        state.candidates.push_back(static_cast<int>(j));
    }

    // All swept balls share one list of legs; each ball keeps its own start and count.
    ball.firstLeg = static_cast<int>(state.legs.size());
    float remaining = step;
    // Once the last piece is used up, the ball stays where it is for the rest of the step and
    // keeps its velocity.
    for (int leg = 0; leg < kSweepLegs && remaining > 0; ++leg) {
        const Vector3 motion = body.velocity * remaining;
        const float length = motion.Magnitude();
        if (length < 1e-7f) break;
        const Vector3 direction = motion / length;
        float nearest = length;
        int hitIndex = -1;
        ShapeHit hit;
        TouchingSurfaces touching;
        for (int candidate : state.candidates) {
            ShapeHit result;
            const SweepOutcome outcome = SweepSphere(state.colliderSims[static_cast<size_t>(candidate)].shape,
                                                     center, direction, length, radius, kSweepSkin, result);
            if (outcome == SweepOutcome::Miss) continue;
            // The normal is kept even when the ball only slides along the surface, because a
            // bounce off another one may send it into this one.
            if (outcome == SweepOutcome::StartsTouching) touching.Add(result.normal);
            // Touching already: only a move into the surface stops the ball; sliding along it goes on.
            if (outcome == SweepOutcome::StartsTouching && Vector3::Dot(direction, result.normal) > -1e-4f)
                continue;
            // The second condition lets a surface exactly at the end of the path count while none
            // has been chosen. Of equally near ones the first candidate stays.
            if (result.distance < nearest || (hitIndex < 0 && result.distance <= nearest)) {
                nearest = result.distance;
                hitIndex = candidate;
                hit = result;
            }
        }
        const Vector3 end = center + direction * nearest;
        state.legs.push_back({center, end});
        // The centre of mass is carried along with each piece, because RespondToHit measures its
        // arm from it at the point of the hit.
        body.centerOfMass += end - center;
        center = end;
        if (hitIndex < 0) {
            remaining = 0;
            break;
        }
        // The time left shrinks by the share of the path covered: with 0.02 left and a hit after a
        // quarter of the way, 0.015 remains for the new velocity.
        remaining *= 1 - nearest / length;
        const ColliderSim& other = state.colliderSims[static_cast<size_t>(hitIndex)];
        const BodySim* otherBody = BodyOf(state, other.body);
        // Kept because the report wants the speed at which the two met, and the response below
        // changes it.
        const Vector3 before = body.velocity;
        Vector3 impulse = RespondToHit(body, otherBody, hit.point, hit.normal, *ball.material,
                                       *other.material, bounceThreshold);
        // The ball did not get away from where this piece began, so the surfaces found there still
        // touch it and its new velocity must respect them all. After a real move they no longer
        // apply.
        if (nearest <= 0) impulse += SlideAlongTouching(body, touching);
        const Vector3 otherVelocity = otherBody ? otherBody->velocity : Vector3::Zero();
        RecordSweptContact(state, body.sweptSphere, hitIndex, hit, impulse, otherVelocity - before);
    }
    // A ball too slow to move has no legs, and TriggerOverlap then tests its shape where it
    // stands.
    ball.legCount = static_cast<int>(state.legs.size()) - ball.firstLeg;
}

}  // namespace

// Moves the dynamic bodies by their solved velocities; kinematic and sleeping ones are skipped.
// The legs of the last step are dropped first, as the sweeps append to them.
void IntegratePositions(WorldState& state, float step, float bounceThreshold) {
    state.legs.clear();
    for (size_t i = 0; i < state.bodySims.size(); ++i) {
        BodySim& body = state.bodySims[i];
        if (!body.dynamic) continue;
        // A continuous ball is swept whenever it moves: even a slow one would otherwise sink into the thin
        // ring by up to a step's travel before its contact is found.
        if (body.sweptSphere >= 0) {
            SweepBall(state, static_cast<int>(i), step, bounceThreshold);
        } else {
            body.centerOfMass += body.velocity * step;
        }
        // A swept ball turns here too, after its whole path, with the spin its bounces left it.
        const Vector3 w = body.angularVelocity * step;
        if (w.SqrMagnitude() > 0) TurnBy(body, w);
        // Movement is reckoned at the centre of mass and turning goes around it, so the position
        // follows from both.
        body.position = body.centerOfMass - body.rotation * body.localCenterOfMass;
    }
}

// Pushes overlapping bodies apart by moving their centres and leaves velocities alone, so that the
// push does not come back as speed in the next step. centerAtContacts must hold the centres from
// when the contacts were measured.
void CorrectPositions(WorldState& state) {
    for (int iteration = 0; iteration < kPositionIterations; ++iteration) {
        for (const ContactSim& c : state.contacts) {
            BodySim* a = BodyOf(state, c.bodyA);
            BodySim* b = BodyOf(state, c.bodyB);
            const Vector3 movedA = a ? a->centerOfMass - a->centerAtContacts : Vector3::Zero();
            const Vector3 movedB = b ? b->centerOfMass - b->centerAtContacts : Vector3::Zero();
            // The gap is not measured again but carried forward by how far the centres moved along
            // the normal, ignoring turns. A separation of -0.03 becomes -0.02 once a has moved
            // 0.01 away from b.
            const float separation = c.separation + Vector3::Dot(movedA - movedB, c.normal);
            // A small overlap is left standing, so that resting bodies stay in contact and are not
            // pushed to and fro.
            if (separation >= -kPenetrationSlop) continue;
            float k = 0;
            if (a) k += Vector3::Dot(c.normal, MulAxes(a->inverseMass, c.normal));
            if (b) k += Vector3::Dot(c.normal, MulAxes(b->inverseMass, c.normal));
            if (k <= 0) continue;
            // Corrects a share of the overlap beyond the slop, split by inverse mass: with 1 for a
            // and 3 for b, a takes a quarter and b three quarters.
            const Vector3 push = c.normal * (-(separation + kPenetrationSlop) * kCorrectionRate / k);
            if (a) a->centerOfMass += MulAxes(a->inverseMass, push);
            if (b) b->centerOfMass -= MulAxes(b->inverseMass, push);
        }
        // Links last: a ragdoll stays in one piece even where it is pressed into the floor.
        for (const JointSim& joint : state.jointSims)
            CorrectJoint(state, joint);
    }
    // The contact pushes moved only the centres of mass, so the positions are brought into line
    // once at the end.
    for (BodySim& body : state.bodySims) {
        if (body.dynamic) body.position = body.centerOfMass - body.rotation * body.localCenterOfMass;
    }
}

// ---- triggers
// ---------------------------------------------------------------------------------------------

namespace {

// A swept ball counts as everywhere along its path this step, so that a fast ball never skips a trigger.
bool TouchesAlongPath(const WorldState& state, const ColliderSim& swept, const ColliderSim& other) {
    // Each leg is tested as a capsule of the ball's radius against the other shape where it now
    // stands; one overlap is enough.
    for (int i = 0; i < swept.legCount; ++i) {
        const Leg& leg = state.legs[static_cast<size_t>(swept.firstLeg + i)];
        const WorldShape path = SegmentCapsule(leg.from, leg.to, swept.shape.radius);
        if (Reaches(path, other.shape, 0) && ShapesOverlap(path, other.shape)) return true;
    }
    return false;
}

bool TriggerOverlap(const WorldState& state, const ColliderSim& a, const ColliderSim& b) {
    // A path takes the place of the shape, which shows only a single position of the swept
    // collider.
    if (a.legCount > 0) return TouchesAlongPath(state, a, b);
    if (b.legCount > 0) return TouchesAlongPath(state, b, a);
    return Reaches(a.shape, b.shape, 0) && ShapesOverlap(a.shape, b.shape);
}

}  // namespace

// Appends trigger pairs behind the solid ones and leaves those as they are. It needs the legs from
// IntegratePositions, and the colliders placed where they should be tested.
void FindTriggerPairs(WorldState& state) {
    const size_t count = state.colliderSims.size();
    PreparePairProbes(state);
    for (size_t i = 0; i < count; ++i) {
        const ColliderSim& a = state.colliderSims[i];
        const PairProbe& probeA = state.probes[i];
        const auto consider = [&](size_t j) {
            const PairProbe& probeB = state.probes[j];
            // Far apart and unswept: nothing to ask further.
            if (!ProbesReach(probeA, probeB)) return;
            const ColliderSim& b = state.colliderSims[j];
            // Links are left out of the question here, as this is not a solid contact.
            if (!CanInteract(state, a, b, false)) return;
            if (!TriggerOverlap(state, a, b)) return;
            // Built without a search through PairIndex: each lower and higher index come together
            // only once in this walk, so there can be no duplicate.
            PairSim pair;
            pair.colliderA = static_cast<int>(i);
            pair.colliderB = static_cast<int>(j);
            pair.trigger = true;
            pair.firstContact = static_cast<int>(state.contacts.size());
            state.pairs.push_back(std::move(pair));
        };
        // Most colliders are solid: they pass over every other solid one without looking at it. The pairs
        // come in the same order either way, each collider with the later ones in turn.
        const std::vector<int>* partners = TriggerPartners(state, probeA);
        // A carried trigger may notice anything, so it goes through all later colliders.
        if (!partners) {
            for (size_t j = i + 1; j < count; ++j)
                consider(j);
            continue;
        }
        // Starts at the first partner after i, so that no pair is met twice or with itself. With
        // partners 1, 4 and 7, collider 4 looks only at 7; its pair with 1 was considered when 1
        // had its turn.
        for (auto at = std::upper_bound(partners->begin(), partners->end(), static_cast<int>(i));
             at != partners->end(); ++at)
            consider(static_cast<size_t>(*at));
    }
}

}  // namespace engine::detail
