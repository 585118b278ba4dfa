/*
 * Builds placement and projection matrices and takes matrices apart again into inverse,
 * determinant, rotation and scale. The builders start from an all-zero matrix and set only the
 * elements that differ, so the final 1 or -1 in the bottom row must be written explicitly. Inverse
 * and Determinant share one cofactor expansion over a flat copy of the elements. Rotation relies
 * on the sign convention of LossyScale, and the two must change together.
 */
#include "engine/math/Matrix4x4.h"

#include <array>

namespace engine {

namespace {

using Elements = std::array<float, 16>;

// The flat index is column-major, so e[4] is m01 and e[0] to e[3] are the first column.
Elements ToElements(const Matrix4x4& m) {
    Elements e{};
    for (int i = 0; i < 16; ++i)
        e[i] = m[i];
    return e;
}

Matrix4x4 FromElements(const Elements& e) {
    Matrix4x4 m;
    for (int i = 0; i < 16; ++i)
        m[i] = e[i];
    return m;
}

// The adjugate (transposed cofactors) by Laplace expansion; index order does not matter as long as it is
// consistent, since the adjugate of the transpose is the transpose of the adjugate.
Elements Adjugate(const Elements& m) {
    // These entries are not yet divided by the determinant; Inverse does that, after using them to
    // compute the determinant itself.
    Elements inv{};
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    return inv;
}

// Expansion along the first column against the matching adjugate entries.
float DeterminantFrom(const Elements& m, const Elements& adjugate) {
    // In column-major order this is the first column of m times the first row of the adjugate,
    // which is one diagonal element of their product. Reusing the adjugate avoids a second
    // expansion.
    return m[0] * adjugate[0] + m[1] * adjugate[4] + m[2] * adjugate[8] + m[3] * adjugate[12];
}

// The triple product gives the signed volume spanned by the columns; it is negative when they form
// a mirrored set of axes.
constexpr float Determinant3x3(Vector3 column0, Vector3 column1, Vector3 column2) {
    return Vector3::Dot(column0, Vector3::Cross(column1, column2));
}

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    // Normalising happens only here, so both entry points share the same composition.
    return TRSOfUnitRotation(position, rotation.Normalized(), scale);
}

Matrix4x4 Matrix4x4::TRSOfUnitRotation(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 m = RotateUnit(rotation);
    // Scaling the columns of the rotation equals multiplying by the scale on the right, so scale
    // applies before rotation. Scaling rows instead would stretch along the already rotated axes.
    m.SetColumn(0, m.GetColumn(0) * scale.x);
    m.SetColumn(1, m.GetColumn(1) * scale.y);
    m.SetColumn(2, m.GetColumn(2) * scale.z);
    m.SetColumn(3, Vector4{position, 1});
    return m;
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
    return RotateUnit(rotation.Normalized());
}

// Requires a unit quaternion, since the 1 - 2 * (...) form assumes the squares sum to 1; other
// lengths give columns that are not a pure rotation. For 90 degrees about z, z and w are both
// about 0.7071, so zz and wz are 0.5: m00 is 0, m10 is 1 and m01 is -1, which turns the x axis
// onto y.
Matrix4x4 Matrix4x4::RotateUnit(Quaternion q) {
    const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 m;
    m.m00 = 1 - 2 * (yy + zz);
    m.m01 = 2 * (xy - wz);
    m.m02 = 2 * (xz + wy);
    m.m10 = 2 * (xy + wz);
    m.m11 = 1 - 2 * (xx + zz);
    m.m12 = 2 * (yz - wx);
    m.m20 = 2 * (xz - wy);
    m.m21 = 2 * (yz + wx);
    m.m22 = 1 - 2 * (xx + yy);
    m.m33 = 1;
    return m;
}

Matrix4x4 Matrix4x4::Perspective(float fov, float aspect, float zNear, float zFar) {
    // The cotangent of half the vertical angle: 90 degrees gives a focal of 1, and a narrower
    // angle gives a larger one, magnifying the view. Only x is divided by aspect, so the vertical
    // extent does not depend on it.
    const float focal = 1.0f / Mathf::Tan(fov * Mathf::Deg2Rad * 0.5f);
    const float depth = zNear - zFar;
    Matrix4x4 m;
    m.m00 = focal / aspect;
    m.m11 = focal;
    // Together with m32 these two map depth to -1..1 after the division by w. With zNear 1 and
    // zFar 3, depth is -2, m22 is -2 and m23 is -3: a point at z = -1 gives (2 - 3) / 1 = -1, and
    // one at z = -3 gives (6 - 3) / 3 = 1.
    m.m22 = (zFar + zNear) / depth;
    m.m23 = 2.0f * zFar * zNear / depth;
    // Makes w equal to -z, the distance in front of the viewer, so dividing by w shrinks distant
    // points.
    m.m32 = -1;
    return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 m;
    // Each axis is scaled to a width of 2 and then shifted to centre on 0. With left 0 and right
    // 10, m00 is 0.2 and m03 is -1, so x = 0 goes to -1 and x = 10 to 1. Opposite bounds must
    // differ, as their differences are divisors.
    m.m00 = 2.0f / (right - left);
    m.m11 = 2.0f / (top - bottom);
    // Negative because the view looks down -z: z = -zNear maps to -1 and z = -zFar to 1.
    m.m22 = -2.0f / (zFar - zNear);
    m.m03 = -(right + left) / (right - left);
    m.m13 = -(top + bottom) / (top - bottom);
    m.m23 = -(zFar + zNear) / (zFar - zNear);
    m.m33 = 1;
    return m;
}

Matrix4x4 Matrix4x4::Inverse() const {
    const Elements m = ToElements(*this);
    Elements inverse = Adjugate(m);
    const float determinant = DeterminantFrom(m, inverse);
    // Only an exact zero counts as singular; a tiny determinant is still divided by.
    if (determinant == 0.0f) return Zero();
    for (float& element : inverse)
        element /= determinant;
    return FromElements(inverse);
}

float Matrix4x4::Determinant() const {
    const Elements m = ToElements(*this);
    return DeterminantFrom(m, Adjugate(m));
}

Quaternion Matrix4x4::Rotation() const {
    const Vector3 scale = LossyScale();
    // A column of zero length has no direction to recover, and dividing by its scale would not
    // give an axis.
    if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return Quaternion::Identity();
    // Dividing by the signed x scale turns a mirrored first column around, so the three axes form
    // a proper rotation again.
    return Quaternion::FromAxes(static_cast<Vector3>(GetColumn(0)) / scale.x,
                                static_cast<Vector3>(GetColumn(1)) / scale.y,
                                static_cast<Vector3>(GetColumn(2)) / scale.z);
}

Vector3 Matrix4x4::LossyScale() const {
    const Vector3 column0 = static_cast<Vector3>(GetColumn(0));
    const Vector3 column1 = static_cast<Vector3>(GetColumn(1));
    const Vector3 column2 = static_cast<Vector3>(GetColumn(2));
    // Column lengths lose the sign, so a mirror is detected from the determinant and assigned to x
    // whichever axis caused it. An unrotated scale of (2, -3, 4) is reported as (-2, 3, 4), and
    // Rotation makes up the difference with a half turn about z.
    const float mirror = Determinant3x3(column0, column1, column2) < 0.0f ? -1.0f : 1.0f;
    return {mirror * column0.Magnitude(), column1.Magnitude(), column2.Magnitude()};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 projected = *this * Vector4{point, 1};
    // For a matrix whose last row is 0, 0, 0, 1 the resulting w is 1 and the division changes
    // nothing; MultiplyPoint3x4 then gives the same point.
    return static_cast<Vector3>(projected) / projected.w;
}

}  // namespace engine
