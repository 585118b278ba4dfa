#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace courtrover {

// Shows where the focus of keys and controllers is. Added to a control's object, it shows the object's direct
// child named "Focus" (kFocusChildName: a ring, a glow) while
// - the control's object holds the interface focus (the event system's selected object),
// - it lies within what keys reach now (the screen on top; see GameEngineMenuFocus), and
// - the last input came from the keyboard or a controller (engine::Input::LastDeviceKind),
// and hides it otherwise: once the player uses the mouse or a finger, and before any key, so that with touch
// only nothing is ever highlighted. It needs no setup: the child may be made before or after the component,
// active or not; from when the component first finds it, it decides whether the child shows, and the child's
// graphics take no taps from the control. A control without such a child is left alone.
//
// When the control also carries a GameEngineFocusable that shows focus objects of its own
// (activateFocusObject, or the child among its activableObjects), that component keeps driving the child and
// this one does nothing.
class FocusHighlight : public engine::Component {
public:
    static constexpr const char* kFocusChildName = "Focus";

    // The child named "Focus", or nothing while there is none.
    engine::SceneObject* FocusObject();
    // Whether the highlight is showing.
    bool Shown() const;
    // Whether it should show now, by the rules above.
    bool ShouldShow() const;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // Finds the child once it exists, and takes it over.
    void FindFocusObject();
    // A GameEngineFocusable on the object drives the same child.
    bool DrivenElsewhere() const;
    void Show(bool shown);

    engine::Ref<engine::SceneObject> focusObject_;
};

}  // namespace courtrover
