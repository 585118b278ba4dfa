#include "engine/ui/UiState.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScreen.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::detail {

namespace {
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
    for (Canvas* canvas : std::vector<Canvas*>(canvases))
        canvas->DriveScreenRect();
}

void UiState::PerformUpdate() {
    if (updating) return;
    updating = true;
    DriveRootCanvases();
    for (LayoutGroup* group : std::vector<LayoutGroup*>(layoutGroups))
        group->CheckChildren();
    for (const Ref<RectTransform>& rect : std::exchange(deferredLayout, {})) {
        if (rect) LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }

    // Outer layouts first: they size the rects the inner ones fill.
    std::vector<Ref<RectTransform>> layouts = std::move(layoutQueue);
    layoutQueue.clear();
    queuedLayoutIds.clear();
    std::erase_if(layouts, [](const Ref<RectTransform>& rect) { return !rect; });
    std::stable_sort(
        layouts.begin(), layouts.end(),
        [](const Ref<RectTransform>& a, const Ref<RectTransform>& b) { return DepthOf(*a) < DepthOf(*b); });
    for (const Ref<RectTransform>& rect : layouts) {
        if (rect && rect->Owner().ActiveInHierarchy()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    }

    std::vector<Ref<Graphic>> dirty = std::move(graphicQueue);
    graphicQueue.clear();
    for (const Ref<Graphic>& graphic : dirty) {
        if (graphic && graphic->IsActive()) graphic->Rebuild();
    }
    updating = false;
}

void UiState::QueueLayout(RectTransform& root) {
    if (!queuedLayoutIds.insert(root.InstanceId()).second) return;
    layoutQueue.emplace_back(&root);
}

void UiState::QueueGraphic(Graphic& graphic) {
    graphicQueue.emplace_back(&graphic);
}

}  // namespace engine::detail
