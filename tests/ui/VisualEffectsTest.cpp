/*
 * Checks the small visual effects of the UI against exact or bounded numbers: scrolling stripes,
 * confetti, shakes, cross-fades, bubbles, grey-out, texture scrolling, flashes and shadows. A test
 * builds its objects under the fixture's canvas or as free scene objects, sets the effect's public
 * fields, steps the harness and reads the transforms, colours, materials or child counts that
 * result. Random effects are held to ranges, the others to values worked out from speed and frame
 * time. Frame counts matter throughout, because several effects do their set-up or clean-up in a
 * step of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "ui/BloopEffect.h"
#include "ui/ConfettiEffect.h"
#include "ui/EffectGrayscale.h"
#include "ui/GameEngineSpriteAnimatedUV.h"
#include "ui/ImageDOCrossfade.h"
#include "ui/ImpactEffect.h"
#include "ui/SpriteAtlasFrameAnimation.h"
#include "ui/SpriteFlash.h"
#include "ui/SpriteShadow.h"
#include "ui/StripeAnimation.h"

namespace uitest {
namespace {

using courtrover::StripeAnimation;
using engine::Vector3;

// The stripe tests count 10 units a frame at a speed of 600 a second, which makes a frame 1/60 s.
constexpr float kFrame = testkit::EngineHarness::kFrame;

// The name lets a test recognise a sprite even after it has been cloned; where no clone is made,
// the shared pointer itself is compared.
std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
    sprite->name = name;
    return sprite;
}

class Stripes : public WidgetFixture {
protected:
    // An effect 1000 wide turned by `tilt` degrees, with stripes 100 wide: `right` scrolling right from
    // x = 0 and `left` (tagged) scrolling left from x = 0.
    StripeAnimation& MakeStripes(float tilt, int right, int left, float speed = 600) {
        engine::Engine::ConstructionScope building;
        engine::RectTransform& rect = TopLeftRect(canvas, "Stripes", {0, 0, 1000, 300});
        // A centred pivot puts the local origin in the middle of the 1000 wide rect, so its edges
        // lie at -500 and 500.
        rect.SetPivot({0.5f, 0.5f});
        rect.SetLocalEulerAngles({0, 0, tilt});
        for (int i = 0; i < right + left; ++i) {
            engine::RectTransform& stripe = TopLeftRect(rect, "Stripe" + std::to_string(i), {0, 0, 100, 300});
            // Anchors and pivot in the middle make an anchored position of 0 the same as a local x
            // of 0, which is where the stripes are expected to start.
            stripe.SetAnchorMin({0.5f, 0.5f});
            stripe.SetAnchorMax({0.5f, 0.5f});
            stripe.SetPivot({0.5f, 0.5f});
            stripe.SetAnchoredPosition({0, 0});
            stripe.Owner().AddComponent<engine::Image>();
            // Right-hand stripes take the child indices below `right`, the tagged ones follow;
            // with (1, 1), child 0 goes right and child 1 left.
            if (i >= right) stripe.Owner().SetTag(StripeAnimation::kLeftTag);
        }
        auto& stripes = rect.Owner().AddComponent<StripeAnimation>();
        stripes.scrollSpeed = speed;
        stripes.canvasGroup = &rect.Owner().AddComponent<engine::CanvasGroup>();
        return stripes;
    }
};

TEST_F(Stripes, TiltedStripesWrapOnceWhollyPastTheEdgeAndReEnterAtTheFarSide) {
    StripeAnimation& stripes = MakeStripes(30, 1, 1);
    harness.Step();
    EXPECT_FLOAT_EQ(stripes.tiltFactor, 2.0f / 3);
    EXPECT_FLOAT_EQ(stripes.width, 1000);
    EXPECT_FLOAT_EQ(stripes.defaultScrollSpeed, 600);
    ASSERT_EQ(stripes.rightScrollers.size(), 1u);
    ASSERT_EQ(stripes.leftScrollers.size(), 1u);
    // 100 wide at 2/3 is 150 across: a right stripe wraps once past 500 + 75 and re-enters at -575, a left
    // one the other way round; 10 a frame, so the travel from one wrap to the next is 1000 + 1.5 × 100.
    const auto wraps = [&](engine::RectTransform& stripe, float direction) {
        // A step against the direction of travel can only be a wrap. Multiplying by the direction,
        // 1 or -1, mirrors the left-moving stripe so that the same bounds serve both.
        std::vector<int> frames;
        float last = stripe.LocalPosition().x;
        // 300 frames cover 3000 units, more than two rounds of 1150, so at least two wraps are
        // seen wherever the stripe starts.
        for (int frame = 0; frame < 300; ++frame) {
            harness.Step();
            const float x = stripe.LocalPosition().x;
            if ((x - last) * direction < 0) {
                EXPECT_LE(last * direction, 575);
                // The last place before a wrap must lie within one step of 575, so the stripe
                // neither turns back early nor goes on past the edge. The extra 0.01 takes up
                // rounding.
                EXPECT_GT(last * direction + 10.01f, 575);
                // The re-entry point is exact: whatever the stripe would have overshot is not
                // carried over. That is why the distance between wraps is allowed to differ by one
                // step of 10.
                EXPECT_EQ(x, -575 * direction);
                frames.push_back(frame);
            }
            last = x;
        }
        return frames;
    };
    const std::vector<int> right = wraps(*stripes.rightScrollers[0], 1);
    ASSERT_GE(right.size(), 2u);
    EXPECT_NEAR((right[1] - right[0]) * 10, 1150, 10);
    const std::vector<int> left = wraps(*stripes.leftScrollers[0], -1);
    ASSERT_GE(left.size(), 2u);
    EXPECT_NEAR((left[1] - left[0]) * 10, 1150, 10);
}

TEST_F(Stripes, EveryEffectOfTheRunSharesOneTableOfPositions) {
    StripeAnimation& firstEffect = MakeStripes(0, 2, 0);
    harness.StepFrames(10);
    // Copied out as a number, since the stripe is destroyed with its effect before the value is
    // used again.
    const float leftAt = firstEffect.rightScrollers[0]->LocalPosition().x;
    EXPECT_NEAR(leftAt, 100, 1e-2f) << "ten frames at 600 a second";
    // Destroying at once makes sure the first effect is gone before the second is built, so the
    // position can only have come through the shared table.
    engine::DestroyImmediate(firstEffect.Owner());

    StripeAnimation& second = MakeStripes(0, 2, 0);
    // Both effects have two untilted stripes, so index 0 means the same entry for both. One more
    // step gives 100 + 10 = 110; a table of its own would give 10.
    harness.Step();
    EXPECT_NEAR(second.rightScrollers[0]->LocalPosition().x, leftAt + 10, 1e-2f)
        << "the second effect goes on from where the first left its stripes, not from its own 0";
    EXPECT_FALSE(StripeAnimation::first());
}

TEST_F(Stripes, AtMost64StripesASideMove) {
    // Two stripes more than fit: children 0 to 63 are taken, 64 and 65 are left out.
    StripeAnimation& stripes = MakeStripes(0, 66, 0);
    harness.Step();
    EXPECT_EQ(stripes.rightScrollers.size(), 64u);
    harness.StepFrames(5);
    const engine::Transform& extra = *stripes.GetTransform().GetChild(65);
    EXPECT_EQ(extra.LocalPosition().x, 0) << "not in the tables";
}

TEST_F(Stripes, FadeTintAndReset) {
    StripeAnimation& stripes = MakeStripes(0, 2, 1);
    // Must be set before the first step, which is when the stripes take this colour.
    stripes.defaultColor = engine::Color::Red();
    harness.Step();
    EXPECT_EQ(stripes.GetTransform().GetChild(0)->Owner().GetComponent<engine::Image>()->GetColor(),
              engine::Color::Red());
    stripes.SetColor(engine::Color::Blue());
    // A rate of 3 a second takes off 3 × 10/60 = 0.5 in ten frames. After 40 frames it would be 2
    // in all, so the later check also shows that alpha stops at 0.
    stripes.FadeOut(3);
    harness.StepFrames(10);
    EXPECT_NEAR(stripes.canvasGroup->Alpha(), 0.5f, 1e-4f);
    harness.StepFrames(30);
    EXPECT_EQ(stripes.canvasGroup->Alpha(), 0);
    // Moves the speed away from its default so that the reset has something to put back; alpha and
    // tint were already changed above.
    stripes.scrollSpeed = 10;
    stripes.Reset();
    EXPECT_EQ(stripes.canvasGroup->Alpha(), 1);
    EXPECT_EQ(stripes.scrollSpeed, 600);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(stripes.GetTransform().GetChild(i)->Owner().GetComponent<engine::Image>()->GetColor(),
                  engine::Color::Red());
}

class Confetti : public WidgetFixture {
protected:
    void SetUp() override {
        atlas = std::make_shared<engine::SpriteAtlas>();
        // The atlas holds just the numbers 3 to 5 that the template asks for, both ends included.
        for (int i = 3; i <= 5; ++i)
            atlas->Add(NamedSprite("Confetti" + std::to_string(i)));
        // The builder captures its own share of the atlas, so the sprites stay alive for as long
        // as the template is registered, even without the fixture.
        engine::Templates::Register("TestConfetti", [atlas = atlas](engine::SceneObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<engine::Image>();
            auto& frames = root.AddComponent<courtrover::SpriteAtlasFrameAnimation>();
            frames.spriteAtlas = atlas;
            frames.spritePrefix = "Confetti";
            frames.nrStart = 3;
            frames.nrEnd = 5;
        });
        engine::Engine::ConstructionScope building;
        auto& systemObject = engine::SceneObject::Create("Shower");
        system = &systemObject.AddComponent<engine::ParticleSystem>();
        // With no start on awake and a rate of 0, the particles are those a test emits itself.
        // Their lifetime of 10 s outlasts the few frames stepped, so the counts hold still.
        system->Main().playOnAwake = false;
        system->Main().startLifetime = 10;
        system->Main().startSpeed = 1;
        system->Emission().rateOverTime = 0;
        // A scale other than 1 shows up in the placing: a particle's own position counts double in
        // the world.
        systemObject.GetTransform().SetLocalScale({2, 2, 2});
        emitter = &TopLeftRect(canvas, "Emitter", {0, 0, 10, 10});
        effect = &engine::SceneObject::Create("Confetti").AddComponent<courtrover::ConfettiEffect>();
        effect->particleSystem = system;
        effect->emitter = emitter;
        effect->frameAnimation = engine::Templates::Find("TestConfetti");
    }

    std::shared_ptr<engine::SpriteAtlas> atlas;
    engine::ParticleSystem* system = nullptr;
    engine::RectTransform* emitter = nullptr;
    courtrover::ConfettiEffect* effect = nullptr;
};

TEST_F(Confetti, ThirtyLiveParticlesUnderACapOfTwentyDrawTwentyPicturesPlacedAsTheirParticles) {
    // The effect moves the particle system to the given point, which is why the expected places
    // below start from (500, 400, 0).
    effect->Play({500, 400, 0}, false);
    EXPECT_EQ(system->GetTransform().Position(), (Vector3{500, 400, 0}));
    system->Emit(30);
    harness.StepFrames(3);
    ASSERT_EQ(emitter->ChildCount(), 20);
    EXPECT_EQ(effect->cntConfettiInstances, 20);
    std::vector<engine::ParticleSystem::Particle> particles;
    system->GetParticles(particles);
    // Picture 4 stands for particle 4, so the child order has to follow the particle order.
    const engine::Transform& picture = *emitter->GetChild(4);
    // Placed one frame behind the particles, which move at the draw phase.
    const Vector3 expected = Vector3{500, 400, 0} + particles[4].position * 2;
    // At speed 1 and scale 2 a particle covers 2/60, about 0.033, in a frame; the tolerance is
    // twice that, about 0.067.
    EXPECT_NEAR((picture.Position() - expected).Magnitude(), 0, 2 * 2 * kFrame + 1e-3f);
    EXPECT_EQ(picture.Owner().GetComponent<engine::Image>()->GetTransform().LocalScale(), (Vector3{1, 1, 1}));

    // Clearing ends the particles long before their 10 s are up. Two frames later the effect must
    // have noticed the empty system and taken its pictures away.
    system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    harness.StepFrames(2);
    EXPECT_FALSE(effect->started);
    EXPECT_EQ(emitter->ChildCount(), 0);
    EXPECT_TRUE(effect->Owner().IsAlive()) << "kept without autoDestroy";
}

TEST_F(Confetti, PicturesPlayTheirAtlasFramesAndAnAutoDestroyingEffectGoesWithItsSystem) {
    // This overload takes no position and turns auto-destroy on, the opposite of the test above.
    effect->Play(true);
    system->Emit(1);
    harness.Step();
    auto* frames = emitter->GetChild(0)->Owner().GetComponent<courtrover::SpriteAtlasFrameAnimation>();
    ASSERT_NE(frames, nullptr);
    std::vector<std::string> shown;
    for (int i = 0; i < 8; ++i) {
        harness.Step();
        const auto& sprite = frames->image->GetSprite();
        // A name is noted when it differs from the one before, so a sprite held for several frames
        // counts once, and frames without a sprite are skipped. What remains is the order,
        // including the jump from 5 back to 3.
        if (sprite && (shown.empty() || shown.back() != sprite->name)) shown.push_back(sprite->name);
    }
    EXPECT_THAT(shown, testing::ElementsAre("Confetti3(Clone)", "Confetti4(Clone)", "Confetti5(Clone)",
                                            "Confetti3(Clone)", "Confetti4(Clone)"));
    EXPECT_TRUE(frames->clonedSprite);

    // Held as a Ref because the owner is expected to be destroyed; a plain reference could not be
    // asked afterwards.
    const engine::Ref<engine::SceneObject> owner = &effect->Owner();
    system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    harness.StepFrames(2);
    EXPECT_FALSE(owner);
}

// The reward is lent to the shaking object and must come back to the same parent, place in the
// world and sibling index. Its world position is kept first, as its parent changes twice.
TEST_F(WidgetFixture, ShakesMoveTheObjectByDyingRandomKeysAndPutItBack) {
    engine::RectTransform& holder = TopLeftRect(canvas, "Holder", {100, 100, 50, 50});
    engine::RectTransform& reward = TopLeftRect(holder, "Reward", {10, 10, 20, 20});
    // Drawn over the reward; the reward goes back under it.
    TopLeftRect(holder, "Over", {0, 0, 50, 50});
    const Vector3 world = reward.Position();
    // The effect rests at the middle of the canvas, its local origin.
    auto& shakeObject = engine::SceneObject::CreateWithRect("Shake");
    shakeObject.GetTransform().SetParent(&canvas, false);
    auto& shake = shakeObject.AddComponent<courtrover::ImpactEffect>();
    // 45 is the reach of the shake and 15 the number of keys on each curve.
    shake.StartEffect(reward, &holder, 45, 15);
    EXPECT_EQ(shake.Owner().GetRectTransform()->SizeDelta(),
              (engine::Vector2{static_cast<float>(engine::Screen::Width()),
                               static_cast<float>(engine::Screen::Height())}));
    EXPECT_EQ(reward.Parent(), &shake.GetTransform());
    EXPECT_EQ(reward.Position(), world) << "moved under the effect in place";
    ASSERT_EQ(shake.animationCurveX.length(), 15);
    for (int k = 0; k < 15; ++k) {
        // Comes to 45 - 2k: up to 45 at key 0, still up to 17 at key 14. The curve need not end at
        // 0, so the return to the origin checked below is a step of its own.
        const float reach = 45 - k * 45.0f / 15 / 1.5f;
        EXPECT_LE(std::abs(shake.animationCurveX[k].value), reach + 1e-3f) << k;
        EXPECT_LE(std::abs(shake.animationCurveY[k].value), reach + 1e-3f) << k;
        if (k == 0) continue;
        const engine::Keyframe& key = shake.animationCurveX[k];
        const engine::Keyframe& before = shake.animationCurveX[k - 1];
        // The gaps are random too. 14 of them between 0.015 and 0.03 s make an effect of 0.21 to
        // 0.42 s.
        EXPECT_GE(key.time - before.time, 0.015f - 1e-6f);
        EXPECT_LE(key.time - before.time, 0.03f + 1e-6f);
        // In and out tangents both take the slope of the segment that ends at the key, such as (10
        // - 40) / 0.02 = -1500 for a fall from 40 to 10 in 0.02 s.
        EXPECT_FLOAT_EQ(key.inTangent, (key.value - before.value) / (key.time - before.time))
            << "smoothed along its segment";
        EXPECT_FLOAT_EQ(key.outTangent, key.inTangent);
    }
    EXPECT_FLOAT_EQ(shake.effectTime, shake.animationCurveX[14].time);
    harness.Step();
    // Compared at the effect's own life time, because that is the moment at which it read its
    // curve.
    EXPECT_NEAR(shake.GetTransform().LocalPosition().x, shake.animationCurveX.Evaluate(shake.lifeTime),
                1e-4f);
    EXPECT_NEAR(shake.lifeTime, kFrame, 1e-6f);
    // One frame has already run, so this advance ends past the last key and the clean-up has taken
    // place.
    harness.Advance(shake.effectTime);
    EXPECT_FALSE(shake.isRunnung);
    EXPECT_EQ(shake.GetTransform().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(reward.Parent(), &holder);
    EXPECT_EQ(reward.GetSiblingIndex(), 0) << "back where it stood among its siblings";
    EXPECT_NEAR((reward.Position() - world).Magnitude(), 0, 1e-3f);

    // One key: nothing to shake, over at the next frame.
    shake.StartEffect(reward, &holder, 45, 1);
    EXPECT_EQ(shake.effectTime, 0);
    harness.Step();
    EXPECT_FALSE(shake.isRunnung);
    EXPECT_EQ(reward.Parent(), &holder);
}

// For the length of the fade a temporary child shows the new sprite. The image takes that sprite
// over at the end, but not if the tween is killed.
TEST_F(WidgetFixture, ACrossFadeLaysTheNewPictureOverTheImageAndHandsItOverAtTheEnd) {
    auto& image = TopLeftRect(canvas, "Prize", {0, 0, 100, 100}).Owner().AddComponent<engine::Image>();
    image.SetSprite(NamedSprite("Old"));
    image.SetPreserveAspect(true);
    // A child that was there before: the temporary one has to go in front of it, and a count of 1
    // later means that this label alone is left.
    TopLeftRect(image.GetTransform(), "Label", {0, 0, 10, 10});
    const auto next = NamedSprite("New");
    int completed = 0;
    courtrover::ImageDOCrossfade::DOCrossfadeImage(image, next, 1, true, true, [&] { ++completed; });
    const std::string childName = "TempCloneChild_" + std::to_string(image.InstanceId());
    engine::Transform& child = *image.GetTransform().GetChild(0);
    EXPECT_EQ(child.Owner().Name(), childName) << "first among the image's children";
    auto& childImage = *child.Owner().GetComponent<engine::Image>();
    EXPECT_TRUE(childImage.PreserveAspect());
    EXPECT_EQ(childImage.GetSprite(), next);
    EXPECT_EQ(childImage.GetColor().a, 0);
    harness.Advance(0.5f);
    EXPECT_GT(childImage.GetColor().a, 0);
    // The two alphas add up to 1 halfway through, so the old picture goes out as fast as the new
    // one comes in.
    EXPECT_NEAR(image.GetColor().a, 1 - childImage.GetColor().a, 1e-5f);

    // A second fade while the first runs takes the same child.
    courtrover::ImageDOCrossfade::DOCrossfadeImage(image, next, 1, true, false, {});
    // The label and one temporary child; a second temporary child would make it 3.
    EXPECT_EQ(image.GetTransform().ChildCount(), 2);
    harness.Advance(1.1f);
    // The second fade was given an empty callback, so this single count comes from the first one.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(image.GetSprite(), next);
    EXPECT_EQ(image.GetTransform().ChildCount(), 1) << "the child is gone";

    // Killed early, the child goes too and nothing completes.
    auto tween = courtrover::ImageDOCrossfade::DOCrossfadeImage(image, NamedSprite("Third"), 1, false, true,
                                                                [&] { ++completed; });
    // 0.2 s into a fade of 1 s, so the kill below hits a tween that is still running.
    harness.Advance(0.2f);
    tween->Kill();
    // The child is looked for one frame after the kill, not straight away.
    harness.Step();
    EXPECT_EQ(image.GetTransform().ChildCount(), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(image.GetSprite(), next);
}

// Bubbles are counted as children of the effect, so the test sees pops and departures through
// ChildCount alone.
TEST_F(WidgetFixture, BubblesPopAtRandomIntervalsAndGoWhenTheirAnimationEnds) {
    engine::Templates::Register("TestBloop", [](engine::SceneObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<courtrover::Bloop>().image = &root.AddComponent<engine::Image>();
    });
    auto& effect =
        TopLeftRect(canvas, "Bubbles", {0, 0, 10, 10}).Owner().AddComponent<courtrover::BloopEffect>();
    effect.templateBloop = engine::Templates::Find("TestBloop");
    harness.Step();
    EXPECT_EQ(effect.GetTransform().ChildCount(), 0) << "not playing on awake";
    effect.Play();
    harness.Step();
    EXPECT_EQ(effect.GetTransform().ChildCount(), 1) << "the first bubble at once";
    std::vector<float> gaps;
    float since = 0;
    int count = 1;
    // 300 frames are 5 s. Even at the longest gap, 0.6 s and a frame, eight pops fit in, so the
    // six asked for below do not depend on luck.
    for (int frame = 0; frame < 300; ++frame) {
        harness.Step();
        since += kFrame;
        // This relies on bubbles piling up: one leaving in the same frame as a pop would hide it.
        // None leaves here, since the finishing event is sent by hand further down.
        if (effect.GetTransform().ChildCount() > count) {
            gaps.push_back(since);
            since = 0;
            count = effect.GetTransform().ChildCount();
        }
    }
    ASSERT_GE(gaps.size(), 6u);
    for (float gap : gaps) {
        EXPECT_GE(gap, 0.2f - 1e-4f);
        // A pop can show up to a frame late, because the effect is looked at once a frame; hence
        // the extra kFrame.
        EXPECT_LE(gap, 0.6f + kFrame + 1e-4f);
    }
    // Stopped before counting, or a new bubble could make up for the one about to leave.
    effect.Stop();
    const int bubbles = effect.GetTransform().ChildCount();
    auto* bubble = effect.GetTransform().GetChild(0)->Owner().GetComponent<courtrover::Bloop>();
    // Stands in for the end of the bubble's animation; the child is gone after the next step.
    engine::AnimationEvent finished;
    finished.functionName = "OnBloopFinished";
    bubble->OnAnimationEvent(finished);
    harness.Step();
    EXPECT_EQ(effect.GetTransform().ChildCount(), bubbles - 1);
    effect.Reset();
    harness.Step();
    EXPECT_EQ(effect.GetTransform().ChildCount(), 0);
    EXPECT_FALSE(effect.isPlaying);
}

class GreyOut : public WidgetFixture {
protected:
    // Builds one item with a case for each rule: a material with a shine effect, a picture with no
    // material, an inactive text, a text with a grey colour of its own and an excluded badge. The
    // first four are what the effect should remember.
    void SetUp() override {
        root = &TopLeftRect(canvas, "Item", {0, 0, 100, 100});
        image = &TopLeftRect(*root, "Icon", {0, 0, 10, 10}).Owner().AddComponent<engine::Image>();
        image->SetMaterial(iconMaterial);
        shine = &image->Owner().AddComponent<engine::ShineEffect>();
        raw = &TopLeftRect(*root, "Photo", {0, 0, 10, 10}).Owner().AddComponent<engine::RawImage>();
        engine::RectTransform& hidden = TopLeftRect(*root, "Hidden", {0, 0, 10, 10});
        label = &hidden.Owner().AddComponent<engine::Text>();
        // Uneven channels and a half alpha, so that a restored colour cannot be mistaken for a
        // grey one and a lost alpha would show.
        label->SetColor({0.9f, 0.8f, 0.7f, 0.5f});
        hidden.Owner().SetActive(false);
        red = &TopLeftRect(*root, "Price", {0, 0, 10, 10}).Owner().AddComponent<engine::Text>();
        red->SetColor({1, 1, 1, 0.25f});
        // The alpha of 1 given here must not reach the text, which keeps its own 0.25.
        red->Owner().AddComponent<courtrover::EffectGrayscaleSettings>().color = {1, 0, 0, 1};
        excluded = &TopLeftRect(*root, "Badge", {0, 0, 10, 10}).Owner().AddComponent<engine::Image>();
        effect = &root->Owner().AddComponent<courtrover::EffectGrayscale>();
        effect->materialGrayscaleImage = grey;
        effect->excludeComponents = {&excluded->Owner()};
    }

    // Told apart by pointer, so two default materials are enough to see which one an image has.
    std::shared_ptr<engine::Material> iconMaterial = std::make_shared<engine::Material>();
    std::shared_ptr<engine::Material> grey = std::make_shared<engine::Material>();
    engine::RectTransform* root = nullptr;
    engine::Image* image = nullptr;
    engine::ShineEffect* shine = nullptr;
    engine::RawImage* raw = nullptr;
    engine::Text* label = nullptr;
    engine::Text* red = nullptr;
    engine::Image* excluded = nullptr;
    courtrover::EffectGrayscale* effect = nullptr;
};

TEST_F(GreyOut, GreysTheSubtreeOnceAndRestoresWhatItChanged) {
    effect->Normal();
    EXPECT_EQ(image->AssignedMaterial(), iconMaterial) << "nothing to restore";

    effect->Grayscale(true);
    EXPECT_EQ(image->AssignedMaterial(), grey);
    EXPECT_EQ(raw->AssignedMaterial(), grey);
    EXPECT_EQ(excluded->AssignedMaterial(), nullptr);
    EXPECT_EQ(label->GetColor(), (engine::Color{0.4f, 0.4f, 0.4f, 0.5f})) << "inactive ones too, alpha kept";
    EXPECT_EQ(red->GetColor(), (engine::Color{1, 0, 0, 0.25f}));
    EXPECT_FALSE(shine->Enabled());
    EXPECT_EQ(effect->nodes.size(), 4u);

    // Again while grey: the first remembered values stay.
    effect->Grayscale(true);
    EXPECT_EQ(effect->nodes.size(), 4u);
    effect->Grayscale(false);
    EXPECT_FALSE(effect->isGrayscaled);
    EXPECT_EQ(image->AssignedMaterial(), iconMaterial);
    // The photo had no material assigned, so going back means null, not some default.
    EXPECT_EQ(raw->AssignedMaterial(), nullptr);
    EXPECT_EQ(label->GetColor(), (engine::Color{0.9f, 0.8f, 0.7f, 0.5f}));
    EXPECT_EQ(red->GetColor(), (engine::Color{1, 1, 1, 0.25f}));
    EXPECT_TRUE(shine->Enabled());
    EXPECT_TRUE(effect->nodes.empty());
}

TEST_F(GreyOut, AMaterialReplacedWhileGreyIsKeptAndASwitchedOffEffectStaysOff) {
    // Switched off before the grey-out, so that the effect finds it already off.
    shine->SetEnabled(false);
    effect->Grayscale(true);
    const auto replaced = std::make_shared<engine::Material>();
    image->SetMaterial(replaced);
    // Going back leaves a material alone that is no longer the grey one. Otherwise iconMaterial
    // would overwrite the one set in the meantime.
    effect->Normal();
    EXPECT_EQ(image->AssignedMaterial(), replaced);
    EXPECT_FALSE(shine->Enabled()) << "only an effect the grey-out switched off comes back";
}

// Two images start with the same material, and scrolling one must not move the texture of the
// other. So the offset has to appear on a copy, while the shared material stays at zero.
TEST_F(WidgetFixture, TextureScrollingUsesAMaterialOfItsOwn) {
    const auto shared = std::make_shared<engine::Material>();
    auto& image = TopLeftRect(canvas, "Button", {0, 0, 10, 10}).Owner().AddComponent<engine::Image>();
    image.SetMaterial(shared);
    auto& other = TopLeftRect(canvas, "Other", {0, 0, 10, 10}).Owner().AddComponent<engine::Image>();
    other.SetMaterial(shared);
    auto& scroll = image.Owner().AddComponent<courtrover::GameEngineSpriteAnimatedUV>();
    // The direction times the speed gives 0.6 a second in x and 0.3 in y; ten frames, 1/6 s, make
    // 0.1 and 0.05.
    scroll.uv = {1, 0.5f};
    scroll.speed = 0.6f;
    // The first step both makes the copy and scrolls it, so nine more give ten frames of movement.
    harness.Step();
    ASSERT_NE(image.AssignedMaterial(), shared);
    harness.StepFrames(9);
    // Ten frames, the first right after the copy was made.
    EXPECT_NEAR(image.AssignedMaterial()->MainTextureOffset().x, 0.6f * 10 * kFrame, 1e-5f);
    EXPECT_NEAR(image.AssignedMaterial()->MainTextureOffset().y, 0.3f * 10 * kFrame, 1e-5f);
    EXPECT_EQ(shared->MainTextureOffset(), engine::Vector2::Zero());
    const auto before = image.AssignedMaterial();
    scroll.ApplyMaterial();
    EXPECT_NE(image.AssignedMaterial(), before) << "a fresh copy";
    // The component must hold the same copy as the image, or it would go on scrolling a material
    // that is not shown.
    EXPECT_EQ(scroll.material, image.AssignedMaterial());
}

TEST_F(WidgetFixture, AFlashPulsesAndAShadowLiesFlatUnderItsOwner) {
    auto& sprite = engine::SceneObject::Create("Star").AddComponent<engine::SpriteRenderer>();
    sprite.Owner().AddComponent<courtrover::SpriteFlash>();
    auto& owner = engine::SceneObject::Create("Player");
    // A height of 1.8 shows that the shadow takes x and z from its owner but not y, which stays at
    // 0.05.
    owner.GetTransform().SetPosition({3, 1.8f, -2});
    owner.GetTransform().SetEulerAngles({0, 40, 0});
    auto& shadow = engine::SceneObject::Create("Shadow");
    owner.AddComponent<courtrover::SpriteShadow>().spriteShadow = &shadow.GetTransform();
    harness.StepFrames(6);
    // Alpha swings between 0.2 and 1.0, about once in 0.63 s. The time is read after the last
    // step, so it is the one the flash used in that frame.
    EXPECT_NEAR(sprite.GetColor().a, 0.6f + 0.4f * std::sin(10 * engine::Time::TimeSinceLevelLoad()), 1e-5f);
    EXPECT_EQ(sprite.GetColor().r, 1);
    EXPECT_NEAR((shadow.GetTransform().Position() - Vector3{3, 0.05f, -2}).Magnitude(), 0, 1e-5f);
    // Compared as an angle between rotations: at a pitch of 90 yaw and roll run into each other,
    // so the Euler angles read back could differ for the same pose. The yaw is 40 + 90 = 130.
    EXPECT_LT(
        engine::Quaternion::Angle(shadow.GetTransform().Rotation(), engine::Quaternion::Euler(90, 130, 0)),
        0.01f)
        << "flat, turned to the owner's yaw + 90";
}

}  // namespace
}  // namespace uitest
