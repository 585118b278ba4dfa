/*
 * Moves a shown point count towards its target and redraws the bar, lock and animator from it.
 * SetValue and the per-frame Update both go through Advance, which asks the piggy bank for its
 * required points each time.
 */
#include "shop/screens/PanelPiggyPoints.h"

#include <algorithm>

#include "collection/PiggyBankManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace courtrover {

namespace {

int32_t PointsRequired() {
    const PiggyBankManager* bank = PiggyBankManager::InstanceIfAwake();
    return bank ? bank->GetPointsRequired() : 0;
}

}  // namespace

float PanelPiggyPoints::Progress(float shown, int32_t required) {
    // Half way, 50 of 100 points, gives 0.07 + 0.93 * 0.5 = 0.535; a requirement of 0 gives a full
    // bar.
    const float share = required > 0 ? std::clamp(shown / static_cast<float>(required), 0.0f, 1.0f) : 1.0f;
    return kEmptyShare + (1 - kEmptyShare) * share;
}

void PanelPiggyPoints::SetValue(int32_t points, bool omitAnimation) {
    targetValue = static_cast<float>(points);
    if (omitAnimation) currentValue = targetValue;
    Advance(0);
}

void PanelPiggyPoints::Update() {
    if (currentValue < targetValue) Advance(engine::Time::DeltaTime());
}

void PanelPiggyPoints::Advance(float seconds) {
    const int32_t required = PointsRequired();
    if (required > 0) {
        // At speed 60 a frame of 0.5 s adds 30 points. The minimum stops the climb at the target
        // and also drops the shown value at once when the target is lower, even with 0 seconds.
        currentValue = std::min(targetValue, currentValue + animateSpeed * seconds);
        if (sliderProgress) sliderProgress->SetValue(Progress(currentValue, required));
    }
    Redraw(required);
}

void PanelPiggyPoints::Redraw(int32_t required) {
    // Judged by the shown value, not the target, so the full look waits until the count arrives.
    const bool full = currentValue >= static_cast<float>(required);
    if (imageLock) imageLock->SetActive(!full);
    if (labelFull) labelFull->SetActive(full);
    if (imageProgressFill) {
        if (const auto& fill = full ? fillBarGold : fillBarNormal) imageProgressFill->SetSprite(fill);
    }
    if (animator) {
        // A trigger left over from the other look would undo this one at the next transition.
        animator->ResetTrigger(full ? "StopPulsate" : "Pulsate");
        animator->SetTrigger(full ? "Pulsate" : "StopPulsate");
    }
}

}  // namespace courtrover
