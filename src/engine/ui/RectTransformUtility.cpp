#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/ui/RectPlacement.h"

namespace engine {

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        Vector4 padding) {
    return detail::PlacementOf(rect).Contains(screenPoint, padding);
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector2& localPoint) {
    return detail::PlacementOf(rect).ToLocal(screenPoint, localPoint);
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              Vector3& worldPoint) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    worldPoint = rect.TransformPoint({local.x, local.y, 0});
    return true;
}

Rect RectTransformUtility::ScreenBounds(const RectTransform& rect) {
    const detail::PlanarPlacement placement = detail::PlacementOf(rect);
    const Rect local = placement.rect;
    const Vector2 corners[4] = {
        placement.ToWorld({local.XMin(), local.YMin()}), placement.ToWorld({local.XMin(), local.YMax()}),
        placement.ToWorld({local.XMax(), local.YMax()}), placement.ToWorld({local.XMax(), local.YMin()})};
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& corner : corners) {
        low = Vector2::Min(low, corner);
        high = Vector2::Max(high, corner);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

}  // namespace engine
