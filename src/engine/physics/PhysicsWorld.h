#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class Engine;
class RagdollJoint;
class Rigidbody;

namespace detail {
struct WorldState;
struct WorldShape;
}  // namespace detail

// The physics of one engine run (Engine::Service<PhysicsWorld>()): its bodies, colliders and links, moved
// once per fixed step after the components' FixedUpdate hooks. A step:
//   1. takes over transforms moved by code and the kinematic bodies' moves;
//   2. applies gravity, forces and damping to the dynamic bodies (semi-implicit Euler);
//   3. finds the contacts, solves them with bounce and friction together with the links, moves the bodies
//      (sweeping continuous balls along their path) and pushes overlaps apart;
//   4. writes the poses to the transforms, then raises trigger and collision exits and enters.
// Everything runs in creation order, so the same inputs and steps give the same results bit for bit.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Current();

    Vector3 gravity{0, -9.81f, 0};
    float bounceThreshold = 2;
    int solverIterations = 10;
    bool queriesHitTriggers = true;
    bool queriesHitBackfaces = false;
    bool autoSyncTransforms = true;

    void Simulate(float step);
    // Takes the colliders' placement from their transforms now.
    void SyncTransforms();

    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    void IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore);
    bool GetIgnoreCollision(const Collider& collider1, const Collider& collider2) const;

    bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                 QueryTriggerInteraction triggers, RaycastHit* hit);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                       int32_t layerMask, QueryTriggerInteraction triggers);
    bool SphereCast(Vector3 origin, float radius, Vector3 direction, float maxDistance, int32_t layerMask,
                    QueryTriggerInteraction triggers, RaycastHit* hit);
    std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                          int32_t layerMask, QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int32_t layerMask,
                                         QueryTriggerInteraction triggers, bool firstOnly = false);
    std::vector<Collider*> OverlapCapsule(Vector3 point0, Vector3 point1, float radius, int32_t layerMask,
                                          QueryTriggerInteraction triggers, bool firstOnly = false);
    std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                      int32_t layerMask, QueryTriggerInteraction triggers,
                                      bool firstOnly = false);
    // Whether the shape overlaps any collider the filters let through, without listing them.
    bool CheckSphere(Vector3 position, float radius, int32_t layerMask, QueryTriggerInteraction triggers);
    bool CheckCapsule(Vector3 start, Vector3 end, float radius, int32_t layerMask,
                      QueryTriggerInteraction triggers);
    bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int32_t layerMask,
                  QueryTriggerInteraction triggers);

    // Components join while enabled on an active object.
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RagdollJoint& joint);
    void Remove(RagdollJoint& joint);
    // A collider's size or centre changed.
    void ColliderChanged(Collider& collider);

private:
    // The steps that read or write the components' own state.
    void ReadBodies(float step);
    void RefreshColliders(bool forStep);
    void ComputeMassProperties();
    void IntegrateVelocities(float step);
    void PrepareJoints();
    void WriteBack();
    void ReportEvents();
    void EnsureShapes();
    // The one walk over the colliders behind every ray and sphere cast; hitShape(sim, unit direction, reach,
    // hit) says where the cast meets one collider.
    template <class HitShape>
    std::vector<RaycastHit> Cast(Vector3 direction, float maxDistance, int32_t layerMask,
                                 QueryTriggerInteraction triggers, bool nearestOnly, HitShape hitShape);
    std::vector<RaycastHit> CastRay(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                                    QueryTriggerInteraction triggers, bool nearestOnly);
    std::vector<RaycastHit> CastSphere(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                       int32_t layerMask, QueryTriggerInteraction triggers, bool nearestOnly);
    std::vector<Collider*> Overlap(const detail::WorldShape& shape, int32_t layerMask,
                                   QueryTriggerInteraction triggers, bool firstOnly);
    bool Overlaps(const detail::WorldShape& shape, int32_t layerMask, QueryTriggerInteraction triggers);
    // Hands `found` every collider the shape overlaps, in the world's order, until it answers false.
    template <class Found>
    void ForEachOverlap(const detail::WorldShape& shape, int32_t layerMask, QueryTriggerInteraction triggers,
                        Found found);

    Engine* engine_;
    std::unique_ptr<detail::WorldState> state_;
};

}  // namespace engine
