/*
 * Lets pointer hits through only inside the object's rect while both the mask and its graphic are
 * active.
 */
#include "engine/ui/Mask.h"

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

Graphic* Mask::GetGraphic() const {
    return GetComponent<Graphic>();
}

bool Mask::MaskEnabled() const {
    const Graphic* graphic = GetGraphic();
    return IsActive() && graphic && graphic->IsActive();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint) const {
    // A mask not in force passes every point; one in force without a rect transform rejects them
    // all.
    if (!MaskEnabled()) return true;
    const RectTransform* rect = GetRectTransform();
    return rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint);
}

}  // namespace engine
