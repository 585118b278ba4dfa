/*
 * Plays whole dunks from a fixed spot near the right basket and checks slow motion, ring, ball and
 * landing. A test starts the dunk with doDunk, adjusts flags if needed, and then mostly calls Run,
 * which steps until the dunk counter is 0 and condenses what it saw into a DunkTrace. The time
 * scale is global: the dunk lowers it and gives it back, and TearDown resets it for the tests that
 * follow. Tests that dunk several times place the dunker, hand him the ball and set his target
 * again before each dunk.
 */
#include <gtest/gtest.h>

#include "CourtFixture.h"
#include "debug/Autoplay.h"
#include "engine/core/Time.h"
#include "match/Basket.h"
#include "match/GameStadium.h"

namespace courtrover::testing {
namespace {

using State = Stick::AnimationState;

// What a dunk did, step by step.
struct DunkTrace {
    // -1 stands for "never happened", which keeps a missing event apart from one at time 0.
    float slowedAt = -1;
    float restoredAt = -1;
    float lowestScale = 1;
    int ballsIntoRing = 0;
    int ringsHit = 0;
    bool hung = false;
    bool letGo = false;
    float standingTimer = -1;
    // Starts true and is cleared by the first violation. It also stays true if he never hangs, so
    // check it together with hung.
    bool timerStoodWhileHanging = true;
};

class StickDunk : public CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        dunker = &LivePlayWithTheBall(1, {19.5f, 0, 1});
        // The dunk heads for runTo, so the target is set to the basket before doDunk is called.
        dunker->runTo = {Game::BASKETX, 0, 0};
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }

    Basket& Right() { return *court.stadium->baskets[1]; }

    // Runs frames until the dunk is over (or the limit), watching the time scale and the ring.
    DunkTrace Run(int frames = 400) {
        DunkTrace trace;
        bool wasDunking = false;
        float lastTimer = -1;
        for (int i = 0; i < frames && dunker->dunk != 0; ++i) {
            harness.Step();
            const float scale = engine::Time::TimeScale();
            trace.lowestScale = std::min(trace.lowestScale, scale);
            if (scale != 1 && trace.slowedAt < 0) trace.slowedAt = dunker->timer;
            // Counts as restored only after slow motion was seen; otherwise the normal scale of
            // the first frames would be recorded.
            if (scale == 1 && trace.slowedAt >= 0 && trace.restoredAt < 0) trace.restoredAt = dunker->timer;
            // Counts the moment dunking turns on, not the frames it stays on, so a second entry
            // into the ring would show as 2.
            if (ball().dunking && !wasDunking) ++trace.ballsIntoRing;
            wasDunking = ball().dunking;
            // A fresh hit is recognised by full amplitude with the ring not yet deflected.
            if (Right().amplitude == 3 && Right().angle == 0) ++trace.ringsHit;
            if (Right().hanging) trace.hung = true;
            if (trace.hung && !Right().hanging) trace.letGo = true;
            // Compares the timer with that of the previous frame, so the first frame is skipped.
            // It looks only while hang time is left, as the clock may go on once that has run out.
            if (dunker->hangingOnRing && lastTimer >= 0 && dunker->timer != lastTimer &&
                dunker->dunkHangTimer > 0)
                trace.timerStoodWhileHanging = false;
            lastTimer = dunker->timer;
        }
        return trace;
    }

    Stick* dunker = nullptr;
};

TEST_F(StickDunk, ADunkSlowsTimeOnTheWayAndPutsTheBallThroughTheRingOnce) {
    dunker->doDunk(State::DunkSlamdunk);
    ASSERT_EQ(dunker->dunkAnims[static_cast<size_t>(dunker->dunk)], State::DunkSlamdunk);
    const float heading = dunker->rot3d;
    EXPECT_NEAR(dunker->rot3dnow, heading, 1e-4f) << "he faces the basket at once";
    const DunkTrace trace = Run();
    // Together with the next check this means the first step after 0.13 s, never a step at or
    // before it.
    EXPECT_NEAR(trace.slowedAt, 0.13f, 1.0f / 60 + 1e-4f);
    EXPECT_GT(trace.slowedAt, 0.13f);
    EXPECT_EQ(trace.lowestScale, 0.8f);
    // Watched frame by frame: a slowed frame may run two steps.
    EXPECT_NEAR(trace.restoredAt, 0.845f, 2.0f / 60 + 1e-4f);
    EXPECT_GE(trace.restoredAt, 0.845f);
    EXPECT_EQ(trace.ballsIntoRing, 1);
    EXPECT_EQ(trace.ringsHit, 1);
    EXPECT_FALSE(trace.hung);
    EXPECT_EQ(Played("BallSlowmo"), 0) << "the driver's slow-motion clip is not set here";

    EXPECT_EQ(dunker->dunk, 0) << "landed";
    EXPECT_EQ(dunker->pos3d.y, 0);
    EXPECT_EQ(dunker->runTo, engine::Vector3::Zero());
    EXPECT_EQ(game().hasBall, -1);
    EXPECT_EQ(game().hadBall, 1);
    // The landing comes before the ball has finished falling, so the goal is checked half a second
    // later.
    harness.StepFrames(30);
    EXPECT_TRUE(ball().isGoal) << "the dunked ball went through";
}

// Outside Production builds automated play runs matches at a time scale of its own; the dunk's slow motion
// gives that scale back, not real time. An automated player that is not running leaves real time.
TEST_F(StickDunk, TheSlowMotionGivesRunningAutomatedPlayItsOwnTimeScaleBack) {
    Autoplay* autoplay = Autoplay::Instance();
    autoplay->timeScaleIngame = 3;
    // Its own time scale of every frame is left out: the dunk's restore alone is tried here.
    autoplay->SetEnabled(false);
    for (const bool running : {true, false}) {
        autoplay->IsAutoplayActive = running;
        // The first round leaves the scale at 3. Without this reset, the second round would not
        // start from real time.
        engine::Time::SetTimeScale(1);
        Place(*dunker, {19.5f, 0, 1});
        GiveBall(*dunker);
        harness.Step();
        dunker->runTo = {Game::BASKETX, 0, 0};
        dunker->doDunk(State::DunkSlamdunk);
        const DunkTrace trace = Run();
        EXPECT_EQ(trace.lowestScale, 0.8f) << running;
        EXPECT_EQ(dunker->dunk, 0) << running;
        // Having dropped to 0.8 in both rounds, the scale must return to 3 while automated play is
        // active and to 1 when it is not.
        EXPECT_EQ(engine::Time::TimeScale(), running ? 3.0f : 1.0f) << running;
    }
}

TEST_F(StickDunk, AHangingDunkerBendsTheRingAndLetsGoWithTheStepsClockStanding) {
    dunker->doDunk(State::DunkHangOneArm);
    // Run can see the ring being held only if this dunk has a hang time, so the test stops here if
    // the definition has none.
    ASSERT_EQ(dunker->dunkDefinition->hangTime, 1.0f);
    const DunkTrace trace = Run();
    EXPECT_EQ(trace.ballsIntoRing, 1);
    EXPECT_EQ(trace.ringsHit, 0) << "a hanging dunk bends the ring rather than hitting it";
    EXPECT_TRUE(trace.hung);
    EXPECT_TRUE(trace.letGo);
    EXPECT_TRUE(trace.timerStoodWhileHanging);
    EXPECT_EQ(dunker->dunk, 0);
}

TEST_F(StickDunk, SlowMotionWaitsForNoFoulAndStaysOutOfTheTutorialAndTheSlamDunkGame) {
    struct Case {
        const char* when;
        bool foul, tutorial, slamDunk;
    };
    for (const Case& c :
         {Case{"a foul is pending", true, false, false}, Case{"the tutorial", false, true, false},
          Case{"the slam-dunk game", false, false, true}}) {
        // All three flags are written in each round, so a condition from the previous case cannot
        // hide a failure of the current one.
        game().foul = c.foul ? Game::TeamSide::Team2 : Game::TeamSide::NotSet;
        game().isTutor = c.tutorial;
        game().isSlamDunk = c.slamDunk;
        Place(*dunker, {19.5f, 0, 1});
        GiveBall(*dunker);
        harness.Step();
        dunker->runTo = {Game::BASKETX, 0, 0};
        dunker->doDunk(State::DunkSlamdunk);
        const DunkTrace trace = Run();
        EXPECT_EQ(trace.lowestScale, 1) << c.when;
        EXPECT_EQ(dunker->dunk, 0) << c.when;
    }
}

TEST_F(StickDunk, AMissedDunkDropsTheBallOffTheRingAndNeverHangs) {
    // A launch straight at the board would lose its upward speed in the first step: the test's own draws.
    engine::Random::InitState(3);
    dunker->doDunk(State::DunkHangOneArm);
    // Set after doDunk has started the dunk and before the first step, so the whole flight runs as
    // a miss.
    dunker->missed = true;
    float missLaunch = 0;
    for (int i = 0; i < 400 && dunker->dunk != 0; ++i) {
        // Whether the ball is held is read before the step and compared afterwards. That catches
        // the exact step in which it leaves the hands, and missLaunch keeps the upward speed of
        // the first such step.
        const bool held = ball().fixedPos != engine::Vector3::Zero();
        harness.Step();
        EXPECT_FALSE(dunker->hangingOnRing);
        if (held && ball().fixedPos == engine::Vector3::Zero() && missLaunch == 0) missLaunch = ball().accY();
    }
    EXPECT_GE(missLaunch, 4.9f) << "off the ring upward, 5 to 7 m/s less a step's gravity";
    EXPECT_FALSE(ball().dunking);
    EXPECT_FALSE(Right().hanging);
}

TEST_F(StickDunk, AnAlleyOopWithoutTheBallNeverPutsItInTheHands) {
    // Nobody holds the ball and it is placed away from him, so a nonzero fixedPos in the loop
    // would mean that the dunk had taken it.
    game().hasBall = -1;
    ball().Reset(0, 3, 5);
    dunker->doAlleyOop();
    EXPECT_EQ(dunker->dunkHand, Stick::Hands::None);
    EXPECT_EQ(dunker->alleyOop, 1);
    for (int i = 0; i < 40; ++i) {
        harness.Step();
        EXPECT_EQ(ball().fixedPos, engine::Vector3::Zero());
    }
}

TEST_F(StickDunk, AFrozenDunkRunsAtATenthOfItsSpeed) {
    dunker->doDunk(State::DunkSlamdunk);
    dunker->dunkFreeze = true;
    // The dunk's clock only reaches 0.05 s, short of the 0.13 s at which slow motion begins, so 30
    // frames remain 30 steps.
    harness.StepFrames(30);
    EXPECT_NEAR(dunker->timer, 0.05f, 1e-4f) << "30 steps of a tenth of 1/60 s";
    engine::Time::SetTimeScale(1);
}

}  // namespace
}  // namespace courtrover::testing
