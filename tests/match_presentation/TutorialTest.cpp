// The tutorial's step machine in the tutorial's stadium: the states a drill goes through, the dialogs'
// texts, the progress bar's bubble and the drills the title data switches off.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "account/PlayerAccount.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "kit/CaseNames.h"
#include "match/PanelOverlay.h"
#include "match_presentation/TutorialManager.h"

namespace courtrover {
namespace {

class TutorialMachine : public TutorialFixture {
protected:
    // The state of the machine as the player sees it.
    std::string State() const {
        const Tutorial& t = *tutorial;
        if (t.currentStep < 0) return "not started";
        if (t.CurrentStepEnum() == TutorStep::End && t.leaving) return "left";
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
        const std::string before = State();
        const double start = engine::Time::ScaledTimeAsDouble();
        EXPECT_TRUE(harness.StepUntil([&] { return State() != before; }, 600)) << before;
        return static_cast<float>(engine::Time::ScaledTimeAsDouble() - start);
    }
};

struct MachineRow {
    const char* event;
    const char* state;
    TutorialView::TutorStep step;
    float timerPrepare;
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
            ASSERT_NE(OpenDialog(), nullptr) << "row " << i;
            OpenDialog()->OnLeftButtonClicked();
            ASSERT_TRUE(harness.StepUntil([&] { return State() != "dialog open"; }, 120)) << "row " << i;
        } else if (event == "fail") {
            At(tutorial->runningStick).tutorTrigger[0] = 1;
            harness.Step();
        } else if (event == "succeed") {
            if (tutorial->CurrentStepEnum() == S::Run) {
                At(tutorial->runningStick).tutorTrigger[1] = 1;
            } else {
                // The receiver of this pass catches it.
                const int32_t receiver =
                    tutorial->completed == 1 ? tutorial->passingStick : tutorial->passingStick + 1;
                game().hasBall = game().hadBall = receiver;
            }
            harness.Step();
        } else if (event == "wait") {
            waited = UntilTheStateChanges();
        }
        SCOPED_TRACE("row " + std::to_string(i) + " (" + event + ")");
        EXPECT_EQ(State(), row.state);
        EXPECT_EQ(tutorial->CurrentStepEnum(), row.step);
        EXPECT_FLOAT_EQ(tutorial->timerPrepare, row.timerPrepare);
        EXPECT_EQ(ControlsShown(), row.controls);
        EXPECT_EQ(ProgressBarShown(), row.controls);
        EXPECT_EQ(OpenDialog() != nullptr, row.dialog);
        if (event == "wait") {
            EXPECT_NEAR(waited, row.seconds, 1.5f / 60);
        }
    }
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            "GameplayTutorialStepCompleted Run", "GameplayTutorialStepCompleted Pass",
                            "TutorialStepCompleted GameTutorial", "TutorialCompleted false"}));
}

}  // namespace
}  // namespace courtrover
