#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Camera;
class RectTransform;

// Screen and rect conversions. Without a camera a canvas is seen straight along z (overlay canvases put world
// coordinates in screen pixels), so a screen point is a world x and y. With one, a screen point is the ray
// from the camera through it, met where it crosses the rect's plane.
class RectTransformUtility {
public:
    // The rect (shrunk by the padding: left, bottom, right, top) covers the screen point.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             Vector4 padding = {});
    // The point of the rect's plane under the screen point, in the rect's local space. False when the rect
    // is seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector2& localPoint);
    // The same point in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   Vector3& worldPoint);
    // Through the camera (nothing: as above). False when the ray runs along the plane or meets it behind
    // the camera.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static Vector2 WorldToScreenPoint(Vector3 worldPoint) { return {worldPoint.x, worldPoint.y}; }
    // The smallest screen rectangle around the rect.
    static Rect ScreenBounds(const RectTransform& rect);
};

}  // namespace engine
