#include "engine/ui/Button.h"

#include "engine/ui/EventData.h"

namespace engine {

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    (clickEventOf_ ? clickEventOf_->onClick : onClick).Raise();
}

void Button::ShareClickEventOf(Button& other) {
    clickEventOf_ = &other == this ? nullptr : &other;
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData& /*eventData*/) {
    Press();
    if (!IsActive() || !IsInteractable()) return;
    // Headless the pressed look of a submit lasts no time: show it, then the state again.
    DoStateTransition(SelectionState::Pressed, true);
    EvaluateAndTransitionToSelectionState();
}

}  // namespace engine
