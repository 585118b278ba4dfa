#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box by its centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr void SetSize(Vector3 size) { extents = size * 0.5f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr void SetMinMax(Vector3 min, Vector3 max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }

    // Grows the box to hold the point (or the other box).
    constexpr void Encapsulate(Vector3 point) {
        SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) {
        SetMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
    }
    constexpr void Expand(float amount) { extents += Vector3::One() * (amount * 0.5f); }

    // Faces count as inside.
    constexpr bool Contains(Vector3 point) const {
        const Vector3 lo = Min(), hi = Max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    constexpr bool Intersects(const Bounds& other) const {
        const Vector3 lo = Min(), hi = Max(), otherLo = other.Min(), otherHi = other.Max();
        return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
               lo.z <= otherHi.z && hi.z >= otherLo.z;
    }

    // The axis-aligned box around this box carried through an affine matrix: each new half size is the
    // old half sizes weighed by the absolute matrix entries, which is where the furthest corner lands.
    Bounds Transformed(const Matrix4x4& matrix) const {
        Bounds result;
        result.center = matrix.MultiplyPoint3x4(center);
        result.extents = {Mathf::Abs(matrix.m00) * extents.x + Mathf::Abs(matrix.m01) * extents.y +
                              Mathf::Abs(matrix.m02) * extents.z,
                          Mathf::Abs(matrix.m10) * extents.x + Mathf::Abs(matrix.m11) * extents.y +
                              Mathf::Abs(matrix.m12) * extents.z,
                          Mathf::Abs(matrix.m20) * extents.x + Mathf::Abs(matrix.m21) * extents.y +
                              Mathf::Abs(matrix.m22) * extents.z};
        return result;
    }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}

}  // namespace engine
