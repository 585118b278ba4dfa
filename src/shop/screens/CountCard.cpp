/*
 * Drives a counting card and a menu entry through named animator triggers, while the card's count,
 * alpha and rotation are written straight to its label, canvas group and transform. An animator,
 * label or canvas group left unset skips just its own step.
 */
#include "shop/screens/CountCard.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace courtrover {

void CountCard::Trigger(const char* name) {
    if (!animator) return;
    animator->SetEnabled(true);
    animator->SetTrigger(name);
}

void CountCard::ScaleUpWithCount(int32_t count) {
    Trigger("ScaleUp");
    SetCount(count);
}

void CountCard::SetCount(int32_t count) {
    SetCount(std::to_string(count));
}

void CountCard::SetCount(const std::string& text) {
    if (labelCount) labelCount->SetText(text);
}

void CountCard::Reset(float alpha, engine::Vector3 rotation, int32_t count) {
    if (canvasGroup) canvasGroup->SetAlpha(alpha);
    GetTransform().SetLocalRotation(engine::Quaternion::Euler(rotation));
    SetCount(count);
}

// Destroys the owning object, not just this component, so nothing may use the card afterwards.
void CountCard::OnFadedOut() {
    engine::Destroy(Owner());
}

void CardPackMenuItem::OnClicked() {
    if (!animator) return;
    animator->SetEnabled(true);
    animator->SetTrigger("ScaleOut");
}

}  // namespace courtrover
