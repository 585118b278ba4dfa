/*
 * Fixes the numeric behaviour of the vector types: comparison tolerance, degenerate input, angle
 * signs, and the limits that stepping functions must respect. Inputs are small enough to work out
 * by hand, and results that carry rounding are compared through Near or EXPECT_NEAR. Exact-looking
 * EXPECT_EQ checks still go through the vectors' own tolerant equality, which the first test
 * bounds.
 */
#include <gtest/gtest.h>

#include "MathAssertions.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
namespace {

using testing::Near;

// Left-handed with y up: right x up is forward.
static_assert(Vector3::Cross(Vector3::Right(), Vector3::Up()) == Vector3::Forward());
// Evaluated at compile time, so Cross, the named directions and the comparison all have to stay
// constexpr.
static_assert(Vector3::Cross(Vector3::Up(), Vector3::Forward()) == Vector3::Right());

TEST(Vector, EqualityToleratesRoundingOnly) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1 + 1e-6f, 2, 3 - 1e-6f));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1.001f, 2, 3));
    // The offset is about 7e-6 long and still counts as equal, while 1e-4 below does not, so the
    // tolerance must lie between the two.
    EXPECT_EQ(Vector2(0, 0), Vector2(5e-6f, 5e-6f));
    EXPECT_NE(Vector2(0, 0), Vector2(1e-4f, 0));
    EXPECT_NE(Vector4(0, 0, 0, 1), Vector4(0, 0, 0, 1.001f));
}

TEST(Vector, NormalizedIsZeroForVectorsTooShortToHaveADirection) {
    // A length of 1e-6 gives zero and 1e-4 gives a unit vector, so the cut-off has to stay between
    // them.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).Normalized(), Vector3::Zero());
    EXPECT_TRUE(Near(Vector3(1e-4f, 0, 0).Normalized(), Vector3::Right()));
    EXPECT_TRUE(Near(Vector3(3, 0, 4).Normalized(), Vector3(0.6f, 0, 0.8f)));
    EXPECT_EQ(Vector2(0, 1e-6f).Normalized(), Vector2::Zero());
    Vector2 v{0, -2};
    v.Normalize();
    EXPECT_EQ(v, Vector2::Down());
}

TEST(Vector, ConversionsFillAndDropComponents) {
    // Copy initialization compiles only while widening is implicit; the narrowing conversions
    // below are spelled as casts.
    const Vector3 widened = Vector2(1, 2);
    EXPECT_EQ(widened, Vector3(1, 2, 0));
    EXPECT_EQ(static_cast<Vector2>(Vector3(1, 2, 3)), Vector2(1, 2));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3)), Vector4(1, 2, 3, 0));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1), Vector4(1, 2, 3, 1));
    EXPECT_EQ(static_cast<Vector3>(Vector4(1, 2, 3, 4)), Vector3(1, 2, 3));
}

TEST(Vector, AnglesAreUnsignedInDegreesAndZeroForZeroVectors) {
    struct Case {
        Vector3 from, to;
        float expected;
    };
    // The last pair is perpendicular, yet its lengths of 1e-8 are too small to yield a direction,
    // so the expected angle is 0 and not 90.
    const Case cases[] = {
        {Vector3::Forward(), Vector3::Right(), 90}, {Vector3(1, 0, 0), Vector3(-3, 0, 0), 180},
        {Vector3(1, 1, 0), Vector3(1, 0, 0), 45},   {Vector3(2, 0, 0), Vector3(5, 0, 0), 0},
        {Vector3::Zero(), Vector3::Up(), 0},        {Vector3(1e-8f, 0, 0), Vector3(0, 1e-8f, 0), 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.expected, 1e-3f) << c.from << c.to;
}

TEST(Vector, SignedAnglesFollowTheRotationSense) {
    // Vector2: counter-clockwise positive.
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Right(), Vector2::Up()), 90, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::Up(), Vector2::Right()), -90, 1e-3f);
    // Vector3 about up: a positive yaw turns forward towards right.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Right(), Vector3::Up()), 90, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::Forward(), Vector3::Left(), Vector3::Up()), -90, 1e-3f);
    EXPECT_EQ(Vector2::Perpendicular(Vector2::Right()), Vector2::Up());
}

TEST(Vector, ProjectionsAndReflection) {
    const Vector3 v{3, 4, 5};
    // The axis need not be a unit vector: the dot product 8 over the squared length 4 gives 2, and
    // 2 * (0, 2, 0) is (0, 4, 0).
    EXPECT_EQ(Vector3::Project(v, Vector3(0, 2, 0)), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3(0, 2, 0)), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::Zero()), v);
    // The dot product with the normal is -1, so twice the normal is added and y goes from -1 to 1.
    EXPECT_EQ(Vector3::Reflect(Vector3(1, -1, 0), Vector3::Up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Reflect(Vector2(1, -2), Vector2::Up()), Vector2(1, 2));
}

TEST(Vector, MoveTowardsAndClampMagnitudeNeverPassTheirLimit) {
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(10, 0, 0), 3), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards(Vector3::Zero(), Vector3(1, 0, 0), 3), Vector3(1, 0, 0));
    // Start and target coincide, so dividing by their distance would give a value that is not a
    // number and fail the comparison.
    EXPECT_EQ(Vector2::MoveTowards(Vector2(1, 1), Vector2(1, 1), 0), Vector2(1, 1));
    // A length of 10 against a limit of 5 halves the vector; the next one has length 1 and stays
    // as it is.
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 6, 8), 5), Vector3(0, 3, 4));
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3(0, 0.6f, 0.8f), 5), Vector3(0, 0.6f, 0.8f));
}

TEST(Vector, LerpClampsAndLerpUnclampedExtrapolates) {
    const Vector3 a{0, 0, 0}, b{2, 4, 6};
    EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Lerp(a, b, 2), b);
    EXPECT_EQ(Vector3::LerpUnclamped(a, b, 2), Vector3(4, 8, 12));
    EXPECT_EQ(Vector2::Lerp(Vector2(0, 0), Vector2(2, 4), -1), Vector2(0, 0));
}

TEST(Vector, SmoothDampApproachesWithoutPassingTheTarget) {
    const Vector3 target{4, -2, 7};
    Vector3 position{-3, 5, 0};
    // Carried from one step to the next, so it has to live outside the loop.
    Vector3 velocity;
    // 600 steps of 1/60 s make 10 s, fifty times the smoothing time of 0.2 s.
    for (int step = 0; step < 600; ++step) {
        const Vector3 previous = position;
        position = Vector3::SmoothDamp(position, target, velocity, 0.2f, Mathf::Infinity, 1.0f / 60);
        ASSERT_LE(Vector3::Distance(position, target), Vector3::Distance(previous, target) + 1e-5f) << step;
        // The offsets to the target before and after a step point the same way until the target is
        // passed, when their dot product turns negative.
        ASSERT_GE(Vector3::Dot(target - position, target - previous), 0.0f)
            << "passed the target at " << step;
    }
    EXPECT_TRUE(Near(position, target, 1e-4f));

    Vector2 flat{0, 0};
    Vector2 flatVelocity;
    for (int step = 0; step < 600; ++step) {
        // The speed limit of 1 makes the distance of about 1.41 take at least 1.41 s, well within
        // the 10 s simulated.
        flat = Vector2::SmoothDamp(flat, Vector2(1, 1), flatVelocity, 0.2f, 1, 1.0f / 60);
    }
    EXPECT_TRUE(Near(flat, Vector2(1, 1), 1e-4f));
}

TEST(Vector, RotateTowardsTurnsByTheStepAndMovesTheLength) {
    // A quarter turn from forward to right, 30 degrees at a time, while the length goes 1 -> 3 by 0.5.
    const float step = 30 * Mathf::Deg2Rad;
    const Vector3 first = Vector3::RotateTowards(Vector3::Forward(), Vector3(3, 0, 0), step, 0.5f);
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), first), 30, 1e-3f);
    EXPECT_NEAR(first.Magnitude(), 1.5f, 1e-5f);
    // Angle is unsigned, so a turn to the left would also measure 30 degrees; a positive x shows
    // that the turn went right.
    EXPECT_GT(first.x, 0);

    // Large enough steps arrive exactly.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::Forward(), Vector3(3, 0, 0), 2, 5), Vector3(3, 0, 0)));
    // Opposite vectors still turn, about some perpendicular axis.
    const Vector3 fromOpposite = Vector3::RotateTowards(Vector3::Forward(), Vector3::Back(), step, 0);
    // Only the angle is checked, because the choice of axis is left open.
    EXPECT_NEAR(Vector3::Angle(Vector3::Forward(), fromOpposite), 30, 1e-3f);
    // A negative step turns away, but no further than opposite.
    const Vector3 away = Vector3::RotateTowards(Vector3::Forward(), Vector3::Right(), -Mathf::PI, 0);
    // Right is 90 degrees from forward, so turning away can cover only 90 of the 180 degrees asked
    // for before it ends at left.
    EXPECT_TRUE(Near(away, Vector3::Left()));
}

}  // namespace
}  // namespace engine
