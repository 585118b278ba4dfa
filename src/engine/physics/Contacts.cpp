/*
 * Finds contact points between two shapes by reducing the simpler one to points with a radius and
 * measuring each against the other's surface. FindContacts orders the pair by Rank, picks the
 * routine for the first shape, and lets a Collector on the stack gather the candidates. The
 * routines work with normals pointing out of the second shape toward the first; Finish sorts, cuts
 * to kMaxContacts and turns the normals back if the pair was swapped. No state outlives a call.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>
#include <array>

#include "engine/core/StableSort.h"

namespace engine::detail {

namespace {

// Contacts closer together than this count as one, and an inner point this close to a segment's
// end is not tried.
constexpr float kSameSpot = 1e-3f;

// Collects candidate contacts and keeps the deepest.
class Collector {
public:
    explicit Collector(float margin) : margin_(margin) {}

    void Add(Vector3 point, Vector3 normal, float separation) {
        // With a margin of 0.01, a gap of 0.005 is kept and one of 0.02 is dropped; a gap equal to
        // the margin stays.
        if (separation > margin_) return;
        for (int i = 0; i < count_; ++i) {
            if ((items_[static_cast<size_t>(i)].point - point).SqrMagnitude() < kSameSpot * kSameSpot) {
                // Several corners, edges or triangles often yield the same spot. Only the deepest
                // version stays, so duplicates do not use up the few contacts returned.
                if (separation < items_[static_cast<size_t>(i)].separation) {
                    items_[static_cast<size_t>(i)] = {point, normal, separation};
                }
                return;
            }
        }
        if (count_ < kCapacity) {
            items_[static_cast<size_t>(count_++)] = {point, normal, separation};
            return;
        }
        // Full: replace the shallowest when this one is deeper.
        int shallowest = 0;
        for (int i = 1; i < count_; ++i) {
            if (items_[static_cast<size_t>(i)].separation >
                items_[static_cast<size_t>(shallowest)].separation) {
                shallowest = i;
            }
        }
        // Strictly deeper, so on a tie the contact found earlier keeps its place.
        if (separation < items_[static_cast<size_t>(shallowest)].separation) {
            items_[static_cast<size_t>(shallowest)] = {point, normal, separation};
        }
    }

    // A point at distance radius from a surface point found from it.
    void AddAround(Vector3 center, float radius, const SurfacePoint& surface) {
        // With radius 0.5 and a surface 0.4 away, separation is -0.1. The ball's own surface then
        // lies 0.1 beyond the other surface, and the contact is put halfway between them.
        const float separation = surface.distance - radius;
        const Vector3 ownSurface = center - surface.normal * radius;
        Add((ownSurface + surface.point) * 0.5f, surface.normal, separation);
    }

    // The out array needs room for kMaxContacts entries; only the returned number of them is
    // written. Ascending separation puts the deepest first, as overlaps are negative.
    int Finish(ContactGeometry* out, bool flip) {
        StableSort(
            items_.begin(), items_.begin() + count_,
            [](const ContactGeometry& x, const ContactGeometry& y) { return x.separation < y.separation; });
        const int kept = std::min(count_, kMaxContacts);
        for (int i = 0; i < kept; ++i) {
            out[i] = items_[static_cast<size_t>(i)];
            if (flip) out[i].normal = -out[i].normal;
        }
        return kept;
    }

    float Margin() const { return margin_; }
    int Count() const { return count_; }

private:
    static constexpr int kCapacity = 16;
    std::array<ContactGeometry, kCapacity> items_{};
    int count_ = 0;
    float margin_;
};

Vector3 AnyPerpendicularOf(Vector3 axis) {
    // The axis is expected to have unit length. Crossing it with a nearly parallel helper would
    // give a vector close to zero, so an axis mostly along x is crossed with up instead.
    const Vector3 helper = Mathf::Abs(axis.x) < 0.9f ? Vector3::Right() : Vector3::Up();
    return Vector3::Cross(axis, helper).Normalized();
}

// The order in which shapes are broken into points: of a pair, the lower rank is taken apart and
// the higher one is measured against. Rank 3 holds the kinds that are only ever measured against.
int Rank(ShapeKind kind) {
    switch (kind) {
        case ShapeKind::Sphere:
            return 0;
        case ShapeKind::Capsule:
            return 1;
        case ShapeKind::Box:
            return 2;
        default:
            return 3;
    }
}

bool NearBounds(const Bounds& bounds, Vector3 center, float reach) {
    // Comparing squares spares the square root for every triangle tested.
    return SqrDistance(bounds, center) <= reach * reach;
}

// A point with a radius (a sphere, a point of a capsule's axis, a box corner) against the triangles of a
// mesh. Points far behind a face are taken to be on the other side of the surface, not in it.
void PointVsMesh(Vector3 center, float radius, const WorldShape& mesh, Collector& collector) {
    if (!mesh.triangles) return;
    const float reach = radius + collector.Margin();
    // The depth still taken as contact equals the radius, but is at least 0.1: a radius of 0.5
    // accepts down to -0.5, a radius of 0.02 down to -0.1.
    const float behindLimit = -Mathf::Max(radius, 0.1f);
    const auto& triangles = *mesh.triangles;
    for (size_t i = 0; i < triangles.size(); ++i) {
        if (!NearBounds(triangles[i].bounds, center, reach)) continue;
        const SurfacePoint surface = NearestOnTriangle(triangles[i], center, static_cast<int>(i));
        if (surface.distance < behindLimit) continue;
        collector.AddAround(center, radius, surface);
    }
}

void PointVsShape(Vector3 center, float radius, const WorldShape& other, Collector& collector) {
    if (other.kind == ShapeKind::Mesh) {
        PointVsMesh(center, radius, other, collector);
        return;
    }
    collector.AddAround(center, radius, NearestSurface(other, center));
}

// The point of the segment deepest in (or nearest to) the shape. Distance to a convex solid is convex along
// a line, so a golden-section search finds it; for a ring it finds the nearer of the local minima.
float DeepestAlongSegment(Vector3 a, Vector3 b, const WorldShape& other) {
    constexpr float kRatio = 0.618034f;
    float low = 0;
    float high = 1;
    auto distanceAt = [&](float t) { return NearestSurface(other, a + (b - a) * t).distance; };
    float x1 = high - kRatio * (high - low);
    float x2 = low + kRatio * (high - low);
    float f1 = distanceAt(x1);
    float f2 = distanceAt(x2);
    // Each round keeps 0.618 of the interval, so 24 rounds narrow it to about a hundred-thousandth
    // of the segment.
    for (int i = 0; i < 24; ++i) {
        if (f1 < f2) {
            high = x2;
            // The golden ratio makes the old inner point fall on the new interval's other inner
            // point, so each round needs just one new distance.
            x2 = x1;
            f2 = f1;
            x1 = high - kRatio * (high - low);
            f1 = distanceAt(x1);
        } else {
            low = x1;
            x1 = x2;
            f1 = f2;
            x2 = low + kRatio * (high - low);
            f2 = distanceAt(x2);
        }
    }
    return (low + high) * 0.5f;
}

void CapsuleVsCapsule(const WorldShape& a, const WorldShape& b, Collector& collector) {
    const Vector3 a0 = a.SegmentStart();
    const Vector3 a1 = a.SegmentEnd();
    const Vector3 b0 = b.SegmentStart();
    const Vector3 b1 = b.SegmentEnd();
    float s = 0;
    float t = 0;
    ClosestOnSegments(a0, a1, b0, b1, s, t);
    auto pointPair = [&](Vector3 onA, Vector3 onB) {
        // At a given pair of axis points, the second capsule acts as a ball of its own radius, so
        // the same point-to-surface path serves here too.
        WorldShape ball;
        ball.kind = ShapeKind::Sphere;
        ball.center = onB;
        ball.radius = b.radius;
        collector.AddAround(onA, a.radius, NearestSurface(ball, onA));
    };
    pointPair(a0 + (a1 - a0) * s, b0 + (b1 - b0) * t);
    // Side by side, the ends hold the capsules level as well.
    pointPair(a0, ClosestOnSegment(b0, b1, a0));
    // When an end's pair coincides with the nearest pair, the Collector merges them; when it lies
    // beyond the margin, it is dropped.
    pointPair(a1, ClosestOnSegment(b0, b1, a1));
}

void SegmentVsMesh(Vector3 a, Vector3 b, float radius, const WorldShape& mesh, Collector& collector) {
    if (!mesh.triangles) return;
    Bounds reach = BoundsFromMinMax(Vector3::Min(a, b), Vector3::Max(a, b));
    // Growing the box by radius and margin keeps triangles that the axis misses but the round
    // surface can reach.
    reach.extents += Vector3::One() * (radius + collector.Margin());
    const float behindLimit = -Mathf::Max(radius, 0.1f);
    const auto& triangles = *mesh.triangles;
    for (size_t i = 0; i < triangles.size(); ++i) {
        const MeshTriangle& triangle = triangles[i];
        if (!BoundsOverlap(triangle.bounds, reach)) continue;
        // The ends, and the points of the axis nearest to the triangle's edges and to its plane.
        std::array<Vector3, 6> candidates{a, b};
        // The ends are in already; three edge points and at most one plane crossing follow, which
        // fills the six places.
        int count = 2;
        const std::array<std::pair<Vector3, Vector3>, 3> edges{
            {{triangle.a, triangle.b}, {triangle.b, triangle.c}, {triangle.c, triangle.a}}};
        for (const auto& [e0, e1] : edges) {
            float s = 0;
            float t = 0;
            ClosestOnSegments(a, b, e0, e1, s, t);
            candidates[static_cast<size_t>(count++)] = a + (b - a) * s;
        }
        const float da = Vector3::Dot(a - triangle.a, triangle.normal);
        const float db = Vector3::Dot(b - triangle.a, triangle.normal);
        // The axis crosses the plane only if its ends lie on different sides. Signed distances of
        // 3 and -1 put the crossing at 3 / 4 = 0.75 of the way from a.
        if ((da > 0) != (db > 0) && da != db)
            candidates[static_cast<size_t>(count++)] = a + (b - a) * (da / (da - db));
        for (int c = 0; c < count; ++c) {
            const Vector3 p = candidates[static_cast<size_t>(c)];
            const SurfacePoint surface = NearestOnTriangle(triangle, p, static_cast<int>(i));
            if (surface.distance < behindLimit) continue;
            collector.AddAround(p, radius, surface);
        }
    }
}

void SegmentVsShape(const WorldShape& capsule, const WorldShape& other, Collector& collector) {
    const Vector3 a = capsule.SegmentStart();
    const Vector3 b = capsule.SegmentEnd();
    if (other.kind == ShapeKind::Mesh) {
        SegmentVsMesh(a, b, capsule.radius, other, collector);
        return;
    }
    PointVsShape(a, capsule.radius, other, collector);
    PointVsShape(b, capsule.radius, other, collector);
    if (other.kind == ShapeKind::Plane) return;  // a plane is nearest at an end
    const float t = DeepestAlongSegment(a, b, other);
    const float length = (b - a).Magnitude();
    // The inner point adds something only when it is clear of both ends, which were tested above.
    // A capsule shrunk to a ball has length 0 and stops here.
    if (t * length > kSameSpot && (1 - t) * length > kSameSpot) {
        PointVsShape(a + (b - a) * t, capsule.radius, other, collector);
    }
}

std::array<Vector3, 8> Corners(const WorldShape& box) {
    std::array<Vector3, 8> corners{};
    const Vector3 h = box.halfExtents;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the sign on x, y and z: i = 5 gives +x, -y, +z.
        const Vector3 local{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z};
        corners[static_cast<size_t>(i)] = box.center + box.rotation * local;
    }
    return corners;
}

// The point of a ring's core circle nearest to the box: the circle is sampled, then the best stretch refined.
void BoxVsTorus(const WorldShape& box, const WorldShape& torus, Collector& collector) {
    // u and v span the ring's plane, so an angle in core() runs once around the core circle.
    const Vector3 u = AnyPerpendicularOf(torus.axis);
    const Vector3 v = Vector3::Cross(torus.axis, u);
    auto core = [&](float angle) {
        return torus.center + (u * Mathf::Cos(angle) + v * Mathf::Sin(angle)) * torus.majorRadius;
    };
    auto distanceAt = [&](float angle) { return NearestSurface(box, core(angle)).distance; };
    constexpr int kSamples = 32;
    // The distance around a ring can have several minima, so 32 samples, 11.25 degrees apart,
    // first pick the stretch to refine.
    constexpr float kStep = 2 * Mathf::PI / kSamples;
    int best = 0;
    float bestDistance = distanceAt(0);
    for (int i = 1; i < kSamples; ++i) {
        const float d = distanceAt(kStep * static_cast<float>(i));
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    constexpr float kRatio = 0.618034f;
    // The refined stretch reaches one step to either side of the best sample. For sample 0 it
    // starts at a negative angle, which sine and cosine accept.
    float low = kStep * static_cast<float>(best - 1);
    float high = kStep * static_cast<float>(best + 1);
    for (int i = 0; i < 20; ++i) {
        const float x1 = high - kRatio * (high - low);
        const float x2 = low + kRatio * (high - low);
        if (distanceAt(x1) < distanceAt(x2)) {
            high = x2;
        } else {
            low = x1;
        }
    }
    const Vector3 point = core((low + high) * 0.5f);
    const SurfacePoint surface = NearestSurface(box, point);
    // Seen from the ring: out of its tube toward the box.
    const float separation = surface.distance - torus.radius;
    // The surface was measured on the box, so its normal points toward the ring and has to be
    // negated. The point lies midway between the box's surface and the tube's.
    collector.Add(surface.point + surface.normal * (separation * 0.5f), -surface.normal, separation);
}

// Boxes meet through their corners (and, for two boxes crossed deep inside each other, their centres); a
// ring also through the nearest point of its core circle, a mesh through the corners of its triangles. Edge
// against edge is not looked for.
void BoxVsShape(const WorldShape& box, const WorldShape& other, Collector& collector) {
    for (Vector3 corner : Corners(box))
        PointVsShape(corner, 0, other, collector);
    if (other.kind == ShapeKind::Torus) BoxVsTorus(box, other, collector);
    if (other.kind == ShapeKind::Mesh && other.triangles) {
        for (const MeshTriangle& triangle : *other.triangles) {
            // A triangle whose normal is not near unit length has no usable face and is passed
            // over.
            if (triangle.normal.SqrMagnitude() < 0.5f || !BoundsOverlap(triangle.bounds, box.bounds))
                continue;
            for (Vector3 p : {triangle.a, triangle.b, triangle.c}) {
                const SurfacePoint surface = NearestSurface(box, p);
                // Only triangle corners inside the box count; the margin does not apply here. The
                // box's outward normal is negated to point from the mesh toward the box.
                if (surface.distance < 0) collector.Add(p, -surface.normal, surface.distance);
            }
        }
    }
    if (other.kind != ShapeKind::Box) return;
    // The other box's corners are measured against this one, so their normals point the wrong way.
    // A second Collector gathers them apart, and its Finish flips them before they are merged.
    Collector reverse(collector.Margin());
    for (Vector3 corner : Corners(other))
        PointVsShape(corner, 0, box, reverse);
    std::array<ContactGeometry, kMaxContacts> found{};
    const int count = reverse.Finish(found.data(), true);
    for (int i = 0; i < count; ++i)
        collector.Add(found[static_cast<size_t>(i)].point, found[static_cast<size_t>(i)].normal,
                      found[static_cast<size_t>(i)].separation);
    // Two long boxes crossed like a plus sign can overlap with no corner inside the other. For
    // boxes that are merely apart, the centre's distance exceeds the margin and Add drops it.
    if (collector.Count() == 0) PointVsShape(box.center, 0, other, collector);
}

}  // namespace

int FindContacts(const WorldShape& a, const WorldShape& b, float margin, ContactGeometry* out) {
    // Equal ranks are not swapped, so the first shape is then a and the normals already point
    // toward it.
    const bool flip = Rank(a.kind) > Rank(b.kind);
    const WorldShape& first = flip ? b : a;
    const WorldShape& second = flip ? a : b;
    // The first shape has the lower rank, so rank 3 here means that both have it and neither can
    // be broken into points.
    if (Rank(first.kind) == 3) return 0;
    Collector collector(margin);
    switch (first.kind) {
        case ShapeKind::Sphere:
            PointVsShape(first.center, first.radius, second, collector);
            break;
        case ShapeKind::Capsule:
            if (second.kind == ShapeKind::Capsule) {
                CapsuleVsCapsule(first, second, collector);
            } else {
                SegmentVsShape(first, second, collector);
            }
            break;
        case ShapeKind::Box:
            BoxVsShape(first, second, collector);
            break;
        default:
            break;
    }
    return collector.Finish(out, flip);
}

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    std::array<ContactGeometry, kMaxContacts> found{};
    // With a margin of 0, shapes that just touch have separation 0, which Add still accepts.
    return FindContacts(a, b, 0, found.data()) > 0;
}

}  // namespace engine::detail
