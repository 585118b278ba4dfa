/*
 * Turns screen points into points on a rect's plane, in local or world space, and finds a rect's
 * extent on screen. Without a camera the work rests on the planar placement from
 * detail::PlacementOf. With one, a ray is intersected with the plane in world space and the local
 * result is derived from that; a null camera falls back to the planar overloads. Nothing is kept
 * between calls.
 */
#include "engine/ui/RectTransformUtility.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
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
    // On failure worldPoint stays as the caller passed it.
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, local)) return false;
    worldPoint = rect.TransformPoint({local.x, local.y, 0});
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    if (!camera) return ScreenPointToWorldPointInRectangle(rect, screenPoint, worldPoint);
    const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    const Vector3 normal = rect.Rotation() * Vector3::Back();
    const float approach = Vector3::Dot(ray.direction, normal);
    // Near zero the ray runs along the plane and the division below would blow up. The normal may
    // face either way, since flipping it changes the sign of both dot products. For a ray starting
    // 10 units in front and heading straight in, they are -10 and -1, so the distance is 10.
    if (Mathf::Abs(approach) < 1e-6f) return false;
    const float distance = Vector3::Dot(rect.Position() - ray.origin, normal) / approach;
    if (distance < 0) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    if (!camera) return ScreenPointToLocalPointInRectangle(rect, screenPoint, localPoint);
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

Rect RectTransformUtility::ScreenBounds(const RectTransform& rect) {
    const detail::PlanarPlacement placement = detail::PlacementOf(rect);
    const Rect local = placement.rect;
    const Vector2 corners[4] = {
        placement.ToWorld({local.XMin(), local.YMin()}), placement.ToWorld({local.XMin(), local.YMax()}),
        placement.ToWorld({local.XMax(), local.YMax()}), placement.ToWorld({local.XMax(), local.YMin()})};
    // Starting from a real corner gives the loop valid extremes. A 2 by 2 square turned by 45
    // degrees yields a box about 2.83 wide and high.
    Vector2 low = corners[0], high = corners[0];
    for (const Vector2& corner : corners) {
        low = Vector2::Min(low, corner);
        high = Vector2::Max(high, corner);
    }
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

}  // namespace engine
