/*
 * Pins down the scalar helpers: interpolation, angle wrapping, rounding, integer conversion,
 * smoothing and powers of two. Overload resolution is checked at compile time, the rest mostly
 * through tables of inputs and expected results. The smoothing test differs in that it feeds each
 * result and velocity into the next step and checks the whole path.
 */
#include <gtest/gtest.h>

#include <limits>
#include <type_traits>

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Mixed int and float arguments resolve to the float overloads instead of failing as ambiguous.
static_assert(std::is_same_v<decltype(Mathf::Clamp(0.5f, 0, 1)), float>);
// Being a static_assert, this also requires Clamp to stay usable in constant expressions.
static_assert(Mathf::Clamp(1.5f, 0, 1) == 1.0f);
static_assert(std::is_same_v<decltype(Mathf::Max(3, 0.5f)), float>);
static_assert(std::is_same_v<decltype(Mathf::Min(3, 4)), int>);

TEST(Mathf, InverseLerpIsZeroForAnEmptyRangeAndClampsOtherwise) {
    struct Case {
        float a, b, value, expected;
    };
    const Case cases[] = {
        {0, 10, 5, 0.5f}, {10, 0, 2.5f, 0.75f}, {0, 10, -5, 0}, {0, 10, 15, 1}, {3, 3, 3, 0}, {3, 3, 100, 0},
    };
    // A reversed range works too: from 10 to 0, the value 2.5 gives (2.5 - 10) / (0 - 10) = 0.75.
    // When both ends are 3 the quotient would divide by zero, so 0 is expected even for 100.
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.value), c.expected)
            << c.a << ".." << c.b << " at " << c.value;
    }
}

TEST(Mathf, LerpClampsTAndLerpUnclampedDoesNot) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, 1.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2, 4, -1), 2);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5);
}

TEST(Mathf, DeltaAngleTakesTheShortWayRound) {
    struct Case {
        float current, target, expected;
    };
    const Case cases[] = {
        {350, 10, 20},  {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {0, 190, -170},
        {0, -190, 170}, {720, 30, 30},  {-30, 30, 60}, {45, 45, 0},
    };
    // An exact half turn is reported as +180, not -180: both 0 to 180 and 0 to 540 expect it. One
    // from 0 to 190 goes back by 170 instead.
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f)
            << c.current << " -> " << c.target;
    }
}

TEST(Mathf, AngleHelpersCrossZeroTheShortWay) {
    // The result is not wrapped: half of the 20 degree way from 350 gives 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // A step longer than the remaining 20 degrees lands on the target as it was passed in, 10 and
    // not 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
}

TEST(Mathf, RepeatAndPingPongHandleNegativeTime) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    const Case cases[] = {
        {-1, 3, 2, 1}, {-4, 3, 2, 2},          {4, 3, 1, 2}, {7, 3, 1, 1},
        {0, 3, 0, 0},  {-0.5f, 1, 0.5f, 0.5f}, {5, 0, 0, 0},  // a zero length has no span to wrap into
    };
    // Repeat is a sawtooth and PingPong a triangle of twice the period. For t = -4 and length 3,
    // Repeat gives -4 + 6 = 2. PingPong first wraps -4 into the period of 6, also giving 2, which
    // is still on the rising half.
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.repeat, 1e-5f)
            << "Repeat(" << c.t << ", " << c.length << ")";
        EXPECT_NEAR(Mathf::PingPong(c.t, c.length), c.pingPong, 1e-5f)
            << "PingPong(" << c.t << ", " << c.length << ")";
    }
}

TEST(Mathf, RoundingSendsHalvesToTheEvenNeighbour) {
    struct Case {
        float value;
        int expected;
    };
    const Case cases[] =
        {
            {2.5f, 2},        {3.5f, 4},   {-2.5f, -2},        {-3.5f, -4}, {0.5f, 0},
            {1.5f, 2},        {-0.5f, 0},  {2.4f, 2},          {2.6f, 3},   {2.50000024f, 3},
            {2.49999976f, 2}, {-1.2f, -1}, {8388609, 8388609},  // beyond 2^23 every float is whole
        };
    // 8388609 catches rounding done by adding a half and flooring: 8388609.5 is not a float and
    // would become 8388610. The values just beside 2.5 check that only the exact tie goes to the
    // even side.
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
        EXPECT_EQ(Mathf::Round(c.value), static_cast<float>(c.expected)) << c.value;
    }
}

TEST(Mathf, IntConversionsSaturateInsteadOfOverflowing) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    // Casting a float beyond the range of int is undefined behaviour in C++, so the limits have to
    // be applied before the cast. NaN has no nearest limit and is expected to give 0.
    EXPECT_EQ(Mathf::FloorToInt(1e20f), kMax);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), kMin);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), kMax);
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, SignCountsZeroAsPositive) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.001f), -1.0f);
}

TEST(Mathf, SmoothDampReachesTheTargetWithoutOvershooting) {
    struct Case {
        float start, target, smoothTime, maxSpeed, deltaTime;
    };
    const Case cases[] = {
        {0, 10, 0.3f, Mathf::Infinity, 1.0f / 60},
        {10, -5, 0.1f, Mathf::Infinity, 1.0f / 30},
        {0, 100, 0.5f, 20, 1.0f / 60},          // speed-limited
        {0, 1, 0, Mathf::Infinity, 1.0f / 60},  // smooth time floored, not divided by zero
        {5, 6, 2, Mathf::Infinity, 0.25f},      // coarse steps
    };
    for (const Case& c : cases) {
        float value = c.start;
        float velocity = 0;
        // Multiplying by the direction lets one comparison serve both ways. Going from 10 to -5
        // the direction is -1, so a value of -5.1 gives +0.1 and counts as overshoot.
        const float direction = Mathf::Sign(c.target - c.start);
        for (int step = 0; step < 3000; ++step) {
            const float previous = value;
            value = Mathf::SmoothDamp(value, c.target, velocity, c.smoothTime, c.maxSpeed, c.deltaTime);
            ASSERT_LE((value - c.target) * direction, 0.0f)
                << "overshoot at step " << step << " from " << c.start;
            ASSERT_GE((value - previous) * direction, 0.0f) << "moved backwards at step " << step;
            // At a speed limit of 20 and 60 steps a second, a step may cover a third of a unit,
            // plus a little for rounding. With an infinite limit the bound is infinite and the
            // check passes for finite steps.
            ASSERT_LE(Mathf::Abs(value - previous), c.maxSpeed * c.deltaTime * 1.001f + 1e-6f) << "too fast";
        }
        EXPECT_NEAR(value, c.target, 1e-4f) << "from " << c.start;
        EXPECT_NEAR(velocity, 0, 1e-3f) << "from " << c.start;
    }
}

TEST(Mathf, SmoothDampWithoutElapsedTimeStaysPutAndFinite) {
    float velocity = 0;
    EXPECT_EQ(Mathf::SmoothDamp(3, 3, velocity, 0.3f, Mathf::Infinity, 0), 3);
    EXPECT_EQ(velocity, 0);
    velocity = 2;
    EXPECT_EQ(Mathf::SmoothDamp(1, 3, velocity, 0.3f, Mathf::Infinity, 0), 1);
    // The velocity must survive a step of zero time, since the next call carries on from it.
    EXPECT_EQ(velocity, 2);
}

TEST(Mathf, ApproximatelyUsesARelativeToleranceAndAFloorNearZero) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, PowersOfTwo) {
    // Zero needs its own check, because it passes the usual bit test: 0 & (0 - 1) is 0.
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(1023));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(-8));

    struct Case {
        int value, closest;
    };
    // A value halfway between two powers goes up: 3 gives 4, 6 gives 8 and 1536 gives 2048, while
    // 1535 still gives 1024.
    const Case cases[] = {{0, 1}, {1, 1}, {3, 4}, {5, 4}, {6, 8}, {1000, 1024}, {1536, 2048}, {1535, 1024}};
    for (const Case& c : cases)
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.value), c.closest) << c.value;
}

TEST(Mathf, MinAndMaxOfAList) {
    EXPECT_EQ(Mathf::Max({3.0f, -1.0f, 7.5f}), 7.5f);
    EXPECT_EQ(Mathf::Min({3, -1, 7}), -1);
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

}  // namespace
}  // namespace engine
