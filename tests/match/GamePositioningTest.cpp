// Team positioning: floor distances through the table, the baskets' distances, the once-only state timer,
// the guard pairs, the path defender, the separation of colliding run targets, the return to base, and the
// idle variant a character draws.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PlayFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "kit/CaseNames.h"
#include "match/FakeUser.h"

namespace courtrover::testing {
namespace {

using engine::Vector3;
constexpr float BLOCKX = Game::BLOCKX;

struct DistanceCase {
    float x1, z1, x2, z2;
    float distance;
};

class FloorDistance : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(FloorDistance, ReadsWholeTenthsOfEachAxisFromTheTable) {
    const DistanceCase& c = GetParam();
    EXPECT_FLOAT_EQ(Game::distance(c.x1, c.z1, c.x2, c.z2), c.distance);
    EXPECT_FLOAT_EQ(Game::distance(c.x2, c.z2, c.x1, c.z1), c.distance) << "either way round";
}

const float kFarCorner = std::sqrt(44.9f * 44.9f * 2);

INSTANTIATE_TEST_SUITE_P(
    Cells, FloorDistance,
    ::testing::Values(DistanceCase{0, 0, 3.04f, 4.09f, 5},  // cell (30, 40)
                      DistanceCase{-1, 2, 1.99f, -2.05f,
                                   4.9406476f},               // cell (29, 40): 2.99 and 4.05 cut to 2.9 and 4
                      DistanceCase{0, 0, 50, 0, kFarCorner},  // an x gap of 44.9 m or more
                      DistanceCase{0, 0, 44.9f, 1, kFarCorner},  // whatever the z gap
                      DistanceCase{0, 0, 0, 50, 44.9f},          // z alone saturates on its own axis
                      DistanceCase{5, 5, 5, 5, 0},
                      DistanceCase{0, 0, std::numeric_limits<float>::quiet_NaN(), 0, kFarCorner}),
    testkit::CaseIndex());

TEST_F(PlayFixture, BasketDistancesFollowTheSideAndReadTheDistanceBehindTheBasketLineAsZ) {
    // Behind the basket line only the z gap counts.
    EXPECT_FLOAT_EQ(Game::distToBasket(1.0f, Game::BASKETX + 1, 0, 4), 4);
    EXPECT_FLOAT_EQ(Game::distToBasket(-1.0f, -Game::BASKETX - 1, 0, -4), 4);
    EXPECT_FLOAT_EQ(Game::distToBasket(1.0f, Game::BASKETX - 3, 0, 4), 5);
    // With side -1 team 1 attacks the basket at +x and defends the one at -x; team 2 the other way round.
    Place(At(0), {Game::BASKETX - 3, 0, 4});
    Place(At(5), {Game::BASKETX - 3, 0, 4});
    EXPECT_FLOAT_EQ(game().distToBasket(0), 5);
    EXPECT_FLOAT_EQ(game().distToOwnBasket(5), 5);
    EXPECT_GT(game().distToOwnBasket(0), 40);
    EXPECT_GT(game().distToBasket(5), 40);
    EXPECT_TRUE(game().IsIn2PointArea(0));
    EXPECT_FALSE(game().IsIn2PointArea(5));
    EXPECT_FLOAT_EQ(game().distToRunTo(-1), 0);
}

TEST_F(PlayFixture, TheStateTimerAnswersEachCheckTimeOncePerRun) {
    game().timer = 0;
    game().ResetCheckedTimes();
    int reached = 0;
    int firstFrame = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        game().timer = static_cast<float>(frame) / 60;
        if (game().TimerReached(0.5f)) {
            ++reached;
            firstFrame = frame;
        }
    }
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(firstFrame, 30);
    // 0.125 and 0.12 share one key (12.5 rounds to the even 12); 0.13 has its own.
    EXPECT_TRUE(game().TimerReached(0.125f));
    EXPECT_FALSE(game().TimerReached(0.12f));
    EXPECT_TRUE(game().TimerReached(0.13f));
    // A restarted timer answers again.
    game().timer = 0.6f;
    game().ResetCheckedTimes();
    EXPECT_TRUE(game().TimerReached(0.5f));
}

class Guards : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        // Team 2 attacks: 6 holds the ball.
        Place(At(6), {0, 0, 0});
        GiveBall(At(6));
        game().hadBall = 6;
        game().evalGuard = 1;
    }
};

TEST_F(Guards, TheHolderIsMarkedByTheNearestDefenderTheLowerIndexOnATie) {
    Place(At(3), {2, 0, 0});
    Place(At(1), {-2, 0, 0});
    game().CalcGuards();
    EXPECT_EQ(At(6).guardedFrom.Get(), &At(1));
    EXPECT_EQ(At(1).guarding.Get(), &At(6));
    // One pair a frame: the next call links the closest free defender and attacker.
    Place(At(7), {2, 0, 3});
    game().CalcGuards();
    EXPECT_EQ(At(3).guarding.Get(), &At(7));
    EXPECT_EQ(At(7).guardedFrom.Get(), &At(3));
}

TEST_F(Guards, AMarkerWhoTakesTheHolderLeavesTheManHeMarked) {
    Place(At(1), {1, 0, 0});
    Place(At(7), {1, 0, 2});
    At(1).guarding = &At(7);
    At(7).guardedFrom = &At(1);
    game().CalcGuards();
    EXPECT_EQ(At(1).guarding.Get(), &At(6));
    EXPECT_FALSE(At(7).guardedFrom);
}

TEST_F(Guards, ThePairsAreDrawnAgainEverySecondAndClearedWithoutAHolder) {
    Place(At(2), {1, 0, 0});
    game().CalcGuards();
    ASSERT_EQ(At(6).guardedFrom.Get(), &At(2));
    Place(At(4), {0.5f, 0, 0});
    harness.Step();
    game().CalcGuards();
    EXPECT_EQ(At(6).guardedFrom.Get(), &At(2)) << "kept within the second";
    for (int i = 0; i < 60; ++i) {
        harness.Step();
        game().CalcGuards();
    }
    EXPECT_EQ(At(6).guardedFrom.Get(), &At(4)) << "drawn again";
    game().hadBall = -1;
    game().hasBall = -1;
    At(4).timerGuard = 2;
    game().CalcGuards();
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(At(i).guarding || At(i).guardedFrom) << i;
    EXPECT_EQ(At(4).timerGuard, 0);
}

TEST_F(Guards, ThePathDefenderIsTheNearestDefenderGoalSideOfTheHolder) {
    // Team 1 defends the basket at -x; 6 holds the ball at x 0.
    Place(At(1), {-3, 0, 0});  // goal side, 3 m
    Place(At(2), {2, 0, 0});   // nearer, but behind the holder
    Place(At(3), {-4, 0, 0});  // goal side, 4 m
    game().DefendBasketPath();
    EXPECT_GT(At(1).defend, 0);
    EXPECT_EQ(At(2).defend, 0);
    // The one already defending keeps the role within half a block.
    Place(At(3), {-2.6f, 0, 0});
    game().DefendBasketPath();
    EXPECT_GT(At(1).defend, Game::deltaTime()) << "his time adds up";
    EXPECT_EQ(At(3).defend, 0);
    // Never the user's player: then nobody takes over.
    Place(At(3), {-1, 0, 0});
    game().SetCtrl(3, false);
    const float before = At(1).defend;
    game().DefendBasketPath();
    EXPECT_EQ(At(3).defend, 0);
    EXPECT_EQ(At(1).defend, before);
}

TEST_F(PlayFixture, CollidingRunTargetsMoveApart) {
    // Two free players on their defending halves (team 1 defends -x): each moves a quarter block.
    Place(At(1), {-5, 0, 0});
    Place(At(2), {-5.5f, 0, 0});
    At(1).basePos = At(2).basePos = {-10, 0, 0};
    game().AvoidDoublePositions();
    EXPECT_FLOAT_EQ(At(1).runTo.x, -5 - 0.25f * BLOCKX);
    EXPECT_FLOAT_EQ(At(2).runTo.x, -5.5f + 0.25f * BLOCKX);
    // Next to the ball holder the other one makes room toward his own base side.
    Place(At(7), {3, 0, 2});
    Place(At(3), {3.5f, 0, 2});
    At(3).basePos = {-10, 0, 0};
    GiveBall(At(7));
    game().AvoidDoublePositions();
    EXPECT_FLOAT_EQ(At(7).runTo.x, 3);
    EXPECT_FLOAT_EQ(At(3).runTo.x, 3 - 0.5f * BLOCKX);
    // During free throws nobody moves.
    game().penalty = Game::TeamSide::Team1;
    Place(At(3), {3.5f, 0, 2});
    game().AvoidDoublePositions();
    EXPECT_FLOAT_EQ(At(3).runTo.x, 3.5f);
}

TEST_F(PlayFixture, ThePlayerRunsToHisBaseWithAJitterUnlessForcedAndKeepsANearTarget) {
    Stick& player = At(2);
    player.basePos = {-10, 0, 4};
    game().RunToBase(2, true);
    EXPECT_EQ(player.runTo, (Vector3{-10, 0, 4}));
    player.runTo = {-8.5f, 0, 5};
    game().RunToBase(2, false);
    EXPECT_EQ(player.runTo, (Vector3{-8.5f, 0, 5})) << "within a block in both axes";
    player.runTo = {0, 0, 0};
    game().RunToBase(2, false);
    EXPECT_LE(std::abs(player.runTo.x + 10), 0.2f * BLOCKX);
    EXPECT_LE(std::abs(player.runTo.z - 4), 0.2f * BLOCKX);
    EXPECT_EQ(player.runTo.y, 0);
}

TEST_F(PlayFixture, AStandingCharacterDrawsTheIdleOfHisSituation) {
    struct Case {
        bool marking, running;
        int low, high;
    };
    Stick& player = At(2);
    for (const Case c : {Case{true, false, 5, 6}, Case{false, true, 3, 4}, Case{false, false, 0, 2}}) {
        player.guarding = c.marking ? &At(7) : nullptr;
        game().isGameRunningCached = c.running;
        for (int draw = 0; draw < 8; ++draw) {
            player.animator->SetInteger("IdleAnimation", -1);
            player.animator->SetTrigger("Stand");
            harness.StepFrames(2);
            const int idle = player.animator->GetInteger("IdleAnimation");
            EXPECT_GE(idle, c.low) << c.marking << c.running;
            EXPECT_LE(idle, c.high) << c.marking << c.running;
        }
    }
}

}  // namespace
}  // namespace courtrover::testing
