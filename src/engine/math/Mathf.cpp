/*
 * Implements the scalar helpers that need more than a line: rounding, wrapping, angle steps,
 * easing and powers of two. The functions build on one another, so a change to Repeat reaches
 * PingPong and DeltaAngle, and through DeltaAngle the angle versions of lerp and move. They hold
 * no state of their own; SmoothDamp keeps its velocity in the caller's variable.
 */
#include "engine/math/Mathf.h"

#include <algorithm>

namespace engine::Mathf {

namespace {

// Converts an already integral float to int, saturating where the plain cast would be undefined.
int ToIntSaturated(float integral) {
    constexpr float kTwoTo31 = 2147483648.0f;
    if (std::isnan(integral)) return 0;
    // The limit 2^31 is exact in float while the largest int is not, hence >= here. The lower
    // limit is itself a valid int, so that test is strict.
    if (integral >= kTwoTo31) return std::numeric_limits<int>::max();
    if (integral < -kTwoTo31) return std::numeric_limits<int>::min();
    return static_cast<int>(integral);
}

}  // namespace

float Min(std::initializer_list<float> values) {
    // std::min needs at least one element, so the empty list is answered first.
    return values.size() == 0 ? 0.0f : std::min(values);
}
int Min(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::min(values);
}
float Max(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : std::max(values);
}
int Max(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::max(values);
}

float Round(float value) {
    const float awayFromZero = std::round(value);
    // value - trunc(value) is exact in float, so a true half is recognised reliably.
    if (std::fabs(value - std::trunc(value)) != 0.5f) return awayFromZero;
    // Halving a tie leaves a fraction of .25 or .75, which is no longer a tie: 2.5 becomes 1.25,
    // rounds to 1 and doubles to 2.
    return 2.0f * std::round(value * 0.5f);
}

int FloorToInt(float value) {
    return ToIntSaturated(Floor(value));
}
int CeilToInt(float value) {
    return ToIntSaturated(Ceil(value));
}
int RoundToInt(float value) {
    return ToIntSaturated(Round(value));
}

float Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // Floor, unlike truncation, lifts negatives: for t = -1 and length 3 it gives -1, so the
    // result is -1 + 3 = 2. The clamp catches rounding just outside the range.
    return Clamp(t - Floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With t = 4 and length 3, the wrap over 6 leaves 4, and 3 - |4 - 3| = 2 is on the way back.
    return length - Abs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20. Exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target prevents an overshoot. A negative maxDelta never passes this test and
    // moves away from the target.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach the target is returned as given; otherwise the result continues from current
    // unwrapped. From 350 to 10, a step of 15 gives 365 and a step of 30 gives 10.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Keeps the division for omega away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    // A cheap, accurate stand-in for exp(-omega * deltaTime).
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Speed is capped by limiting the distance the spring sees: maxSpeed 10 and smoothTime 0.5
    // allow 5 units. The real target is kept aside for the overshoot test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Passing the target would be an overshoot: land on it and stop.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

bool Approximately(float a, float b) {
    // The absolute term is needed near zero: for two zeros the relative term is 0, and the strict
    // comparison would fail.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

int NextPowerOfTwo(int value) {
    constexpr int kLargest = 1 << 30;
    if (value <= 1) return 1;
    // Returning here also keeps the shift below from overflowing int.
    if (value >= kLargest) return kLargest;
    int power = 1;
    while (power < value)
        power <<= 1;
    return power;
}

int ClosestPowerOfTwo(int value) {
    const int next = NextPowerOfTwo(value);
    if (next < value) return next;
    const int previous = Max(next >> 1, 1);
    // For 6 the distances to 4 and 8 are both 2, and the strict comparison picks 8; for 5 they are
    // 1 and 3, giving 4.
    return value - previous < next - value ? previous : next;
}

}  // namespace engine::Mathf
