/*
 * Builds, combines and inverts 3x3 matrices kept as three rows, so that applying one to a vector
 * is three dot products. Each operation returns a new value and leaves its operands as they were,
 * so products, sums and transposes can be chained freely.
 */
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine::detail {

// A 3x3 matrix for inertia tensors, rows as vectors.
struct Mat3 {
    Vector3 r0, r1, r2;

    static constexpr Mat3 Zero() { return {}; }
    static constexpr Mat3 Diagonal(Vector3 d) { return {{d.x, 0, 0}, {0, d.y, 0}, {0, 0, d.z}}; }
    static Mat3 FromRotation(Quaternion q) {
        const Vector3 x = q * Vector3::Right();
        const Vector3 y = q * Vector3::Up();
        const Vector3 z = q * Vector3::Forward();
        // Columns are the rotated axes.
        return {{x.x, y.x, z.x}, {x.y, y.y, z.y}, {x.z, y.z, z.z}};
    }

    constexpr Vector3 operator*(Vector3 v) const {
        return {Vector3::Dot(r0, v), Vector3::Dot(r1, v), Vector3::Dot(r2, v)};
    }
    constexpr Mat3 Transposed() const { return {{r0.x, r1.x, r2.x}, {r0.y, r1.y, r2.y}, {r0.z, r1.z, r2.z}}; }
    constexpr Mat3 operator*(const Mat3& b) const {
        // The rows of the transpose are the columns of b, so each entry below is a row of this
        // matrix dotted with a column of b.
        const Mat3 bt = b.Transposed();
        return {{Vector3::Dot(r0, bt.r0), Vector3::Dot(r0, bt.r1), Vector3::Dot(r0, bt.r2)},
                {Vector3::Dot(r1, bt.r0), Vector3::Dot(r1, bt.r1), Vector3::Dot(r1, bt.r2)},
                {Vector3::Dot(r2, bt.r0), Vector3::Dot(r2, bt.r1), Vector3::Dot(r2, bt.r2)}};
    }
    constexpr Mat3 operator+(const Mat3& b) const { return {r0 + b.r0, r1 + b.r1, r2 + b.r2}; }
    constexpr Mat3 operator*(float s) const { return {r0 * s, r1 * s, r2 * s}; }

    // Zero for a singular matrix.
    Mat3 Inverse() const {
        // With rows (2, 0, 0), (0, 4, 0), (0, 0, 5), c0 is (20, 0, 0) and det is 40, so the first
        // entry of the inverse is 20 / 40 = 0.5.
        const Vector3 c0 = Vector3::Cross(r1, r2);
        const Vector3 c1 = Vector3::Cross(r2, r0);
        const Vector3 c2 = Vector3::Cross(r0, r1);
        const float det = Vector3::Dot(r0, c0);
        // The determinant goes with the cube of the entries: a diagonal of 1e-7 throughout gives
        // 1e-21 and counts as singular.
        if (det > -1e-20f && det < 1e-20f) return Zero();
        const float inv = 1.0f / det;
        // The cofactor vectors are the columns of the inverse.
        return Mat3{c0 * inv, c1 * inv, c2 * inv}.Transposed();
    }
};

}  // namespace engine::detail
