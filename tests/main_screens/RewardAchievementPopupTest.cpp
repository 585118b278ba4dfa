// The reward popup of an achievement's last step, frame by frame on the engine's clock as its animation
// keys the effects: the lightning shown only in the frames whose index changes, the medal's shine, the
// star's whitening, the impact's 20-key shake and the background's hue falling 1.35 a second back to its
// start; a tap anywhere closes it.

#include <gtest/gtest.h>

#include <vector>

#include "HubFixture.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "main_screens/screens/PopupRewardAchievement.h"
#include "ui/ImpactEffect.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::PackOpenColorScheme;
using courtrover::PopupRewardAchievement;
using courtrover::PopupRewardAchievementEffects;

class RewardAchievementPopup : public hubtest::HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        if (HasFatalFailure()) return;
        popup = manager->PopupRewardAchievement.Get();
        ASSERT_NE(popup, nullptr) << "the menu scene builds it";
        ASSERT_NE(popup->effects.Get(), nullptr);
    }
    PopupRewardAchievement* popup = nullptr;
};

TEST_F(RewardAchievementPopup, TheEffectsFollowTheKeyedValuesFrameByFrame) {
    ASSERT_NO_FATAL_FAILURE(OpenHub());
    bool closed = false;
    manager->ShowPopupRewardAchievement([&] { closed = true; });
    PopupRewardAchievementEffects& effects = *popup->effects;
    struct Frame {
        int32_t lightningIndex;
        bool lightningShown;
        int32_t shineIndex;
        bool impacted;
        bool shaking;
        float hue;
    };
    std::vector<Frame> frames;
    int32_t lastLightning = -1;
    for (int frame = 0; frame < 180; ++frame) {
        harness.Step();
        const auto& work = effects.impactColorScheme.materialWork;
        frames.push_back({effects.lightningAnimationIndex, effects.imageLightning->Enabled(),
                          effects.medalShineAnimationIndex, effects.impacted,
                          effects.impactEffect && effects.impactEffect->isRunnung,
                          work ? work->GetFloat(PackOpenColorScheme::kBrightness) : -1});
    }
    // The lightning flashes in exactly the frames where its index changes to a frame of the sheet.
    int flashes = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        const Frame& f = frames[i];
        const bool changed = f.lightningIndex != -1 && f.lightningIndex != lastLightning;
        if (f.lightningIndex != -1) lastLightning = f.lightningIndex;
        EXPECT_EQ(f.lightningShown, changed) << "frame " << i + 1 << ", index " << f.lightningIndex;
        flashes += f.lightningShown;
    }
    EXPECT_GE(flashes, 6);
    EXPECT_LT(flashes, 20) << "not every frame";
    // The shine shows the sheet's frames as they are keyed.
    EXPECT_TRUE(effects.imageStarShine->Enabled());
    const auto& shine = effects.imageStarShine->GetSprite();
    ASSERT_NE(shine, nullptr);
    EXPECT_EQ(shine->name.rfind(PopupRewardAchievementEffects::kMedalShineSprite, 0), 0u) << shine->name;

    // The impact: a shake starts, and the boosted hue falls 1.35 a second until it is back at 1.
    size_t impact = 0;
    while (impact < frames.size() && !frames[impact].impacted)
        ++impact;
    ASSERT_LT(impact, frames.size());
    EXPECT_TRUE(frames[impact].shaking);
    const float dt = 1.0f / 60;
    EXPECT_NEAR(frames[impact + 1].hue, frames[impact].hue - 1.35f * dt, 1e-4f);
    EXPECT_NEAR(frames[impact + 10].hue, frames[impact].hue - 10 * 1.35f * dt, 1e-3f);
    EXPECT_FLOAT_EQ(frames.back().hue, 1);
    EXPECT_FALSE(effects.hueUp);
    EXPECT_EQ(effects.materialStar->GetFloat(PopupRewardAchievementEffects::kStarBlend), 0);

    // A tap anywhere closes it.
    ASSERT_TRUE(engine::EventSystem::Click(popup->GetTransform().Find("Shade")->Owner()));
    ASSERT_TRUE(harness.StepUntil([&] { return closed; }, 120));
}

}  // namespace
