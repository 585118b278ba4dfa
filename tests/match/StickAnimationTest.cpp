/*
 * Steps the physics frame by frame and checks when jumps, shots, passes and runs change state,
 * against times on the character's own action clock. SetUp gives a shooter the ball in live play,
 * and FirstTime steps the harness until a condition holds and returns the time on that clock.
 * Successive FirstTime calls within one action continue on the same clock, so later times still
 * count from the action's start. Further tests compare the requested state with the clip the
 * animator is playing and follow the easing of the running speed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "CourtFixture.h"
#include "engine/anim/Animator.h"

namespace courtrover::testing {
namespace {

using State = Stick::AnimationState;
using Layer = Stick::AnimLayers;

class StickAnimation : public CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        shooter = &LivePlayWithTheBall(1, {10, 0, 2});
    }

    // The action time of the first physics step at which the condition holds, stepping frame by frame up to
    // the limit; -1 when it never does.
    float FirstTime(const std::function<bool()>& condition, float limit = 4) {
        float elapsed = 0;
        while (elapsed < limit) {
            // Taken before the step, because the step that meets the condition may also end the
            // action and change the timer. Adding one frame gives the time that step reached.
            const float before = shooter->timer;
            harness.Step();
            elapsed += testkit::EngineHarness::kFrame;
            if (condition()) return before + testkit::EngineHarness::kFrame;
        }
        return -1;
    }

    // One physics step. Events fall on whole steps, so times are compared with a tolerance of
    // about this size.
    static constexpr float kStep = 1.0f / 60;
    Stick* shooter = nullptr;
};

TEST_F(StickAnimation, AJumpShotNotReleasedLeavesTheHandsAtPointNineAndStandsAtOnePointThree) {
    // Making his own position the target keeps him from running, so the jump is the only movement.
    shooter->runTo = shooter->pos3d;
    shooter->doShot(false, true);
    EXPECT_EQ(shooter->holdingBall, Stick::Hands::Right);
    float highest = 0, highestAt = 0;
    // The condition also records the peak, as it runs after every step. The jump starts at 0.25 s
    // and lasts 0.65 s, so the peak is due at 0.25 + 0.325 = 0.575 s and the landing at 0.9 s.
    const float released = FirstTime([&] {
        if (shooter->pos3d.y > highest) {
            highest = shooter->pos3d.y;
            highestAt = shooter->timer;
        }
        return shooter->shot == 2;
    });
    EXPECT_NEAR(released, 0.9f, kStep + 1e-4f);
    EXPECT_EQ(shooter->animationState, State::ShootRelease);
    EXPECT_EQ(shooter->holdingBall, Stick::Hands::None);
    EXPECT_EQ(ball().fixedPos, engine::Vector3::Zero()) << "the ball leaves the hands";
    EXPECT_EQ(shooter->pos3d.y, 0);
    EXPECT_NEAR(highest, Game::HEADY * 0.5f, 2e-3f);
    EXPECT_NEAR(highestAt, 0.25f + 0.65f / 2, kStep);
    // The animator needs some frames to blend into the release clip after the state was requested.
    harness.StepFrames(8);
    EXPECT_TRUE(shooter->animator->GetCurrentAnimatorStateInfo(0).IsName("ShootRelease"));

    const float stood = FirstTime([&] { return shooter->shot == 0; });
    EXPECT_NEAR(stood, 1.3f, kStep + 1e-4f);
    EXPECT_EQ(shooter->animationState, State::Stand);
}

TEST_F(StickAnimation, AShotReleasedByTheDriverKeepsItsJumpAndStandsAtOnePointThree) {
    shooter->runTo = shooter->pos3d;
    shooter->doShot(false, true);
    // Only the stepping matters here, so the result is dropped. At 0.5 s he is in the air and well
    // before 0.9 s, when the step would release the shot itself.
    FirstTime([&] { return shooter->timer >= 0.5f; });
    // The driver's release: the shot counter, then the ball thrown at the basket.
    shooter->doShotRelease();
    EXPECT_EQ(shooter->shot, 2);
    EXPECT_EQ(shooter->holdingBall, Stick::Hands::None);
    EXPECT_EQ(shooter->animationState, State::ShootRelease);
    ball().ShotTo(Game::BASKETX, 0, false);
    game().RemoveHasBall();
    harness.Step();
    EXPECT_GT(shooter->pos3d.y, 1) << "still in the air";
    EXPECT_EQ(ball().fixedPos, engine::Vector3::Zero()) << "nothing holds the ball";
    const float stood = FirstTime([&] { return shooter->shot == 0; });
    EXPECT_NEAR(stood, 1.3f, kStep + 1e-4f);
}

TEST_F(StickAnimation, ALayUpIsNeverReleasedByTheStepAndEndsAtPointNine) {
    shooter->doShotLayUp();
    EXPECT_TRUE(shooter->shotLayUp);
    bool released = false;
    const float ended = FirstTime([&] {
        // Remembers a release seen at any step, since shot is back at 0 when the loop ends and
        // would no longer show it.
        released = released || shooter->shot == 2;
        return shooter->shot == 0;
    });
    EXPECT_FALSE(released);
    EXPECT_NEAR(ended, 0.9f, kStep + 1e-4f);
    EXPECT_EQ(shooter->pos3d.y, 0);
}

TEST_F(StickAnimation, APassReleasesAtItsEventAndEndsWithItsClip) {
    // The receiver stands 4 away along x, matching the distance handed to doPass.
    Place(At(2), {14, 0, 2});
    shooter->runTo = shooter->pos3d;
    shooter->doPass(4);  // under three blocks: a bounce pass
    ASSERT_EQ(shooter->pass, 2);
    const float released = FirstTime([&] { return shooter->releaseBall; });
    // The clip (0.7 s) starts a frame after the request and calls its release at 45 %.
    EXPECT_NEAR(released, 0.7f * 0.45f + kStep, kStep + 1e-4f);
    EXPECT_NEAR(shooter->animator->GetLayerWeight(2), 1, 1e-6f);
    const float ended = FirstTime([&] { return shooter->pass == 0; });
    EXPECT_NEAR(ended, 0.7f + kStep, 2 * kStep);
    harness.StepFrames(5);
    // Five frames after the pass ends half of the layer's weight is left, so the upper body blends
    // out gradually instead of snapping.
    EXPECT_NEAR(shooter->animator->GetLayerWeight(2), 0.5f, 1e-4f) << "the upper body layer falls again";
}

TEST_F(StickAnimation, TipOffAndBlockJumpsPeakAtHalfTheHeadHeight) {
    struct Case {
        const char* jump;
        std::function<void(Stick&)> start;
        std::function<bool(Stick&)> running;
        float peakAt, endsAfter;
    };
    // Each row carries its own start and its own running test, because the two jumps use different
    // counters. The tip-off peaks at a third of its 0.75 s, the block halfway through its 0.6 s.
    const std::vector<Case> cases{
        {"tip-off", [](Stick& s) { s.doKickoffJump(); }, [](Stick& s) { return s.kickoffJump != 0; }, 0.25f,
         0.75f},
        {"block", [](Stick& s) { s.doBlockJump(); }, [](Stick& s) { return s.blockJump != 0; }, 0.3f, 0.6f},
    };
    Stick& jumper = At(6);
    for (const Case& c : cases) {
        Place(jumper, {-3, 0, 4});
        game().hasBall = -1;
        harness.StepFrames(2);
        c.start(jumper);
        // FirstTime reads the timer through shooter, so it has to point to the jumper.
        shooter = &jumper;
        float highest = 0, highestAt = 0;
        const float ended = FirstTime([&] {
            if (jumper.pos3d.y > highest) {
                highest = jumper.pos3d.y;
                highestAt = jumper.timer;
            }
            return !c.running(jumper);
        });
        EXPECT_NEAR(highest, 1.45f, 2e-3f) << c.jump;
        EXPECT_NEAR(highestAt, c.peakAt, kStep / 2 + 1e-4f) << c.jump;
        // The jump must outlast its nominal time by less than three steps: a block ends between
        // 0.6 and 0.65 s.
        EXPECT_GT(ended, c.endsAfter) << c.jump;
        EXPECT_LT(ended, c.endsAfter + 3 * kStep) << c.jump << ": the clip is as long as the jump";
        // A small height may remain when the counter clears; the following 30 frames must bring
        // him down to the floor.
        EXPECT_LT(jumper.pos3d.y, 0.13f) << c.jump;
        harness.StepFrames(30);
        EXPECT_LT(jumper.pos3d.y, 0.01f) << c.jump << ": back on the floor";
        EXPECT_NEAR(jumper.correctionY, 0, 0.01f) << c.jump << ": the feet where they stand";
    }
}

TEST_F(StickAnimation, AnActionsClipCountsAsRunningForItsFirstPointThreeSeconds) {
    Stick& stick = At(3);
    // Setting the fields directly, without stepping, makes the request and the animator disagree.
    // For the first 0.3 s the request alone counts as running, so 0.29 passes and 0.31 fails.
    stick.animationState = State::Stumble;  // requested, but the animator stands
    stick.timer = 0.29f;
    EXPECT_TRUE(stick.IsAnimationRunning(State::Stumble, true, Layer::Default));
    stick.timer = 0.31f;
    EXPECT_FALSE(stick.IsAnimationRunning(State::Stumble, true, Layer::Default));
    EXPECT_TRUE(stick.IsAnimationRunning(State::Stand, false, Layer::Default))
        << "without the check, the clip";
    EXPECT_FALSE(stick.IsAnimationRunning(State::Stand, true, Layer::Default)) << "with it, the request too";
}

TEST_F(StickAnimation, RunningReSetsItsTriggerWhenTheClipIsNotRunning) {
    Stick& runner = At(3);
    Place(runner, {-20, 0, -6});
    runner.runTo = {5, 0, -6};  // toward the ball: running forwards
    harness.StepFrames(30);
    ASSERT_TRUE(runner.animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_EQ(runner.animationState, State::Run);
    // Forces another clip while animationState stays Run. The step must notice that the clip is
    // not running and set the trigger again, though the requested state has not changed.
    runner.animator->Play("Stand", 0, 0.0f);
    // Three frames are enough to start the blend back to Run but not to finish it, so the
    // transition can still be observed.
    harness.StepFrames(3);
    EXPECT_EQ(runner.animationState, State::Run);
    EXPECT_TRUE(runner.animator->IsInTransition(0));
    EXPECT_TRUE(runner.animator->GetNextAnimatorStateInfo(0).IsName("Run"));

    runner.runTo = {-30, 0, -6};  // away from the ball: jogging backwards
    harness.StepFrames(20);
    EXPECT_TRUE(runner.animator->GetCurrentAnimatorStateInfo(0).IsName("JogBackward"));
}

TEST_F(StickAnimation, RunningSpeedEasesTowardItsTargetOncePerSixtieth) {
    Stick& runner = At(4);
    Place(runner, {0, 0, 8});
    runner.runTo = {-25, 0, 8};
    runner.curSpeed = 0;
    const float target = runner.attributeSpeed() * 0.3f;
    float expected = 0;
    float travelled = 0;
    for (int step = 0; step < 20; ++step) {
        harness.Step();
        // Each step closes a fifteenth of the gap to the target: from 0 the speed becomes target /
        // 15, then (target + 14 * target / 15) / 15, about 0.129 of the target.
        expected = (target + 14 * expected) / 15;
        // The position moves by the speed after easing, so the updated value is added.
        travelled += expected;
        EXPECT_NEAR(runner.curSpeed, expected, 1e-5f) << step;
    }
    EXPECT_NEAR(runner.pos3d.x, -travelled, 1e-3f);
    EXPECT_EQ(runner.run, 1);

    // 20 frames of 1/30 s make 40 steps of 1/60 s, hence the 40 rounds below. Easing once per
    // frame instead would leave the speed short of the expected value.
    harness.StepFrames(20, 1.0f / 30);  // two physics steps a frame
    for (int step = 0; step < 40; ++step)
        expected = (target + 14 * expected) / 15;
    EXPECT_NEAR(runner.curSpeed, expected, 1e-4f);
}

}  // namespace
}  // namespace courtrover::testing
