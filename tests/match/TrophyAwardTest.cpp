// The default arena's trophy-award spot on the engine clock: the model stands on the stand during the line-up
// and the stand rises once; after a won final one of the team goes to the sixth spot, takes the trophy in his
// right hand half a second later, lifts it, and the glitter guns fire once; the award camera's field of view
// follows the screen's shape.

#include <gtest/gtest.h>

#include <string>

#include "CourtFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "match/GameStadium.h"
#include "match/Stick.h"
#include "match/TrophyAward.h"

namespace {

using courtrover::TrophyAward;

TEST(TrophyAwardCamera, TheFieldOfViewNarrowsFromThirtyToTwentyDegreesAsTheScreenWidens) {
    struct Case {
        float aspect, degrees;
    };
    const Case cases[] = {{1.0f, 30},          {1.3f, 30}, {4.0f / 3, 29.52f},
                          {16.0f / 9, 23.17f}, {2, 20},    {2.4f, 20}};
    for (const Case& c : cases)
        EXPECT_NEAR(TrophyAward::FieldOfViewFor(c.aspect), c.degrees, 0.01f) << c.aspect;
}

class TrophyAwardSpot : public courtrover::testing::CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        award = court.stadium->tropyhAward.Get();
        ASSERT_TRUE(award) << "the default arena has an award spot";
        model = &engine::SceneObject::Create("TrophyModel");
        model->GetTransform().SetLocalScale({2, 2, 2});
        model->SetActive(false);
    }
    // On the engine clock to that many seconds after `from`.
    void AdvanceTo(double from, double seconds) {
        while (engine::Time::ScaledTimeAsDouble() - from < seconds)
            harness.Step();
    }

    TrophyAward* award = nullptr;
    engine::SceneObject* model = nullptr;
};

TEST_F(TrophyAwardSpot, TheModelStandsOnTheStandAtTheLineUpAndTheStandRisesOnceOverASecond) {
    award->ShowTrophyAward(false, nullptr, nullptr);
    EXPECT_FALSE(award->stand->Owner().ActiveInHierarchy());
    award->ShowTrophyAtLineUp(true, model);
    EXPECT_TRUE(award->stand->Owner().ActiveInHierarchy()) << "out of the hidden award";
    EXPECT_EQ(model->GetTransform().Parent(), award->stand->GetChild(0));
    EXPECT_TRUE(model->ActiveSelf());
    EXPECT_EQ(model->GetTransform().LocalScale(), (engine::Vector3{2, 2, 2})) << "its own size kept";

    const engine::Vector3 low = award->stand->Position();
    const engine::Vector3 high = award->trophyPosAfterLineUp->Position();
    ASSERT_GT(high.y, low.y);
    award->ShowTrophyAtLineUp(false, model);
    const double raised = engine::Time::ScaledTimeAsDouble();
    AdvanceTo(raised, 0.5);
    EXPECT_GT(award->stand->Position().y, low.y) << "on its way";
    EXPECT_LT(award->stand->Position().y, high.y);
    AdvanceTo(raised, TrophyAward::kStandRiseSeconds + 0.05);
    EXPECT_NEAR(award->stand->Position().y, high.y, 0.01f);
    // Once only: a second lowering does not start it again.
    award->stand->SetPosition(low);
    award->ShowTrophyAtLineUp(false, model);
    harness.StepFrames(30);
    EXPECT_EQ(award->stand->Position(), low);
}

TEST_F(TrophyAwardSpot, TheHolderTakesTheSixthSpotGrabsTheTrophyLiftsItAndTheGlitterFiresOnce) {
    CreateCharacters();
    courtrover::Stick& holder = At(0);
    award->ShowTrophyAtLineUp(true, model);
    award->ShowTrophyAward(true, &holder, model);
    const double shown = engine::Time::ScaledTimeAsDouble();
    EXPECT_TRUE(award->Owner().ActiveSelf());
    EXPECT_FALSE(award->stand->Owner().ActiveSelf()) << "the stand gives way to the award";
    EXPECT_EQ(model->GetTransform().Parent(), award->trophy->GetChild(0));
    EXPECT_FALSE(award->cameraTrophy->Enabled()) << "the match's camera switch turns it on";

    AdvanceTo(shown, TrophyAward::kHoldSeconds - 0.05);
    EXPECT_FALSE(award->holdingTrophy);
    AdvanceTo(shown, TrophyAward::kHoldSeconds + 0.02);
    EXPECT_TRUE(award->holdingTrophy);
    EXPECT_EQ(holder.pos3d, award->playerPositions[5]->Position());
    EXPECT_EQ(holder.runTo, holder.pos3d) << "he stays there";
    EXPECT_NE(award->trophy->Parent(), holder.transformRightHandFingers.Get()) << "not yet in his hand";

    AdvanceTo(shown, TrophyAward::kHoldSeconds + TrophyAward::kGrabAfterHoldSeconds + 0.02);
    ASSERT_TRUE(holder.transformRightHandFingers);
    EXPECT_EQ(award->trophy->Parent(), holder.transformRightHandFingers.Get());
    EXPECT_EQ(award->trophy->LocalPosition(), TrophyAward::kGripPosition);

    AdvanceTo(shown, TrophyAward::kGlitterSeconds - 0.05);
    EXPECT_FALSE(award->glitterFired);
    EXPECT_EQ(Played("Glitter"), 0);
    AdvanceTo(shown, TrophyAward::kGlitterSeconds + 0.05);
    EXPECT_TRUE(award->glitterFired);
    EXPECT_EQ(Played("Glitter"), 1);
    award->FireGlitterGuns();
    EXPECT_EQ(Played("Glitter"), 1) << "once per award";
}

}  // namespace
