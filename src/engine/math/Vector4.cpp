/*
 * Holds the Vector4 operations that need a square root or a length check; lengths too small to
 * divide by give the zero vector.
 */
#include "engine/math/Vector4.h"

namespace engine {

namespace {

// Below this length a vector has no direction.
constexpr float kMinNormalizeLength = 1e-5f;

}  // namespace

Vector4 Vector4::Normalized() const {
    const float length = Magnitude();
    return length > kMinNormalizeLength ? *this / length : Zero();
}

float Vector4::Distance(Vector4 a, Vector4 b) {
    return (a - b).Magnitude();
}

Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    // Zero distance is tested separately so the division below never meets it. A negative
    // maxDistanceDelta skips the arrival test and moves current away from target.
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

Vector4 Vector4::Project(Vector4 vector, Vector4 onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < Mathf::Epsilon) return Zero();
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

}  // namespace engine
