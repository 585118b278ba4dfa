/*
 * Filters pointer hits by the padded rect; an inactive mask passes every point, an active one
 * without a rect transform none.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint) const {
    if (!IsActive()) return true;
    const RectTransform* rect = GetRectTransform();
    return rect && RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, padding_);
}

}  // namespace engine
