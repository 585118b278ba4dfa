/*
 * Keeps a list of toggles and makes one exclude the others. Toggles register themselves when
 * enabled or given a group, and report through NotifyToggleOn when they go on; the group answers
 * by calling Set(false) on the rest. EnsureValidState repairs the whole list at start and on
 * enable.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& held) { return !held; });
    for (const Ref<Toggle>& held : toggles_) {
        if (held == &toggle) return;
    }
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&toggle](const Ref<Toggle>& held) { return !held || held == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Walks a copy, since Set can raise onValueChanged and a listener may register or unregister
    // toggles meanwhile.
    for (const Ref<Toggle>& held : std::vector<Ref<Toggle>>(toggles_)) {
        if (!held || held == &toggle) continue;
        held->Set(false, notify);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& held : toggles_) {
        if (held && held->IsOn()) on.push_back(held.Get());
    }
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (const Ref<Toggle>& held : toggles_) {
        if (held && held->IsOn()) return held.Get();
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff_;
    // Lifted for the loop, or Set would turn the last toggle straight back on.
    allowSwitchOff_ = true;
    for (const Ref<Toggle>& held : std::vector<Ref<Toggle>>(toggles_)) {
        if (held) held->Set(false, notify);
    }
    allowSwitchOff_ = allowed;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](const Ref<Toggle>& held) { return !held; });
    if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles_.empty()) {
        Toggle& first = *toggles_.front();
        first.SetIsOn(true);
        NotifyToggleOn(first);
    }
    const std::vector<Toggle*> on = ActiveToggles();
    // Starts at 1, so the first toggle in the list that is on stays on.
    for (size_t i = 1; i < on.size(); ++i)
        on[i]->SetIsOn(false);
}

void ToggleGroup::Start() {
    EnsureValidState();
}

void ToggleGroup::OnEnable() {
    EnsureValidState();
}

}  // namespace engine
