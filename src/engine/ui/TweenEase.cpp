/*
 * Maps a progress of 0..1 to an eased one. EvaluateEase clamps its input and picks a formula; the
 * result itself is not clamped, because Back and Elastic curves go outside 0..1. In and Out forms
 * mirror each other, and the InOut forms join two half-size halves at 0.5.
 */
#include "engine/ui/TweenEase.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr float kPi = Mathf::PI;
constexpr float kBack = 1.70158f;
// InOutBack draws each half at half height, so it takes a larger factor to overshoot by the same
// tenth.
constexpr float kBackInOut = kBack * 1.525f;
// Multiplied by t * 10, this makes one full swing last 0.3 of the curve.
constexpr float kElastic = 2 * kPi / 3;
constexpr float kElasticInOut = 2 * kPi / 4.5f;

// Negative bases occur, as in OutBack, so exponents must be whole numbers; a fractional one would
// give NaN.
float Power(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

// Four parabolas of the same steepness, each reaching 1 where the next begins. At 0.5 the second
// applies: 0.5 - 1.5 / 2.75 is about -0.045, which gives about 0.766.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float EvaluateEase(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - Mathf::Cos(t * kPi / 2);
        case Ease::OutSine:
            return Mathf::Sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(Mathf::Cos(kPi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - Power(-2 * t + 2, 2) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - Power(1 - t, 3);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - Power(-2 * t + 2, 3) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - Power(1 - t, 4);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - Power(-2 * t + 2, 4) / 2;
        case Ease::InExpo:
            // The power alone would give about 0.001 at 0, so 0 is returned outright; OutExpo does
            // the same at 1.
            return t == 0 ? 0 : Power(2, 10 * t - 10);
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - Power(2, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? Power(2, 20 * t - 10) / 2 : (2 - Power(2, -20 * t + 10)) / 2;
        case Ease::InBack:
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack:
            return 1 + (kBack + 1) * Power(t - 1, 3) + kBack * Power(t - 1, 2);
        case Ease::InOutBack:
            return t < 0.5f ? Power(2 * t, 2) * ((kBackInOut + 1) * 2 * t - kBackInOut) / 2
                            : (Power(2 * t - 2, 2) * ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) + 2) / 2;
        case Ease::InElastic:
            if (t == 0 || t == 1) return t;
            return -Power(2, 10 * t - 10) * Mathf::Sin((t * 10 - 10.75f) * kElastic);
        case Ease::OutElastic:
            if (t == 0 || t == 1) return t;
            return Power(2, -10 * t) * Mathf::Sin((t * 10 - 0.75f) * kElastic) + 1;
        case Ease::InOutElastic:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? -(Power(2, 20 * t - 10) * Mathf::Sin((20 * t - 11.125f) * kElasticInOut)) / 2
                            : Power(2, -20 * t + 10) * Mathf::Sin((20 * t - 11.125f) * kElasticInOut) / 2 + 1;
        case Ease::InBounce:
            // OutBounce turned round: at 0.5 it gives 1 - 0.766, about 0.234.
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value outside the enumerators, which is eased linearly.
    return t;
}

}  // namespace engine
