// The match-making screen's moving pictures on the engine clock: the searching avatars, the lightning and
// the pot's glow. Frames of 1/8 s and 1/32 s are exact in float, so the frame each step shows is fixed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "kit/EngineHarness.h"
#include "match_screens/screens/MatchMakingEffects.h"
#include "match_screens/screens/MatchMakingPlayerNode.h"

namespace courtrover {
namespace {

std::shared_ptr<engine::SpriteAtlas> Atlas(const std::string& prefix, int count) {
    auto atlas = std::make_shared<engine::SpriteAtlas>();
    for (int frame = 0; frame < count; ++frame) {
        auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4), {0, 0, 4, 4});
        sprite->name = prefix + std::to_string(frame);
        atlas->Add(sprite);
    }
    return atlas;
}

engine::Image& ImageObject(const std::string& name) {
    return engine::SceneObject::CreateWithRect(name).AddComponent<engine::Image>();
}

std::string Shown(const engine::Image& image) {
    return image.GetSprite() ? image.GetSprite()->name : std::string("(none)");
}

class MatchMakingVisuals : public testing::Test {
protected:
    testkit::EngineHarness harness;
};

// At 30 frames a second the sixteen avatars loop: steps of 1/8 s land on frames 3, 7, 11, 15, then 2 again.
TEST_F(MatchMakingVisuals, TheSearchingAvatarLoopsSixteenFramesAtThirtyASecond) {
    engine::Image& picture = ImageObject("Picture");
    auto& node = engine::SceneObject::CreateWithRect("Node").AddComponent<MatchMakingPlayerNode>();
    node.imagePreview = &picture;
    node.avatarAtlas = Atlas("avatar_animation_", MatchMakingPlayerNode::kAvatarFrames);
    harness.Step(0.125f);
    EXPECT_EQ(Shown(picture), "(none)") << "only while scrolling";
    node.StartScroll();
    for (const int frame : {3, 7, 11, 15, 2}) {
        harness.Step(0.125f);
        EXPECT_EQ(Shown(picture), "avatar_animation_" + std::to_string(frame) + "(Clone)");
    }
    node.StopScroll();
    harness.Step(0.125f);
    EXPECT_EQ(Shown(picture), "avatar_animation_2(Clone)");
}

// The lightning shows each frame one step behind its clock: the first change looks up frame -1, which
// the atlas lacks, so the image stays off until frame 0; after frame 24 it stops and hides.
TEST_F(MatchMakingVisuals, TheLightningShowsItsFramesOneStepBehindThenStops) {
    engine::Image& image = ImageObject("Lightning");
    auto& effects = engine::SceneObject::CreateWithRect("Effects").AddComponent<MatchMakingEffects>();
    effects.imageLightning = &image;
    effects.lightningAtlas = Atlas("Export_fx_light_vs_", MatchMakingEffects::kLightningFrames);
    effects.Reset();
    EXPECT_FALSE(image.Owner().ActiveSelf());
    effects.StartLightning();
    EXPECT_TRUE(image.Owner().ActiveSelf());
    // 1/32 s steps at 30 frames a second: step k reaches frame floor(k * 0.9375).
    harness.Step(1.0f / 32);
    EXPECT_FALSE(image.Enabled());
    harness.Step(1.0f / 32);
    EXPECT_TRUE(image.Enabled());
    EXPECT_EQ(Shown(image), "Export_fx_light_vs_0(Clone)");
    harness.StepFrames(25, 1.0f / 32);
    EXPECT_EQ(Shown(image), "Export_fx_light_vs_24(Clone)");
    EXPECT_TRUE(effects.doLightning);
    harness.Step(1.0f / 32);
    EXPECT_FALSE(effects.doLightning);
    EXPECT_FALSE(image.Owner().ActiveSelf());
}

TEST_F(MatchMakingVisuals, ThePotsGlowFadesByTheFrameTimeIntoItsMaterial) {
    engine::Image& image = ImageObject("Pile");
    image.SetMaterial(std::make_shared<engine::Material>());
    auto& pile = image.Owner().AddComponent<MatchMakingCoinPile>();
    pile.image = &image;
    pile.GlowEffect();
    harness.Step(0.25f);
    EXPECT_FLOAT_EQ(image.AssignedMaterial()->GetFloat("_Glow"), 0.35f);
    harness.Step(0.25f);
    EXPECT_FLOAT_EQ(image.AssignedMaterial()->GetFloat("_Glow"), 0.1f);
    harness.Step(0.25f);
    EXPECT_EQ(pile.glow, 0.0f);
    EXPECT_EQ(image.AssignedMaterial()->GetFloat("_Glow"), 0.0f);
}

}  // namespace
}  // namespace courtrover
