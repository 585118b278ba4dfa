#pragma once

#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class EventSystem;

// Turns raw input into interface events; the event system on the same object runs the current one each
// frame.
class BaseInputModule : public UIBehaviour {
public:
    virtual void Process() {}
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    // Whether the pointer is over an interface object.
    virtual bool IsPointerOverGameObject(int /*pointerId*/) const { return false; }

    // The event system on the module's object.
    EventSystem* GetEventSystem() const;

    void OnEnable() override;

    static const RaycastResult* FindFirstRaycast(const std::vector<RaycastResult>& results);
    // The move direction of a stick or key vector; None inside the dead zone.
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
    // The nearest object that both are (or are under).
    static SceneObject* FindCommonRoot(SceneObject* first, SceneObject* second);
    // Sends exit events to the objects the pointer left and enter events to those it entered, up to the
    // object both lie under.
    static void HandlePointerExitAndEnter(PointerEventData& eventData, SceneObject* newEnterTarget);
};

}  // namespace engine
