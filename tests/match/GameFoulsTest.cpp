// Fouls and free throws: the foul's banner and whistle, the room cleared around a shooting foul, the
// sideline inbound after another foul, the free-throw spots with the fouled shooter, three free throws at
// the buzzer, the decision of an attempt, and the limits that turn steals into fouls.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "DriverFixture.h"
#include "engine/ui/Text.h"
#include "kit/CaseNames.h"
#include "match/Ball.h"
#include "match/Player.h"

namespace courtrover::testing {
namespace {

using TeamSide = Game::TeamSide;
using Out = Game::Out;
constexpr float BLOCKX = Game::BLOCKX;
constexpr float BLOCKZ = Game::BLOCKZ;

class Fouls : public DriverFixture {
protected:
    void SetUp() override {
        DriverFixture::SetUp();
        game().PreparePeriod();
        game().start = 1;
    }
    // What the defence does when it fouls: the side, the players, the spot, the kind.
    void Foul(int fouler, int fouled, bool shooting, int freeThrows = 0) {
        game().foul = At(fouler).teamSide;
        game().foulStick = fouler;
        game().fouledStick = fouled;
        game().foulPos = At(fouled).pos3d;
        game().foulIsPenalty = shooting;
        game().penaltyCount = freeThrows;
        game().timer = 0;
    }
};

TEST_F(Fouls, AFoulAwayFromTheBasketShowsItsBannerAndRestartsFromTheNearerSideline) {
    court.fakeUser->randomStartAfterFoul = 1;
    Place(At(2), {5, 0, -6});
    Place(At(7), {6, 0, -6});
    Foul(7, 2, false);
    const int banner = DriverFramesUntil([&] { return Played("WhistleIntervention") > 0; }, 60);
    EXPECT_NEAR(banner, 30.5f, 0.5f) << "at half a second";
    EXPECT_EQ(Played("CrowdFoul"), 1);
    const PanelOverlay& overlay = *hud->panelOverlay;
    EXPECT_TRUE(overlay.Visible());
    EXPECT_EQ(overlay.labelTextMain->GetText(), "FOUL");
    EXPECT_EQ(overlay.labelTextSub->GetText(), At(7).player->playerName);
    EXPECT_EQ(game().foulStick, -1);
    DriverFramesUntil([&] { return game().timer > 0.9f; }, 60);
    EXPECT_EQ(At(7).emotion, 0) << "no protest after an ordinary foul";

    DriverFramesUntil([&] { return game().throwin != Out::NotSet; }, 120);
    EXPECT_EQ(game().throwin, Out::Throwin1) << "the fouled side";
    EXPECT_EQ(game().foul, TeamSide::NotSet);
    EXPECT_FALSE(game().throwinFromSide);
    EXPECT_TRUE(Near(game().outPos, {5, 0, -(Game::HALFZ + 0.25f * BLOCKZ)}));
}

TEST_F(Fouls, AShootingFoulClearsRoomAroundTheSpotAndTheFoulerProtests) {
    court.fakeUser->randomStartAfterFoul = 2.5f;
    Place(At(1), {10, 0, 0});
    Place(At(2), {11, 0, 2});
    Place(At(3), {8.5f, 0, -3});
    Place(At(4), {20, 0, 0});
    // Far enough across the court from player 2 that the separation of run targets leaves both alone.
    Place(At(8), {11.5f, 0, -2});
    Foul(1, 8, true, 2);
    DriverFramesUntil([&] { return game().timer >= 0.5f; }, 60);
    // Two blocks away from where each stands, on his side of the fouler.
    EXPECT_FLOAT_EQ(At(2).runTo.x, At(2).pos3d.x + 2 * BLOCKX);
    EXPECT_FLOAT_EQ(At(3).runTo.x, At(3).pos3d.x - 2 * BLOCKX);
    EXPECT_FLOAT_EQ(At(8).runTo.x, At(8).pos3d.x + 2 * BLOCKX);
    EXPECT_FLOAT_EQ(At(4).runTo.x, 20) << "far from the spot";
    EXPECT_EQ(game().foulStick, 1);
    DriverFramesUntil([&] { return game().timer >= 1.25f; }, 60);
    EXPECT_FLOAT_EQ(At(1).rot3d, 45);
    EXPECT_NE(At(1).emotion, 0) << "angry";

    DriverFramesUntil([&] { return game().penalty != TeamSide::NotSet; }, 120);
    EXPECT_EQ(game().penalty, TeamSide::Team2) << "the fouled side shoots";
    EXPECT_EQ(game().foul, TeamSide::NotSet);
    EXPECT_EQ(game().hasBall, 8);
}

TEST_F(Fouls, TheFouledPlayerTakesTheShootersSpotAndEveryoneStandsOnTheLane) {
    // Team 1 shoots at the basket at positive x.
    game().penalty = TeamSide::Team1;
    game().fouledStick = 1;
    game().penaltyCount = 2;
    game().PreparePenalty();
    EXPECT_EQ(game().hasBall, 1);
    EXPECT_EQ(game().lastShot, 1);
    EXPECT_EQ(game().hasCtrl, 1);
    EXPECT_TRUE(Near(At(1).runTo, {5.25f * BLOCKX, 0, 0}));
    EXPECT_TRUE(Near(At(3).runTo, {5 * BLOCKX, 0, 3.5f * BLOCKZ})) << "in the fouled player's place";
    EXPECT_TRUE(Near(At(0).runTo, {3.5f * BLOCKX, 0, -1.5f * BLOCKZ}));
    EXPECT_TRUE(Near(At(5).runTo, {4 * BLOCKX, 0, -2.8f * BLOCKZ}));
    EXPECT_TRUE(Near(At(8).runTo, {6.5f * BLOCKX, 0, -1.8f * BLOCKZ}));
    EXPECT_TRUE(Near(At(1).pos3d, At(1).runTo)) << "snapped";
    EXPECT_TRUE(Near(ball().Position(), {5.45f * BLOCKX, 0, 0}));
    EXPECT_EQ(own->teamResult.FreeThrowAttempts, 1);
    EXPECT_TRUE(hud->penaltyPanel);
    EXPECT_EQ(hud->penaltyPanelSide, TeamSide::Team1);

    // Team 2 shoots at the basket at negative x; its position-3 player was fouled: no swap.
    game().penalty = TeamSide::Team2;
    game().fouledStick = 8;
    game().PreparePenalty();
    EXPECT_EQ(game().hasBall, 8);
    EXPECT_TRUE(Near(At(8).runTo, {-5.25f * BLOCKX, 0, 0}));
    EXPECT_TRUE(Near(At(3).runTo, {-6.5f * BLOCKX, 0, -1.8f * BLOCKZ}));
    EXPECT_EQ(game().hasCtrl, 1) << "no control of an opponent";
}

TEST_F(Fouls, ThreeFreeThrowsAtTheBuzzerAreAllTakenAndEachMadeOneIsAPoint) {
    court.fakeUser->randomPenalty = 1;
    game().time = 24 * 3600;  // the half's time is up
    game().penalty = TeamSide::Team2;
    game().fouledStick = 8;
    game().penaltyCount = 3;
    game().PreparePenalty();
    std::vector<int32_t> counts{game().penaltyCount};
    bool endedDuringFreeThrows = false;
    for (int frame = 0; frame < 3000 && game().end == 0; ++frame) {
        DriverFrame();
        if (game().penaltyCount != counts.back()) counts.push_back(game().penaltyCount);
        endedDuringFreeThrows = endedDuringFreeThrows || (game().end != 0 && game().penaltyCount > 0);
    }
    EXPECT_EQ(counts, (std::vector<int32_t>{3, 2, 1, 0}));
    EXPECT_EQ(opponent->teamResult.FreeThrowAttempts, 3);
    ASSERT_EQ(hud->penaltyResults.size(), 3u) << "each attempt decided once";
    // The shot model decides each attempt; the seeded draws make some and miss others.
    const auto made =
        static_cast<int32_t>(std::count(hud->penaltyResults.begin(), hud->penaltyResults.end(), true));
    ASSERT_GT(made, 0);
    EXPECT_EQ(opponent->teamResult.Score(), made) << "a point for each made one, nothing for a miss";
    EXPECT_EQ(opponent->teamResult.FreeThrowCount, made);
    EXPECT_EQ(opponent->teamResult.FieldGoalCount, 0);
    EXPECT_EQ(At(8).player->playerResult.freethrows, made) << "booked for the shooter";
    EXPECT_EQ(At(8).player->playerResult.points, made);
    EXPECT_EQ(Played("Whistle"), 3) << "one whistle per attempt";
    EXPECT_EQ(game().penalty, TeamSide::NotSet);
    EXPECT_FALSE(hud->penaltyPanel);
    EXPECT_FALSE(endedDuringFreeThrows);
    EXPECT_NE(game().end, 0) << "the half ends after the last attempt";
}

struct MissCase {
    const char* name;
    TeamSide side;
    int shooter;
    // Where the aim's angle draw lies.
    float low, high;
    // The miss points past the basket, away from the shooter.
    bool isLong;
};

class FreeThrowMiss : public Fouls, public ::testing::WithParamInterface<MissCase> {};

// A missed free throw is aimed off the ring: one that points past the basket goes twice as far along the
// court and wide of the ring; one that points short stays as the shot model aimed it.
TEST_P(FreeThrowMiss, ALongMissGoesTwiceAsFarAndWideOfTheRingAShortOneAsAimed) {
    const MissCase& c = GetParam();
    constexpr float R = Game::BASKETRING_R;
    constexpr float kTwoPi = 6.2831855f;
    game().penalty = c.side;
    game().fouledStick = c.shooter;
    game().penaltyCount = 1;
    game().PreparePenalty();
    Stick& shooter = At(c.shooter);
    // Released long before the best moment: the shot model calls it a miss whatever it draws.
    shooter.timer = 0;
    game().penaltyStep = 4;
    const engine::Vector3 from = ball().Position();
    const float d = from.x < 0 ? -1.0f : 1.0f;
    NextDrawIn(c.low, c.high);
    engine::RandomGenerator probe = engine::Random::Generator();
    const float u = probe.Value();
    probe.Value();  // the shot model's verdict
    const float m = probe.Range(1.0f, 1.5f + game().distToBasket(c.shooter) * 0.01f);
    float g = 1.2f * m * R * std::sin(kTwoPi * u);
    float h = m * R * std::cos(kTwoPi * u);
    ASSERT_EQ(g * d > 0, c.isLong) << "the draw points the miss the case's way";
    if (c.isLong) {
        g *= 2;
        if (std::abs(h) < R) h += h < 0 ? -R : R;
    }

    game().Penalty();
    ASSERT_EQ(game().penaltyStep, 98) << "released";
    const engine::Vector3 expected =
        engine::Vector3{g + d * Game::BASKETX - from.x, 0, h - from.z}.Normalized();
    EXPECT_NEAR(ball().dir.x, expected.x, 1e-3f);
    EXPECT_NEAR(ball().dir.z, expected.z, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Fouls, FreeThrowMiss,
                         ::testing::Values(
                             // Team 1 shoots at the basket at positive x, Team 2 at the one at negative x;
                             // an angle near a quarter turn points the miss along the court, close to the
                             // ring's middle line.
                             MissCase{"Team1Long", TeamSide::Team1, 3, 0.2f, 0.3f, true},
                             MissCase{"Team1Short", TeamSide::Team1, 3, 0.7f, 0.8f, false},
                             MissCase{"Team2Long", TeamSide::Team2, 8, 0.7f, 0.8f, true},
                             MissCase{"Team2Short", TeamSide::Team2, 8, 0.2f, 0.3f, false}),
                         testkit::CaseName());

struct DecisionCase {
    const char* name;
    engine::Vector3 at;
    float vy;
    bool bounced;
    bool decided;
};

class FreeThrowDecision : public Fouls, public ::testing::WithParamInterface<DecisionCase> {};

TEST_P(FreeThrowDecision, TheLastAttemptIsDecidedOnceTheBallIsDownOrOut) {
    const DecisionCase& c = GetParam();
    game().penalty = TeamSide::Team1;
    game().penaltyCount = 1;
    game().penaltyStep = 98;
    ball().Reset(c.at.x, c.at.y, c.at.z);
    ball().SetAcceleration(0, c.vy, 0);
    harness.Step();
    ball().bounce = c.bounced ? 1 : 0;
    game().PenaltyEnd();
    EXPECT_EQ(game().penalty == TeamSide::NotSet, c.decided);
    EXPECT_EQ(hud->penaltyResults.size(), c.decided ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Attempts, FreeThrowDecision,
                         ::testing::Values(DecisionCase{"InFlightOverTheCourt", {20, 8, 0}, 5, false, false},
                                           DecisionCase{
                                               "OverTheEndLine", {Game::HALFX + 0.5f, 8, 0}, 5, false, true},
                                           DecisionCase{"Bounced", {20, 1, 0}, 5, true, true}),
                         testkit::CaseIndex());

TEST_F(Fouls, AnAttemptBeforeTheLastWaitsForTheReboundBeforeTheNextIsSetUp) {
    game().penalty = TeamSide::Team1;
    game().penaltyCount = 2;
    game().penaltyStep = 98;
    ball().Reset(Game::HALFX + 1, 8, 0);
    ball().SetAcceleration(0, 5, 0);
    harness.Step();
    game().PenaltyEnd();
    EXPECT_TRUE(game().penaltyResultSet) << "decided: its result shows";
    EXPECT_EQ(game().penaltyCount, 2) << "no next attempt before the ball is down for 3 s";
    ball().bounce = 1;
    ball().flyTime = 3.1f;
    game().PenaltyEnd();
    EXPECT_EQ(game().penaltyCount, 1);
    EXPECT_EQ(game().penaltyStep, 0) << "the next attempt is set up";
    EXPECT_FALSE(game().penaltyResultSet);
}

struct StealFoulCase {
    int32_t limit, limit2, increase, increase2;
    bool askedFirst;
    int32_t first, first2, grown, grown2;
};

class StealFoulLimit : public Fouls, public ::testing::WithParamInterface<StealFoulCase> {};

TEST_P(StealFoulLimit, ComesFromTheTuningAndGrowsByItsIncrement) {
    const StealFoulCase& c = GetParam();
    GamePlay& tuning = game().gamePlay;
    tuning.StealFoulLimit = c.limit;
    tuning.StealFoulLimit2pointArea = c.limit2;
    tuning.IncreaseStealFoulLimit = c.increase;
    tuning.IncreaseStealFoulLimit2pointArea = c.increase2;
    if (c.askedFirst) {
        EXPECT_EQ(game().GetStealFoulLimit(false), c.first);
        EXPECT_EQ(game().GetStealFoulLimit(true), c.first2);
    }
    game().IncreaseStealFoulLimit(false);
    game().IncreaseStealFoulLimit(true);
    EXPECT_EQ(game().GetStealFoulLimit(false), c.grown);
    EXPECT_EQ(game().GetStealFoulLimit(true), c.grown2);
}

INSTANTIATE_TEST_SUITE_P(Tunings, StealFoulLimit,
                         ::testing::Values(StealFoulCase{0, 0, 2, 1, true, 3, 4, 5, 5},
                                           StealFoulCase{0, 0, 2, 1, false, 3, 4, 5, 5},
                                           StealFoulCase{6, 2, 0, 3, true, 6, 2, 6, 5}),
                         testkit::CaseIndex());

}  // namespace
}  // namespace courtrover::testing
