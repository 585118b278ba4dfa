/*
 * Rounds floating-point values to whole numbers or to decimal places under two midpoint rules.
 * Each rule is one template: the whole-number functions call it directly, and those with a
 * decimals argument pass it to a shared helper that scales, rounds and scales back.
 */
#include "engine/text/Rounding.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

template <typename Float>
Float HalfToEven(Float value) {
    if (!std::isfinite(value)) return value;
    const Float floor = std::floor(value);
    const Float difference = value - floor;  // exact: both lie in the same binade or floor is 0
    Float result = floor;
    if (difference > Float(0.5)) {
        result = floor + 1;
    } else if (difference == Float(0.5)) {
        // At a tie the floor wins if it is even. For -2.5 the floor is -3 and fmod gives -1, so
        // the result is -3 + 1 = -2.
        result = std::fmod(floor, Float(2)) == 0 ? floor : floor + 1;
    }
    return std::copysign(result, value);  // keeps -0 for values in (-0.5, 0]
}

template <typename Float>
Float HalfAwayFromZero(Float value) {
    if (!std::isfinite(value)) return value;
    return std::round(value);  // std::round rounds halves away from zero whatever the rounding mode
}

double Power10(int decimals) {
    static constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // The clamp also keeps the index inside the table.
    return kPowers[std::clamp(decimals, 0, 15)];
}

constexpr double kNoFractionLimit = 1e16;

template <typename Round>
double RoundToDecimals(double value, int decimals, Round round) {
    // Written as a negated "less than" so that NaN, which fails every comparison, returns here
    // too.
    if (!(std::fabs(value) < kNoFractionLimit)) return value;
    const double power = Power10(decimals);
    // 0.125 to 2 decimals scales to exactly 12.5, a true tie: half to even gives 0.12, half away
    // from zero 0.13.
    return round(value * power) / power;
}

}  // namespace

double RoundHalfToEven(double value) {
    return HalfToEven(value);
}
float RoundHalfToEven(float value) {
    return HalfToEven(value);
}
double RoundHalfAwayFromZero(double value) {
    return HalfAwayFromZero(value);
}
float RoundHalfAwayFromZero(float value) {
    return HalfAwayFromZero(value);
}

double RoundHalfToEven(double value, int decimals) {
    return RoundToDecimals(value, decimals, [](double v) { return HalfToEven(v); });
}

double RoundHalfAwayFromZero(double value, int decimals) {
    return RoundToDecimals(value, decimals, [](double v) { return HalfAwayFromZero(v); });
}

}  // namespace engine
