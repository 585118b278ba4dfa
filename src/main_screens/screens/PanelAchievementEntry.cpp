/*
 * Turns achievements into list rows and runs each row's redeem animation. The list's Fill builds
 * the rows and passes each its data and callbacks through Set, which ends in Reset; Reset picks
 * the finalized, progress or redeemable look by switching the same child panels on and off. A
 * redeem click raises isAnimationActive, and while it is up Update copies the animated values into
 * the count and the badge's glow. The animation reports back through named events, the finishing
 * one lowering the flag and telling the owner.
 */
#include "main_screens/screens/PanelAchievementEntry.h"

#include <algorithm>
#include <string>
#include <utility>

#include "competition/screens/EarnedBadge.h"
#include "engine/anim/AnimatedValues.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "main_screens/screens/MenuMainHelpers.h"
#include "shop/CurrencyPrice.h"
#include "shop/screens/PanelReward.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {

namespace {

// The entry's animations key these two values; registered with the engine before any controller loads.
const bool kAnimatedValuesRegistered = [] {
    engine::AnimatedValues::Register<PanelAchievementEntry, &PanelAchievementEntry::animationValueNormalized>(
        "PanelAchievementEntry", "animationValueNormalized");
    engine::AnimatedValues::Register<PanelAchievementEntry, &PanelAchievementEntry::glowIntensity>(
        "PanelAchievementEntry", "glowIntensity");
    // The value carries nothing: the static needs something to store, and initializing it is what
    // runs the two registrations, once.
    return true;
}();

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Returns null for an index outside the list, negative ones included, so callers can pass a step
// index unchecked: with four items 3 finds the last, while 4 and -1 give null. The pointer leads
// into the list itself and must not be kept across a change to it.
template <class T>
const T* At(const std::vector<T>& list, int32_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? &list[static_cast<size_t>(index)]
                                                                  : nullptr;
}

std::string ProgressText(int32_t value, int32_t target) {
    return std::to_string(value) + "/" + std::to_string(target);
}

}  // namespace

void PanelAchievementEntry::Awake() {
    (void)kAnimatedValuesRegistered;
}

bool PanelAchievementEntry::Set(const Achievement& shown, const AchievementsManager::Definition* definition,
                                Callback onRedeem, Callback onFinished, bool isViewOnly) {
    // The achievement is copied, but the definition below is kept as a pointer, so it has to
    // outlive the entry or be replaced by another Set.
    achievement = shown;
    titleAchievement = definition;
    onRedeemClicked = std::move(onRedeem);
    onAnimationFinished = std::move(onFinished);
    viewOnly = isViewOnly;
    return Reset();
}

// Worked out afresh on each call, so the animation events see the step of whatever achievement the
// entry holds when they fire.
int32_t PanelAchievementEntry::StepIndex() const {
    return AchievementsManager::GetAchievementStepIndex(achievement, titleAchievement);
}

bool PanelAchievementEntry::Reset() {
    // Comes before the definition check, so an entry without a definition keeps no old reward, and
    // before ShowPanelProgress, which adds a reward without removing the last one.
    ClearRewards();
    if (!titleAchievement) return false;
    if (achievement.Finalized) {
        ShowPanelFinalized();
    } else {
        ShowPanelProgress();
        // Laid over the progress look: ShowPanelRedeem only switches objects on and off and relies
        // on the texts, badges and reward filled in just before.
        if (achievement.CanRedeem()) ShowPanelRedeem();
    }
    // Has to come last, since both the progress and the redeem look switch the right panel on.
    // Hiding it takes the reward and the button away together.
    if (viewOnly) SetShown(panelRight, false);
    return true;
}

void PanelAchievementEntry::ClearRewards() {
    if (!panelRewards) return;
    // The loop ends only because DestroyImmediate removes the child at once; with a deferred
    // destroy the count would not fall.
    while (panelRewards->ChildCount() > 0)
        engine::DestroyImmediate(panelRewards->GetChild(0)->Owner());
}

void PanelAchievementEntry::ShowPanelFinalized() {
    mainmenu::SetShown(buttonRedeem, false);
    SetShown(panelAchievementProgress, false);
    SetShown(panelAchievementFinalized, true);
    SetDescriptionFinalized();
    SetValuesFinalized();
    SetShown(panelLeft, false);
    SetShown(panelRight, false);
}

void PanelAchievementEntry::ShowPanelProgress() {
    SetDescription();
    SetProgress(achievement.Value);
    const int32_t step = StepIndex();
    SetBadgesSmall(step);
    SetBadgeBig(step);
    SetRewards(step);
    mainmenu::SetShown(buttonRedeem, false);
    SetShown(panelAchievementFinalized, false);
    SetShown(panelAchievementProgress, true);
    SetShown(panelLeft, true);
    SetShown(panelRight, true);
}

void PanelAchievementEntry::ShowPanelRedeem() {
    SetShown(panelAchievementProgress, true);
    SetShown(panelLeft, true);
    SetShown(panelRight, true);
    mainmenu::SetShown(buttonRedeem, true);
    SetShown(panelAchievementFinalized, false);
    if (labelRewards) labelRewards->Owner().SetActive(false);
}

void PanelAchievementEntry::SetDescription() {
    if (labelDescription)
        labelDescription->SetText(
            AchievementsManager::GetAchievementDescription(achievement, titleAchievement));
}

void PanelAchievementEntry::SetProgress(int32_t value) {
    if (sliderProgress) {
        // A target of zero or less counts as reached, which also avoids the division. 30 of 40
        // fills 0.75 of the bar; 50 of 40 is clamped to a full bar, though the label still reads
        // "50/40".
        const float share = achievement.RequestedValue > 0
                                ? static_cast<float>(value) / static_cast<float>(achievement.RequestedValue)
                                : 1.0f;
        sliderProgress->SetFillAmount(std::clamp(share, 0.0f, 1.0f));
    }
    if (labelProgress) labelProgress->SetText(ProgressText(value, achievement.RequestedValue));
}

// Badges below the step index are filled: with index 2 the first two show their own sprites and
// the others the empty one. A missing or null sprite also falls back to the empty badge.
void PanelAchievementEntry::SetBadgesSmall(int32_t stepIndex) {
    for (size_t i = 0; i < imagesSmallBagdes.size(); ++i) {
        if (!imagesSmallBagdes[i]) continue;
        const auto* earned = At(spritesSmallBadges, static_cast<int32_t>(i));
        const bool filled = static_cast<int32_t>(i) < stepIndex && earned && *earned;
        imagesSmallBagdes[i]->SetSprite(filled ? *earned : spriteSmallBadgeEmpty);
    }
}

void PanelAchievementEntry::SetBadgeBig(int32_t stepIndex) {
    if (!imageBigBadge) return;
    // The index names the current step, not the last one redeemed, so 2 shows the third badge; an
    // index outside the sprites shows the empty one.
    const auto* sprite = At(spritesBigBadges, stepIndex);
    imageBigBadge->SetSprite(sprite ? *sprite : spriteBigBadgeEmpty);
}

void PanelAchievementEntry::SetRewards(int32_t stepIndex) {
    const auto reward = AchievementsManager::GetAchievementReward(achievement, titleAchievement, stepIndex);
    if (!reward || !panelRewards) return;
    PanelReward::AddTo(*panelRewards, {200, 90})
        .Set(CurrencyPrice{reward->Currency, reward->Amount}, achievement.CanRedeem());
}

void PanelAchievementEntry::SetDescriptionFinalized() {
    if (labelDescriptionFinalized)
        labelDescriptionFinalized->SetText(
            AchievementsManager::GetAchievementDescription(achievement, titleAchievement, true));
    // The tick depends on the width of the new text, so it is placed in the next LateUpdate;
    // several changes before then cost one placement.
    updateCheckMarkPosition = true;
}

void PanelAchievementEntry::SetValuesFinalized() {
    if (!titleAchievement) return;
    for (size_t i = 0; i < labelsValuesFinalized.size(); ++i) {
        const auto* target = At(titleAchievement->Values, static_cast<int32_t>(i));
        // Labels beyond the definition's values are blanked, not left with old text: three values
        // leave the fourth label empty.
        if (labelsValuesFinalized[i])
            labelsValuesFinalized[i]->SetText(target ? std::to_string(*target) : std::string());
    }
}

void PanelAchievementEntry::PositionCheckmark() {
    if (!imageCheckMark || !labelDescriptionFinalized) return;
    const engine::Vector3 label = labelDescriptionFinalized->GetTransform().LocalPosition();
    // A text 300 wide puts the tick at x 340, at the label's height. The label's own x is not
    // added, so this relies on the text starting at local 0, as the layout places it.
    imageCheckMark->GetTransform().SetLocalPosition(
        {labelDescriptionFinalized->PreferredWidth() + kCheckMarkGap, label.y, 0});
}

void PanelAchievementEntry::LateUpdate() {
    if (!updateCheckMarkPosition) return;
    updateCheckMarkPosition = false;
    PositionCheckmark();
}

void PanelAchievementEntry::Update() {
    // Outside the animation the count set by SetProgress stands and is not overwritten each frame.
    if (!isAnimationActive) return;
    // The cast drops the fraction: half of 25 shows as 12, and the full value appears only once
    // the animated share reaches 1.
    const auto counted =
        static_cast<int32_t>(animationValueNormalized * static_cast<float>(achievement.Value));
    if (labelProgress) labelProgress->SetText(ProgressText(counted, achievement.RequestedValue));
    if (imageBigBadge)
        if (const auto& material = imageBigBadge->AssignedMaterial())
            material->SetFloat(kGlowValue, glowIntensity);
}

void PanelAchievementEntry::OnRedeemClicked() {
    // A second click during the animation is ignored, so the owner is asked once per run.
    if (isAnimationActive) return;
    mainmenu::Click();
    if (animator) animator->SetEnabled(true);
    // The last step has no next badge to show, so the finalized text is filled in before the
    // trigger that starts the other animation.
    if (StepIndex() == kLastStep) {
        SetDescriptionFinalized();
        if (animator) animator->SetTrigger(kFinalizeTrigger);
    } else if (animator) {
        animator->SetTrigger(kRedeemTrigger);
    }
    // Raised before the owner's callback, so that code called from there already finds the entry
    // busy.
    isAnimationActive = true;
    if (onRedeemClicked) onRedeemClicked(*this);
}

void PanelAchievementEntry::OnAnimationShowNextBadge() {
    // Looks one past the held achievement's step: from step 1 it shows sprite 2. From step 3, with
    // four sprites, index 4 finds nothing and the badge stays as it is.
    const int32_t next = StepIndex() + 1;
    const auto* sprite = At(spritesBigBadges, next);
    if (!sprite || !imageBigBadge) return;
    imageBigBadge->SetSprite(*sprite);
    imageBigBadge->SetMaterial(materialGlow);
}

void PanelAchievementEntry::OnAnimationShowEarnBadge() {
    // Done before the checks below, so the glow goes even when there is no small badge to flash.
    if (imageBigBadge) imageBigBadge->SetMaterial(nullptr);
    const int32_t step = StepIndex();
    const auto* image = At(imagesSmallBagdes, step);
    const auto* sprite = At(spritesSmallBadges, step);
    if (!image || !sprite || !*image) return;
    // Built as a child of the small badge, so the flash covers that badge and follows it.
    engine::SceneObject& flash = LayoutBuilder::Build(EarnedBadgeLayout(), &(*image)->GetTransform());
    if (auto* badge = flash.GetComponent<EarnedBadge>()) badge->Set(*sprite);
}

// Events are matched by exact name, so the strings must agree with those in the animation; other
// names are ignored.
void PanelAchievementEntry::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName == "OnAnimationShowNextBadge") OnAnimationShowNextBadge();
    if (event.functionName == "OnAnimationShowEarnBadge") OnAnimationShowEarnBadge();
    if (event.functionName == "OnAnimationFinished") OnAnimationFinished();
}

void PanelAchievementEntry::OnAnimationFinished() {
    // Lowered before the callback, so the owner can reset the entry or accept a new click from
    // inside it.
    isAnimationActive = false;
    if (onAnimationFinished) onAnimationFinished(*this);
}

void PanelAchievements::ClearAchievements() {
    engine::Transform& own = GetTransform();
    while (own.ChildCount() > 0)
        engine::DestroyImmediate(own.GetChild(0)->Owner());
}

void PanelAchievements::Fill(const std::vector<Achievement>* achievements, bool viewOnly) {
    ClearAchievements();
    // A null list leaves the panel empty, as the old entries are already gone.
    if (!achievements) return;
    int counter = 0;
    for (const Achievement& achievement : *achievements) {
        const auto* definition = AchievementsManager::GetTitleAchievement(achievement);
        if (!AchievementsManager::IsUserEligibleForAchievement(achievement) || !definition) continue;
        engine::SceneObject& made = LayoutBuilder::Build(PanelAchievementEntry::Layout(), &GetTransform());
        // The counter moves only for entries that are built: if the second of three achievements
        // is skipped, the names are still "Node1" and "Node2".
        made.SetName("Node" + std::to_string(++counter));
        // Each entry gets its own copy of the callbacks, so they must be assigned before Fill; a
        // later change does not reach existing entries.
        if (auto* entry = made.GetComponent<PanelAchievementEntry>())
            entry->Set(achievement, definition, onRedeemClicked, onAnimationFinished, viewOnly);
    }
}

// The scene owns the entries, and the next Fill or ClearAchievements destroys them, so the
// pointers must not be kept beyond that.
std::vector<PanelAchievementEntry*> PanelAchievements::Entries() const {
    std::vector<PanelAchievementEntry*> entries;
    for (engine::Transform* child : GetTransform().Children())
        if (auto* entry = child->Owner().GetComponent<PanelAchievementEntry>()) entries.push_back(entry);
    return entries;
}

}  // namespace courtrover
