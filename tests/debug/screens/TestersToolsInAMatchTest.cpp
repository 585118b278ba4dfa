// The testers' tools in a whole match as the game builds the stadium scene, headless: the debug overlay's
// cheats and the test windows pressed by caption on the immediate-mode pass, their effect read from the
// match (the clock, the score, the foul, the ball holders).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "competition/StadiumManager.h"
#include "debug/DebugHUD.h"
#include "debug/FPSLimiter.h"
#include "debug/screens/FPSDisplay.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Gui.h"
#include "framework/GameProfile.h"
#include "kit/BuildTypeForTheTest.h"
#include "kit/EngineHarness.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/MatchManager.h"
#include "match/Player.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/HUD.h"
#include "match_presentation/screens/MatchScreens.h"
#include "match_presentation/screens/ShortStadiumMatch.h"
#include "services/GameEngineAdsFrameplay.h"
#include "ui/UiTemplates.h"

namespace courtrover {
namespace {

// Loads the stadium match without a screen, steps it to the moment a tool needs and presses the
// testers' buttons by caption. StartMatch runs the intro to its end, InOpenPlay goes on until a
// player holds the ball, and OpenPage opens the overlay's page. The effect is then read from the
// game, the teams and the ball, at once or within a limited number of frames. Holder indexes are
// -1 for nobody; those below the team's stick count belong to the user's team and the rest to the
// opponents.
class TestersToolsInAMatch : public ShortStadiumMatch {
protected:
    // The match after its intro, at the tip-off.
    Game& StartMatch() {
        Game& game = LoadMatch();
        // The frame limit turns an intro that never ends into a failure instead of a hang. EXPECT
        // is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(harness.StepUntil([&] { return game.intro == 0; }, 2400)) << "the intro ends";
        return game;
    }
    // Open play with a player on the ball.
    Game& InOpenPlay() {
        Game& game = StartMatch();
        EXPECT_TRUE(harness.StepUntil(
            [&] {
                // The last holder must equal the current one, because the cheats act on the last
                // holder; without this a test could press while the ball is changing hands.
                return game.start == 1 && game.hasBall >= 0 && game.hadBall == game.hasBall &&
                       game.isGameRunning();
            },
            900));
        return game;
    }
    // The overlay is looked up on each call, since a restart replaces the scene and a kept
    // reference would go stale. It needs a loaded match with its HUD in place.
    DebugHUD& Overlay() { return *dynamic_cast<HUD*>(Global::global()->hud.Get())->debugHUD; }
    void Press(const std::string& caption) {
        engine::Gui::Current().PressButton(caption);
        harness.Step();
    }
    // The page open: the match holds every player in place.
    void OpenPage() {
        // The button is pressed only while the page is closed, so the helper can be called in
        // either state. A failing ASSERT leaves this helper alone and not the test that called it.
        if (!Overlay().IsPageOpen()) Press(DebugHUD::kOptionsCaption);
        ASSERT_TRUE(Overlay().IsPageOpen());
    }
    void PenaltyFrom(float fromBasket, int freeThrows);
    static int Score(bool own) {
        TeamManager* teams = TeamManager::Instance();
        return (own ? teams->teamOwn : teams->teamOpponent)->teamResult.Score();
    }
};

TEST_F(TestersToolsInAMatch, EndPeriodEndsTheRunningHalfAtTheNextClockCheck) {
    Game& game = InOpenPlay();
    // A frame is 4.8 game seconds: the half has far more than the frames below left.
    ASSERT_GT(game.TimeLeftThisPeriod(), 600) << "the half has time left";
    OpenPage();
    Press("EndPeriod");
    EXPECT_FALSE(Overlay().IsPageOpen()) << "the page closes";
    // 60 frames of 4.8 game seconds are 288, well short of the 600 still on the clock, so the half
    // can end in time only through the cheat.
    EXPECT_TRUE(harness.StepUntil([&] { return game.end != 0; }, 60)) << "the half ends";
    EXPECT_EQ(game.period, 1);
}

TEST_F(TestersToolsInAMatch, RestartStopsTheStadiumsAdvertSessionBeforeTheSceneLoadsAgain) {
    Game& game = InOpenPlay();
    OpenPage();
    GameEngineAdsFrameplay& adverts = *GameEngineAdsFrameplay::Instance();
    // The session is marked active by hand so that the restart has one to stop. Clearing the calls
    // afterwards makes the first recorded call one that the restart caused.
    adverts.sessionActive = true;
    GameEngineAdsFrameplay::Frameplay().ClearCalls();
    // This reference turns false once the old object is destroyed. Waiting for that as well as for
    // a new Global keeps the check from passing at once on the scene that is still loaded.
    const engine::Ref<Global> before = game.global;
    Press("Restart");
    const auto& calls = GameEngineAdsFrameplay::Frameplay().Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "Shutdown");
    EXPECT_TRUE(harness.StepUntil([&] { return !before && Global::global(); }, 60))
        << "the stadium loads again";
}

TEST_F(TestersToolsInAMatch, SimWinEndsTheMatchWithTheUsersTeamAheadByOneToFourInBasketsOfItsPlayers) {
    Game& game = InOpenPlay();
    TeamManager* teams = TeamManager::Instance();
    std::vector<int> margins;
    // Fixed seeds make the 50 draws repeatable.
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        // Every draw from the tip-off's 0:0.
        teams->teamOwn->teamResult.Reset();
        teams->teamOpponent->teamResult.Reset();
        // The players' points are summed below, so they need clearing along with the team results
        // or they would pile up over the draws.
        game.ResetPlayerResults();
        engine::Random::InitState(seed);
        // The handler is called directly and not through Press, so no frame runs between the draws
        // and the match cannot move on to its end.
        Overlay().OnToggle("SimWin");
        const int margin = Score(true) - Score(false);
        ASSERT_GE(margin, 1) << "seed " << seed;
        ASSERT_LE(margin, 4) << "seed " << seed;
        ASSERT_LE(Score(false), 4);
        for (const bool own : {true, false}) {
            const Team& team = own ? *teams->teamOwn : *teams->teamOpponent;
            const TeamResult& result = team.teamResult;
            ASSERT_EQ(result.FieldGoalPoints + result.FreeThrowPoints, Score(own)) << "seed " << seed;
            // The points and the count are kept separately and must agree: two three-pointers have
            // to show as 6 points.
            ASSERT_EQ(result.ThreePointerPoints, 3 * result.ThreePointerCount) << "seed " << seed;
            int scored = 0;
            // A slot in the list of players can be empty, hence the check.
            for (const auto& player : team.players)
                if (player) scored += player->playerResult.points;
            ASSERT_EQ(scored, Score(own)) << "the players' points, seed " << seed;
        }
        margins.push_back(margin);
    }
    // Sorting puts the smallest and the largest margin at the ends, which are the two values
    // checked.
    std::sort(margins.begin(), margins.end());
    EXPECT_EQ(margins.front(), 1);
    EXPECT_EQ(margins.back(), 4) << "every margin is drawn";

    // The cheat is now pressed as a tester would, with frames running, so that the match itself
    // can take the result and end.
    OpenPage();
    Press("SimWin");
    EXPECT_EQ(game.period, 2);
    ASSERT_TRUE(harness.StepUntil([&] { return game.endMatch != 0; }, 120)) << "the match ends";
    EXPECT_EQ(game.won, Game::TeamSide::Team1);
}

// The last ball holder fouled for free throws with this many metres between him and the basket.
void TestersToolsInAMatch::PenaltyFrom(float fromBasket, int freeThrows) {
    Game& game = InOpenPlay();
    OpenPage();
    Stick& holder = *game.HadBall();
    const float toward = game.AttackSign(holder);
    // The holder is placed on the middle line, short of the basket he attacks: with a sign of -1
    // and 5 m he stands at -(BASKETX - 5). His running target is set too, or he could walk off
    // before the press.
    holder.pos3d = holder.runTo = {toward * (Game::BASKETX - fromBasket), 0, 0};
    Press("Penalty");
    EXPECT_EQ(game.penaltyCount, freeThrows) << fromBasket << " m from the basket";
    EXPECT_TRUE(game.foulIsPenalty);
    EXPECT_EQ(game.fouledStick, holder.KI);
    const bool own = holder.KI < game.stickCountTeam;
    // foul names the side that committed it, so a holder from the user's team means Team2.
    EXPECT_EQ(game.foul, own ? Game::TeamSide::Team2 : Game::TeamSide::Team1);
    EXPECT_EQ(game.foulStick >= game.stickCountTeam, own) << "fouled by the other team";
    // The absolute value covers both ends of the court, since either team may have held the ball.
    EXPECT_FLOAT_EQ(std::abs(game.foulPos.x), 8 * Game::BLOCKX);
    EXPECT_TRUE(harness.StepUntil([&] { return game.penalty != Game::TeamSide::NotSet; }, 600))
        << "the match takes the free throws";
}

TEST_F(TestersToolsInAMatch, PenaltyInsideTheTwoPointAreaGivesTwoFreeThrows) {
    PenaltyFrom(5, 2);
}

// 16 m is outside the area where a basket counts two, so the foul is worth three throws, one for
// each point of the shot.
TEST_F(TestersToolsInAMatch, PenaltyFromOutsideTheTwoPointAreaGivesThree) {
    PenaltyFrom(16, 3);
}

TEST_F(TestersToolsInAMatch, CheatsThatNeedPlayIdleBeforeAnybodyHasHadTheBall) {
    Game& game = StartMatch();
    // The match is taken from StartMatch, at the tip-off, because open play would already have had
    // a holder.
    ASSERT_EQ(game.hadBall, -1);
    OpenPage();
    // The open page holds the players in place, so the ball must stay exactly where it is unless a
    // cheat moves it.
    const engine::Vector3 ball = game.ball->Position();
    for (const char* name : {"Foul", "Penalty", "ShootGoal", "ShootOutLeft", "ShootOutRight"}) {
        Press(name);
        EXPECT_TRUE(Overlay().IsPageOpen()) << name;
        EXPECT_EQ(game.foul, Game::TeamSide::NotSet) << name;
        EXPECT_EQ(game.ball->Position(), ball) << name;
    }
}

TEST_F(TestersToolsInAMatch, ShootGoalScoresTwoForTheHoldersTeamWithoutAReplay) {
    Game& game = InOpenPlay();
    // The shooter is noted before the press, as the shot leaves hasBall at -1.
    const int shooter = game.hadBall;
    const bool own = shooter < game.stickCountTeam;
    const int before = Score(own);
    OpenPage();
    Press("ShootGoal");
    EXPECT_EQ(game.hasBall, -1);
    EXPECT_EQ(game.lastShot, shooter);
    EXPECT_FALSE(game.replayLastScore);
    // The wait stops at any change of the score; the exact comparison after it then rejects a
    // basket worth anything but 2.
    EXPECT_TRUE(harness.StepUntil([&] { return Score(own) != before; }, 300)) << "the shot goes in";
    EXPECT_EQ(Score(own), before + 2);
}

TEST_F(TestersToolsInAMatch, ThePossessionLineShowsTheMatchsHoldersIndexes) {
    Game& game = InOpenPlay();
    harness.Step();
    // The text is built after the step, from the same indexes that the frame just drew.
    const std::string expected = "hasball: " + std::to_string(game.hasBall) +
                                 ", hadball: " + std::to_string(game.hadBall) +
                                 ", getball: " + std::to_string(game.getBall);
    const auto labels = engine::Gui::Current().Labels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), expected), labels.end());
    EXPECT_TRUE(engine::Gui::Current().HasButton("Hide"));
    EXPECT_NE(Global::global()->Owner().GetComponent<FPSLimiter>(), nullptr) << "the limiter stays here";
    Press("Hide");
    // The press was handled inside its own frame, so one more frame shows the screen without the
    // windows.
    harness.Step();
    EXPECT_FALSE(engine::Gui::Current().HasButton("Out Left")) << "both windows hidden";
}

// The development build's line and windows are ThePossessionLineShowsTheMatchsHoldersIndexes's.
TEST_F(TestersToolsInAMatch, AStagingBuildHasNeitherThePossessionLineNorTheTestWindowsNorTheLimiter) {
    // The build type is switched before the match loads, because the stadium's objects are given
    // or refused these components while they are set up.
    const testkit::BuildTypeForTheTest staging(GameEngineBuildSettings::BuildType::Staging);
    Game& game = InOpenPlay();
    harness.Step();
    const engine::SceneObject& root = Global::global()->Owner();
    EXPECT_EQ(root.GetComponent<FPSDisplay>(), nullptr);
    EXPECT_EQ(root.GetComponent<FPSLimiter>(), nullptr);
    // This has to stay in the format used by the development build's test; if it drifted from the
    // drawn line, the check for its absence would pass for the wrong reason.
    const std::string possession = "hasball: " + std::to_string(game.hasBall) +
                                   ", hadball: " + std::to_string(game.hadBall) +
                                   ", getball: " + std::to_string(game.getBall);
    const auto labels = engine::Gui::Current().Labels();
    EXPECT_EQ(std::find(labels.begin(), labels.end(), possession), labels.end());
    for (const char* button : {"Hide", "Sim Win", "Out Left", "Throwin"})
        EXPECT_FALSE(engine::Gui::Current().HasButton(button)) << button;
}

TEST_F(TestersToolsInAMatch, OutLeftWithoutABallHolderSkipsTheWindowsLaterButtonsThatFrame) {
    Game& game = StartMatch();
    ASSERT_EQ(game.hadBall, -1);
    harness.Step();
    // The overlay's page is closed, so this button comes from the test windows. Seeing it first
    // shows that its absence below is due to the press.
    ASSERT_TRUE(engine::Gui::Current().HasButton("Penalty"));
    const engine::Vector3 ball = game.ball->Position();
    // The press is handled while the window is being drawn; with no holder to pass, the rest of
    // that window is dropped for the frame.
    Press("Out Left");
    for (const char* later : {"Out Right", "Throwin", "Score 2", "Faint", "Foul", "Penalty"})
        EXPECT_FALSE(engine::Gui::Current().HasButton(later)) << later;
    EXPECT_EQ(game.ball->Position(), ball);
    harness.Step();
    EXPECT_TRUE(engine::Gui::Current().HasButton("Penalty")) << "back the frame after";
}

TEST_F(TestersToolsInAMatch, OutLeftPassesTheBallOverTheLeftSideNobodyCatching) {
    Game& game = InOpenPlay();
    OpenPage();
    const int passer = game.hadBall;
    Press("Out Left");
    EXPECT_EQ(game.hasBall, -1);
    // No receiver is set, so nobody is sent after the pass, while hadBall still names the passer.
    EXPECT_EQ(game.getBall, -1);
    EXPECT_EQ(game.hadBall, passer);
    EXPECT_EQ(game.lastShot, passer);
    // Negative x is the left side; only the direction is checked, not the strength.
    EXPECT_LT(game.ball->accX(), 0) << "the ball flies to the left";
}

TEST_F(TestersToolsInAMatch, TestMenuOneFlipsTheOpponentsAndTheStealSwitch) {
    Game& game = InOpenPlay();
    harness.Step();
    Press("Remove 5");
    // The opponents are 5 to 9. The caption stays the same, so a second press brings them back.
    for (int i = 5; i < 10; ++i)
        EXPECT_FALSE(game.StickAt(i)->active) << i;
    Press("Remove 5");
    for (int i = 5; i < 10; ++i)
        EXPECT_TRUE(game.StickAt(i)->active) << i;
    GameProfile* profile = GameProfile::Instance();
    ASSERT_FALSE(profile->testDontSteal);
    Press("Don't steal");
    EXPECT_TRUE(profile->testDontSteal);
    // The caption is chosen while drawing, so the changed switch shows in the next frame.
    harness.Step();
    EXPECT_TRUE(engine::Gui::Current().HasButton("Steal")) << "the caption shows the next press's action";
    // The second press also leaves the shared profile as the test found it.
    Press("Steal");
    EXPECT_FALSE(profile->testDontSteal);
}

}  // namespace
}  // namespace courtrover
