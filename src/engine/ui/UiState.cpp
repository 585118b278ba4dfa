/*
 * Runs the interface's update in the engine's draw phase and collects the layout roots and
 * graphics that wait for it. The queues hold references that are tested before use, so an object
 * gone in the meantime is skipped. Layouts run before graphics, so that meshes are built after the
 * rects have their sizes.
 */
#include "engine/ui/UiState.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/StableSort.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::detail {

namespace {
// Counts ancestors: a root has depth 0, its grandchild 2.
int DepthOf(const Transform& transform) {
    int depth = 0;
    for (const Transform* up = transform.Parent(); up; up = up->Parent())
        ++depth;
    return depth;
}
}  // namespace

UiState::UiState()
    : screenSize(static_cast<float>(CanvasScreen::kDefaultWidth),
                 static_cast<float>(CanvasScreen::kDefaultHeight)),
      dpi(CanvasScreen::kDefaultDpi) {
    Engine::Current().DrawPhase().Subscribe([this] { PerformUpdate(); });
}

UiState& UiState::Get() {
    return Engine::Current().Service<UiState>();
}

void UiState::DriveRootCanvases() {
    for (Canvas* canvas : canvasesDriven_.Copy(canvases))
        canvas->DriveScreenRect();
}

void UiState::PerformUpdate() {
    // A call made from inside an update returns at once and leaves the work to the one running.
    if (updating) return;
    updating = true;
    DriveRootCanvases();
    for (LayoutGroup* group : groupsChecked_.Copy(layoutGroups))
        group->CheckChildren();
    // Each queue is taken whole and left with the emptied storage of the last frame: marks made while it is
    // worked through wait for the next update.
    auto deferred = rectsTaken_.Borrow();
    // Done before layoutQueue is taken, so roots queued by these marks are still rebuilt in this
    // update.
    deferred->swap(deferredLayout);
    for (const Ref<RectTransform>& rect : deferred) {
        if (rect) LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }

    // Outer layouts first: they size the rects the inner ones fill.
    auto layouts = rectsTaken_.Borrow();
    layouts->swap(layoutQueue);
    // Cleared together with the queue; an id left behind would keep its root from being queued
    // again.
    queuedLayoutIds.clear();
    // Dead references must go before the sort, whose comparison dereferences both sides.
    std::erase_if(*layouts, [](const Ref<RectTransform>& rect) { return !rect; });
    StableSort(layouts.begin(), layouts.end(), [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) {
        return DepthOf(*a) < DepthOf(*b);
    });
    for (const Ref<RectTransform>& rect : layouts) {
        // Tested again here because an earlier rebuild in this loop may have destroyed or
        // deactivated the object.
        if (rect && rect->Owner().ActiveInHierarchy()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }

    auto dirty = graphicsTaken_.Borrow();
    dirty->swap(graphicQueue);
    for (const Ref<Graphic>& graphic : dirty) {
        if (graphic && graphic->IsActive()) graphic->Rebuild();
    }
    updating = false;
}

void UiState::QueueLayout(RectTransform& root) {
    // The insert fails for an id already present, so a root marked three times is queued once.
    if (!queuedLayoutIds.insert(root.InstanceId()).second) return;
    layoutQueue.emplace_back(&root);
}

void UiState::QueueGraphic(Graphic& graphic) {
    graphicQueue.emplace_back(&graphic);
}

}  // namespace engine::detail
