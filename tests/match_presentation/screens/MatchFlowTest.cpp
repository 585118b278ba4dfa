// A whole match in the stadium scene, headless: the root makes the debug teams and loads the characters,
// the driver starts, the intro hands over to the tip-off, open play runs the clock to the end of the first
// half, the statistics show and the bot starts the second half after its wait, the second half ends with a
// winner, and the end of the match goes through its statistics back to the menu. The stadium's screens, its
// boards and the instant replay as the match drives them.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "analytics/GameEngineAnalytics.h"
#include "collection/CollectionTemplates.h"
#include "competition/StadiumManager.h"
#include "debug/DebugHUD.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkTemplates.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "framework/GameEngineBuildConfiguration.h"
#include "framework/GameProfile.h"
#include "kit/EngineHarness.h"
#include "match/Ball.h"
#include "match/FakeUser.h"
#include "match/Game.h"
#include "match/GameStadium.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match/MatchManager.h"
#include "match/MatchTemplates.h"
#include "match/PanelOverlay.h"
#include "match/Recorder.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/AtmosphereManager.h"
#include "match_presentation/DisplayScreenProvider.h"
#include "match_presentation/HUD.h"
#include "match_presentation/MatchScenes.h"
#include "match_presentation/Perimeters.h"
#include "match_presentation/PlayerInfoOnline.h"
#include "match_presentation/screens/DrawnGraphics.h"
#include "match_presentation/screens/MatchScreens.h"
#include "match_presentation/screens/MenuPause.h"
#include "match_presentation/screens/ShortStadiumMatch.h"
#include "ui/Dialog.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/UiTemplates.h"

namespace courtrover {
namespace {

// Drives the real scene through the harness instead of calling single steps. StartMatch loads it,
// PlayIntro or StartMatchAfterTheIntro brings it to the tip-off, and the tests then wait on the
// game's state with a frame limit on each wait.
class MatchFlow : public ShortStadiumMatch {
protected:
    Game& StartMatch() { return LoadMatch(); }
    // Steps through the intro to its end; the intro steps seen after each frame, each once.
    std::vector<int32_t> PlayIntro(Game& game) {
        std::vector<int32_t> steps;
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
        // yields a value. On a timeout the steps seen so far still come back for the caller to
        // compare.
        EXPECT_TRUE(harness.StepUntil(
            [&] {
                // Only repeats in a row are dropped, so an intro that went back to an earlier step
                // would show it twice in the list.
                if (steps.empty() || steps.back() != game.intro) steps.push_back(game.intro);
                return game.intro == 0;
            },
            2400))
            << "the intro ends";
        return steps;
    }
    Game& StartMatchAfterTheIntro() {
        Game& game = StartMatch();
        PlayIntro(game);
        return game;
    }
    // Needs a loaded match, since the global's HUD is cast and dereferenced without a check.
    HUD& Hud() { return *dynamic_cast<HUD*>(Global::global()->hud.Get()); }
    // A side's four free-throw marks: '+' made, '-' missed, '.' empty, ' ' not shown.
    std::string Marks(Game::TeamSide side) {
        std::string marks;
        for (const auto& mark : Hud().hudPenaltiesResult[side == Game::TeamSide::Team2 ? 1 : 0]) {
            const auto& sprite = mark->GetSprite();
            // Visibility is tested first, so a hidden mark reads as a blank whatever sprite it
            // carries.
            marks += !mark->Owner().ActiveSelf()  ? ' '
                     : sprite == Hud().resultGoal ? '+'
                     : sprite == Hud().resultMiss ? '-'
                                                  : '.';
        }
        return marks;
    }
    int Team1Score() { return TeamManager::Instance()->teamOwn->teamResult.Score(); }
};

TEST_F(MatchFlow, AMatchRunsFromTheTipOffThroughBothHalvesToTheMenu) {
    Game& game = StartMatch();
    ASSERT_TRUE(TeamManager::Instance()->teamOwn) << "the debug teams";
    EXPECT_EQ(game.period, 1);
    // Game time counts 60 units a game second and timeStep is added per frame of play. A half of
    // 24 * 3600 = 86400 units at 288 a frame therefore lasts 300 frames, or 5 real seconds.
    EXPECT_FLOAT_EQ(game.timeStep, 288);
    EXPECT_FLOAT_EQ(game.timeStepOvertime, 75);
    EXPECT_EQ(game.stick.size(), 10u);
    // Steps 1 and 2 are missing because they run on within one frame, and the list takes one value
    // after each frame.
    EXPECT_EQ(PlayIntro(game), (std::vector<int32_t>{3, 4, 5, 6, 7, 0}))
        << "the line-up, the timeline's run-to-position event and the wait for its end";
    EXPECT_EQ(game.cameraMain.Get(), game.mainCamera.Get()) << "the follow camera takes over";
    EXPECT_EQ(game.kickoff, 1);
    const Joypad& joypad = *game.joypad;
    // The joypad's flags are read one frame after the tip-off is prepared.
    harness.Step();
    EXPECT_TRUE(joypad.showJoyLeft) << "the tip-off's jump";
    EXPECT_FALSE(joypad.showButtons2and3);
    const Stick& jumper = *game.StickAt(game.kickoffJumpTeam1);
    EXPECT_EQ(game.hasCtrl, jumper.KI) << "the user steers the tip-off jumper";

    ASSERT_TRUE(harness.StepUntil([&] { return game.start == 1; }, 900)) << "the ball is tapped";
    EXPECT_EQ(game.kickoff, 0);
    EXPECT_NE(game.getBall, -1);
    EXPECT_EQ(GameEngineAnalytics::Instance()->reportedEvents.front(), "MatchStarted M-1");
    EXPECT_TRUE(game.isGameRunning());
    {
        // The replay's ring holds every frame since the scene's first half second, the ball first: its
        // newest slot is the ball as the frame left it.
        const Recorder& recorder = *game.recorder;
        ASSERT_FALSE(recorder.objects.empty());
        EXPECT_GT(recorder.objects.size(), 200u) << "the players' bones, hands and feet";
        EXPECT_TRUE(recorder.wrapped) << "the intro alone fills the ring";
        // writePos is the slot written next, so the newest is the one before it. Adding
        // kRecordFrames first keeps the result in range: at writePos 0 it gives the last slot
        // instead of -1.
        const size_t newest =
            static_cast<size_t>((recorder.writePos + Recorder::kRecordFrames - 1) % Recorder::kRecordFrames);
        // Compared exactly, so nothing may move the ball between its recording and the end of the
        // frame.
        EXPECT_EQ(recorder.RecordedPosition(*recorder.objects[0], static_cast<int32_t>(newest)),
                  game.ball->GetTransform().Position());
        EXPECT_FLOAT_EQ(recorder.time[newest], game.time);
    }
    harness.Step();
    EXPECT_TRUE(joypad.showButtons2and3) << "open play";

    // The frames since the tap (whose own frame runs the clock already), then the rest of the half.
    int clockFrames = static_cast<int>(std::lround(game.time / game.timeStep));
    float before = game.time;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            // Adds 1 only for a frame in which the clock moved, so stoppages do not count towards
            // the half's length.
            clockFrames += game.time > before;
            before = game.time;
            return game.end != 0;
        },
        20000))
        << "the half's open play and its stoppages";
    // A half is 300 frames of open play; a shot or pass in the air at the buzzer plays on.
    EXPECT_GE(clockFrames, 300);
    EXPECT_LT(clockFrames, 400);
    // The clock may pass the buzzer while the ball is in the air, so the end is checked as a lower
    // bound.
    EXPECT_GE(game.time, 24 * 3600);
    EXPECT_EQ(game.endMatch, 0) << "a half never ends the match";

    harness.Step();
    EXPECT_FALSE(joypad.showJoyLeft) << "between periods";
    EXPECT_TRUE(joypad.showButton1);
    ASSERT_TRUE(harness.StepUntil([&] { return Hud().IsPauseMenuOpen(); }, 300));
    EXPECT_EQ(Hud().menuPause->labelTab->GetText(), "HALF TIME");
    EXPECT_TRUE(game.statsShownAfterPeriod);
    ASSERT_TRUE(harness.StepUntil([&] { return game.period == 2; }, 1200))
        << "the bot starts the second half";
    EXPECT_FALSE(Hud().IsPauseMenuOpen());
    // The overrun is dropped. A half that ended after 301 frames stood at 86688 and starts the
    // next one at 86400.
    EXPECT_FLOAT_EQ(game.time, 24 * 3600);
    EXPECT_EQ(game.end, 0);
    ASSERT_TRUE(harness.StepUntil([&] { return game.secondHalfAnimation == 1; }, 120));
    harness.Step();
    EXPECT_TRUE(Hud().IsSecondHalfAnimationPlaying());
    ASSERT_TRUE(harness.StepUntil([&] { return game.start == 1; }, 900)) << "the second half's tip-off";

    // A lead the bot does not catch up on in the second half's 300 frames of play.
    const int lead = TeamManager::Instance()->teamOpponent->teamResult.Score() + 20;
    TeamManager::Instance()->teamOwn->teamResult.SetScore(lead);
    ASSERT_TRUE(harness.StepUntil([&] { return game.end != 0; }, 20000));
    EXPECT_EQ(game.period, 2);
    EXPECT_EQ(game.won, Game::TeamSide::Team1);
    EXPECT_GE(game.endMatch, 2);
    const auto saved = MatchManager::Instance()->GetLocalGameState(false);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Score, Team1Score());
    // The user's side may score again after the lead is set, so the saved score can be higher than
    // it.
    EXPECT_GE(saved->Score, lead);
    // The saved game time is in minutes: two halves of 24.
    EXPECT_EQ(saved->GameTime, 48);
    EXPECT_TRUE(saved->MatchEnded);
    EXPECT_EQ(GameEngineAnalytics::Instance()->reportedEvents.back(), "MatchEnded");

    ASSERT_TRUE(harness.StepUntil([&] { return game.endMatch == 6; }, 600));
    EXPECT_EQ(Hud().menuPause->labelTab->GetText(), "FULL TIME");
    harness.Step();
    EXPECT_FALSE(joypad.showButton1) << "the statistics take over";
    // After this the active scene is the menu, so the last check reads the TeamManager and the
    // saved state instead of the match's objects.
    ASSERT_TRUE(harness.StepUntil([&] { return engine::SceneManager::ActiveScene().Name() == "Menu"; }, 900))
        << "the final statistics give way to the menu";
    EXPECT_EQ(Team1Score(), saved->Score);
}

// The options panel's active flag is what stops play. The test compares the match clock, which
// must not change at all, with the driver's timer, which must go on.
TEST_F(MatchFlow, WhileTheDebugOptionsShowTheMatchStandsButTheDriversTimersRun) {
    Game& game = StartMatchAfterTheIntro();
    ASSERT_TRUE(harness.StepUntil([&] { return game.start == 1; }, 900));
    engine::SceneObject& panel = engine::SceneObject::Create("Options");
    DebugHUD& overlay = engine::SceneObject::Create("DebugHUD").AddComponent<DebugHUD>();
    overlay.panelOptions = &panel;
    Hud().debugHUD = &overlay;
    // One frame lets the match notice the panel before the two times are sampled.
    harness.Step();
    const float time = game.time;
    const float timer = game.timer;
    harness.StepFrames(10);
    EXPECT_EQ(game.time, time) << "the clock stands";
    // Ten frames add about 10/60 s. Asking for more than 9/60 leaves room for rounding.
    EXPECT_GT(game.timer, timer + 9.0f / 60);
    EXPECT_TRUE(game.StickAt(3)->dontMove) << "the players hold still";
    panel.SetActive(false);
    // The hold is lifted over the next frames, hence two steps before the clock and the player are
    // checked.
    harness.StepFrames(2);
    EXPECT_GT(game.time, time);
    EXPECT_FALSE(game.StickAt(3)->dontMove);
}

// Each case loads the match anew, since the rates are taken from the stadium's configuration at
// the start. A Duration of 150 s gives each half 75 s, or 4500 frames, and 86400 / 4500 is 19.2.
TEST_F(MatchFlow, WithoutTheStadiumsDurationsTheClockTakesItsDefaultRates) {
    struct Case {
        bool configured;
        int32_t duration, overtime;
        float step, stepOvertime;
    };
    // The second case shows that without a Duration the overtime's 30 is ignored too. The third
    // shows that a missing overtime alone falls back to 10 while the Duration still counts.
    for (const Case& c : {Case{false, 0, 0, 19.199999f, 10}, Case{true, 0, 30, 19.199999f, 10},
                          Case{true, 150, 0, 19.2f, 10}}) {
        auto& selected = StadiumManager::Instance()->selectedStadium;
        // Cleared for every case, so nothing of the case before carries over.
        selected->stadiumConfiguration.reset();
        if (c.configured) {
            selected->stadiumConfiguration = StadiumConfiguration{};
            selected->stadiumConfiguration->Duration = c.duration;
            selected->stadiumConfiguration->DurationOvertime = c.overtime;
        }
        Game& game = StartMatch();
        EXPECT_FLOAT_EQ(game.timeStep, c.step) << c.duration;
        EXPECT_FLOAT_EQ(game.timeStepOvertime, c.stepOvertime) << c.overtime;
    }
}

// The Escape that skips the intro is spent on it: the match starts running, and a later Escape pauses it.
TEST_F(MatchFlow, TheEscapeThatSkipsTheIntroDoesNotAlsoPauseTheMatch) {
    Game& game = StartMatch();
    // Waits until skipping is allowed, because an earlier press would be refused, and makes sure
    // there is still an intro left to skip.
    ASSERT_TRUE(harness.StepUntil([&] { return game.canSkipSequence && game.intro != 0; }, 2400));
    // Holds the key for one frame, then runs three more after the release, so a pause that came a
    // frame late would still be caught.
    const auto tapEscape = [&] {
        engine::Input::ReportKey(engine::KeyCode::Escape, true);
        harness.Step();
        engine::Input::ReportKey(engine::KeyCode::Escape, false);
        harness.StepFrames(3);
    };
    tapEscape();
    EXPECT_EQ(game.intro, 0) << "the intro is skipped";
    EXPECT_FALSE(Hud().IsPauseMenuOpen()) << "the skipping press paused the match";
    // The same tap now finds no intro to use it up, which shows that the first result came from
    // the skip and not from a dead key.
    tapEscape();
    EXPECT_TRUE(Hud().IsPauseMenuOpen()) << "Escape pauses the running match";
}

TEST_F(MatchFlow, OnThePcEditionOnlyTheSkipButtonShows) {
    // Replaced before the match loads, so the whole match runs as on a PC.
    GameEngineBuildConfiguration::DeviceSignals::Current().isRunningOnPC = [] { return true; };
    Game& game = StartMatchAfterTheIntro();
    ASSERT_TRUE(harness.StepUntil([&] { return game.start == 1; }, 900));
    harness.Step();
    const Joypad& joypad = *game.joypad;
    EXPECT_FALSE(joypad.showJoyLeft);
    EXPECT_FALSE(joypad.showButtons2and3);
    EXPECT_FALSE(joypad.showButton1) << "nothing to skip in open play";
    // In open play the button has no use. A banner on the overlay gives it one, and a frame later
    // it shows.
    Hud().panelOverlay->Show(nullptr, nullptr, "BANNER", std::nullopt, -1);
    harness.Step();
    EXPECT_TRUE(joypad.showButton1) << "a banner can be skipped";
}

// One call has three outcomes. backToMenuStarted tells leaving the match from merely closing the
// menu, so it is checked after each.
TEST_F(MatchFlow, ThePauseMenusBackToMenuStepResumesAsksOrLeavesByTheMatchsState) {
    Game& game = StartMatchAfterTheIntro();
    HUD& hud = Hud();
    // Half a second of frames for menus to finish opening or closing before their state is read.
    const auto settle = [&] { harness.StepFrames(30); };
    hud.ShowStatsAfterPeriod(1);
    settle();
    ASSERT_TRUE(hud.IsPauseMenuOpen());
    EXPECT_EQ(hud.menuPause->labelTab->GetText(), "HALF TIME");
    hud.PauseMenuBackToMenu();
    settle();
    EXPECT_FALSE(hud.IsPauseMenuOpen()) << "after a period it only closes";
    EXPECT_FALSE(hud.backToMenuStarted);

    hud.OnPauseClicked();
    settle();
    ASSERT_TRUE(hud.IsPauseMenuOpen());
    EXPECT_EQ(hud.menuPause->labelTab->GetText(), "PAUSE");
    hud.PauseMenuBackToMenu();
    settle();
    // The question becomes the current menu while the pause menu stays open beneath it, so both
    // are checked.
    const auto* quit = dynamic_cast<const Dialog*>(Global::global()->menuManager->CurrentMenu.Get());
    ASSERT_NE(quit, nullptr) << "a running match asks first";
    EXPECT_EQ(quit->labelButtonLeft->GetText(), "GIVE UP");
    EXPECT_TRUE(hud.IsPauseMenuOpen());
    EXPECT_FALSE(hud.backToMenuStarted);
    hud.HidePauseMenu();
    settle();
    EXPECT_FALSE(hud.IsPauseMenuOpen());

    // Puts the match past its end by hand, so the step back leaves at once without asking.
    game.endMatch = 7;
    hud.ShowStatsAfterGame();
    settle();
    ASSERT_TRUE(hud.IsPauseMenuOpen());
    // A slowed time scale set on purpose, to show that leaving puts it back to 1 within the call,
    // before any frame runs.
    engine::Time::SetTimeScale(0.25f);
    hud.PauseMenuBackToMenu();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(hud.backToMenuStarted);
    // The scene changes after a delay, so the time is advanced by 1.1 s and one more frame is run.
    harness.Advance(1.1f);
    harness.Step();
    EXPECT_EQ(engine::SceneManager::ActiveScene().Name(), "Menu");
}

TEST_F(MatchFlow, TheScoreBarShowsTheTeamsAndTheTimeLeftInThePeriod) {
    Game& game = StartMatch();
    HUD& hud = Hud();
    EXPECT_EQ(hud.labelTeamLeft->GetText(), TeamManager::Instance()->teamOwn->teamNameShort);
    struct Case {
        int32_t period;
        float secondsLeft;
        const char* shown;
    };
    // Covers a full period, less than a minute, two-digit minutes, the buzzer and a clock 5 s past
    // it, which must show 0:00 and not a negative time.
    for (const Case& c : {Case{1, 24 * 60, "24:00"}, Case{1, 59, "0:59"}, Case{2, 600, "10:00"},
                          Case{3, 0, "0:00"}, Case{3, -5, "0:00"}}) {
        game.period = c.period;
        // Works back from the period's end in 60ths of a second. With 59 s left, 3540 units are
        // taken off. With -5 left, 300 are added.
        game.time =
            static_cast<float>(Game::timeTable[static_cast<size_t>(c.period)]) * 3600 - c.secondsLeft * 60;
        hud.UpdateTimeDisplay(true);
        EXPECT_EQ(hud.labelTime->GetText(), c.shown) << c.secondsLeft;
    }
    game.timeShot = 13.7f;
    // The game time has not changed since the last refresh, so the new shot clock is not written
    // and the old 24 stays.
    hud.UpdateTimeDisplay(false);
    EXPECT_EQ(hud.labelShotClock->GetText(), "24") << "within the same second only a forced refresh writes";
    hud.UpdateTimeDisplay(true);
    // Fractions are cut off, not rounded: 13.7 shows as 13.
    EXPECT_EQ(hud.labelShotClock->GetText(), "13");
}

TEST_F(MatchFlow, TheFreeThrowPanelMarksEachAttemptAndHidesASecondAfterTheLast) {
    StartMatch();
    HUD& hud = Hud();
    // Three attempts show three of the four marks. The fourth stays hidden and reads as a blank in
    // Marks.
    hud.ShowPanelPenaltyScoreIngame(true, 3, Game::TeamSide::Team2);
    hud.SetPenaltyResultIngame(Game::TeamSide::Team2, true);
    hud.SetPenaltyResultIngame(Game::TeamSide::Team2, false);
    hud.SetPenaltyResultIngame(Game::TeamSide::Team2, true);
    EXPECT_EQ(Marks(Game::TeamSide::Team2), "+-+ ");
    EXPECT_EQ(Marks(Game::TeamSide::Team1), "    ");
    hud.SetPenaltyResultIngame(Game::TeamSide::Team2, false);
    EXPECT_EQ(Marks(Game::TeamSide::Team2), "+-+ ") << "a fourth result goes to the fourth mark, hidden here";
    // The fourth result did reach its mark, though Marks cannot show it.
    EXPECT_EQ(hud.hudPenaltiesResult[1][3]->GetSprite(), hud.resultMiss);
    EXPECT_FALSE(hud.playerInfoRight->labelTeamAbbr->Owner().ActiveSelf())
        << "the shooters' team marks make room";
    hud.HidePanelPenaltyScoreDelayed();
    // Checked on both sides of the one-second delay: still up at 0.9 s and gone at 1.1 s.
    harness.Advance(0.9f);
    EXPECT_TRUE(hud.hudPenalties->ActiveSelf());
    harness.Advance(0.2f);
    EXPECT_FALSE(hud.hudPenalties->ActiveSelf());
    // ActiveSelf reads a mark's own flag, not the panel's, so after the reset all four count as
    // shown and empty even though the panel is off.
    EXPECT_EQ(Marks(Game::TeamSide::Team2), "....");
    EXPECT_TRUE(hud.playerInfoRight->labelTeamAbbr->Owner().ActiveSelf());
}

// The stadium's screens, boards and the HUD over a match long enough for baskets and their replays: 150 real
// seconds of regulation.
class StadiumDisplays : public MatchFlow {
protected:
    // The duration is written after the base has set up the selected stadium and before a test
    // loads the match, which reads it then. Each half becomes 4500 frames.
    void SetUp() override {
        MatchFlow::SetUp();
        StadiumManager::Instance()->selectedStadium->stadiumConfiguration->Duration = 150;
    }
    void TearDown() override {
        // The profile is shared between tests, so the flag is cleared here, where it also happens
        // when a test stops at a failed assertion.
        GameProfile::Instance()->prototypeShowStats = false;
        MatchFlow::TearDown();
    }
    static AtmosphereManager& Atmosphere() {
        return *dynamic_cast<AtmosphereManager*>(Global::global()->atmosphereManager.Get());
    }
    static const DisplayScreenProvider& Big() { return *Atmosphere().displayScreenProviderBig; }
    static const DisplayScreenProvider& Small() { return *Atmosphere().displayScreenProviderSmall; }
    static std::string Text(const engine::Ref<engine::Text>& label) { return label->GetText(); }
    // Gives the same "own:opponent" form as Teams, so labels and counts can be compared as plain
    // strings.
    static std::string Pair(const engine::Ref<engine::Text>& own, const engine::Ref<engine::Text>& opponent) {
        return Text(own) + ":" + Text(opponent);
    }
    // Both teams' counts as the screens write them, own first.
    template <class Count>
    static std::string Teams(Count count) {
        const TeamManager& teams = *TeamManager::Instance();
        return std::to_string(count(teams.teamOwn->teamResult)) + ":" +
               std::to_string(count(teams.teamOpponent->teamResult));
    }
    static std::string Scores() {
        return Teams([](const TeamResult& result) { return result.Score(); });
    }
    static std::string Fouls() {
        return Teams([](const TeamResult& result) { return result.FoulCount; });
    }
    // Game time, shot clock and period.
    static std::string Clocks(const DisplayScreenProvider& screen) {
        return Text(screen.labelGameTime) + " " + Text(screen.labelShotClock) + " " +
               Text(screen.labelPeriod);
    }
    // Keeps the order of Clocks, because the two strings are compared as a whole.
    std::string HudClocks() {
        return Text(Hud().labelTime) + " " + Text(Hud().labelShotClock) + " " + Text(Hud().labelPeriod);
    }
    // The holder can be fouled: open play, the ball held, no shot, dunk or spin under way.
    static bool FoulableHolder(const Game& game) {
        const Stick* holder = game.HasBall();
        return game.isGameRunning() && holder && holder->shot == 0 && holder->dunk == 0 && holder->spin == 0;
    }
    // A defender of the other side reaches in from right behind the holder once his side has stolen often
    // enough: a foul.
    static void FoulTheHolder(Game& game) {
        // Returns nothing because ASSERT_NE needs a void function. Its failure leaves only this
        // helper, and the caller goes on.
        Stick& holder = *game.HasBall();
        Stick* defender = nullptr;
        for (const auto& player : game.stick) {
            // There is no break, so the last active player of the other side is taken.
            if (player && player->active && player->teamSide != holder.teamSide) defender = player.Get();
        }
        ASSERT_NE(defender, nullptr);
        const engine::Transform& at = holder.GetTransform();
        // The point one unit behind the holder in his own space, less his position, is his
        // backward direction on the court. Normalized, it puts the defender exactly one unit
        // behind him whichever way he faces.
        const engine::Vector3 behind = at.TransformPoint({0, 0, -1}) - at.Position();
        defender->pos3d = holder.pos3d + behind.Normalized();
        defender->timer = 0.2f;
        // Both counts are set high so that the steal rules see a side that has stolen too often.
        defender->team()->teamSteals = defender->team()->teamSteals2pointArea = 99;
        game.avoidFoul = game.avoidSteal = false;
        if (game.fakeUser) game.fakeUser->attackPlayerPassingAround = false;
        // Ends the steal directly, without waiting for an animation, so the foul is already
        // counted when this call returns.
        game.StealEnd(defender->KI);
    }
    std::vector<std::string> DrawnEffects() {
        return testing::DrawnUnder(Hud().animatorEffects->GetTransform());
    }
};

TEST_F(StadiumDisplays, TheScreensShowTheScoreAfterEachBasketAndTheClocksAsTheyRun) {
    Game& game = StartMatchAfterTheIntro();
    std::string score = Scores();
    int baskets = 0;
    std::set<std::string> gameTimes;
    std::set<std::string> shotClocks;
    std::string hudBefore = HudClocks();
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            // The score is polled after every frame, so a change is seen in the frame it happens
            // and the big screen must already agree.
            if (Scores() != score) {
                score = Scores();
                ++baskets;
                EXPECT_EQ(Pair(Big().labelScoreOwn, Big().labelScoreOpponent), score) << "the basket's frame";
            }
            // The screens copy the HUD's clocks as the driver runs or resets them, before or after the HUD's
            // own step; a replay switches the small one off.
            if (!game.playbackModeActive) {
                for (const DisplayScreenProvider* screen : {&Big(), &Small()}) {
                    const std::string shown = Clocks(*screen);
                    // Either the HUD's present text or that of the frame before is accepted, since
                    // a screen may have copied it before the HUD's own update.
                    EXPECT_TRUE(shown == HudClocks() || shown == hudBefore)
                        << screen->Owner().Name() << " shows " << shown << ", the HUD " << HudClocks();
                }
                gameTimes.insert(Text(Big().labelGameTime));
                shotClocks.insert(Text(Big().labelShotClock));
            }
            // Updated last, so the comparison above still sees the previous frame's text.
            hudBefore = HudClocks();
            return baskets == 2;
        },
        9000))
        << "two baskets";
    // The sets hold distinct texts, so these counts prove that the clocks changed. At 19.2 units a
    // frame the game clock gains a second about every three frames.
    EXPECT_GT(gameTimes.size(), 20u) << "the game clock runs on the screens";
    EXPECT_GT(shotClocks.size(), 5u) << "and the shot clock";
    EXPECT_EQ(Text(Big().labelPeriod), "1st");
}

TEST_F(StadiumDisplays, TheCrowdMovesFromTheStartAndTheScreensShowTheTipOffsClocks) {
    StartMatchAfterTheIntro();
    EXPECT_EQ(Clocks(Big()), HudClocks());
    EXPECT_EQ(Clocks(Small()), HudClocks());
    EXPECT_EQ(Pair(Big().labelScoreOwn, Big().labelScoreOpponent), "0:0");
    const engine::Material& crowd = *Atmosphere().materials[0];
    const engine::Vector2 before = crowd.MainTextureOffset();
    // At 60 frames a second the strip moves about every second frame, so ten are ample.
    EXPECT_TRUE(harness.StepUntil([&] { return crowd.MainTextureOffset() != before; }, 10))
        << "the crowd's strip runs at 30 frames a second";
}

TEST_F(StadiumDisplays, TheBigScreenShowsEachSidesFoulsFromTheFoulOn) {
    Game& game = StartMatchAfterTheIntro();
    std::set<Game::TeamSide> fouled;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            // The holder is tested first, as HasBall may be null. A side already fouled is passed
            // over until the other side has the ball.
            if (!FoulableHolder(game) || fouled.count(game.HasBall()->teamSide)) return false;
            const Game::TeamSide holderSide = game.HasBall()->teamSide;
            const std::string before = Fouls();
            FoulTheHolder(game);
            EXPECT_NE(Fouls(), before) << "a foul from behind";
            // Read without a step in between, so the screen has to be updated within the foul's
            // own call.
            EXPECT_EQ(Pair(Big().labelFoulsOwn, Big().labelFoulsOpponent), Fouls()) << "at once";
            fouled.insert(holderSide);
            return fouled.size() == 2;
        },
        9000))
        << "a foul on each side's holder";
    // A further second shows that the labels keep the counts as play goes on.
    harness.StepFrames(60);
    EXPECT_EQ(Pair(Big().labelFoulsOwn, Big().labelFoulsOpponent), "1:1");
    EXPECT_EQ(Fouls(), "1:1");
}

TEST_F(StadiumDisplays, AReplayPlaysTheLiveCheerWithTheSmallScreenOffAndLeavesNothingOverTheCourt) {
    // The HUD's debug label shows its text.
    GameProfile::Instance()->prototypeShowStats = true;
    Game& game = StartMatchAfterTheIntro();
    const engine::AudioPlayLog& log = engine::AudioSystem::Current().PlayLog();
    const std::string cheer = game.stadium->audioClipCrowdGoldenGoal->name;
    const std::string crowd = game.stadium->audioSourceCrowdGoal->Owner().Name();
    const std::string replayed = game.recorder->Owner().Name();
    // Counts plays by clip and source together, because the same cheer comes from the crowd's
    // source live and from the recorder's in a replay.
    const auto cheers = [&](const std::string& source) {
        int count = 0;
        for (const auto& record : log.Of(engine::AudioPlayEvent::Play))
            count += record.clip == cheer && record.source == source;
        return count;
    };
    // The first replay whose last 4 s (240 frames) hold the live cheer of its basket.
    int liveCheers = cheers(crowd);
    int cheerFrame = -1;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            if (cheers(crowd) != liveCheers) {
                liveCheers = cheers(crowd);
                cheerFrame = engine::Time::FrameCount();
            }
            return game.replay != Game::TeamSide::NotSet && cheerFrame >= 0 &&
                   engine::Time::FrameCount() - cheerFrame < 235;
        },
        20000))
        << "a basket's replay";
    // Gives the label a text, so that finding it empty during the replay proves it was cleared.
    Hud().debugLabelPlayer->SetText("ShootingInside: 9");
    const int replayedBefore = cheers(replayed);
    harness.Step();
    int playbackFrames = 0;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            // Playback is off both before the replay starts and after it ends. Only the replay
            // side going back to NotSet marks the end.
            if (!game.playbackModeActive) return game.replay == Game::TeamSide::NotSet;
            ++playbackFrames;
            EXPECT_EQ(Text(Small().labelGameTime) + Text(Small().labelShotClock), "")
                << "the small screen is off";
            EXPECT_NE(Text(Big().labelGameTime), "") << "the big one keeps its clocks";
            EXPECT_EQ(Text(Hud().debugLabelPlayer), "") << "the debug label is cleared";
            return false;
        },
        3000))
        << "the replay ends";
    EXPECT_GT(playbackFrames, 60);
    EXPECT_GT(cheers(replayed), replayedBefore) << "the replay plays the cheer the basket's frame played";
    // The live count was last updated when the basket was cheered, so any new play from the
    // crowd's source would show here.
    EXPECT_EQ(cheers(crowd), liveCheers) << "from the recording, not the crowd's source";
    for (int frame = 0; frame < 120; ++frame) {
        harness.Step();
        // The second half's animation is drawn under the same effects, so its frames are left out.
        if (Hud().IsSecondHalfAnimationPlaying()) continue;
        ASSERT_EQ(DrawnEffects(), std::vector<std::string>{}) << "nothing covers the court, frame " << frame;
    }
}

TEST_F(MatchFlow, TheBoardsStandStillAfterTheIntroAndScrollAgainOverTheEndOfTheMatch) {
    Game& game = StartMatchAfterTheIntro();
    const auto& atmosphere = *dynamic_cast<AtmosphereManager*>(Global::global()->atmosphereManager.Get());
    const Perimeters& boards = *atmosphere.perimeters;
    // Reads the first board material's texture offset, which changes only while the boards scroll.
    const auto offset = [&] {
        return boards.perimetersAnimation->materials[0].material->MainTextureOffset();
    };
    EXPECT_TRUE(boards.isPaused());
    // A direction drawn before the intro ended is scrolled after its 3 s wait, within a second.
    harness.StepFrames(300);
    const engine::Vector2 still = offset();
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            // Checked in every frame up to the match's end, not only at the end, so a scroll that
            // came back to the same offset would be noticed too.
            EXPECT_EQ(offset(), still) << "paused boards draw no new direction";
            return game.endMatch >= 2;
        },
        20000));
    EXPECT_FALSE(boards.isPaused());
    EXPECT_TRUE(harness.StepUntil([&] { return offset() != still; }, 300)) << "the next scroll within 3 s";
}

}  // namespace
}  // namespace courtrover
