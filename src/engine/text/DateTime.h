#pragma once

// A date and time of day in the proleptic Gregorian calendar, as 100 ns ticks since 0001-01-01 00:00, with a
// kind that says whether it is UTC, local or unspecified — the platform's DateTime.
//
// - Comparison and equality look at the ticks only, not at the kind, as on the platform.
// - Results outside 0001-01-01 .. 9999-12-31 23:59:59.9999999 saturate at MinValue or MaxValue; a
//   constructor given an impossible date or time (month 13, 30 February, hour 24) gives MinValue — use
//   TryCreate to find out.
// - Local conversions use the time-zone provider (TimeZone.h). Unspecified counts as local for
//   ToUniversalTime and as UTC for ToLocalTime, as on the platform.
// - The current time is not read here; the engine clock hands it in through FromSystemClock or ticks.
//
// Text (ToString, custom patterns), all in the invariant culture:
//   yyyy yy y  year (four digits, two digits, without padding; more y's pad further)
//   MM M MMM MMMM   month (two digits, without padding, "Jan", "January")
//   dd d ddd dddd   day (two digits, without padding, "Mon", "Monday")
//   HH H hh h       hour 00-23 / 1-12;  mm m  minute;  ss s  second;  tt t  "AM"/"PM", "A"/"P"
//   f..fffffff      fraction of the second, that many digits, truncated
//   F..FFFFFFF      the same without trailing zeros; when nothing remains a "." just before is dropped too,
//                   so "ss.FFF" writes "05" for a whole second
//   K               "Z" for UTC, the local offset "+02:00" for local, nothing for unspecified
//   z zz zzz        the offset "+2", "+02", "+02:00" (UTC gives +00:00; other kinds the local offset)
//   :  /            the invariant separators ":" and "/"
//   '...' "..." \c  literal text;  %c  one specifier on its own ("%d")
// Every other character is copied. Standard one-letter formats: "o"/"O" round trip
// "2024-05-01T12:30:00.0000000Z", "s" "2024-05-01T12:30:00", "u" "2024-05-01 12:30:00Z", "d" "05/01/2024",
// "D" "Wednesday, 01 May 2024", "f", "F", "g", "G" (the default: "05/01/2024 12:30:00"), "m"/"M" "May 01",
// "r"/"R" "Wed, 01 May 2024 12:30:00 GMT", "t", "T", "U", "y"/"Y". Invalid: another single letter, more
// than seven f or F, an unterminated quote, a trailing "\" or "%".

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/TimeSpan.h"

namespace engine {

enum class DateTimeKind : int32_t { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek : int32_t {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999LL;
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000LL;

    constexpr DateTime() = default;
    // Ticks outside the range are clamped to it.
    explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // Nothing for an impossible date or time.
    static std::optional<DateTime> TryCreate(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0,
                                             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(Raw{}, MinTicks, DateTimeKind::Unspecified); }
    static constexpr DateTime MaxValue() { return DateTime(Raw{}, MaxTicks, DateTimeKind::Unspecified); }
    static constexpr DateTime UnixEpoch() { return DateTime(Raw{}, UnixEpochTicks, DateTimeKind::Utc); }

    static bool IsLeapYear(int year);
    // 0 for a year outside 1..9999 or a month outside 1..12.
    static int DaysInMonth(int year, int month);

    // UTC times.
    static DateTime FromUnixTimeSeconds(int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(int64_t milliseconds);
    static DateTime FromSystemClock(std::chrono::system_clock::time_point time);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
        return DateTime(Raw{}, value.ticks_, kind);
    }

    constexpr int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    ::engine::DayOfWeek DayOfWeek() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    // Midnight of the same day, same kind.
    DateTime Date() const;
    TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime AddTicks(int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    // Reals are taken to the nearest tick.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is clamped to the length of the target month: 31 January + 1 month is 28 or 29 February.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    // Local times are converted to UTC first; UTC and unspecified times are taken as UTC. Rounded down.
    int64_t ToUnixTimeSeconds() const;
    int64_t ToUnixTimeMilliseconds() const;

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
    constexpr bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const {
        return ticks_ <=> other.ticks_;
    }

    std::string ToString() const;
    // An invalid format gives ToString().
    std::string ToString(std::string_view format) const;
    std::optional<std::string> TryToString(std::string_view format) const;

    // ISO 8601 as the back end writes it: "2024-05-01", "2024-05-01T12:30", "2024-05-01T12:30:00",
    // with a fraction of any length after "." or "," (ticks beyond the seventh digit are dropped), then "Z",
    // "+02:00", "+0200", "+02" or nothing; "T", "t" or one space between date and time; white space around
    // is ignored. "Z" gives a UTC time, an offset gives the UTC time it denotes (kind UTC), no zone gives an
    // unspecified time.
    static std::optional<DateTime> ParseIso8601(std::string_view text);
    // The same texts with the platform's round-trip reading: "Z" gives UTC, an offset gives the local time
    // it denotes (kind Local), no zone gives unspecified.
    static std::optional<DateTime> ParseRoundTrip(std::string_view text);
    // The text must match the pattern exactly (the specifiers above; "." before F's may be missing when the
    // fraction is). A zone in the text (K, z, or an unquoted Z in the pattern) gives the UTC time it denotes,
    // kind UTC; without one the result has `kindWithoutZone`. Parts the pattern lacks default to 0001-01-01
    // 00:00:00 (the current date is not read here). "ddd"/"dddd" must name the parsed date's weekday.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                              DateTimeKind kindWithoutZone = DateTimeKind::Unspecified);

private:
    struct Raw {};
    constexpr DateTime(Raw, int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

    int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
