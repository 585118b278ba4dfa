#pragma once

#include <cmath>
#include <initializer_list>
#include <limits>
#include <type_traits>

// Scalar helpers in single precision. Transcendental functions are evaluated in double and rounded once
// to float, which keeps results stable across libm versions; everything else stays in float because
// game rules depend on float results.
namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI * 2.0f / 360.0f;
inline constexpr float Rad2Deg = 1.0f / Deg2Rad;
// The smallest positive float (a denormal), as the engine's scripting layer defines it.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

inline float Abs(float value) {
    return std::fabs(value);
}
constexpr int Abs(int value) {
    return value < 0 ? -value : value;
}

constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
constexpr int Min(int a, int b) {
    return a < b ? a : b;
}
constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
constexpr int Max(int a, int b) {
    return a > b ? a : b;
}
// An empty list gives 0.
float Min(std::initializer_list<float> values);
int Min(std::initializer_list<int> values);
float Max(std::initializer_list<float> values);
int Max(std::initializer_list<int> values);

constexpr float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

inline float Sqrt(float value) {
    return std::sqrt(value);
}
inline float Pow(float value, float power) {
    return static_cast<float>(std::pow(double{value}, double{power}));
}
inline float Exp(float power) {
    return static_cast<float>(std::exp(double{power}));
}
inline float Log(float value) {
    return static_cast<float>(std::log(double{value}));
}
inline float Log(float value, float base) {
    return static_cast<float>(std::log(double{value}) / std::log(double{base}));
}
inline float Log10(float value) {
    return static_cast<float>(std::log10(double{value}));
}
inline float Sin(float radians) {
    return static_cast<float>(std::sin(double{radians}));
}
inline float Cos(float radians) {
    return static_cast<float>(std::cos(double{radians}));
}
inline float Tan(float radians) {
    return static_cast<float>(std::tan(double{radians}));
}
inline float Asin(float value) {
    return static_cast<float>(std::asin(double{value}));
}
inline float Acos(float value) {
    return static_cast<float>(std::acos(double{value}));
}
inline float Atan(float value) {
    return static_cast<float>(std::atan(double{value}));
}
inline float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(double{y}, double{x}));
}

inline float Floor(float value) {
    return std::floor(value);
}
inline float Ceil(float value) {
    return std::ceil(value);
}
// Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), independent of the FPU rounding mode.
float Round(float value);

// Float to int conversions saturate (NaN gives 0) rather than hitting the undefined out-of-range cast.
int FloorToInt(float value);
int CeilToInt(float value);
int RoundToInt(float value);

// When min > max the value is tested against min first, so a value below min answers min.
constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// Mixed int and floating arguments (Clamp(x, 0, 1), Max(count, 0.5f)) take the float overload, the way the
// scripting language the game was designed in promotes them, instead of failing as ambiguous.
template <typename T>
concept Number = std::is_arithmetic_v<T>;

// Same-type calls still pick the plain overloads above, which win over a template.
template <Number A, Number B>
constexpr auto Min(A a, B b) {
    if constexpr (std::is_integral_v<A> && std::is_integral_v<B>) {
        return Min(static_cast<int>(a), static_cast<int>(b));
    } else {
        return Min(static_cast<float>(a), static_cast<float>(b));
    }
}
template <Number A, Number B>
constexpr auto Max(A a, B b) {
    if constexpr (std::is_integral_v<A> && std::is_integral_v<B>) {
        return Max(static_cast<int>(a), static_cast<int>(b));
    } else {
        return Max(static_cast<float>(a), static_cast<float>(b));
    }
}
template <Number V, Number L, Number H>
constexpr auto Clamp(V value, L min, H max) {
    if constexpr (std::is_integral_v<V> && std::is_integral_v<L> && std::is_integral_v<H>) {
        return Clamp(static_cast<int>(value), static_cast<int>(min), static_cast<int>(max));
    } else {
        return Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    }
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// Where value lies between a and b as 0..1; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// Wraps t into [0, length): Repeat(-1, 3) == 2. A zero length gives 0.
float Repeat(float t, float length);
// Bounces t between 0 and length, symmetric around 0: PingPong(-1, 3) == 1.
float PingPong(float t, float length);
// The shortest signed turn from current to target, in [-180, 180].
float DeltaAngle(float current, float target);
// Lerp that goes the short way around 360 degrees; the result is not wrapped.
float LerpAngle(float a, float b, float t);

float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Hermite ease between from and to, t clamped to 0..1.
float SmoothStep(float from, float to, float t);

// Critically damped spring towards target, reaching it in about smoothTime seconds without overshooting.
// currentVelocity carries the state between calls. maxSpeed caps the speed (Infinity for none).
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);

// Equal within a relative 1e-6, or within a few denormals of zero.
bool Approximately(float a, float b);

constexpr bool IsPowerOfTwo(int value) {
    return value > 0 && (value & (value - 1)) == 0;
}
// The smallest power of two >= value; 1 for values below 1, and 2^30 for values beyond it.
int NextPowerOfTwo(int value);
// The nearest power of two; a tie between two goes to the larger. 1 for values below 1.
int ClosestPowerOfTwo(int value);

}  // namespace engine::Mathf
