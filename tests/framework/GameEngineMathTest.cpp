/*
 * Checks the scaling, random, angle and rectangle helpers of GameEngineMath, and the seeded
 * generator GameEngineFixedRandom. The scaling helpers share one signature, so a single table
 * drives them through function pointers, while the other tests call their helpers directly. Only
 * the random-chance test builds an EngineHarness.
 */
#include <gtest/gtest.h>

#include "framework/GameEngineMath.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

// outA is the result at sourceMin and outB the result at sourceMax, so the inverted rows put the
// larger output first. For example, 5 in 1..3 mapped onto 1..0 gives 1 + (4 / 2) * (0 - 1) = -1.
// An empty source yields outB.
struct ScaleCase {
    const char* what;
    float (*op)(float, float, float, float, float);
    float value, sourceMin, sourceMax, outA, outB;
    float expected;
};

TEST(GameEngineMath, ScaleValueTable) {
    const ScaleCase cases[] = {
        {"inside", &GameEngineMath::ScaleValueWithSource, 5, 0, 10, 0, 100, 50},
        {"beyond is not clamped", &GameEngineMath::ScaleValueWithSource, 15, 0, 10, 0, 100, 150},
        {"clamped", &GameEngineMath::ScaleValueWithSourceClamped, 15, 0, 10, 0, 100, 100},
        {"clamped below", &GameEngineMath::ScaleValueWithSourceClamped, -3, 0, 10, 0, 100, 0},
        {"empty source gives outputMax", &GameEngineMath::ScaleValueWithSource, 3, 2, 2, 0, 100, 100},
        {"inverted, empty source gives outputMin", &GameEngineMath::ScaleValueInvertedWithSource, 3, 2, 2,
         100, 0, 0},
        {"inverted middle", &GameEngineMath::ScaleValueInvertedWithSourceClamped, 2, 1, 3, 1, 0, 0.5f},
        {"inverted at min", &GameEngineMath::ScaleValueInvertedWithSourceClamped, 1, 1, 3, 1, 0, 1},
        {"inverted at max", &GameEngineMath::ScaleValueInvertedWithSourceClamped, 3, 1, 3, 1, 0, 0},
        {"inverted beyond", &GameEngineMath::ScaleValueInvertedWithSourceClamped, 9, 1, 3, 1, 0, 0},
        {"inverted unclamped beyond", &GameEngineMath::ScaleValueInvertedWithSource, 5, 1, 3, 1, 0, -1},
    };
    for (const ScaleCase& c : cases) {
        EXPECT_FLOAT_EQ(c.op(c.value, c.sourceMin, c.sourceMax, c.outA, c.outB), c.expected) << c.what;
    }
}

TEST(GameEngineMath, RandomChancesAtTheirEnds) {
    testkit::EngineHarness harness;
    int hits = 0;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_FALSE(GameEngineMath::GetRandomBool(0));
        EXPECT_TRUE(GameEngineMath::GetRandomBool(100));
        EXPECT_FALSE(GameEngineMath::GetRandomBool(0.0f));
        hits += GameEngineMath::GetRandomBool(50) ? 1 : 0;
    }
    // Of 2000 draws at 50 percent about 1000 should hit, with a standard deviation near 22, so
    // chance alone will hardly ever cross these bounds.
    EXPECT_GT(hits, 850);
    EXPECT_LT(hits, 1150);
}

TEST(GameEngineMath, AnglesOfDirections) {
    EXPECT_FLOAT_EQ(GameEngineMath::AngleFromToD({0, 0}, {0, 1}), 90);
    EXPECT_FLOAT_EQ(GameEngineMath::AngleFromToD({1, 1}, {2, 1}), 0);
    EXPECT_FLOAT_EQ(GameEngineMath::AngleFromToD({0, 0}, {0, -1}), -90);
    EXPECT_FLOAT_EQ(GameEngineMath::AngleFromToD({0, 0}, {-1, 0}), 180);
    // Negative zero is the edge case: atan2(-0, -1) is -180 degrees, which must come out as 180.
    EXPECT_FLOAT_EQ(GameEngineMath::AngleFromToD({0, 0}, {-1, -0.0f}), 180) << "the range is (-180, 180]";
}

TEST(GameEngineMath, RectContainsWithTolerance) {
    const engine::Rect rc{10, 20, 100, 50};
    EXPECT_TRUE(GameEngineMath::DoesLeftBottomRectContainPoint(rc, {10, 20}, 0)) << "edges count";
    EXPECT_TRUE(GameEngineMath::DoesLeftBottomRectContainPoint(rc, {110, 70}, 0));
    EXPECT_FALSE(GameEngineMath::DoesLeftBottomRectContainPoint(rc, {110.5f, 70}, 0));
    // The tolerance widens the rectangle on its sides: x may reach 110 + 5 = 115 and y may drop to
    // 20 - 5 = 15.
    EXPECT_TRUE(GameEngineMath::DoesLeftBottomRectContainPoint(rc, {115, 15}, 5));
    EXPECT_FALSE(GameEngineMath::DoesLeftBottomRectContainPoint(rc, {116, 15}, 5));
}

TEST(GameEngineFixedRandom, RepeatsForTheSameSeed) {
    GameEngineFixedRandom a(7), b(7);
    // state = 7 * 214013 + 2531011 = 4029102; bits 16..30 of it.
    EXPECT_EQ(a.Next(), (4029102 >> 16) & 0x7FFF);
    // Skips the value that a has already drawn; without this b would lag one step behind in the
    // loop.
    b.Next();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.Next(), b.Next());
}

}  // namespace
}  // namespace courtrover
