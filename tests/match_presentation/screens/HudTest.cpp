// The match HUD over frames: the clock and period texts, the last-seconds pulse with its heartbeat, the
// action buttons by situation and layout, and the dialogs with what they leave behind.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "analytics/GameEngineAnalytics.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/PreferenceStore.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "kit/CaseNames.h"
#include "match/Joypad.h"
#include "match/MatchManager.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamResult.h"
#include "match_presentation/screens/MatchScreensFixture.h"
#include "ui/Dialog.h"

namespace courtrover {
namespace {

using Buttons = HUD::JoyButtonStates;

// Drives the match HUD as a running match would: a test writes game state, calls the HUD or steps
// frames, and reads labels, pictures, button positions and the dialog on top. Clock and shot clock
// are refreshed by UpdateTimeDisplay, buttons get a state from the situation and show only while
// the pad takes their touches, and dialogs open through the menus. After opening or closing a
// dialog the tests call Settle before they ask for the top one. Dialog buttons are pressed by
// direct calls, except where a tap or a key is itself the subject.
class MatchHud : public testing::MatchScreensFixture {
protected:
    // The time left in the period, in game seconds.
    void SetTimeLeft(int32_t period, float seconds) {
        // The game's time counts up, 60 units to a game second, so the time left is subtracted
        // from the period's end. With 300.7 seconds left it stands 18042 units before that end.
        // The period is an index into timeTable and must lie within it; negative seconds put the
        // time past the end.
        game().period = period;
        game().time = static_cast<float>(Game::timeTable[static_cast<size_t>(period)]) * 3600 - seconds * 60;
    }
    std::string Clock() { return hud.labelTime->GetText(); }
    // Null when no menu is open and also when the open one is not a Dialog, so tests can use it to
    // check that a dialog has gone.
    Dialog* TopDialog() { return dynamic_cast<Dialog*>(menus().CurrentMenu.Get()); }
    TeamResult& OwnResult() { return own->teamResult; }
    // Counts over the whole play log, not since the last call, so a test compares totals. Other
    // clips in the log add nothing.
    int HeartBeats() {
        int beats = 0;
        for (const auto& record :
             engine::AudioSystem::Current().PlayLog().Of(engine::AudioPlayEvent::ClipAtPoint))
            beats += record.clip == "HeartBeat";
        return beats;
    }
};

// Seconds are cut, not rounded: 59.9 left reads 0:59. A time past the end is held at 0:00. Periods
// 3 and 4 are both called OT, and 5 is the shootout.
TEST_F(MatchHud, TheClockShowsTheTimeLeftOfThePeriodAndThePeriodsName) {
    struct Case {
        int32_t period;
        float secondsLeft;
        const char* clock;
        const char* name;
    };
    hud.InitInfo();
    EXPECT_EQ(Clock(), "24:00");
    EXPECT_EQ(hud.labelPeriod->GetText(), "1st");
    // Each refresh is forced, so a row does not depend on whether the second before it happened to
    // read the same.
    for (const Case& c : {Case{1, 24 * 60, "24:00", "1st"}, Case{1, 600, "10:00", "1st"},
                          Case{2, 599, "9:59", "2nd"}, Case{2, 59.9f, "0:59", "2nd"},
                          Case{3, 65, "1:05", "OT"}, Case{4, 0, "0:00", "OT"}, Case{3, -3, "0:00", "OT"}}) {
        SetTimeLeft(c.period, c.secondsLeft);
        hud.UpdateTimeDisplay(true);
        EXPECT_EQ(Clock(), c.clock) << c.secondsLeft;
        EXPECT_EQ(hud.labelPeriod->GetText(), c.name) << c.period;
    }
    // Set directly and not through SetTimeLeft, as only the period's name matters here.
    game().period = 5;
    hud.UpdateTimeDisplay(true);
    EXPECT_EQ(hud.labelPeriod->GetText(), "SHOOTOUT");
}

TEST_F(MatchHud, AnUnforcedRefreshWritesOnlyWhenTheSecondChanges) {
    SetTimeLeft(1, 300.7f);
    // The shot clock has a value of its own, but it is rewritten together with the match clock.
    // That is why 19.5 still reads 20 after the first unforced refresh below.
    game().timeShot = 20.9f;
    hud.UpdateTimeDisplay(true);
    EXPECT_EQ(hud.labelShotClock->GetText(), "20") << "the shot clock is truncated";
    game().timeShot = 19.5f;
    // From 300.7 to 300.2 seconds left: both read 5:00, so nothing is written.
    game().time += 30;  // half a game second: the same second shows
    hud.UpdateTimeDisplay(false);
    EXPECT_EQ(Clock(), "5:00");
    EXPECT_EQ(hud.labelShotClock->GetText(), "20");
    // Now 299.2 seconds are left, the clock turns to 4:59, and the shot clock catches up to 19 in
    // the same refresh.
    game().time += 60;
    hud.UpdateTimeDisplay(false);
    EXPECT_EQ(Clock(), "4:59");
    EXPECT_EQ(hud.labelShotClock->GetText(), "19");
}

TEST_F(MatchHud, TheScoreBlockPulsesOnceASecondInTheLastStepsWithAHeartbeatEach) {
    // The clip's name is what HeartBeats() looks for in the log. Its 4410 samples at 44100 a
    // second last a tenth of a second.
    game().audioClipHeartBeat = engine::AudioClip::Create("HeartBeat", 4410, 1, 44100);
    game().isGameRunningCached = true;
    game().timeStep = 19.2f;
    // Ten steps of 19.2 are 192 seconds. Eleven steps, 211.2 seconds, lie just outside the pulse,
    // and the 150 set below lies inside it.
    SetTimeLeft(1, 11 * 19.2f);
    harness.StepFrames(5);
    EXPECT_EQ(hud.panelScore->LocalScale(), engine::Vector3(1, 1, 1)) << "outside the last ten steps";
    EXPECT_EQ(HeartBeats(), 0);

    SetTimeLeft(1, 150);
    const float dt = engine::Time::DeltaTime();
    for (int frame = 0; frame < 90; ++frame) {
        // Read before the refresh, because the refresh draws with the present phase and only then
        // moves it on. Taken afterwards, each expected value would be one frame ahead.
        const float phase = hud.timerPulse;
        hud.UpdateTimeDisplay(false);
        const float c = std::cos(phase);
        // The pulse swings between rest and its peak. At phase 0 the cosine is 1 and the scale is
        // 1 by 1 with full green; half a second later it is -1, giving 1.04 by 1.10 and a green of
        // 0.5.
        ASSERT_NEAR(hud.panelScore->LocalScale().x, 1.02f - 0.02f * c, 1e-5f) << frame;
        ASSERT_NEAR(hud.panelScore->LocalScale().y, 1.05f - 0.05f * c, 1e-5f) << frame;
        ASSERT_NEAR(hud.panelScoreBackground->GetColor().g, 0.75f + 0.25f * c, 1e-5f);
        // One turn of 2 pi takes a second whatever the frame rate. The phase is expected to keep
        // growing past a full turn, so it is not wrapped.
        ASSERT_NEAR(hud.timerPulse, phase + 2 * std::numbers::pi_v<float> * dt, 1e-4f);
    }
    EXPECT_EQ(HeartBeats(), 2) << "one heartbeat a second: at the start and after a second";

    // With no time left the pulse must stop at rest: normal size, white background and phase 0, so
    // that the next one starts from the beginning.
    SetTimeLeft(1, 0);
    hud.UpdateTimeDisplay(false);
    EXPECT_EQ(hud.panelScore->LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(hud.panelScoreBackground->GetColor(), engine::Color::White());
    EXPECT_EQ(hud.timerPulse, 0);
}

struct ButtonsCase {
    const char* situation;
    bool twoAndThree;
    bool offence;
    bool freeThrow;
    int32_t intro;
    bool canSkip;
    int32_t layout;
    Buttons one, two, three;
    // Which side button 1 stands on. Button 3, when there is one, takes the other side.
    bool oneOnTheRight;
};

class MatchHudButtons : public MatchHud, public ::testing::WithParamInterface<ButtonsCase> {};

// Button 1 sits on the right unless layout 1 is chosen and all three buttons are in use.
TEST_P(MatchHudButtons, TheSituationSetsTheButtonsAndTheirSides) {
    const ButtonsCase& c = GetParam();
    CreateCharacters();
    // Stored before Start, so that the HUD starts with the row's layout already in the
    // preferences.
    engine::PreferenceStore::Current().SetInt(HUD::kButtonLayoutKey, c.layout);
    hud.Start();
    const engine::Vector3 right = hud.buttonBottomRightPosition;
    const engine::Vector3 left = hud.buttonBottomLeftPosition;
    // If both places were the same, the position checks below would pass whatever side a button
    // took.
    ASSERT_NE(right, left);
    game().joypad->showButtons2and3 = c.twoAndThree;
    // Number 2 stands for a ball with the player's own team and 7 for one with the opponents,
    // which is what turns the buttons from Pass and Shoot to Switch and Block.
    game().hadBall = c.offence ? 2 : 7;
    game().hasBall = game().hadBall;
    game().penalty = c.freeThrow ? Game::TeamSide::Team1 : Game::TeamSide::NotSet;
    game().intro = c.intro;
    game().canSkipSequence = c.canSkip;
    hud.UpdateButtons();
    EXPECT_EQ(hud.ButtonState(1), c.one) << c.situation;
    // In rows without buttons 2 and 3 their states are only fillers and are not compared.
    if (c.twoAndThree) {
        EXPECT_EQ(hud.ButtonState(2), c.two);
        EXPECT_EQ(hud.ButtonState(3), c.three);
        // The arrays count from 0, so this is button 3.
        EXPECT_EQ(hud.buttons[2]->GetTransform().LocalPosition(), c.oneOnTheRight ? left : right);
    }
    EXPECT_EQ(hud.buttons[0]->GetTransform().LocalPosition(), c.oneOnTheRight ? right : left);
}

// A free throw hides Sprint when there are three buttons, and with button 1 alone it turns that
// one into Shoot. The single-button free throw asks for layout 1 and still expects the right side,
// because a lone button does not swap. In the intro the button offers Skip only when skipping is
// allowed.
INSTANTIATE_TEST_SUITE_P(
    Situations, MatchHudButtons,
    ::testing::Values(ButtonsCase{"offence", true, true, false, 0, false, 0, Buttons::Pass, Buttons::Shoot,
                                  Buttons::Sprint, true},
                      ButtonsCase{"defence", true, false, false, 0, false, 0, Buttons::Switch, Buttons::Block,
                                  Buttons::Sprint, true},
                      ButtonsCase{"layout 1", true, true, false, 0, false, 1, Buttons::Pass, Buttons::Shoot,
                                  Buttons::Sprint, false},
                      ButtonsCase{"free throw, three buttons", true, true, true, 0, false, 0, Buttons::Pass,
                                  Buttons::Shoot, Buttons::Hide, true},
                      ButtonsCase{"free throw, one button", false, true, true, 0, false, 1, Buttons::Shoot,
                                  Buttons::NotSet, Buttons::NotSet, true},
                      ButtonsCase{"intro, skip allowed", false, false, false, 4, true, 0, Buttons::Skip,
                                  Buttons::NotSet, Buttons::NotSet, true},
                      ButtonsCase{"intro", false, false, false, 3, false, 0, Buttons::Hide, Buttons::NotSet,
                                  Buttons::NotSet, true}),
    testkit::CaseIndex());

// The first three flags are what the pad offers; the rest is the match situation, which decides
// whether a button that is offered has something to show.
struct PadCase {
    const char* situation;
    bool controls;
    bool one;
    bool twoAndThree;
    int32_t kickoff;
    bool canSkip;
    bool freeThrow;
    // Which of buttons 1, 2 and 3 show ("12-": the first two).
    const char* shown;
};

class MatchHudButtonsShown : public MatchHud, public ::testing::WithParamInterface<PadCase> {};

// The HUD's buttons stand over the pad's touch areas: each shows while the pad takes its touches and its
// state has a picture.
TEST_P(MatchHudButtonsShown, AsThePadTakesTheirTouchesAndTheirStateHasAPicture) {
    const PadCase& c = GetParam();
    CreateCharacters();
    hud.Start();
    Joypad& pad = *game().joypad;
    pad.showControls = c.controls;
    pad.showButton1 = c.one;
    pad.showButtons2and3 = c.twoAndThree;
    game().hadBall = game().hasBall = 2;
    game().kickoff = c.kickoff;
    game().canSkipSequence = c.canSkip;
    game().penalty = c.freeThrow ? Game::TeamSide::Team1 : Game::TeamSide::NotSet;
    // A full update is run, since it has to work out the states and then the visibility. Unlike
    // the test before, no state is set or read directly.
    hud.Update();
    // Reads one character per button, so shown must hold at least three, with '-' for a hidden
    // button.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(hud.buttons[i]->Owner().ActiveSelf(), c.shown[i] != '-')
            << c.situation << ", button " << i + 1;
}

// Button 1 can be offered and still stay hidden: with buttons 2 and 3 off it needs a kick-off or a
// skip to stand for. In the last row Sprint's place is free during the free throw, so button 3
// goes although the pad offers it. Hiding the pad's controls hides all three.
INSTANTIATE_TEST_SUITE_P(
    Situations, MatchHudButtonsShown,
    ::testing::Values(PadCase{"in play", true, true, true, 0, false, false, "123"},
                      PadCase{"the pad's controls hidden", false, true, true, 0, false, false, "---"},
                      PadCase{"the kick-off's pass alone", true, true, false, 1, false, false, "1--"},
                      PadCase{"a skip alone", true, true, false, 0, true, false, "1--"},
                      PadCase{"nothing to press", true, true, false, 0, false, false, "---"},
                      PadCase{"a free throw without sprint", true, true, true, 0, false, true, "12-"}),
    testkit::CaseIndex());

struct BannerCase {
    // Takes the HUD as its argument, which lets std::function hold a plain pointer to a member
    // function of HUD.
    std::function<void(HUD&)> play;
    const char* title;
};

class MatchHudBanner : public MatchHud, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(MatchHudBanner, ShowsWithItsTitleWhileItPlays) {
    // The banner's scene object stays the same while it is shown and hidden, so one reference
    // serves the whole test.
    const engine::SceneObject& banner = hud.imageAnimationBanner->Owner();
    // A frame runs before anything is played, to show that the banner is hidden at rest and not
    // merely hidden again afterwards.
    harness.Step();
    EXPECT_FALSE(banner.ActiveInHierarchy());
    GetParam().play(hud);
    harness.Step();
    EXPECT_TRUE(banner.ActiveInHierarchy());
    EXPECT_EQ(hud.labelBanner->GetText(), GetParam().title);
    // The longest banner plays 1.6 s.
    harness.Advance(1.8f);
    EXPECT_FALSE(banner.ActiveInHierarchy()) << GetParam().title;
}

INSTANTIATE_TEST_SUITE_P(Banners, MatchHudBanner,
                         ::testing::Values(BannerCase{&HUD::PlaySecondHalfAnimation, "SECOND HALF"},
                                           BannerCase{&HUD::PlayOvertimeAnimation, "OVERTIME"},
                                           BannerCase{&HUD::PlayShootoutAnimation, "SHOOTOUT"},
                                           BannerCase{&HUD::PlayGoldenGoalAnimation, "GOLDEN GOAL"}),
                         testkit::CaseIndex());

TEST_F(MatchHud, AButtonShowsItsStatesPictureLabelAndIcons) {
    hud.Start();
    // Button 1 shows Shoot only in a free throw with one button, so it gets the free-throw icon,
    // and each change of state must switch off the icon of the one before.
    hud.SetButton(1, Buttons::Shoot);
    EXPECT_EQ(hud.buttons[0]->GetSprite(), hud.buttonShoot);
    EXPECT_EQ(hud.buttonLabels[0]->GetText(), "SHOOT");
    EXPECT_TRUE(hud.iconPenalty->ActiveSelf()) << "a shoot button 1 is the free-throw button";
    EXPECT_FALSE(hud.iconPass->ActiveSelf());
    hud.SetButton(1, Buttons::Switch);
    EXPECT_EQ(hud.buttons[0]->GetSprite(), hud.buttonDefend);
    EXPECT_EQ(hud.buttonLabels[0]->GetText(), "SWITCH");
    EXPECT_TRUE(hud.iconSwitch->ActiveSelf());
    EXPECT_FALSE(hud.iconPenalty->ActiveSelf());
    // The picture is removed by hand to make a redraw visible: setting the same state again
    // returns early and leaves it empty. Code that changes a button's picture outside SetButton
    // therefore cannot count on it being restored.
    hud.buttons[0]->SetSprite(nullptr);
    hud.SetButton(1, Buttons::Switch);
    EXPECT_EQ(hud.buttons[0]->GetSprite(), nullptr) << "an unchanged state is not redrawn";
}

TEST_F(MatchHud, SwappingTheLayoutIsStoredForTheNextMatch) {
    engine::PreferenceStore::Current().SetInt(HUD::kButtonLayoutKey, 0);
    hud.SwapButtonLayout();
    EXPECT_EQ(hud.buttonLayout, 1);
    // A second store, created after the swap, sees only what was written out, so this checks the
    // saved value and not the one held in memory.
    const engine::PreferenceStore reread;
    EXPECT_EQ(reread.GetInt(HUD::kButtonLayoutKey, 0), 1);
    hud.SwapButtonLayout();
    EXPECT_EQ(hud.buttonLayout, 0);
}

TEST_F(MatchHud, TheOfflineDialogFreezesTheMatchUntilTryAgain) {
    hud.ShowOfflineDialog(true, "disconnect");
    Settle();
    Dialog* dialog = TopDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->labelButtonLeft->GetText(), "TRY AGAIN");
    EXPECT_EQ(dialog->labelHeader->GetText(), "CONNECTION LOST");
    EXPECT_EQ(dialog->labelTitle->GetText(),
              "NO CONNECTION TO SERVER!\n\nPLEASE CHECK YOUR INTERNET AND TRY AGAIN!");
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "the match stands behind the dialog";
    // The time scale is compared straight after the press, without Settle: the button itself has
    // to let the match run on, not the closing of the dialog.
    dialog->OnLeftButtonClicked();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // TRY AGAIN is no way out, so neither a reason to abort nor the way back to the menu may be
    // set.
    EXPECT_EQ(OwnResult().abortReason, AbortReason::None);
    EXPECT_FALSE(hud.backToMenuStarted);
}

TEST_F(MatchHud, BackOnTheOfflineDialogEndsTheMatchWithItsReasonAndTheEndReport) {
    MatchManager::Instance()->CreateMatchWithMatchConfiguration();
    // The match gets an ID before it is left, as this test goes on to expect the MatchEnded
    // report.
    MatchManager::Instance()->GetMatchConfiguration()->MatchID = "M-7";
    hud.ShowOfflineDialog(false, "background");
    Settle();
    Dialog* back = TopDialog();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->labelButtonLeft->GetText(), "BACK");
    EXPECT_EQ(back->labelTitle->GetText(),
              "NO CONNECTION TO SERVER!\n\nPLEASE CHECK YOUR INTERNET CONNECTION!");
    // This report asks for TRY AGAIN with another reason. The BACK dialog must stay the same
    // object and keep "background", or the match would be ended below with the wrong abort reason.
    hud.ShowOfflineDialog(true, "disconnect");
    Settle();
    EXPECT_EQ(TopDialog(), back) << "a second report while BACK shows is ignored";
    EXPECT_EQ(back->reason, "background");
    back->OnLeftButtonClicked();
    EXPECT_EQ(OwnResult().abortReason, AbortReason::Background);
    EXPECT_EQ(GameEngineAnalytics::Instance()->reportedEvents.back(), "MatchEnded");
    EXPECT_TRUE(hud.backToMenuStarted);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

// The opposite case to the test above: TRY AGAIN gives way to a later report, while BACK stays.
TEST_F(MatchHud, ATryAgainDialogIsReplacedByTheNextReport) {
    hud.ShowOfflineDialog(true, "disconnect");
    Settle();
    Dialog* first = TopDialog();
    hud.ShowOfflineDialog(false, "disconnect");
    Settle();
    ASSERT_NE(TopDialog(), nullptr);
    // The first dialog may be gone by now, so its pointer is only compared and not followed.
    EXPECT_NE(TopDialog(), first);
    EXPECT_EQ(TopDialog()->labelButtonLeft->GetText(), "BACK");
}

TEST_F(MatchHud, GivingUpMarksTheAbortReasonUnlessOneIsSet) {
    // The first turn has a disconnect already noted, which giving up must not overwrite. The
    // second starts from None and has to end as GiveUp.
    for (const AbortReason before : {AbortReason::Disconnect, AbortReason::None}) {
        OwnResult().abortReason = before;
        // The qualified name calls HUD's own version even if the object's class overrides it.
        hud.HUD::ShowQuitDialog();
        Settle();
        Dialog* quit = TopDialog();
        ASSERT_NE(quit, nullptr);
        EXPECT_EQ(quit->labelButtonRight->GetText(), "CONTINUE");
        quit->OnLeftButtonClicked();
        EXPECT_EQ(OwnResult().abortReason, before == AbortReason::None ? AbortReason::GiveUp : before);
        EXPECT_TRUE(hud.backToMenuStarted) << "the match is left";
        // Lets the pressed dialog go before the next turn opens one, so that TopDialog() cannot
        // find the old one.
        Settle();
    }
}

TEST_F(MatchHud, ADialogsButtonTakesATapThroughTheInterface) {
    hud.HUD::ShowQuitDialog();
    Settle();
    Dialog* quit = TopDialog();
    ASSERT_NE(quit, nullptr);
    ASSERT_TRUE(quit->panelButtonRight);
    engine::Vector3 corners[4];
    quit->panelButtonRight->GetRectTransform()->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the button.
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    ASSERT_TRUE(quit->buttonImageRight);
    // ClickAt looks for what lies under the point and returns the object that took the tap.
    // Anything covering the button would show up here as another object.
    EXPECT_EQ(engine::EventSystem::ClickAt(middle), &quit->buttonImageRight->Owner())
        << "the tap lands on CONTINUE's button";
    Settle();
    EXPECT_NE(TopDialog(), quit) << "CONTINUE closed the dialog";
    EXPECT_FALSE(hud.backToMenuStarted);
}

// Answers the HUD's question about the attempts left with a number the test sets, and counts the
// exits instead of leaving, so that one test can go through several.
class SlamDunkStandIn : public SlamDunkView {
public:
    int32_t attemptsLeft = 0;
    int left = 0;
    int32_t AttemptsSD() const override { return 0; }
    int32_t AttemptsLeft() const override { return attemptsLeft; }
    void BackToMenu() override { ++left; }
};

TEST_F(MatchHud, TheSlamDunkExitCountsTheAttemptsLeftOrLeavesAtOnce) {
    auto& slamDunk = engine::SceneObject::Create("SlamDunk").AddComponent<SlamDunkStandIn>();
    game().slamDunk = &slamDunk;
    game().isSlamDunk = true;
    struct Case {
        int32_t attempts;
        const char* text;
    };
    // One attempt is written as a word in the singular, more as a number in the plural, so both
    // forms are needed.
    for (const Case& c : {Case{1,
                               "YOU CAN COME BACK LATER TO SPEND YOUR REMAINING ATTEMPTS!\nYOU HAVE ONE "
                               "ATTEMPT LEFT! \n\nDO YOU "
                               "WANT TO EXIT?"},
                          Case{3,
                               "YOU CAN COME BACK LATER TO SPEND YOUR REMAINING ATTEMPTS!\nYOU HAVE 3 "
                               "ATTEMPTS LEFT! \n\nDO YOU "
                               "WANT TO EXIT?"}}) {
        slamDunk.attemptsLeft = c.attempts;
        hud.OnPauseClicked();
        Settle();
        Dialog* dialog = TopDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->labelTitle->GetText(), c.text);
        dialog->OnLeftButtonClicked();
        EXPECT_EQ(slamDunk.left, 1);
        // Set back so that the next turn again expects exactly one exit.
        slamDunk.left = 0;
        Settle();
    }
    slamDunk.attemptsLeft = 0;
    hud.OnPauseClicked();
    // Checked before Settle: with nothing left to lose the exit happens within the click itself.
    // The check after Settle shows that no dialog follows later either.
    EXPECT_EQ(slamDunk.left, 1) << "no attempts left: no dialog";
    Settle();
    EXPECT_EQ(TopDialog(), nullptr);
}

TEST_F(MatchHud, NoTutorDialogShowsOverAnOfflineOne) {
    hud.ShowTutorDialog("PASS THE BALL", false);
    Settle();
    ASSERT_NE(TopDialog(), nullptr);
    EXPECT_EQ(TopDialog()->labelTitle->GetText(), "PASS THE BALL");
    EXPECT_EQ(TopDialog()->labelButtonLeft->GetText(), "OK");
    // The first tutor dialog is closed before the connection is lost, so the offline dialog is the
    // only one open when the second tutor text arrives.
    TopDialog()->OnLeftButtonClicked();
    Settle();
    hud.ShowOfflineDialog(true, "disconnect");
    Settle();
    Dialog* offline = TopDialog();
    hud.ShowTutorDialog("SHOOT", false);
    // Gives a second dialog time to open; without it the check below could pass simply because it
    // was too early.
    Settle();
    EXPECT_EQ(TopDialog(), offline);
}

// At a window the tutor's dialogs go on by Return, as the focus lies on their button.
TEST_F(MatchHud, ReturnPressesTheTutorDialogsButton) {
    // Adds the module that turns keys into presses on the focused control. The test presses no
    // button itself, so the dialog closes only if the focus is already on it.
    engine::EventSystem::Current()->Owner().AddComponent<engine::StandaloneInputModule>();
    hud.ShowTutorDialog("PASS THE BALL", false);
    Settle();
    ASSERT_NE(TopDialog(), nullptr);
    engine::Input::ReportKey(engine::KeyCode::Return, true);
    // The key is held through one frame, so the module sees it go down before the release is
    // reported.
    harness.Step();
    engine::Input::ReportKey(engine::KeyCode::Return, false);
    Settle();
    EXPECT_EQ(TopDialog(), nullptr) << "Return left the dialog open";
}

TEST_F(MatchHud, LoadMenuWaitsAThirdOfASecondOfRealTime) {
    // Stopped game time makes the difference visible: a wait counted in scaled time would not end
    // at all.
    engine::Time::SetTimeScale(0);
    hud.LoadMenu();
    harness.Advance(0.25f);
    EXPECT_FALSE(hud.backToMenuStarted);
    // Together 0.35 seconds, just over the third of a second, after 0.25 was still too short.
    harness.Advance(0.1f);
    EXPECT_TRUE(hud.backToMenuStarted) << "real time runs while the match stands";
}

}  // namespace
}  // namespace courtrover
