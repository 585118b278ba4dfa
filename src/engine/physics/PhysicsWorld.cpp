/*
 * Keeps the registered bodies, colliders and joints, filters which of them may meet, and answers
 * casts and overlaps. Queries don't read colliders directly: RefreshColliders copies each one into
 * a ColliderSim at the same index, and EnsureShapes brings those copies up to date before a query
 * walks them. Anything that adds, removes or alters a collider clears shapesCurrent, which is what
 * forces that refresh. Lists are ordered by instance id, and this order carries through to overlap
 * results and to ties between casts. Construction also hooks Simulate into the engine's physics
 * phase.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/WorldState.h"
#include "engine/physics/WorldStep.h"

namespace engine {

using detail::ColliderSim;
using detail::WorldShape;
using detail::WorldState;

namespace {

// Keeps the list sorted by instance id, wherever in the sequence the item joins, so results don't
// depend on the order in which objects were registered. The binary search relies on every
// insertion going through here.
template <class T>
void InsertByCreation(std::vector<T*>& list, T& item) {
    const auto at = std::lower_bound(list.begin(), list.end(), &item, [](const T* x, const T* y) {
        return x->InstanceId() < y->InstanceId();
    });
    // Adding an item twice leaves one entry.
    if (at != list.end() && *at == &item) return;
    list.insert(at, &item);
}

// Closes the gap by shifting the later items, which keeps the sorting; an item that isn't listed
// is ignored.
template <class T>
void EraseItem(std::vector<T*>& list, T& item) {
    const auto at = std::find(list.begin(), list.end(), &item);
    if (at != list.end()) list.erase(at);
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

// Says whether a query may meet this collider at all, before any geometry is looked at.
bool PassesFilter(const ColliderSim& collider, int32_t layerMask, bool hitTriggers) {
    if (collider.trigger && !hitTriggers) return false;
    // The mask is shifted as unsigned so that -1 (all layers) fills with zeros, and the & 31 keeps
    // the shift below the 32 bits of the type. With mask ~(1 << 2), layer 2 gives 0 and layer 3
    // gives 1.
    return (static_cast<uint32_t>(layerMask) >> static_cast<uint32_t>(collider.layer & 31)) & 1u;
}

}  // namespace

// The engine is remembered so that the destructor unsubscribes from the same one, even if another
// is current by then. The subscription is keyed by this object's address.
PhysicsWorld::PhysicsWorld() : engine_(&Engine::Current()), state_(std::make_unique<WorldState>()) {
    engine_->PhysicsStepPhase().Subscribe(static_cast<const void*>(this),
                                          [this] { Simulate(Time::FixedDeltaTime()); });
}

PhysicsWorld::~PhysicsWorld() {
    // The subscribed lambda holds a raw `this`, so it must be gone before the world is.
    engine_->PhysicsStepPhase().UnsubscribeAll(this);
}

PhysicsWorld& PhysicsWorld::Current() {
    return Engine::Current().Service<PhysicsWorld>();
}

// ---- membership
// ---------------------------------------------------------------------------------------------

void PhysicsWorld::Add(Rigidbody& body) {
    InsertByCreation(state_->bodies, body);
    // Body numbers cached in the sims may have shifted with the list; the new version makes each
    // sim look its body up again.
    ++state_->bodiesVersion;
    state_->shapesCurrent = false;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    EraseItem(state_->bodies, body);
    ++state_->bodiesVersion;
    state_->shapesCurrent = false;
}

void PhysicsWorld::Add(Collider& collider) {
    InsertByCreation(state_->colliders, collider);
    state_->shapesCurrent = false;
}

void PhysicsWorld::Remove(Collider& collider) {
    EraseItem(state_->colliders, collider);
    // A collider that leaves ends its contacts without an exit, as it is no longer there to hear one.
    std::erase_if(state_->active, [&](const detail::ActivePair& pair) {
        return pair.idA == collider.InstanceId() || pair.idB == collider.InstanceId();
    });
    // The sims still hold a raw pointer to this collider, so the next query must refresh before it
    // walks them. Ignored pairs are left alone: a collider that is added again is still filtered.
    state_->shapesCurrent = false;
}

void PhysicsWorld::Add(RagdollJoint& joint) {
    // Joints play no part in collider shapes, so the shapes stay current.
    InsertByCreation(state_->joints, joint);
}

void PhysicsWorld::Remove(RagdollJoint& joint) {
    EraseItem(state_->joints, joint);
}

void PhysicsWorld::ColliderChanged(Collider&) {
    // One flag covers all colliders. The refresh then finds the altered ones by their shape
    // version and keeps the other shapes.
    state_->shapesCurrent = false;
}

// ---- filters
// ------------------------------------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("Physics: layer numbers must be between 0 and 31");
        return;
    }
    // Sets or clears one bit in one row. It is called both ways round to keep the table symmetric,
    // so a lookup may start from either layer: for layers 3 and 5, row 3 gets bit 5 and row 5 gets
    // bit 3.
    auto set = [&](int row, int column) {
        const uint32_t bit = 1u << static_cast<uint32_t>(column);
        state_->ignoredLayers[static_cast<size_t>(row)] =
            ignore ? (state_->ignoredLayers[static_cast<size_t>(row)] | bit)
                   : (state_->ignoredLayers[static_cast<size_t>(row)] & ~bit);
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (state_->ignoredLayers[static_cast<size_t>(layer1)] >> static_cast<uint32_t>(layer2)) & 1u;
}

void PhysicsWorld::IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore) {
    auto& pairs = state_->ignoredPairs;
    // Any earlier entry for the pair goes first, in either order, so asking twice leaves one entry
    // and asking with false leaves none. Pairs with a collider that no longer exists are cleared
    // out in the same pass.
    std::erase_if(pairs, [&](const auto& pair) {
        if (!pair.first || !pair.second) return true;
        return (pair.first.Get() == &collider1 && pair.second.Get() == &collider2) ||
               (pair.first.Get() == &collider2 && pair.second.Get() == &collider1);
    });
    if (ignore) pairs.emplace_back(Ref<Collider>(collider1), Ref<Collider>(collider2));
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& collider1, const Collider& collider2) const {
    for (const auto& [first, second] : state_->ignoredPairs) {
        if ((first.Get() == &collider1 && second.Get() == &collider2) ||
            (first.Get() == &collider2 && second.Get() == &collider1)) {
            return true;
        }
    }
    return false;
}

// ---- shapes
// -------------------------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() {
    RefreshColliders(false);
}

void PhysicsWorld::EnsureShapes() {
    // With autoSyncTransforms on, each query passes over all colliders, though shapes that haven't
    // changed are not rebuilt.
    if (autoSyncTransforms || !state_->shapesCurrent) SyncTransforms();
}

// Brings one ColliderSim per collider up to date, reusing the two costly parts, the shape and the
// body lookup, when their stamps and versions still match. With forStep set it also measures
// offsets from bodies.
void PhysicsWorld::RefreshColliders(bool forStep) {
    WorldState& s = *state_;
    // With forStep set, the body lookup already in the state is used as it stands.
    if (!forStep) detail::BuildBodyLookup(s);
    s.colliderSims.resize(s.colliders.size());
    for (size_t i = 0; i < s.colliders.size(); ++i) {
        Collider& collider = *s.colliders[i];
        // Sims are matched to colliders by index. When a collider joins or leaves in the middle of
        // the list, the ones after it move to other slots, fail the pointer comparison below and
        // are rebuilt.
        ColliderSim& sim = s.colliderSims[i];
        // Most colliders stand still from step to step: a shape built from the same settings and the same
        // world placement comes out the same again, so it is kept where it is and everything else is set
        // anew.
        const bool shapeStands = sim.shapeAsBuilt && sim.collider == &collider &&
                                 sim.shapeVersion == collider.ShapeVersion() &&
                                 collider.GetTransform().UnchangedSince(sim.shapeStamp);
        if (!shapeStands) {
            // Starts from a blank shape so that nothing from the slot's earlier shape is left
            // behind.
            sim.shape = WorldShape{};
            collider.BuildShape(sim.shape);
        }
        // Which body a collider belongs to changes only when a body joins or leaves or a parent changes.
        const bool bodyStands = sim.collider == &collider && sim.id == collider.InstanceId() &&
                                sim.bodiesVersion == s.bodiesVersion &&
                                sim.hierarchyStamp == Transform::HierarchyStamp();
        sim.shapeAsBuilt = true;
        sim.shapeVersion = collider.ShapeVersion();
        // Kept shapes get a fresh stamp too, so the next refresh only asks about changes since
        // this one.
        sim.shapeStamp = Transform::ChangeStamp();
        sim.collider = &collider;
        sim.owner = &collider.Owner();
        sim.id = collider.InstanceId();
        sim.layer = collider.Owner().Layer() & 31;
        sim.trigger = collider.isTrigger_;
        // The default stands in for a missing material, so this pointer is never null after a
        // refresh.
        sim.material =
            collider.sharedMaterial_ ? collider.sharedMaterial_.get() : &PhysicMaterial::DefaultMaterial();
        sim.axis = collider.ShapeAxis();
        if (!bodyStands) sim.body = detail::FindBody(s, collider.GetTransform());
        sim.bodiesVersion = s.bodiesVersion;
        sim.hierarchyStamp = Transform::HierarchyStamp();
        sim.offsetPosition = {};
        sim.offsetRotation = {};
        sim.firstLeg = sim.legCount = 0;
        // A negative body number means the collider belongs to no body, and there is nothing to
        // measure from.
        if (forStep && sim.body >= 0) detail::MeasureOffset(s, sim);
    }
    // A refresh for a step leaves the flag clear, so a query that comes after it refreshes once
    // more.
    s.shapesCurrent = !forStep;
}

// ---- queries
// ------------------------------------------------------------------------------------------------

namespace {

bool HitsTriggers(const PhysicsWorld& world, QueryTriggerInteraction triggers) {
    switch (triggers) {
        case QueryTriggerInteraction::Ignore:
            return false;
        case QueryTriggerInteraction::Collide:
            return true;
        case QueryTriggerInteraction::UseGlobal:
            break;
    }
    // Reached for UseGlobal: the world's setting decides.
    return world.queriesHitTriggers;
}

RaycastHit MakeHit(const ColliderSim& sim, const detail::ShapeHit& found) {
    RaycastHit hit;
    hit.point = found.point;
    hit.normal = found.normal;
    hit.distance = found.distance;
    hit.triangleIndex = found.triangle;
    hit.collider = sim.collider;
    return hit;
}

// Nearest first; equal distances keep creation order.
void SortByDistance(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
}

// Relies on the nearest hit being in front. Without a hit, the caller's value isn't touched, and a
// null pointer means that only the answer is wanted.
bool TakeFirst(const std::vector<RaycastHit>& hits, RaycastHit* hit) {
    if (hits.empty()) return false;
    if (hit) *hit = hits.front();
    return true;
}

}  // namespace

// Asks each collider that passes the filter where the cast meets it, no farther than `reach`. Looking for the
// nearest only, each hit shortens the reach for the colliders after it, and a later hit at the same distance
// loses to the earlier one.
template <class HitShape>
std::vector<RaycastHit> PhysicsWorld::Cast(Vector3 direction, float maxDistance, int32_t layerMask,
                                           QueryTriggerInteraction triggers, bool nearestOnly,
                                           HitShape hitShape) {
    std::vector<RaycastHit> hits;
    // A unit direction makes reach and hit distances count in world units, whatever length the
    // caller's direction has.
    const Vector3 unit = direction.Normalized();
    // Written as a negation so that NaN is refused along with negative distances; infinity passes.
    if (unit.SqrMagnitude() == 0 || !(maxDistance >= 0)) return hits;
    EnsureShapes();
    const bool hitTriggers = HitsTriggers(*this, triggers);
    float reach = maxDistance;
    for (const ColliderSim& sim : state_->colliderSims) {
        if (!PassesFilter(sim, layerMask, hitTriggers)) continue;
        detail::ShapeHit found;
        if (!hitShape(sim, unit, reach, found)) continue;
        if (!nearestOnly) {
            hits.push_back(MakeHit(sim, found));
        } else if (hits.empty() || found.distance < hits.front().distance) {
            // Replaces the earlier hit, so the list never holds more than one entry in this mode.
            hits.assign(1, MakeHit(sim, found));
            reach = found.distance;
        }
    }
    SortByDistance(hits);
    return hits;
}

std::vector<RaycastHit> PhysicsWorld::CastRay(Vector3 origin, Vector3 direction, float maxDistance,
                                              int32_t layerMask, QueryTriggerInteraction triggers,
                                              bool nearestOnly) {
    const bool backfaces = queriesHitBackfaces;
    return Cast(
        direction, maxDistance, layerMask, triggers, nearestOnly,
        [&](const ColliderSim& sim, Vector3 unit, float reach, detail::ShapeHit& found) {
            float enter = 0;
            float leave = 0;
            // A cheap test against the bounds spares the exact one. As reach shrinks with each
            // nearer hit, colliders whose bounds begin beyond it are skipped too. Infinite shapes
            // go straight to the exact test.
            if (!sim.shape.infinite &&
                (!detail::ClipRayToBounds(sim.shape.bounds, origin, unit, enter, leave) || enter > reach)) {
                return false;
            }
            return detail::RaycastShape(sim.shape, origin, unit, reach, backfaces, found);
        });
}

std::vector<RaycastHit> PhysicsWorld::CastSphere(Vector3 origin, float radius, Vector3 direction,
                                                 float maxDistance, int32_t layerMask,
                                                 QueryTriggerInteraction triggers, bool nearestOnly) {
    // A negative radius is taken as 0.
    const float r = Mathf::Max(0.0f, radius);
    constexpr float kQueryTolerance = 1e-4f;
    return Cast(direction, maxDistance, layerMask, triggers, nearestOnly,
                [&](const ColliderSim& sim, Vector3 unit, float reach, detail::ShapeHit& found) {
                    // Any outcome other than Hit counts as a miss.
                    return detail::SweepSphere(sim.shape, origin, unit, reach, r, kQueryTolerance, found) ==
                           detail::SweepOutcome::Hit;
                });
}

// Calls found for each overlapping collider in creation order until it returns false. The filter
// and the bounds come first because they are cheaper than the exact test. The callback runs while
// the sims are being walked, so it must not cause a refresh, which may resize them.
template <class Found>
void PhysicsWorld::ForEachOverlap(const WorldShape& shape, int32_t layerMask,
                                  QueryTriggerInteraction triggers, Found found) {
    EnsureShapes();
    const bool hitTriggers = HitsTriggers(*this, triggers);
    for (const ColliderSim& sim : state_->colliderSims) {
        if (!PassesFilter(sim, layerMask, hitTriggers)) continue;
        if (!sim.shape.infinite && !detail::BoundsOverlap(sim.shape.bounds, shape.bounds)) continue;
        if (!detail::ShapesOverlap(shape, sim.shape)) continue;
        if (!found(sim.collider)) return;
    }
}

std::vector<Collider*> PhysicsWorld::Overlap(const WorldShape& shape, int32_t layerMask,
                                             QueryTriggerInteraction triggers, bool firstOnly) {
    std::vector<Collider*> found;
    ForEachOverlap(shape, layerMask, triggers, [&](Collider* collider) {
        found.push_back(collider);
        // With firstOnly the walk ends after one entry, which is the earliest created collider
        // that overlaps, not the nearest.
        return !firstOnly;
    });
    return found;
}

bool PhysicsWorld::Overlaps(const WorldShape& shape, int32_t layerMask, QueryTriggerInteraction triggers) {
    bool any = false;
    ForEachOverlap(shape, layerMask, triggers, [&](Collider*) {
        any = true;
        // One overlap settles the answer, so the walk stops there.
        return false;
    });
    return any;
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                           QueryTriggerInteraction triggers, RaycastHit* hit) {
    // Asking for the nearest only lets each hit shorten the search for the colliders after it,
    // which RaycastAll can't do.
    return TakeFirst(CastRay(origin, direction, maxDistance, layerMask, triggers, true), hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 int32_t layerMask, QueryTriggerInteraction triggers) {
    return CastRay(origin, direction, maxDistance, layerMask, triggers, false);
}

bool PhysicsWorld::SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                              int32_t layerMask, QueryTriggerInteraction triggers, RaycastHit* hit) {
    return TakeFirst(CastSphere(origin, radius, direction, maxDistance, layerMask, triggers, true), hit);
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                    float maxDistance, int32_t layerMask,
                                                    QueryTriggerInteraction triggers) {
    return CastSphere(origin, radius, direction, maxDistance, layerMask, triggers, false);
}

namespace {

WorldShape SphereShape(Vector3 position, float radius) {
    WorldShape shape;
    shape.kind = detail::ShapeKind::Sphere;
    shape.center = position;
    shape.radius = Mathf::Max(0.0f, radius);
    // Comes last, once the kind, center and radius it works from are set.
    detail::FinishShape(shape);
    return shape;
}

WorldShape CapsuleShape(Vector3 point0, Vector3 point1, float radius) {
    return detail::SegmentCapsule(point0, point1, Mathf::Max(0.0f, radius));
}

WorldShape BoxShape(Vector3 center, Vector3 halfExtents, Quaternion orientation) {
    WorldShape shape;
    shape.kind = detail::ShapeKind::Box;
    shape.center = center;
    // Callers may pass a quaternion whose length has drifted from 1.
    shape.rotation = orientation.Normalized();
    // A box of (-1, 2, 3) is the same as one of (1, 2, 3).
    shape.halfExtents = {Mathf::Abs(halfExtents.x), Mathf::Abs(halfExtents.y), Mathf::Abs(halfExtents.z)};
    detail::FinishShape(shape);
    return shape;
}

}  // namespace

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 position, float radius, int32_t layerMask,
                                                   QueryTriggerInteraction triggers, bool firstOnly) {
    return Overlap(SphereShape(position, radius), layerMask, triggers, firstOnly);
}

std::vector<Collider*> PhysicsWorld::OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                                                    int32_t layerMask, QueryTriggerInteraction triggers,
                                                    bool firstOnly) {
    return Overlap(CapsuleShape(point0, point1, radius), layerMask, triggers, firstOnly);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                int32_t layerMask, QueryTriggerInteraction triggers,
                                                bool firstOnly) {
    return Overlap(BoxShape(center, halfExtents, orientation), layerMask, triggers, firstOnly);
}

bool PhysicsWorld::CheckSphere(Vector3 position, float radius, int32_t layerMask,
                               QueryTriggerInteraction triggers) {
    return Overlaps(SphereShape(position, radius), layerMask, triggers);
}

bool PhysicsWorld::CheckCapsule(Vector3 start, Vector3 end, float radius, int32_t layerMask,
                                QueryTriggerInteraction triggers) {
    return Overlaps(CapsuleShape(start, end, radius), layerMask, triggers);
}

bool PhysicsWorld::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int32_t layerMask,
                            QueryTriggerInteraction triggers) {
    return Overlaps(BoxShape(center, halfExtents, orientation), layerMask, triggers);
}

}  // namespace engine
