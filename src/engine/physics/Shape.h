#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

// The solver's view of a collider: its shape placed in the world, with distance, ray and sweep tests. Every
// shape but the mesh is a solid; the mesh is a one-sided surface whose front faces look along their normal.
namespace engine::detail {

enum class ShapeKind : uint8_t { Sphere, Capsule, Box, Plane, Torus, Mesh };

// One triangle of a mesh in world space; the normal follows the corners' order (a, b, c).
struct MeshTriangle {
    Vector3 a, b, c;
    Vector3 normal;
    Bounds bounds;
};

struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center;
    Quaternion rotation;
    // The capsule's segment axis, the torus's axis, the plane's normal.
    Vector3 axis{0, 1, 0};
    // Sphere, capsule and torus tube radius.
    float radius = 0;
    // Half the capsule's segment (its height without the caps).
    float halfHeight = 0;
    float majorRadius = 0;
    Vector3 halfExtents;
    const std::vector<MeshTriangle>* triangles = nullptr;
    Bounds bounds;
    // Planes reach everywhere; their bounds mean nothing.
    bool infinite = false;

    Vector3 SegmentStart() const { return center - axis * halfHeight; }
    Vector3 SegmentEnd() const { return center + axis * halfHeight; }
};

// Builds the derived values (axis of a rotated capsule, bounds) after the pose or size changed.
// capsuleAxis is the capsule's local direction (0 x, 1 y, 2 z).
void FinishShape(WorldShape& shape, int capsuleAxis = 1);

// The nearest point of the shape's surface to p. The distance is negative inside a solid; the normal
// points out of the shape toward p (for p on or inside, the way out nearest to it). For a mesh, the nearest
// triangle, negative behind its front face.
struct SurfacePoint {
    float distance = Mathf::Infinity;
    Vector3 point;
    Vector3 normal{0, 1, 0};
    int triangle = -1;
};
SurfacePoint NearestSurface(const WorldShape& shape, Vector3 p);
SurfacePoint NearestOnTriangle(const MeshTriangle& triangle, Vector3 p, int index);

// The closest points of two segments, as parameters 0..1 along each.
void ClosestOnSegments(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1, float& s, float& t);
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p);

// Where a ray or a swept sphere meets a shape: how far along it went, the point and normal of contact, and
// the mesh triangle (-1 for other shapes).
struct ShapeHit {
    float distance = 0;
    Vector3 point;
    Vector3 normal;
    int triangle = -1;
};

// A ray (unit direction) starting inside a solid hits nothing of it. Meshes are hit on front faces only
// unless hitBackfaces.
bool RaycastShape(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance,
                  bool hitBackfaces, ShapeHit& result);

// A sphere moved from start along a unit direction for at most length, stopping where its gap to the
// shape falls to tolerance. A sphere that starts within tolerance is reported as touching at distance 0,
// with the normal of where it touches, and the caller decides what that means.
enum class SweepOutcome { Miss, Hit, StartsTouching };
SweepOutcome SweepSphere(const WorldShape& shape, Vector3 start, Vector3 direction, float length,
                         float radius, float tolerance, ShapeHit& result);

Bounds BoundsFromMinMax(Vector3 min, Vector3 max);
// Whether two boxes overlap, or come within margin of each other; the solver asks this of every pair.
inline bool BoundsOverlap(const Bounds& a, const Bounds& b, float margin = 0) {
    return Mathf::Abs(a.center.x - b.center.x) <= a.extents.x + b.extents.x + margin &&
           Mathf::Abs(a.center.y - b.center.y) <= a.extents.y + b.extents.y + margin &&
           Mathf::Abs(a.center.z - b.center.z) <= a.extents.z + b.extents.z + margin;
}
// The squared distance from the point to the box; 0 inside.
float SqrDistance(const Bounds& bounds, Vector3 point);

// Whether the ray's path enters the box, as the distances where it is inside.
bool ClipRayToBounds(const Bounds& bounds, Vector3 origin, Vector3 direction, float& enter, float& leave);

}  // namespace engine::detail
