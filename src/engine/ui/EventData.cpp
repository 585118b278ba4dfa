/*
 * Looks up a hit's camera through the raycaster that produced it; a hit without a raycaster gives
 * null.
 */
#include "engine/ui/EventData.h"

#include "engine/ui/BaseRaycaster.h"

namespace engine {

namespace {
Camera* CameraOf(const RaycastResult& hit) {
    const BaseRaycaster* module = hit.module.Get();
    return module ? module->EventCamera() : nullptr;
}
}  // namespace

Camera* PointerEventData::EnterEventCamera() const {
    return CameraOf(pointerCurrentRaycast);
}

Camera* PointerEventData::PressEventCamera() const {
    return CameraOf(pointerPressRaycast);
}

}  // namespace engine
