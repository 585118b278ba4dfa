/*
 * Decides which screen points the mask takes by testing them against the hole and the optional
 * root rect.
 */
#include "ui/GameEngineUIRaycastMask.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace courtrover {

bool GameEngineUIRaycastMask::Raycast(engine::Vector2 screenPoint) const {
    // With no hole set the graphic takes no taps at all.
    if (!imageMask) return false;
    const auto* hole = imageMask->Owner().GetComponent<engine::Image>();
    // One reason is enough; the root is considered only while this object is active in the scene.
    const bool takes =
        (hole && hole->RaycastTarget()) ||
        !engine::RectTransformUtility::RectangleContainsScreenPoint(*imageMask, screenPoint) ||
        (rectTransformMaskRoot && Owner().ActiveInHierarchy() &&
         !engine::RectTransformUtility::RectangleContainsScreenPoint(*rectTransformMaskRoot, screenPoint));
    return takes && Graphic::Raycast(screenPoint);
}

}  // namespace courtrover
