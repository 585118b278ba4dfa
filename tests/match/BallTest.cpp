/*
 * Follows the ball frame by frame through shots, misses, bounces, holds, bank shots, shadows and
 * its trail on the fixture's court. A test places the ball with Reset, launches it through ShotTo,
 * SetAcceleration, DunkMiss or a held point, then steps the harness and reads the ball's state.
 * Frames last 1/60 s, so 60 steps make a second and speeds divided by 60 give the way covered in
 * one step. Checks on random or physical results use ranges rather than exact values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "CourtFixture.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "match/Basket.h"
#include "match/GameStadium.h"
#include "match/PresentationViews.h"

namespace courtrover::testing {
namespace {

using engine::Vector3;

class BallFlight : public CourtFixture {
protected:
    // Index 1 is the basket at positive x, the end that the shots at BASKETX go to. Leaving it
    // toward half court therefore means a negative x speed.
    Basket& Right() { return *court.stadium->baskets[1]; }
    Vector3 Velocity() { return ball().rigid->Velocity(); }
    static float Horizontal(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }
};

TEST_F(BallFlight, ShotsAtTheRingScoreFromNearAndFar) {
    for (float distance : {3.0f, 12.3f, 27.0f}) {
        ball().Reset(Game::BASKETX - distance, 2.4f, 0);
        // The basket keeps its swing between rounds; without the reset, the amplitude checked
        // below could come from the shot before.
        Right().Reset();
        harness.Step();
        ball().ShotTo(Game::BASKETX, 0, false);
        EXPECT_TRUE(ball().isShotOnGoal);
        int swishes = 0;
        bool sounded = false;
        float scoredAfter = -1;
        // Runs for at most four seconds and stops at the goal. If no goal comes, scoredAfter stays
        // -1 and fails the lower bound below.
        for (int frame = 0; frame < 240 && scoredAfter < 0; ++frame) {
            harness.Step();
            // Counts the moments the flag turns on, not the frames it stays on, so a flag held for
            // ten frames is still one swish.
            if (ball().netSoundPlayed && !sounded) ++swishes;
            sounded = ball().netSoundPlayed;
            if (ball().isGoal) scoredAfter = ball().flyTime;
        }
        EXPECT_GE(scoredAfter, 0.75f) << distance;
        // The upper bound gives three frames of slack: 1.1 + 0.05 = 1.15 s.
        EXPECT_LE(scoredAfter, 1.1f + 3.0f / 60) << distance;
        EXPECT_EQ(swishes, 1) << distance;
        // Passing the net sets the amplitude to 0.75, and a physics step takes 0.1 off, so 0.65 is
        // still a fresh swing.
        EXPECT_GE(Right().amplitude, 0.75f - 0.1f) << distance << ": the net swung";
        EXPECT_LT(ball().accY(), 0) << distance << ": dropping through";
        harness.StepFrames(60);
        EXPECT_TRUE(ball().isGoal) << distance;
        EXPECT_EQ(swishes, 1);
    }
}

TEST_F(BallFlight, ABallComingUpThroughTheRingIsPushedDownAndNeverScores) {
    // The ball starts straight below the ring and is sent upward, so it meets the ring from the
    // wrong side.
    ball().Reset(Game::BASKETX, 3, 0);
    ball().ShotTo(Game::BASKETX, 8, 0, 0.8f, false);
    bool pushed = false;
    for (int frame = 0; frame < 180; ++frame) {
        harness.Step();
        // The push shows as a fall speed of about 10. The narrow window tells it from ordinary
        // falling, and pushed lets the two checks run only on the first such frame.
        if (ball().accY() <= -10 + 1e-3f && ball().accY() > -10.5f && !pushed) {
            pushed = true;
            EXPECT_LT(ball().y(), Game::BASKETY);
            EXPECT_FALSE(ball().isShotOnGoal);
        }
        EXPECT_FALSE(ball().isGoal);
    }
    EXPECT_TRUE(pushed);
}

TEST_F(BallFlight, AForcedMissLeavesTheRingTowardHalfCourtAndAwayFromTheLongAxis) {
    // The zero case counts as the positive side, so a ball on the axis itself has to leave toward
    // positive z or along the axis.
    for (float z : {0.0f, 0.3f, -0.3f}) {
        ball().Reset(Game::BASKETX - 6, 2.4f, z);
        harness.Step();
        // Aimed at the front of the rim.
        ball().ShotTo(Game::BASKETX - 1.2f, z, true);
        bool hit = false;
        for (int frame = 0; frame < 180 && !hit; ++frame) {
            harness.Step();
            hit = ball().hitRing;
        }
        ASSERT_TRUE(hit) << z;
        EXPECT_LT(ball().accX(), 0) << z << ": toward the half-court line";
        // The factor turns the negative side round: for z = -0.3, a speed of -2 along z becomes +2
        // and passes.
        EXPECT_GE(ball().accZ() * (z >= 0 ? 1 : -1), 0) << z << ": away from the long axis";
        harness.StepFrames(120);
        EXPECT_FALSE(ball().isGoal) << z;
    }
}

TEST_F(BallFlight, TheFirstBounceKeepsSixtyPercentAndThePreviewFindsItsSpot) {
    ball().Reset(0, 3, 0);
    ball().SetAcceleration(6, 2, 1);
    // The predicted spot is copied right after the launch, so the comparison below uses the
    // forecast made at the start of the flight.
    const Vector3 predicted = ball().previewFirstLandSpot;
    Vector3 before;
    for (int frame = 0; frame < 240 && ball().bounce == 0; ++frame) {
        // Taken before each step, so when the loop ends on the bounce this still holds the speed
        // from before the contact.
        before = ball().accPrev;
        harness.Step();
    }
    ASSERT_EQ(ball().bounce, 1);
    EXPECT_NEAR(Horizontal(Velocity()), 0.6f * Horizontal(before), 0.05f);
    // The bounce is noticed only at the end of a frame, so the ball may be one frame's travel from
    // the predicted spot. At the launch's horizontal speed of about 6.08 that is 0.1.
    const float step = Horizontal(before) / 60;
    EXPECT_LE(Horizontal(ball().Position() - predicted), step + 1e-3f) << "within one step of the contact";
    EXPECT_FALSE(ball().isShotOnGoal);
}

TEST_F(BallFlight, AMissedDunkBouncesBackOrSidewaysByOneDraw) {
    struct Case {
        // The range the random draw is forced into. It decides the bounce: a low draw goes back, a
        // middle one to negative z and a high one to positive z.
        float low, high;
        bool back;
        float zSign;
    };
    for (const Case& c :
         {Case{0.2f, 0.3f, true, 0}, Case{0.4f, 0.5f, false, -1}, Case{0.8f, 0.9f, false, 1}}) {
        ball().Reset(Game::BASKETX, 6, 0);
        // Comes after Reset and directly before DunkMiss, so that the arranged draw is the one
        // DunkMiss uses.
        NextDrawIn(c.low, c.high);
        ball().DunkMiss();
        const Vector3 v = Velocity();
        // The miss puts the ball on top of the ring whatever its height was; here it drops from
        // the 6 given to Reset.
        EXPECT_EQ(ball().y(), Game::BASKETY + Game::BALL_R);
        EXPECT_LT(v.x, 0) << "toward the half-court line";
        EXPECT_GE(v.y, 5);
        EXPECT_LE(v.y, 7);
        if (c.back) {
            EXPECT_GE(-v.x, 7);
            EXPECT_LE(std::abs(v.z), 3);
        } else {
            EXPECT_LE(-v.x, 2);
            EXPECT_GE(v.z * c.zSign, 7);
        }
        // A zero fixedPos means the ball is not held; otherwise it would be drawn back to that
        // point instead of flying.
        EXPECT_EQ(ball().fixedPos, Vector3::Zero());
    }
}

TEST_F(BallFlight, AHeldBallClosesOnItsPointAndIsThereAfterHalfASecond) {
    ball().Reset(0, 1, 0);
    // A non-zero point makes the ball held: it is drawn there each frame, kinematic, and its
    // flight time stays at zero.
    ball().fixedPos = {4, 1, 0};
    float previous = 4;
    for (int frame = 0; frame < 40; ++frame) {
        harness.Step();
        const float left = 4 - ball().x();
        // The remaining way must at least halve in each frame: 4, 2, 1 and so on. After 30 frames,
        // half a second, less than 0.00000001 is left.
        EXPECT_LE(left, previous * 0.5f + 1e-5f) << frame;
        previous = left;
    }
    EXPECT_NEAR(ball().x(), 4, 1e-5f);
    EXPECT_TRUE(ball().rigid->IsKinematic());
    EXPECT_EQ(ball().flyTime, 0);

    // A height of 0 is raised to the ball's radius, so the ball lies on the floor and not in it.
    // Reset also ends the hold.
    ball().Reset(2, 0, 2);
    EXPECT_EQ(ball().y(), Game::BALL_R);
    EXPECT_EQ(ball().fixedPos, Vector3::Zero());
}

TEST_F(BallFlight, ABankShotTargetTakesTheBallOffTheBoard) {
    ball().Reset(Game::BASKETX - 2, 7.5f, 0);
    ball().SetAcceleration(20, 0, 0);
    ball().shotTargetAfterBoardHit = {Game::BASKETX, Game::BASKETY + 0.5f, 0};
    // Copied because the board contact sets the ball's own target back to zero, and the checks
    // below still need it.
    const Vector3 target = ball().shotTargetAfterBoardHit;
    for (int frame = 0; frame < 60 && ball().accX() > 0; ++frame)
        harness.Step();
    ASSERT_LT(ball().accX(), 0) << "off the board";
    EXPECT_GT(Right().amplitude, 0) << "the board wobbles";
    // Launched at the target to arrive 0.2 s later: a new flight, a shot on goal.
    EXPECT_TRUE(ball().isShotOnGoal);
    EXPECT_EQ(ball().shotTargetAfterBoardHit, Vector3::Zero());
    const Vector3 from = ball().Position();
    // The speed is the remaining way divided by the 0.2 s of flight: a target 0.9 nearer to half
    // court gives -4.5. Twelve frames are those 0.2 s, so the ball must then be there.
    EXPECT_NEAR(ball().accX(), (target.x - from.x) / 0.2f, 0.5f);
    harness.StepFrames(12);
    EXPECT_NEAR(ball().x(), target.x, 0.1f);
}

// The night spot lights of a weather.
class Night : public WeatherView {
public:
    std::vector<engine::Ref<engine::Transform>> lights;
    const std::vector<engine::Ref<engine::Transform>>& NightSpotLights() const override { return lights; }
};

TEST_F(BallFlight, ShadowsFallFromTheDayLightOrFromEachNightSpotLight) {
    ball().Reset(2, 4, 1);
    harness.Step();
    const engine::Transform& day = *ball().shadow1;
    EXPECT_TRUE(day.Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(day.Position().y, 0.05f);
    const float height = ball().y();
    EXPECT_NEAR(day.LocalScale().x, ball().shadowScale.x * Game::ScaleValue(true, height, 0, 8, 1, 0.75f),
                1e-5f);

    auto& night = engine::SceneObject::Create("Weather").AddComponent<Night>();
    for (float x : {-10.0f, 10.0f, -20.0f, 20.0f, 0.0f}) {
        engine::SceneObject& light = engine::SceneObject::Create("Spot");
        light.GetTransform().SetPosition({x, 20, 10});
        night.lights.emplace_back(&light.GetTransform());
    }
    court.global->weather = &night;
    // The ball has to be told to set up its shadows again after the weather is assigned; the step
    // then places them from the night lights.
    ball().InitShadows();
    harness.Step();
    EXPECT_FALSE(day.Owner().ActiveSelf());
    const Vector3 at = ball().Position();
    for (size_t i = 0; i < 4; ++i) {
        const engine::Transform& shadow = *ball().shadowsNight[i];
        EXPECT_TRUE(shadow.Owner().ActiveSelf());
        const Vector3 light = night.lights[i]->Position();
        // The shadow lies on the floor, away from its light, by 0.8 of the ball's height: at
        // height 4 it is 3.2 units off. The height of the light plays no part in the distance.
        const Vector3 away = Vector3{at.x - light.x, 0, at.z - light.z}.Normalized();
        EXPECT_NEAR(shadow.Position().x, at.x + away.x * 0.8f * at.y, 1e-4f) << i;
        EXPECT_NEAR(shadow.Position().z, at.z + away.z * 0.8f * at.y, 1e-4f) << i;
        EXPECT_EQ(shadow.Position().y, 0.05f);
    }
}

TEST_F(BallFlight, TheTrailFadesInWithSpeedAndHidesLongOutOfPlay) {
    ball().Reset(0, 5, 0);
    ball().SetAcceleration(15, 0, 0);
    harness.Step();
    // The trail is invisible up to speed 2 and full from speed 22; at 15 its opacity is 0.65.
    EXPECT_NEAR(ball().trail->StartColor().a, engine::Mathf::Clamp01(0.05f * ball().speed - 0.1f), 1e-5f);
    game().out = Game::Out::Throwin1;
    game().timer = 1;
    harness.Step();
    EXPECT_EQ(ball().trail->StartColor().a, 0);
    game().out = Game::Out::NotSet;
    // After a goal the trail shows in full, whatever opacity the speed alone would give. The out
    // state is cleared first, as it had hidden the trail.
    game().goal = Game::TeamSide::Team1;
    harness.Step();
    EXPECT_EQ(ball().trail->StartColor().a, 1);
}

TEST_F(BallFlight, TheShadowsGoWithTheBall) {
    // The shadow has no parent, so destroying the ball does not take it along by itself; the ball
    // has to remove it. The reference turns false once its target is gone, which the last check
    // relies on.
    engine::Ref<engine::Transform> shadow = ball().shadow1;
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->Parent(), nullptr) << "it lies on the floor, apart from the spinning ball";
    engine::Destroy(ball().Owner());
    harness.Step();
    EXPECT_FALSE(shadow);
}

}  // namespace
}  // namespace courtrover::testing
