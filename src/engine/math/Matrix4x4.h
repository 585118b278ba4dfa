#pragma once

#include <cassert>
#include <cstring>
#include <type_traits>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// A 4x4 matrix acting on column vectors (M * v). Fields are named m<row><column> and stored column by
// column, so the memory order is m00, m10, m20, m30, m01, ... A default matrix is all zeros.
struct Matrix4x4 {
    float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
    float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
    float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
    float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

    constexpr Matrix4x4() = default;
    constexpr Matrix4x4(Vector4 column0, Vector4 column1, Vector4 column2, Vector4 column3)
        : m00(column0.x),
          m10(column0.y),
          m20(column0.z),
          m30(column0.w),
          m01(column1.x),
          m11(column1.y),
          m21(column1.z),
          m31(column1.w),
          m02(column2.x),
          m12(column2.y),
          m22(column2.z),
          m32(column2.w),
          m03(column3.x),
          m13(column3.y),
          m23(column3.z),
          m33(column3.w) {}

    static constexpr Matrix4x4 Zero() { return {}; }
    static constexpr Matrix4x4 Identity() { return {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}; }

    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    // As TRS for a rotation already of unit length (a transform's), which is not normalised again.
    static Matrix4x4 TRSOfUnitRotation(Vector3 position, Quaternion rotation, Vector3 scale);
    // The product of two placements (last rows 0, 0, 0, 1), summed in the order of the general product,
    // whose terms of the last rows add nothing.
    static constexpr Matrix4x4 PlacementProduct(const Matrix4x4& a, const Matrix4x4& b);
    static constexpr Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 RotateUnit(Quaternion rotation);
    static constexpr Matrix4x4 Scale(Vector3 scale);
    // GL-style clip space (x, y, z in -1..1) for a view looking down -z; fov is vertical, in degrees.
    static Matrix4x4 Perspective(float fov, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // Element by row and column.
    constexpr float& operator()(int row, int column);
    constexpr float operator()(int row, int column) const;
    // Element by index in memory (column-major) order.
    constexpr float& operator[](int index) { return (*this)(index % 4, index / 4); }
    constexpr float operator[](int index) const { return (*this)(index % 4, index / 4); }

    constexpr Vector4 GetColumn(int column) const;
    constexpr Vector4 GetRow(int row) const;
    constexpr void SetColumn(int column, Vector4 values);
    constexpr void SetRow(int row, Vector4 values);
    constexpr Vector3 GetPosition() const { return {m03, m13, m23}; }

    // Zero for a singular matrix.
    Matrix4x4 Inverse() const;
    static Matrix4x4 Inverse(const Matrix4x4& matrix) { return matrix.Inverse(); }
    constexpr Matrix4x4 Transpose() const;
    static constexpr Matrix4x4 Transpose(const Matrix4x4& matrix) { return matrix.Transpose(); }
    float Determinant() const;
    static float Determinant(const Matrix4x4& matrix) { return matrix.Determinant(); }

    // The rotation and scale of a TRS matrix, such that TRS(GetPosition(), Rotation(), LossyScale()) gives
    // the matrix back. A mirroring matrix reports its mirror as a negative x scale. Shear is not recovered.
    Quaternion Rotation() const;
    Vector3 LossyScale() const;

    // The point with w = 1, divided by the resulting w (for projections).
    Vector3 MultiplyPoint(Vector3 point) const;
    // The point with w = 1, ignoring the bottom row (for affine transforms; cheaper than MultiplyPoint).
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const {
        return {m00 * point.x + m01 * point.y + m02 * point.z + m03,
                m10 * point.x + m11 * point.y + m12 * point.z + m13,
                m20 * point.x + m21 * point.y + m22 * point.z + m23};
    }
    // The direction with w = 0: no translation.
    constexpr Vector3 MultiplyVector(Vector3 vector) const {
        return {m00 * vector.x + m01 * vector.y + m02 * vector.z,
                m10 * vector.x + m11 * vector.y + m12 * vector.z,
                m20 * vector.x + m21 * vector.y + m22 * vector.z};
    }
};

// The lanes below read and write the fields as four columns of four floats.
static_assert(sizeof(Matrix4x4) == 16 * sizeof(float));

namespace detail {
// Four floats side by side: one column of a matrix, worked on lane by lane.
typedef float Lanes __attribute__((vector_size(16)));

inline Lanes ColumnLanes(const Matrix4x4& m, int column) {
    Lanes lanes;
    std::memcpy(&lanes, reinterpret_cast<const char*>(&m) + sizeof(lanes) * column, sizeof(lanes));
    return lanes;
}

inline void SetColumnLanes(Matrix4x4& m, int column, Lanes lanes) {
    std::memcpy(reinterpret_cast<char*>(&m) + sizeof(lanes) * column, &lanes, sizeof(lanes));
}

inline Lanes Splat(float value) {
    return Lanes{value, value, value, value};
}
}  // namespace detail

constexpr Matrix4x4 Matrix4x4::PlacementProduct(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 p;
    if (std::is_constant_evaluated()) {
        p.m00 = a.m00 * b.m00 + a.m01 * b.m10 + a.m02 * b.m20;
        p.m01 = a.m00 * b.m01 + a.m01 * b.m11 + a.m02 * b.m21;
        p.m02 = a.m00 * b.m02 + a.m01 * b.m12 + a.m02 * b.m22;
        p.m03 = a.m00 * b.m03 + a.m01 * b.m13 + a.m02 * b.m23 + a.m03;
        p.m10 = a.m10 * b.m00 + a.m11 * b.m10 + a.m12 * b.m20;
        p.m11 = a.m10 * b.m01 + a.m11 * b.m11 + a.m12 * b.m21;
        p.m12 = a.m10 * b.m02 + a.m11 * b.m12 + a.m12 * b.m22;
        p.m13 = a.m10 * b.m03 + a.m11 * b.m13 + a.m12 * b.m23 + a.m13;
        p.m20 = a.m20 * b.m00 + a.m21 * b.m10 + a.m22 * b.m20;
        p.m21 = a.m20 * b.m01 + a.m21 * b.m11 + a.m22 * b.m21;
        p.m22 = a.m20 * b.m02 + a.m21 * b.m12 + a.m22 * b.m22;
        p.m23 = a.m20 * b.m03 + a.m21 * b.m13 + a.m22 * b.m23 + a.m23;
        p.m33 = 1;
        return p;
    }
    // The same sums, a column of the product at a time: each lane adds the same products in the same
    // order as the lines above, so every element has the same bits. The last row is set afterwards.
    using detail::ColumnLanes;
    using detail::Splat;
    const detail::Lanes a0 = ColumnLanes(a, 0), a1 = ColumnLanes(a, 1), a2 = ColumnLanes(a, 2);
    const auto column = [&](float b0, float b1, float b2) {
        return a0 * Splat(b0) + a1 * Splat(b1) + a2 * Splat(b2);
    };
    detail::Lanes c0 = column(b.m00, b.m10, b.m20);
    detail::Lanes c1 = column(b.m01, b.m11, b.m21);
    detail::Lanes c2 = column(b.m02, b.m12, b.m22);
    detail::Lanes c3 = column(b.m03, b.m13, b.m23) + ColumnLanes(a, 3);
    c0[3] = c1[3] = c2[3] = 0;
    c3[3] = 1;
    detail::SetColumnLanes(p, 0, c0);
    detail::SetColumnLanes(p, 1, c1);
    detail::SetColumnLanes(p, 2, c2);
    detail::SetColumnLanes(p, 3, c3);
    return p;
}

namespace detail {
// The fields in memory (column-major) order.
inline constexpr float Matrix4x4::*kMatrixElements[16] = {
    &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
    &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
    &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};
}  // namespace detail

constexpr float& Matrix4x4::operator()(int row, int column) {
    assert(row >= 0 && row < 4 && column >= 0 && column < 4);
    return this->*detail::kMatrixElements[column * 4 + row];
}
constexpr float Matrix4x4::operator()(int row, int column) const {
    assert(row >= 0 && row < 4 && column >= 0 && column < 4);
    return this->*detail::kMatrixElements[column * 4 + row];
}

constexpr Vector4 Matrix4x4::GetColumn(int column) const {
    return {(*this)(0, column), (*this)(1, column), (*this)(2, column), (*this)(3, column)};
}
constexpr Vector4 Matrix4x4::GetRow(int row) const {
    return {(*this)(row, 0), (*this)(row, 1), (*this)(row, 2), (*this)(row, 3)};
}
constexpr void Matrix4x4::SetColumn(int column, Vector4 values) {
    for (int row = 0; row < 4; ++row)
        (*this)(row, column) = values[row];
}
constexpr void Matrix4x4::SetRow(int row, Vector4 values) {
    for (int column = 0; column < 4; ++column)
        (*this)(row, column) = values[column];
}

constexpr Matrix4x4 Matrix4x4::Transpose() const {
    return {GetRow(0), GetRow(1), GetRow(2), GetRow(3)};
}

constexpr Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    Matrix4x4 m = Identity();
    m.m03 = offset.x;
    m.m13 = offset.y;
    m.m23 = offset.z;
    return m;
}

constexpr Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 m;
    m.m00 = scale.x;
    m.m11 = scale.y;
    m.m22 = scale.z;
    m.m33 = 1;
    return m;
}

constexpr Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
    Matrix4x4 product;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            product(row, column) = Vector4::Dot(lhs.GetRow(row), rhs.GetColumn(column));
        }
    }
    return product;
}

constexpr Vector4 operator*(const Matrix4x4& lhs, Vector4 v) {
    return {Vector4::Dot(lhs.GetRow(0), v), Vector4::Dot(lhs.GetRow(1), v), Vector4::Dot(lhs.GetRow(2), v),
            Vector4::Dot(lhs.GetRow(3), v)};
}

// Approximate, column by column, with the vectors' tolerance.
constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        if (a.GetColumn(column) != b.GetColumn(column)) return false;
    }
    return true;
}
constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
    return !(a == b);
}

}  // namespace engine
