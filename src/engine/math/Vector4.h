/*
 * Defines a four-component float vector as a small value type, with its arithmetic as free
 * operators below the struct. Arguments are passed by value, so a result may be assigned back to
 * one of its own operands. Lengths, dot products and comparisons count w like the other three
 * components, so a point with w = 1 and a direction with w = 0 differ even when x, y and z agree.
 */
#pragma once

#include <cassert>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w = 0) : x(x), y(y), z(z), w(w) {}
    // Both directions are explicit: whether w should be 0 (a direction) or 1 (a point) is the caller's call.
    explicit constexpr Vector4(Vector3 v, float w = 0) : x(v.x), y(v.y), z(v.z), w(w) {}
    // z and w keep their member defaults of 0.
    explicit constexpr Vector4(Vector2 v) : x(v.x), y(v.y) {}
    // Drops w without dividing by it, so a homogeneous point has to be divided by the caller
    // first.
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    explicit constexpr operator Vector2() const { return {x, y}; }

    static constexpr Vector4 Zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 One() { return {1, 1, 1, 1}; }

    constexpr float& operator[](int index) {
        // With assertions compiled out, any index other than 0, 1 or 2 selects w.
        assert(index >= 0 && index < 4);
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 4);
        return index == 0 ? x : index == 1 ? y : index == 2 ? z : w;
    }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    // Zero for vectors too short to carry a direction.
    Vector4 Normalized() const;
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b);
    // Defined below the operators, because its body uses them.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t);
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    // Zero when onNormal is zero.
    static Vector4 Project(Vector4 vector, Vector4 onNormal);
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(Vector4 v) {
    return {-v.x, -v.y, -v.z, -v.w};
}
constexpr Vector4 operator*(Vector4 v, float s) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator*(float s, Vector4 v) {
    return {v.x * s, v.y * s, v.z * s, v.w * s};
}
constexpr Vector4 operator/(Vector4 v, float s) {
    return {v.x / s, v.y / s, v.z / s, v.w / s};
}
constexpr Vector4& operator+=(Vector4& a, Vector4 b) {
    return a = a + b;
}
constexpr Vector4& operator-=(Vector4& a, Vector4 b) {
    return a = a - b;
}
constexpr Vector4& operator*=(Vector4& v, float s) {
    return v = v * s;
}
constexpr Vector4& operator/=(Vector4& v, float s) {
    return v = v / s;
}

// Approximate: equal when the squared distance is below 1e-10, like the other vectors.
constexpr bool operator==(Vector4 a, Vector4 b) {
    // The limit is a distance of 1e-5: a gap of 5e-6 on one axis squares to 2.5e-11 and is equal,
    // one of 2e-5 squares to 4e-10 and is not. Equality is therefore not transitive, which rules
    // it out as a key for hashing. A vector with a NaN component is unequal even to itself.
    return (a - b).SqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector4 a, Vector4 b) {
    return !(a == b);
}

constexpr Vector4 Vector4::LerpUnclamped(Vector4 a, Vector4 b, float t) {
    // t outside 0 to 1 extrapolates: from 2 to 6 with t = 1.5 gives 8. Rounding may keep t = 1
    // from landing exactly on b.
    return a + (b - a) * t;
}

}  // namespace engine
