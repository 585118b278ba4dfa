/*
 * Builds DateTime values, moves them through the calendar and converts them between UTC, local
 * time and Unix time. Calendar fields are validated and folded into one tick count, and the
 * getters unfold that count again through CivilDateOf. The real-valued Add methods round to ticks
 * and go through AddTicks, which saturates in AddClamped. The Raw constructor stores ticks
 * unchecked, so code that uses it must pass a count already within MinTicks..MaxTicks. Because
 * ticks are therefore never negative, plain / and % split them into whole days and time of day.
 */
#include "engine/text/DateTime.h"

#include <algorithm>
#include <cmath>

#include "engine/text/GregorianCalendar.h"
#include "engine/text/TimeZone.h"

namespace engine {

namespace {

int64_t ClampTicks(int64_t ticks) {
    return std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks);
}

// A sum can only overflow when both operands have the same sign, so the sign of delta alone tells
// which end of the range to return. Sums that fit in 64 bits but leave the calendar are clamped
// afterwards.
int64_t AddClamped(int64_t ticks, int64_t delta) {
    int64_t sum = 0;
    if (__builtin_add_overflow(ticks, delta, &sum))
        return delta > 0 ? DateTime::MaxTicks : DateTime::MinTicks;
    return ClampTicks(sum);
}

// Second 60 is refused, so a leap second counts as an impossible time, as does hour 24.
bool IsValidTime(int hour, int minute, int second, int millisecond) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 &&
           millisecond >= 0 && millisecond < 1000;
}

// The fields must already be validated. 0001-01-02 01:00:00.500 is day 1, so 25 hours, 1500
// minutes, 90,000 seconds, giving 900,000,000,000 ticks plus 5,000,000 for the milliseconds.
int64_t TicksFrom(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const int64_t seconds =
        ((calendar::DaysFromDate(year, month, day) * 24 + hour) * 60 + minute) * 60 + second;
    return seconds * TimeSpan::TicksPerSecond + int64_t{millisecond} * TimeSpan::TicksPerMillisecond;
}

int64_t TicksOrMin(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!calendar::IsValidDate(year, month, day) || !IsValidTime(hour, minute, second, millisecond)) return 0;
    return TicksFrom(year, month, day, hour, minute, second, millisecond);
}

int64_t RealToTicks(double value, int64_t ticksPerUnit) {
    // NaN would pass through std::clamp unchanged and make the cast undefined; as 0 it leaves the
    // date where it was.
    if (std::isnan(value)) return 0;
    const double ticks = std::round(value * static_cast<double>(ticksPerUnit));
    // Anything this large leaves the calendar anyway; keep the cast defined.
    return static_cast<int64_t>(std::clamp(ticks, -4e18, 4e18));
}

calendar::CivilDate CivilDateOf(int64_t ticks) {
    return calendar::DateFromDays(ticks / TimeSpan::TicksPerDay);
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(TicksOrMin(year, month, day, 0, 0, 0, 0)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : ticks_(TicksOrMin(year, month, day, hour, minute, second, 0)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(TicksOrMin(year, month, day, hour, minute, second, millisecond)), kind_(kind) {}

// The same checks as TicksOrMin, but failure is reported instead of becoming MinValue, which a
// caller could not tell from a real 0001-01-01.
std::optional<DateTime> DateTime::TryCreate(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond, DateTimeKind kind) {
    if (!calendar::IsValidDate(year, month, day) || !IsValidTime(hour, minute, second, millisecond)) {
        return std::nullopt;
    }
    return DateTime(Raw{}, TicksFrom(year, month, day, hour, minute, second, millisecond), kind);
}

bool DateTime::IsLeapYear(int year) {
    return calendar::IsLeapYear(year);
}

int DateTime::DaysInMonth(int year, int month) {
    return calendar::DaysInMonth(year, month);
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    // Clamping happens in seconds, before the multiplication, so that a huge input cannot overflow
    // it. The division for the upper limit truncates, so the latest result is 9999-12-31 23:59:59
    // without the final fraction.
    constexpr int64_t kMinSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr int64_t kMaxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    const int64_t clamped = std::clamp(seconds, kMinSeconds, kMaxSeconds);
    return DateTime(Raw{}, UnixEpochTicks + clamped * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t kMinMilliseconds = -UnixEpochTicks / TimeSpan::TicksPerMillisecond;
    constexpr int64_t kMaxMilliseconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond;
    const int64_t clamped = std::clamp(milliseconds, kMinMilliseconds, kMaxMilliseconds);
    return DateTime(Raw{}, UnixEpochTicks + clamped * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

DateTime DateTime::FromSystemClock(std::chrono::system_clock::time_point time) {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    // floor rounds towards the past on both sides of 1970: 150 ns before the epoch becomes -2
    // ticks, where a plain duration_cast would give -1.
    const int64_t sinceEpoch = std::chrono::floor<Ticks>(time.time_since_epoch()).count();
    return DateTime(AddClamped(UnixEpochTicks, sinceEpoch), DateTimeKind::Utc);
}

int DateTime::Year() const {
    return CivilDateOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilDateOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilDateOf(ticks_).day;
}
int DateTime::DayOfYear() const {
    return CivilDateOf(ticks_).dayOfYear;
}

::engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<::engine::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(Raw{}, ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    return DateTime(Raw{}, AddClamped(ticks_, ticks), kind_);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddTicks(RealToTicks(value, TimeSpan::TicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double value) const {
    return AddTicks(RealToTicks(value, TimeSpan::TicksPerSecond));
}
DateTime DateTime::AddMinutes(double value) const {
    return AddTicks(RealToTicks(value, TimeSpan::TicksPerMinute));
}
DateTime DateTime::AddHours(double value) const {
    return AddTicks(RealToTicks(value, TimeSpan::TicksPerHour));
}
DateTime DateTime::AddDays(double value) const {
    return AddTicks(RealToTicks(value, TimeSpan::TicksPerDay));
}

DateTime DateTime::AddMonths(int months) const {
    const calendar::CivilDate date = CivilDateOf(ticks_);
    // Months are counted from year 0, so January of year 1 is index 12 and the first index past
    // the calendar is 120,000. 2024-01-31 plus one month gives 2024 * 12 + 0 + 1 = 24289, which
    // splits into year 2024 and month 2, and the day drops from 31 to 29. The 64-bit sum keeps an
    // extreme month count from overflowing.
    const int64_t monthIndex = int64_t{date.year} * 12 + (date.month - 1) + months;
    // Out of range, the whole value saturates; the day and time of day are not carried over.
    if (monthIndex < 12) return DateTime(Raw{}, MinTicks, kind_);
    if (monthIndex >= 10000LL * 12) return DateTime(Raw{}, MaxTicks, kind_);
    const int year = static_cast<int>(monthIndex / 12);
    const int month = static_cast<int>(monthIndex % 12) + 1;
    const int day = std::min(date.day, calendar::DaysInMonth(year, month));
    const int64_t ticks =
        calendar::DaysFromDate(year, month, day) * TimeSpan::TicksPerDay + ticks_ % TimeSpan::TicksPerDay;
    return DateTime(Raw{}, ticks, kind_);
}

DateTime DateTime::AddYears(int years) const {
    // 10,000 years leave the calendar from any starting date, so the clamp does not change the
    // result, but it keeps the product with 12 inside int. 29 February moved to a common year
    // becomes 28 February through AddMonths.
    const int64_t clampedYears = std::clamp<int64_t>(years, -10000, 10000);
    return AddMonths(static_cast<int>(clampedYears * 12));
}

DateTime DateTime::operator-(TimeSpan span) const {
    // INT64_MIN has no positive counterpart, so negating it would overflow. Subtracting so large a
    // negative span moves far into the future, hence MaxTicks.
    if (span.Ticks() == INT64_MIN) return DateTime(Raw{}, MaxTicks, kind_);
    return AddTicks(-span.Ticks());
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    // The stored ticks are a local clock reading here, so the lookup must be the one keyed by
    // local time; ToLocalTime starts from UTC and uses the other.
    const TimeSpan offset = GetTimeZoneProvider()->GetUtcOffsetForLocal(ticks_);
    return DateTime(Raw{}, AddClamped(ticks_, -offset.Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    const TimeSpan offset = GetTimeZoneProvider()->GetUtcOffset(ticks_);
    return DateTime(Raw{}, AddClamped(ticks_, offset.Ticks()), DateTimeKind::Local);
}

int64_t DateTime::ToUnixTimeSeconds() const {
    // Only Local is converted. Calling ToUniversalTime for Unspecified too would shift it by the
    // local offset.
    const int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    // Both terms are divided before subtracting so that the result rounds down. Half a second
    // before the epoch gives 62135596799 - 62135596800 = -1; subtracting first would truncate
    // towards zero and give 0.
    return utc / TimeSpan::TicksPerSecond - UnixEpochTicks / TimeSpan::TicksPerSecond;
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    const int64_t utc = kind_ == DateTimeKind::Local ? ToUniversalTime().ticks_ : ticks_;
    return utc / TimeSpan::TicksPerMillisecond - UnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

}  // namespace engine
