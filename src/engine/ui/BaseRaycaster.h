#pragma once

#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;

// Finds what lies under a pointer. Every enabled raycaster is asked by the event system's RaycastAll.
class BaseRaycaster : public UIBehaviour {
public:
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera through which the pointer sees what this raycaster hits; nothing for screen overlays.
    virtual Camera* EventCamera() const { return nullptr; }

    // The enabled raycasters, in the order they were enabled.
    static std::vector<BaseRaycaster*> All();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
