// The tutorial's step machine in the tutorial's stadium: the states a drill goes through, the dialogs'
// texts, the progress bar's bubble and the drills the title data switches off.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "account/PlayerAccount.h"
#include "debug/Autoplay.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "kit/CaseNames.h"
#include "match/PanelOverlay.h"
#include "match_presentation/TutorialManager.h"

namespace courtrover {
namespace {

// Condenses the tutorial's timers and flags into one named state, so that tests can compare it and
// wait for it to change.
class TutorialMachine : public TutorialFixture {
protected:
    // The state of the machine as the player sees it.
    std::string State() const {
        const Tutorial& t = *tutorial;
        // The order of the checks matters, since several conditions can hold at once. The
        // preparation timer is looked at before the dialog flags, and these before the pause
        // between attempts.
        if (t.currentStep < 0) return "not started";
        if (t.CurrentStepEnum() == TutorStep::End && t.leaving) return "left";
        // timerPrepare has three meanings: above 0 it is the pause after a drill or a failure,
        // below 0 the next attempt is being prepared, and at 0 the drill is on. A failure sets it
        // to 2 with failedStep true, a completed drill to 3 with failedStep false.
        if (t.timerPrepare > 0) return t.failedStep ? "failed" : "completed";
        if (t.timerPrepare < 0) return "preparing";
        if (!t.dialogShown) return "waiting for the dialog";
        if (t.dialogVisible) return "dialog open";
        if (t.timerNextStep > 0) return "pause between attempts";
        return "running";
    }
    bool ControlsShown() { return joypad().showButton1 && joypad().showButtons2and3; }
    bool ProgressBarShown() const { return tutorial->hud && tutorial->hud->ActiveSelf(); }
    // Frames until the state changes; the seconds it took.
    float UntilTheStateChanges() {
        // The state is remembered first and any different one ends the wait, so the caller has to
        // check which state came next. EXPECT is used because ASSERT cannot stand in a function
        // that returns a value.
        const std::string before = State();
        const double start = engine::Time::ScaledTimeAsDouble();
        EXPECT_TRUE(harness.StepUntil([&] { return State() != before; }, 600)) << before;
        // Subtracted as doubles and narrowed afterwards, so a long running clock costs the short
        // difference no precision.
        return static_cast<float>(engine::Time::ScaledTimeAsDouble() - start);
    }
};

// One event and everything that must hold after it. The event is empty for the starting state, or
// one of frame, close, fail, succeed and wait.
struct MachineRow {
    const char* event;
    const char* state;
    TutorialView::TutorStep step;
    float timerPrepare;
    // Stands for the buttons and for the progress bar, which are expected to appear and vanish
    // together.
    bool controls;
    bool dialog;
    // For "wait": how long the state lasted.
    float seconds = 0;
};

// Run, then Pass with its pauses between passes, then the end: every state of a drill and every event
// that leaves it.
TEST_F(TutorialMachine, EveryStateAndEventOfADrill) {
    EnterTutorial();
    KeepSteps({TutorStep::Run, TutorStep::Pass, TutorStep::End});
    using S = TutorialView::TutorStep;
    // The rows form one continuous run, each starting where the one before ended, so none can be
    // moved or dropped alone. The controls follow the state a frame later: after the failed run
    // the first running frame still has them hidden. A completed drill already names the next step
    // while its 3 s pause runs.
    const MachineRow rows[] = {
        {"", "not started", S::None, -1, false, false},
        {"frame", "preparing", S::Run, -1, false, false},
        {"frame", "waiting for the dialog", S::Run, 0, false, false},
        {"frame", "dialog open", S::Run, 0, false, true},
        {"frame", "dialog open", S::Run, 0, false, true},
        {"close", "running", S::Run, 0, true, false},
        {"fail", "failed", S::Run, 2, true, false},
        {"wait", "preparing", S::Run, -1, true, false, 2},
        {"frame", "running", S::Run, 0, false, false},
        {"frame", "running", S::Run, 0, true, false},
        {"succeed", "completed", S::Pass, 3, true, false},
        {"wait", "preparing", S::Pass, -1, true, false, 3},
        {"frame", "waiting for the dialog", S::Pass, 0, false, false},
        {"frame", "dialog open", S::Pass, 0, false, true},
        {"close", "running", S::Pass, 0, true, false},
        {"succeed", "pause between attempts", S::Pass, 0, true, false},
        {"wait", "running", S::Pass, 0, true, false, 0.1f},
        {"succeed", "pause between attempts", S::Pass, 0, true, false},
        {"wait", "running", S::Pass, 0, true, false, 0.1f},
        {"succeed", "pause between attempts", S::Pass, 0, true, false},
        // The last pass ends the drill once its short pause is over.
        {"wait", "running", S::Pass, 0, true, false, 0.2f},
        {"frame", "completed", S::End, 3, true, false},
        {"wait", "preparing", S::End, -1, true, false, 3},
        {"frame", "waiting for the dialog", S::End, 0, false, false},
        {"frame", "dialog open", S::End, 0, false, true},
        {"close", "running", S::End, 0, false, false},
        {"wait", "left", S::End, 0, false, false, 0.2f},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const MachineRow& row = rows[i];
        const std::string event = row.event;
        float waited = 0;
        if (event == "frame") {
            harness.Step();
        } else if (event == "close") {
            // Ensures there is a dialog before its button is pressed on the next line.
            ASSERT_NE(OpenDialog(), nullptr) << "row " << i;
            OpenDialog()->OnLeftButtonClicked();
            // Closing takes some frames, so the row waits for the state to leave "dialog open",
            // for at most 120 frames.
            ASSERT_TRUE(harness.StepUntil([&] { return State() != "dialog open"; }, 120)) << "row " << i;
        } else if (event == "fail") {
            At(tutorial->runningStick).tutorTrigger[0] = 1;
            harness.Step();
        } else if (event == "succeed") {
            if (tutorial->CurrentStepEnum() == S::Run) {
                // The finish zone alone completes the run, even with no checkpoint counted before
                // it.
                At(tutorial->runningStick).tutorTrigger[1] = 1;
            } else {
                // The receiver of this pass catches it.
                const int32_t receiver =
                    tutorial->completed == 1 ? tutorial->passingStick : tutorial->passingStick + 1;
                // The passes go back and forth: the first is caught by passingStick + 1, the
                // second by passingStick, the third by passingStick + 1 again.
                game().hasBall = game().hadBall = receiver;
            }
            harness.Step();
        } else if (event == "wait") {
            waited = UntilTheStateChanges();
        }
        // Adds the row's number and event to the failure messages of the checks below, which are
        // the same for all rows.
        SCOPED_TRACE("row " + std::to_string(i) + " (" + event + ")");
        EXPECT_EQ(State(), row.state);
        EXPECT_EQ(tutorial->CurrentStepEnum(), row.step);
        EXPECT_FLOAT_EQ(tutorial->timerPrepare, row.timerPrepare);
        EXPECT_EQ(ControlsShown(), row.controls);
        EXPECT_EQ(ProgressBarShown(), row.controls);
        EXPECT_EQ(OpenDialog() != nullptr, row.dialog);
        if (event == "wait") {
            // The allowance of one and a half frames is 0.025 s, so a row of 0.1 s accepts a wait
            // from 0.075 s to 0.125 s.
            EXPECT_NEAR(waited, row.seconds, 1.5f / 60);
        }
    }
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "GameplayTutorialStepCompleted Run", "GameplayTutorialStepCompleted Pass",
                            "TutorialStepCompleted GameTutorial", "TutorialCompleted false"}));
}

}  // namespace
}  // namespace courtrover

namespace courtrover {
namespace {

// The inputs of one text lookup and the exact result. For Run, Sprint and Pass there are two rows
// that differ only in the keyboard flag, which shows that it chooses between touch and key
// wording.
struct DialogCase {
    TutorialView::TutorStep step;
    bool keyboard;
    bool tutorialExplicit;
    const char* text;
};

class TutorDialogTexts : public testing::TestWithParam<DialogCase> {
protected:
    testkit::EngineHarness harness;
};

TEST_P(TutorDialogTexts, AreTheDrillsOwnJoinedByTwoLineBreaks) {
    const DialogCase& c = GetParam();
    EXPECT_EQ(Tutorial::DialogText(c.step, c.keyboard, c.tutorialExplicit), c.text);
}

using S = TutorialView::TutorStep;
// A step without a dialog, such as None, gives an empty text. The new team's text contains the
// curly apostrophe U+2019, so a plain one in its place would not match.
const DialogCase kDialogs[] = {
    {S::Run, false, false, "WELCOME TO COURTROVER!\n\nUSE THE VIRTUAL JOYSTICK TO RUN!"},
    {S::Run, true, false,
     "WELCOME TO COURTROVER!\n\nUSE THE KEYBOARD ARROW-KEYS OR [ W ] [ A ] [ S ] [ D ] KEYS TO RUN!"},
    {S::Sprint, false, false, "HOLD THE SPRINT BUTTON TO RUN FASTER!"},
    {S::Sprint, true, false, "HOLD THE KEYBOARD [SPACE-BAR] TO RUN FASTER!"},
    {S::Pass, false, false, "TAP \"PASS\" TO PASS THE BALL TO YOUR TEAMMATE!"},
    {S::Pass, true, false, "PRESS THE KEYBOARD [ , ] KEY TO PASS THE BALL TO YOUR TEAMMATE!"},
    {S::Shoot, false, false, "HOLD THE SHOOT BUTTON AND HIT THE GREEN AREA TO SCORE!"},
    {S::Dunk, true, false, "HOLD THE KEYBOARD [ . ] KEY AND HIT THE GREEN AREA TO DUNK!"},
    {S::Steal, false, false, "TAP \"DEFEND\" TO STEAL THE BALL!"},
    {S::Block, true, false, "PRESS THE [ . ] KEY TO BLOCK YOUR OPPONENT FROM SHOOTING!"},
    {S::Switch, false, false,
     "TAP \"SWITCH\" TO CONTROL OTHER PLAYERS, AND STEAL THE BALL FROM THE OPPONENT!"},
    {S::Dribble, true, false,
     "RUN TO THE OPPONENT AND PRESS THE [SPACE-BAR] KEY SHORT TO DRIBBLE THE OPPONENT!"},
    {S::End, false, false, "WELL DONE!\n\nTHIS IS YOUR NEW TEAM!\n\nLET\u2019S START YOUR FIRST MATCH!"},
    {S::End, true, true, "WELL DONE!\n\nYOU ARE READY FOR YOUR NEXT MATCHES!"},
    {S::None, false, false, ""},
};
INSTANTIATE_TEST_SUITE_P(Steps, TutorDialogTexts, testing::ValuesIn(kDialogs), testkit::CaseIndex());

class TutorialProgressBar : public TutorialFixture {
protected:
    float BubbleX() const { return tutorial->bubble->AnchoredPosition().x; }
    // The drill of that kind is the current one; the driver stands still, so only the bar moves.
    void AtStep(TutorStep kind) {
        // With the game disabled nothing else advances the tutorial, so the bubble moves only
        // through the SetProgress calls made here.
        game().SetEnabled(false);
        // Selects the drill by writing its index directly, past the usual preparation and dialog.
        // If the list lacks the kind, the index stays as it was and the check below fails.
        for (size_t i = 0; i < tutorial->steps.size(); ++i)
            if (tutorial->steps[i].step == kind) tutorial->currentStep = static_cast<int32_t>(i);
        ASSERT_EQ(tutorial->CurrentStepEnum(), kind);
        // Step -1 resets the bar, which puts the bubble at its left end without a movement.
        tutorial->SetProgress(-1, "", "");
    }
    // Where the bubble is one frame before the move's time is over, and when it is over.
    std::pair<float, float> MoveTo(int32_t step, float seconds) {
        tutorial->SetProgress(step, "", "");
        // A move of 0.5 s is 30 frames: the bubble is read after 29 and again after the 30th.
        // Rounding keeps a product that falls just short of a whole number from losing a frame.
        const int frames = static_cast<int>(std::lround(seconds * 60));
        harness.StepFrames(frames - 1);
        const float before = BubbleX();
        harness.Step();
        return {before, BubbleX()};
    }
};

TEST_F(TutorialProgressBar, ThreeAttemptsMoveTheBubbleInThirdsAndOneAttemptAcrossTheWholeBar) {
    EnterTutorial();
    AtStep(TutorStep::Pass);
    EXPECT_FLOAT_EQ(BubbleX(), -600) << "a reset moves it at once";
    // The bar runs from -600 to 600. With three attempts each is worth 400, so step 1 ends at -600
    // + 400 = -200, step 2 at 200 and step 3 at 600. Each move starts where the last one ended.
    for (const auto& [step, x] : {std::pair{1, -200.0f}, {2, 200.0f}, {3, 600.0f}}) {
        const auto [before, after] = MoveTo(step, 0.5f);
        EXPECT_LT(before, x) << step;
        EXPECT_FLOAT_EQ(after, x) << step;
    }
    EXPECT_LT(tutorial->bar3->LocalScale().x, 1) << "the segment fills over 0.8 s";
    // The segment needs 0.8 s, or 48 frames. The bubble's move has used 30 of them, and these 18
    // are the rest.
    harness.StepFrames(18);
    EXPECT_FLOAT_EQ(tutorial->bar3->LocalScale().x, 1);
    const int32_t shown = tutorial->lastProgressStep;
    tutorial->SetProgress(5, "", "");
    EXPECT_EQ(tutorial->lastProgressStep, shown) << "past three counts as three, already shown";

    AtStep(TutorStep::Dunk);
    EXPECT_FLOAT_EQ(BubbleX(), -600);
    // A drill of one attempt crosses all 1200 units in a single move, which takes 0.55 s, or 33
    // frames.
    const auto [before, after] = MoveTo(1, 0.55f);
    EXPECT_LT(before, 600);
    EXPECT_FLOAT_EQ(after, 600);
}

TEST_F(TutorialProgressBar, ItsTextIsTheOneStepTextForADrillOfOneAttempt) {
    EnterTutorial();
    AtStep(TutorStep::Pass);
    // Pass has three attempts, so the first text is shown although a second one is given.
    tutorial->SetProgress(0, "PASSES", "PASS");
    EXPECT_EQ(tutorial->bubbleText->GetText(), "PASSES");
    AtStep(TutorStep::Dunk);
    // Without a second text a drill of one attempt falls back to the first. The next call gives
    // both, and there the second wins.
    tutorial->SetProgress(0, "DUNKS", "");
    EXPECT_EQ(tutorial->bubbleText->GetText(), "DUNKS");
    tutorial->SetProgress(0, "SWITCHES", "SWITCH");
    EXPECT_EQ(tutorial->bubbleText->GetText(), "SWITCH");
    tutorial->SetProgress(0, "", "");
    EXPECT_EQ(tutorial->bubbleText->GetText(), "SWITCH") << "an empty text keeps the one shown";
}

class TutorialFlow : public TutorialMachine {};

TEST_F(TutorialFlow, AutomatedPlayPassesEveryDrillAtItsFirstFrameAndSkipsTheSwitchedOffOnes) {
    // Set before the tutorial is entered, so that the list is in place when the drills are chosen.
    // The names are spelled like those in the completion events.
    PlayerAccount::Instance()->titleData.emplace().GameSettings_.emplace().TutorialStepsGameplayDisabled =
        std::vector<std::string>{"Dunk", "Switch"};
    Autoplay::Instance()->IsAutoplayActive = true;
    EnterTutorial();
    std::vector<TutorStep> seen;
    bool failed = false;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            const TutorStep step = tutorial->CurrentStepEnum();
            if (step != TutorStep::None && (seen.empty() || seen.back() != step)) seen.push_back(step);
            // Collected over all frames, because failedStep may be cleared again before the wait
            // ends.
            failed = failed || tutorial->failedStep;
            return step == TutorStep::End;
        },
        2000));
    Autoplay::Instance()->IsAutoplayActive = false;
    // Dunk and Switch appear neither here nor among the events: a drill that is switched off is
    // passed over and not reported as completed.
    EXPECT_EQ(seen, (std::vector<TutorStep>{TutorStep::Run, TutorStep::Sprint, TutorStep::Pass,
                                            TutorStep::Shoot, TutorStep::Steal, TutorStep::Block,
                                            TutorStep::Dribble, TutorStep::End}));
    EXPECT_FALSE(failed);
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "GameplayTutorialStepCompleted Run", "GameplayTutorialStepCompleted Sprint",
                            "GameplayTutorialStepCompleted Pass", "GameplayTutorialStepCompleted Shoot",
                            "GameplayTutorialStepCompleted Steal", "GameplayTutorialStepCompleted Block",
                            "GameplayTutorialStepCompleted Dribble"}));
}

TEST_F(TutorialFlow, UnderTheOfflineDialogTheDrillWaitsAndThenRunsWithoutItsDialog) {
    EnterTutorial();
    KeepSteps({TutorStep::Run, TutorStep::End});
    // The first frame prepares the drill and the second brings it to the point where it waits for
    // its dialog, so the offline dialog opens just ahead of the drill's own.
    harness.StepFrames(2);
    ASSERT_EQ(State(), "waiting for the dialog");
    hud().ShowOfflineDialog(true, "disconnect");
    Dialog* offline = OpenDialog();
    ASSERT_NE(offline, nullptr);
    harness.StepFrames(30);
    EXPECT_EQ(OpenDialog(), offline) << "no tutor dialog over it";
    // The state counts any dialog on the screen, here the offline one. The drill holds still under
    // it: no controls, and the game timer stays at 0.
    EXPECT_EQ(State(), "dialog open") << "the drill waits for the screen";
    EXPECT_FALSE(ControlsShown());
    EXPECT_FLOAT_EQ(game().timer, 0);
    root->menuManager->PopMenu(offline, true);
    root->Resume();
    // Both conditions are needed, because the controls can come back a frame after the state
    // already reads "running".
    ASSERT_TRUE(harness.StepUntil([&] { return State() == "running" && ControlsShown(); }, 120));
    harness.StepFrames(30);
    EXPECT_EQ(OpenDialog(), nullptr) << "its dialog is not shown afterwards";
}

TEST_F(TutorialFlow, TheExitButtonCompletesTheTutorialOnceAndLeaves) {
    EnterTutorial();
    RunUntilRunning();
    hud().OnPauseClicked();
    ASSERT_TRUE(hud().backToMenuStarted);
    // A second click while the exit is under way must not report the step again, so the list below
    // holds a single event.
    hud().OnPauseClicked();
    EXPECT_EQ(Events(), std::vector<std::string>{"TutorialStepCompleted GameTutorial"});
    EXPECT_TRUE(TutorialManager::Instance()->DidCompleteStep("GameTutorial"));
}

}  // namespace
}  // namespace courtrover
