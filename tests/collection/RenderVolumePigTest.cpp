/*
 * Steps the pig component through engine frames and checks the fill it derives from the banked
 * points, the way its pose follows that fill, and the animation choices and events of its
 * animator. The fixture registers the collection templates; a test that needs a bank writes the
 * record into the shared PiggyBankManager before instantiating the pig, since the pig takes its
 * first fill on being enabled. Time is then moved through the harness, so weights and event counts
 * can be compared at known moments.
 */
#include "collection/RenderVolumePig.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "collection/CollectionTemplates.h"
#include "collection/PiggyBankManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

constexpr float kFrame = testkit::EngineHarness::kFrame;

class PigPreview : public testing::Test {
protected:
    void SetUp() override { RegisterCollectionTemplates(); }

    // Replaces the whole record in the manager. A pig that already exists is not told: it takes
    // the new share at its next Grow().
    static void Bank(int points, int required) {
        PiggyBankUserData record;
        record.Points = points;
        record.PointsRequired = required;
        PiggyBankManager::Instance()->userConfiguration = record;
    }

    // Also stores the pig in the fixture's pointer, which FullPose() and the test bodies
    // dereference, so this has to run before them.
    RenderVolumePig& Make() {
        pig =
            engine::Instantiate(*engine::Templates::Find("RenderVolumePig")).GetComponent<RenderVolumePig>();
        return *pig;
    }
    // Reads the weight back from the animator, so a test sees the pose really applied and not just
    // the number held in currentWeight.
    float FullPose() const { return pig->animator->GetLayerWeight(RenderVolumePig::kFullPigLayer); }

    testkit::EngineHarness harness;
    RenderVolumePig* pig = nullptr;
};

struct FillCase {
    std::optional<std::pair<int, int>> bank;  // points and points required; none without a bank
    float fill;
};

class PigFill : public PigPreview, public testing::WithParamInterface<FillCase> {};

TEST_P(PigFill, TheBankShowsItsShareOfTheRequiredPointsFromTheStart) {
    if (GetParam().bank) Bank(GetParam().bank->first, GetParam().bank->second);
    Make();
    // The share is points over required points: 50 of 200 gives 0.25 and 300 of 200 is held at 1.
    // A requirement of 0 gives 0, as does having no bank.
    EXPECT_FLOAT_EQ(RenderVolumePig::GetPiggyBankFill(), GetParam().fill);
    EXPECT_FLOAT_EQ(pig->currentWeight, GetParam().fill);
    EXPECT_FLOAT_EQ(pig->targetWeight, GetParam().fill);
    EXPECT_FLOAT_EQ(FullPose(), GetParam().fill) << "applied on enabling";
    ASSERT_NE(pig->renderTexture, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, PigFill,
                         testing::ValuesIn(std::vector<FillCase>{
                             {std::nullopt, 0},
                             {std::pair{40, 0}, 0},
                             {std::pair{50, 200}, 0.25f},
                             {std::pair{1, 3}, 1.0f / 3},
                             {std::pair{300, 200}, 1},
                         }),
                         testkit::CaseIndex());

TEST_F(PigPreview, APigGrowsAtItsSpeedAndDropsAtOnce) {
    Bank(20, 100);
    Make();
    // Units per second: at 0.5 the way from 0.2 to 0.5 takes 0.6 seconds.
    pig->growSpeed = 0.5f;
    harness.Step();
    Bank(50, 100);
    pig->Grow();
    EXPECT_FLOAT_EQ(pig->targetWeight, 0.5f);
    EXPECT_FLOAT_EQ(FullPose(), 0.2f) << "growing takes frames";
    std::vector<float> poses;
    for (int frame = 0; frame < 45; ++frame) {
        harness.Step();
        poses.push_back(FullPose());
    }
    EXPECT_NEAR(poses[0], 0.2f + 0.5f * kFrame, 1e-5f);
    EXPECT_NEAR(poses[29], 0.2f + 0.5f * 30 * kFrame, 1e-4f) << "half a unit a second";
    // Growth goes by whole frames, so the weight may stop slightly above the target; a range is
    // checked instead of equality.
    EXPECT_GE(pig->currentWeight, 0.5f);
    EXPECT_LT(pig->currentWeight, 0.5f + 0.5f * kFrame + 1e-5f)
        << "at most one frame's growth past the target";
    EXPECT_EQ(poses.back(), pig->currentWeight) << "then it stands";

    // No frame is stepped before the checks, so a drop has to be applied inside Grow() itself.
    pig->Grow(0.1f);
    EXPECT_FLOAT_EQ(pig->currentWeight, 0.1f);
    EXPECT_FLOAT_EQ(FullPose(), 0.1f) << "a lower fill at once";
    // From 0.1 to 1 takes 1.8 seconds at this speed, so four seconds would reveal any growth
    // beyond 1.
    pig->Grow(5);
    harness.Advance(4);
    EXPECT_FLOAT_EQ(pig->currentWeight, 1) << "never past full";
}

TEST_F(PigPreview, IdleChoicesAndTheAnimationEventsOfThePig) {
    Make();
    for (int i = 0; i < 50; ++i) {
        const int index = pig->GetNextAnimationIndex();
        EXPECT_GE(index, 1);
        EXPECT_LE(index, 3);
        const float wait = pig->GetAnimationIdleTime();
        EXPECT_GE(wait, 1.5f);
        EXPECT_LE(wait, 5.0f);
    }
    // With explode set the choice is no longer open: one fixed index, and the shortest wait of the
    // normal range.
    pig->explode = true;
    EXPECT_EQ(pig->GetNextAnimationIndex(), 666);
    EXPECT_EQ(pig->GetAnimationIdleTime(), 1.5f);

    int exploded = 0, shaken = 0;
    pig->onPigExploded.Subscribe([&] { ++exploded; });
    pig->onPigShaking.Subscribe([&] { ++shaken; });
    pig->animator->Play("Shake");
    harness.Advance(1.3f);
    EXPECT_EQ(shaken, 1);
    pig->animator->Play("Explode");
    harness.Advance(2);
    EXPECT_EQ(exploded, 1);
    EXPECT_EQ(shaken, 2) << "the explosion shakes first";
}

// The idle state picks the pig's next animation through "AnimIndex" once its wait runs out; a fidget asks to
// leave with 1000 and the idle holds 0 again.
TEST_F(PigPreview, TheIdleStatePicksTheNextAnimationThroughAnimIndex) {
    Make();
    auto index = [&] { return pig->animator->GetInteger(RenderVolumePig::kAnimIndex); };
    harness.Advance(1.4f);
    EXPECT_EQ(index(), 0) << "waiting at least 1.5 s";
    std::vector<int> seen;
    for (int frame = 0; frame < 12 * 60; ++frame) {
        harness.Step();
        // Notes changes only, so 720 frames shrink to a short sequence such as 0, 2, 1000, 0.
        if (seen.empty() || seen.back() != index()) seen.push_back(index());
    }
    ASSERT_GE(seen.size(), 4u) << "the idle, a fidget, its end and the idle again";
    EXPECT_GE(seen[1], 1);
    EXPECT_LE(seen[1], 3);
    EXPECT_EQ(seen[2], PiggyBankLoopBehavior::kExitIndex);
    EXPECT_EQ(seen[3], 0);

    pig->explode = true;
    int exploded = 0;
    pig->onPigExploded.Subscribe([&] { ++exploded; });
    // Entering the idle again starts a fresh wait with explode set. That wait is 1.5 seconds, so
    // the checks stand at 1.45 and 1.55 seconds.
    pig->animator->Play("Idle");
    harness.Advance(1.45f);
    EXPECT_EQ(exploded, 0);
    EXPECT_NE(index(), RenderVolumePig::kExplodeAnimationIndex);
    harness.Advance(0.1f);
    EXPECT_EQ(index(), RenderVolumePig::kExplodeAnimationIndex) << "after 1.5 s";
    harness.Advance(1.5f);
    EXPECT_EQ(exploded, 1);
}

}  // namespace
}  // namespace courtrover
