/*
 * Exercises a signed time span counted in ticks, 10,000,000 to the second: building it from parts
 * and from reals, arithmetic at the limits, and its text forms. TryToString reports whether a
 * format is usable, and ToString falls back to the default text when it is not.
 */
#include "engine/text/TimeSpan.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(TimeSpanTest, ComponentsCarryTheSignOfTheSpan) {
    const TimeSpan span = TimeSpan::FromHours(-25.5);
    // The split truncates towards zero: -25.5 h is -1 day and -1.5 h, and the latter is -1 hour
    // and -30 minutes. The parts therefore add up to the span again.
    EXPECT_EQ(span.Days(), -1);
    EXPECT_EQ(span.Hours(), -1);
    EXPECT_EQ(span.Minutes(), -30);
    EXPECT_EQ(span.Seconds(), 0);
    EXPECT_DOUBLE_EQ(span.TotalHours(), -25.5);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), -1530.0);

    const TimeSpan parts(1, 2, 3, 4, 567);
    EXPECT_EQ(parts.Days(), 1);
    EXPECT_EQ(parts.Hours(), 2);
    EXPECT_EQ(parts.Minutes(), 3);
    EXPECT_EQ(parts.Seconds(), 4);
    EXPECT_EQ(parts.Milliseconds(), 567);
    EXPECT_DOUBLE_EQ(parts.TotalSeconds(), 93784.567);
    // With three arguments the first is hours, and 25 of them carry over into a day.
    EXPECT_EQ(TimeSpan(25, 0, 0), TimeSpan::FromDays(1) + TimeSpan::FromHours(1));
}

TEST(TimeSpanTest, FromRealsGivesTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.15).Ticks(), 11'500'000);
    // A millisecond is 10,000 ticks, so 0.00004 ms is 0.4 of a tick and drops to 0, while 0.00005
    // ms is half a tick and goes up to 1.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00004).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromMinutes(-1.5).Ticks(), -900'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromDays(1e300), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromDays(-1e300), TimeSpan::MinValue());
}

TEST(TimeSpanTest, ArithmeticSaturatesInsteadOfOverflowing) {
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan::FromTicks(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan::FromTicks(1), TimeSpan::MinValue());
    // The lowest tick count is -2^63 and the highest 2^63 - 1, so the negated minimum does not fit
    // and ends one short of its true size.
    EXPECT_EQ(TimeSpan::Zero() - TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue().Duration(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan(INT32_MAX, INT32_MAX, 0, 0, 0), TimeSpan::MaxValue());
    EXPECT_LT(TimeSpan::FromSeconds(59), TimeSpan::FromMinutes(1));
}

TEST(TimeSpanTest, DefaultText) {
    EXPECT_EQ(TimeSpan::Zero().ToString(), "00:00:00");
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 500).ToString(), "1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan::FromSeconds(-90).ToString(), "-00:01:30");
    EXPECT_EQ(TimeSpan::FromTicks(1).ToString(), "00:00:00.0000001");
    EXPECT_EQ(TimeSpan::MaxValue().ToString(), "10675199.02:48:05.4775807");
    // The magnitude ends in 8, one more than a signed 64-bit count can hold, so negating the ticks
    // before printing would not do.
    EXPECT_EQ(TimeSpan::MinValue().ToString(), "-10675199.02:48:05.4775808");
}

TEST(TimeSpanTest, StandardAndCustomFormats) {
    const TimeSpan span = TimeSpan::FromSeconds(3725.25);  // 1 h 2 min 5.25 s
    // Separators in custom formats have to be escaped or quoted. "g" and F drop trailing zeros
    // where "G" and f keep them, and the escaped point stays even if FFF writes nothing. A custom
    // format leaves out the sign unless it is given as a literal.
    const struct {
        TimeSpan value;
        const char* format;
        const char* expected;
    } cases[] = {
        {span, "c", "01:02:05.2500000"},
        {span, "g", "1:02:05.25"},
        {span, "G", "0:01:02:05.2500000"},
        {span, "hh\\:mm\\:ss", "01:02:05"},
        {span, "mm\\:ss", "02:05"},
        {span, "h\\:mm", "1:02"},
        {span, "hh':'mm", "01:02"},
        {span, "ss\\.ff", "05.25"},
        {span, "ss\\.FFFFFFF", "05.25"},
        {TimeSpan::FromSeconds(5), "ss\\.FFF", "05."},
        {TimeSpan::FromDays(3.5), "%d", "3"},
        {TimeSpan::FromDays(3.5), "d\\.hh", "3.12"},
        {TimeSpan::FromDays(3), "dddd", "0003"},
        {TimeSpan::FromSeconds(-90), "mm\\:ss", "01:30"},
        {TimeSpan::FromSeconds(-90), "\\-mm\\:ss", "-01:30"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.value.ToString(c.format), c.expected) << c.format;
}

TEST(TimeSpanTest, InvalidCustomFormatsFallBackToTheDefaultText) {
    const TimeSpan span = TimeSpan::FromSeconds(3725);
    // Rejected here are a bare colon, a lone letter without %, runs that are too long (three h,
    // nine d, nine f), an open quote and a backslash or % with nothing after it.
    for (const char* format :
         {"hh:mm", "d", "h", "hhh", "fffffffff", "'open", "hh\\", "%", "%%d", "x", "ddddddddd"}) {
        EXPECT_FALSE(span.TryToString(format).has_value()) << format;
        EXPECT_EQ(span.ToString(format), "01:02:05") << format;
    }
}

}  // namespace
}  // namespace engine
