/*
 * Plays the upgrade of a player node: the attribute bars count up in equal steps, then a white
 * flash with lightning frames fades over the node. RememberImages has to run before the flash,
 * since both whitening and restoring start from the colours it stored. InitCountUpAttributes
 * prepares the steps, and IncreaseAttributeValues is then called until it returns false, which
 * also starts the flash. Update fades the flash, and OnUpgradeAnimationFinished puts the node back
 * to normal.
 */
#include "collection/screens/PlayerNodeEffects.h"

#include <algorithm>
#include <cmath>

#include "collection/screens/AttributeBar.h"
#include "collection/screens/PanelPlayerNodeView.h"
#include "collection/screens/PanelUpgrade.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "match/Player.h"

namespace courtrover {

namespace {

engine::Color Whitened(engine::Color color, float white) {
    white = std::clamp(white, 0.0f, 1.0f);
    return {color.r + (1 - color.r) * white, color.g + (1 - color.g) * white, color.b + (1 - color.b) * white,
            color.a};
}

}  // namespace

// Call it while the node has its normal colours; a whitened colour stored here would later be
// restored as the real one.
void PlayerNodeEffects::RememberImages() {
    images_.clear();
    if (!node) return;
    for (engine::Image* image : node->Owner().GetComponentsInChildren<engine::Image>(true)) {
        if (image == imageLightning.Get()) continue;
        images_.push_back({image, image->GetColor()});
    }
}

void PlayerNodeEffects::InitCountUpAttributes(int32_t skillNext) {
    if (!node) return;
    avarageSkill =
        node->player ? static_cast<float>(node->player->GetOverallSkillAverage(false, PlayerRole::Bench, -1))
                     : 0;
    nextSkill = static_cast<float>(skillNext);
    float largestGain = 0;
    for (const auto& bar : node->attributeBars) {
        if (!bar) continue;
        bar->SetVisualToUpgrade();
        largestGain = std::max(largestGain, bar->valueNext - bar->value);
    }
    // The largest gain sets the number of steps for all bars, so that they finish together. Gains
    // of 3.2 and 1 make 4 steps of 0.8 and 0.25.
    upgradeSteps = static_cast<int32_t>(std::ceil(largestGain));
    upgradeStepsDone = 0;
    // Without a gain there is nothing to count: the first step is the last.
    const float steps = static_cast<float>(std::max(upgradeSteps, 1));
    for (const auto& bar : node->attributeBars)
        if (bar) bar->upgradeStep = (bar->valueNext - bar->value) / steps;
    avarageSkillUpgradeSteps = (nextSkill - avarageSkill) / steps;
    timeSteps = kValuesUpgradeTime / steps;
}

// Returns true while more steps follow. With 4 steps, three calls return true and the fourth
// finishes and returns false.
bool PlayerNodeEffects::IncreaseAttributeValues() {
    if (!node) return false;
    if (upgradeStepsDone + 1 < upgradeSteps) {
        ++upgradeStepsDone;
        for (const auto& bar : node->attributeBars)
            if (bar) bar->Set(bar->value + bar->upgradeStep);
        avarageSkill += avarageSkillUpgradeSteps;
        return true;
    }
    upgradeStepsDone = upgradeSteps;
    Owner().SetActive(true);
    node->PlayAnimatorState("Impact");
    if (experience) experience->SetActive(true);
    for (const auto& bar : node->attributeBars) {
        if (!bar) continue;
        // Sets the target itself instead of adding a last step, so rounding from the earlier
        // additions does not remain.
        bar->Set(bar->valueNext);
        bar->SetVisualToNormal();
    }
    avarageSkill = nextSkill;
    StartWhiteGradient();
    return false;
}

void PlayerNodeEffects::StartWhiteGradient() {
    if (node && node->panelUpgrade) {
        node->panelUpgrade->EnableShineBarEffect(false);
        barIcon_ = node->panelUpgrade->imageBarIcon;
        if (barIcon_) barIconColor_ = barIcon_->GetColor();
    }
    flashing = true;
    flashElapsed_ = 0;
    whitenValueImages = 1;
    whitenValueUpgradeIcon = 1;
    lightningAnimationIndex = 0;
    // Marks no frame as shown, so that frame 0 is drawn even if the previous run stopped on it.
    lightningShown_ = -1;
    ApplyWhiten();
    ShowLightningFrame();
}

// Always starts from the remembered colours, never from the current ones, so repeated calls do not
// add up.
void PlayerNodeEffects::ApplyWhiten() {
    for (const Remembered& remembered : images_)
        if (remembered.image) remembered.image->SetColor(Whitened(remembered.color, whitenValueImages));
    if (barIcon_) barIcon_->SetColor(Whitened(barIconColor_, whitenValueUpgradeIcon));
}

void PlayerNodeEffects::ShowLightningFrame() {
    if (lightningAnimationIndex == -1 || lightningAnimationIndex == lightningShown_ ||
        lightningAnimationIndex >= static_cast<int32_t>(lightningAtlas.size()))
        return;
    // Noted before the lookup, so a frame without a sprite is searched for once and not on every
    // update.
    lightningShown_ = lightningAnimationIndex;
    if (!imageLightning) return;
    const auto found = lightningAtlas.find(kLightningSpritePrefix + std::to_string(lightningAnimationIndex));
    const bool exists = found != lightningAtlas.end() && found->second;
    if (exists) imageLightning->SetSprite(found->second);
    imageLightning->SetEnabled(exists);
}

void PlayerNodeEffects::Update() {
    if (!flashing) return;
    flashElapsed_ += engine::Time::DeltaTime();
    const float left = std::max(0.0f, 1 - flashElapsed_ / kFlashSeconds);
    whitenValueImages = left;
    whitenValueUpgradeIcon = left;
    const auto frame = static_cast<int32_t>(flashElapsed_ * kLightningAnimationFps);
    lightningAnimationIndex = frame < kLightningFrames ? frame : -1;
    ApplyWhiten();
    ShowLightningFrame();
    // Checked after the last ApplyWhiten, which at 0 has already given back the remembered
    // colours.
    if (left <= 0) flashing = false;
}

void PlayerNodeEffects::OnUpgradeAnimationFinished() {
    // Stops a flash still running, or the next Update would whiten the restored colours again.
    flashing = false;
    for (const Remembered& remembered : images_)
        if (remembered.image) remembered.image->SetColor(remembered.color);
    if (barIcon_) barIcon_->SetColor(barIconColor_);
    barIcon_ = nullptr;
    if (imageLightning) imageLightning->SetEnabled(false);
    if (node && node->panelUpgrade && node->player) {
        node->panelUpgrade->ShowBar(!node->player->IsMaxedOut());
        node->panelUpgrade->RefreshShineBarEffect();
    }
}

}  // namespace courtrover
