// Trigger and collision exits and enters of PhysicsWorld, raised once a step is over.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldState.h"

namespace engine {

using detail::ActivePair;
using detail::WorldState;

namespace {

enum class Phase { Exit, Enter };

// Starts from the impulse already stored on the pair and adds that of each contact in its range:
// the push along the normal plus friction along both tangents. A normal impulse of 3 along (0,1,0)
// and a first tangent impulse of 1 along (1,0,0) add (1,3,0).
Vector3 PairImpulse(const WorldState& s, const detail::PairSim& pair) {
    Vector3 impulse = pair.impulse;
    for (int k = 0; k < pair.contactCount; ++k) {
        const detail::ContactSim& c = s.contacts[static_cast<size_t>(pair.firstContact + k)];
        impulse +=
            c.normal * c.normalImpulse + c.tangent1 * c.tangentImpulse1 + c.tangent2 * c.tangentImpulse2;
    }
    return impulse;
}

// Turns indices into references that can outlive the step's arrays. A negative body index means
// the collider has no rigid body, and that side's body is then left unset.
ActivePair Describe(const WorldState& s, int index) {
    const detail::PairSim& pair = s.pairs[static_cast<size_t>(index)];
    const detail::ColliderSim& a = s.colliderSims[static_cast<size_t>(pair.colliderA)];
    const detail::ColliderSim& b = s.colliderSims[static_cast<size_t>(pair.colliderB)];
    ActivePair active;
    active.idA = a.id;
    active.idB = b.id;
    active.trigger = pair.trigger;
    active.a = a.collider;
    active.b = b.collider;
    if (a.body >= 0) active.bodyA = s.bodySims[static_cast<size_t>(a.body)].body;
    if (b.body >= 0) active.bodyB = s.bodySims[static_cast<size_t>(b.body)].body;
    // Points into this step's pairs, so it only holds until they are rebuilt; AddDetails reads it
    // within the same report.
    active.pair = index;
    return active;
}

// What a collision enter tells: the velocities as the two met, the impulse, the contact points.
void AddDetails(const WorldState& s, ActivePair& active) {
    const detail::PairSim& pair = s.pairs[static_cast<size_t>(active.pair)];
    if (pair.trigger) return;
    active.relativeVelocity = pair.relativeVelocity;
    active.impulse = PairImpulse(s, pair);
    for (int k = 0; k < pair.contactCount; ++k) {
        const detail::ContactSim& c = s.contacts[static_cast<size_t>(pair.firstContact + k)];
        active.contacts.push_back({c.point, c.normal, c.separation});
    }
    // Contacts recorded by the sweep sit on the pair itself, apart from the shared contact array,
    // and follow the solved ones.
    active.contacts.insert(active.contacts.end(), pair.sweptContacts.begin(), pair.sweptContacts.end());
}

// Every component of the collider's object hears it, and those of its body's object when that is another;
// disabled components too, so that they can switch themselves on in response.
template <class Call>
void Deliver(Collider& collider, Rigidbody* body, Call call) {
    SceneObject* objects[2] = {&collider.Owner(), body ? &body->Owner() : nullptr};
    // Without this, a collider on the same object as its body would have its components called
    // twice.
    if (objects[1] == objects[0]) objects[1] = nullptr;
    for (SceneObject* object : objects) {
        if (!object) continue;
        std::vector<Ref<Component>> listeners;
        listeners.reserve(object->ComponentCount());
        for (size_t i = 0; i < object->ComponentCount(); ++i)
            listeners.emplace_back(&object->ComponentAt(i));
        // The calls run over a list taken beforehand, because a listener may add or remove
        // components and shift the indices. Each reference and its object's active state are
        // checked again right before the call, so an earlier listener can silence a later one.
        for (const Ref<Component>& listener : listeners) {
            Component* component = listener.Get();
            if (!component || !component->Owner().ActiveInHierarchy()) continue;
            call(*component);
        }
    }
}

// Tells the collision from the receiver's side: the collider and body named are those of the other
// one.
Collision SideOf(const ActivePair& pair, bool sideA, Phase phase) {
    Collision collision;
    collision.collider = sideA ? pair.b : pair.a;
    collision.rigidbody = sideA ? pair.bodyB : pair.bodyA;
    if (phase == Phase::Exit) return collision;
    // Vectors are stored as side A sees them and flipped for side B: a normal of (0,1,0) reaches B
    // as (0,-1,0). Separation has no direction and stays as it is.
    const float sign = sideA ? 1.0f : -1.0f;
    collision.relativeVelocity = pair.relativeVelocity * sign;
    collision.impulse = pair.impulse * sign;
    for (const detail::ContactGeometry& contact : pair.contacts) {
        ContactPoint point;
        point.point = contact.point;
        point.normal = contact.normal * sign;
        point.separation = contact.separation;
        point.thisCollider = sideA ? pair.a : pair.b;
        point.otherCollider = sideA ? pair.b : pair.a;
        collision.contacts.push_back(std::move(point));
    }
    return collision;
}

void Raise(const ActivePair& pair, Phase phase) {
    for (int side = 0; side < 2; ++side) {
        const bool sideA = side == 0;
        Collider* own = sideA ? pair.a.Get() : pair.b.Get();
        Collider* other = sideA ? pair.b.Get() : pair.a.Get();
        // Either may have gone in an earlier listener.
        if (!own || !other) return;
        Rigidbody* body = sideA ? pair.bodyA.Get() : pair.bodyB.Get();
        if (pair.trigger) {
            Deliver(*own, body, [&](Component& c) {
                // Looked up anew for each component, since a previous listener on this side may
                // have destroyed the other collider.
                if (Collider* still = sideA ? pair.b.Get() : pair.a.Get()) {
                    if (phase == Phase::Enter) {
                        c.OnTriggerEnter(*still);
                    } else {
                        c.OnTriggerExit(*still);
                    }
                }
            });
        } else {
            const Collision collision = SideOf(pair, sideA, phase);
            Deliver(*own, body, [&](Component& c) {
                if (phase == Phase::Enter) {
                    c.OnCollisionEnter(collision);
                } else {
                    c.OnCollisionExit(collision);
                }
            });
        }
    }
}

}  // namespace

// Compares this step's pairs with the last reported ones by walking two sorted lists side by side.
// With keys P, Q, R in order, going from {P, Q} to {Q, R} raises an exit for P and an enter for R,
// and nothing for Q.
void PhysicsWorld::ReportEvents() {
    WorldState& s = *state_;
    std::vector<ActivePair>& now = s.touching;
    now.clear();
    for (size_t k = 0; k < s.pairs.size(); ++k)
        now.push_back(Describe(s, static_cast<int>(k)));
    // The walk below relies on both lists having this order; an unsorted one would report false
    // exits and enters.
    std::sort(now.begin(), now.end(), detail::PairKeyLess);

    std::vector<ActivePair> exits;
    std::vector<ActivePair> enters;
    size_t i = 0;
    size_t j = 0;
    while (i < s.active.size() || j < now.size()) {
        if (j == now.size() || (i < s.active.size() && detail::PairKeyLess(s.active[i], now[j]))) {
            exits.push_back(s.active[i++]);
        } else if (i == s.active.size() || detail::PairKeyLess(now[j], s.active[i])) {
            enters.push_back(now[j++]);
            // Only the copy in the enter list gets velocities and contacts, so the remembered set
            // stays small.
            AddDetails(s, enters.back());
        } else {
            ++i;
            ++j;
        }
    }
    // The new set is in place before anyone hears of it: listeners may add and remove colliders.
    std::swap(s.active, now);
    // Exits go out before enters, both from local lists that stay intact while listeners change
    // the world.
    for (const ActivePair& pair : exits)
        Raise(pair, Phase::Exit);
    for (const ActivePair& pair : enters)
        Raise(pair, Phase::Enter);
}

}  // namespace engine
