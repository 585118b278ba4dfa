/*
 * Defines a 2D float vector passed mostly by value, with its arithmetic as free operators. Simple
 * operations are constexpr and inline, while most that need a root or trigonometry are just
 * declared. Unclamped interpolation and reflection are defined after the operators, since their
 * bodies use them. Equality is approximate, so it suits comparing computed positions, not
 * detecting a change of bits.
 */
#pragma once

#include <cassert>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : x(x), y(y) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Down() { return {0, -1}; }
    static constexpr Vector2 Left() { return {-1, 0}; }
    static constexpr Vector2 Right() { return {1, 0}; }
    static constexpr Vector2 PositiveInfinity() { return {Mathf::Infinity, Mathf::Infinity}; }
    static constexpr Vector2 NegativeInfinity() { return {-Mathf::Infinity, -Mathf::Infinity}; }

    // Returns a reference, so v[1] = 3 sets y. The index must be 0 or 1; with asserts compiled
    // out, other values reach y.
    constexpr float& operator[](int index) {
        assert(index >= 0 && index < 2);
        return index == 0 ? x : y;
    }
    constexpr float operator[](int index) const {
        assert(index >= 0 && index < 2);
        return index == 0 ? x : y;
    }

    // Needs no root, so lengths are cheaper to compare as squares: (3, 4) gives 25, and 25 < 36
    // tells that it is shorter than 6.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
    // Zero for vectors too short to carry a direction.
    Vector2 Normalized() const;
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(Vector2 from, Vector2 to);
    // Counter-clockwise (x towards y) is positive.
    static float SignedAngle(Vector2 from, Vector2 to);
    static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal);
    // The vector turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 direction) { return {-direction.y, direction.x}; }
    // Mathf::SmoothDamp for vectors; maxSpeed caps the length of the velocity's step.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 v) {
    return {-v.x, -v.y};
}
constexpr Vector2 operator*(Vector2 v, float s) {
    return {v.x * s, v.y * s};
}
constexpr Vector2 operator*(float s, Vector2 v) {
    return {v.x * s, v.y * s};
}
// Does not check for zero; Normalized tests the length before it divides.
constexpr Vector2 operator/(Vector2 v, float s) {
    return {v.x / s, v.y / s};
}
constexpr Vector2& operator+=(Vector2& a, Vector2 b) {
    return a = a + b;
}
constexpr Vector2& operator-=(Vector2& a, Vector2 b) {
    return a = a - b;
}
constexpr Vector2& operator*=(Vector2& v, float s) {
    return v = v * s;
}
constexpr Vector2& operator/=(Vector2& v, float s) {
    return v = v / s;
}

// Approximate: equal when the squared distance is below 1e-10, which game code relies on.
constexpr bool operator==(Vector2 a, Vector2 b) {
    // A gap of 0.000005 squares to 2.5e-11 and counts as equal; 0.00002 squares to 4e-10 and does
    // not. So a == b and b == c do not prove a == c.
    return (a - b).SqrMagnitude() < 1e-10f;
}
constexpr bool operator!=(Vector2 a, Vector2 b) {
    return !(a == b);
}

// t is not limited, so values outside 0..1 extrapolate: from (0, 0) to (2, 0), t = 1.5 gives (3,
// 0).
constexpr Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
// Flips the part along normal, which must be of unit length: (1, -1) off (0, 1) has a dot of -1
// and becomes (1, 1). With (0, 2) the result would be (1, 7).
constexpr Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    return -2.0f * Dot(normal, direction) * normal + direction;
}

}  // namespace engine
