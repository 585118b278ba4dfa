// How defenders win the ball: catching a loose ball or a pass in flight, the steal that succeeds only from
// the side's steal limit on, the reach from behind that is a foul or nothing, and the free throws a foul
// gives.

#include <gtest/gtest.h>

#include "PlayFixture.h"
#include "kit/CaseNames.h"
#include "match/Ball.h"
#include "match/FakeUser.h"
#include "match/Player.h"
#include "match/Team.h"

namespace courtrover::testing {
namespace {

using engine::Vector3;
using TeamSide = Game::TeamSide;
constexpr float BLOCKX = Game::BLOCKX;
constexpr float BASKETX = Game::BASKETX;

class Defence : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        game().hasCtrl = -1;
    }
    // The ball flies free at the point, past its first quarter second, last held by `from`.
    void BallInFlight(Vector3 at, int from, bool passed) {
        game().hasBall = -1;
        game().hadBall = from;
        game().getBall = passed ? (from < 5 ? (from + 1) % 5 : 5 + (from + 1) % 5) : -1;
        ball().Reset(at.x, at.y, at.z);
        ball().fixedPos = Vector3::Zero();
        ball().flyTime = 1;
    }
    static Vector3 Hand(Stick& who) { return who.animatedCharacter->transformRightHand->Position(); }
};

struct CatchCase {
    bool passed;         // a pass in flight, else a loose ball
    int passer;          // who threw it
    float apart;         // the catcher's distance to the ball, in blocks
    bool helpedPasser;   // the passer's side gets the help rules' favour
    float aboveHeadTop;  // the ball's height over the top of the catcher's head
    bool caught;
};

class Catch : public Defence, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(Catch, ReachesHalfABlockForALooseBallLessForAPassAndNeverOverTheHead) {
    const CatchCase& c = GetParam();
    // The bot's side is helped with the highest skill-win, the user's with the lowest.
    court.fakeUser->skillWin = c.helpedPasser ? 1.0f : 0.4f;
    Stick& catcher = At(3);
    Place(catcher, {0, 0, 0});
    harness.Step();
    const float top = Game::HeadTop(catcher);
    BallInFlight({0, top + c.aboveHeadTop, 0}, c.passer, c.passed);
    catcher.distanceToBallPrev = catcher.distanceToBall = c.apart * BLOCKX;
    const int receiver = game().getBall;

    game().Intercept(3);
    EXPECT_EQ(game().hasBall == 3, c.caught);
    if (c.caught) {
        EXPECT_EQ(game().getBall, -1);
        EXPECT_EQ(ball().accX(), 0);
    } else {
        EXPECT_EQ(game().getBall, receiver);
    }
}

INSTANTIATE_TEST_SUITE_P(Reaches, Catch,
                         ::testing::Values(CatchCase{false, 6, 0.49f, false, -0.1f, true},
                                           CatchCase{false, 6, 0.51f, false, -0.1f, false},
                                           CatchCase{true, 6, 0.39f, false, -0.1f, true},
                                           CatchCase{true, 6, 0.41f, false, -0.1f, false},
                                           // Against a passer whose side is helped the reach halves.
                                           CatchCase{true, 6, 0.19f, true, -0.1f, true},
                                           CatchCase{true, 6, 0.3f, true, -0.1f, false},
                                           // A team-mate of the passer never takes a pass, however near.
                                           CatchCase{true, 1, 0.1f, false, -0.1f, false},
                                           // A loose ball last touched by a team-mate is his to take.
                                           CatchCase{false, 1, 0.1f, false, -0.1f, true},
                                           // Above the top of his head.
                                           CatchCase{false, 6, 0.1f, false, 0.1f, false},
                                           CatchCase{true, 6, 0.1f, false, 0.1f, false}),
                         testkit::CaseIndex());

TEST_F(Defence, APassBeingLeftBehindIsNotCaughtEvenWithinReach) {
    Stick& catcher = At(3);
    Place(catcher, {0, 0, 0});
    harness.Step();
    BallInFlight({0, 1, 0}, 6, true);
    catcher.distanceToBallPrev = 0.2f * BLOCKX;
    catcher.distanceToBall = 0.3f * BLOCKX;
    game().Intercept(3);
    EXPECT_NE(game().hasBall, 3);
}

// Player 5 of the bot's side holds the ball facing +x; player 0 of the user's side is in a steal move.
class Steal : public Defence {
protected:
    void SetUp() override {
        Defence::SetUp();
        court.fakeUser->skillWin = 0.4f;
        Place(holder(), {0, 0, 0});
        harness.Step();
        GiveBall(holder());
        game().hadBall = 5;
    }
    Stick& holder() { return At(5); }
    // A point behind the holder, as he faces now.
    Vector3 Behind(float metres) {
        Vector3 back = holder().GetTransform().Forward() * -metres;
        back.y = 0;
        return holder().pos3d + back;
    }
    Stick& stealer() { return At(0); }
    // The steal move reaches its moment with the stealer at `at` and the ball at his hand.
    void StealMoment(Vector3 at) {
        Place(stealer(), at);
        harness.Step();
        stealer().steal = 1;
        stealer().timer = 0.2f;
        game().teamStealSuccessCounted = false;
        game().avoidSteal = false;
        const Vector3 hand = Hand(stealer());
        ball().Reset(hand.x, hand.y, hand.z);
        game().StealEnd(0);
    }
};

TEST_F(Steal, TheThirdMoveThatReachesTheBallSucceedsWithALimitOfThree) {
    game().teamStealSuccessLimit = 3;
    game().teamStealSuccessCount = 0;
    StealMoment({1.2f, 0, 0.3f});
    game().StealEnd(0);  // a later frame of the same move counts once
    EXPECT_EQ(game().teamStealSuccessCount, 1);
    EXPECT_EQ(game().hasBall, 5);
    StealMoment({1.2f, 0, 0.3f});
    EXPECT_EQ(game().hasBall, 5);
    StealMoment({1.2f, 0, 0.3f});
    EXPECT_EQ(game().hasBall, 0);
    EXPECT_EQ(stealer().player->playerResult.steals, 1);
    EXPECT_EQ(own->teamResult.StealCount, 1);
    EXPECT_NE(holder().trip, 0) << "the robbed holder stumbles";
}

TEST_F(Steal, FromBehindBelowTheFoulLimitNothingHappens) {
    game().teamStealSuccessLimit = 0;
    own->teamSteals = own->teamSteals2pointArea = 0;
    game().avoidFoul = false;
    ASSERT_GT(game().GetStealFoulLimit(false), 0);
    StealMoment(Behind(1.2f));
    EXPECT_EQ(game().hasBall, 5);
    EXPECT_EQ(game().foul, TeamSide::NotSet);
    EXPECT_EQ(game().teamStealSuccessCount, 0);
    EXPECT_EQ(holder().faint, 0);
}

struct FoulCase {
    bool block;        // a block on a shooter, else a steal from behind
    float fromBasket;  // the fouled player's distance from the basket he attacks
    int freeThrows;
    bool penalty;
};

class FoulFreeThrows : public Steal, public ::testing::WithParamInterface<FoulCase> {};

TEST_P(FoulFreeThrows, OneNearTheBasketForASteal_TwoOrThreeForABlockByTheArc) {
    const FoulCase& c = GetParam();
    // The bot's side attacks the basket at -x on this court.
    Place(holder(), {-BASKETX + c.fromBasket, 0, 0});
    harness.Step();
    GiveBall(holder());
    game().avoidFoul = false;
    if (c.block) {
        holder().doShot(true, true);
        Place(stealer(), Behind(1));
        harness.Step();
        stealer().blockJump = 1;
        stealer().timer = 0.45f;
        game().avoidBlock = false;
        const Vector3 hand = Hand(stealer());
        ball().Reset(hand.x, hand.y, hand.z);
        NextDrawIn(0, 0.01f);
        game().BlockJumpEnd(0);
    } else {
        own->teamSteals = own->teamSteals2pointArea = 99;
        StealMoment(Behind(1.2f));
    }
    ASSERT_EQ(game().foul, TeamSide::Team1);
    EXPECT_EQ(game().foulStick, 0);
    EXPECT_EQ(game().fouledStick, 5);
    EXPECT_EQ(game().penaltyCount, c.freeThrows);
    EXPECT_EQ(game().foulIsPenalty, c.penalty);
    EXPECT_EQ(game().hasBall, -1) << "the ball is knocked loose";
    EXPECT_NE(holder().faint, 0);
    EXPECT_EQ(own->teamResult.FoulCount, 1);
    EXPECT_EQ(stealer().player->playerResult.fouls, 1);
}

INSTANTIATE_TEST_SUITE_P(Fouls, FoulFreeThrows,
                         ::testing::Values(FoulCase{false, 10, 1, true}, FoulCase{false, 16, 0, false},
                                           FoulCase{true, 8, 2, true}, FoulCase{true, 13, 3, true}),
                         testkit::CaseIndex());

}  // namespace
}  // namespace courtrover::testing
