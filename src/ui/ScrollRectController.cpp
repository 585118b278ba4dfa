/*
 * Moves the scroll view's normalised vertical position while a scroll button is held, by a step
 * scaled with frame time so the pace does not depend on the frame rate.
 */
#include "ui/ScrollRectController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/ScrollRect.h"
#include "framework/GameEngineInput.h"

namespace courtrover {

void ScrollRectController::Start() {
    // A view assigned beforehand wins over the one on this object.
    if (!scrollRect) scrollRect = Owner().GetComponent<engine::ScrollRect>();
}

void ScrollRectController::Update() {
    if (!scrollRect || !GameEngineInput::IsAwake()) return;
    GameEngineInput* input = GameEngineInput::Instance();
    const float step = engine::Time::DeltaTime() * speed;
    if (input->GetButton(scrollUp, -1))
        scrollRect->SetVerticalNormalizedPosition(scrollRect->VerticalNormalizedPosition() + step);
    if (input->GetButton(scrollDown, -1))
        scrollRect->SetVerticalNormalizedPosition(scrollRect->VerticalNormalizedPosition() - step);
}

}  // namespace courtrover
