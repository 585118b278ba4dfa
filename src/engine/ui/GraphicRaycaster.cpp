#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/core/ScratchVector.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiState.h"

namespace engine {

namespace {
// The pass over every graphic waits on memory, not on arithmetic: each graphic, its object and its rect
// transform lie apart on the heap. Their cache lines are asked for a few graphics ahead, in two steps, as the
// rect transform is found through the graphic. (A prefetch never faults, even on a stale address.)
constexpr size_t kFetchAhead = 4;

// The cache lines of the object past its first one (which holds what every component has in common).
template <class T>
void PrefetchPastFirstLine(const T* object) {
    const auto* bytes = reinterpret_cast<const char*>(object);
    for (size_t offset = 64; offset < sizeof(T); offset += 64)
        __builtin_prefetch(bytes + offset);
}

}  // namespace

void GraphicRaycaster::PrefetchGraphic(const Graphic& graphic) {
    // The owner pointer shares the object's first line; the fields the pass reads lie side by side.
    __builtin_prefetch(&graphic);
    __builtin_prefetch(&graphic.cachedTransform_);
    __builtin_prefetch(&graphic.raycastTarget_);
}

void GraphicRaycaster::PrefetchPlacementInputs(const Graphic& graphic) {
    __builtin_prefetch(&graphic.Owner());
    PrefetchPastFirstLine(&graphic.Owner());
    if (graphic.cachedRect_) PrefetchPastFirstLine(graphic.cachedRect_);
}

namespace {
struct Hit {
    Graphic* graphic;
    GraphicRaycaster* raycaster;
    detail::DrawOrder order;
};
}  // namespace

GraphicRaycaster* GraphicRaycaster::ServingRaycaster(const SceneObject& object) {
    const detail::CanvasChain chain = detail::ChainOf(object);
    return chain.hidden ? nullptr : chain.raycaster;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    RaycastGraphics(eventData.position, results, this);
}

Camera* GraphicRaycaster::EventCamera() const {
    const Canvas* canvas = Owner().GetComponent<Canvas>();
    if (!canvas || canvas->GetRenderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return canvas->WorldCamera();
}

bool GraphicRaycaster::HitRectsStand(const detail::UiState& state) {
    if (state.hitRectsVersion != state.hitTargetsVersion) return false;
    const uint64_t made = state.hitRectsTransformStamp;
    if (made == Transform::ChangeStamp()) return true;
    // Something moved, most often in the scene rather than the interface (the pointer is looked up every
    // frame while the players run): only the hit targets' own ways up to the root count.
    for (const Graphic* graphic : state.graphics) {
        if (!graphic->RaycastTarget()) continue;
        const RectTransform* rect = graphic->CachedRectTransform();
        if (rect && !rect->UnchangedSince(made)) return false;
    }
    return true;
}

void GraphicRaycaster::RefreshHitRects(detail::UiState& state) {
    const bool stand = HitRectsStand(state);
    state.hitRectsTransformStamp = Transform::ChangeStamp();
    if (stand) return;
    state.hitRectsVersion = state.hitTargetsVersion;
    state.hitBounds.clear();
    state.turnedHitRects.clear();
    detail::PlacementCache& placements = state.placements;
    placements.NewPass();
    const std::vector<Graphic*>& graphics = state.graphics;
    const size_t count = graphics.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + 2 * kFetchAhead < count) PrefetchGraphic(*graphics[i + 2 * kFetchAhead]);
        if (i + kFetchAhead < count) PrefetchPlacementInputs(*graphics[i + kFetchAhead]);
        Graphic* graphic = graphics[i];
        if (!graphic->RaycastTarget()) continue;
        const RectTransform* rect = graphic->CachedRectTransform();
        if (!rect) continue;
        const detail::PlanarPlacement& placement = placements.OfRect(*rect);
        if (!placement.hasRect) continue;
        const Vector4 padding = graphic->RaycastPadding();
        if (!placement.Unturned()) {
            state.turnedHitRects.push_back({placement, padding, graphic});
            continue;
        }
        // The same sums as the placement's own test, so that both agree to the last bit.
        const Rect& r = placement.rect;
        state.hitBounds.push_back({placement.a * (r.XMin() + padding.x) + placement.tx,
                                   placement.a * (r.XMax() - padding.z) + placement.tx,
                                   placement.d * (r.YMin() + padding.y) + placement.ty,
                                   placement.d * (r.YMax() - padding.w) + placement.ty, graphic});
    }
}

void GraphicRaycaster::RaycastGraphics(Vector2 screenPoint, std::vector<RaycastResult>& results,
                                       const GraphicRaycaster* only) {
    detail::UiState& state = detail::UiState::Get();
    RefreshHitRects(state);

    // The cheap test first, over one flat list: is the point inside the rect? All four comparisons are
    // made, without a branch between them: which of them fails differs from one rect to the next.
    // Kept from call to call, per thread: a raycast allocates only while its lists grow.
    thread_local ScratchVector<Graphic*> insideKept;
    thread_local ScratchVector<Hit> hitsKept;
    auto inside = insideKept.Borrow();
    for (const detail::UiState::HitBounds& bounds : state.hitBounds) {
        const bool insideX = (screenPoint.x >= bounds.xMin) & (screenPoint.x < bounds.xMax);
        const bool insideY = (screenPoint.y >= bounds.yMin) & (screenPoint.y < bounds.yMax);
        if (insideX & insideY) inside->push_back(bounds.graphic);
    }
    for (const detail::UiState::TurnedHitRect& turned : state.turnedHitRects) {
        if (turned.placement.Contains(screenPoint, turned.padding)) inside->push_back(turned.graphic);
    }

    auto hits = hitsKept.Borrow();
    for (Graphic* graphic : inside) {
        const detail::CanvasChain chain = detail::ChainOf(graphic->Owner());
        if (chain.hidden || !chain.root || !chain.raycaster) continue;
        if (only && chain.raycaster != only) continue;
        if (!graphic->Raycast(screenPoint)) continue;
        hits->push_back({graphic, chain.raycaster, detail::DrawOrder::Of(chain, graphic->GetTransform())});
    }
    std::sort(hits.begin(), hits.end(),
              [](const Hit& a, const Hit& b) { return detail::DrawnAbove(a.order, b.order); });

    const int hitCount = static_cast<int>(hits->size());
    for (int i = 0; i < hitCount; ++i) {
        const Hit& hit = (*hits)[static_cast<size_t>(i)];
        RaycastResult result;
        result.gameObject = &hit.graphic->Owner();
        result.module = hit.raycaster;
        result.index = i;
        result.depth = hitCount - i;
        result.sortingOrder = hit.order.sortingOrder;
        result.renderPriority = hit.order.renderPriority;
        result.screenPosition = screenPoint;
        Vector3 world{screenPoint.x, screenPoint.y, 0};
        if (const RectTransform* rect = hit.graphic->CachedRectTransform())
            RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screenPoint, world);
        result.worldPosition = world;
        results.push_back(std::move(result));
    }
}

}  // namespace engine
