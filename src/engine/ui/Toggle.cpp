/*
 * Switches one control on or off and settles a change with its group before showing it. Clicks,
 * submits and both public setters end in Set, which stores the value, lets an active group
 * overrule it, updates the check mark and only then raises the event.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/EventData.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) return;
    const bool before = isOn_;
    // Stored before the group is asked: NotifyToggleOn calls Set(false) on the others, and where
    // switching off is not allowed they can go off because AnyTogglesOn already finds this one.
    isOn_ = value;
    ToggleGroup* group = group_.Get();
    if (group && group->IsActive() && IsActive()) {
        // The last toggle on in a group that may not be empty stays on.
        if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            isOn_ = true;
            group->NotifyToggleOn(*this, notify);
        }
    }
    ShowCheck();
    // A refused switch-off ends with isOn_ equal to before, so no event is raised.
    if (notify && isOn_ != before) onValueChanged.Raise(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get(); old && old != group) old->UnregisterToggle(*this);
    group_ = group;
    // An inactive toggle only keeps the reference; OnEnable registers it later.
    if (group && IsActive()) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = graphic;
    ShowCheck();
}

void Toggle::ShowCheck() {
    if (Graphic* check = graphic_.Get()) check->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0, true);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData& /*eventData*/) {
    InternalToggle();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* group = group_.Get()) {
        group->RegisterToggle(*this);
        if (isOn_ && group->IsActive()) group->NotifyToggleOn(*this);
    }
    ShowCheck();
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
    Selectable::OnDisable();
}

}  // namespace engine
