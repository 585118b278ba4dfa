#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that raises onClick when clicked with the left button or submitted while interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<Button> onClick;

    // Raises onClick when active and interactable (what a click does).
    void Press();
    // From now on this button's presses raise the other button's onClick instead of its own: the two share
    // one click event, so every listener of the other, present or future, hears them. The other button's own
    // state does not matter; while it is gone, presses raise this button's onClick again.
    void ShareClickEventOf(Button& other);
    // Drops every listener of onClick, for a control that replaces them with its own.
    void RemoveClickListeners() { onClick.Clear(); }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;

private:
    Ref<Button> clickEventOf_;
};

}  // namespace engine
