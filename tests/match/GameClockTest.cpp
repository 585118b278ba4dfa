// The match clock: the clock rates from the stadium's durations, halves and overtimes counted in frames of
// open play, the shot clock's warnings, endless overtimes, the last attack at the buzzer, the end-of-match
// sequence on the tuning's timings, the wait between periods, the booking of a basket and the pauses of the
// application.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DriverFixture.h"
#include "TournamentFinal.h"
#include "competition/TournamentsManager.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "kit/CaseNames.h"
#include "match/Ball.h"
#include "match/GameStadium.h"
#include "match/Joypad.h"
#include "match/MatchManager.h"
#include "match/Player.h"
#include "match/TrophyAward.h"

namespace courtrover::testing {
namespace {

using TeamSide = Game::TeamSide;
// The match time counts 3600 to the game minute, so 60 units make one game second.
constexpr float kMinute = 3600;

// The tests drive the match at different depths. UpdateTime alone moves the clock,
// EndPeriodAndGame adds the steps after the buzzer, and DriverFrame and DriverFramesUntil run
// whole frames. Where a test calls the steps itself, it must also set or advance the state that it
// leaves out, such as the timers.
class MatchClock : public DriverFixture {
protected:
    // The first period under way: play started, a Team 1 player holding the ball.
    void OpenPlay() {
        game().PreparePeriod();
        game().start = 1;
        GiveBall(At(0));
    }
    // Runs the clock step until the period ends; answers how many steps it took.
    int StepsUntilThePeriodEnds(int most) {
        // The step that ends the period is counted, and -1 means that the limit was reached first.
        // end must be 0 on entry, or the first step would already pass for the buzzer; that is why
        // callers clear it after PreparePeriod.
        for (int steps = 1; steps <= most; ++steps) {
            game().UpdateTime();
            if (game().end != 0) return steps;
        }
        return -1;
    }
};

TEST(MatchClockRates, TheStadiumsDurationsSetTheGameSecondsPerRealSecond) {
    struct Case {
        int32_t seconds;
        bool overtime;
        float step;
    };
    // The regular duration covers both halves: 150 s give 75 s a half, and 24 game minutes are
    // 1440 s, so 1440 / 75 = 19.2. An overtime has its duration to itself: 5 game minutes are 300
    // s, and 300 / 30 = 10.
    for (const Case& c :
         {Case{150, false, 19.2f}, Case{30, true, 10}, Case{10, false, 288}, Case{4, true, 75}})
        EXPECT_FLOAT_EQ(Game::CalculateTimeStep(c.seconds, c.overtime), c.step) << c.seconds;
}

TEST_F(MatchClock, AHalfIs4500FramesOfOpenPlayAndAnOvertime1800) {
    OpenPlay();
    EXPECT_EQ(game().period, 1);
    EXPECT_EQ(game().time, 0);
    // At 60 frames a second the rate of 19.2 is also the number of units per frame: 4500 × 19.2 =
    // 86400, which is 24 minutes of 3600.
    EXPECT_EQ(StepsUntilThePeriodEnds(5000), 4500);
    EXPECT_EQ(Played("Horn"), 1) << "the buzzer";

    game().PreparePeriod();
    game().end = 0;
    game().start = 1;
    GiveBall(At(0));
    EXPECT_EQ(game().time, 24 * kMinute);
    EXPECT_EQ(StepsUntilThePeriodEnds(5000), 4500);
    EXPECT_EQ(game().endMatch, 0) << "a tie is no end";

    game().PreparePeriod();
    game().end = 0;
    game().start = 1;
    GiveBall(At(0));
    EXPECT_EQ(game().period, 3);
    // 1800 frames × 10 units make 18000, the 5 minutes of an overtime.
    EXPECT_EQ(StepsUntilThePeriodEnds(5000), 1800);
    EXPECT_EQ(Played("Horn"), 3);
}

TEST_F(MatchClock, TheClockStandsDuringEveryStoppage) {
    struct Case {
        const char* name;
        void (*set)(Game&);
    };
    // Each case sets a single condition, so each one has to stop the clock without help from the
    // others.
    const Case cases[] = {
        {"TipOff", [](Game& g) { g.kickoff = 1; }},
        {"Basket", [](Game& g) { g.goal = TeamSide::Team2; }},
        {"BallOut", [](Game& g) { g.out = Game::Out::Throwin1; }},
        {"Inbound", [](Game& g) { g.throwin = Game::Out::Throwin2; }},
        {"Foul", [](Game& g) { g.foul = TeamSide::Team1; }},
        {"FreeThrows", [](Game& g) { g.penalty = TeamSide::Team1; }},
        {"Replay", [](Game& g) { g.playbackModeActive = true; }},
        {"NotStarted", [](Game& g) { g.start = 0; }},
        {"Dunking", [](Game& g) { g.HasBall()->dunk = 1; }},
        {"Tutorial", [](Game& g) { g.isTutor = true; }},
        {"Frozen", [](Game&) { engine::Time::SetTimeScale(0); }},
    };
    OpenPlay();
    for (const Case& c : cases) {
        // One step in open play first makes the time greater than 0, so the comparison below is
        // not between two zeros of a clock that has yet to start.
        game().UpdateTime();
        const float before = game().time;
        ASSERT_GT(before, 0);
        c.set(game());
        game().UpdateTime();
        EXPECT_EQ(game().time, before) << c.name;
        // Everything a case may have set is put back, whichever case ran; otherwise one stoppage
        // would hide whether the next one works. The time scale belongs to the engine and not to
        // the match, so it needs its own reset.
        game().kickoff = 0;
        game().goal = game().foul = game().penalty = TeamSide::NotSet;
        game().out = game().throwin = Game::Out::NotSet;
        game().playbackModeActive = game().isTutor = false;
        game().start = 1;
        At(0).dunk = 0;
        engine::Time::SetTimeScale(1);
    }
}

// The shot clock loses 1/30 a frame, two of its seconds per real second. After 600 frames it reads
// 24.999 - 20 = 4.999, just under 5, and the further warnings come 30 frames apart, as it falls
// below 4, 3, 2 and 1. After 747 frames it reads 24.999 - 24.9 = 0.099, the first value under 0.1.
TEST_F(MatchClock, TheShotClockWarnsFiveTimesAndRunsOutAt747Frames) {
    OpenPlay();
    EXPECT_FLOAT_EQ(game().timeShot, 24.999f);
    std::vector<int> warnings;
    int runOut = -1;
    for (int frame = 1; frame <= 800; ++frame) {
        // The sound count is compared before and after the step, which gives the exact frame of
        // each warning and not just their total.
        const int before = Played("ShotClockWarning");
        game().UpdateTime();
        if (Played("ShotClockWarning") > before) warnings.push_back(frame);
        if (runOut < 0 && game().timeShot < 0.1f) runOut = frame;
    }
    EXPECT_EQ(warnings, (std::vector<int>{600, 630, 660, 690, 720}));
    EXPECT_EQ(runOut, 747);
    EXPECT_EQ(game().timeShot, 0) << "it stops at 0";

    // Indices 0 to 4 are Team 1 and 5 to 9 are Team 2, so a last touch by 6 changes the side and
    // brings back the full time.
    game().lastTouch = 6;
    game().UpdateTime();
    EXPECT_FLOAT_EQ(game().timeShot, 24.999f) << "the other side has the ball";
    game().hasBall = -1;
    game().UpdateTime();
    EXPECT_FLOAT_EQ(game().timeShot, 24.999f) << "a loose ball stops the shot clock";
}

TEST_F(MatchClock, TiesGoOnToOvertimesFromMinute48AndTheFirstOvertimeKeepsItsScore) {
    // Two calls reach the second half without playing the first, because PreparePeriod moves the
    // period on by itself.
    game().PreparePeriod();
    game().PreparePeriod();
    EXPECT_EQ(game().period, 2);
    SetScores(50, 50);
    // A value other than 0 is needed here, so that the 0 expected below proves that the overtime
    // resets it.
    game().overtimeAnimation = 2;
    game().PreparePeriod();
    EXPECT_EQ(game().period, 3);
    EXPECT_EQ(game().time, 48 * kMinute);
    EXPECT_EQ(game().overtimeScoreAtStart, 50);
    EXPECT_TRUE(own->teamResult.wasOvertime);
    EXPECT_TRUE(opponent->teamResult.wasOvertime);
    EXPECT_EQ(game().overtimeAnimation, 0) << "the overtime banner shows again";
    // The second overtime starts at 58 each, but the stored score must stay at 50: it belongs to
    // the start of the first overtime and is not taken again.
    SetScores(58, 58);
    game().overtimeAnimation = 2;
    game().PreparePeriod();
    EXPECT_EQ(game().period, 3) << "every overtime is the third period";
    EXPECT_EQ(game().time, 48 * kMinute);
    EXPECT_EQ(game().overtimeScoreAtStart, 50);
    EXPECT_EQ(game().overtimeAnimation, 0);
}

// One period that has just run out: its number, the two scores, and the endMatch expected after
// the buzzer, 1 when the match is over and 0 when it goes on.
struct PeriodEndCase {
    const char* name;
    int32_t period;
    int32_t team1, team2;
    int32_t endMatch;
};

class PeriodEnd : public MatchClock, public ::testing::WithParamInterface<PeriodEndCase> {};

TEST_P(PeriodEnd, OnlyAPeriodFromTheSecondOnWithAWinnerEndsTheMatchAndTheStateIsSaved) {
    const PeriodEndCase& c = GetParam();
    game().period = c.period;
    game().start = 1;
    GiveBall(At(0));
    // The table holds the minute at which each period ends. Starting right there lets a single
    // UpdateTime sound the buzzer.
    game().time = static_cast<float>(Game::timeTable[static_cast<size_t>(c.period)]) * kMinute;
    SetScores(c.team1, c.team2);
    // A player index left over from an earlier foul, which the end of the period must clear to -1.
    game().foulStick = 3;
    game().UpdateTime();
    EXPECT_EQ(game().end, 1);
    EXPECT_EQ(game().endMatch, c.endMatch);
    EXPECT_EQ(game().foulStick, -1);
    const std::optional<GameState> saved = MatchManager::Instance()->GetLocalGameState(true);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Score, c.team1);
    EXPECT_EQ(saved->ScoreOpponent, c.team2);
    // The saved time is in whole minutes, unlike the running match time with its 3600 units to the
    // minute.
    EXPECT_EQ(saved->GameTime, Game::timeTable[static_cast<size_t>(c.period)]);
    EXPECT_EQ(saved->MatchEnded, c.endMatch == 1);
}

// The 5:3 after the first half shows that a lead alone is not enough, and the two ties show that a
// late period alone is not enough either.
INSTANTIATE_TEST_SUITE_P(Periods, PeriodEnd,
                         ::testing::Values(PeriodEndCase{"FirstHalfLead", 1, 5, 3, 0},
                                           PeriodEndCase{"SecondHalfTie", 2, 5, 5, 0},
                                           PeriodEndCase{"SecondHalfWin", 2, 6, 5, 1},
                                           PeriodEndCase{"OvertimeTie", 3, 7, 7, 0},
                                           PeriodEndCase{"OvertimeLoss", 3, 7, 9, 1}),
                         testkit::CaseIndex());

TEST_F(MatchClock, ThePeriodWaitsForTheLastAttackAndAReplayAndFreeThrows) {
    struct Case {
        const char* name;
        void (*set)(Game&, Ball&);
        bool mayEnd;
    };
    // A held ball or one that has bounced ends the attack, and so does a ball out of play, even
    // while it still moves. A running replay or pending free throws hold the period open
    // regardless, as the last case shows with the ball in hand. An undecided replay holds it open
    // until the bounce.
    const Case cases[] = {
        {"BallHeld", [](Game& g, Ball&) { g.hasBall = 0; }, true},
        {"ShotInTheAir", [](Game&, Ball& b) { b.SetAcceleration(0, 5, 0); }, false},
        {"ShotDown", [](Game&, Ball& b) { b.bounce = 1; }, true},
        {"BallOut", [](Game& g, Ball& b) { (b.SetAcceleration(0, 5, 0), g.out = Game::Out::Throwin1); },
         true},
        {"ReplayPlays", [](Game& g, Ball&) { g.replay = TeamSide::Team1; }, false},
        {"ReplayDecisionPending",
         [](Game& g, Ball& b) { (b.SetAcceleration(0, 5, 0), g.replayLastScore = true); }, false},
        {"ReplayDecidedByTheBounce", [](Game& g, Ball& b) { (b.bounce = 1, g.replayLastScore = true); },
         true},
        {"FreeThrowsPending", [](Game& g, Ball&) { (g.hasBall = 0, g.penalty = TeamSide::Team2); }, false},
    };
    for (const Case& c : cases) {
        // Each case starts from a ball 3 m up that nobody holds and that has not bounced, with the
        // earlier case's settings removed.
        ball().Reset(0, 3, 0);
        game().hasBall = -1;
        game().out = Game::Out::NotSet;
        game().replay = game().penalty = TeamSide::NotSet;
        game().replayLastScore = false;
        c.set(game(), ball());
        harness.Step();
        EXPECT_EQ(game().IsLastAttackAndReplayFinished(), c.mayEnd) << c.name;
    }
    EXPECT_FALSE(game().replayLastScore) << "a bounced ball decided the replay";
}

TEST_F(MatchClock, AShotReleasedAtTheBuzzerEndsTheHalfOnceDownAndABasketBreakingATieWins) {
    game().period = 2;
    game().start = 1;
    SetScores(40, 40);
    Place(At(0), {Game::BASKETX - 3, 0, 0});
    GiveBall(At(0));
    // Ten units are less than one step of 19.2, so the time runs out on the first frame, while the
    // shot is still in the air.
    game().time = 48 * kMinute - 10;
    ball().Reset(Game::BASKETX - 3, 2.4f, 0);
    ball().ShotTo(Game::BASKETX, 0, false);
    game().hasBall = -1;
    // The ball was launched directly and not by a player's shot move, so the test fills in who had
    // it, who shot and what the shot is worth.
    game().hadBall = game().lastShot = 0;
    game().shotPoints = 2;
    int endedAt = -1;
    bool booked = false;
    for (int frame = 1; frame <= 240 && endedAt < 0; ++frame) {
        harness.Step();
        // The flag guards against booking the basket again on later frames, which would add
        // another two points each time.
        if (ball().isGoal && !booked) {
            booked = true;
            EXPECT_EQ(game().end, 0) << "the time ran out while the ball flew";
            // What the ball check does with the basket.
            game().goal = TeamSide::Team1;
            game().CountGoalInTeamResult();
        }
        game().UpdateTime();
        game().EndPeriodAndGame();
        if (game().end != 0) endedAt = frame;
    }
    ASSERT_TRUE(booked);
    ASSERT_GT(endedAt, 0);
    EXPECT_GE(game().time, 48 * kMinute);
    EXPECT_GT(ball().bounce, 0) << "the half ended with the ball down";
    EXPECT_EQ(game().won, TeamSide::Team1);
    // UpdateTime sets endMatch to 1 and EndPeriodAndGame, called right after it, moves it to 2 in
    // the same frame, so 1 is not seen here.
    EXPECT_GE(game().endMatch, 2);
}

TEST_F(MatchClock, TheEndOfTheMatchRunsOnTheTuningsTimingsWithoutATrophy) {
    game().period = 2;
    game().start = 1;
    GiveBall(At(0));
    SetScores(3, 7);
    game().time = 48 * kMinute;
    game().UpdateTime();
    ASSERT_EQ(game().endMatch, 1);
    // Each entry pairs a new endMatch value with the timer at the moment of the change. Values
    // passed through within one call leave no entry.
    std::vector<std::pair<int32_t, float>> steps;
    int32_t last = game().endMatch;
    // 1100 frames are a little over 18 s, enough for the last change after 16 s; the limit keeps a
    // stuck sequence from looping forever.
    for (int frame = 0; frame < 1100 && game().endMatch != 7; ++frame) {
        game().EndPeriodAndGame();
        if (game().endMatch != last) {
            steps.emplace_back(game().endMatch, game().timer);
            last = game().endMatch;
        }
        harness.Step();
        // The sequence reads these timers but does not advance them, so the loop does it, after
        // the check, by one frame's time.
        game().timer += Game::deltaTime();
        game().timerSound += Game::deltaTime();
    }
    ASSERT_EQ(steps.size(), 4u);
    EXPECT_EQ(steps[0].first, 2);
    EXPECT_EQ(steps[1].first, 5) << "3 to 5 in the same frame: there is no trophy";
    EXPECT_GT(steps[1].second, 1);
    // The change must come on the first frame past the mark; one and a half frames of slack allow
    // for rounding in the summed timer.
    EXPECT_LT(steps[1].second, 1 + 1.5f / 60);
    EXPECT_EQ(steps[2].first, 6);
    EXPECT_GT(steps[2].second, 6);
    EXPECT_LT(steps[2].second, 6 + 1.5f / 60);
    EXPECT_EQ(steps[3].first, 7);
    EXPECT_GT(steps[3].second, 16);
    EXPECT_EQ(game().won, TeamSide::Team2);
    EXPECT_EQ(Played("CrowdEndGame"), 1);
    EXPECT_EQ(hud->statsAfterGame, 1) << "shown once: the menu stayed open";
    EXPECT_EQ(hud->backToMenuSteps, 1);
    // Five full spells of 3 s fit into the 16 s that the sequence takes.
    EXPECT_GE(Played("CrowdExcite"), 5) << "every 3 s while the match has ended";
}

TEST_F(MatchClock, AWonTournamentFinalShowsTheTrophyAwardUntilTheUserSkips) {
    court.joypad->ignoreInput = true;  // the test sets the buttons by hand
    TrophyAward& award = engine::SceneObject::Create("TrophyAward").AddComponent<TrophyAward>();
    award.lookAt = &engine::SceneObject::Create("LookAt").GetTransform();
    // Each spot has its own index as x, so a player's position tells which spot he was given:
    // player 2 must stand at x = 2.
    for (size_t i = 0; i < award.playerPositions.size(); ++i) {
        engine::Transform& spot = engine::SceneObject::Create("Spot").GetTransform();
        spot.SetPosition({static_cast<float>(i), 0, 20});
        award.playerPositions[i] = &spot;
    }
    court.stadium->tropyhAward = &award;
    court.global->trophy3D = &engine::SceneObject::Create("Trophy");
    PlayTournamentFinal("Cup");

    // The test enters the sequence directly at its first stage, without playing up to a buzzer.
    game().endMatch = 1;
    game().end = 1;
    SetScores(9, 4);
    // 60 frames make exactly 1 s and the timer has to be past it, hence 61.
    EXPECT_EQ(DriverFramesUntil([&] { return game().endMatch == 3; }, 120), 61);
    EXPECT_EQ(DriverFramesUntil([&] { return game().endMatch == 4; }, 300), 180);
    EXPECT_FALSE(hud->pauseButton) << "hidden for the award";
    EXPECT_TRUE(game().isTrophyAwardVisible);
    EXPECT_TRUE(award.IsAwardShown());
    EXPECT_EQ(award.Holder(), &At(Game::TrophyHolder));
    EXPECT_EQ(At(2).pos3d, (engine::Vector3{2, 0, 20}));
    EXPECT_FALSE(At(7).Owner().ActiveSelf()) << "the losers leave the picture";
    // Without a trophy the statistics come just after 6 s. Here the timer is well beyond that and
    // the stage must still be 4, because the award waits for the user.
    DriverFramesUntil([&] { return game().timer > 8.1f; }, 400);
    EXPECT_EQ(game().endMatch, 4) << "no skip without a press";
    EXPECT_TRUE(game().canSkipSequence);
    court.joypad->button1 = 1;
    DriverFrame();
    EXPECT_FLOAT_EQ(game().timer, 6) << "on the statistics' time";
    EXPECT_EQ(game().endMatch, 6) << "the same press leads on to the statistics";
    EXPECT_EQ(hud->statsAfterGame, 1);
    // The manager is reached through its shared instance, so the test takes the running tournament
    // out again.
    TournamentsManager::Instance()->runningTournamentUID.clear();
}

TEST_F(MatchClock, BetweenHalvesTheStatisticsShowAndTheBotStartsTheSecondHalfAfterItsWait) {
    OpenPlay();
    court.fakeUser->randomStartNextPeriod = 1;
    game().time = 24 * kMinute;
    game().UpdateTime();
    ASSERT_EQ(game().end, 1);
    const int shown = DriverFramesUntil([&] { return !hud->statsAfterPeriod.empty(); }, 300);
    // The first frame past 2 s: 120 frames only reach the mark.
    EXPECT_EQ(shown, 121) << "after ShowStatsAfterPeriodSeconds";
    EXPECT_EQ(hud->statsAfterPeriod.front(), 1);
    EXPECT_TRUE(At(0).dontRun) << "everybody walks off";
    const int started = DriverFramesUntil([&] { return game().period == 2; }, 300);
    EXPECT_EQ(started, 61) << "the bot's second";
    EXPECT_EQ(game().end, 0);
    EXPECT_EQ(game().start, 0);
    EXPECT_EQ(game().kickoff, 1);
    EXPECT_FALSE(hud->pauseMenuOpen);

    // The user closes the statistics after the second half: the overtime starts at once.
    game().start = 1;
    game().kickoff = 0;
    GiveBall(At(0));
    game().time = 48 * kMinute;
    game().UpdateTime();
    // The list still holds the entry of the first half, so being non-empty proves nothing now; its
    // last entry has to be 2.
    DriverFramesUntil([&] { return !hud->statsAfterPeriod.empty() && hud->statsAfterPeriod.back() == 2; },
                      300);
    // Closing the menu stands for the user's press. With no points scored the match is tied, so
    // the next frame opens period 3 and does not end the match.
    hud->pauseMenuOpen = false;
    DriverFrame();
    EXPECT_EQ(game().period, 3);
}

TEST_F(MatchClock, AfterTheFirstHalfThePlayersWalkOffBeyondTheNearSidelineInTurn) {
    OpenPlay();
    game().time = 24 * kMinute;
    game().UpdateTime();
    Stick& first = At(0);
    Stick& last = At(9);
    // end keeps counting frames after the buzzer. Player i sets off between 10 × i and 10 × i + 45
    // frames, so at 47 the first must be on his way while the last, due at 90 or later, is not.
    DriverFramesUntil([&] { return game().end > 10 * 0 + 45 + 1; }, 100);
    EXPECT_LT(first.runTo.z, -9 * Game::BLOCKZ) << "the first player goes within 45 frames at most";
    EXPECT_GT(last.runTo.z, -9 * Game::BLOCKZ) << "the last waits 90 frames and more";
    DriverFramesUntil([&] { return game().end > 10 * 9 + 45 + 1; }, 200);
    // The rows are staggered by a quarter block per index: player 9 goes to -10 - 2.25 = -12.25
    // blocks.
    EXPECT_FLOAT_EQ(last.runTo.z, -10 * Game::BLOCKZ - 0.25f * 9 * Game::BLOCKZ);
    EXPECT_FLOAT_EQ(last.runTo.x, Game::HALFX - last.basePos.x * 0.5f) << "team 2 toward its end";
    EXPECT_TRUE(last.dontRun);
}

TEST_F(MatchClock, ABasketIsBookedForTheScoringSideItsPasserAndItsShooter) {
    // The shooter's role is fixed here because the basket is also counted under the role he plays.
    At(2).player->roleApplied = PlayerRole::Wing;
    game().time = 30 * kMinute;
    game().goal = TeamSide::Team1;
    game().shotPoints = 3;
    game().lastPass = 1;
    game().lastShot = 2;
    game().CountGoalInTeamResult();
    const TeamResult& result = own->teamResult;
    EXPECT_EQ(result.Score(), 3);
    EXPECT_EQ(result.FieldGoalCount, 1);
    EXPECT_EQ(result.FieldGoalPoints, 3);
    EXPECT_EQ(result.ThreePointerCount, 1);
    EXPECT_EQ(result.ThreePointerPoints, 3);
    EXPECT_EQ(result.AssistCount, 1);
    EXPECT_EQ(At(1).player->playerResult.assists, 1);
    EXPECT_FLOAT_EQ(result.ScoredFirstGoalMinutes, 30);
    EXPECT_EQ(result.ScoredPost, 0);
    EXPECT_EQ(result.ScoredWing, 1) << "the shooter plays on the wing";
    EXPECT_EQ(result.ScoredGuard, 0);

    // A free throw of the other side: one point, no assist for a pass of the other team.
    game().goal = TeamSide::NotSet;
    // With goal unset, the side shooting free throws gets the point. The last pass is still player
    // 1's, so this also shows that a Team 1 pass earns Team 2 no assist.
    game().penalty = TeamSide::Team2;
    game().shotPoints = 1;
    game().time = 31 * kMinute;
    game().CountGoalInTeamResult();
    EXPECT_EQ(opponent->teamResult.Score(), 1);
    EXPECT_EQ(opponent->teamResult.FreeThrowCount, 1);
    EXPECT_EQ(opponent->teamResult.FreeThrowPoints, 1);
    EXPECT_EQ(opponent->teamResult.FieldGoalCount, 0);
    EXPECT_EQ(opponent->teamResult.AssistCount, 0);

    game().goal = TeamSide::Team2;
    game().penalty = TeamSide::NotSet;
    game().shotPoints = 2;
    game().dunkReleased = true;
    // Two baskets of 2 on top of the free throw bring Team 2 to 5 against 3, and each call counts
    // a dunk of its own.
    game().CountGoalInTeamResult();
    game().CountGoalInTeamResult();
    EXPECT_EQ(opponent->teamResult.DunkCount, 2);
    EXPECT_FLOAT_EQ(opponent->teamResult.ScoredLastGoalMinutes, 31);
    EXPECT_EQ(result.biggestScoreDeficit, 2) << "5 against 3";
}

// The shooter's role, not the passer's, books the basket under the post's, the wing's or the guard's count.
TEST_F(MatchClock, EachBasketCountsForTheRoleItsShooterPlays) {
    struct Case {
        PlayerRole shooter;
        PlayerRole passer;
        int post, wing, guard;
    };
    // Passer and shooter have different roles in each case, so booking under the wrong one shows
    // up. A shooter with the bench role counts under none of the three.
    for (const Case& c : {Case{PlayerRole::Post, PlayerRole::Guard, 1, 0, 0},
                          Case{PlayerRole::Wing, PlayerRole::Post, 0, 1, 0},
                          Case{PlayerRole::Guard, PlayerRole::Wing, 0, 0, 1},
                          Case{PlayerRole::Bench, PlayerRole::Post, 0, 0, 0}}) {
        // The result adds up over calls, so it is emptied for each case to keep the expected
        // counts at 0 or 1.
        own->teamResult.Reset();
        At(1).player->roleApplied = c.passer;
        At(2).player->roleApplied = c.shooter;
        game().goal = TeamSide::Team1;
        game().shotPoints = 2;
        game().lastPass = 1;
        game().lastShot = 2;
        game().CountGoalInTeamResult();
        const TeamResult& result = own->teamResult;
        const std::string role(engine::EnumToName(c.shooter).value_or("?"));
        EXPECT_EQ(result.ScoredPost, c.post) << role;
        EXPECT_EQ(result.ScoredWing, c.wing) << role;
        EXPECT_EQ(result.ScoredGuard, c.guard) << role;
    }
}

TEST_F(MatchClock, ASideWhoseFirstLineUpSlotHasNoCardStillScores) {
    // The set-up gives a line-up slot without a card a card of its own, which belongs to no team.
    At(0).player = std::make_shared<Player>();
    // Slots 0 and 5 come first in their line-ups, so both sides lose the card from which a team
    // might be looked up; the shooters, 2 and 7, keep theirs.
    At(5).player = std::make_shared<Player>();
    game().goal = TeamSide::Team1;
    game().shotPoints = 2;
    game().lastShot = 2;
    game().CountGoalInTeamResult();
    game().goal = TeamSide::Team2;
    game().shotPoints = 3;
    game().lastShot = 7;
    game().CountGoalInTeamResult();
    EXPECT_EQ(own->teamResult.Score(), 2);
    EXPECT_EQ(opponent->teamResult.Score(), 3);
    EXPECT_TRUE(game().IsTeamLeading(TeamSide::Team2)) << "and the sides' scores are read from the teams";
}

TEST_F(MatchClock, PausesOfTheApplicationAreMeasuredOnTheEnginesRealTimeClock) {
    // Away for some real seconds, while the device's clock may jump (a time-zone or daylight-saving change).
    const auto pause = [&](double seconds, int64_t wallClockJump) {
        game().OnApplicationPause(true);
        engine::ManualClock& clock = harness.Clock();
        clock.Advance(seconds);
        // Ticks run at ten million a second. The real time elapsed is taken off the wall time
        // before the jump is added, and kHour below uses the same unit.
        const int64_t start = clock.UtcTicks() - static_cast<int64_t>(clock.RealSeconds() * 1e7);
        clock.SetUtcTicks(start + wallClockJump);
        game().OnApplicationPause(false);
    };
    constexpr int64_t kHour = 3600LL * 10000000;
    pause(2, kHour);
    ASSERT_EQ(hud->dialogs.size(), 1u);
    EXPECT_TRUE(hud->dialogs[0].tryAgain) << "2 s, whatever the device's clock did";
    EXPECT_EQ(hud->dialogs[0].reason, "background");
    // The pauses add up: 2, then 4.5, then 6.1 s. Play may go on after the second but not after
    // the third, and the hour's jump either way must not count.
    pause(2.5, -kHour);
    EXPECT_TRUE(hud->dialogs[1].tryAgain) << "4.5 s in all";
    pause(1.6, 0);
    EXPECT_FALSE(hud->dialogs[2].tryAgain) << "6.1 s in all";
    game().endMatch = 6;
    pause(10, 0);
    EXPECT_TRUE(hud->dialogs[3].tryAgain) << "a finished match may always go on";
    game().suppressApplicationPauseDialog = true;
    pause(1, 0);
    EXPECT_EQ(hud->dialogs.size(), 4u) << "none during the intro";
}

}  // namespace
}  // namespace courtrover::testing
