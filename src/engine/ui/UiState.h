#pragma once

// The interface module's per-engine state: the registries of enabled canvases, graphics, raycasters,
// selectables and layout groups, and the work queued for the next canvas update. Internal to the module.

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ScratchVector.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/RectPlacement.h"

namespace engine {

class BaseRaycaster;
class Canvas;
class CanvasScaler;
class Graphic;
class LayoutGroup;
class NavigationScope;
class RectTransform;
class Selectable;

namespace detail {

struct UiState {
    UiState();
    UiState(const UiState&) = delete;
    UiState& operator=(const UiState&) = delete;

    static UiState& Get();

    // Once per frame, before drawing: root canvases follow the screen, layouts are rebuilt, then the meshes
    // of graphics marked dirty.
    void PerformUpdate();
    void QueueLayout(RectTransform& root);
    void QueueGraphic(Graphic& graphic);
    void DriveRootCanvases();

    Vector2 screenSize;
    float dpi;

    std::vector<Graphic*> graphics;  // enabled graphics; each knows its slot
    std::vector<Canvas*> canvases;
    std::vector<CanvasScaler*> scalers;
    std::vector<BaseRaycaster*> raycasters;
    std::vector<Selectable*> selectables;
    std::vector<LayoutGroup*> layoutGroups;
    // Installed navigation scopes, the current one last.
    std::vector<NavigationScope*> navigationScopes;

    std::vector<Ref<RectTransform>> layoutQueue;
    std::unordered_set<int64_t> queuedLayoutIds;
    // Marks from layout groups during a rebuild, taken up at the next update.
    std::vector<Ref<RectTransform>> deferredLayout;
    std::vector<Ref<Graphic>> graphicQueue;
    PlacementCache placements;
    // Where every raycast target lies on the screen, for the pointer hit pass: unturned rects as bounds (the
    // raycast padding taken off), turned ones with their whole placement. The lists stand while no transform
    // has changed and no graphic has come, gone or changed how it takes hits.
    struct HitBounds {
        float xMin, xMax, yMin, yMax;
        Graphic* graphic;
    };
    struct TurnedHitRect {
        PlanarPlacement placement;
        Vector4 padding;
        Graphic* graphic;
    };
    std::vector<HitBounds> hitBounds;
    std::vector<TurnedHitRect> turnedHitRects;
    uint64_t hitRectsTransformStamp = 0;
    uint64_t hitTargetsVersion = 1;
    uint64_t hitRectsVersion = 0;
    void HitTargetsChanged() { ++hitTargetsVersion; }
    bool performingLayout = false;
    bool updating = false;

private:
    // The update's working lists, kept from frame to frame.
    ScratchVector<Canvas*> canvasesDriven_;
    ScratchVector<LayoutGroup*> groupsChecked_;
    ScratchVector<Ref<RectTransform>> rectsTaken_;
    ScratchVector<Ref<Graphic>> graphicsTaken_;
};

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    for (T* existing : list) {
        if (existing == item) return;
    }
    list.push_back(item);
}

template <class T>
void RemoveItem(std::vector<T*>& list, const T* item) {
    std::erase(list, item);
}

}  // namespace detail
}  // namespace engine
