/*
 * Checks the hand and head targets a character hands to its animator's inverse kinematics. The
 * fixture puts one character at the origin facing +x, then the tests write distances, weights or
 * hanging flags straight into his fields and call OnAnimatorIK themselves. The results come out as
 * target points on the character and goal weights on the animator, and they are compared without a
 * frame running in between.
 */
#include <gtest/gtest.h>

#include "CourtFixture.h"
#include "collection/ClothDefinition.h"
#include "engine/anim/Animator.h"

namespace courtrover::testing {
namespace {

using engine::AvatarIKGoal;
using engine::Vector3;

class StickIK : public CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        CreateCharacters();
        stick = &At(3);
        Place(*stick, {0, 0, 0});  // facing +x
        harness.StepFrames(2);
        // Cleared after the two frames, so nobody holds the ball when a test starts, whatever
        // those frames did.
        game().hasBall = -1;
    }
    // The ball at a distance straight ahead, as the driver measures it.
    void BallAhead(float distance, float previous) {
        // The distances are written by hand because no frame runs after the ball moves. A previous
        // distance larger than the current one stands for an approaching ball.
        ball().Reset(distance, 2, 0);
        stick->distanceToBallPrev = previous;
        stick->distanceToBall = distance;
    }
    float RightWeight() const { return stick->animator->GetIKPositionWeight(AvatarIKGoal::RightHand); }
    float LeftWeight() const { return stick->animator->GetIKPositionWeight(AvatarIKGoal::LeftHand); }
    Stick* stick = nullptr;
};

TEST_F(StickIK, TheCatchingHandsReachAsTheBallComesWithinTwoBlocks) {
    game().getBall = stick->KI;
    struct Case {
        float distance;
        float weight;
    };
    // The weights fit (6 - distance) / 3 held within 0 and 1: 4.5 gives 1.5 / 3 = 0.5, while 3 and
    // 1 both give a full reach.
    for (const Case& c : {Case{6, 0}, Case{4.5f, 0.5f}, Case{3, 1}, Case{1, 1}}) {
        BallAhead(c.distance, c.distance + 0.2f);
        stick->OnAnimatorIK(0);
        EXPECT_NEAR(RightWeight(), c.weight, 1e-5f) << c.distance;
        EXPECT_NEAR(LeftWeight(), c.weight, 1e-5f)
            << c.distance << ": a ball straight ahead is caught with both";
    }
    const Vector3 right = stick->GetTransform().Right();
    EXPECT_NEAR((stick->IKRightHand - (ball().Position() + right * Game::BALL_R)).Magnitude(), 0, 1e-4f);
}

TEST_F(StickIK, ABallForSomebodyElseRaisesNoHandAndTheHandsFadeOut) {
    game().getBall = 5;
    stick->IKweightRight = stick->IKweightLeft = 0.5f;
    BallAhead(2, 3);  // rolling toward him
    stick->OnAnimatorIK(0);
    EXPECT_NEAR(RightWeight(), 0.45f, 1e-5f) << "falling by 0.05 per 1/60 s";
    EXPECT_NEAR(LeftWeight(), 0.45f, 1e-5f);
}

TEST_F(StickIK, TheRefereeLooksAtHeadHeightAndPlayersAtTheBallPushedOut) {
    Stick& referee = *game().referee;
    Place(referee, {0, 0, 10});
    ball().Reset(0, 9, 20);
    referee.distanceToBall = 10;
    referee.OnAnimatorIK(0);
    // The ball's height of 9 gives way to HEADY, while its x and z are kept.
    EXPECT_EQ(referee.IKHead, (Vector3{0, Game::HEADY, 20}));

    ball().Reset(1, 0.5f, 0);
    stick->distanceToBall = 1;
    stick->OnAnimatorIK(0);
    EXPECT_NEAR(stick->IKHead.y, Game::CHESTY, 1e-6f) << "never below the chest";
    EXPECT_NEAR(stick->IKHead.x, Game::BLOCKX, 1e-5f) << "a near ball is looked at from a block away";
}

TEST_F(StickIK, HangingHandsGripTheRingAsTheDunkDefinitionSays) {
    auto definition = std::make_shared<ClothDunkDefinition>();
    stick->dunkDefinition = definition;
    Place(*stick, {22, 0, 0});
    stick->hangingOnRing = true;
    stick->hangingOnRingHandPos = {Game::BASKETX - 0.825f, Game::BASKETY, 0};
    definition->hangHand = Stick::Hands::Right;
    for (int i = 0; i < 10; ++i)
        stick->OnAnimatorIK(0);
    EXPECT_EQ(RightWeight(), 1);
    EXPECT_EQ(LeftWeight(), 0) << "a one-hand hang never raises the other hand";
    // Horizontal distance from the ring's centre to the hand target; height is left out here and
    // checked separately below.
    const float ringDistance = Game::BASKETRING_R + Game::FINGERLENGTH;
    EXPECT_NEAR(engine::Vector2(stick->IKRightHand.x - Game::BASKETX, stick->IKRightHand.z).Magnitude(),
                ringDistance, 1e-3f);
    EXPECT_NEAR(stick->IKRightHand.y, Game::BASKETY + 0.2f * Game::BALL_R, 1e-3f) << "on a level ring";

    const Vector3 right = stick->GetTransform().Right();
    // Projected on the body's right, a positive difference means uncrossed hands. The left target
    // is read even though that hand's weight is 0.
    const float plain = Vector3::Dot(stick->IKRightHand - stick->IKLeftHand, right);
    definition->hangSwapHands = true;
    stick->OnAnimatorIK(0);
    const float swapped = Vector3::Dot(stick->IKRightHand - stick->IKLeftHand, right);
    EXPECT_GT(plain, 0);
    EXPECT_LT(swapped, 0) << "swapped hands cross over";
}

TEST_F(StickIK, BenchedCharactersDropTheirHands) {
    // Both weights start at full, so a fade of 0.05 would leave 0.95; a benched character has to
    // reach 0 in one call.
    stick->IKweightRight = stick->IKweightLeft = 1;
    stick->active = false;
    stick->OnAnimatorIK(0);
    EXPECT_EQ(RightWeight(), 0);
    EXPECT_EQ(LeftWeight(), 0);
}

}  // namespace
}  // namespace courtrover::testing
