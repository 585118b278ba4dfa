/*
 * Checks the texts that numbers and booleans give under standard formats, a letter with an
 * optional precision, and custom formats built from placeholders. Tables of value, format and
 * expected text drive the broad cases, and single checks cover extremes, non-finite values and
 * refused formats. Two rounding rules meet here: display formats round the decimal digits half
 * away from zero, while G with a precision rounds the stored binary value. TryToString reports a
 * bad format with an empty optional, whereas ToString falls back to the default text.
 */
#include "engine/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// One table row; the value is 64 bits wide, so narrower types have a test of their own.
struct IntegerCase {
    int64_t value;
    const char* format;
    const char* expected;
};

TEST(NumberFormatTest, IntegersInStandardAndCustomFormats) {
    // Commas just before the point or the end of the integer part each divide by 1000: 1500000
    // with "#,##0,,.0" becomes 1.5. Sections split by semicolons serve positive, negative and zero
    // values; an empty second section, as in "0;;zero", sends -5 back to the first, with its
    // minus. In "Level 0 of 9" only the 0 is a placeholder, the 9 is plain text.
    const IntegerCase cases[] = {
        {1234567, "", "1234567"},
        {1234567, "N0", "1,234,567"},
        {1234567, "N", "1,234,567.00"},
        {-1234567, "n0", "-1,234,567"},
        {0, "N0", "0"},
        {999, "N0", "999"},
        {1000, "N0", "1,000"},
        {5, "D3", "005"},
        {-5, "D3", "-005"},
        {12345, "D3", "12345"},
        {7, "F2", "7.00"},
        {5, "P0", "500 %"},
        {12345, "E2", "1.23E+004"},
        {123456, "G3", "1.23E+05"},
        {123456, "G", "123456"},
        {255, "X", "FF"},
        {255, "x4", "00ff"},
        {1234, "#,##0", "1,234"},
        {0, "#,##0", "0"},
        {0, "#", ""},
        {5, "00", "05"},
        {123, "00", "123"},
        {1234567, "#,##0,,", "1"},
        {1500000, "#,##0,,.0", "1.5"},
        {1500000, "#,##0.0,,", "1,500,000.0"},  // commas after the point neither group nor scale
        {-5, "0;(0)", "(5)"},
        {0, "0;(0);zero", "zero"},
        {5, "0;(0);zero", "5"},
        {-5, "0;;zero", "-5"},
        {12, "0' items'", "12 items"},
        {12, "\\#0", "#12"},
        {4, "Level 0 of 9", "Level 4 of 9"},
    };
    for (const IntegerCase& c : cases) {
        // The message repeats value and format because the rows share this one line and could not
        // be told apart otherwise.
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    }
}

TEST(NumberFormatTest, IntegerWidthsAndExtremes) {
    EXPECT_EQ(ToString(int8_t{-5}), "-5");
    EXPECT_EQ(ToString(uint8_t{200}), "200");
    EXPECT_EQ(ToString(int16_t{-32768}), "-32768");
    EXPECT_EQ(ToString(uint16_t{65535}, "N0"), "65,535");
    // The magnitude of this value does not fit in int64_t, so simply negating it before writing
    // digits would overflow.
    EXPECT_EQ(ToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToString(std::numeric_limits<int64_t>::min(), "N0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(ToString(std::numeric_limits<uint64_t>::max()), "18446744073709551615");
    // Hexadecimal shows the two's complement in the type's own width.
    EXPECT_EQ(ToString(int32_t{-1}, "X"), "FFFFFFFF");
    EXPECT_EQ(ToString(int16_t{-1}, "X"), "FFFF");
    EXPECT_EQ(ToString(int64_t{-1}, "x"), "ffffffffffffffff");
    // -128 is 80 in eight bits; widened to int first it would come out as FFFFFF80.
    EXPECT_EQ(ToString(int8_t{-128}, "X2"), "80");
}

struct DoubleCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(NumberFormatTest, DisplayRoundingIsHalfAwayFromZero) {
    // Ties tell the rules apart: 2.5 gives 3 here, where rounding to even would give 2. For P the
    // scaling by 100 comes before the rounding, so 0.125 becomes 12.5 and then 13.
    const DoubleCase cases[] = {
        {0.5, "N0", "1"},
        {1.5, "N0", "2"},
        {2.5, "N0", "3"},
        {-0.5, "N0", "-1"},
        {-2.5, "N0", "-3"},
        {0.49, "N0", "0"},
        {0.125, "N2", "0.13"},
        {0.125, "F2", "0.13"},
        {2.5, "0", "3"},
        {0.125, "P0", "13 %"},
        {1234.5, "#,##0", "1,235"},
        // The value as written decides, not its binary neighbour just below: 1.005 is 1.00499999...
        {1.005, "0.00", "1.01"},
        {2.675, "F2", "2.68"},
        {1.235, "0.##", "1.24"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    }
}

TEST(NumberFormatTest, DoublesInStandardAndCustomFormats) {
    // E writes at least three exponent digits, while a custom exponent has as many as its zeros
    // ask for: 0.00012 is "1.2E-004" with E1 and "1.2E-4" with "0.0E0". A # drops a digit that is
    // not needed, so 2.0 with "0.##" is "2", and ".00" shows 0.5 without a leading zero.
    const DoubleCase cases[] = {
        {1234.5678, "N2", "1,234.57"},
        {1234567.891, "N2", "1,234,567.89"},
        {1234.5678, "F", "1234.57"},
        {1234.5678, "F0", "1235"},
        {0.0, "N2", "0.00"},
        {0.125, "P2", "12.50 %"},
        {0.5, "P0", "50 %"},
        {-0.125, "P1", "-12.5 %"},
        {0.0, "P", "0.00 %"},
        {1234.5678, "E", "1.234568E+003"},
        {-12345.6789, "e3", "-1.235e+004"},
        {0.0, "E2", "0.00E+000"},
        {0.00012, "E1", "1.2E-004"},
        {2.5, "0.##", "2.5"},
        {2.0, "0.##", "2"},
        {0.001, "0.##", "0"},
        {3.14159, "0.0", "3.1"},
        {0.05, "0.0", "0.1"},
        {3.14159, "0.00", "3.14"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {0.5, "0%", "50%"},
        {0.1234, "0.0%", "12.3%"},
        {1234.5, "0.00E+00", "1.23E+03"},
        {0.00012, "0.0E0", "1.2E-4"},
        {12.5, ".00", "12.50"},
        {0.5, ".00", ".50"},
        {59.6, "0", "60"},
        {1.5, "0.00;(0.00)", "1.50"},
        {-1.5, "0.00;(0.00)", "(1.50)"},
    };
    for (const DoubleCase& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " with \"" << c.format << "\"";
    }
}

// The sign is settled after rounding: -0.4 with N0 becomes 0 and loses its minus. The general
// format differs and keeps "-0" for negative zero.
TEST(NumberFormatTest, DisplayFormatsShowNoMinusForAZeroResult) {
    EXPECT_EQ(ToString(-0.001, "F2"), "0.00");
    EXPECT_EQ(ToString(-0.4, "N0"), "0");
    EXPECT_EQ(ToString(-0.4, "0"), "0");
    EXPECT_EQ(ToString(-0.0, "0.00"), "0.00");
    // A negative section is not used for a value that rounds to zero.
    EXPECT_EQ(ToString(-0.001, "0.0;(0.0)"), "0.0");
}

// Writes the fewest digits that still read back as the same value, so 0.1 stays short while 0.1 +
// 0.2 needs 17 digits.
TEST(NumberFormatTest, GeneralFormatIsTheShortestRoundTrip) {
    EXPECT_EQ(ToString(0.1), "0.1");
    EXPECT_EQ(ToString(1 / 3.0), "0.3333333333333333");
    EXPECT_EQ(ToString(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(ToString(123.456), "123.456");
    EXPECT_EQ(ToString(-60.0), "-60");
    // For double, positional notation still holds at 1e16 and gives way to an exponent at 1e17; at
    // the small end the change lies between 0.0001 and 0.00001.
    EXPECT_EQ(ToString(1e16), "10000000000000000");
    EXPECT_EQ(ToString(1e17), "1E+17");
    EXPECT_EQ(ToString(0.0001), "0.0001");
    EXPECT_EQ(ToString(0.00001), "1E-05");
    EXPECT_EQ(ToString(std::numeric_limits<double>::max()), "1.7976931348623157E+308");
    EXPECT_EQ(ToString(5e-324), "5E-324");
    EXPECT_EQ(ToString(-0.0), "-0");
    EXPECT_EQ(ToString(2.5e-5, "g"), "2.5e-05");
    EXPECT_EQ(ToString(0.1, "R"), "0.1");

    EXPECT_EQ(ToString(0.1f), "0.1");
    // Eight digits identify this float; digits chosen for a double would be longer and show its
    // conversion error.
    EXPECT_EQ(ToString(1 / 3.0f), "0.33333334");
    EXPECT_EQ(ToString(16777216.0f), "16777216");
    EXPECT_EQ(ToString(1e10f), "1E+10");
    EXPECT_EQ(ToString(std::numeric_limits<float>::max()), "3.4028235E+38");
}

TEST(NumberFormatTest, GeneralFormatWithPrecisionRoundsTheBinaryValue) {
    // An exponent of 3 is not below the precision of 3, so scientific form is used; G5 leaves room
    // for all digits and stays positional.
    EXPECT_EQ(ToString(1234.5, "G3"), "1.23E+03");
    EXPECT_EQ(ToString(1234.5, "G5"), "1234.5");
    EXPECT_EQ(ToString(0.000123, "G2"), "0.00012");
    // Seventeen digits expose the binary value behind 0.1, which the shortest form hides.
    EXPECT_EQ(ToString(0.1, "G17"), "0.10000000000000001");
    // An exact tie goes to the even digit here, unlike the display formats.
    EXPECT_EQ(ToString(1234.5, "G4"), "1234");
}

TEST(NumberFormatTest, FloatsDisplayTheirOwnSevenDigits) {
    EXPECT_EQ(ToString(2.675f, "F2"), "2.68");
    // Taken from the double value the last digits would be 0.1000000015; rounding to seven digits
    // first removes that tail.
    EXPECT_EQ(ToString(0.1f, "F10"), "0.1000000000");
    // The stored float is 123456.7890625. Seven digits make it 123456.8, and N2 then fills up with
    // a zero instead of showing .79.
    EXPECT_EQ(ToString(123456.789f, "N2"), "123,456.80");
}

TEST(NumberFormatTest, NonFiniteValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(ToString(nan), "NaN");
    EXPECT_EQ(ToString(inf), "Infinity");
    // Non-finite values ignore the format, standard or custom.
    EXPECT_EQ(ToString(-inf, "N2"), "-Infinity");
    EXPECT_EQ(ToString(std::numeric_limits<float>::infinity(), "0.00"), "Infinity");
}

TEST(NumberFormatTest, InvalidFormatsAreReportedAndFallBackToTheDefault) {
    EXPECT_FALSE(TryToString(5, "Z").has_value());
    EXPECT_FALSE(TryToString(5, "Q2").has_value());
    // A precision of 100 is refused, while 99 is still accepted below.
    EXPECT_FALSE(TryToString(5, "D100").has_value());
    EXPECT_FALSE(TryToString(1.5, "D2").has_value());
    EXPECT_FALSE(TryToString(1.5f, "X").has_value());
    EXPECT_EQ(ToString(5, "Z"), "5");
    EXPECT_EQ(ToString(1.5, "D2"), "1.5");
    // Long precisions stay bounded.
    EXPECT_EQ(ToString(1.0, "F99").size(), 101u);
    // 1e308 has 309 digits, and grouping by three adds 102 commas: 411 characters.
    EXPECT_EQ(ToString(1e308, "N0").size(), 411u);
}

// These texts can be longer than the shortest form: 1 / 3.0 takes 17 digits here but 16 with
// ToString. The exponent also starts earlier, at 1e15. Code that depends on the exact text must
// not swap one function for the other.
TEST(NumberFormatTest, OlderRoundTripTexts) {
    EXPECT_EQ(ToStringRoundTrip15Or17(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(ToStringRoundTrip15Or17(50.0), "50");
    EXPECT_EQ(ToStringRoundTrip15Or17(2.5), "2.5");
    EXPECT_EQ(ToStringRoundTrip15Or17(1e14), "100000000000000");
    EXPECT_EQ(ToStringRoundTrip15Or17(1e15), "1E+15");
    EXPECT_EQ(ToStringRoundTrip15Or17(0.0001), "0.0001");
    EXPECT_EQ(ToStringRoundTrip15Or17(0.00001), "1E-05");
    EXPECT_EQ(ToStringRoundTrip15Or17(2.5e20), "2.5E+20");
    EXPECT_EQ(ToStringRoundTrip15Or17(1 / 3.0), "0.33333333333333331");
    EXPECT_EQ(ToStringRoundTrip7Or9(0.1f), "0.1");
    // Nine digits, where ToString writes the same float as 0.33333334.
    EXPECT_EQ(ToStringRoundTrip7Or9(1 / 3.0f), "0.333333343");
}

// The capital letter is part of the expected text; ParseBool accepts these spellings too.
TEST(NumberFormatTest, BooleansAsThePlatformWritesThem) {
    EXPECT_EQ(ToString(true), "True");
    EXPECT_EQ(ToString(false), "False");
}

}  // namespace
}  // namespace engine
