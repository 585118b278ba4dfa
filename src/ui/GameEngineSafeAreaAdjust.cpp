/*
 * Shifts a rect up by the bottom inset of the safe area, capped at adjustBottomMax. Awake must
 * have stored the starting position before OnEnable uses it.
 */
#include "ui/GameEngineSafeAreaAdjust.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

namespace courtrover {

void GameEngineSafeAreaAdjust::Awake() {
    rectTransform = Owner().GetRectTransform();
    if (rectTransform) initialPosition = rectTransform->AnchoredPosition();
}

void GameEngineSafeAreaAdjust::OnEnable() {
    if (!adjustBottom || !rectTransform) return;
    const float inset = engine::Screen::SafeArea().y;
    // Starts from the stored position, not the current one, so repeated enabling does not add up.
    // With a maximum of 40, an inset of 34 lifts by 34 and one of 60 by 40.
    rectTransform->SetAnchoredPosition(
        {initialPosition.x, initialPosition.y + std::min(adjustBottomMax, inset)});
}

}  // namespace courtrover
