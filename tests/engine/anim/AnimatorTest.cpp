/*
 * Drives an animator through small JSON controllers and checks which state it is in, how far that
 * state has played, and which events, behaviour callbacks and warnings come out. A test binds a
 * controller, sets parameters or makes a request, then moves time on by whole frames or by a given
 * number of seconds; Play and cross-fade requests wait for that next update. The registry of
 * behaviour names and the two lists in which behaviours record their calls are shared between
 * tests, so tests clear the lists before use and unregister the names they add.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestKit.h"
#include "engine/core/Time.h"
#include "kit/CaseNames.h"

using animtest::AnimatorFixture;
using animtest::JournalBehaviour;
using engine::AnimationEvent;
using engine::Animator;
using engine::SceneObject;
using testing::ElementsAre;

namespace {

// The initialiser runs while the program's globals are set up, so the name is known before a test
// binds a controller that uses it. The bool exists only to give the call a place at namespace
// scope.
const bool kRegistered = [] {
    engine::StateMachineBehaviours::Register<JournalBehaviour>("Journal");
    return true;
}();

// Two looping states and a one-shot, the fixture of most tests below.
constexpr const char* kLoops = R"({
  "layers": [{"name": "Base", "states": [
    {"name": "A", "length": 1, "loop": true},
    {"name": "B", "length": 1, "loop": true}
  ]}]})";

class Transitions : public AnimatorFixture {};

TEST_F(Transitions, ExitTimeWaitsForTheClipToEnd) {
    Bind(R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "length": 0.5, "transitions": [{"to": "B", "exitTime": 1}]},
        {"name": "B", "length": 1, "loop": true}]}]})");
    // The exit time counts in clip lengths, not seconds: 1 is the end of the clip, and 0.5 s take
    // 30 frames.
    EXPECT_EQ(FramesUntil("B"), 30) << "half a second at 60 frames a second";
}

TEST_F(Transitions, AClipEndsOnTheFrameItsLengthIsReachedDespiteRounding) {
    // 1/50 s is a little less than 0.02 in float: fifty frames sum to just under one second.
    Bind(R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "length": 1, "transitions": [{"to": "B", "exitTime": 1}]},
        {"name": "B", "length": 1, "loop": true}]}]})");
    // Both sides of the limit are checked. After 49 frames, at about 0.98 s, the clip must still
    // play, so the allowance for rounding has to be much smaller than a frame; the fiftieth frame
    // must end it.
    harness.StepFrames(49, 0.02f);
    EXPECT_EQ(Current(), "A");
    harness.Step(0.02f);
    EXPECT_EQ(Current(), "B");
}

TEST_F(Transitions, ExitTimeBelowOneOnALoopComesOncePerLoop) {
    Bind(R"({"parameters": [{"name": "Go", "type": "Bool"}],
      "layers": [{"name": "Base", "states": [
        {"name": "A", "length": 1, "loop": true,
         "transitions": [{"to": "B", "exitTime": 0.5, "conditions": [{"parameter": "Go", "mode": "If"}]}]},
        {"name": "B", "length": 1, "loop": true}]}]})");
    harness.StepFrames(40);  // past this loop's exit point
    animator.SetBool("Go", true);
    // Forty frames reach 0.67, past the exit point at 0.5, so the condition alone is not enough.
    // The next point, 1.5, is frame 90, and 90 - 40 = 50.
    EXPECT_EQ(FramesUntil("B"), 50) << "it waits for the next loop's point at 1.5";
}

// One condition on one parameter. The value is kept as a float for every type: an Int casts it,
// and a Bool takes anything but 0 as true.
struct ConditionCase {
    const char* type;
    const char* mode;
    float threshold;
    float value;
    bool taken;
};

class Conditions : public AnimatorFixture, public testing::WithParamInterface<ConditionCase> {};

TEST_P(Conditions, DecideWhetherTheTransitionIsTaken) {
    const ConditionCase& c = GetParam();
    // The parameter's type, the mode and the threshold are spliced into the JSON. std::to_string
    // writes six decimals, so 2 becomes 2.000000 for an Int too, and the thresholds used in the
    // table come through exactly.
    Bind(std::string(R"({"parameters": [{"name": "P", "type": ")") + c.type + R"("}],
      "layers": [{"name": "Base", "states": [
        {"name": "Idle", "loop": true, "transitions": [{"to": "Target", "conditions": [
          {"parameter": "P", "mode": ")" +
         c.mode + R"(", "threshold": )" + std::to_string(c.threshold) +
         R"(}]}]},
        {"name": "Target", "loop": true}]}]})");
    const std::string type = c.type;
    if (type == "Int") animator.SetInteger("P", static_cast<int>(c.value));
    if (type == "Float") animator.SetFloat("P", c.value);
    if (type == "Bool") animator.SetBool("P", c.value != 0);
    // The transition has neither an exit time nor a duration, so a single update decides it and
    // completes it.
    harness.Step();
    EXPECT_EQ(Current() == "Target", c.taken);
}

// Greater and Less are strict: 2 against 2 and 0.5 against 0.5 are not taken. The rows for Bool
// pass a threshold of 0 that plays no part in If and IfNot.
INSTANTIATE_TEST_SUITE_P(
    Table, Conditions,
    testing::Values(ConditionCase{"Int", "Greater", 2, 3, true}, ConditionCase{"Int", "Greater", 2, 2, false},
                    ConditionCase{"Int", "Less", 2, 1, true}, ConditionCase{"Int", "Equals", 2, 2, true},
                    ConditionCase{"Int", "Equals", 2, 3, false},
                    ConditionCase{"Int", "NotEqual", 2, 2, false},
                    ConditionCase{"Float", "Greater", 0.5f, 0.6f, true},
                    ConditionCase{"Float", "Less", 0.5f, 0.5f, false},
                    ConditionCase{"Float", "NotEqual", 0.5f, 0.25f, true},
                    ConditionCase{"Bool", "If", 0, 1, true}, ConditionCase{"Bool", "IfNot", 0, 1, false},
                    ConditionCase{"Bool", "IfNot", 0, 0, true}),
    testkit::CaseIndex());

TEST_F(Transitions, EveryConditionMustHold) {
    Bind(R"({"parameters": [{"name": "Fast", "type": "Bool"}, {"name": "Speed", "type": "Float"}],
      "layers": [{"name": "Base", "states": [
        {"name": "Idle", "loop": true, "transitions": [{"to": "Run", "conditions": [
          {"parameter": "Fast", "mode": "If"}, {"parameter": "Speed", "mode": "Greater", "threshold": 1}]}]},
        {"name": "Run", "loop": true}]}]})");
    // Speed is still at its default of 0, so one condition holds and the other, greater than 1,
    // does not.
    animator.SetBool("Fast", true);
    harness.Step();
    EXPECT_EQ(Current(), "Idle");
    animator.SetFloat("Speed", 2);
    harness.Step();
    EXPECT_EQ(Current(), "Run");
}

TEST_F(Transitions, TriggerIsConsumedByTheTransitionThatTakesIt) {
    Bind(R"({"parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Ready", "type": "Bool"}],
      "layers": [{"name": "Base", "states": [
        {"name": "A", "loop": true, "transitions": [{"to": "B", "conditions": [
          {"parameter": "Jump", "mode": "If"}, {"parameter": "Ready", "mode": "If"}]}]},
        {"name": "B", "loop": true, "transitions": [{"to": "A", "conditions": [
          {"parameter": "Jump", "mode": "If"}]}]}]}]})");
    // Ready is false, so the transition is tested and refused. Testing a trigger must not use it
    // up; only taking the transition does.
    animator.SetTrigger("Jump");
    harness.StepFrames(3);
    EXPECT_EQ(Current(), "A");
    EXPECT_TRUE(animator.GetBool("Jump")) << "a trigger no transition took stays set";

    animator.SetBool("Ready", true);
    harness.Step();
    EXPECT_EQ(Current(), "B");
    EXPECT_FALSE(animator.GetBool("Jump"));
    // The way back from B tests the same trigger. If Jump were still set after the first move, the
    // machine would return to A in the next update.
    harness.StepFrames(3);
    EXPECT_EQ(Current(), "B") << "one trigger moves the machine once, not back again";

    // Set and reset between two updates, the trigger is gone before a transition can test it.
    animator.SetTrigger("Jump");
    animator.ResetTrigger("Jump");
    harness.Step();
    EXPECT_EQ(Current(), "B");
}

// Callers skip resetting every trigger when none waits, so the answer must follow every way a trigger
// changes: set twice, reset when not set, used up by a transition, dropped by a rebind.
TEST_F(Transitions, HasSetTriggersFollowsEveryChangeOfATrigger) {
    Bind(R"({"parameters": [{"name": "Jump", "type": "Trigger"}, {"name": "Duck", "type": "Trigger"},
      {"name": "Ready", "type": "Bool"}],
      "layers": [{"name": "Base", "states": [
        {"name": "A", "loop": true, "transitions": [{"to": "B", "conditions": [
          {"parameter": "Jump", "mode": "If"}]}]},
        {"name": "B", "loop": true}]}]})");
    EXPECT_FALSE(animator.HasSetTriggers());
    animator.ResetTrigger("Duck");
    animator.SetBool("Ready", true);
    EXPECT_FALSE(animator.HasSetTriggers()) << "resetting an unset trigger or setting a bool changes nothing";
    animator.SetTrigger("Duck");
    EXPECT_TRUE(animator.HasSetTriggers());
    animator.ResetTrigger("Duck");
    EXPECT_FALSE(animator.HasSetTriggers());

    // A trigger is a flag, not a count. Two sets followed by one transition have to leave nothing
    // waiting, which a counter raised on every call would get wrong.
    animator.SetTrigger("Jump");
    animator.SetTrigger("Jump");
    harness.Step();
    EXPECT_EQ(Current(), "B");
    EXPECT_FALSE(animator.HasSetTriggers()) << "the transition used Jump up, however often it was set";

    // The overload that takes a hash has to keep the answer up to date just as the one that takes
    // a name does.
    animator.SetTrigger(Animator::StringToHash("Duck"));
    EXPECT_TRUE(animator.HasSetTriggers());
    // The rebind puts every parameter back to its default. For Duck that is unset, so both the
    // answer and the trigger itself must be false without an update in between.
    animator.Rebind();
    EXPECT_FALSE(animator.HasSetTriggers());
    EXPECT_FALSE(animator.GetBool("Duck"));
}

// While no trigger is set, the any-state transitions that test one with If are not tried; while some are
// set, a transition that tests one with If is tried only while the first it tests is set. Each case sets
// some parameters and names the state one update reaches: an IfNot on a trigger holds while it is unset, a
// transition holds when its first trigger is set only if its other conditions do too, and the list's
// order stands whichever of its transitions are tried.
struct TriggerGateCase {
    // The triggers are set in the order given, but that order has no effect: Spin and Guard are
    // listed both ways round, and the list of transitions decides.
    std::vector<const char*> triggers;
    bool tired;
    bool ready;
    const char* reached;
};

class TriggerGate : public AnimatorFixture, public testing::WithParamInterface<TriggerGateCase> {};

TEST_P(TriggerGate, AnyStateTransitionsNeedingATriggerWaitForOne) {
    const TriggerGateCase& c = GetParam();
    Bind(R"({"parameters": [{"name": "Hit", "type": "Trigger"}, {"name": "Calm", "type": "Trigger"},
      {"name": "Duck", "type": "Trigger"}, {"name": "Tired", "type": "Bool"}, {"name": "Ready", "type": "Bool"},
      {"name": "Guard", "type": "Trigger"}, {"name": "Spin", "type": "Trigger"}],
      "layers": [{"name": "Base", "states": [
        {"name": "Idle", "loop": true}, {"name": "Hurt", "loop": true}, {"name": "Rest", "loop": true},
        {"name": "Crouch", "loop": true}, {"name": "Block", "loop": true}, {"name": "Roll", "loop": true}],
       "anyStateTransitions": [
        {"to": "Hurt", "conditions": [{"parameter": "Hit", "mode": "If"}]},
        {"to": "Rest", "conditions": [{"parameter": "Calm", "mode": "IfNot"}, {"parameter": "Tired", "mode": "If"}]},
        {"to": "Crouch", "conditions": [{"parameter": "Duck", "mode": "If"}]},
        {"to": "Block", "conditions": [{"parameter": "Ready", "mode": "If"}, {"parameter": "Guard", "mode": "If"}]},
        {"to": "Roll", "conditions": [{"parameter": "Spin", "mode": "If"}, {"parameter": "Guard", "mode": "If"}]}]}]})");
    // This step enters Idle before any parameter is set, so the second step alone decides where
    // the machine goes.
    harness.Step();
    for (const char* trigger : c.triggers)
        animator.SetTrigger(trigger);
    animator.SetBool("Tired", c.tired);
    animator.SetBool("Ready", c.ready);
    // Only one update follows, so the state reached is the target of the first transition in the
    // list that was tried and held.
    harness.Step();
    EXPECT_EQ(Current(), c.reached);
}

// With Duck set and Tired true, Rest wins over Crouch: it stands earlier in the list and its IfNot
// on Calm holds. Setting Calm as well refuses Rest and lets Crouch through. Spin alone makes Roll
// worth trying, but its second condition, Guard, fails and Idle stays. With Guard, Spin and Ready,
// both Block and Roll hold and Block comes first.
INSTANTIATE_TEST_SUITE_P(Table, TriggerGate,
                         testing::Values(TriggerGateCase{{}, false, false, "Idle"},
                                         TriggerGateCase{{}, true, false, "Rest"},
                                         TriggerGateCase{{"Hit"}, true, false, "Hurt"},
                                         TriggerGateCase{{"Duck"}, false, false, "Crouch"},
                                         TriggerGateCase{{"Duck"}, true, false, "Rest"},
                                         TriggerGateCase{{"Calm"}, true, false, "Idle"},
                                         TriggerGateCase{{"Calm", "Duck"}, true, false, "Crouch"},
                                         TriggerGateCase{{"Guard"}, false, false, "Idle"},
                                         TriggerGateCase{{"Guard"}, false, true, "Block"},
                                         TriggerGateCase{{"Spin"}, false, true, "Idle"},
                                         TriggerGateCase{{"Spin", "Guard"}, false, false, "Roll"},
                                         TriggerGateCase{{"Guard", "Spin"}, false, true, "Block"}),
                         testkit::CaseIndex());

// Which transitions wait for a trigger is the bound controller's: a new controller brings its own, and a
// trigger its controller sets by default counts as set from the start.
TEST_F(Transitions, TheTriggerGateFollowsTheBoundController) {
    Bind(R"({"parameters": [{"name": "Hit", "type": "Trigger"}],
      "layers": [{"name": "Base", "states": [{"name": "A", "loop": true}, {"name": "B", "loop": true}],
       "anyStateTransitions": [{"to": "B", "conditions": [{"parameter": "Hit", "mode": "If"}]}]}]})");
    harness.Step();
    // This controller has no trigger at all, and its any-state transition tests a Bool that is
    // true by default. If the first controller's rule that its transition waits for Hit were kept,
    // B would not be reached.
    Bind(R"({"parameters": [{"name": "Go", "type": "Bool", "default": true}],
      "layers": [{"name": "Base", "states": [{"name": "A", "loop": true}, {"name": "B", "loop": true}],
       "anyStateTransitions": [{"to": "B", "canTransitionToSelf": false,
                                "conditions": [{"parameter": "Go", "mode": "If"}]}]}]})");
    harness.Step();
    EXPECT_EQ(Current(), "B");

    // The parsed controller is copied into an object of this test's own, so that the trigger's
    // default can be changed before it is bound.
    auto armed = std::make_shared<engine::AnimatorController>(*animtest::Controller(
        R"({"parameters": [{"name": "Hit", "type": "Trigger"}],
      "layers": [{"name": "Base", "states": [{"name": "A", "loop": true}, {"name": "B", "loop": true}],
       "anyStateTransitions": [{"to": "B", "conditions": [{"parameter": "Hit", "mode": "If"}]}]}]})"));
    armed->parameters[0].defaultBool = true;
    animator.SetController(armed);
    // The default counts at binding, before any update. The step that follows takes the transition
    // on it and uses the trigger up like one set by a call.
    EXPECT_TRUE(animator.HasSetTriggers());
    harness.Step();
    EXPECT_EQ(Current(), "B");
    EXPECT_FALSE(animator.HasSetTriggers());
}

TEST_F(Transitions, AnyStateTransitionsLeaveEveryStateAndMayOrMayNotRestartTheirOwn) {
    Bind(R"({"parameters": [{"name": "Stunned", "type": "Bool"}, {"name": "Hit", "type": "Trigger"}],
      "layers": [{"name": "Base", "states": [
        {"name": "Idle", "loop": true},
        {"name": "Walk", "loop": true},
        {"name": "Stun", "loop": true},
        {"name": "Hurt", "length": 0.5}],
       "anyStateTransitions": [
        {"to": "Stun", "canTransitionToSelf": false, "conditions": [{"parameter": "Stunned", "mode": "If"}]},
        {"to": "Hurt", "conditions": [{"parameter": "Hit", "mode": "If"}]}]}]})");
    // Hurt is entered from Walk, which is not the default state and has no transitions of its own,
    // so only the any-state list can lead there.
    animator.Play("Walk");
    harness.Step();
    animator.SetTrigger("Hit");
    harness.Step();
    EXPECT_EQ(Current(), "Hurt");
    // Ten frames move Hurt off its start, so that the time of 0 below can only come from a
    // restart.
    harness.StepFrames(10);
    animator.SetTrigger("Hit");
    harness.Step();
    EXPECT_EQ(Current(), "Hurt");
    EXPECT_FLOAT_EQ(Time(), 0) << "a transition to self restarts the state";

    animator.SetBool("Stunned", true);
    // The first of the 31 frames enters Stun at time 0 and the other 30 play it. Stunned stays
    // true throughout, and without canTransitionToSelf set to false each frame would enter the
    // state anew.
    harness.StepFrames(31);
    EXPECT_EQ(Current(), "Stun");
    EXPECT_NEAR(Time(), 30.0f / 60.0f, 1e-4) << "a held condition does not restart it every frame";
}

TEST_F(Transitions, CrossFadeRunsForItsDurationWithBothStates) {
    Bind(kLoops);
    harness.Step();
    animator.CrossFadeInFixedTime("B", 0.1f);
    EXPECT_FALSE(animator.IsInTransition(0)) << "a request waits for the next update";

    // The request is taken up and advanced in the same update, so one frame is already 1/6 of the
    // 0.1 s. Until the fade ends, the state being left is the current one and the target is the
    // next one.
    harness.Step();
    ASSERT_TRUE(animator.IsInTransition(0));
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(animator.GetNextAnimatorStateInfo(0).name, "B");
    EXPECT_NEAR(animator.GetAnimatorTransitionInfo(0).normalizedTime, 1.0f / 6.0f, 1e-4);
    // One frame and these four make five of six, so the fade must still be running.
    harness.StepFrames(4);
    EXPECT_TRUE(animator.IsInTransition(0));
    harness.Step();
    EXPECT_FALSE(animator.IsInTransition(0)) << "six frames make 0.1 s";
    EXPECT_EQ(Current(), "B");
    // When the fade ends, B becomes the current state with the time it has played as the next one,
    // six frames or 0.1, and is not started again.
    EXPECT_NEAR(Time(), 0.1f, 1e-4) << "the next state played during the fade";
    EXPECT_FALSE(animator.GetNextAnimatorStateInfo(0).IsValid());
}

TEST_F(Transitions, NormalisedDurationIsAShareOfTheSourceLength) {
    Bind(R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "length": 2, "loop": true,
         "transitions": [{"to": "B", "exitTime": 0.5, "duration": 0.25, "fixedDuration": false}]},
        {"name": "B", "loop": true}]}]})");
    // The exit time of 0.5 on a clip of 2 s is reached after 1 s, on frame 60.
    harness.StepFrames(60);
    ASSERT_TRUE(animator.IsInTransition(0));
    // With fixedDuration false, 0.25 is a share of the 2 s clip being left, which gives 0.5 s. The
    // length of B has no part in it.
    EXPECT_FLOAT_EQ(animator.GetAnimatorTransitionInfo(0).duration, 0.5f);
    // Frame 60 starts the fade but adds no time to it, so it takes 30 further frames. A requested
    // cross-fade differs: it counts the frame that starts it.
    harness.StepFrames(29);
    EXPECT_TRUE(animator.IsInTransition(0));
    harness.Step();
    EXPECT_FALSE(animator.IsInTransition(0));
}

// The three factors multiply, so the one-second clip lasts 60 / (parameter * animatorSpeed *
// stateSpeed) frames. With 2, 2 and 1 that is 60 / 4 = 15.
struct SpeedCase {
    float parameter;
    float animatorSpeed;
    float stateSpeed;
    int frames;
};

class Speeds : public AnimatorFixture, public testing::WithParamInterface<SpeedCase> {};

TEST_P(Speeds, ScaleHowLongTheClipPlays) {
    const SpeedCase& c = GetParam();
    Bind(R"({"parameters": [{"name": "Mult", "type": "Float", "default": 1}],
      "layers": [{"name": "Base", "states": [
        {"name": "A", "length": 1, "speed": )" +
         std::to_string(c.stateSpeed) +
         R"(, "speedParameter": "Mult", "transitions": [{"to": "B", "exitTime": 1}]},
        {"name": "B", "loop": true}]}]})");
    // The parameter's default is 1, so the rows that leave it at 1 test the other two factors
    // alone.
    animator.SetFloat("Mult", c.parameter);
    animator.SetSpeed(c.animatorSpeed);
    EXPECT_EQ(FramesUntil("B"), c.frames);
}

INSTANTIATE_TEST_SUITE_P(Table, Speeds,
                         testing::Values(SpeedCase{1, 1, 1, 60}, SpeedCase{2, 1, 1, 30},
                                         SpeedCase{1, 0.5f, 1, 120}, SpeedCase{1, 1, 3, 20},
                                         SpeedCase{2, 2, 1, 15}),
                         testkit::CaseIndex());

// Records events as plain numbers: a Step gives its int argument, and Begin, which has none, gives
// 0. The events of Run stand in the JSON out of time order, while the tests expect them in the
// order of their times.
class Events : public AnimatorFixture {
protected:
    std::vector<int> fired;
    void SetUp() override {
        Bind(R"({"layers": [{"name": "Base", "states": [
          {"name": "Run", "length": 1, "loop": true, "events": [
            {"time": 0.75, "function": "Step", "int": 2},
            {"time": 0.25, "function": "Step", "int": 1},
            {"time": 0, "function": "Begin"}]},
          {"name": "Jump", "length": 1, "events": [{"time": 0.5, "function": "Step", "int": 9}]}]}]})");
        animator.AddEventHandler(
            "Step", [this](const AnimationEvent& event) { fired.push_back(event.intParameter); });
        animator.AddEventHandler("Begin", [this](const AnimationEvent&) { fired.push_back(0); });
    }
};

TEST_F(Events, FireOncePerPassAtTheirTimes) {
    // 110 frames play 1.83 s, which passes the times 0, 0.25, 0.75, 1, 1.25 and 1.75. The run
    // stops short of a third loop.
    harness.StepFrames(110);
    EXPECT_THAT(fired, ElementsAre(0, 1, 2, 0, 1, 2)) << "each loop passes every event once";
}

TEST_F(Events, OneUpdateMayPassSeveralEventsAndLoops) {
    // The event at time 0 belongs to the first update. An update that counted only times after its
    // start would miss it.
    animator.Advance(0.2f);
    EXPECT_THAT(fired, ElementsAre(0));
    animator.Advance(0.6f);
    EXPECT_THAT(fired, ElementsAre(0, 1, 2)) << "a frame spanning two events fires both, in order";
    fired.clear();
    animator.Advance(0.3f);  // 0.8 to 1.1 crosses the loop's end
    EXPECT_THAT(fired, ElementsAre(0));
    fired.clear();
    // Two whole loops lie in this one update. It passes 1.25, 1.75, 2, 2.25, 2.75 and 3, so the
    // list starts with a Step and ends with the Begin of the fourth loop.
    animator.Advance(2.0f);  // 1.1 to 3.1
    EXPECT_THAT(fired, ElementsAre(1, 2, 0, 1, 2, 0));
}

TEST_F(Events, AClipThatDoesNotLoopFiresItsEventsOnce) {
    // Play is requested before the first update, so Run is left before it has played and its event
    // at time 0 does not fire.
    animator.Play("Jump");
    // The update is three times as long as the clip. Without a loop the clip's time passes 0.5
    // once, so a single 9 is recorded.
    animator.Advance(3.0f);
    EXPECT_THAT(fired, ElementsAre(9));
}

// A component on the animator's object that hears events through the interface instead of a
// handler added by name.
class Receiver : public engine::Component, public engine::IAnimationEventReceiver {
public:
    std::vector<std::string> heard;
    void OnAnimationEvent(const AnimationEvent& event) override {
        // The whole event goes into one string, as function:string:float@state, during the
        // callback, so nothing refers to the event afterwards. std::to_string gives the float six
        // decimals, hence 1.500000 in the test.
        heard.push_back(event.functionName + ":" + event.stringParameter + ":" +
                        std::to_string(event.floatParameter) + "@" +
                        std::string(event.animatorStateInfo.name));
    }
};

TEST_F(AnimatorFixture, ReceiverComponentsHearEventsWithTheirArguments) {
    Bind(R"({"layers": [{"name": "Base", "states": [{"name": "Cheer", "length": 1, "events": [
        {"time": 0.5, "function": "OnEvent", "string": "ShowInfoPanel", "float": 1.5}]}]}]})");
    // The receiver is added after the controller is bound and must still be heard, so the animator
    // cannot rely on a list of receivers made at binding.
    Receiver& receiver = object.AddComponent<Receiver>();
    animator.Advance(0.6f);
    EXPECT_THAT(receiver.heard, ElementsAre("OnEvent:ShowInfoPanel:1.500000@Cheer"));
}

TEST_F(AnimatorFixture, AnEventNobodyHearsIsLoggedOnce) {
    Bind(R"({"layers": [{"name": "Base", "states": [{"name": "Loop", "length": 0.1, "loop": true, "events": [
        {"time": 0.5, "function": "Unheard"}]}]}]})");
    // One second runs the 0.1 s loop about ten times, so the event comes round again and again
    // within this one update, yet one warning is expected.
    animator.Advance(1.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("\"Unheard\""));
}

class Behaviours : public AnimatorFixture {
protected:
    // The journal is one static list for every instance of the behaviour, so calls recorded by an
    // earlier test would otherwise show up here.
    void SetUp() override { JournalBehaviour::Journal().clear(); }
};

TEST_F(Behaviours, EnterUpdateAndExitComeInOrder) {
    Bind(R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "length": 1, "behaviours": [{"type": "Journal", "tag": "a"}],
         "transitions": [{"to": "B", "exitTime": 1}]},
        {"name": "B", "length": 1, "behaviours": [{"type": "Journal", "tag": "b"}],
         "transitions": [{"to": "C", "exitTime": 1, "duration": 0.5}]},
        {"name": "C", "length": 1, "loop": true, "behaviours": [{"type": "Journal", "tag": "c"}]}]}]})");
    auto& journal = JournalBehaviour::Journal();
    // A state's first update gives it Enter and then Update, in that order.
    animator.Advance(0.5f);
    EXPECT_THAT(journal, ElementsAre("a.Enter A", "a.Update A"));
    journal.clear();
    // A is updated once more at its end before it is left. B is entered in the same update but
    // gets no Update until the next one.
    animator.Advance(0.5f);
    EXPECT_THAT(journal, ElementsAre("a.Update A", "a.Exit A", "b.Enter B")) << "an instant transition";
    journal.clear();
    // B reaches its exit time and a fade of 0.5 s begins. C is entered at once, while the Exit of
    // B has to wait for the end of the fade.
    animator.Advance(1.0f);
    EXPECT_THAT(journal, ElementsAre("b.Update B", "c.Enter C")) << "a cross-fade enters first";
    journal.clear();
    // Half of the fade has passed. Both states are updated, the one being left first.
    animator.Advance(0.25f);
    EXPECT_THAT(journal, ElementsAre("b.Update B", "c.Update C"));
    journal.clear();
    // The fade ends here, and B still gets a last Update before its Exit.
    animator.Advance(0.25f);
    EXPECT_THAT(journal, ElementsAre("b.Update B", "c.Update C", "b.Exit B")) << "and leaves when it ends";
    journal.clear();
    animator.Advance(0.1f);
    EXPECT_THAT(journal, ElementsAre("c.Update C"));
}

// The animator calls only the callbacks a behaviour class overrides. Each case registers one class (by its
// type, or through a plain factory, which counts as overriding all) and expects exactly the calls of those
// callbacks out of one cycle: enter, update and IK in A, then update, the instant move to B and IK there.
std::vector<std::string>& Heard() {
    // The animator creates the behaviours itself, so a test holds no instance to ask. They write
    // to this shared list instead, and each case clears it before it binds.
    static std::vector<std::string> heard;
    return heard;
}
// The entry is the callback and the state's name, such as "Enter A", copied into a string of its
// own so that it does not depend on info after the call.
void Note(const char* callback, const engine::AnimatorStateInfo& info) {
    Heard().push_back(std::string(callback) + " " + std::string(info.name));
}
struct HearsEnter : engine::StateMachineBehaviour {
    void OnStateEnter(Animator&, const engine::AnimatorStateInfo& info, int) override { Note("Enter", info); }
};
struct HearsUpdate : engine::StateMachineBehaviour {
    void OnStateUpdate(Animator&, const engine::AnimatorStateInfo& info, int) override {
        Note("Update", info);
    }
};
struct HearsExitAndIK : engine::StateMachineBehaviour {
    void OnStateExit(Animator&, const engine::AnimatorStateInfo& info, int) override { Note("Exit", info); }
    void OnStateIK(Animator&, const engine::AnimatorStateInfo& info, int) override { Note("IK", info); }
};
// Enter is overridden only in the base class here, so working out the overridden callbacks has to
// count inherited ones as well.
struct HearsAll : HearsEnter {
    void OnStateUpdate(Animator&, const engine::AnimatorStateInfo& info, int) override {
        Note("Update", info);
    }
    void OnStateExit(Animator&, const engine::AnimatorStateInfo& info, int) override { Note("Exit", info); }
    void OnStateIK(Animator&, const engine::AnimatorStateInfo& info, int) override { Note("IK", info); }
};
// Declares no callback of its own. All four come from its base classes, and the expected calls are
// the same as for HearsAll.
struct InheritsAll : HearsAll {};

// The way to register is a plain function pointer, so one table can hold instances of the template
// and the factory variant side by side.
struct CallbackCase {
    void (*registration)(const std::string& name);
    std::vector<std::string> heard;
};

template <class T>
void ByType(const std::string& name) {
    engine::StateMachineBehaviours::Register<T>(name);
}
// The lambda says only that it makes some behaviour, not which callbacks that behaviour overrides.
void ByFactory(const std::string& name) {
    engine::StateMachineBehaviours::Register(name, [] { return std::make_unique<HearsAll>(); });
}

class OverriddenCallbacks : public AnimatorFixture, public testing::WithParamInterface<CallbackCase> {};

TEST_P(OverriddenCallbacks, AreTheOnesCalled) {
    const std::string name = "Listener";
    // The class has to be registered before Bind, because binding is when the states' behaviours
    // are looked up by name.
    GetParam().registration(name);
    Heard().clear();
    Bind(R"({"parameters": [{"name": "Go", "type": "Trigger"}],
      "layers": [{"name": "Base", "ikPass": true, "states": [
        {"name": "A", "loop": true, "behaviours": [")" +
         name + R"("], "transitions": [{"to": "B", "conditions": [{"parameter": "Go", "mode": "If"}]}]},
        {"name": "B", "loop": true, "behaviours": [")" +
         name + R"("]}]}]})");
    // The first step gives Enter, Update and IK in A. The second gives Update and Exit in A, then
    // Enter and IK in B.
    harness.Step();
    animator.SetTrigger("Go");
    harness.Step();
    // Every case uses the same name, so it is freed here for the next case to register its own
    // class.
    engine::StateMachineBehaviours::Unregister(name);
    EXPECT_EQ(Heard(), GetParam().heard);
}

// The first three calls come from the first step and the other four from the second. There is no
// "Update B", because a state entered by an instant transition is not updated in that same update,
// although its IK call does come.
const std::vector<std::string> kEveryCall = {"Enter A", "Update A", "IK A", "Update A",
                                             "Exit A",  "Enter B",  "IK B"};

// The rows for single callbacks are kEveryCall with the other entries left out and the order kept.
// A missing or additional call fails the comparison just as a wrong order does.
INSTANTIATE_TEST_SUITE_P(Table, OverriddenCallbacks,
                         testing::Values(CallbackCase{ByType<HearsEnter>, {"Enter A", "Enter B"}},
                                         CallbackCase{ByType<HearsUpdate>, {"Update A", "Update A"}},
                                         CallbackCase{ByType<HearsExitAndIK>, {"IK A", "Exit A", "IK B"}},
                                         CallbackCase{ByType<HearsAll>, kEveryCall},
                                         CallbackCase{ByType<InheritsAll>, kEveryCall},
                                         CallbackCase{ByFactory, kEveryCall}),
                         testkit::CaseIndex());

TEST_F(Behaviours, EveryAnimatorHasItsOwnInstances) {
    Bind(R"({"layers": [{"name": "Base", "states": [{"name": "A", "behaviours": ["Journal"]}]}]})");
    Animator& other = SceneObject::Create("Other").AddComponent<Animator>();
    // Both animators play the same controller object, so the behaviours cannot be kept in the
    // controller; each animator has to make its own.
    other.SetController(animator.Controller());
    ASSERT_NE(animator.GetBehaviour<JournalBehaviour>(), nullptr);
    EXPECT_NE(animator.GetBehaviour<JournalBehaviour>(), other.GetBehaviour<JournalBehaviour>());
}

TEST_F(Behaviours, AnUnregisteredNameIsLoggedOnceAndTheStatePlaysOn) {
    const char* controller = R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "length": 0.5, "behaviours": ["LateComer"], "transitions": [{"to": "B", "exitTime": 1}]},
        {"name": "B", "length": 0.5, "transitions": [{"to": "A", "exitTime": 1}]}]}]})";
    Bind(controller);
    Animator& second = SceneObject::Create("Second").AddComponent<Animator>();
    // A second animator binds the same controller and meets the same unknown name. The count below
    // stays at 1, so the warning is not given once per animator.
    second.SetController(animator.Controller());
    // Left enabled, this animator would enter A as well and write to the shared journal, which is
    // expected to hold one entry.
    second.SetEnabled(false);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("\"LateComer\""));
    EXPECT_EQ(FramesUntil("B"), 30);

    // Registered after binding: the next entry of the state picks it up.
    engine::StateMachineBehaviours::Register<JournalBehaviour>("LateComer");
    // A was first entered without its behaviour. After B's 30 frames it is entered again, and this
    // time the name is found.
    EXPECT_EQ(FramesUntil("A"), 30);
    // Only Enter is recorded, because an instant transition gives the new state no Update in the
    // update that enters it.
    EXPECT_THAT(JournalBehaviour::Journal(), ElementsAre("J.Enter A"));
    // The name must be unknown again for later tests, and for this one if it is repeated in the
    // same process.
    engine::StateMachineBehaviours::Unregister("LateComer");
}

// Destroys the animator's object, and the animator with it, from inside a callback of that
// animator. Once the call returns, neither the parameter nor the object it belonged to may be
// used, here or in the update that made the call.
class Destroyer : public engine::StateMachineBehaviour {
public:
    void OnStateUpdate(Animator& animator, const engine::AnimatorStateInfo&, int) override {
        engine::DestroyImmediate(animator.Owner());
    }
};

TEST_F(Behaviours, ABehaviourMayDestroyItsAnimatorMidUpdate) {
    engine::StateMachineBehaviours::Register<Destroyer>("Destroyer");
    // The first layer destroys the animator, and the second has a journalling behaviour that would
    // show whether the update went on to it.
    Bind(R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "behaviours": ["Destroyer"], "events": [{"time": 0, "function": "Begin"}]}]},
      {"name": "Second", "states": [{"name": "S", "behaviours": ["Journal"]}]}]})");
    bool heard = false;
    animator.AddEventHandler("Begin", [&](const AnimationEvent&) { heard = true; });
    // The object is gone after the first of these steps; the other two check that later frames run
    // without it. From here on the fixture's references to the object and its animator no longer
    // refer to anything, so the test asks by name and reads the journal.
    harness.StepFrames(3);
    EXPECT_TRUE(heard) << "events come before the behaviours' update";
    EXPECT_EQ(SceneObject::Find("Actor"), nullptr);
    EXPECT_TRUE(JournalBehaviour::Journal().empty()) << "the destroyed animator's later layers do not run";
    engine::StateMachineBehaviours::Unregister("Destroyer");
}

TEST_F(AnimatorFixture, AHandlerMayRebindOrSwapTheControllerMidUpdate) {
    Bind(R"({"layers": [{"name": "Base", "states": [{"name": "Run", "length": 1, "events": [
        {"time": 0.25, "function": "Reset"}, {"time": 0.5, "function": "Swap"}, {"time": 0.75, "function": "Late"}]}]}]})");
    int resets = 0;
    int late = 0;
    // Only the first call rebinds. If each one did, every update would end at 0.25 and Swap, at
    // 0.5, would not be reached.
    animator.AddEventHandler("Reset", [&](const AnimationEvent&) {
        if (++resets == 1) animator.Rebind();
    });
    animator.AddEventHandler(
        "Swap", [&](const AnimationEvent&) { animator.SetController(animtest::Controller(kLoops)); });
    animator.AddEventHandler("Late", [&](const AnimationEvent&) { ++late; });
    // The event at 0.25 rebinds in the middle of the update. The remaining 0.75 s is dropped, so
    // the time stays at 0 and Swap does not fire.
    animator.Advance(1.0f);
    EXPECT_EQ(resets, 1) << "the rebind ends the update that was firing";
    EXPECT_FLOAT_EQ(Time(), 0);
    // The handlers outlast the rebind, so Reset is heard a second time and lets the update
    // continue. Swap then replaces the controller at 0.5, and Late, which lay in the same stretch
    // of time, must not fire for a state that is gone.
    animator.Advance(1.0f);
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(Current(), "A") << "the swapped controller plays from its default state";
    EXPECT_EQ(late, 0);
}

TEST_F(AnimatorFixture, PlayTakesEffectAtTheNextUpdate) {
    Bind(kLoops);
    harness.StepFrames(30);
    // A is already playing and no start time is given, so the request changes nothing and frame 31
    // follows frame 30.
    animator.Play("A");
    harness.Step();
    EXPECT_NEAR(Time(), 31.0f / 60.0f, 1e-4) << "playing the current state keeps its time";

    animator.Play("B");
    EXPECT_EQ(Current(), "A");
    harness.Step();
    EXPECT_EQ(Current(), "B");
    // B starts at 0 and is moved on in the same update, so it shows one frame. A transition taken
    // on a condition differs: it leaves the new state at 0 for that frame.
    EXPECT_NEAR(Time(), 1.0f / 60.0f, 1e-4);

    // A start time given with the request is used as the starting point, and the frame is added to
    // it: 0.5 + 1/60.
    animator.Play("A", 0, 0.5f);
    harness.Step();
    EXPECT_NEAR(Time(), 0.5f + 1.0f / 60.0f, 1e-4);

    // An unknown name leaves the current state playing, and asking for it twice gives one warning.
    animator.Play("Nowhere");
    animator.Play("Nowhere");
    harness.Step();
    EXPECT_EQ(Current(), "A");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "an unknown state is logged once";
}

TEST_F(AnimatorFixture, RebindReturnsToTheDefaults) {
    // The default state is the second in the list, so a rebind that simply took the first state
    // would be noticed.
    Bind(
        R"({"parameters": [{"name": "Flag", "type": "Bool", "default": true}, {"name": "N", "type": "Int", "default": 4}],
      "layers": [{"name": "Base", "defaultState": "B", "states": [
        {"name": "A", "loop": true}, {"name": "B", "loop": true}]}]})");
    EXPECT_TRUE(animator.GetBool("Flag"));
    EXPECT_EQ(animator.GetInteger("N"), 4);
    animator.SetBool("Flag", false);
    animator.SetInteger("N", 7);
    // Three frames into a fade of one second, the animator is still in transition when it is
    // rebound, so the rebind has to drop the fade as well as the parameters.
    animator.CrossFadeInFixedTime("A", 1.0f);
    harness.StepFrames(3);
    animator.Rebind();
    // No step comes between the rebind and these checks: state, transition and parameters are back
    // at once.
    EXPECT_EQ(Current(), "B");
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_TRUE(animator.GetBool("Flag"));
    EXPECT_EQ(animator.GetInteger("N"), 4);
}

TEST_F(AnimatorFixture, ParametersOfTheWrongNameOrTypeReadAsZero) {
    Bind(
        R"({"parameters": [{"name": "Speed", "type": "Float", "default": 2}], "layers": [{"name": "Base", "states": [{"name": "A"}]}]})");
    // Speed is a Float, so this call is logged and changes nothing, and the reads below still give
    // the default of 2. The second call names a parameter that does not exist.
    animator.SetInteger("Speed", 5);
    animator.SetBool("Missing", true);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2);
    EXPECT_FLOAT_EQ(animator.GetFloat(Animator::StringToHash("Speed")), 2);
    EXPECT_FALSE(animator.GetBool("Missing"));
    // The two are Speed as an Int and Missing as a Bool. GetBool asks for the same name and type
    // as SetBool did, so it adds no third warning.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u) << "once per name and type, not per call";
}

// Every accessor reaches a parameter by its name and by its hash alike, and touches only a parameter of its
// own type; a wrong type is logged once, naming the parameter.
TEST_F(AnimatorFixture, ParametersAnswerByNameAndByHashOfTheirOwnTypeOnly) {
    Bind(R"({"parameters": [{"name": "B", "type": "Bool"}, {"name": "I", "type": "Int"},
      {"name": "F", "type": "Float"}, {"name": "T", "type": "Trigger"}],
      "layers": [{"name": "Base", "states": [{"name": "A", "loop": true}]}]})");
    // Setting and reading are crossed on purpose in the calls below: a value set by hash is read
    // by name and the other way round, so both have to reach the same parameter.
    const auto hash = [](const char* name) { return Animator::StringToHash(name); };

    animator.SetBool(hash("B"), true);
    animator.SetInteger("I", 3);
    animator.SetFloat(hash("F"), 1.5f);
    animator.SetTrigger("T");
    EXPECT_TRUE(animator.GetBool("B"));
    EXPECT_EQ(animator.GetInteger(hash("I")), 3);
    EXPECT_FLOAT_EQ(animator.GetFloat(std::string("F")), 1.5f);
    EXPECT_TRUE(animator.GetBool(hash("T"))) << "a trigger reads as a bool";
    animator.ResetTrigger(hash("T"));
    EXPECT_FALSE(animator.GetBool("T"));
    animator.SetTrigger(hash("T"));
    EXPECT_TRUE(animator.GetBool("T"));
    // Reading a trigger with GetBool is allowed and gives no warning, while setting one with
    // SetBool, further down, is an error of type.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

    // Each of these names a parameter of another type, or none.
    animator.SetBool("I", false);
    // The values passed differ from those stored, so a write that got through in spite of the
    // wrong type would show in the reads that follow.
    animator.SetInteger("F", 9);
    animator.SetFloat("B", 9);
    animator.SetBool("T", false);
    animator.SetTrigger("B");
    animator.ResetTrigger(hash("B"));
    EXPECT_EQ(animator.GetInteger("B"), 0);
    EXPECT_EQ(animator.GetFloat(hash("I")), 0);
    EXPECT_EQ(animator.GetInteger(hash("Gone")), 0);
    EXPECT_EQ(animator.GetInteger("I"), 3);
    EXPECT_FLOAT_EQ(animator.GetFloat("F"), 1.5f);
    EXPECT_TRUE(animator.GetBool("B"));
    EXPECT_TRUE(animator.GetBool("T"));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 8u)
        << "the trigger pair logs once: same parameter, same type";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Animator: parameter \"I\" of controller \"test\" is a Int, not a Bool"));
    // A hash cannot be turned back into a name, so the message shows the number after a # sign.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "has no parameter \"#" + std::to_string(hash("Gone")) + "\""));
}

TEST_F(AnimatorFixture, ADisabledAnimatorOrInactiveObjectStandsStill) {
    Bind(kLoops);
    harness.StepFrames(10);
    animator.SetEnabled(false);
    harness.StepFrames(10);
    EXPECT_NEAR(Time(), 10.0f / 60.0f, 1e-4);
    // The object is deactivated before another step runs, so the time must stay at ten frames for
    // a second reason: this time the animator itself is enabled.
    animator.SetEnabled(true);
    object.SetActive(false);
    harness.StepFrames(10);
    EXPECT_NEAR(Time(), 10.0f / 60.0f, 1e-4);
    object.SetActive(true);
    harness.Step();
    EXPECT_NEAR(Time(), 11.0f / 60.0f, 1e-4) << "it goes on where it stopped";
}

TEST_F(AnimatorFixture, TimeScaleZeroFreezesOnlyScaledAnimators) {
    Bind(kLoops);
    Animator& menu = SceneObject::Create("Menu").AddComponent<Animator>();
    // Both animators play the same controller from its start, so the update mode is all that sets
    // them apart.
    menu.SetController(animator.Controller());
    menu.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    harness.Step();
    // The scale is set for the whole engine, not for one animator. The scaled one keeps its single
    // frame, while the unscaled one counts that frame and the ten that follow, 11 in all.
    engine::Time::SetTimeScale(0);
    harness.StepFrames(10);
    EXPECT_NEAR(Time(), 1.0f / 60.0f, 1e-4);
    EXPECT_NEAR(menu.GetCurrentAnimatorStateInfo(0).normalizedTime, 11.0f / 60.0f, 1e-4);
}

// A plain component, not a state's behaviour: it hears IK by overriding a callback of Component
// and records the index of the layer it was called for.
class IKListener : public engine::Component {
public:
    std::vector<int> layers;
    void OnAnimatorIK(int layerIndex) override { layers.push_back(layerIndex); }
};
// Hears through the class it derives from.
class InheritedIKListener : public IKListener {};

TEST_F(AnimatorFixture, LayersMarkedForIKCallTheObjectsComponentsAfterEachUpdate) {
    // Only the second layer has ikPass set, so the base layer's index, 0, must not turn up in the
    // lists.
    Bind(R"({"layers": [{"name": "Base", "states": [{"name": "A"}]},
                        {"name": "Arms", "weight": 0.5, "ikPass": true, "states": [{"name": "Reach"}]}]})");
    IKListener& listener = object.AddComponent<IKListener>();
    IKListener& inherited = object.AddComponent<InheritedIKListener>();
    harness.StepFrames(2);
    // Two updates give two calls, each with the index 1. The half weight of the layer does not
    // keep the call from coming.
    EXPECT_THAT(listener.layers, ElementsAre(1, 1));
    // This component overrides nothing itself, so the inherited override has to be enough for it
    // to be called.
    EXPECT_THAT(inherited.layers, ElementsAre(1, 1));
    EXPECT_EQ(animator.GetLayerIndex("Arms"), 1);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(1), 0.5f);
}

}  // namespace
