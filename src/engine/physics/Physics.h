#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
struct Ray;

// Whether a query meets trigger colliders: as the global setting says, never, or always.
enum class QueryTriggerInteraction : int32_t { UseGlobal = 0, Ignore = 1, Collide = 2 };

// The physics world of the running engine: its settings, its collision filters and its queries. Layer
// masks hold one bit per object layer (bit n for layer n). Overlaps answer in collider creation order; casts
// that return several hits answer nearest first.
class Physics {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int32_t kAllLayers = -1;
    // Every layer but "Ignore Raycast".
    static constexpr int32_t kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);
    // Contacts approaching slower than this do not bounce.
    static float BounceThreshold();
    static void SetBounceThreshold(float speed);
    static int DefaultSolverIterations();
    static void SetDefaultSolverIterations(int iterations);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Whether rays meet the back faces of mesh triangles.
    static bool QueriesHitBackfaces();
    static void SetQueriesHitBackfaces(bool hit);
    // When on, queries first take over every transform moved since the last step; when off they see the
    // world as the last step or SyncTransforms left it.
    static bool AutoSyncTransforms();
    static void SetAutoSyncTransforms(bool sync);
    static void SyncTransforms();
    // Runs one step by hand, outside the engine's fixed steps.
    static void Simulate(float step);

    // Colliders on the two layers pass through each other and raise no events.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The two colliders pass through each other and raise no events.
    static void IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& collider1, const Collider& collider2);

    // The nearest collider along the ray. Rays starting inside a collider do not meet it.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                        int32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int32_t layerMask = kDefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
        int32_t layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A ball moved along the direction; colliders it overlaps where it starts are not met.
    static bool SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, int32_t layerMask = kDefaultRaycastLayers,
                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(
        Vector3 origin, float radius, Vector3 direction, float maxDistance = Mathf::Infinity,
        int32_t layerMask = kDefaultRaycastLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // The colliders that overlap the shape (touching counts).
    static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, int32_t layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapCapsule(
        Vector3 point0, Vector3 point1, float radius, int32_t layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static std::vector<Collider*> OverlapBox(
        Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::Identity(),
        int32_t layerMask = kAllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(Vector3 position, float radius, int32_t layerMask = kDefaultRaycastLayers,
                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckCapsule(Vector3 start, Vector3 end, float radius,
                             int32_t layerMask = kDefaultRaycastLayers,
                             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation = Quaternion::Identity(),
                         int32_t layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
};

}  // namespace engine
