// The curves of animator states: the values they set while a state plays, across transitions and layers,
// and what happens when what they set is missing or replaced.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestKit.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "kit/CaseNames.h"

using animtest::AnimatorFixture;

namespace {

// The animator's object fades by its canvas group.
class Curves : public AnimatorFixture {
protected:
    // The base fixture is built first, so its object already exists when this initialiser adds the
    // group to it.
    engine::CanvasGroup& group = object.AddComponent<engine::CanvasGroup>();

    // The alpha after each of the next frames.
    std::vector<float> AlphaPerFrame(int frames) {
        // Each frame is stepped before it is read, so element i holds the alpha after frame i + 1
        // and the value set before the first step is not in the list.
        std::vector<float> alphas;
        for (int frame = 0; frame < frames; ++frame) {
            harness.Step();
            alphas.push_back(group.Alpha());
        }
        return alphas;
    }
};

// A failed ASSERT returns from this helper alone. That keeps the loop from indexing past the
// shorter list, but the calling test goes on.
void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5f) << "frame " << i + 1;
}

TEST_F(Curves, SetTheValueAtTheStatesClipTimeInEveryFrame) {
    // No expected frame has this value (0.7 would be frame 10.5 of 15), so a frame in which the
    // curve wrote nothing would show.
    group.SetAlpha(0.7f);
    Bind(R"({"layers": [{"name": "Base", "states": [
        {"name": "FadeIn", "length": 0.25, "curves": [
          {"component": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [0.25, 1]]}]}]}]})");
    // The first update already moves the clip, so frame n shows the time n/60 s and the alpha
    // (n/60) / 0.25 = n/15. Frame 1 is therefore 1/15 rather than 0, and min holds frames 16 to 18
    // at 1.
    std::vector<float> expected;
    for (int frame = 1; frame <= 18; ++frame)
        expected.push_back(std::min(frame / 15.0f, 1.0f));
    // Fifteen frames make the quarter second; past it the last key holds.
    ExpectNear(AlphaPerFrame(18), expected);
}

TEST_F(Curves, AStateEnteredInAnUpdateShowsItsStartInThatFrame) {
    Bind(R"({"parameters": [{"name": "Go", "type": "Trigger"}],
      "layers": [{"name": "Base", "states": [
        {"name": "Shown", "loop": true, "transitions": [{"to": "Hide", "conditions": [{"parameter": "Go", "mode": "If"}]}],
         "curves": [{"component": "CanvasGroup", "property": "alpha", "keys": [[0, 1]]}]},
        {"name": "Hide", "length": 0.5,
         "curves": [{"component": "CanvasGroup", "property": "alpha", "keys": [[0, 0.8], [0.5, 0]]}]}]}]})");
    harness.Step();
    EXPECT_EQ(group.Alpha(), 1);
    animator.SetTrigger("Go");
    // The update that takes the transition leaves Hide at time 0. One frame further into the clip
    // the alpha would be 0.8 * (1 - 1/30), about 0.773, so the check below also tells whether the
    // new state was moved on too early.
    harness.Step();
    EXPECT_EQ(Current(), "Hide");
    EXPECT_FLOAT_EQ(group.Alpha(), 0.8f) << "the first key, not the state left";
}

// One row of the table: how long a clip plays, whether it loops, and the alpha its curve must then
// show.
struct WrapCase {
    bool loop;
    int frames;  // at 60 frames a second, of a one-second clip
    float alpha;
};

class CurveWrap : public Curves, public testing::WithParamInterface<WrapCase> {};

// The keys span 0.25 to 0.75 s of the clip, so the value is held before and after them either way.
TEST_P(CurveWrap, LoopingStatesWrapTheirClipTimeAndOthersHoldItsEnd) {
    const WrapCase& c = GetParam();
    Bind(std::string(R"({"layers": [{"name": "Base", "states": [{"name": "A", "length": 1, "loop": )") +
         (c.loop ? "true" : "false") + R"(, "curves": [
          {"component": "CanvasGroup", "property": "alpha", "keys": [[0.25, 0], [0.75, 1]]}]}]}]})");
    harness.StepFrames(c.frames);
    // The tolerance is wider than elsewhere because the clip time is the sum of up to 600 rounded
    // steps.
    EXPECT_NEAR(group.Alpha(), c.alpha, 1e-4f);
}

// The rows with 90 frames tell the two modes apart: 1.5 s holds the clip's end and gives 1, but
// wraps to 0.5 s in a loop and gives 0.5. Likewise 66 frames wrap to 0.1 s, before the first key,
// and 120 + 39 frames wrap to 0.65 s, which gives (0.65 - 0.25) / 0.5 = 0.8.
INSTANTIATE_TEST_SUITE_P(Table, CurveWrap,
                         testing::Values(WrapCase{false, 6, 0}, WrapCase{false, 30, 0.5f},
                                         WrapCase{false, 54, 1}, WrapCase{false, 90, 1},
                                         WrapCase{false, 600, 1}, WrapCase{true, 90, 0.5f},
                                         WrapCase{true, 66, 0}, WrapCase{true, 105, 1},
                                         WrapCase{true, 120 + 39, 0.8f}),
                         testkit::CaseIndex());

// A: alpha 0, scale y 3; B: alpha 1, scale x 2. A cross-fade of half a second from A to B.
TEST_F(Curves, ACrossFadeBlendsWhatBothSetAndTakesWhatOnlyOneSets) {
    // The alpha curve comes first in A and second in B, so the two have to be matched by component
    // and property, not by their place in the list.
    Bind(R"({"layers": [{"name": "Base", "states": [
        {"name": "A", "loop": true, "curves": [
          {"component": "CanvasGroup", "property": "alpha", "keys": [[0, 0]]},
          {"component": "Transform", "property": "localScale.y", "keys": [[0, 3]]}]},
        {"name": "B", "loop": true, "curves": [
          {"component": "Transform", "property": "localScale.x", "keys": [[0, 2]]},
          {"component": "CanvasGroup", "property": "alpha", "keys": [[0, 1]]}]}]}]})");
    harness.Step();
    animator.CrossFadeInFixedTime("B", 0.5f);
    // A requested fade already advances in the update that starts it, so frame n has the weight
    // n/30 and the alpha 0 * (1 - n/30) + 1 * n/30. The thirtieth frame completes the half second
    // and ends the transition, which is why it is left out of the check inside the loop.
    for (int frame = 1; frame <= 30; ++frame) {
        harness.Step();
        if (frame < 30) {
            ASSERT_TRUE(animator.IsInTransition(0)) << frame;
        }
        EXPECT_NEAR(group.Alpha(), frame / 30.0f, 1e-5f) << "frame " << frame << " of the fade";
        EXPECT_EQ(object.GetTransform().LocalScale().x, 2) << "only the next state sets it";
        EXPECT_EQ(object.GetTransform().LocalScale().y, 3) << "only the state left sets it";
    }
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_EQ(group.Alpha(), 1);
}

TEST_F(Curves, ALayerAboveTheFirstMixesByItsWeight) {
    Bind(R"({"layers": [
        {"name": "Base", "states": [{"name": "Dim", "loop": true, "curves": [
          {"component": "CanvasGroup", "property": "alpha", "keys": [[0, 0.2]]}]}]},
        {"name": "Flash", "weight": 0.5, "states": [{"name": "Lit", "loop": true, "curves": [
          {"component": "CanvasGroup", "property": "alpha", "keys": [[0, 1]]}]}]}]})");
    harness.Step();
    // The upper layer moves the value by its weight from what lies below it: 0.2 + (1 - 0.2) * 0.5
    // = 0.6.
    EXPECT_FLOAT_EQ(group.Alpha(), 0.6f);
    animator.SetLayerWeight(1, 0);
    harness.Step();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.2f) << "a weight of 0 leaves what the base layer set";
    animator.SetLayerWeight(1, 1);
    harness.Step();
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    // With both weights at 0 the result is still the base layer's 0.2, so the weight of layer 0
    // has no part in the mix.
    animator.SetLayerWeight(0, 0);
    animator.SetLayerWeight(1, 0);
    harness.Step();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.2f) << "the base layer always counts in full";
}

TEST_F(Curves, AnAnimatorThatDoesNotRunWritesNothing) {
    Bind(R"({"layers": [{"name": "Base", "states": [{"name": "A", "length": 1, "curves": [
          {"component": "CanvasGroup", "property": "alpha", "keys": [[0, 0], [1, 1]]}]}]}]})");
    harness.StepFrames(15);
    EXPECT_NEAR(group.Alpha(), 0.25f, 1e-5f);

    // The 0.9 is written from outside and lies off the curve's value at this point, so a single
    // write by the stopped animator would replace it.
    animator.SetEnabled(false);
    group.SetAlpha(0.9f);
    harness.StepFrames(10);
    EXPECT_EQ(group.Alpha(), 0.9f) << "disabled";
    // No step runs between enabling the animator and deactivating its object, so the second
    // stretch tests the inactive object alone.
    animator.SetEnabled(true);
    object.SetActive(false);
    group.SetAlpha(0.9f);
    harness.StepFrames(10);
    EXPECT_EQ(group.Alpha(), 0.9f) << "on an inactive object";

    object.SetActive(true);
    harness.Step();
    // Fifteen frames before the pauses and one after make 16. The twenty frames spent disabled or
    // inactive add no clip time.
    EXPECT_NEAR(group.Alpha(), 16 / 60.0f, 1e-5f) << "it goes on where it stopped";
}

TEST_F(Curves, AHeldValueMarksNothingChanged) {
    Bind(R"({"layers": [{"name": "Base", "states": [{"name": "Big", "loop": true, "curves": [
          {"component": "Transform", "property": "localScale.x", "keys": [[0, 2]]}]}]}]})");
    harness.Step();
    engine::Transform& transform = object.GetTransform();
    ASSERT_EQ(transform.LocalScale().x, 2);
    // The first step changed the scale to 2, so the flag is cleared here to let only later writes
    // set it.
    transform.SetHasChanged(false);
    harness.StepFrames(3);
    EXPECT_FALSE(transform.HasChanged()) << "the same value, bit for bit, is not written again";
    transform.SetLocalScale({5, 1, 1});
    // The test's own write is cleared from the flag as well. If it is set after the next step, the
    // animator wrote: the current value, 5, differs from the curve's 2.
    transform.SetHasChanged(false);
    harness.Step();
    EXPECT_TRUE(transform.HasChanged());
    EXPECT_EQ(transform.LocalScale().x, 2);
}

TEST_F(Curves, AMissingTargetIsLoggedOnceAndLookedForAgainWhenItsStateIsEntered) {
    // Show has a transition to itself, so the trigger can enter the state again without a second
    // state. Of its two curves, one aims at a child that does not exist yet.
    Bind(R"({"parameters": [{"name": "Again", "type": "Trigger"}],
      "layers": [{"name": "Base", "states": [{"name": "Show", "loop": true,
        "transitions": [{"to": "Show", "conditions": [{"parameter": "Again", "mode": "If"}]}],
        "curves": [
          {"path": "Badge", "component": "Graphic", "property": "color.a", "keys": [[0, 0.5]]},
          {"component": "CanvasGroup", "property": "alpha", "keys": [[0, 0.25]]}]}]}]})");
    harness.StepFrames(5);
    EXPECT_EQ(group.Alpha(), 0.25f) << "the curves whose target is there still play";
    ASSERT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "state \"Show\" of controller \"test\" sets Graphic.color.a of \"Actor/Badge\", "
                             "which does not exist"));

    // The child now exists but has no graphic. The target is still incomplete, and no second
    // warning may come of it.
    engine::SceneObject& badge = engine::SceneObject::CreateWithRect("Badge");
    badge.GetTransform().SetParent(&object.GetTransform(), false);
    harness.StepFrames(5);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    // The curve names Graphic and the component added is an Image, so the lookup has to accept a
    // derived class.
    engine::Image& image = badge.AddComponent<engine::Image>();
    harness.StepFrames(5);
    EXPECT_EQ(image.GetColor().a, 1) << "not looked for while the state plays on";

    animator.SetTrigger("Again");
    harness.Step();
    EXPECT_EQ(image.GetColor().a, 0.5f) << "found once the state is entered again";
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "and it was never logged twice";
}

// Unlike a target that was missing on entry, one that was found and then destroyed is looked up
// again while the state plays on: nothing enters Pulse a second time here.
TEST_F(Curves, ATargetDestroyedSinceIsLookedUpAgain) {
    engine::SceneObject& badge = engine::SceneObject::CreateWithRect("Badge");
    badge.GetTransform().SetParent(&object.GetTransform(), false);
    badge.AddComponent<engine::Image>();
    Bind(R"({"layers": [{"name": "Base", "states": [{"name": "Pulse", "length": 1, "loop": true, "curves": [
          {"path": "Badge", "component": "Graphic", "property": "color.a", "keys": [[0, 0], [1, 1]]}]}]}]})");
    harness.StepFrames(30);
    // The component is destroyed and replaced between two steps, so the next update must neither
    // write through the old one nor report it missing. The replacement receives the value of frame
    // 31, and the clip's time is not disturbed.
    engine::DestroyImmediate(*badge.GetComponent<engine::Image>());
    engine::Image& replacement = badge.AddComponent<engine::Image>();
    harness.Step();
    EXPECT_NEAR(replacement.GetColor().a, 31 / 60.0f, 1e-5f);
    EXPECT_TRUE(log.Lines().empty()) << "a target replaced between two frames is not missing";
}

}  // namespace
