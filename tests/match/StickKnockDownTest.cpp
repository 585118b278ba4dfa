/*
 * Follows a knocked-down character through the stages of his fall and recovery. doFaint starts the
 * counter faint at 1 for falling, 2 is lying and 3 is blending from ragdoll to animation; when it
 * returns to 0, standup takes over with 1 for rising from the back and another non-zero value for
 * the front. The tests either step frames and time each stage, or set a stage by hand and call
 * Anim once.
 */
#include <gtest/gtest.h>

#include "CourtFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Rigidbody.h"

namespace courtrover::testing {
namespace {

class StickKnockDown : public CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        CreateCharacters();
        victim = &At(7);
        Place(*victim, {-8, 0, -4});
        harness.StepFrames(5);
        ball().Reset(-9, 1, -4);
        ball().SetAcceleration(6, 0, 0);
    }
    float Head() const { return victim->animatedCharacter->bodyHead->GetTransform().Position().y; }

    // Steps until the counter leaves its value; answers the action time it had then.
    float TimeIn(const int32_t Stick::*counter, int32_t value, int limit = 600) {
        // The timer is saved before each step, as the step that changes the counter may also
        // restart the timer. Reaching the limit returns a time too, so callers check the counter
        // afterwards.
        float last = victim->timer;
        for (int i = 0; i < limit && victim->*counter == value; ++i) {
            last = victim->timer;
            harness.Step();
        }
        return last;
    }

    Stick* victim = nullptr;
};

TEST_F(StickKnockDown, AKnockDownFallsLiesBlendsAndStandsUpOnTheFloor) {
    victim->doFaint(false);
    const float falling = TimeIn(&Stick::faint, 1);
    ASSERT_EQ(victim->faint, 2);
    EXPECT_TRUE(Head() < 0.8f * Game::CHESTY || falling >= 3 - 1.0f / 60)
        << "lying once the head is down, or 3 s";
    // The time read is that of the last frame before the change, hence a tolerance of one frame.
    EXPECT_NEAR(TimeIn(&Stick::faint, 2), 0.5f, 1.0f / 60 + 1e-4f);
    ASSERT_EQ(victim->faint, 3);
    EXPECT_NEAR(TimeIn(&Stick::faint, 3), 0.5f, 1.0f / 60 + 1e-4f);
    ASSERT_EQ(victim->faint, 0);
    ASSERT_NE(victim->standup, 0);
    EXPECT_FALSE(victim->animatedCharacter->isRagdoll);
    EXPECT_TRUE(victim->animator->Enabled());
    const auto side =
        victim->standup == 1 ? Stick::AnimationState::StandUpBack : Stick::AnimationState::StandUpFront;
    EXPECT_EQ(victim->animationState, side);
    EXPECT_EQ(victim->standup == 1, victim->ragdoll2AnimTurnOnBack);

    const float standing = TimeIn(&Stick::standup, victim->standup);
    EXPECT_GT(standing, 0.5f);
    EXPECT_LE(standing, 2 + 1e-4f);
    EXPECT_EQ(victim->animationState, Stick::AnimationState::Stand);
    harness.StepFrames(60);
    EXPECT_LT(victim->pos3d.y, 0.01f) << "feet on the floor";
    EXPECT_NEAR(victim->correctionY, 0, 0.01f);
    EXPECT_TRUE(victim->CanRun());
}

TEST_F(StickKnockDown, AHeadThatStaysUpStartsLyingAfterThreeSeconds) {
    victim->doFaint(false);
    // Kinematic bodies are not moved by gravity, so the head stays up and just the 3 s limit can
    // end the fall.
    for (const auto& body : victim->animatedCharacter->ragdollBodyParts)
        body->SetIsKinematic(true);
    const float falling = TimeIn(&Stick::faint, 1, 400);
    EXPECT_GT(Head(), 0.8f * Game::CHESTY);
    EXPECT_NEAR(falling, 3, 1.0f / 60 + 1e-4f);
    EXPECT_EQ(victim->faint, 2);
}

TEST_F(StickKnockDown, APelvisFacingLevelLiesOnItsBack) {
    victim->doFaint(false);
    // Jumps to lying with 0.6 s on the timer, past the 0.5 s that stage lasts, so a single Anim
    // call moves on to blending.
    victim->faint = 2;
    victim->timer = 0.6f;
    engine::Rigidbody& pelvis = *victim->animatedCharacter->bodyPelvis;
    pelvis.SetIsKinematic(true);
    // This is the boundary between facing up and facing down: a forward y of exactly 0 has to
    // count as lying on the back. The assertion below guards that premise against rounding.
    pelvis.GetTransform().SetRotation(engine::Quaternion::Euler(0, 30, 90));  // forward exactly level
    ASSERT_EQ(pelvis.GetTransform().Forward().y, 0);
    victim->Anim();
    EXPECT_EQ(victim->faint, 3);
    EXPECT_TRUE(victim->ragdoll2AnimTurnOnBack);
    EXPECT_EQ(victim->ragdoll2AnimBackEndAngles[3], (engine::Vector3{1, 353, 7})) << "the head's end pose";
}

}  // namespace
}  // namespace courtrover::testing
