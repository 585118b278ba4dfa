#pragma once

// Where rect transforms land on the screen, computed from the public transform values in one walk down from
// the root. Internal to the module: the pointer hit pass asks this for every graphic, so it avoids the
// transform's own world matrix (which rebuilds every parent's rect on the way up) whenever the chain turns
// only about z; any other rotation falls back to the full matrix.

#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class RectTransform;
class Transform;

namespace detail {

// Maps a point (x, y, 0) of a transform's local space to world x and y.
struct PlanarPlacement {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Rect rect;             // the local rect, for rect transforms
    bool hasRect = false;  // the transform is a rect transform
    bool planar = true;    // every rotation up the chain is about z only

    Vector2 ToWorld(Vector2 local) const {
        return {a * local.x + c * local.y + tx, b * local.x + d * local.y + ty};
    }
    // Neither turned nor flipped: the rect's sides stay parallel to the screen's.
    bool Unturned() const { return b == 0 && c == 0 && a > 0 && d > 0; }
    // False when the rect is seen edge-on.
    bool ToLocal(Vector2 world, Vector2& local) const;
    // The rect shrunk by the padding (left, bottom, right, top) contains the world point.
    bool Contains(Vector2 world, Vector4 padding = {}) const {
        if (!hasRect) return false;
        const float xMin = rect.XMin() + padding.x, xMax = rect.XMax() - padding.z;
        const float yMin = rect.YMin() + padding.y, yMax = rect.YMax() - padding.w;
        if (Unturned()) {
            // Unturned and unflipped, the common case: compare in world space, without dividing. All four
            // comparisons are made, without a branch between them: which of them fails differs from one
            // graphic to the next, so branches would be guessed wrong.
            const bool insideX = (world.x >= a * xMin + tx) & (world.x < a * xMax + tx);
            const bool insideY = (world.y >= d * yMin + ty) & (world.y < d * yMax + ty);
            return insideX & insideY;
        }
        Vector2 local;
        if (!ToLocal(world, local)) return false;
        return local.x >= xMin && local.x < xMax && local.y >= yMin && local.y < yMax;
    }
};

PlanarPlacement PlacementOf(const Transform& transform);

// Placements of the parents met during one pass, so that siblings share the walk up. The answers are
// references into the cache, valid until the next call: the pass reads them at once. (Handing placements
// back by value costs more than computing them: a copy of a result just written stalls the processor.)
class PlacementCache {
public:
    PlacementCache();
    void NewPass();
    const PlanarPlacement& Of(const Transform& transform);
    // A rect transform's placement using the cached placement of its parent.
    const PlanarPlacement& OfRect(const RectTransform& rect);

private:
    struct Slot {
        const Transform* key = nullptr;
        uint32_t generation = 0;
        PlanarPlacement placement;
    };
    Slot* Find(const Transform* key);
    const PlanarPlacement& ParentPlacement(const Transform& transform);
    // The last few placements computed outside the table: a graphic's children usually follow it.
    const PlanarPlacement* Recent(const Transform* key) const;
    PlanarPlacement& NextRecent(const Transform* key, const PlanarPlacement& keep);

    static constexpr size_t kRecent = 4;
    const Transform* recentKeys_[kRecent] = {};
    PlanarPlacement recent_[kRecent];
    size_t recentNext_ = 0;
    std::vector<Slot> slots_;
    uint32_t generation_ = 1;
    size_t used_ = 0;
};

}  // namespace detail
}  // namespace engine
