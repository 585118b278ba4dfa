/*
 * Feeds the piggy bank's fill into an animator's layer weight and picks the pig's idle animations.
 * The weight is snapped when the pig is enabled; later, Grow sets a target that OnUpdate climbs
 * towards frame by frame. The two state behaviours steer the animator through the shared integer
 * "AnimIndex": the idle one writes the next animation's number, the loop one writes the number
 * that asks to leave. The animation events come back through the handlers set in Awake and are
 * passed on as the pig's own events.
 */
#include "collection/RenderVolumePig.h"

#include <algorithm>

#include "collection/PiggyBankManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace courtrover {

namespace {
constexpr float kExplodeIdleSeconds = 1.5f;
constexpr float kIdleSecondsMax = 5;
}  // namespace

void RenderVolumePig::Awake() {
    GameEngineRenderVolume::Awake();
    if (!animator) return;
    // The handlers hold a Ref and test it before the call, so an event that arrives once the pig
    // is gone does nothing.
    const engine::Ref<RenderVolumePig> self(this);
    animator->AddEventHandler("OnPiggyExploded", [self](const engine::AnimationEvent&) {
        if (self) self->OnPiggyExploded();
    });
    animator->AddEventHandler("OnPiggyShaking", [self](const engine::AnimationEvent&) {
        if (self) self->OnPiggyShaking();
    });
}

void RenderVolumePig::OnEnable() {
    GameEngineRenderVolume::OnEnable();
    // Both weights start equal, so a pig that has just been enabled shows the fill without growing
    // to it.
    currentWeight = targetWeight = GetPiggyBankFill();
    UpdateWeight(true);
}

void RenderVolumePig::OnUpdate() {
    if (currentWeight >= targetWeight) return;
    currentWeight = std::min(currentWeight + engine::Time::DeltaTime() * growSpeed, 1.0f);
    UpdateWeight(false);
}

void RenderVolumePig::Grow() {
    Grow(GetPiggyBankFill());
}

void RenderVolumePig::Grow(float weight) {
    targetWeight = weight;
    // A higher target is left to OnUpdate; a lower one is shown here. With 0.8 shown, a target of
    // 0.3 appears at once, while going back up to 0.8 takes about half a second at a growSpeed of
    // 1.
    if (targetWeight >= currentWeight) return;
    currentWeight = targetWeight;
    UpdateWeight(true);
}

void RenderVolumePig::UpdateWeight(bool force) {
    // Callers that snap make both weights equal first, so without force their write would be
    // skipped.
    if (animator && (currentWeight != targetWeight || force))
        animator->SetLayerWeight(kFullPigLayer, currentWeight);
}

float RenderVolumePig::GetPiggyBankFill() {
    const PiggyBankManager* bank = PiggyBankManager::Instance();
    // A requirement of 0 has to leave here, before the division below.
    if (!bank || !bank->userConfiguration || bank->userConfiguration->PointsRequired == 0) return 0;
    const auto& record = *bank->userConfiguration;
    const float percent =
        static_cast<float>(record.Points) / static_cast<float>(record.PointsRequired) * 100.0f;
    // 150 points of 200 give 75 percent and return 0.75; 260 of 200 give 130, are cut to 100 and
    // return 1.
    return std::min(percent, 100.0f) * 0.01f;
}

int RenderVolumePig::GetNextAnimationIndex() const {
    return explode ? kExplodeAnimationIndex : engine::Random::Range(1, 4);
}

float RenderVolumePig::GetAnimationIdleTime() const {
    return explode ? kExplodeIdleSeconds : engine::Random::Range(kExplodeIdleSeconds, kIdleSecondsMax);
}

void RenderVolumePig::OnPiggyExploded() {
    onPigExploded.Raise();
}

void RenderVolumePig::OnPiggyShaking() {
    onPigShaking.Raise();
}

namespace {

// Looks on the object that owns the animator, so the pig component has to sit there. The idle
// state copes with a null result by using its own defaults.
RenderVolumePig* PigOf(engine::Animator& animator) {
    return animator.Owner().GetComponent<RenderVolumePig>();
}

constexpr float kLoopSecondsMin = 0.5f;
constexpr float kLoopSecondsMax = 3;

}  // namespace

void PiggyBankIdleBehavior::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    const RenderVolumePig* pig = PigOf(animator);
    timeUntilChange = pig ? pig->GetAnimationIdleTime() : kExplodeIdleSeconds;
}

void PiggyBankIdleBehavior::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Clears the number picked by an earlier update, and also the 1000 that a loop state leaves
    // behind, so that an old request does not trigger again.
    if (animationIndex != 0 || animator.GetInteger(RenderVolumePig::kAnimIndex) != 0) {
        animationIndex = 0;
        animator.SetInteger(RenderVolumePig::kAnimIndex, 0);
    }
    timeUntilChange -= engine::Time::DeltaTime();
    if (timeUntilChange > 0) return;
    const RenderVolumePig* pig = PigOf(animator);
    animationIndex = pig ? pig->GetNextAnimationIndex() : engine::Random::Range(1, 4);
    animator.SetInteger(RenderVolumePig::kAnimIndex, animationIndex);
    // The wait restarts with the pick, so if the animator stays in this state, another pick
    // follows after the new wait.
    timeUntilChange = pig ? pig->GetAnimationIdleTime() : kExplodeIdleSeconds;
}

void PiggyBankLoopBehavior::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    timeUntilExit = engine::Random::Range(kLoopSecondsMin, kLoopSecondsMax);
}

void PiggyBankLoopBehavior::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Zero or less means the exit was already requested, so it is written once per entry into the
    // state.
    if (timeUntilExit <= 0) return;
    timeUntilExit -= engine::Time::DeltaTime();
    if (timeUntilExit <= 0) animator.SetInteger(RenderVolumePig::kAnimIndex, kExitIndex);
}

}  // namespace courtrover
