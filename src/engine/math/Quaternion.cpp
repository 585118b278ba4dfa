#include "engine/math/Quaternion.h"

#include <bit>
#include <cstdint>

namespace engine {

namespace {

// Dot products closer to 1 than this are the same orientation.
constexpr float kSameOrientationDot = 1.0f - 1e-6f;
// Beyond this |sin(pitch)| the yaw and roll axes coincide (gimbal lock).
constexpr float kGimbalLockSine = 0.99999f;

float WrapDegrees360(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative angle plus 360 rounds to 360 itself.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

Quaternion Scaled(Quaternion q, float s) {
    return {q.x * s, q.y * s, q.z * s, q.w * s};
}
Quaternion Added(Quaternion a, Quaternion b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
// b, or -b when that is the nearer of the two equal orientations to a.
Quaternion NearestSign(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) < 0.0f ? Scaled(b, -1.0f) : b;
}

// The turn by the angle about an axis of unit length. No turn (+0 degrees; -0 has a sine of its own
// sign) has the sine +0 and the cosine 1, so they are not worked out.
Quaternion TurnAboutUnitAxis(float angle, Vector3 unit) {
    if (std::bit_cast<uint32_t>(angle) == 0) return {unit.x * 0.0f, unit.y * 0.0f, unit.z * 0.0f, 1.0f};
    const float half = angle * Mathf::Deg2Rad * 0.5f;
    const float sine = Mathf::Sin(half);
    return {unit.x * sine, unit.y * sine, unit.z * sine, Mathf::Cos(half)};
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
    // The axes are of unit length already, so AngleAxis's normalising would give them back unchanged.
    return TurnAboutUnitAxis(y, Vector3::Up()) * TurnAboutUnitAxis(x, Vector3::Right()) *
           TurnAboutUnitAxis(z, Vector3::Forward());
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    // Entries of the rotation matrix R = Ry * Rx * Rz (row, column).
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    const float sinPitch = Mathf::Clamp(-2.0f * (q.y * q.z - q.w * q.x), -1.0f, 1.0f);

    float pitch, yaw, roll;
    if (Mathf::Abs(sinPitch) < kGimbalLockSine) {
        pitch = Mathf::Asin(sinPitch);
        yaw = Mathf::Atan2(m02, m22);
        roll = Mathf::Atan2(m10, m11);
    } else {
        // Yaw and roll turn about the same axis; put the whole turn into yaw.
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        pitch = Mathf::Sign(sinPitch) * Mathf::PI * 0.5f;
        yaw = Mathf::Atan2(-m20, m00);
        roll = 0.0f;
    }
    return {WrapDegrees360(pitch * Mathf::Rad2Deg), WrapDegrees360(yaw * Mathf::Rad2Deg),
            WrapDegrees360(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    const Vector3 unit = axis.Normalized();
    if (unit == Vector3::Zero()) return Identity();
    return TurnAboutUnitAxis(angle, unit);
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Quaternion q = Normalized();
    const float w = Mathf::Clamp(q.w, -1.0f, 1.0f);
    angle = 2.0f * Mathf::Acos(w) * Mathf::Rad2Deg;
    const float sine = Mathf::Sqrt(1.0f - w * w);
    axis = sine > 1e-6f ? Vector3{q.x, q.y, q.z} / sine : Vector3::Right();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    const Vector3 right = Vector3::Cross(upwards, f).Normalized();
    if (right == Vector3::Zero()) return FromToRotation(Vector3::Forward(), f);
    return FromAxes(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
    const float cosine = Vector3::Dot(a, b);
    if (cosine < -kSameOrientationDot) {
        // Opposite directions: half a turn about any axis at right angles.
        Vector3 axis = Vector3::Cross(a, Vector3::Right());
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(a, Vector3::Up());
        return AngleAxis(180.0f, axis);
    }
    // For unit vectors, (a x b, 1 + a.b) normalised is the turn from a to b: it is (n sin(h), cos(h)) scaled
    // by 2 cos(h), with h half the angle and n the unit normal.
    const Vector3 axis = Vector3::Cross(a, b);
    return Quaternion{axis.x, axis.y, axis.z, 1.0f + cosine}.Normalized();
}

Quaternion Quaternion::FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
    // Rotation matrix columns are right, up, forward; pick the largest diagonal term to divide by.
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.0f) {
        const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quaternion Quaternion::Inverse() const {
    const float sqrLength = Dot(*this, *this);
    if (sqrLength < 1e-30f) return Identity();
    return Scaled({-x, -y, -z, w}, 1.0f / sqrLength);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    const float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
    return cosine > kSameOrientationDot ? 0.0f : Mathf::Acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    b = NearestSign(a, b);
    const float cosine = Mathf::Min(Dot(a, b), 1.0f);
    // Nearly equal orientations: the arc is a straight line as far as float can tell.
    if (cosine > 0.9995f) return LerpUnclamped(a, b, t);
    const float angle = Mathf::Acos(cosine);
    const float sine = Mathf::Sin(angle);
    const float weightA = Mathf::Sin((1.0f - t) * angle) / sine;
    const float weightB = Mathf::Sin(t * angle) / sine;
    return Added(Scaled(a, weightA), Scaled(b, weightB)).Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    b = NearestSign(a, b);
    return Added(Scaled(a, 1.0f - t), Scaled(b, t)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalized() const {
    const float length = Mathf::Sqrt(Dot(*this, *this));
    // Far below any real rotation; also keeps 1 / length finite.
    if (length < 1e-30f) return Identity();
    return Scaled(*this, 1.0f / length);
}

}  // namespace engine
