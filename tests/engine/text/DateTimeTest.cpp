/*
 * Checks DateTime from its calendar arithmetic to its text forms. The early tests cover fields,
 * ticks, saturation and Unix time, the middle ones conversion between UTC and local time, and the
 * later ones formatting and the three parsers. Equality ignores the kind, so tests that care about
 * it compare Kind() separately. Tests whose results depend on the local offset install a
 * ScopedTimeZone first, which keeps them independent of the machine's zone and puts the previous
 * provider back when it goes out of scope.
 */
#include "engine/text/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "engine/text/TimeZone.h"

namespace engine {
namespace {

// 2024-05-01 12:30:05.1230000 UTC, a Wednesday.
DateTime SampleUtc() {
    return DateTime(2024, 5, 1, 12, 30, 5, 123, DateTimeKind::Utc);
}

TEST(DateTimeTest, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    // Divisible by 400, so a leap year, while 1900 below is divisible by 100 but not by 400 and is
    // none.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2024, 4), 30);
    // A month or year outside the calendar gives 0 days instead of an error.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
    EXPECT_EQ(DateTime::DaysInMonth(0, 1), 0);
}

TEST(DateTimeTest, CalendarFieldsRoundTripThroughTicks) {
    // The dates sit where a conversion from days to fields tends to slip: the first and last day
    // of the calendar, 29 February in years divisible by 400, the last day of a leap year, and 1
    // March 2100, which follows 28 February.
    const struct {
        int year, month, day, hour, minute, second, millisecond;
    } dates[] = {{1, 1, 1, 0, 0, 0, 0},       {2000, 2, 29, 23, 59, 59, 999}, {2100, 3, 1, 0, 0, 0, 0},
                 {2024, 12, 31, 12, 0, 0, 1}, {1999, 12, 31, 23, 59, 59, 0},  {9999, 12, 31, 23, 59, 59, 999},
                 {1600, 2, 29, 6, 7, 8, 9},   {400, 12, 31, 0, 0, 0, 0}};
    for (const auto& d : dates) {
        const DateTime value(d.year, d.month, d.day, d.hour, d.minute, d.second, d.millisecond);
        EXPECT_EQ(value.Year(), d.year);
        EXPECT_EQ(value.Month(), d.month);
        EXPECT_EQ(value.Day(), d.day);
        EXPECT_EQ(value.Hour(), d.hour);
        EXPECT_EQ(value.Minute(), d.minute);
        EXPECT_EQ(value.Second(), d.second);
        EXPECT_EQ(value.Millisecond(), d.millisecond);
    }
    // A millisecond is 10,000 ticks, so the last one still has 9,999 ticks to go before the
    // maximum.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999), DateTime::MaxValue());
}

TEST(DateTimeTest, DayOfWeekAndDayOfYear) {
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ(DateTime(2024, 5, 1).DayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_EQ(DateTime(9999, 12, 31).DayOfWeek(), DayOfWeek::Friday);
    // 31 days of January plus 29 of February make 1 March day 61 of a leap year; the count starts
    // at 1.
    EXPECT_EQ(DateTime(2024, 3, 1).DayOfYear(), 61);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
}

TEST(DateTimeTest, ImpossibleDatesAreRefused) {
    EXPECT_FALSE(DateTime::TryCreate(2023, 2, 29).has_value());
    EXPECT_FALSE(DateTime::TryCreate(2024, 13, 1).has_value());
    EXPECT_FALSE(DateTime::TryCreate(2024, 1, 1, 24).has_value());
    EXPECT_FALSE(DateTime::TryCreate(10000, 1, 1).has_value());
    EXPECT_TRUE(DateTime::TryCreate(2024, 2, 29, 23, 59, 59, 999).has_value());
    // The constructor has no way to return an empty result, so an impossible date becomes
    // MinValue. TryCreate is the way to tell it apart from a real first day of the calendar.
    EXPECT_EQ(DateTime(2023, 2, 29), DateTime::MinValue());
}

TEST(DateTimeTest, AddMonthsAndYearsClampTheDay) {
    // The day is kept where the target month has it and otherwise cut to that month's last day: 31
    // January plus one month is 29 February in 2024 but 28 February in 2023. Thirteen months back
    // from January 2024 crosses two year ends and lands in December 2022.
    const struct {
        DateTime start;
        int months;
        DateTime expected;
    } cases[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2024, 12, 15), 1, DateTime(2025, 1, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 5, 31), 12, DateTime(2025, 5, 31)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.start.AddMonths(c.months), c.expected) << c.start.ToString("o");

    const DateTime leapDay(2024, 2, 29, 18, 45, 0, DateTimeKind::Utc);
    EXPECT_EQ(leapDay.AddYears(1), DateTime(2025, 2, 28, 18, 45, 0));
    // Four years on is a leap year again, so the 29th survives; one year on it is cut to the 28th.
    EXPECT_EQ(leapDay.AddYears(4), DateTime(2028, 2, 29, 18, 45, 0));
    EXPECT_EQ(leapDay.AddYears(1).Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, ArithmeticSaturatesAtTheCalendarEnds) {
    EXPECT_EQ(DateTime::MaxValue().AddDays(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(-1), DateTime::MinValue());
    // The smallest TimeSpan has no positive counterpart in 64 bits, so subtracting it by negating
    // and adding would overflow; the result has to be the upper end.
    EXPECT_EQ(DateTime::MinValue() - TimeSpan::MinValue(), DateTime::MaxValue());
    // 120,000 months are 10,000 years, which passes year 9999 from any start.
    EXPECT_EQ(DateTime(2024, 1, 1).AddMonths(12 * 10000), DateTime::MaxValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddYears(-3000), DateTime::MinValue());
    // The number of days is far beyond what 64-bit ticks can hold, so the limit must apply before
    // the value is converted to an integer.
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(1e300), DateTime::MaxValue());
}

TEST(DateTimeTest, DifferencesAndComparisonIgnoreTheKind) {
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
    EXPECT_EQ(DateTime(2024, 1, 1) + TimeSpan::FromHours(36), DateTime(2024, 1, 2, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1).AddSeconds(1.5).Millisecond(), 500);
    // The same clock reading with different kinds is equal, with no conversion to a common zone.
    // Code that compares instants must bring both sides to one kind first.
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 1, DateTimeKind::Local));
    EXPECT_LT(DateTime(2024, 1, 1, DateTimeKind::Local), DateTime(2024, 1, 2, DateTimeKind::Utc));
    EXPECT_EQ(SampleUtc().Date(), DateTime(2024, 5, 1));
    EXPECT_EQ(SampleUtc().Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(SampleUtc().TimeOfDay(), TimeSpan(0, 12, 30, 5, 123));
}

TEST(DateTimeTest, UnixTime) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1714566600), DateTime(2024, 5, 1, 12, 30, 0));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1714566600).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1714566600123), DateTime(2024, 5, 1, 12, 30, 0, 123));
    EXPECT_EQ(DateTime(2024, 5, 1, 12, 30, 0, DateTimeKind::Utc).ToUnixTimeSeconds(), 1714566600);
    // Rounded down, also before 1970.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixTimeSeconds(), -1);
    // Half a second before the epoch is -500 ms exactly, but -1 in whole seconds, since truncating
    // toward zero would give 0.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixTimeMilliseconds(), -500);
    // Seconds beyond the range stop at the last whole second of year 9999, which is 9,999,999
    // ticks before MaxValue because a second has 10,000,000 ticks.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(INT64_MAX), DateTime::MaxValue().AddTicks(-9'999'999));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(INT64_MIN), DateTime::MinValue());
}

TEST(DateTimeTest, FromSystemClockKeepsWholeTicks) {
    const auto epoch = std::chrono::system_clock::from_time_t(0);
    EXPECT_EQ(DateTime::FromSystemClock(epoch), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::FromSystemClock(epoch).Kind(), DateTimeKind::Utc);
    const auto later = epoch + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                   std::chrono::nanoseconds(1'234'567));
    // A tick is 100 ns, so 1,234,567 ns are 12,345.67 ticks and the fraction is cut. The expected
    // value needs a system clock that resolves at least 100 ns; one counting microseconds would
    // lose the last digit.
    EXPECT_EQ(DateTime::FromSystemClock(later).Ticks() - DateTime::UnixEpochTicks, 12'345);
}

TEST(DateTimeTest, LocalConversionWithAFixedOffset) {
    const ScopedTimeZone zone(TimeSpan::FromHours(2));
    const DateTime utc(2024, 5, 1, 12, 0, 0, DateTimeKind::Utc);
    const DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local, DateTime(2024, 5, 1, 14, 0, 0));
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_EQ(local.ToUniversalTime(), utc);
    EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Converting a value that already has the target kind changes nothing; otherwise the offset
    // would be added twice.
    EXPECT_EQ(local.ToLocalTime(), local);
    EXPECT_EQ(utc.ToUniversalTime(), utc);
    // Unspecified counts as local one way and as UTC the other.
    EXPECT_EQ(DateTime(2024, 5, 1, 12, 0, 0).ToUniversalTime(), DateTime(2024, 5, 1, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 5, 1, 12, 0, 0).ToLocalTime(), DateTime(2024, 5, 1, 14, 0, 0));
    EXPECT_EQ(local.ToUnixTimeSeconds(), utc.ToUnixTimeSeconds());
    // Adding two hours would leave the calendar, so the conversion saturates like the arithmetic
    // does.
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
}

// Summer time from 2024-03-31 01:00 UTC: +1 h before, +2 h after.
class SummerTimeZone final : public TimeZoneProvider {
public:
    // Compares UTC ticks with a limit built from UTC fields. Only this override is supplied, so
    // conversions from local time rely on the base class to find the offset from it.
    TimeSpan GetUtcOffset(int64_t utcTicks) const override {
        return TimeSpan::FromHours(utcTicks < DateTime(2024, 3, 31, 1, 0, 0).Ticks() ? 1 : 2);
    }
};

TEST(DateTimeTest, TheProviderDecidesTheOffsetPerInstant) {
    const ScopedTimeZone zone(std::make_shared<SummerTimeZone>());
    EXPECT_EQ(DateTime(2024, 3, 31, 0, 30, 0, DateTimeKind::Utc).ToLocalTime(),
              DateTime(2024, 3, 31, 1, 30, 0));
    // One hour after the case above in UTC, but two hours later on the local clock: 00:30 becomes
    // 01:30 at +1 h, and 01:30 becomes 03:30 at +2 h. Local times from 02:00 up to 03:00 do not
    // occur that day.
    EXPECT_EQ(DateTime(2024, 3, 31, 1, 30, 0, DateTimeKind::Utc).ToLocalTime(),
              DateTime(2024, 3, 31, 3, 30, 0));
    // The starting point is a local time, so the offset must be found for it: 04:00 lies after the
    // change, and minus 2 h gives 02:00 UTC.
    EXPECT_EQ(DateTime(2024, 3, 31, 4, 0, 0, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2024, 3, 31, 2, 0, 0));
    EXPECT_EQ(DateTime(2024, 3, 30, 12, 0, 0, DateTimeKind::Local).ToString("zzz"), "+01:00");
}

TEST(DateTimeTest, ScopedTimeZoneRestoresThePreviousProvider) {
    const ScopedTimeZone outer(TimeSpan::FromHours(3));
    {
        const ScopedTimeZone inner(TimeSpan::FromHours(-5));
        EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local).ToString("zzz"), "-05:00");
    }
    // The inner scope has ended, so the outer offset of +3 h applies again, not the default zone.
    EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local).ToString("zzz"), "+03:00");
}

// Sets TZ for one test and puts back what was there.
class ScopedTzVariable {
public:
    explicit ScopedTzVariable(const char* value) {
        // The text is copied because the pointer from getenv may become invalid once setenv or
        // unsetenv changes the variable.
        if (const char* previous = std::getenv("TZ")) previous_ = previous;
        if (value) {
            setenv("TZ", value, 1);
        } else {
            unsetenv("TZ");
        }
    }
    ~ScopedTzVariable() {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }

private:
    // Empty means that TZ was not set, which the destructor must restore by unsetting it; an empty
    // string would be a different state.
    std::optional<std::string> previous_;
};

TEST(DateTimeTest, SystemZoneFollowsTzAndIsUtcWithoutIt) {
    // Created before TZ is changed and used under both settings, so the zone has to be looked up
    // on each call and not remembered from construction.
    const SystemTimeZone system;
    const int64_t winter = DateTime(2024, 1, 15, 12, 0, 0).Ticks();
    const int64_t summer = DateTime(2024, 7, 15, 12, 0, 0).Ticks();
    {
        // A POSIX rule whose sign runs opposite to UTC offsets: 5 means five hours behind UTC.
        // Daylight time, one hour ahead of that, runs from the second Sunday of March to the first
        // Sunday of November, so July gives -4 h.
        const ScopedTzVariable tz("XST5XDT,M3.2.0,M11.1.0");
        EXPECT_EQ(system.GetUtcOffset(winter), TimeSpan::FromHours(-5));
        EXPECT_EQ(system.GetUtcOffset(summer), TimeSpan::FromHours(-4));
        EXPECT_EQ(system.GetUtcOffsetForLocal(summer), TimeSpan::FromHours(-4));
    }
    {
        const ScopedTzVariable tz(nullptr);
        EXPECT_EQ(system.GetUtcOffset(summer), TimeSpan::Zero());
    }
}

TEST(DateTimeTest, CustomPatterns) {
    const ScopedTimeZone zone(TimeSpan::FromMinutes(-330));  // -05:30
    const DateTime utc = SampleUtc();
    // SpecifyKind changes the label and leaves the clock reading alone, so the three values print
    // the same time and differ only in their zone text.
    const DateTime local = DateTime::SpecifyKind(utc, DateTimeKind::Local);
    const DateTime unspecified = DateTime::SpecifyKind(utc, DateTimeKind::Unspecified);
    const DateTime wholeSecond(2024, 5, 1, 12, 30, 5, DateTimeKind::Utc);
    // A lone letter is a standard format, so "y" prints year and month while "%y" prints the
    // one-digit year. F drops trailing zeros, and the dot before it goes too when nothing remains:
    // 123 + 377 ms prints as "05.5", a whole second as "05". With f the digits stay, and 1,230,000
    // + 4,567 ticks give "1234567".
    const struct {
        DateTime value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {utc, "yyyy-MM-ddTHH:mm:ss.fffffffZ", "2024-05-01T12:30:05.1230000Z"},
        {utc, "yyyy-MM-dd\\THH:mm:ss.FFFFFFF\\Z", "2024-05-01T12:30:05.123Z"},
        {wholeSecond, "yyyy-MM-dd\\THH:mm:ss.FFFFFFF\\Z", "2024-05-01T12:30:05Z"},
        {wholeSecond, "yyyy-MM-ddTHH:mm:ss.FFFZ", "2024-05-01T12:30:05Z"},
        {utc.AddMilliseconds(377), "ss.FFF", "05.5"},
        {utc.AddTicks(4567), "fffffff", "1234567"},
        {utc, "fff", "123"},
        {utc, "dd/MM/yyyy", "01/05/2024"},
        {utc, "d/M/yy", "1/5/24"},
        {DateTime(2005, 3, 7), "y", "2005 March"},
        {DateTime(2005, 3, 7), "%y", "5"},
        {utc, "%d", "1"},
        {utc, "%M", "5"},
        {utc, "ddd, MMM d", "Wed, May 1"},
        {utc, "dddd d MMMM yyyyy", "Wednesday 1 May 02024"},
        {utc, "h:mm tt", "12:30 PM"},
        {DateTime(2024, 5, 1, 0, 5, 0), "h:mm t", "12:05 A"},
        {DateTime(2024, 5, 1, 23, 5, 0), "hh:mm tt", "11:05 PM"},
        {utc, "HH'h'mm", "12h30"},
        {utc, "\"at\" H\\:m\\:s", "at 12:30:5"},
        {utc, "'It\\'s' yyyy", "It's 2024"},
        {utc, "%K", "Z"},
        {local, "%K", "-05:30"},
        {unspecified, "[K]", "[]"},
        {utc, "zzz", "+00:00"},
        {local, "z zz zzz", "-5 -05 -05:30"},
        {utc, "g yyyy", "A.D. 2024"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToString(c.pattern), c.expected) << c.pattern;
}

TEST(DateTimeTest, StandardFormats) {
    const ScopedTimeZone zone(TimeSpan::FromHours(2));
    const DateTime utc = SampleUtc();
    const DateTime local = utc.ToLocalTime();  // 14:30:05.123 at +02:00
    // Most rows print the value's own clock reading, but "r" and "U" first convert to UTC, which
    // is why the local 14:30:05 appears there as 12:30:05. The empty format gives the same text as
    // "G".
    const struct {
        DateTime value;
        const char* format;
        const char* expected;
    } cases[] = {
        {utc, "o", "2024-05-01T12:30:05.1230000Z"},
        {local, "O", "2024-05-01T14:30:05.1230000+02:00"},
        {DateTime::SpecifyKind(utc, DateTimeKind::Unspecified), "o", "2024-05-01T12:30:05.1230000"},
        {utc, "s", "2024-05-01T12:30:05"},
        {utc, "u", "2024-05-01 12:30:05Z"},
        {utc, "d", "05/01/2024"},
        {utc, "D", "Wednesday, 01 May 2024"},
        {utc, "f", "Wednesday, 01 May 2024 12:30"},
        {utc, "F", "Wednesday, 01 May 2024 12:30:05"},
        {utc, "g", "05/01/2024 12:30"},
        {utc, "G", "05/01/2024 12:30:05"},
        {utc, "", "05/01/2024 12:30:05"},
        {utc, "M", "May 01"},
        {utc, "t", "12:30"},
        {utc, "T", "12:30:05"},
        {utc, "Y", "2024 May"},
        {local, "r", "Wed, 01 May 2024 12:30:05 GMT"},
        {local, "U", "Wednesday, 01 May 2024 12:30:05"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
    EXPECT_EQ(utc.ToString(), "05/01/2024 12:30:05");
}

TEST(DateTimeTest, InvalidFormatsFallBackToTheDefaultText) {
    // Each of these breaks a pattern rule: an unknown single letter, eight fraction digits where
    // ticks give seven, a quote left open, an escape with nothing after it, and a percent sign
    // without a usable letter.
    for (const char* format : {"q", "ffffffff", "FFFFFFFF", "'open", "yyyy\\", "%", "%%"}) {
        EXPECT_FALSE(SampleUtc().TryToString(format).has_value()) << format;
        // ToString still returns text for a bad pattern, so a caller that must notice the mistake
        // has to use TryToString.
        EXPECT_EQ(SampleUtc().ToString(format), "05/01/2024 12:30:05") << format;
    }
}

TEST(DateTimeTest, ParseIso8601AsTheBackEndSendsIt) {
    const DateTime noon(2024, 5, 1, 12, 30, 0);
    // An offset is subtracted to reach UTC: 12:30 at +02:00 is 10:30, and 01:00 at +02:00 falls on
    // the day before at 23:00. Fraction digits past the seventh are cut, not rounded. A text
    // without a zone keeps its reading and stays Unspecified.
    const struct {
        const char* text;
        DateTime expected;
        DateTimeKind kind;
    } cases[] = {
        {"2024-05-01T12:30:00Z", noon, DateTimeKind::Utc},
        {"2024-05-01T12:30:00.1234567Z", noon.AddTicks(1234567), DateTimeKind::Utc},
        {"2024-05-01T12:30:00.123456789Z", noon.AddTicks(1234567), DateTimeKind::Utc},
        {"2024-05-01T12:30:00.5z", noon.AddMilliseconds(500), DateTimeKind::Utc},
        {"2024-05-01T12:30:00,25Z", noon.AddMilliseconds(250), DateTimeKind::Utc},
        {"2024-05-01T12:30:00.5+02:00", noon.AddHours(-2).AddMilliseconds(500), DateTimeKind::Utc},
        {"2024-05-01T12:30:00-05:30", noon.AddHours(5.5), DateTimeKind::Utc},
        {"2024-05-01T12:30:00+0200", noon.AddHours(-2), DateTimeKind::Utc},
        {"2024-05-01T12:30:00+02", noon.AddHours(-2), DateTimeKind::Utc},
        {"2024-05-01T12:30:00", noon, DateTimeKind::Unspecified},
        {"2024-05-01 12:30", noon, DateTimeKind::Unspecified},
        {"2024-05-01t12:30:00", noon, DateTimeKind::Unspecified},
        {"  2024-05-01T12:30:00Z\n", noon, DateTimeKind::Utc},
        {"2024-05-01", DateTime(2024, 5, 1), DateTimeKind::Unspecified},
        {"2024-05-01T01:00:00+02:00", DateTime(2024, 4, 30, 23, 0, 0), DateTimeKind::Utc},
    };
    for (const auto& c : cases) {
        const std::optional<DateTime> parsed = DateTime::ParseIso8601(c.text);
        // ASSERT ends the test here, since the next lines dereference the optional.
        ASSERT_TRUE(parsed.has_value()) << c.text;
        EXPECT_EQ(*parsed, c.expected) << c.text;
        EXPECT_EQ(parsed->Kind(), c.kind) << c.text;
    }
}

TEST(DateTimeTest, ParseIso8601RejectsMalformedTexts) {
    // Besides broken syntax, the list has well-formed texts whose instant falls outside the
    // calendar: midnight of the first day at +01:00 would lie an hour before year 1. Parsing
    // refuses these, whereas the arithmetic saturates. Outer white space is accepted, but a space
    // before the Z is not.
    for (const char* text :
         {"", "garbage", "2024-13-01", "2024-02-30T00:00:00Z", "2024-05-01T24:00:00", "2024-05-01T12:30:60",
          "2024-05-01T12:30:00ZZ", "2024-5-1", "2024-05-01T12", "2024-05-01T12:30:00.Z",
          "2024-05-01T12:30:00+15:00", "2024-05-01T12:30:00+02:60", "0001-01-01T00:00:00+01:00",
          "9999-12-31T23:59:59-01:00", "24-05-01", "2024-05-01T12:30:00 Z", "2024-05-01X12:30:00"}) {
        EXPECT_FALSE(DateTime::ParseIso8601(text).has_value()) << text;
    }
}

TEST(DateTimeTest, ParseRoundTripGivesLocalTimesForOffsets) {
    const ScopedTimeZone zone(TimeSpan::FromHours(2));
    // An explicit offset gives a local time even when it is zero: 12:30 at +00:00 becomes 14:30 in
    // the +2 h zone. A Z would keep it UTC.
    const std::optional<DateTime> offset = DateTime::ParseRoundTrip("2024-05-01T12:30:00+00:00");
    ASSERT_TRUE(offset.has_value());
    EXPECT_EQ(*offset, DateTime(2024, 5, 1, 14, 30, 0));
    EXPECT_EQ(offset->Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::ParseRoundTrip("2024-05-01T12:30:00Z")->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::ParseRoundTrip("2024-05-01T12:30:00")->Kind(), DateTimeKind::Unspecified);

    // The "o" text carries the kind as Z, an offset or nothing, so reading it back restores both
    // ticks and kind. The local value also needs the same zone to be active for writing and
    // reading.
    for (const DateTime& value :
         {SampleUtc(), SampleUtc().ToLocalTime(), DateTime::SpecifyKind(SampleUtc(), {})}) {
        const std::optional<DateTime> back = DateTime::ParseRoundTrip(value.ToString("o"));
        ASSERT_TRUE(back.has_value()) << value.ToString("o");
        EXPECT_EQ(*back, value);
        EXPECT_EQ(back->Kind(), value.Kind());
    }
}

TEST(DateTimeTest, ParseExact) {
    // Parts that the pattern lacks are filled from 1 January of year 1, as the rows with a time
    // alone show. Two-digit years are placed in a century, 24 in 2024 and 75 in 1975. 12 AM is
    // hour 0 and 12 PM hour 12, names match in either case, and an F fraction may be missing
    // together with its dot.
    const struct {
        const char* text;
        const char* pattern;
        DateTime expected;
    } cases[] = {
        {"01/05/2024", "dd/MM/yyyy", DateTime(2024, 5, 1)},
        {"1/5/24", "d/M/yy", DateTime(2024, 5, 1)},
        {"1/5/75", "d/M/yy", DateTime(1975, 5, 1)},
        {"2024-05-01T12:30:05.123Z", "yyyy-MM-dd\\THH:mm:ss.FFFFFFF\\Z",
         DateTime(2024, 5, 1, 12, 30, 5, 123)},
        {"2024-05-01T12:30:05Z", "yyyy-MM-dd\\THH:mm:ss.FFFFFFF\\Z", DateTime(2024, 5, 1, 12, 30, 5)},
        {"12:30 PM", "hh:mm tt", DateTime(1, 1, 1, 12, 30, 0)},
        {"12:30 AM", "hh:mm tt", DateTime(1, 1, 1, 0, 30, 0)},
        {"9:05 pm", "h:mm tt", DateTime(1, 1, 1, 21, 5, 0)},
        {"Wed, 01 May 2024", "ddd, dd MMM yyyy", DateTime(2024, 5, 1)},
        {"Wednesday 1 may 2024", "dddd d MMMM yyyy", DateTime(2024, 5, 1)},
        {"20240501", "yyyyMMdd", DateTime(2024, 5, 1)},
        {"2024-05-01 12:30:05.1234567", "yyyy-MM-dd HH:mm:ss.fffffff",
         DateTime(2024, 5, 1, 12, 30, 5).AddTicks(1234567)},
    };
    for (const auto& c : cases) {
        const std::optional<DateTime> parsed = DateTime::ParseExact(c.text, c.pattern);
        ASSERT_TRUE(parsed.has_value()) << c.text << " / " << c.pattern;
        EXPECT_EQ(*parsed, c.expected) << c.text << " / " << c.pattern;
        // Even the rows ending in an escaped Z give Unspecified, because there the Z is plain text
        // to match.
        EXPECT_EQ(parsed->Kind(), DateTimeKind::Unspecified) << c.text;
    }
}

TEST(DateTimeTest, ParseExactZones) {
    // The escaped Z says nothing about the zone, so the kind comes from the third argument.
    const std::optional<DateTime> literalZ =
        DateTime::ParseExact("2024-05-01T12:30:05Z", "yyyy-MM-dd\\THH:mm:ss\\Z", DateTimeKind::Utc);
    ASSERT_TRUE(literalZ.has_value());
    EXPECT_EQ(literalZ->Kind(), DateTimeKind::Utc);

    // Here the Z in the pattern is a zone specifier, so it sets the kind to UTC without an
    // argument.
    const std::optional<DateTime> designator =
        DateTime::ParseExact("2024-05-01T12:30:05.1230000Z", "yyyy-MM-ddTHH:mm:ss.fffffffZ");
    ASSERT_TRUE(designator.has_value());
    EXPECT_EQ(*designator, SampleUtc());
    EXPECT_EQ(designator->Kind(), DateTimeKind::Utc);

    const std::optional<DateTime> offset =
        DateTime::ParseExact("2024-05-01 12:30:05 +02:00", "yyyy-MM-dd HH:mm:ss zzz");
    ASSERT_TRUE(offset.has_value());
    // Unlike ParseRoundTrip, an offset is resolved to UTC here: 12:30:05 minus 2 h is 10:30:05.
    EXPECT_EQ(*offset, DateTime(2024, 5, 1, 10, 30, 5));
    EXPECT_EQ(offset->Kind(), DateTimeKind::Utc);

    const std::optional<DateTime> roundTrip =
        DateTime::ParseExact(SampleUtc().ToString("o"), "yyyy-MM-dd\\THH:mm:ss.fffffffK");
    ASSERT_TRUE(roundTrip.has_value());
    EXPECT_EQ(*roundTrip, SampleUtc());
    EXPECT_EQ(roundTrip->Kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, ParseExactRejectsTextsThatDoNotFit) {
    // The fit is strict: outer spaces count, dd needs two digits, fff needs three, and a weekday
    // must agree with the date, which was a Wednesday. The long year is 2^32 + 2024, so a 32-bit
    // number that wrapped around would pass it off as 2024. Two rows fail because of the pattern
    // itself, with an open quote or too many f.
    const struct {
        const char* text;
        const char* pattern;
    } cases[] = {
        {"01/05/2024 ", "dd/MM/yyyy"},
        {"1/05/2024", "dd/MM/yyyy"},
        {"30/02/2024", "dd/MM/yyyy"},
        {"01-05-2024", "dd/MM/yyyy"},
        {"Thu, 01 May 2024", "ddd, dd MMM yyyy"},
        {"13:30 PM", "HH:mm tt"},
        {"2024-05-01", "ffffffff"},
        {"12.5", "ss.fff"},
        {"2024", "'year"},
        {"", "yyyy"},
        {"00000004294969320", "yyyyyyyyyyyyyyyyy"},
        {"2024-05-01T12:30:05", "yyyy-MM-ddTHH:mm:ssZ"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(DateTime::ParseExact(c.text, c.pattern).has_value()) << c.text << " / " << c.pattern;
    }
}

}  // namespace
}  // namespace engine
