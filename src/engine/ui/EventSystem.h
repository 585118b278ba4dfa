#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// The scene's hub of interface input: it runs the current input module every frame, keeps the selected
// object, and raycasts through every enabled raycaster.
class EventSystem final : public UIBehaviour {
public:
    static constexpr int kDefaultDragThreshold = 10;

    // The event system most recently enabled.
    static EventSystem* Current();

    BaseInputModule* CurrentInputModule() const { return currentInputModule_.Get(); }
    // Looks again for the input modules on its object and takes the first enabled one.
    void UpdateModules();

    SceneObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Selected at the first frame.
    SceneObject* FirstSelectedGameObject() const { return firstSelected_.Get(); }
    void SetFirstSelectedGameObject(SceneObject* object) { firstSelected_ = object; }
    // Deselects the current object (deselect event) and selects the new one (select event). Asking again
    // from inside a select or deselect handler is refused with an error.
    void SetSelectedGameObject(SceneObject* selected);
    void SetSelectedGameObject(SceneObject* selected, BaseEventData& eventData);
    bool AlreadySelecting() const { return selecting_; }

    // Pixels a pointer must travel before a drag begins.
    int PixelDragThreshold() const { return dragThreshold_; }
    void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }
    // Whether moves, submits and cancels are sent.
    bool sendNavigationEvents = true;

    // Whether the pointer (the left mouse button by default) is over an interface object.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    // Every hit under the pointer from every enabled raycaster, topmost first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    // Acting by code, as tests and automated play do. ClickAt taps the screen point: down, up and click go
    // to what a real tap there would reach (the topmost hit, bubbling to its handlers); it answers the object
    // that took the click, or nothing. Click sends down, up and click to the object's handlers (bubbling)
    // without a raycast; it answers whether a click handler took it.
    static SceneObject* ClickAt(Vector2 screenPoint);
    static bool Click(SceneObject& target);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

private:
    Ref<BaseInputModule> currentInputModule_;
    Ref<SceneObject> selected_;
    Ref<SceneObject> firstSelected_;
    int dragThreshold_ = kDefaultDragThreshold;
    bool selecting_ = false;
};

}  // namespace engine
