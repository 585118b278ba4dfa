/*
 * Checks that texts are read into integers, floating-point numbers and booleans, or refused with
 * an empty optional. Surrounding white space is allowed, but the rest of the text must belong to
 * the value, so trailing characters make the parse fail. Integers outside their range are refused,
 * while floating-point values too large become infinity. The number formatter is used to prove
 * that shortest texts read back unchanged.
 */
#include "engine/text/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/text/NumberFormat.h"

namespace engine {
namespace {

TEST(NumberParseTest, Int32AcceptsWhiteSpaceAndSign) {
    EXPECT_EQ(ParseInt32("42"), 42);
    EXPECT_EQ(ParseInt32(" \t-17\r\n"), -17);
    EXPECT_EQ(ParseInt32("+5"), 5);
    EXPECT_EQ(ParseInt32("007"), 7);
    EXPECT_EQ(ParseInt32("2147483647"), 2147483647);
    EXPECT_EQ(ParseInt32("-2147483648"), std::numeric_limits<int32_t>::min());
}

TEST(NumberParseTest, Int32RejectsEverythingElse) {
    // The limits are tested one step outside on both sides, and the long run of nines would
    // overflow 64 bits as well. Points, exponents and group separators are refused even where the
    // value would be whole, as in "1.0" or "1e3".
    for (const char* text : {"", " ", "-", "+", "2147483648", "-2147483649", "99999999999999999999999", "12a",
                             "1 2", "1.0", "1e3", "0x10", "--1", "1,000", "\xEF\xBC\x91"}) {
        EXPECT_FALSE(ParseInt32(text).has_value()) << '"' << text << '"';
    }
}

TEST(NumberParseTest, OtherIntegerWidths) {
    EXPECT_EQ(ParseInt64("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(ParseInt64("9223372036854775807"), std::numeric_limits<int64_t>::max());
    EXPECT_FALSE(ParseInt64("9223372036854775808").has_value());
    EXPECT_EQ(ParseUInt32("4294967295"), 4294967295u);
    // An unsigned type takes a minus sign as long as the value is zero; "-1" fails because it is
    // out of range.
    EXPECT_EQ(ParseUInt32("-0"), 0u);
    EXPECT_FALSE(ParseUInt32("-1").has_value());
    EXPECT_EQ(ParseUInt64("18446744073709551615"), std::numeric_limits<uint64_t>::max());
    EXPECT_FALSE(ParseUInt64("18446744073709551616").has_value());
}

TEST(NumberParseTest, DoublesInTheInvariantCulture) {
    EXPECT_EQ(ParseDouble("1.5"), 1.5);
    EXPECT_EQ(ParseDouble(" -2.5e3 "), -2500.0);
    EXPECT_EQ(ParseDouble("2.5E-3"), 0.0025);
    EXPECT_EQ(ParseDouble(".5"), 0.5);
    EXPECT_EQ(ParseDouble("5."), 5.0);
    EXPECT_EQ(ParseDouble("+7"), 7.0);
    EXPECT_EQ(ParseDouble("0.1"), 0.1);
    EXPECT_EQ(ParseDouble("1,234.5"), 1234.5);
    // Group separators are only read, never checked, as on the platform.
    EXPECT_EQ(ParseDouble("1,5"), 15.0);
    EXPECT_EQ(ParseDouble("1e400"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseDouble("-1e400"), -std::numeric_limits<double>::infinity());
    // Too small a magnitude gives zero, likewise without failing.
    EXPECT_EQ(ParseDouble("1e-400"), 0.0);
    EXPECT_EQ(ParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseDouble("infinity"), std::numeric_limits<double>::infinity());
    // NaN never equals itself, so EXPECT_EQ would fail even on a correct result.
    EXPECT_TRUE(std::isnan(*ParseDouble("NaN")));
    EXPECT_EQ(ParseDouble("5e-324"), 5e-324);
}

TEST(NumberParseTest, DoublesRejectTrailingGarbageAndOtherSpellings) {
    // At least one digit is needed, and an exponent mark must be followed by digits. A comma may
    // stand neither before the first digit nor after the point. "inf", "nan(1)" and "0x1p3" are
    // forms that strtod takes, so handing the text straight to it would accept too much.
    for (const char* text : {"", " ", ".", "-", "e5", "1e", "1e+", "1.2.3", "1.5f", ",5", "1.,5", "inf",
                             "nan(1)", "0x1p3", "1 000", "1.5 x", "\xE2\x88\x9E"}) {
        EXPECT_FALSE(ParseDouble(text).has_value()) << '"' << text << '"';
    }
}

TEST(NumberParseTest, FloatsReadToTheNearestFloat) {
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(ParseFloat("3.4028235E+38"), std::numeric_limits<float>::max());
    EXPECT_EQ(ParseFloat("1e39"), std::numeric_limits<float>::infinity());
    EXPECT_FALSE(ParseFloat("1.0.0").has_value());
}

TEST(NumberParseTest, ShortestTextsReadBackExactly) {
    // Compared without tolerance, since the shortest text must restore the exact bits; 5e-324 is
    // the smallest positive double.
    for (double value : {0.1, 1 / 3.0, 0.1 + 0.2, 1e-300, 123456789.125, -2.5e20, 5e-324}) {
        EXPECT_EQ(ParseDouble(ToString(value)), value) << ToString(value);
    }
    // 16777217 has no float of its own and is already rounded to 16777216 in the literal; 1e-40f
    // is subnormal.
    for (float value : {0.1f, 1 / 3.0f, 16777217.0f, 1e-40f}) {
        EXPECT_EQ(ParseFloat(ToString(value)), value) << ToString(value);
    }
}

TEST(NumberParseTest, Booleans) {
    EXPECT_EQ(ParseBool("True"), true);
    EXPECT_EQ(ParseBool(" false "), false);
    EXPECT_EQ(ParseBool("TRUE"), true);
    // Letter case is free, but the whole word is required: neither a prefix nor an extra letter
    // passes, and digits are not read as booleans.
    for (const char* text : {"", "1", "yes", "truee", "t"})
        EXPECT_FALSE(ParseBool(text).has_value()) << text;
}

}  // namespace
}  // namespace engine
