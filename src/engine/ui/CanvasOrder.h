#pragma once

// What the canvases above a graphic say about it, and the order graphics are drawn in: shared by the
// pointer hit pass and the draw list. Internal to the module.

#include <vector>

namespace engine {

class Canvas;
class GraphicRaycaster;
class SceneObject;
class Transform;

namespace detail {

struct CanvasChain {
    // A disabled canvas above hides the graphic.
    bool hidden = false;
    // The canvas whose sorting order the graphic draws with, and the root canvas.
    const Canvas* sorting = nullptr;
    const Canvas* root = nullptr;
    // The first active graphic raycaster from the graphic upwards.
    GraphicRaycaster* raycaster = nullptr;
};

CanvasChain ChainOf(const SceneObject& object);

// Sibling indices from the scene root down: the drawing order of the hierarchy.
std::vector<int> HierarchyPath(const Transform& transform);

// Where a graphic stands in the drawing order.
struct DrawOrder {
    // 1 under an overlay canvas, which draws above the others.
    int renderPriority = 0;
    int sortingOrder = 0;
    std::vector<int> path;

    static DrawOrder Of(const CanvasChain& chain, const Transform& transform);
};

// Overlay canvases above the others, then the higher sorting order, then later in the hierarchy (a child
// after its parent, a later sibling after an earlier one).
bool DrawnAbove(const DrawOrder& a, const DrawOrder& b);

}  // namespace detail
}  // namespace engine
