#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;
class Graphic;
namespace detail {
struct UiState;
}

// Pointer hits on the graphics of its canvas (and of canvases nested in it that have no raycaster of their
// own). A graphic is hit when it is a raycast target, enabled on an active object, its rect (less its
// raycast padding) covers the point, no canvas above it is disabled, and every canvas group, mask and
// raycast filter above it lets the hit through. Hits are ordered topmost first: overlay canvases, then the
// higher sorting order, then later in the hierarchy.
class GraphicRaycaster final : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    // The world camera of its canvas, unless the canvas is an overlay.
    Camera* EventCamera() const override;

    // The raycaster that serves graphics on the object: the first enabled one on a canvas from there upwards.
    static GraphicRaycaster* ServingRaycaster(const SceneObject& object);
    // One pass over every enabled graphic for all graphic raycasters at once (or only for the one given),
    // appending the hits sorted topmost first.
    static void RaycastGraphics(Vector2 screenPoint, std::vector<RaycastResult>& results,
                                const GraphicRaycaster* only = nullptr);

private:
    // Brings the flat list of where every raycast target lies up to date, if anything has moved.
    static void RefreshHitRects(detail::UiState& state);
    // Whether the lists still hold what a refresh would make of them: no graphic came, went or changed how
    // it takes hits, and no hit target's rect transform nor one above it has changed since they were made.
    static bool HitRectsStand(const detail::UiState& state);
    static void PrefetchGraphic(const Graphic& graphic);
    static void PrefetchPlacementInputs(const Graphic& graphic);
};

}  // namespace engine
