#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// A component that decides whether a pointer hit at a screen point may reach the graphics on its object and
// below it (masks, hit areas with holes). Only enabled components on active objects are asked.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace engine
