/*
 * Answers three questions about a placed collision shape: where its surface lies nearest to a
 * point, where a ray first enters it, and where a moving sphere first touches it. FinishShape
 * derives the world axis and bounds from the placement and has to run first, since the clipping
 * and the plane and torus formulas read them. NearestSurface serves contact lookups and also
 * drives MarchRay, which handles torus rays and the sweeps against boxes, tori and meshes; the
 * other cases are solved directly. Ray directions must have unit length, because the ray parameter
 * is returned as a distance.
 */
#include "engine/physics/Shape.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// A length no greater than this is not divided by; a fallback direction is used instead.
constexpr float kTiny = 1e-7f;

Vector3 AnyPerpendicular(Vector3 axis) {
    // The helper must not be nearly parallel to the axis, or the cross product would vanish. For a
    // unit axis with |x| of 0.9 or more, |y| is at most about 0.44, so up is far enough away.
    const Vector3 helper = Mathf::Abs(axis.x) < 0.9f ? Vector3::Right() : Vector3::Up();
    return Vector3::Cross(axis, helper).Normalized();
}

Vector3 LocalAxis(int index) {
    // An index other than 0 or 2 means the y axis.
    return index == 0 ? Vector3::Right() : index == 2 ? Vector3::Forward() : Vector3::Up();
}

// Measures from a centre and subtracts the radius, so the distance is negative inside. With radius
// 2 and p 3 units from the centre, the distance is 1 and the point lies 2 units out. Capsules and
// tori use it too, passing the nearest point of their core line as the centre. The fallback normal
// applies when p sits on the centre, where no direction is nearer than another.
SurfacePoint AroundPoint(Vector3 center, float radius, Vector3 p, Vector3 fallbackNormal) {
    const Vector3 offset = p - center;
    const float length = offset.Magnitude();
    SurfacePoint surface;
    surface.normal = length > kTiny ? offset / length : fallbackNormal;
    surface.distance = length - radius;
    surface.point = center + surface.normal * radius;
    return surface;
}

// Works in the box's own axes, where clamping to the half extents gives the nearest point, then
// turns the answer back to world space. A point exactly on the surface clamps to itself and takes
// the inside branch, which gives a proper face normal with distance 0.
SurfacePoint NearestOnBox(const WorldShape& box, Vector3 p) {
    const Quaternion inverse = box.rotation.Inverse();
    const Vector3 local = inverse * (p - box.center);
    const Vector3 h = box.halfExtents;
    const Vector3 clamped{Mathf::Clamp(local.x, -h.x, h.x), Mathf::Clamp(local.y, -h.y, h.y),
                          Mathf::Clamp(local.z, -h.z, h.z)};
    const Vector3 outside = local - clamped;
    SurfacePoint surface;
    const float outsideLength = outside.Magnitude();
    if (outsideLength > kTiny) {
        surface.distance = outsideLength;
        surface.normal = box.rotation * (outside / outsideLength);
        surface.point = box.center + box.rotation * clamped;
        return surface;
    }
    // Inside: out through the nearest face.
    int axis = 0;
    // Depth is the way left to the nearer face on an axis. With half extents (1, 2, 3) and a point
    // at (0.8, 0, 0), the depths are 0.2, 2 and 3, so x wins and the distance is -0.2. On a tie
    // the earlier axis stays.
    float depth = h.x - Mathf::Abs(local.x);
    for (int i = 1; i < 3; ++i) {
        const float d = h[i] - Mathf::Abs(local[i]);
        if (d < depth) {
            depth = d;
            axis = i;
        }
    }
    const float sign = local[axis] >= 0 ? 1.0f : -1.0f;
    Vector3 onFace = local;
    onFace[axis] = sign * h[axis];
    surface.distance = -depth;
    surface.normal = box.rotation * (LocalAxis(axis) * sign);
    surface.point = box.center + box.rotation * onFace;
    return surface;
}

// Reduces the torus to a sphere around the nearest point of its core circle. With the axis up,
// major radius 3 and tube radius 1, a point at (5, 0, 0) gets the core point (3, 0, 0) and
// distance 1.
SurfacePoint NearestOnTorus(const WorldShape& torus, Vector3 p) {
    const Vector3 offset = p - torus.center;
    const Vector3 radial = offset - torus.axis * Vector3::Dot(offset, torus.axis);
    const float radialLength = radial.Magnitude();
    // On the axis the whole core circle is equally near, so any outward direction will do.
    const Vector3 outward = radialLength > kTiny ? radial / radialLength : AnyPerpendicular(torus.axis);
    const Vector3 core = torus.center + outward * torus.majorRadius;
    return AroundPoint(core, torus.radius, p, torus.axis);
}

SurfacePoint NearestOnMesh(const WorldShape& mesh, Vector3 p) {
    SurfacePoint best;
    if (!mesh.triangles) return best;
    float bestAbs = Mathf::Infinity;
    const auto& triangles = *mesh.triangles;
    for (size_t i = 0; i < triangles.size(); ++i) {
        // A triangle whose box is already farther than the best answer cannot beat it.
        if (SqrDistance(triangles[i].bounds, p) >= bestAbs * bestAbs) continue;
        const SurfacePoint candidate = NearestOnTriangle(triangles[i], p, static_cast<int>(i));
        // Triangles report a signed distance over their face, so sizes are compared; otherwise a
        // triangle far behind the point would beat a near one in front. The strict test keeps the
        // earlier triangle on a tie.
        if (Mathf::Abs(candidate.distance) < bestAbs) {
            bestAbs = Mathf::Abs(candidate.distance);
            best = candidate;
        }
    }
    return best;
}

// Solves for the first crossing with a unit direction. From 5 units away, straight at a sphere of
// radius 1, b is -5 and c is 24, the discriminant is 1 and t is 4.
bool RaycastSphere(Vector3 center, float radius, Vector3 origin, Vector3 direction, float& t) {
    const Vector3 m = origin - center;
    const float b = Vector3::Dot(m, direction);
    const float c = Vector3::Dot(m, m) - radius * radius;
    // A start inside or on the surface is no entry, and with b above 0 the sphere lies behind the
    // start.
    if (c <= 0 || b > 0) return false;
    const float discriminant = b * b - c;
    if (discriminant < 0) return false;
    t = -b - Mathf::Sqrt(discriminant);
    return true;
}

// The first entry into a capsule, for a ray starting outside it: the nearest of the entries into its
// side and its two end spheres.
bool RaycastCapsule(Vector3 a, Vector3 b, float radius, Vector3 origin, Vector3 direction, float& t) {
    bool found = false;
    float best = Mathf::Infinity;
    const Vector3 ba = b - a;
    const Vector3 oa = origin - a;
    const float baba = Vector3::Dot(ba, ba);
    if (baba > kTiny) {
        const float bard = Vector3::Dot(ba, direction);
        const float baoa = Vector3::Dot(ba, oa);
        const float rdoa = Vector3::Dot(direction, oa);
        const float oaoa = Vector3::Dot(oa, oa);
        // The quadratic for the endless cylinder is scaled by the squared segment length, so the
        // axis need not be normalized. This term falls to zero when the ray runs parallel to the
        // axis; then just the end spheres can be entered.
        const float qa = baba - bard * bard;
        const float qb = baba * rdoa - baoa * bard;
        const float qc = baba * oaoa - baoa * baoa - radius * radius * baba;
        const float h = qb * qb - qa * qc;
        if (qa > kTiny && h >= 0) {
            const float side = (-qb - Mathf::Sqrt(h)) / qa;
            // Position of the hit along the segment, scaled so that 0 is at a and baba at b. For a
            // segment from (0, 0, 0) to (0, 2, 0), radius 1, and a ray from (-5, 1, 0) along x,
            // side is 4 and along is 2 out of 4, which is the middle. Outside that range the
            // cylinder hit is not on the capsule and the end spheres decide.
            const float along = baoa + side * bard;
            if (side >= 0 && along > 0 && along < baba) {
                best = side;
                found = true;
            }
        }
    }
    float cap = 0;
    if (RaycastSphere(a, radius, origin, direction, cap) && cap < best) {
        best = cap;
        found = true;
    }
    if (RaycastSphere(b, radius, origin, direction, cap) && cap < best) {
        best = cap;
        found = true;
    }
    t = best;
    return found;
}

// Cuts the ray with the three pairs of faces in box space: the entry is the latest crossing into a
// pair, the exit the earliest crossing out. A start inside or on the box is a miss.
bool RaycastBox(const WorldShape& box, Vector3 origin, Vector3 direction, float& t, Vector3& normal) {
    const Quaternion inverse = box.rotation.Inverse();
    const Vector3 o = inverse * (origin - box.center);
    const Vector3 d = inverse * direction;
    const Vector3 h = box.halfExtents;
    if (Mathf::Abs(o.x) <= h.x && Mathf::Abs(o.y) <= h.y && Mathf::Abs(o.z) <= h.z) return false;
    float enter = -Mathf::Infinity;
    float leave = Mathf::Infinity;
    int enterAxis = 0;
    float enterSign = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to a pair of faces never crosses them, so it either misses outright or
        // that axis sets no limit. This also avoids dividing by zero.
        if (Mathf::Abs(d[axis]) < 1e-12f) {
            if (Mathf::Abs(o[axis]) > h[axis]) return false;
            continue;
        }
        const float inv = 1.0f / d[axis];
        float t0 = (-h[axis] - o[axis]) * inv;
        float t1 = (h[axis] - o[axis]) * inv;
        // Going up the axis, the ray enters by the low face, whose outward normal is negative.
        // Going down, the crossings come out swapped: with half extent 1, start 5 and direction -1
        // they are 6 and 4, so the entry is 4 through the high face and the sign turns positive.
        float sign = -1;
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1;
        }
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
            enterSign = sign;
        }
        leave = Mathf::Min(leave, t1);
        if (enter > leave) return false;
    }
    // The box lies wholly behind the start.
    if (enter < 0) return false;
    t = enter;
    normal = box.rotation * (LocalAxis(enterAxis) * enterSign);
    return true;
}

// Finds the crossing as weights u and v along the two edges from a, without needing the triangle's
// plane. Hits on the edges count, so a ray through an edge shared by two triangles does not slip
// between them by rule.
bool RaycastTriangle(const MeshTriangle& triangle, Vector3 origin, Vector3 direction, bool hitBackfaces,
                     float& t) {
    const Vector3 e1 = triangle.b - triangle.a;
    const Vector3 e2 = triangle.c - triangle.a;
    const Vector3 p = Vector3::Cross(direction, e2);
    // Positive when the ray meets the front face.
    const float det = Vector3::Dot(e1, p);
    if (!hitBackfaces && det <= 1e-12f) return false;
    // Needed when back faces count: a ray in the triangle's plane, or a triangle without area,
    // gives about 0 and must not be divided by.
    if (Mathf::Abs(det) <= 1e-12f) return false;
    const float inv = 1.0f / det;
    const Vector3 s = origin - triangle.a;
    const float u = Vector3::Dot(s, p) * inv;
    if (u < 0 || u > 1) return false;
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Vector3::Dot(direction, q) * inv;
    if (v < 0 || u + v > 1) return false;
    t = Vector3::Dot(e2, q) * inv;
    return t >= 0;
}

// Walks the ray along the shape's distance field; the field never overstates the distance, so no step
// passes through the surface. Each step is at least the tolerance, which bounds the work.
bool MarchRay(const WorldShape& shape, Vector3 origin, Vector3 direction, float start, float end,
              float radius, float tolerance, float& t, SurfacePoint& surface) {
    t = start;
    const float span = end - start;
    if (!(span >= 0)) return false;  // also a path of bad numbers
    // At most 4104 steps. A span of 1 with a tolerance of 0.01 allows about 108. Running out of
    // steps is reported as a miss.
    const int iterations = 8 + static_cast<int>(Mathf::Min(4096.0f, span / tolerance));
    for (int i = 0; i < iterations; ++i) {
        surface = NearestSurface(shape, origin + direction * t);
        // A mesh is treated as a thin surface that can be met from either side, so the sign is
        // dropped. For the other shapes a negative distance means inside and counts as touching.
        const float gap =
            (shape.kind == ShapeKind::Mesh ? Mathf::Abs(surface.distance) : surface.distance) - radius;
        if (gap <= tolerance) return true;
        // Nothing lies nearer than the gap in any direction, so the ray can move that far at once.
        t += gap;
        if (t > end) return false;
    }
    return false;
}

}  // namespace

// Fills the fields that follow from the placement. Call it again after the centre, rotation, sizes
// or triangles change, or queries clip against old bounds. The capsule axis index matters to
// capsules alone.
void FinishShape(WorldShape& shape, int capsuleAxis) {
    switch (shape.kind) {
        case ShapeKind::Sphere: {
            const float r = shape.radius;
            // The bounds take a full size here, hence the doubled radius; the extents written
            // directly further down are half sizes.
            shape.bounds = Bounds(shape.center, Vector3{r, r, r} * 2.0f);
            break;
        }
        case ShapeKind::Capsule: {
            shape.axis = shape.rotation * LocalAxis(capsuleAxis);
            const float r = shape.radius;
            Bounds bounds = BoundsFromMinMax(Vector3::Min(shape.SegmentStart(), shape.SegmentEnd()),
                                             Vector3::Max(shape.SegmentStart(), shape.SegmentEnd()));
            bounds.extents += Vector3{r, r, r};
            shape.bounds = bounds;
            break;
        }
        case ShapeKind::Box: {
            // Each rotated half edge adds its absolute share to every world axis, which gives the
            // tightest upright box. A half extent of 1 on x and y turned by 45 degrees about z
            // reaches about 1.41 on both.
            const Vector3 x = shape.rotation * Vector3{shape.halfExtents.x, 0, 0};
            const Vector3 y = shape.rotation * Vector3{0, shape.halfExtents.y, 0};
            const Vector3 z = shape.rotation * Vector3{0, 0, shape.halfExtents.z};
            shape.bounds.center = shape.center;
            shape.bounds.extents = {Mathf::Abs(x.x) + Mathf::Abs(y.x) + Mathf::Abs(z.x),
                                    Mathf::Abs(x.y) + Mathf::Abs(y.y) + Mathf::Abs(z.y),
                                    Mathf::Abs(x.z) + Mathf::Abs(y.z) + Mathf::Abs(z.z)};
            break;
        }
        case ShapeKind::Plane: {
            shape.axis = (shape.rotation * Vector3::Up()).Normalized();
            shape.infinite = true;
            // Large but finite, so that sums and differences of the bounds do not turn into
            // infinities or NaN.
            const float far = 1e30f;
            shape.bounds = Bounds(shape.center, Vector3{far, far, far});
            break;
        }
        case ShapeKind::Torus: {
            shape.axis = (shape.rotation * Vector3::Up()).Normalized();
            Vector3 extents;
            for (int i = 0; i < 3; ++i) {
                const float a = shape.axis[i];
                // A circle reaches its radius times the sine of the angle between its axis and the
                // world axis; the tube adds its own radius. With the axis up, radii 2 and 0.5 give
                // 2.5 sideways and 0.5 upwards. Max guards against rounding that makes 1 - a * a
                // slightly negative.
                extents[i] = shape.majorRadius * Mathf::Sqrt(Mathf::Max(0.0f, 1 - a * a)) + shape.radius;
            }
            shape.bounds.center = shape.center;
            shape.bounds.extents = extents;
            break;
        }
        case ShapeKind::Mesh: {
            // Without triangles the bounds stay an empty box at the centre. The first triangle
            // replaces it, so the centre does not stretch the bounds of a mesh that lies
            // elsewhere.
            Bounds bounds(shape.center, Vector3::Zero());
            bool first = true;
            if (shape.triangles) {
                for (const MeshTriangle& triangle : *shape.triangles) {
                    if (first) {
                        bounds = triangle.bounds;
                        first = false;
                    } else {
                        bounds.Encapsulate(triangle.bounds);
                    }
                }
            }
            shape.bounds = bounds;
            break;
        }
    }
}

// Projects p onto the line and clamps to the ends. A segment of almost no length counts as the
// point a, which avoids dividing by zero.
Vector3 ClosestOnSegment(Vector3 a, Vector3 b, Vector3 p) {
    const Vector3 ab = b - a;
    const float lengthSquared = Vector3::Dot(ab, ab);
    if (lengthSquared <= kTiny * kTiny) return a;
    const float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / lengthSquared);
    return a + ab * t;
}

// Gives the nearest pair as fractions s along p and t along q, both from 0 to 1. It solves for s
// on the endless lines, derives t from it, and solves s again when t had to be clamped. Segments
// shrunk to points are handled first because the later steps divide by both squared lengths.
void ClosestOnSegments(Vector3 p0, Vector3 p1, Vector3 q0, Vector3 q1, float& s, float& t) {
    const Vector3 d1 = p1 - p0;
    const Vector3 d2 = q1 - q0;
    const Vector3 r = p0 - q0;
    const float a = Vector3::Dot(d1, d1);
    const float e = Vector3::Dot(d2, d2);
    const float f = Vector3::Dot(d2, r);
    constexpr float kEpsilon = 1e-12f;
    if (a <= kEpsilon && e <= kEpsilon) {
        s = t = 0;
        return;
    }
    if (a <= kEpsilon) {
        s = 0;
        t = Mathf::Clamp01(f / e);
        return;
    }
    const float c = Vector3::Dot(d1, r);
    if (e <= kEpsilon) {
        t = 0;
        s = Mathf::Clamp01(-c / a);
        return;
    }
    const float b = Vector3::Dot(d1, d2);
    const float denominator = a * e - b * b;
    // Parallel segments have no single nearest pair, so it starts from the middle of the first.
    // Take one from x = 0 to 4 and one beside it from 3 to 5: s = 0.5 gives t = -0.5, which is
    // clamped to 0, and s becomes 0.75, that is x = 3.
    s = denominator > kEpsilon ? Mathf::Clamp01((b * f - c * e) / denominator) : 0.5f;
    t = (b * s + f) / e;
    if (t < 0) {
        t = 0;
        s = Mathf::Clamp01(-c / a);
    } else if (t > 1) {
        t = 1;
        s = Mathf::Clamp01((b - c) / a);
    }
}

// Finds which corner, edge or face region p falls in and takes the nearest point there. Over the
// face the distance is signed, negative behind the triangle; at edges and corners it is the plain
// length and the normal points from the surface towards p.
SurfacePoint NearestOnTriangle(const MeshTriangle& triangle, Vector3 p, int index) {
    // A triangle without area (or with bad indices) has no surface.
    if (triangle.normal.SqrMagnitude() < 0.5f) return {};
    const Vector3 a = triangle.a;
    const Vector3 b = triangle.b;
    const Vector3 c = triangle.c;
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 ap = p - a;
    Vector3 closest;
    bool onFace = false;
    // These six are p, seen from each corner in turn, projected onto the two edges that leave a.
    // Their combinations va, vb and vc are the unscaled weights of the corners; one that is not
    // positive puts p beyond the edge opposite that corner.
    const float d1 = Vector3::Dot(ab, ap);
    const float d2 = Vector3::Dot(ac, ap);
    const Vector3 bp = p - b;
    const float d3 = Vector3::Dot(ab, bp);
    const float d4 = Vector3::Dot(ac, bp);
    const Vector3 cp = p - c;
    const float d5 = Vector3::Dot(ab, cp);
    const float d6 = Vector3::Dot(ac, cp);
    const float vc = d1 * d4 - d3 * d2;
    const float vb = d5 * d2 - d1 * d6;
    const float va = d3 * d6 - d5 * d4;
    // The order matters: each later test relies on the earlier regions having been ruled out, and
    // the face is what remains.
    if (d1 <= 0 && d2 <= 0) {
        closest = a;
    } else if (d3 >= 0 && d4 <= d3) {
        closest = b;
    } else if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        closest = a + ab * (d1 / (d1 - d3));
    } else if (d6 >= 0 && d5 <= d6) {
        closest = c;
    } else if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        closest = a + ac * (d2 / (d2 - d6));
    } else if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        closest = b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    } else {
        // Scales the weights to sum to 1. For corners (0, 0), (1, 0), (0, 1) and p at (0.25,
        // 0.25), va, vb and vc are 0.5, 0.25 and 0.25.
        const float denominator = 1.0f / (va + vb + vc);
        closest = a + ab * (vb * denominator) + ac * (vc * denominator);
        onFace = true;
    }
    SurfacePoint surface;
    surface.triangle = index;
    surface.point = closest;
    if (onFace) {
        surface.distance = Vector3::Dot(p - closest, triangle.normal);
        surface.normal = triangle.normal;
        return surface;
    }
    const Vector3 offset = p - closest;
    const float length = offset.Magnitude();
    surface.distance = length;
    // On an edge or corner itself there is no offset to take a direction from, so the face normal
    // stands in.
    surface.normal = length > kTiny ? offset / length : triangle.normal;
    return surface;
}

// The distance is negative inside a solid shape and behind a plane. For a mesh the sign only tells
// the side of a face, not whether p is enclosed, so callers here take its absolute value.
SurfacePoint NearestSurface(const WorldShape& shape, Vector3 p) {
    switch (shape.kind) {
        case ShapeKind::Sphere:
            return AroundPoint(shape.center, shape.radius, p, Vector3::Up());
        case ShapeKind::Capsule:
            return AroundPoint(ClosestOnSegment(shape.SegmentStart(), shape.SegmentEnd(), p), shape.radius, p,
                               AnyPerpendicular(shape.axis));
        case ShapeKind::Box:
            return NearestOnBox(shape, p);
        case ShapeKind::Plane: {
            SurfacePoint surface;
            surface.distance = Vector3::Dot(p - shape.center, shape.axis);
            surface.normal = shape.axis;
            surface.point = p - shape.axis * surface.distance;
            return surface;
        }
        case ShapeKind::Torus:
            return NearestOnTorus(shape, p);
        case ShapeKind::Mesh:
            return NearestOnMesh(shape, p);
    }
    return {};
}

Bounds BoundsFromMinMax(Vector3 min, Vector3 max) {
    Bounds bounds;
    bounds.SetMinMax(min, max);
    return bounds;
}

float SqrDistance(const Bounds& bounds, Vector3 point) {
    // Clamping leaves a point inside the box where it is, so the result is 0 there.
    const Vector3 nearest = Vector3::Max(bounds.Min(), Vector3::Min(bounds.Max(), point));
    return (nearest - point).SqrMagnitude();
}

// Gives the stretch of the ray's line inside the box. Enter is negative when the start is inside,
// so callers that march from it clamp it to 0 first.
bool ClipRayToBounds(const Bounds& bounds, Vector3 origin, Vector3 direction, float& enter, float& leave) {
    const Vector3 low = bounds.Min();
    const Vector3 high = bounds.Max();
    enter = -Mathf::Infinity;
    leave = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (Mathf::Abs(direction[axis]) < 1e-12f) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return false;
            continue;
        }
        const float inv = 1.0f / direction[axis];
        float t0 = (low[axis] - origin[axis]) * inv;
        float t1 = (high[axis] - origin[axis]) * inv;
        if (t0 > t1) std::swap(t0, t1);
        enter = Mathf::Max(enter, t0);
        leave = Mathf::Min(leave, t1);
        if (enter > leave) return false;
    }
    // A box that ends before the start lies behind the ray; one that contains the start still
    // counts.
    return leave >= 0;
}

// Finds the first entry within maxDistance, which itself still counts. A start inside a solid
// shape is a miss. The result is written only on a hit, and its triangle only for meshes, so other
// shapes leave that field as the caller had it.
bool RaycastShape(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance,
                  bool hitBackfaces, ShapeHit& result) {
    float t = 0;
    switch (shape.kind) {
        case ShapeKind::Sphere:
            if (!RaycastSphere(shape.center, shape.radius, origin, direction, t) || t > maxDistance)
                return false;
            result.point = origin + direction * t;
            result.normal = (result.point - shape.center).Normalized();
            break;
        case ShapeKind::Capsule: {
            const Vector3 a = shape.SegmentStart();
            const Vector3 b = shape.SegmentEnd();
            // RaycastCapsule expects a start outside: from within, it could report the entry into
            // an end sphere hidden inside the capsule.
            if ((ClosestOnSegment(a, b, origin) - origin).SqrMagnitude() <= shape.radius * shape.radius) {
                return false;
            }
            if (!RaycastCapsule(a, b, shape.radius, origin, direction, t) || t > maxDistance) return false;
            result.point = origin + direction * t;
            result.normal = (result.point - ClosestOnSegment(a, b, result.point)).Normalized();
            break;
        }
        case ShapeKind::Box: {
            Vector3 normal;
            if (!RaycastBox(shape, origin, direction, t, normal) || t > maxDistance) return false;
            result.point = origin + direction * t;
            result.normal = normal;
            break;
        }
        case ShapeKind::Plane: {
            const float height = Vector3::Dot(origin - shape.center, shape.axis);
            const float approach = Vector3::Dot(direction, shape.axis);
            // Only the front side can be hit, and only by a ray heading towards it. From height 3
            // with an approach of -0.5, t is 6.
            if (height < 0 || approach >= 0) return false;
            t = -height / approach;
            if (t > maxDistance) return false;
            result.point = origin + direction * t;
            result.normal = shape.axis;
            break;
        }
        case ShapeKind::Torus: {
            if (NearestOnTorus(shape, origin).distance < 0) return false;
            float enter = 0;
            float leave = 0;
            if (!ClipRayToBounds(shape.bounds, origin, direction, enter, leave)) return false;
            SurfacePoint surface;
            // A torus entered beyond maxDistance gives a negative span, which MarchRay turns down.
            // The point comes from the surface query, so it lies on the torus though the march
            // stops up to 1e-5 short.
            if (!MarchRay(shape, origin, direction, Mathf::Max(0.0f, enter), Mathf::Min(leave, maxDistance),
                          0, 1e-5f, t, surface)) {
                return false;
            }
            result.point = surface.point;
            result.normal = surface.normal;
            break;
        }
        case ShapeKind::Mesh: {
            if (!shape.triangles) return false;
            float enter = 0;
            float leave = 0;
            if (!ClipRayToBounds(shape.bounds, origin, direction, enter, leave) || enter > maxDistance) {
                return false;
            }
            bool found = false;
            // Starting at maxDistance makes the limit and the nearest hit so far one and the same
            // test.
            float best = maxDistance;
            const auto& triangles = *shape.triangles;
            for (size_t i = 0; i < triangles.size(); ++i) {
                float hit = 0;
                if (RaycastTriangle(triangles[i], origin, direction, hitBackfaces, hit) && hit <= best) {
                    if (found && hit == best) continue;  // the first triangle wins a tie
                    best = hit;
                    found = true;
                    result.triangle = static_cast<int>(i);
                    result.normal = triangles[i].normal;
                }
            }
            if (!found) return false;
            t = best;
            result.point = origin + direction * t;
            break;
        }
    }
    result.distance = t;
    return true;
}

// Moves a sphere along the path until its surface is within the tolerance of the shape. Distance
// is how far the centre travelled, while the point and normal belong to the shape. The result is
// left untouched on a miss.
SweepOutcome SweepSphere(const WorldShape& shape, Vector3 start, Vector3 direction, float length,
                         float radius, float tolerance, ShapeHit& result) {
    const SurfacePoint first = NearestSurface(shape, start);
    const float firstDistance = shape.kind == ShapeKind::Mesh ? Mathf::Abs(first.distance) : first.distance;
    // Contact at the start is reported apart from a hit and with distance 0, whatever the
    // direction. The cases below can therefore assume a gap wider than the tolerance.
    if (firstDistance - radius <= tolerance) {
        result.distance = 0;
        result.point = first.point;
        result.normal = first.normal;
        result.triangle = first.triangle;
        return SweepOutcome::StartsTouching;
    }
    float t = 0;
    SurfacePoint surface;
    switch (shape.kind) {
        case ShapeKind::Sphere:
            // A sphere moving against a round shape is the same as a ray against that shape grown
            // by the sphere's radius. The tolerance is added so that the centre stops just short
            // of contact, and the surface is then looked up on the shape at its real size.
            if (!RaycastSphere(shape.center, shape.radius + radius + tolerance, start, direction, t) ||
                t > length) {
                return SweepOutcome::Miss;
            }
            surface = NearestSurface(shape, start + direction * t);
            break;
        case ShapeKind::Capsule:
            if (!RaycastCapsule(shape.SegmentStart(), shape.SegmentEnd(), shape.radius + radius + tolerance,
                                start, direction, t) ||
                t > length) {
                return SweepOutcome::Miss;
            }
            surface = NearestSurface(shape, start + direction * t);
            break;
        case ShapeKind::Plane: {
            const float approach = Vector3::Dot(direction, shape.axis);
            if (approach >= 0) return SweepOutcome::Miss;
            // The gap shrinks by the approach speed per unit travelled. From a distance of 5 with
            // radius 1, tolerance 0.01 and a head-on path, t is 3.99.
            t = (firstDistance - radius - tolerance) / -approach;
            if (t > length) return SweepOutcome::Miss;
            surface = NearestSurface(shape, start + direction * t);
            break;
        }
        case ShapeKind::Box:
        case ShapeKind::Torus:
        case ShapeKind::Mesh: {
            Bounds reach = shape.bounds;
            // The centre can touch from outside the shape's own bounds, so they grow by the full
            // reach. The grown box is only a coarse limit: near corners it is larger than what the
            // sphere can touch, and the march settles the exact place.
            reach.extents += Vector3{1, 1, 1} * (radius + tolerance);
            float enter = 0;
            float leave = 0;
            if (!ClipRayToBounds(reach, start, direction, enter, leave)) return SweepOutcome::Miss;
            const float from = Mathf::Max(0.0f, enter);
            const float to = Mathf::Min(leave, length);
            // The path ends before it reaches the grown bounds.
            if (from > to) return SweepOutcome::Miss;
            // The march fills in the surface itself, so no second lookup is needed as in the cases
            // above.
            if (!MarchRay(shape, start, direction, from, to, radius, tolerance, t, surface))
                return SweepOutcome::Miss;
            break;
        }
    }
    result.distance = Mathf::Max(0.0f, t);
    result.point = surface.point;
    result.normal = surface.normal;
    result.triangle = surface.triangle;
    return SweepOutcome::Hit;
}

}  // namespace engine::detail
