/*
 * Pins down how UI particles follow a scaled canvas and how particles moved by hand live and end.
 * The scaling tests give a particle system known values, point a component at the scaled rect and
 * read back what it wrote to the system. The effect tests make particles from a registered
 * template, step the harness frame by frame and compare the objects, or the list of active
 * particles, with worked-out numbers. The template has to be registered before the effect is
 * handed it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WidgetFixture.h"
#include "engine/core/Template.h"
#include "engine/render/ParticleSystem.h"
#include "ui/GameEngineUIParticleEffect.h"
#include "ui/UIParticleScaler.h"

namespace uitest {
namespace {

using engine::Vector3;

// A particle system on a 200 × 100 rect inside a canvas scaled to (0.5, 0.25); the system's own values are
// a size multiplier of 7 and a gravity of 9.
class ParticleScaling : public WidgetFixture {
protected:
    void SetUp() override {
        scaled = &TopLeftRect(canvas, "Scaled", {0, 0, 1920, 1080});
        scaled->SetLocalScale({0.5f, 0.25f, 1});
        engine::Engine::ConstructionScope building;
        rect = &TopLeftRect(*scaled, "Sparks", {0, 0, 200, 100});
        system = &rect->Owner().AddComponent<engine::ParticleSystem>();
        system->Main().playOnAwake = false;
        // 7 and 9 match none of the scaled results expected below, so a value the component left
        // alone can be told from one it wrote.
        system->SizeOverLifetime().sizeMultiplier = 7;
        system->Main().gravityModifier = 9;
    }

    engine::RectTransform* scaled = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::ParticleSystem* system = nullptr;
};

// The rect's 200 × 100 times (0.5, 0.25) gives a shape of 100 × 25 with depth 0. Gravity is 2 ×
// 0.5 = 1; the y scale would give 0.5, so the check also shows which axis counts.
TEST_F(ParticleScaling, TheScalerFitsTheShapeToTheScaledRectAndScalesSizeAndGravityWhenEnabled) {
    auto& scaler = rect->Owner().AddComponent<courtrover::UIParticleScaler>();
    EXPECT_EQ(system->Shape().scale, Vector3::One()) << "no canvas given: nothing happens";
    scaler.parentCanvasRectTransform = scaled;
    scaler.particleSizeOriginal = 4;
    scaler.gravityModifierOriginal = 2;
    // The component was added before it had a canvas, so it is switched off and on to run its
    // scaling again with the fields set.
    scaler.SetEnabled(false);
    scaler.SetEnabled(true);
    EXPECT_EQ(system->Shape().scale, (Vector3{100, 25, 0}));
    EXPECT_FLOAT_EQ(system->SizeOverLifetime().sizeMultiplier, 2) << "4 × the canvas's x scale";
    EXPECT_FLOAT_EQ(system->Main().gravityModifier, 1);

    // Zero originals leave the system's own values; the shape always follows.
    scaled->SetLocalScale({2, 1, 1});
    // With the originals still 4 and 2, the new x scale of 2 would give 8 and 4. The 2 and 1
    // expected below are what the earlier pass left behind.
    scaler.particleSizeOriginal = 0;
    scaler.gravityModifierOriginal = 0;
    scaler.ScaleParticleSystem();
    EXPECT_EQ(system->Shape().scale, (Vector3{400, 100, 0}));
    EXPECT_FLOAT_EQ(system->SizeOverLifetime().sizeMultiplier, 2);
    EXPECT_FLOAT_EQ(system->Main().gravityModifier, 1);
}

// 6 × 0.5 = 3 for gravity; the shape and the size multiplier of 7 must stay as SetUp left them.
TEST_F(ParticleScaling, TheGravityModifierScalesGravityOnly) {
    auto& modifier = rect->Owner().AddComponent<courtrover::UIParticleGravityModifier>();
    modifier.parentCanvasRectTransform = scaled;
    modifier.gravityModifierOriginal = 6;
    modifier.ScaleParticleSystem();
    EXPECT_FLOAT_EQ(system->Main().gravityModifier, 3);
    EXPECT_EQ(system->Shape().scale, Vector3::One());
    EXPECT_FLOAT_EQ(system->SizeOverLifetime().sizeMultiplier, 7);
}

class ParticleEffect : public WidgetFixture {
protected:
    void SetUp() override {
        engine::Templates::Register(
            "UiParticleDot", [](engine::SceneObject& root) { root.AddComponent<engine::RectTransform>(); });
        effect =
            &engine::SceneObject::Create("Effect").AddComponent<courtrover::GameEngineUIParticleEffect>();
        effect->templateParticle = engine::Templates::Find("UiParticleDot");
        parent = &TopLeftRect(canvas, "Parent", {0, 0, 100, 100});
    }

    courtrover::GameEngineUIParticleEffect* effect = nullptr;
    engine::RectTransform* parent = nullptr;
};

TEST_F(ParticleEffect, AParticleFallsTurnsAndGrowsPerSixtiethOfASecond) {
    // The paired arguments are equal, which leaves no spread in the result, so exact positions can
    // be expected.
    effect->createCustomEffect(1, *parent, 2, 2, 3, 3, 0, 0, 0, 0, 10, 10, -1, -1, -0.1f, 0.2f);
    ASSERT_EQ(effect->activeParticles.size(), 1u);
    engine::Transform& dot = effect->activeParticles[0].gameObject->GetTransform();
    EXPECT_EQ(dot.Parent(), parent);
    const Vector3 start = dot.Position();
    harness.Step();
    EXPECT_NEAR(dot.Position().x, start.x + 2, 1e-3f);
    EXPECT_NEAR(dot.Position().y, start.y + 2, 1e-3f) << "gravity first: 3 - 1";
    EXPECT_NEAR(dot.LocalEulerAngles().z, 10, 1e-3f);
    EXPECT_NEAR(dot.LocalScale().x, 0.9f, 1e-5f);
    EXPECT_NEAR(dot.LocalScale().y, 1.2f, 1e-5f);
    // Twice the frame time moves and grows twice as far, but turns only once.
    harness.Step(2 * testkit::EngineHarness::kFrame);
    EXPECT_NEAR(dot.Position().x, start.x + 2 + 4, 1e-3f);
    EXPECT_NEAR(dot.Position().y, start.y + 2 + 0, 1e-3f) << "speed 3 - 1 - 2 = 0";
    EXPECT_NEAR(dot.LocalEulerAngles().z, 20, 1e-3f);
    EXPECT_NEAR(dot.LocalScale().x, 0.7f, 1e-5f);
}

TEST_F(ParticleEffect, ParticlesEndBelowTheirHeightOrAtZeroScaleAndLeaveTheListOneAFrame) {
    effect->createExplodeAndFallDownEffect(3, *parent);
    ASSERT_EQ(effect->activeParticles.size(), 3u);
    for (const auto& particle : effect->activeParticles) {
        EXPECT_LE(std::abs(particle.speed.x), 1.5f);
        EXPECT_LE(std::abs(particle.speed.y), 1.5f);
        EXPECT_EQ(particle.rotation.x, 0);
        EXPECT_LE(std::abs(particle.rotation.z), 10);
        EXPECT_GE(particle.gravity, -120);
        EXPECT_LE(particle.gravity, -80);
        EXPECT_EQ(particle.scaleChange, (engine::Vector2{-2, 1}));
    }
    // The first ends at zero scale, the other two fall below the height given them.
    effect->activeParticles[0].destroyOnZeroScale = true;
    // One sixtieth of a second at -1 brings the x scale from 1 to 0 in a single step; without
    // gravity and speed the particle stays put, so its height plays no part.
    effect->activeParticles[0].scaleChange = {-1, 0};
    effect->activeParticles[0].gravity = 0;
    effect->activeParticles[0].speed = {};
    // A limit far above the parent puts both particles below it at once, whatever random speed
    // they drew.
    effect->activeParticles[1].destroyPositionY = 100000;
    effect->activeParticles[2].destroyPositionY = 100000;
    // The Ref turns false when the object is destroyed, so it can still be asked after the step.
    const engine::Ref<engine::SceneObject> first = effect->activeParticles[0].gameObject;
    harness.Step();
    EXPECT_FALSE(first) << "its scale reached 0";
    EXPECT_EQ(effect->activeParticles.size(), 3u) << "gone objects leave the list from the next pass on";
    // From here each step drops one entry, 3 to 2 to 1 to 0, although several particles are due to
    // leave.
    harness.Step();
    EXPECT_EQ(effect->activeParticles.size(), 2u);
    harness.Step();
    EXPECT_EQ(effect->activeParticles.size(), 1u);
    harness.Step();
    EXPECT_TRUE(effect->activeParticles.empty());
}

TEST_F(ParticleEffect, WithoutATemplateNothingIsMade) {
    effect->templateParticle = nullptr;
    effect->createExplodeAndFallDownEffect(3, *parent);
    EXPECT_TRUE(effect->activeParticles.empty());
}

}  // namespace
}  // namespace uitest
