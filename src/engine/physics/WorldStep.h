#pragma once

#include "engine/physics/WorldState.h"

namespace engine {
class Transform;
}

// The parts of a physics step that work on the world's scratch alone.
namespace engine::detail {

// How deep overlaps may stay before they are pushed apart, and how much of the rest goes per pass.
constexpr float kPenetrationSlop = 0.005f;
constexpr float kCorrectionRate = 0.4f;
constexpr int kPositionIterations = 4;

// Sorts the bodies by their objects for FindBody, unless no body joined or left since the last time.
void BuildBodyLookup(WorldState& state);
// The registered body that carries a transform: on its object or the nearest parent; -1 for none.
int FindBody(const WorldState& state, const Transform& transform);
// The body's index by the body itself; -1 when it is not in the world.
int IndexOfBody(const WorldState& state, const Rigidbody& body);
// Remembers the collider's pose in the space of its body as read from the transforms.
void MeasureOffset(const WorldState& state, ColliderSim& collider);
// Puts a body's collider where the body now is.
void PlaceCollider(const BodySim& body, ColliderSim& collider);
void PlaceCollidersOfMovedBodies(WorldState& state, bool dynamicOnly);
WorldShape SegmentCapsule(Vector3 from, Vector3 to, float radius);
// Layers, ignored pairs, links and the bodies' collision switch.
bool CanInteract(const WorldState& state, const ColliderSim& a, const ColliderSim& b, bool solid);

void FindSolidContacts(WorldState& state);
void PrepareContacts(WorldState& state, float step, float bounceThreshold);
void PrepareJointRows(WorldState& state);
void SolveVelocities(WorldState& state, int iterations);
void IntegratePositions(WorldState& state, float step, float bounceThreshold);
void CorrectPositions(WorldState& state);
void FindTriggerPairs(WorldState& state);

}  // namespace engine::detail
