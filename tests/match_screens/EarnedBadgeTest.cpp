// An achievement's earned badge: its picture, the glow its animation drives into the badge's own material
// only, and the dots burst at the animation's impact.

#include "competition/screens/EarnedBadge.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

TEST(EarnedBadge, ShowsItsPictureGlowsInItsOwnMaterialAndBurstsTheDotsAtTheImpact) {
    testkit::EngineHarness harness;
    auto& object = engine::SceneObject::CreateWithRect("EarnedBadge");
    EarnedBadge& earned = object.AddComponent<EarnedBadge>();
    engine::Image& image = object.AddComponent<engine::Image>();
    earned.badge = &image;
    auto& dots = engine::SceneObject::Create("Dots");
    earned.particleDots = &dots.AddComponent<engine::ParticleSystem>();
    earned.particleDots->Stop();

    const auto sprite = std::make_shared<engine::Sprite>();
    earned.Set(sprite);
    EXPECT_EQ(image.GetSprite(), sprite);

    // Without a material of its own the badge leaves every picture's shared one alone.
    const float shared = engine::Graphic::DefaultMaterial()->GetFloat("_Glow");
    earned.glowIntensity = 0.7f;
    harness.StepFrames(2);
    EXPECT_FLOAT_EQ(engine::Graphic::DefaultMaterial()->GetFloat("_Glow"), shared);
    const auto own = std::make_shared<engine::Material>(*engine::Graphic::DefaultMaterial());
    image.SetMaterial(own);
    harness.StepFrames(2);
    EXPECT_FLOAT_EQ(own->GetFloat("_Glow"), 0.7f);
    earned.glowIntensity = 0.2f;
    harness.StepFrames(1);
    EXPECT_FLOAT_EQ(own->GetFloat("_Glow"), 0.2f) << "every frame follows the animation";

    EXPECT_FALSE(earned.particleDots->IsPlaying());
    earned.OnAnimationImpact();
    EXPECT_TRUE(earned.particleDots->IsPlaying());
}

}  // namespace
}  // namespace courtrover
