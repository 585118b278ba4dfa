/*
 * Pins down the rotation conventions of the engine and the quaternion operations built on them.
 * The first tests fix the sense of each Euler axis and the order roll, pitch, yaw; later ones use
 * Euler as the reference for looking, interpolating and stepping. Orientations are mostly compared
 * with SameRotation, which ignores the sign of a quaternion, or through the vectors they turn. A
 * few tests compare bits instead, because there rounding and the signs of zeros matter.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <vector>

#include "MathAssertions.h"
#include "engine/math/Quaternion.h"

namespace engine {
namespace {

using testing::Near;
using testing::SameAngle;
using testing::SameRotation;

// Euler angles away from gimbal lock (pitch outside about 85..95 and 265..275), all in [0, 360).
const Vector3 kEulerTable[] = {
    {0, 0, 0},     {10, 20, 30},    {45, 135, 300}, {300, 10, 350},   {80, 250, 5},
    {359, 359, 1}, {0, 180, 0},     {30, 0, 180},   {275.5f, 90, 45}, {15, 270, 90},
    {84, 1, 359},  {350, 200, 170}, {5, 0, 0},      {0, 0, 270},
};

TEST(Quaternion, EulerAxesTurnTheWayTheEngineDefines) {
    struct Case {
        Vector3 angles, input, expected;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::Forward(), Vector3::Right()},  // positive yaw turns +z toward +x
        {{0, -90, 0}, Vector3::Forward(), Vector3::Left()},
        {{0, 180, 0}, Vector3::Forward(), Vector3::Back()},
        {{90, 0, 0}, Vector3::Forward(), Vector3::Down()},  // positive pitch looks down
        {{-90, 0, 0}, Vector3::Forward(), Vector3::Up()},
        {{0, 0, 90}, Vector3::Right(), Vector3::Up()},  // positive roll turns +x toward +y
        {{0, 90, 0}, Vector3::Up(), Vector3::Up()},
        // Roll first, then pitch, then yaw: roll 90 turns right to up, pitch 30 tips up toward forward,
        // yaw 60 swings that forward part toward right.
        {{30, 60, 90}, Vector3::Right(), {0.4330127f, 0.8660254f, 0.25f}},
    };
    // Traced through the last case, right goes from (1, 0, 0) to (0, 1, 0) by the roll, to (0,
    // 0.866, 0.5) by the pitch and to (0.433, 0.866, 0.25) by the yaw. A different order of turns
    // would end elsewhere.
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.angles) * c.input, c.expected))
            << "Euler" << c.angles << " * " << c.input;
    }
}

TEST(Quaternion, EulerAppliesRollThenPitchThenYaw) {
    for (const Vector3& angles : kEulerTable) {
        const Quaternion yaw = Quaternion::AngleAxis(angles.y, Vector3::Up());
        const Quaternion pitch = Quaternion::AngleAxis(angles.x, Vector3::Right());
        const Quaternion roll = Quaternion::AngleAxis(angles.z, Vector3::Forward());
        const Quaternion euler = Quaternion::Euler(angles);
        EXPECT_TRUE(SameRotation(euler, yaw * pitch * roll)) << angles;
        // The product applies its right operand first.
        const Vector3 probe{0.3f, -1.2f, 2.0f};
        // Turning the probe step by step, roll innermost, checks the order without relying on the
        // quaternion product.
        EXPECT_TRUE(Near(euler * probe, yaw * (pitch * (roll * probe)), 1e-4f)) << angles;
    }
}

TEST(Quaternion, EulerAnglesRoundTripAwayFromGimbalLock) {
    for (const Vector3& angles : kEulerTable) {
        // Recovering the same numbers needs a pitch short of straight up or down. A pitch of 100
        // alone is the same rotation as pitch 80 with yaw and roll of 180, so a table row past 90
        // could come back as other angles.
        const Vector3 back = Quaternion::Euler(angles).EulerAngles();
        // Angles are compared modulo 360, since an input of 0 may come back just below 360.
        EXPECT_TRUE(SameAngle(back.x, angles.x, 2e-3f)) << angles << " came back as " << back;
        EXPECT_TRUE(SameAngle(back.y, angles.y, 2e-3f)) << angles << " came back as " << back;
        EXPECT_TRUE(SameAngle(back.z, angles.z, 2e-3f)) << angles << " came back as " << back;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f) << back;
            // The upper bound is exclusive: a tiny negative angle must not be rounded up to 360
            // itself when it is wrapped.
            EXPECT_LT(back[axis], 360.0f) << back;
        }
    }
}

TEST(Quaternion, EulerAnglesAtGimbalLockStillDescribeTheRotation) {
    const Vector3 locked[] = {{90, 30, 20}, {270, 100, 40}, {-90, 0, 10}, {90, 0, 0}};
    // With the pitch at 90 or -90, yaw and roll turn about the same vertical line, so only their
    // combination can be recovered. At pitch 90 it is yaw minus roll: (90, 30, 20) is the same
    // rotation as (90, 10, 0). The test therefore compares rotations, not angles.
    for (const Vector3& angles : locked) {
        const Quaternion rotation = Quaternion::Euler(angles);
        const Vector3 back = rotation.EulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(back), rotation, 0.05))
            << angles << " came back as " << back;
        // Of the many equivalent answers, the one with no roll is required, exactly zero, with the
        // yaw carrying the whole turn.
        EXPECT_EQ(back.z, 0.0f) << back;
    }
}

TEST(Quaternion, EulerAnglesOfANegatedQuaternionAreTheSame) {
    const Quaternion q = Quaternion::Euler(20, 40, 60);
    // Negating all four components leaves the rotation unchanged, so the angles read from it must
    // not change either.
    const Quaternion negated{-q.x, -q.y, -q.z, -q.w};
    EXPECT_TRUE(Near(negated.EulerAngles(), Vector3(20, 40, 60), 1e-3f));
}

TEST(Quaternion, LookRotationPointsForwardWithUpInThePlaneOfUpwards) {
    struct Case {
        Vector3 forward, upwards;
    };
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}},  {{1, 0, 0}, {0, 1, 0}},  {{1, 1, 0}, {0, 1, 0}},
        {{0, -1, 1}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}}, {{2, 0, 0}, {0, 0, 1}},
        {{-3, 2, 5}, {1, 1, 0}}, {{0, 0, 5}, {0, -1, 0}}, {{0, 1, 0.01f}, {0, 1, 0}},
    };
    // The inputs are deliberately not all unit length or at right angles, and one forward lies
    // almost along upwards, where the sideways direction is hardest to determine.
    for (const Case& c : cases) {
        const Quaternion rotation = Quaternion::LookRotation(c.forward, c.upwards);
        const Vector3 forward = rotation * Vector3::Forward();
        const Vector3 up = rotation * Vector3::Up();
        EXPECT_TRUE(Near(forward, c.forward.Normalized())) << c.forward;
        EXPECT_NEAR(Vector3::Dot(up, forward), 0, 1e-5f) << c.forward;
        // up is upwards with its forward part removed.
        EXPECT_TRUE(Near(up, Vector3::ProjectOnPlane(c.upwards, forward).Normalized(), 1e-4f)) << c.forward;
    }
    // With upwards left out, looking right has to equal a plain yaw of 90, so the default is the
    // world's up.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right()), Quaternion::Euler(0, 90, 0)));
}

TEST(Quaternion, LookRotationDegenerateCases) {
    // A zero forward has no direction to normalise, and the identity is expected in place of NaNs.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    // Looking straight along upwards still looks there.
    EXPECT_TRUE(
        Near(Quaternion::LookRotation(Vector3::Up(), Vector3::Up()) * Vector3::Forward(), Vector3::Up()));
}

TEST(Quaternion, FromToRotationTakesOneDirectionToTheOther) {
    struct Case {
        Vector3 from, to;
    };
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}},  {{1, 2, 3}, {-2, 0.5f, 1}}, {{0, 0, 1}, {0, 0, -1}},
        {{1, 0, 0}, {-4, 0, 0}}, {{0, 3, 0}, {0, 1, 0}},
    };
    // Lengths do not matter, only directions. For opposite directions the cross product is zero
    // and any axis at right angles will do, so the loop checks where the direction ends up and not
    // which axis was chosen.
    for (const Case& c : cases) {
        const Quaternion rotation = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(rotation * c.from.Normalized(), c.to.Normalized())) << c.from << " -> " << c.to;
    }
    // The shortest turn: the axis at right angles to both is left alone.
    EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right()) * Vector3::Up(),
                     Vector3::Up()));
}

TEST(Quaternion, SlerpFollowsTheShortArcAtConstantSpeed) {
    const Quaternion from = Quaternion::Identity();
    const Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    // Slerp clamps t to 1 and stops at the target, while the unclamped form carries on at the same
    // rate to 180 degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 2), to));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(from, to, 2), Quaternion::Euler(0, 180, 0)));
    // The same target with the opposite sign still takes the 90 degree way, not the 270 degree one.
    const Quaternion negated{-to.x, -to.y, -to.z, -to.w};
    // The dot product of from and negated is about -0.707, and that negative sign is what tells
    // the long way from the short one.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, negated, 0.5f), Quaternion::Euler(0, 45, 0)));
    // A wide arc keeps its midpoint.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, Quaternion::Euler(0, 170, 0), 0.5f),
                             Quaternion::Euler(0, 85, 0)));
    // Lerp lands on the same midpoint for a symmetric pair, normalised.
    const Quaternion lerped = Quaternion::Lerp(from, to, 0.5f);
    EXPECT_TRUE(SameRotation(lerped, Quaternion::Euler(0, 45, 0)));
    // Halfway between these two, the plain average has a squared length of about 0.854, so this
    // fails unless Lerp normalises its result.
    EXPECT_NEAR(Quaternion::Dot(lerped, lerped), 1, 1e-6f);
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Vector3 probe{1, -2, 0.5f};
    for (const Vector3& angles : kEulerTable) {
        const Quaternion q = Quaternion::Euler(angles);
        EXPECT_TRUE(SameRotation(q * q.Inverse(), Quaternion::Identity())) << angles;
        EXPECT_TRUE(Near(q.Inverse() * (q * probe), probe, 1e-5f)) << angles;
    }
    // Not only for unit quaternions.
    const Quaternion scaled{0, 2, 0, 2};
    // The squared length here is 8. SameRotation normalises both arguments, so what is compared is
    // the orientation of the product, not its length.
    EXPECT_TRUE(SameRotation(scaled * Quaternion::Inverse(scaled), Quaternion::Identity()));
}

TEST(Quaternion, AngleBetweenOrientations) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 70, 0)), 60, 1e-3f);
    // A roll of 270 is 90 degrees the other way, and the angle reported is the smaller one.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 0, 270)), 90, 1e-3f);
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // The comparison is exact, so rounding in the dot product must not leave a small angle between
    // a quaternion and its negation.
    EXPECT_EQ(Quaternion::Angle(q, {-q.x, -q.y, -q.z, -q.w}), 0);
}

TEST(Quaternion, AngleAxisRoundTrip) {
    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(70, Vector3(1, 2, 3)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70, 1e-3f);
    // The axis went in with length sqrt(14) and comes back as a unit vector. A zero axis, below,
    // has no direction and gives the identity.
    EXPECT_TRUE(Near(axis, Vector3(1, 2, 3).Normalized()));
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
}

::testing::AssertionResult SameBits(Quaternion actual, Quaternion expected) {
    // Comparing the bits as integers tells +0 from -0, which float equality treats as equal.
    // Unlike the matrix version, it makes no allowance for NaNs.
    const auto bits = [](Quaternion q) {
        return std::array<uint32_t, 4>{std::bit_cast<uint32_t>(q.x), std::bit_cast<uint32_t>(q.y),
                                       std::bit_cast<uint32_t>(q.z), std::bit_cast<uint32_t>(q.w)};
    };
    if (bits(actual) == bits(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " instead of " << expected;
}

TEST(Quaternion, EulerHasTheBitsOfItsThreeTurns) {
    std::vector<Vector3> angles(std::begin(kEulerTable), std::end(kEulerTable));
    // Turns of +0 and -0 degrees in every place, alone and with others.
    for (const Vector3 zeros : {Vector3{-0.0f, 0, 0}, Vector3{0, -0.0f, 0}, Vector3{0, 0, -0.0f},
                                Vector3{-0.0f, -0.0f, -0.0f}, Vector3{15, 0, 0}, Vector3{0, 0, -20},
                                Vector3{-0.0f, 123.4f, 0}, Vector3{0, -77, -0.0f}, Vector3{1e-30f, 0, 0}})
        angles.push_back(zeros);
    // Adds turns about the vertical axis alone, from -359.75 to 355.25 degrees, where the pitch
    // and roll quaternions are identities.
    for (int yaw = -360; yaw <= 360; yaw += 13)
        angles.push_back({0, yaw + 0.25f, 0});
    for (const Vector3& a : angles) {
        // The product groups from the left, yaw with pitch and then with roll. Euler must
        // reproduce the rounding of exactly this grouping, so a shortcut that is merely equal in
        // algebra can fail here.
        const Quaternion turns = Quaternion::AngleAxis(a.y, Vector3::Up()) *
                                 Quaternion::AngleAxis(a.x, Vector3::Right()) *
                                 Quaternion::AngleAxis(a.z, Vector3::Forward());
        EXPECT_TRUE(SameBits(Quaternion::Euler(a), turns)) << a;
    }
}

TEST(Quaternion, NoTurnKeepsTheSignsOfItsZeros) {
    // +0 degrees: a sine of +0 times each component of the axis; -0 degrees: a sine of -0.
    EXPECT_TRUE(SameBits(Quaternion::AngleAxis(0, {-2, 0, 1}), {-0.0f, 0, 0, 1}));
    // A negative zero flips the sign when it meets a negative component: -0 * -2 is +0, while -0 *
    // 0 and -0 * 1 are -0.
    EXPECT_TRUE(SameBits(Quaternion::AngleAxis(-0.0f, {-2, 0, 1}), {0, -0.0f, -0.0f, 1}));
    EXPECT_TRUE(SameBits(Quaternion::AngleAxis(-0.0f, Vector3::Right()), {-0.0f, -0.0f, -0.0f, 1}));
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quaternion target = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::Identity(), target, 10),
                             Quaternion::Euler(0, 10, 0)));
    // A step of 500 is more than the 90 degrees that remain, so the turn ends on the target and
    // does not pass it.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(Quaternion::Identity(), target, 500), target));
}

TEST(Quaternion, EqualityIsApproximateAndSignSensitive) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // A hundredth of a degree is within the tolerance of ==, and a whole degree is not.
    EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.01f));
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
    // The negated quaternion is the same rotation but compares unequal, so code that means
    // orientation has to allow for both signs.
    EXPECT_NE(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
}

}  // namespace
}  // namespace engine
