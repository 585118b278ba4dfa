/*
 * Pins down two tie rules, half to even and half away from zero, for whole numbers and for a
 * chosen number of decimals. The comparisons are exact, so a result that is one bit off fails.
 */
#include "engine/text/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(RoundingTest, HalfToEvenGoesToTheEvenNeighbour) {
    // From 2^52 up a double has no fraction bits. Adding 0.5 to 4503599627370497 would itself
    // round to 4503599627370498, so large values have to come back untouched.
    const struct {
        double value;
        double expected;
    } cases[] = {{0.5, 0},
                 {1.5, 2},
                 {2.5, 2},
                 {3.5, 4},
                 {-2.5, -2},
                 {-3.5, -4},
                 {2.4, 2},
                 {2.6, 3},
                 {-2.6, -3},
                 {2.4999999999999996, 2},
                 {4503599627370497.0, 4503599627370497.0},
                 {1e300, 1e300}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfToEven(c.value), c.expected) << c.value;
        // Narrowing changes some inputs: 2.4999999999999996 becomes exactly 2.5f, a tie, and still
        // has to give 2.
        EXPECT_EQ(RoundHalfToEven(static_cast<float>(c.value)), static_cast<float>(c.expected)) << c.value;
    }
}

TEST(RoundingTest, HalfAwayFromZero) {
    EXPECT_EQ(RoundHalfAwayFromZero(2.5), 3.0);
    EXPECT_EQ(RoundHalfAwayFromZero(-2.5), -3.0);
    EXPECT_EQ(RoundHalfAwayFromZero(0.5f), 1.0f);
    EXPECT_EQ(RoundHalfAwayFromZero(2.4), 2.0);
}

TEST(RoundingTest, SignOfZeroAndNonFiniteValuesAreKept) {
    // -0.0 == 0.0 holds, so an equality check could not tell whether the minus sign survived.
    EXPECT_TRUE(std::signbit(RoundHalfToEven(-0.4)));
    EXPECT_TRUE(std::signbit(RoundHalfToEven(-0.5)));
    EXPECT_TRUE(std::isnan(RoundHalfToEven(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_EQ(RoundHalfToEven(-std::numeric_limits<double>::infinity()),
              -std::numeric_limits<double>::infinity());
}

TEST(RoundingTest, ToDecimals) {
    // 0.125 scales to the exact tie 12.5, whose even neighbour is 12; 0.375 scales to 37.5 and
    // goes up to 38.
    EXPECT_EQ(RoundHalfToEven(0.125, 2), 0.12);
    EXPECT_EQ(RoundHalfToEven(0.375, 2), 0.38);
    EXPECT_EQ(RoundHalfAwayFromZero(0.125, 2), 0.13);
    EXPECT_EQ(RoundHalfToEven(1.23456, 3), 1.235);
    // 1.005 is 1.00499999... in binary and stays below the midpoint when scaled (display formats, which read
    // the written digits, show "1.01").
    EXPECT_EQ(RoundHalfAwayFromZero(1.005, 2), 1.0);
    EXPECT_EQ(RoundHalfToEven(2.335, 2), 2.34);
    EXPECT_EQ(RoundHalfToEven(2.5, 0), 2.0);
    EXPECT_EQ(RoundHalfToEven(1e17 + 0.0, 2), 1e17);
    // Asking for 99 decimals has to give the same as asking for 15.
    EXPECT_EQ(RoundHalfToEven(0.123456789, 99), RoundHalfToEven(0.123456789, 15));
}

}  // namespace
}  // namespace engine
