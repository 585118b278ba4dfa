/*
 * Gives game code a static front to the current physics world. Settings are read from and written
 * to the world's own fields, while filters, steps and queries are forwarded to its methods.
 * Nothing is stored here, so a setting belongs to the world that was current when it was made. The
 * work left to this layer is limiting a few settings and turning the hit reference into the
 * pointer the world expects.
 */
#include "engine/physics/Physics.h"

#include "engine/math/Ray.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Looked up anew on each call, so calls follow whichever world is current; a kept reference could
// outlast its engine.
PhysicsWorld& World() {
    return PhysicsWorld::Current();
}
}  // namespace

Vector3 Physics::Gravity() {
    return World().gravity;
}
void Physics::SetGravity(Vector3 gravity) {
    World().gravity = gravity;
}
float Physics::BounceThreshold() {
    return World().bounceThreshold;
}
void Physics::SetBounceThreshold(float speed) {
    // Negative speeds become 0.
    World().bounceThreshold = Mathf::Max(0.0f, speed);
}
int Physics::DefaultSolverIterations() {
    return World().solverIterations;
}
void Physics::SetDefaultSolverIterations(int iterations) {
    // At least one iteration is kept, so 0 or a negative count is stored as 1.
    World().solverIterations = Mathf::Max(1, iterations);
}
bool Physics::QueriesHitTriggers() {
    return World().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
    World().queriesHitTriggers = hit;
}
bool Physics::QueriesHitBackfaces() {
    return World().queriesHitBackfaces;
}
void Physics::SetQueriesHitBackfaces(bool hit) {
    World().queriesHitBackfaces = hit;
}
bool Physics::AutoSyncTransforms() {
    return World().autoSyncTransforms;
}
void Physics::SetAutoSyncTransforms(bool sync) {
    World().autoSyncTransforms = sync;
}
void Physics::SyncTransforms() {
    // Needed after moving transforms by hand when automatic syncing is off and the next query must
    // see the new places.
    World().SyncTransforms();
}
void Physics::Simulate(float step) {
    // This is the function the engine's physics phase also calls, so a step made here comes on top
    // of the regular ones.
    World().Simulate(step);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The order of the layers doesn't matter. Numbers outside 0 to 31 are logged as an error and
    // change nothing.
    World().IgnoreLayerCollision(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // Answers false for layer numbers outside 0 to 31.
    return World().GetIgnoreLayerCollision(layer1, layer2);
}
void Physics::IgnoreCollision(Collider& collider1, Collider& collider2, bool ignore) {
    // The order of the colliders doesn't matter, and passing false for ignore takes an earlier
    // request back.
    World().IgnoreCollision(collider1, collider2, ignore);
}
bool Physics::GetIgnoreCollision(const Collider& collider1, const Collider& collider2) {
    return World().GetIgnoreCollision(collider1, collider2);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // The null pointer asks for the yes or no answer only.
    return World().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}
bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int32_t layerMask, QueryTriggerInteraction triggers) {
    // The hit is written only when something is met; on false it keeps what the caller had in it.
    return World().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    // The direction's length has no effect, as the world normalizes it: (0, 0, 2) with a
    // maxDistance of 5 reaches 5 units, not 10.
    return World().Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers, &hit);
}
std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            int32_t layerMask, QueryTriggerInteraction triggers) {
    // Gives at most one hit for each collider, so a mesh crossed several times still appears once.
    return World().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}
bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int32_t layerMask, QueryTriggerInteraction triggers) {
    return World().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, &hit);
}
std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                               float maxDistance, int32_t layerMask,
                                               QueryTriggerInteraction triggers) {
    return World().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int32_t layerMask,
                                              QueryTriggerInteraction triggers) {
    return World().OverlapSphere(position, radius, layerMask, triggers);
}
std::vector<Collider*> Physics::OverlapCapsule(Vector3 point0, Vector3 point1, float radius,
                                               int32_t layerMask, QueryTriggerInteraction triggers) {
    return World().OverlapCapsule(point0, point1, radius, layerMask, triggers);
}
std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                           int32_t layerMask, QueryTriggerInteraction triggers) {
    // The signs of the half extents are dropped and the orientation is normalized before the test.
    return World().OverlapBox(center, halfExtents, orientation, layerMask, triggers);
}
bool Physics::CheckSphere(Vector3 position, float radius, int32_t layerMask,
                          QueryTriggerInteraction triggers) {
    // Stops at the first overlap and builds no list, which makes it cheaper than OverlapSphere
    // when only the answer matters.
    return World().CheckSphere(position, radius, layerMask, triggers);
}
bool Physics::CheckCapsule(Vector3 start, Vector3 end, float radius, int32_t layerMask,
                           QueryTriggerInteraction triggers) {
    return World().CheckCapsule(start, end, radius, layerMask, triggers);
}
bool Physics::CheckBox(Vector3 center, Vector3 halfExtents, Quaternion orientation, int32_t layerMask,
                       QueryTriggerInteraction triggers) {
    return World().CheckBox(center, halfExtents, orientation, layerMask, triggers);
}

}  // namespace engine
