// The controller every screen uses (data/animators/screen.json), driven by stand-ins for the screen's two
// behaviours that keep their contract: the open behaviour reports entering the open state and, once per
// entry, reaching its end; the close behaviour reports entering and leaving the close state.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

using engine::Animator;
using engine::SceneObject;
using testing::ElementsAre;

namespace {

// The screen side: records its steps with the frame they ran in.
class ScreenStub : public engine::Component, public engine::IAnimationEventReceiver {
public:
    // Each entry is the step and its frame, such as "Open@12", so one comparison checks both order
    // and timing.
    std::vector<std::string> steps;
    // Read only when the open clip ends, so setting it during the opening does not cut the clip
    // short.
    bool requestClosing = false;
    int openSounds = 0;

    void Note(const std::string& step) {
        steps.push_back(step + "@" + std::to_string(engine::Time::FrameCount()));
    }
    void MenuOpen() { Note("Open"); }
    // A requested close replaces the "Opened" step: it notes "Closing" and clears IsOpen, which
    // lets the controller start its close.
    void MenuOpened() {
        if (requestClosing) {
            Note("Closing");
            GetComponent<Animator>()->SetBool("IsOpen", false);
            return;
        }
        Note("Opened");
    }
    void MenuClose() { Note("Close"); }
    // Switches the whole object off, so the animator on it stops as well. A test that opens the
    // screen again must first make the object active.
    void MenuClosed() {
        Note("Closed");
        Owner().SetActive(false);
    }
    void OnAnimationEvent(const engine::AnimationEvent& event) override {
        if (event.functionName == "OnMenuAudioAnimationEvent") ++openSounds;
    }
};

// The normalized time stays at or above 1 for as long as the state is held, so didOpen limits the
// report to one per entry. Entering clears it, which lets the next opening report again.
class OpenBehaviour : public engine::StateMachineBehaviour {
public:
    bool didOpen = false;
    void OnStateEnter(Animator& animator, const engine::AnimatorStateInfo&, int) override {
        animator.GetComponent<ScreenStub>()->MenuOpen();
        didOpen = false;
        animator.SetBool("DidOpen", false);
    }
    void OnStateUpdate(Animator& animator, const engine::AnimatorStateInfo& info, int) override {
        if (info.normalizedTime >= 1.0f && !didOpen) {
            // Called before DidOpen is set, so a close requested in it has already cleared IsOpen
            // when DidOpen turns true. Both values are then ready for the close to start in the
            // same frame.
            animator.GetComponent<ScreenStub>()->MenuOpened();
            didOpen = true;
            animator.SetBool("DidOpen", true);
        }
    }
};

// Leaving the close state is what counts as closed, so MenuClosed runs when the controller moves
// on and not at a measured clip time.
class CloseBehaviour : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator, const engine::AnimatorStateInfo&, int) override {
        animator.GetComponent<ScreenStub>()->MenuClose();
    }
    void OnStateExit(Animator& animator, const engine::AnimatorStateInfo&, int) override {
        animator.GetComponent<ScreenStub>()->MenuClosed();
    }
};

class ScreenController : public testing::Test {
protected:
    // Must run before a fixture loads the controller, which finds the behaviours by these names.
    // The registrations are shared by all tests of the suite and removed after the last one.
    static void SetUpTestSuite() {
        engine::StateMachineBehaviours::Register<OpenBehaviour>("GameEngineMenuAnimationBehaviourOpen");
        engine::StateMachineBehaviours::Register<CloseBehaviour>("GameEngineMenuAnimationBehaviourClose");
    }
    static void TearDownTestSuite() {
        engine::StateMachineBehaviours::Unregister("GameEngineMenuAnimationBehaviourOpen");
        engine::StateMachineBehaviours::Unregister("GameEngineMenuAnimationBehaviourClose");
    }

    // The single step lets the animator enter its starting state. A failed ASSERT here keeps the
    // test body from running on an unbound animator.
    void SetUp() override {
        animator.SetController("screen");
        ASSERT_TRUE(animator.IsInitialized()) << "data/animators/screen.json must load";
        harness.Step();
        ASSERT_EQ(State(), "Closed") << "a new screen starts closed";
    }

    std::string State() const { return std::string(animator.GetCurrentAnimatorStateInfo(0).name); }
    // Must build the same text as ScreenStub::Note.
    std::string At(const std::string& step, int frame) const { return step + "@" + std::to_string(frame); }

    // Members are initialized in this order: the harness has to exist before the object is
    // created, and the object before its components. The references own nothing.
    testkit::LogCapture log;
    testkit::EngineHarness harness;
    SceneObject& object = SceneObject::Create("MenuShop");
    engine::CanvasGroup& group = object.AddComponent<engine::CanvasGroup>();
    Animator& animator = object.AddComponent<Animator>();
    ScreenStub& screen = object.AddComponent<ScreenStub>();
};

// Alpha through a frame-by-frame open and close: up by a fifteenth a frame from 0 in the frame the open clip
// starts, held at 1 while open, and down the same way.
TEST_F(ScreenController, FadesTheScreenInOverItsOpenClipAndOutOverItsCloseClip) {
    EXPECT_EQ(group.Alpha(), 0) << "closed";
    animator.SetBool("IsOpen", true);
    std::vector<float> alphas;
    for (int frame = 0; frame < 20; ++frame) {
        harness.Step();
        alphas.push_back(group.Alpha());
    }
    // Frame 0 expects 0, frame 3 expects 0.2, and frames 15 to 19 are capped at 1.
    for (int frame = 0; frame < 20; ++frame)
        EXPECT_NEAR(alphas[static_cast<size_t>(frame)], std::min(frame / 15.0f, 1.0f), 1e-5f) << frame;
    EXPECT_EQ(State(), "Opened");
    EXPECT_EQ(group.Alpha(), 1);

    animator.SetBool("IsOpen", false);
    harness.StepFrames(8);
    // Eight steps are the starting frame plus seven falls of a fifteenth: 1 - 7/15 = 8/15. Eight
    // more steps reach the sixteenth frame, where alpha is 0.
    EXPECT_NEAR(group.Alpha(), 8 / 15.0f, 1e-5f) << "the close clip starts at 1 in its first frame";
    harness.StepFrames(8);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_EQ(State(), "Closed");
}

TEST_F(ScreenController, OpensOverItsOpenClipAndClosesOverItsCloseClip) {
    animator.SetBool("IsOpen", true);
    // Setting the parameter changes no state by itself; the next frame does, hence the + 1. The
    // sixteen steps then cover start to start + 15.
    const int start = engine::Time::FrameCount() + 1;
    harness.StepFrames(16);
    // A quarter of a second at 60 frames a second: entered in one frame, done fifteen frames later.
    EXPECT_THAT(screen.steps, ElementsAre(At("Open", start), At("Opened", start + 15)));
    EXPECT_EQ(State(), "Opened");
    EXPECT_TRUE(animator.GetBool("DidOpen"));
    EXPECT_EQ(screen.openSounds, 1);

    screen.steps.clear();
    animator.SetBool("IsOpen", false);
    const int closing = engine::Time::FrameCount() + 1;
    harness.StepFrames(16);
    EXPECT_THAT(screen.steps, ElementsAre(At("Close", closing), At("Closed", closing + 15)));
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(State(), "Closed");
    EXPECT_TRUE(log.Lines().empty()) << "the controller names nothing that is missing";
}

TEST_F(ScreenController, ACloseRequestedWhileOpeningStartsRightAfterTheOpenClip) {
    animator.SetBool("IsOpen", true);
    const int start = engine::Time::FrameCount() + 1;
    harness.Step();
    // Set one frame into the opening, yet "Closing" is expected only at start + 15. The close then
    // takes its own fifteen frames, to start + 30, and the remaining steps show that nothing more
    // is noted.
    screen.requestClosing = true;
    harness.StepFrames(40);
    EXPECT_THAT(screen.steps, ElementsAre(At("Open", start), At("Closing", start + 15),
                                          At("Close", start + 15), At("Closed", start + 30)));
}

TEST_F(ScreenController, AnAnimatorSwitchedOffWhileOpenClosesOnceSwitchedOnAgain) {
    animator.SetBool("IsOpen", true);
    harness.StepFrames(17);
    // Seventeen frames have completed the opening. While disabled, the animator must keep its
    // state for it to go on from later.
    animator.SetEnabled(false);
    harness.StepFrames(30);
    EXPECT_EQ(State(), "Opened");

    animator.SetEnabled(true);
    animator.SetBool("IsOpen", false);
    EXPECT_EQ(harness.StepUntil([&] { return !object.ActiveSelf(); }, 100), true);
    // Only the start of the step is compared, because the frame it ran in is not fixed here.
    EXPECT_EQ(screen.steps.back().rfind("Closed", 0), 0u);
}

TEST_F(ScreenController, AReopenedScreenPlaysItsOpeningAgain) {
    animator.SetBool("IsOpen", true);
    harness.StepFrames(16);
    animator.SetBool("IsOpen", false);
    harness.StepFrames(16);
    ASSERT_FALSE(object.ActiveSelf());

    // Needed because MenuClosed switched the object off at the end of the first close.
    object.SetActive(true);
    animator.SetBool("IsOpen", true);
    harness.StepFrames(16);
    EXPECT_EQ(State(), "Opened");
    EXPECT_EQ(screen.openSounds, 2) << "the open clip's sound event fires once per opening";
}

TEST_F(ScreenController, ARebindBeforeReopeningStartsFromClosed) {
    animator.SetBool("IsOpen", true);
    harness.StepFrames(16);
    animator.SetBool("IsOpen", false);
    harness.StepFrames(5);  // the close is still running
    // Five frames into a close of fifteen. Rebind must drop that close without reporting its exit,
    // since MenuClosed would switch the object off and the new opening could not play. The steps
    // are cleared afterwards, so only the new opening is counted.
    animator.Rebind();
    screen.steps.clear();
    animator.SetBool("IsOpen", true);
    harness.StepFrames(16);
    EXPECT_EQ(screen.steps.size(), 2u) << "open and opened, and no late close step";
    EXPECT_EQ(State(), "Opened");
}

}  // namespace
