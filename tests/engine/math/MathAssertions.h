/*
 * Gives the math tests stream output for vectors, quaternions and colours, and tolerant
 * comparisons that return an AssertionResult for use inside EXPECT_TRUE. The stream operators live
 * in namespace engine, beside the types, so that argument-dependent lookup finds them from inside
 * GoogleTest. The comparisons use them to put both values in the failure message.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>

#include "engine/math/Math.h"

namespace engine {

// Readable failure messages for the math types.
inline std::ostream& operator<<(std::ostream& out, Vector2 v) {
    return out << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& out, Vector3 v) {
    return out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& out, Quaternion q) {
    return out << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline std::ostream& operator<<(std::ostream& out, Color c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

}  // namespace engine

namespace engine::testing {

// The tolerance is an absolute distance between the points, not a limit per component, so large
// coordinates need a wider one. A NaN distance fails, because the comparison is then false.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (Vector3::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

inline ::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
    if (Vector2::Distance(actual, expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// The same orientation, whatever the quaternions' signs. The angle comes from the chord between the unit
// quaternions, which stays accurate for tiny angles where acos of the dot product does not.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                               double toleranceDegrees = 0.01) {
    const Quaternion a = actual.Normalized();
    const Quaternion e = expected.Normalized();
    // q and -q are the same orientation, so the distance is measured to both e and -e and the
    // smaller one counts.
    const auto chord = [&](double sign) {
        const double dx = a.x - sign * e.x, dy = a.y - sign * e.y, dz = a.z - sign * e.z,
                     dw = a.w - sign * e.w;
        return std::sqrt(dx * dx + dy * dy + dz * dz + dw * dw);
    };
    const double shortest = std::min(chord(1.0), chord(-1.0));
    // Unit quaternions a rotation of d degrees apart have a chord of 2 sin(d / 4), hence the
    // factor 4. Identity against a 90 degree yaw gives a chord of 0.7654, asin(0.3827) is 22.5
    // degrees, and four times that is 90. The min keeps the argument within the domain of asin.
    const double degrees = 4.0 * std::asin(std::min(shortest / 2.0, 1.0)) * 180.0 / 3.14159265358979323846;
    if (degrees <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is " << degrees << " degrees away from " << expected;
}

// Angles equal modulo 360.
inline ::testing::AssertionResult SameAngle(float actual, float expected, float toleranceDegrees = 1e-3f) {
    if (Mathf::Abs(Mathf::DeltaAngle(actual, expected)) <= toleranceDegrees)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not the angle " << expected;
}

}  // namespace engine::testing
