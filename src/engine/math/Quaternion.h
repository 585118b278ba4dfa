#pragma once

#include <cassert>

#include "engine/math/Vector3.h"

namespace engine {

// A rotation as a unit quaternion. Left-handed, y up, angles in degrees. Euler angles apply z (roll about
// forward), then x (pitch about right), then y (yaw about up); a positive yaw turns +z toward +x and a
// positive pitch turns +z toward -y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 4);
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 4);
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
    }

    // AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 angles) { return Euler(angles.x, angles.y, angles.z); }
    // The angles Euler() takes back, each in [0, 360). At gimbal lock (pitch of +-90) the roll is 0.
    Vector3 EulerAngles() const;

    // Identity for a zero axis.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Angle in [0, 360] degrees; the axis is Right() for (nearly) no rotation.
    void ToAngleAxis(float& angle, Vector3& axis) const;

    // Forward along forward, up as close to upwards as the forward allows. Identity for a zero forward; when
    // forward and upwards are parallel, the shortest turn from Forward() to forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::Up());
    // The shortest turn taking the direction from to the direction to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // The rotation whose local x, y and z axes are the given orthonormal right, up and forward.
    static Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward);

    Quaternion Inverse() const;
    static Quaternion Inverse(Quaternion rotation) { return rotation.Inverse(); }
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two orientations (q and -q are the same orientation).
    static float Angle(Quaternion a, Quaternion b);

    // Spherical interpolation the short way round; Slerp clamps t to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    // Component-wise interpolation the short way round, normalised; cheaper than Slerp, uneven in speed.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    // Turns from towards to by at most maxDegreesDelta.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    // Identity for a zero quaternion.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
    static Quaternion Normalize(Quaternion rotation) { return rotation.Normalized(); }
};

// Applies rhs first, then lhs.
constexpr Quaternion operator*(Quaternion lhs, Quaternion rhs) {
    return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
            lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
            lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
            lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}
constexpr Quaternion& operator*=(Quaternion& lhs, Quaternion rhs) {
    return lhs = lhs * rhs;
}

// Rotates the vector.
constexpr Vector3 operator*(Quaternion rotation, Vector3 v) {
    // v + 2w (q x v) + 2 q x (q x v), with q the vector part.
    const Vector3 axis{rotation.x, rotation.y, rotation.z};
    const Vector3 twiceCross = 2.0f * Vector3::Cross(axis, v);
    return v + rotation.w * twiceCross + Vector3::Cross(axis, twiceCross);
}

// Approximate: the same orientation with the same sign (dot > 1 - 1e-6); q and -q compare unequal.
constexpr bool operator==(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}
constexpr bool operator!=(Quaternion a, Quaternion b) {
    return !(a == b);
}

}  // namespace engine
