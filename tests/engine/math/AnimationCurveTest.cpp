/*
 * Checks curves built from keys of time, value, in tangent and out tangent. Evaluating finds the
 * segment around a time and blends its two keys, with special handling for infinite tangents, for
 * times outside the keys and for curves with fewer than two keys. The editing calls keep the keys
 * sorted by time with no two at the same time, which the segment lookup relies on.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

TEST(AnimationCurve, HermiteUsesTangentsScaledByTheKeyInterval) {
    // Over 0..2 with out slope 2 and in slope -1. At s = 0.25 the Hermite weights are 0.84375, 0.140625,
    // 0.15625 and -0.046875, and the slopes scale by the 2 s interval:
    // 0 * 0.84375 + (2 * 2) * 0.140625 + 1 * 0.15625 + (-1 * 2) * -0.046875 = 0.8125.
    const AnimationCurve curve{{0, 0, 0, 2}, {2, 1, -1, 0}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.8125f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
}

TEST(AnimationCurve, LinearIsAStraightLineBetweenItsKeys) {
    const AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 20);
    struct Case {
        float time, value;
    };
    // The slope is (20 - 10) / (3 - 1) = 5, so time 2.9 gives 10 + 1.9 * 5 = 19.5.
    const Case cases[] = {{1, 10}, {1.5f, 12.5f}, {2, 15}, {2.9f, 19.5f}, {3, 20}};
    for (const Case& c : cases)
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f) << c.time;
}

TEST(AnimationCurve, EaseInOutIsSymmetricWithFlatEnds) {
    const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    // Shows the flat start: a straight line would read 0.05 here, the eased curve about 0.007,
    // below the limit of 0.01.
    EXPECT_LT(curve.Evaluate(0.05f), 0.05f * 0.2f);
    EXPECT_NEAR(curve.Evaluate(0.25f) + curve.Evaluate(0.75f), 1, 1e-6f);
}

TEST(AnimationCurve, AnInfiniteTangentHoldsTheLeftValue) {
    // Infinity cannot go through the Hermite sum, so the segment is held at its left value,
    // exactly, until the next key's time.
    const AnimationCurve outStep{{0, 1, 0, Mathf::Infinity}, {1, 5, 0, 0}, {2, 9, 0, 0}};
    EXPECT_EQ(outStep.Evaluate(0.5f), 1);
    EXPECT_EQ(outStep.Evaluate(0.999f), 1);
    EXPECT_EQ(outStep.Evaluate(1), 5);
    EXPECT_GT(outStep.Evaluate(1.5f), 5);  // the next segment is smooth again

    // An infinite in tangent on the right key holds the segment just as an infinite out tangent on
    // the left key does.
    const AnimationCurve inStep{{0, 1, 0, 0}, {1, 5, Mathf::Infinity, 0}};
    EXPECT_EQ(inStep.Evaluate(0.5f), 1);
}

TEST(AnimationCurve, ClampsOutsideTheKeys) {
    // The slopes of 5 at the ends would show any extrapolation: time -10 would give 3 - 11 * 5 =
    // -52.
    const AnimationCurve curve{{1, 3, 5, 5}, {2, 7, 5, 5}};
    EXPECT_EQ(curve.Evaluate(-10), 3);
    EXPECT_EQ(curve.Evaluate(0.999f), 3);
    EXPECT_EQ(curve.Evaluate(2.001f), 7);
    EXPECT_EQ(curve.Evaluate(1e9f), 7);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(3), 0);
    const AnimationCurve single{{2, 4, 1, 1}};
    for (const float time : {-5.0f, 2.0f, 100.0f})
        EXPECT_EQ(single.Evaluate(time), 4) << time;
    // Factories with equal start and end times make a single key.
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 8).length(), 1);
    EXPECT_EQ(AnimationCurve::Constant(0, 3, 6).Evaluate(1.5f), 6);
}

TEST(AnimationCurve, WrapModesRepeatTheKeyedSpan) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
    curve.SetPostWrapMode(AnimationCurve::WrapMode::Loop);
    curve.SetPreWrapMode(AnimationCurve::WrapMode::PingPong);
    // The curve returns its own time within 0..2, so the results show the wrapped time: 2.5 - 2 =
    // 0.5 and 5.5 - 4 = 1.5.
    EXPECT_NEAR(curve.Evaluate(2.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(5.5f), 1.5f, 1e-5f);
    // Ping-pong mirrors: -0.5 reads as 0.5, where a loop would give 1.5. -2.5 is on the way back,
    // 4 - 2.5 = 1.5.
    EXPECT_NEAR(curve.Evaluate(-0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(-2.5f), 1.5f, 1e-5f);
}

TEST(AnimationCurve, KeysStaySortedAndUniqueInTime) {
    AnimationCurve curve;
    // AddKey returns the index where the key landed, or -1 when its time is taken; the key already
    // there keeps its value.
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve[1].value, 10);

    // Moving onto an occupied time keeps the key's old time.
    EXPECT_EQ(curve.MoveKey(0, {2, 5, 0, 0}), 0);
    EXPECT_EQ(curve[0].time, 0);
    EXPECT_EQ(curve[0].value, 5);
    // Moving past a neighbour reorders.
    EXPECT_EQ(curve.MoveKey(0, {3, 30, 0, 0}), 2);
    EXPECT_EQ(curve[2].time, 3);
    EXPECT_EQ(curve.MoveKey(7, {4, 0, 0, 0}), -1);

    curve.RemoveKey(0);
    // An index out of range is ignored, so the keys at 2 and 3 remain.
    curve.RemoveKey(9);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve[0].time, 2);

    const AnimationCurve unsorted{{3, 3, 0, 0}, {1, 1, 0, 0}, {3, 8, 0, 0}, {2, 2, 0, 0}};
    ASSERT_EQ(unsorted.length(), 3);
    EXPECT_EQ(unsorted[0].time, 1);
    EXPECT_EQ(unsorted[2].value, 3);  // of two keys at one time, the first given wins
}

TEST(AnimationCurve, SmoothTangentsBlendTheNeighbouringSlopes) {
    // Slopes: 2 into the middle key, -1 out of it.
    AnimationCurve curve{{0, 0, 0, 0}, {1, 2, 0, 0}, {3, 0, 0, 0}};
    curve.SmoothTangents(1, 0);
    // Weight 0 takes the mean of both slopes, (2 - 1) / 2 = 0.5; weight 1 takes the incoming
    // slope, 2.
    EXPECT_FLOAT_EQ(curve[1].inTangent, 0.5f);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 0.5f);
    curve.SmoothTangents(1, 1);
    EXPECT_FLOAT_EQ(curve[1].outTangent, 2);
    // An end key has one neighbour, so that segment's slope is used whole: 2 at the start and (0 -
    // 2) / (3 - 1) = -1 at the end.
    curve.SmoothTangents(0, 1);
    EXPECT_FLOAT_EQ(curve[0].outTangent, 2);
    curve.SmoothTangents(2, 0);
    EXPECT_FLOAT_EQ(curve[2].inTangent, -1);
}

TEST(AnimationCurve, LinearTangentsMakeEverySegmentStraightThroughAKink) {
    AnimationCurve curve{{0, 0, 0, 0}, {1, 2, 0, 0}, {3, 0, 0, 0}};
    // The middle key gets different tangents, 2 in and -1 out; one shared slope would bend both
    // segments.
    curve.SetLinearTangents();
    for (const auto& [time, value] : {std::pair{0.25f, 0.5f}, {0.5f, 1.0f}, {2.0f, 1.0f}, {2.5f, 0.5f}})
        EXPECT_NEAR(curve.Evaluate(time), value, 1e-6f) << "at " << time;
    EXPECT_EQ(curve.Evaluate(1), 2) << "the kink itself";
}

}  // namespace
}  // namespace engine
