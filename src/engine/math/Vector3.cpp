/*
 * Carries out the 3D vector work that needs roots, trigonometry or guarded division: measuring
 * angles, projecting, smoothing and stepping towards a target. Stepping by rotation treats
 * direction and length apart, and falls back to a straight step when either vector is too short to
 * have a direction. Smoothing relies on the caller keeping the velocity between calls.
 */
#include "engine/math/Vector3.h"

namespace engine {

namespace {

// Below this product of squared lengths an angle has no meaning.
constexpr float kMinAngleDenominator = 1e-15f;
// Below this length a vector has no direction.
constexpr float kMinNormalizeLength = 1e-5f;

// Any unit vector at right angles to the unit vector direction.
Vector3 AnyPerpendicular(Vector3 direction) {
    // Right fails for a direction along x, where the cross product vanishes; Up is then nearly at
    // right angles and cannot fail too. For (1, 0, 0) the result is (0, 0, 1).
    const Vector3 candidate = Vector3::Cross(direction, Vector3::Right());
    if (candidate.SqrMagnitude() > 1e-6f) return candidate.Normalized();
    return Vector3::Cross(direction, Vector3::Up()).Normalized();
}

}  // namespace

Vector3 Vector3::Normalized() const {
    const float length = Magnitude();
    return length > kMinNormalizeLength ? *this / length : Zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 toTarget = target - current;
    const float sqrDistance = toTarget.SqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / Mathf::Sqrt(sqrDistance) * maxDistanceDelta;
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    if (vector.SqrMagnitude() <= maxLength * maxLength) return vector;
    return vector / vector.Magnitude() * maxLength;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    const float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denominator < kMinAngleDenominator) return 0.0f;
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // The axis sets the sign alone, so it need not be of unit length: Forward to Right gives +90
    // about Up and -90 about Down.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    const float sqrLength = onNormal.SqrMagnitude();
    if (sqrLength < Mathf::Epsilon) return Zero();
    // Dividing by the squared length spares the caller a unit normal: (3, 4, 0) onto (2, 0, 0)
    // scales by 6 / 4 and gives (3, 0, 0).
    return onNormal * (Dot(vector, onNormal) / sqrLength);
}

Vector3 Vector3::ProjectOnPlane(Vector3 vector, Vector3 planeNormal) {
    const float sqrLength = planeNormal.SqrMagnitude();
    if (sqrLength < Mathf::Epsilon) return vector;
    return vector - planeNormal * (Dot(vector, planeNormal) / sqrLength);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const Vector3 originalTarget = target;
    // Caps the gap to be closed, and so the speed: with maxSpeed 10 and smoothTime 0.5, a gap of
    // 20 is treated as 5. The real target is kept for the overshoot test.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;

    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;

    // Passing the target would be an overshoot: land on it and stop.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = Zero();
    }
    return output;
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float currentLength = current.Magnitude();
    const float targetLength = target.Magnitude();
    if (currentLength <= kMinNormalizeLength || targetLength <= kMinNormalizeLength) {
        return MoveTowards(current, target, maxMagnitudeDelta);
    }
    const Vector3 from = current / currentLength;
    const Vector3 to = target / targetLength;
    const float length = Mathf::MoveTowards(currentLength, targetLength, maxMagnitudeDelta);

    const float angle = Mathf::Acos(Mathf::Clamp(Dot(from, to), -1.0f, 1.0f));
    // The lower limit is where turning away ends opposite the target: at 90 degrees apart, -3
    // radians is cut to about -1.571.
    const float turn = Mathf::Clamp(maxRadiansDelta, angle - Mathf::PI, angle);
    if (turn == angle) return to * length;

    // Turn within the plane of from and to; opposite vectors span no plane, so any perpendicular will do.
    const Vector3 normal = Cross(from, to);
    const float sine = normal.Magnitude();
    const Vector3 axis = sine > 1e-6f ? normal / sine : AnyPerpendicular(from);
    // A unit vector at right angles to from, on the target's side, so the cosine and sine of the
    // turn blend the two into a unit direction.
    const Vector3 towards = Cross(axis, from);
    return (from * Mathf::Cos(turn) + towards * Mathf::Sin(turn)) * length;
}

}  // namespace engine
