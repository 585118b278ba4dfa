/*
 * Polls the focus conditions once a frame in LateUpdate and switches the ring child on or off to
 * match. LateUpdate and FocusObject repeat the search until the child exists, so it can be created
 * late. Each change of the child's visibility is preceded by a DrivenElsewhere check, so that two
 * components do not fight over the same object.
 */
#include "ui/FocusHighlight.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/NavigationScope.h"
#include "ui/GameEngineFocusable.h"

namespace courtrover {

void FocusHighlight::Awake() {
    FindFocusObject();
}

engine::SceneObject* FocusHighlight::FocusObject() {
    FindFocusObject();
    return focusObject_.Get();
}

void FocusHighlight::FindFocusObject() {
    if (focusObject_) return;
    for (engine::Transform* child : Owner().GetTransform().Children()) {
        if (child->Owner().Name() != kFocusChildName) continue;
        // The reference is set before the calls below, since without it ShouldShow answers false
        // and Show does nothing.
        focusObject_ = child->Owner();
        // The ring lies over the control: a tap on it is a tap on the control.
        for (engine::Graphic* graphic : focusObject_->GetComponentsInChildren<engine::Graphic>(true))
            graphic->SetRaycastTarget(false);
        if (!DrivenElsewhere()) Show(ShouldShow());
        return;
    }
}

bool FocusHighlight::DrivenElsewhere() const {
    const auto* focusable = Owner().GetComponent<GameEngineFocusable>();
    if (!focusable) return false;
    if (focusable->activateFocusObject) return true;
    const auto& own = focusable->activableObjects;
    return std::any_of(own.begin(), own.end(), [this](const auto& object) { return object == focusObject_; });
}

bool FocusHighlight::ShouldShow() const {
    if (!focusObject_ || !IsActiveAndEnabled()) return false;
    if (engine::Input::LastDeviceKind() != engine::InputDeviceKind::KeyboardOrController) return false;
    const engine::EventSystem* system = engine::EventSystem::Current();
    if (!system || system->CurrentSelectedGameObject() != &Owner()) return false;
    return engine::NavigationScope::Allows(Owner());
}

bool FocusHighlight::Shown() const {
    return focusObject_ && focusObject_->ActiveSelf();
}

void FocusHighlight::Show(bool shown) {
    if (focusObject_ && focusObject_->ActiveSelf() != shown) focusObject_->SetActive(shown);
}

// LateUpdate does not run while the component is disabled, so the ring is hidden here or it would
// stay lit.
void FocusHighlight::OnDisable() {
    if (!DrivenElsewhere()) Show(false);
}

void FocusHighlight::LateUpdate() {
    FindFocusObject();
    if (!focusObject_ || DrivenElsewhere()) return;
    Show(ShouldShow());
}

}  // namespace courtrover
