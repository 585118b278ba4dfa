#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class BaseInputModule;
class BaseRaycaster;
class Camera;
class EventSystem;
class SceneObject;

// One hit of a pointer raycast.
struct RaycastResult {
    Ref<SceneObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0;
    // Order among the results of one raycaster.
    int index = 0;
    // Draw order within the hits: higher is drawn later (on top).
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Overlay canvases come before the others.
    int renderPriority = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;

    bool IsValid() const { return gameObject.Get() != nullptr; }
    void Clear() { *this = {}; }
};

enum class MoveDirection { Left = 0, Up = 1, Right = 2, Down = 3, None = 4 };

// What an interface event carries. A handler that uses the event marks it.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;

    bool Used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

    EventSystem* eventSystem = nullptr;
    // The input module that sent the event, if one did.
    BaseInputModule* currentInputModule = nullptr;

private:
    bool used_ = false;
};

// A navigation move (arrow keys, a controller's stick or d-pad).
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

// One pointer (the mouse buttons or a finger) and what it is doing.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left = 0, Right = 1, Middle = 2 };

    using BaseEventData::BaseEventData;

    int pointerId = -1;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    InputButton button = InputButton::Left;
    // Unscaled seconds of the last press.
    float clickTime = 0;
    int clickCount = 0;
    // A release over the pressed object counts as a click (cleared once a drag starts).
    bool eligibleForClick = false;
    // The pointer must travel the event system's drag threshold before a drag begins.
    bool useDragThreshold = true;
    bool dragging = false;

    // The object the pointer is over (the handler of enter and exit events).
    Ref<SceneObject> pointerEnter;
    // The object that took the press, the object under the press, and the last object pressed.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> lastPress;
    // The object that takes the drag events.
    Ref<SceneObject> pointerDrag;
    // The objects the pointer is inside (the entered object and its parents).
    std::vector<Ref<SceneObject>> hovered;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    // The cameras through which the pointer saw the object it entered and the one it pressed: those of the
    // raycasters that hit them; nothing for screen overlays.
    Camera* EnterEventCamera() const;
    Camera* PressEventCamera() const;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }
};

}  // namespace engine
