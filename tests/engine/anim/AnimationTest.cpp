/*
 * Plays engine::Animation clips on a test engine and checks when events fire, when a clip stops or
 * rewinds, and what its curves write to canvas groups. A helper builds clips whose events carry a
 * number, and the fixture's handler collects those numbers in firing order, so a test compares one
 * list. Time moves either by whole engine frames through the harness or by a direct Advance in
 * seconds. The curve tests add child rows and read their alpha, and the last test covers automatic
 * play from a template.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/CanvasGroup.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::SceneObject;
using engine::WrapMode;
using testing::ElementsAre;

namespace {

// Each pair is an event's position, as a fraction of the clip's length, and the number it reports:
// 0.5 on a clip of 0.5 seconds falls at 0.25 seconds. The curves stay empty, so a caller that
// needs them adds its own.
AnimationClip Clip(std::string name, float length, WrapMode mode,
                   std::vector<std::pair<float, int>> events = {}) {
    AnimationClip clip{std::move(name), length, mode, {}, {}};
    for (auto [time, argument] : events) {
        AnimationEvent event;
        // Must match the name the fixture registers its handler under, or the marks stay empty.
        event.functionName = "Mark";
        event.normalizedTime = time;
        event.intParameter = argument;
        clip.AddEvent(event);
    }
    return clip;
}

class ClipPlayer : public testing::Test {
protected:
    void SetUp() override {
        // Without this a clip could start by itself, and the tests count time from their own Play
        // call.
        animation.SetPlayAutomatically(false);
        animation.AddEventHandler(
            "Mark", [this](const AnimationEvent& event) { marks.push_back(event.intParameter); });
    }

    testkit::LogCapture log;
    // Members are initialised in the order they are declared, so the harness has to stand before
    // the object created on the next line.
    testkit::EngineHarness harness;
    engine::Animation& animation = SceneObject::Create("Rows").AddComponent<engine::Animation>();
    std::vector<int> marks;
};

TEST_F(ClipPlayer, AClipPlayedOnceRunsForItsLengthThenStopsAndRewinds) {
    animation.AddClip(Clip("RowsIn", 0.5f, WrapMode::Once, {{1.0f, 1}}));
    EXPECT_EQ(animation.DefaultClip(), "RowsIn");
    ASSERT_TRUE(animation.Play());
    // At 60 frames a second, 29 frames are about 0.483 seconds, just short of the clip's 0.5; the
    // next step reaches the end.
    harness.StepFrames(29);
    EXPECT_TRUE(animation.IsPlaying("RowsIn"));
    EXPECT_TRUE(marks.empty());
    harness.Step();
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_THAT(marks, ElementsAre(1)) << "an event at the very end fires before the clip stops";
    EXPECT_FLOAT_EQ(animation["RowsIn"]->Time(), 0);
}

TEST_F(ClipPlayer, LoopingAndPingPongClipsFireOncePerPass) {
    animation.AddClip(Clip("Glow", 1, WrapMode::Loop, {{0.25f, 1}}));
    animation.AddClip(Clip("Swing", 1, WrapMode::PingPong, {{0.25f, 2}, {0.5f, 3}}));
    animation.Play("Glow", engine::PlayMode::StopSameLayer);
    // Two and a half passes cross the event at 0.25, 1.25 and 2.25 seconds.
    animation.Advance(2.5f);
    EXPECT_THAT(marks, ElementsAre(1, 1, 1));

    marks.clear();
    animation.Stop();
    animation.Play("Swing");
    // Forwards the events come at 0.25 and 0.5 seconds; on the way back they are met at 1.5 and
    // 1.75, in reverse order.
    animation.Advance(2.0f);
    EXPECT_THAT(marks, ElementsAre(2, 3, 3, 2)) << "forwards, then backwards";
    EXPECT_TRUE(animation.IsPlaying("Swing"));
}

TEST_F(ClipPlayer, ClampForeverKeepsPlayingAtTheEnd) {
    animation.AddClip(Clip("Hold", 0.5f, WrapMode::ClampForever, {{0.5f, 1}}));
    animation.Play("Hold");
    // Six times the clip's length, yet its event fires once, because the time is held at the end
    // instead of wrapping.
    animation.Advance(3.0f);
    EXPECT_TRUE(animation.IsPlaying("Hold"));
    EXPECT_THAT(marks, ElementsAre(1));
}

TEST_F(ClipPlayer, PlayingAPlayingClipDoesNotRewindButStopsTheOthers) {
    animation.AddClip(Clip("A", 1, WrapMode::Loop));
    animation.AddClip(Clip("B", 1, WrapMode::Loop));
    animation.Play("A");
    animation.Advance(0.5f);
    animation.Play("A");
    EXPECT_FLOAT_EQ(animation["A"]->Time(), 0.5f);
    animation.Play("B");
    EXPECT_FALSE(animation.IsPlaying("A"));
    EXPECT_FLOAT_EQ(animation["A"]->Time(), 0) << "stopping rewinds";
    EXPECT_FALSE(animation.Play("Missing"));
    EXPECT_TRUE(log.Contains("no clip \"Missing\""));
}

TEST_F(ClipPlayer, CrossFadeBlendsOverItsLengthThenStopsTheOldClip) {
    animation.AddClip(Clip("A", 1, WrapMode::Loop));
    animation.AddClip(Clip("B", 1, WrapMode::Loop));
    animation.Play("A");
    animation.CrossFade("B", 0.2f);
    // Half of the 0.2 second fade, so both weights are 0.5; the second Advance completes it.
    animation.Advance(0.1f);
    EXPECT_TRUE(animation.IsPlaying("A"));
    EXPECT_NEAR(animation["A"]->Weight(), 0.5f, 1e-5);
    EXPECT_NEAR(animation["B"]->Weight(), 0.5f, 1e-5);
    animation.Advance(0.1f);
    EXPECT_FALSE(animation.IsPlaying("A"));
    EXPECT_FLOAT_EQ(animation["B"]->Weight(), 1);
}

TEST_F(ClipPlayer, AJumpToTheEndFiresOnlyTheEventThere) {
    animation.AddClip(Clip("RowsIn", 1, WrapMode::Once, {{0.5f, 1}, {1.0f, 2}}));
    animation.Play("RowsIn");
    // Setting the time skips over the event at 0.5 instead of playing through it, so only the one
    // at the end is marked.
    animation["RowsIn"]->SetNormalizedTime(1);
    animation.Sample();
    animation.Advance(0.01f);
    EXPECT_THAT(marks, ElementsAre(2));
    EXPECT_FALSE(animation.IsPlaying());
}

// Rows under the player's object, each with a canvas group at 0.25; a clip fades "Node2" in from 0 to 1 over
// its half second, and keys a row the panel does not have.
class ClipPlayerCurves : public ClipPlayer {
protected:
    void SetUp() override {
        // The override hides the base version, which turns automatic play off and registers the
        // handler.
        ClipPlayer::SetUp();
        for (const char* name : {"Node1", "Node2"}) {
            SceneObject& row = SceneObject::Create(name);
            // Curves name their target row, so the rows must hang under the object that plays the
            // clip.
            row.GetTransform().SetParent(&animation.GetTransform());
            rows.push_back(&row.AddComponent<engine::CanvasGroup>());
            rows.back()->SetAlpha(0.25f);
        }
    }
    AnimationClip FadeIn(WrapMode mode) const {
        AnimationClip clip = Clip("RowsIn", 0.5f, mode);
        const engine::AnimatedProperty* alpha = engine::AnimatedProperty::Find("CanvasGroup", "alpha");
        // The alpha is the clip's time divided by 0.5: at 0.125 seconds it is 0.25.
        clip.curves.push_back({"Node2", alpha, engine::AnimationCurve::Linear(0, 0, 0.5f, 1)});
        clip.curves.push_back({"Node9", alpha, engine::AnimationCurve::Linear(0, 0, 0.5f, 1)});
        return clip;
    }
    // Row 0 is "Node1", which no curve keys, and row 1 is "Node2", which the clip fades.
    float Alpha(int row) const { return rows[static_cast<size_t>(row)]->Alpha(); }

    std::vector<engine::CanvasGroup*> rows;
};

TEST_F(ClipPlayerCurves, APlayingClipSetsItsCurvesEveryFrameOnTheEngineClockAndItsEndValueAsItStops) {
    animation.AddClip(FadeIn(WrapMode::Once));
    animation.Play("RowsIn");
    EXPECT_FLOAT_EQ(Alpha(1), 0.25f) << "nothing is set before the clip advances";
    for (int frame = 1; frame <= 29; ++frame) {
        harness.Step();
        EXPECT_NEAR(Alpha(1), frame / 60.0f / 0.5f, 1e-4f) << "frame " << frame;
        EXPECT_FLOAT_EQ(Alpha(0), 0.25f) << "a row the clip does not key keeps its value";
    }
    harness.Step();
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(Alpha(1), 1) << "the end key, set in the frame the clip stops";
    // Stopping rewinds to time 0, where the curve is 0, so a late write from the clip would show
    // as a drop from 1.
    harness.StepFrames(5);
    EXPECT_FLOAT_EQ(Alpha(1), 1) << "a stopped clip sets nothing more";
    EXPECT_TRUE(log.Lines().empty()) << "a row the panel does not have is skipped quietly";
}

TEST_F(ClipPlayerCurves, LoopsWrapTheirCurvesAndSampleSetsTheValueOfAJump) {
    const struct {
        WrapMode mode;
        float seconds;
        float alpha;
    } cases[] = {
        {WrapMode::Loop, 0.6f, 0.2f},
        {WrapMode::PingPong, 0.6f, 0.8f},
        {WrapMode::ClampForever, 0.9f, 1},
    };
    // At 0.6 seconds Loop has wrapped to 0.1, giving 0.2, while PingPong has turned back to 0.4,
    // giving 0.8; ClampForever holds the end key. Each pass adds the clip under the same name, so
    // the expected values need the newest wrap mode to apply.
    for (const auto& c : cases) {
        animation.AddClip(FadeIn(c.mode));
        animation.Play("RowsIn");
        animation.Advance(c.seconds);
        EXPECT_NEAR(Alpha(1), c.alpha, 1e-4f) << static_cast<int>(c.mode);
        // Play does not rewind a clip that is still playing, so without this stop the next case
        // would not count from 0.
        animation.Stop();
    }
    animation.AddClip(FadeIn(WrapMode::Once));
    animation.Play("RowsIn");
    animation["RowsIn"]->SetTime(0.125f);
    animation.Sample();
    EXPECT_NEAR(Alpha(1), 0.25f, 1e-5f);
    animation["RowsIn"]->SetTime(0.5f);
    animation.Sample();
    EXPECT_FLOAT_EQ(Alpha(1), 1) << "a panel switched off mid-clip puts its rows at their end this way";
}

TEST_F(ClipPlayerCurves, ACrossFadeMixesTheIncomingCurveByItsWeight) {
    AnimationClip hold = Clip("Hold", 1, WrapMode::Loop);
    animation.AddClip(hold);
    animation.AddClip(FadeIn(WrapMode::ClampForever));
    animation.Play("Hold");
    // Placed at its end, the clamped clip gives a steady 1 during the fade, so only the weight
    // changes the result. "Hold" has no curves and adds nothing: 0.25 + (1 - 0.25) * 0.5 = 0.625.
    animation["RowsIn"]->SetTime(0.5f);
    animation.CrossFade("RowsIn", 0.2f);
    animation.Advance(0.1f);
    // Half way in: the value moves half way from what it held (0.25) to the curve's 1.
    EXPECT_NEAR(Alpha(1), 0.625f, 1e-4f);
}

TEST(ClipPlayerTemplates, PlayTheDefaultClipOnceTheTemplateIsBuilt) {
    testkit::EngineHarness harness;
    engine::Templates::Register("SpinnerWithClip", [](SceneObject& root) {
        auto& animation = root.AddComponent<engine::Animation>();
        animation.AddClip(Clip("Spin", 1, WrapMode::Loop));
    });
    // No frame is stepped after this, so the clip must already be playing when Instantiate
    // returns.
    SceneObject& copy = engine::Instantiate(*engine::Templates::Find("SpinnerWithClip"));
    EXPECT_TRUE(copy.GetComponent<engine::Animation>()->IsPlaying("Spin"));
}

}  // namespace
