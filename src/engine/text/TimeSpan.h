#pragma once

// A signed duration in 100 ns ticks, as the platform's time span.
//
// Arithmetic that would leave the int64 range saturates at MinValue or MaxValue instead of overflowing.
// From* with a real gives the nearest whole tick (so FromSeconds(1.15) is exactly 1.15 s although 1.15 x 10^7
// is 11499999.99... in binary), saturating beyond the range; NaN gives Zero.
//
// Text forms:
// - ToString(): "[-][d.]hh:mm:ss[.fffffff]", the fraction only when not zero: "1.02:03:04.5000000".
// - Standard formats "c" (that same form), "g" ("[-][d:]h:mm:ss[.FFFFFFF]") and "G"
//   ("[-]d:hh:mm:ss.fffffff").
// - Custom formats: d to dddddddd (whole days, at least that many digits), h/hh, m/mm, s/ss (the components
//   within the day, hour and minute), f to fffffff (fraction digits, truncated) and F to FFFFFFF (the same
//   without trailing zeros). Every other character must be quoted ('...' or "...") or escaped with "\":
//   "hh\:mm\:ss", "mm\:ss". A one-letter custom format is written with "%": "%d". Custom formats show the
//   magnitude only (no sign), as on the platform. An unescaped ":" or any other unknown character makes
//   the format invalid: TryToString gives nothing and ToString(format) falls back to ToString().

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // Saturates like the arithmetic.
    TimeSpan(int32_t hours, int32_t minutes, int32_t seconds);
    TimeSpan(int32_t days, int32_t hours, int32_t minutes, int32_t seconds, int32_t milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
    static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr int64_t Ticks() const { return ticks_; }
    // Components, each with the sign of the span: -1.02:03:04 has Days -1 and Hours -2.
    constexpr int32_t Days() const { return static_cast<int32_t>(ticks_ / TicksPerDay); }
    constexpr int32_t Hours() const { return static_cast<int32_t>(ticks_ / TicksPerHour % 24); }
    constexpr int32_t Minutes() const { return static_cast<int32_t>(ticks_ / TicksPerMinute % 60); }
    constexpr int32_t Seconds() const { return static_cast<int32_t>(ticks_ / TicksPerSecond % 60); }
    constexpr int32_t Milliseconds() const {
        return static_cast<int32_t>(ticks_ / TicksPerMillisecond % 1000);
    }

    double TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    // The magnitude; MinValue gives MaxValue.
    TimeSpan Duration() const;
    TimeSpan Negate() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    TimeSpan operator-() const { return Negate(); }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

    std::string ToString() const;
    std::string ToString(std::string_view format) const;
    std::optional<std::string> TryToString(std::string_view format) const;

private:
    int64_t ticks_ = 0;
};

}  // namespace engine
