/*
 * Plays the medal's effects when the reward opens and closes the popup on a tap. Opening resets
 * the effects and starts the intro; from then on the animation is in charge, calling back by event
 * name for the impact and the rotation, while the values it keys are applied each frame. Reset has
 * to come before StartAnimation, or the last showing's state would carry into the new one.
 */
#include "main_screens/screens/PopupRewardAchievement.h"

#include "engine/anim/AnimatedValues.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "framework/GameEngineAutoplayBase.h"
#include "ui/ImpactEffect.h"
#include "ui/StripeAnimation.h"

namespace courtrover {

namespace {

// The popup's animation keys these three values; registered with the engine before any controller loads.
const bool kAnimatedValuesRegistered = [] {
    using Effects = PopupRewardAchievementEffects;
    engine::AnimatedValues::Register<Effects, &Effects::medalShineAnimationIndex>(
        "PopupRewardAchievementEffects", "medalShineAnimationIndex");
    engine::AnimatedValues::Register<Effects, &Effects::lightningAnimationIndex>(
        "PopupRewardAchievementEffects", "lightningAnimationIndex");
    engine::AnimatedValues::Register<Effects, &Effects::medalWhitenValue>("PopupRewardAchievementEffects",
                                                                          "medalWhitenValue");
    // The value is of no interest; it gives the constant an initializer, which is what runs the
    // registrations.
    return true;
}();

}  // namespace

void PopupRewardAchievementEffects::Update() {
    (void)kAnimatedValuesRegistered;
    PlayFrame(Showing::Held, Showing::Flash, materialStar.get(), engine::Time::DeltaTime());
}

// The stripes go back without the speed that OnStarImpact passes, so they leave the impact's pace.
void PopupRewardAchievementEffects::Reset() {
    ResetEffects();
    impacted = false;
    if (stripeAnimation) stripeAnimation->Reset();
}

void PopupRewardAchievementEffects::StartAnimation() {
    // Undoes Hide, and comes before the animator check so that the medal shows even without an
    // animation.
    Owner().SetActive(true);
    if (!animatorContent) return;
    // From the start, whatever the last showing left playing.
    animatorContent->Rebind();
    animatorContent->SetTrigger(kIntroTrigger);
}

void PopupRewardAchievementEffects::Hide() {
    Owner().SetActive(false);
}

void PopupRewardAchievementEffects::OnStarImpact() {
    if (stripeAnimation) stripeAnimation->Reset(kImpactStripeSpeed);
    if (dotParticlesBig) dotParticlesBig->Play();
    if (dotParticlesSmall && playSmallParticlesOnImpact) dotParticlesSmall->Play();
    // The content is dereferenced, so it is tested together with the effect; the parent goes over
    // as a pointer and may be null.
    if (impactEffect && content)
        impactEffect->StartEffect(*content, impactParent.Get(), kImpactStrength, kImpactFrames);
    SetColorScheme(impactColorScheme, true);
    impacted = true;
}

void PopupRewardAchievementEffects::OnStartRotate() {
    if (animatorContent) animatorContent->SetTrigger(kRotateTrigger);
}

// The names must match those in the animation's events exactly; an event with another name does
// nothing.
void PopupRewardAchievementEffects::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "OnStarImpact") OnStarImpact();
    if (event.functionName == "OnStartRotate") OnStartRotate();
    if (event.functionName == "OnAnimationFinished") OnAnimationFinished();
}

void PopupRewardAchievement::OnMenuOpen() {
    Menu::OnMenuOpen();
    if (!effects) return;
    effects->Reset();
    effects->StartAnimation();
}

void PopupRewardAchievement::OnMenuOpened() {
    Menu::OnMenuOpened();
    // There is no rebind here, so the animator keeps the state it has reached since OnMenuOpen.
    if (effects && effects->animatorContent)
        effects->animatorContent->SetTrigger(PopupRewardAchievementEffects::kIntroTrigger);
}

void PopupRewardAchievement::Update() {
    Menu::Update();
    if (!IsOpen() || !GameEngineAutoplayBase::Running()) return;
    // 0.4 percent is one frame in 250 on average, about four seconds at 60 frames per second.
    if (engine::Random::Range(0.0f, 100.0f) < kAutomatedTapPercent) OnScreenClicked();
}

void PopupRewardAchievement::OnScreenClicked() {
    // A tap that comes while this popup is not open must not pop a menu.
    if (!IsOpen()) return;
    PopMenu();
}

}  // namespace courtrover
