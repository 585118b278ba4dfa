/*
 * Works out the 2D vector results that need a square root or an arccosine, leaving the cheap
 * arithmetic inline in the header. The functions keep no state of their own; smoothing hands its
 * velocity back through a reference. Lengths are tested before they are divided by, so zero
 * vectors take an early exit.
 */
#include "engine/math/Vector2.h"

namespace engine {

namespace {

// Below this product of squared lengths an angle has no meaning.
constexpr float kMinAngleDenominator = 1e-15f;
// Below this length a vector has no direction.
constexpr float kMinNormalizeLength = 1e-5f;

}  // namespace

Vector2 Vector2::Normalized() const {
    const float length = Magnitude();
    return length > kMinNormalizeLength ? *this / length : Zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    // The zero test stands apart because a negative step, which moves away from the target, skips
    // the second test and would then divide by zero. From (0, 0) to (3, 4), a step of 1 gives
    // (0.6, 0.8) and -1 gives (-0.6, -0.8).
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    if (vector.SqrMagnitude() <= maxLength * maxLength) return vector;
    return vector / vector.Magnitude() * maxLength;
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < kMinAngleDenominator) return 0.0f;
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product gives the side: from (1, 0) to (0, 1) it is 1, so +90; swapped, it is
    // -1, so -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Stands in for exp(-x): at x = 1 it gives about 0.3683 against 0.3679.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector2 originalTarget = target;
    const Vector2 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;

    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector2 output = target + (change + temp) * decay;

    // Passing the target would be an overshoot: land on it and stop.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = Zero();
    }
    return output;
}

}  // namespace engine
