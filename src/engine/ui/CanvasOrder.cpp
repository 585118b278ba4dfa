/*
 * Gathers in one upward walk which canvases govern an object, then turns that chain and the
 * object's place in the hierarchy into a comparable drawing key. DrawnAbove compares two such keys
 * from the coarsest criterion to the finest.
 */
#include "engine/ui/CanvasOrder.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine::detail {

CanvasChain ChainOf(const SceneObject& object) {
    CanvasChain chain;
    for (const Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        const SceneObject& level = at->Owner();
        const Canvas* canvas = level.GetComponent<Canvas>();
        if (!canvas) continue;
        if (!canvas->Enabled()) {
            // The walk ends here, so the other fields hold only what lower canvases supplied and
            // may be null.
            chain.hidden = true;
            return chain;
        }
        // The nearest overriding canvas wins, whereas root is overwritten at every level and ends
        // as the topmost canvas.
        if (!chain.sorting && canvas->OverrideSorting()) chain.sorting = canvas;
        chain.root = canvas;
        if (!chain.raycaster) {
            for (GraphicRaycaster* raycaster : level.GetComponents<GraphicRaycaster>()) {
                if (raycaster->IsActive()) {
                    chain.raycaster = raycaster;
                    break;
                }
            }
        }
    }
    // Both stay null when no canvas lies above.
    if (!chain.sorting) chain.sorting = chain.root;
    return chain;
}

std::vector<int> HierarchyPath(const Transform& transform) {
    std::vector<int> path;
    for (const Transform* at = &transform; at; at = at->Parent())
        path.push_back(at->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

DrawOrder DrawOrder::Of(const CanvasChain& chain, const Transform& transform) {
    return {chain.root && chain.root->GetRenderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0,
            chain.sorting ? chain.sorting->SortingOrder() : 0, HierarchyPath(transform)};
}

bool DrawnAbove(const DrawOrder& a, const DrawOrder& b) {
    if (a.renderPriority != b.renderPriority) return a.renderPriority > b.renderPriority;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // The arguments are swapped because a is above when b's path sorts first: {0, 1} is a prefix
    // of {0, 1, 0}, so the child is above its parent. Equal keys give false both ways.
    return std::lexicographical_compare(b.path.begin(), b.path.end(), a.path.begin(), a.path.end());
}

}  // namespace engine::detail
