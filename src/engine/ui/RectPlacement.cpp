/*
 * Computes the map from a transform's local plane to world x and y by composing each transform
 * onto its parent's placement. PlacementOf recurses to the root for a single answer, while
 * PlacementCache remembers parents in a hash table, with a small ring for overflow and for OfRect
 * results. Cached entries are not checked against the transforms, so NewPass has to run before
 * placements are read again after something moved.
 */
#include "engine/ui/RectPlacement.h"

#include <cmath>
#include <functional>
#include <typeinfo>

#include "engine/core/Transform.h"

namespace engine::detail {

namespace {
// Must stay a power of two, because Find wraps its index with a bit mask.
constexpr size_t kCacheSlots = 1024;
// At most 768 slots are filled in a pass, so probing soon meets a free one.
constexpr size_t kCacheLimit = kCacheSlots * 3 / 4;
constexpr float kFlatTolerance = 1e-6f;

bool TurnsOnlyAboutZ(Quaternion q) {
    return std::fabs(q.x) < kFlatTolerance && std::fabs(q.y) < kFlatTolerance;
}

PlanarPlacement FromMatrix(const Transform& transform, const RectTransform* rect) {
    const Matrix4x4 m = transform.LocalToWorldMatrix();
    PlanarPlacement p;
    p.a = m.m00;
    p.b = m.m10;
    p.c = m.m01;
    p.d = m.m11;
    p.tx = m.m03;
    p.ty = m.m13;
    // Marks the subtree too: Compose sends the children of a non-planar parent through the full
    // matrix as well.
    p.planar = false;
    if (rect) {
        p.rect = rect->GetRect();
        p.hasRect = true;
    }
    return p;
}

// The placement of a transform under a parent placed as given (the identity for a root).
// The result never shares memory with the parent's placement.
void Compose(const PlanarPlacement& parent, const Transform& transform, const RectTransform* rect,
             PlanarPlacement& p) {
    const Quaternion q = transform.LocalRotation();
    if (!parent.planar || !TurnsOnlyAboutZ(q)) {
        p = FromMatrix(transform, rect);
        return;
    }
    // The target may be a reused slot, so both flags are written anew. For a plain transform an
    // old rect can remain, and hasRect guards it.
    p.hasRect = false;
    p.planar = true;
    Vector2 position;
    if (rect) {
        const Rect parentRect = parent.hasRect ? parent.rect : Rect{};
        const Vector2 anchorMin = rect->AnchorMin();
        const Vector2 anchorMax = rect->AnchorMax();
        const Vector2 pivot = rect->Pivot();
        const Vector2 sizeDelta = rect->SizeDelta();
        // The anchors take a share of the parent and the delta is added: a parent 800 wide,
        // anchors 0.25 to 0.75 and a delta of -20 give 380. With a pivot of 0.5 the rect then
        // starts at x -190.
        const Vector2 size{parentRect.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                           parentRect.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
        p.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
        p.hasRect = true;
        position = rect->AnchoredPosition();
        if (parent.hasRect) {
            // The anchored position counts from the pivot's point between the anchors. For a
            // parent rect from -400 to 400 and the same anchors and pivot, that is -400 + 800 *
            // 0.5 = 0.
            position.x +=
                parentRect.x + parentRect.width * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x);
            position.y +=
                parentRect.y + parentRect.height * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y);
        }
    } else {
        const Vector3 local = transform.LocalPosition();
        position = {local.x, local.y};
    }
    // For a unit quaternion about z, z and w are the sine and cosine of half the angle, which
    // these double-angle formulas turn into the full one. At 90 degrees both are about 0.707,
    // giving cosine 0 and sine 1.
    const float cosine = 1 - 2 * q.z * q.z;
    const float sine = 2 * q.z * q.w;
    const Vector3 scale = transform.LocalScale();
    const float l00 = cosine * scale.x, l01 = -sine * scale.y;
    const float l10 = sine * scale.x, l11 = cosine * scale.y;
    p.a = parent.a * l00 + parent.c * l10;
    p.b = parent.b * l00 + parent.d * l10;
    p.c = parent.a * l01 + parent.c * l11;
    p.d = parent.b * l01 + parent.d * l11;
    p.tx = parent.a * position.x + parent.c * position.y + parent.tx;
    p.ty = parent.b * position.x + parent.d * position.y + parent.ty;
}

// The identity, kept in static storage so that ParentPlacement can return a reference to it for
// roots.
const PlanarPlacement kScreen;

// Rect transforms are final, so the exact type tells them apart (cheaper than a cast through the hierarchy).
const RectTransform* AsRect(const Transform& transform) {
    return typeid(transform) == typeid(RectTransform) ? static_cast<const RectTransform*>(&transform)
                                                      : nullptr;
}
}  // namespace

bool PlanarPlacement::ToLocal(Vector2 world, Vector2& local) const {
    const float determinant = a * d - b * c;
    // A zero scale on one axis also lands here; local is then left unwritten.
    if (std::fabs(determinant) < 1e-12f) return false;
    const float x = world.x - tx;
    const float y = world.y - ty;
    local = {(d * x - c * y) / determinant, (-b * x + a * y) / determinant};
    return true;
}

PlanarPlacement PlacementOf(const Transform& transform) {
    const Transform* parent = transform.Parent();
    const PlanarPlacement above = parent ? PlacementOf(*parent) : PlanarPlacement{};
    PlanarPlacement placement;
    Compose(above, transform, AsRect(transform), placement);
    return placement;
}

PlacementCache::PlacementCache() : slots_(kCacheSlots) {}

const PlanarPlacement* PlacementCache::Recent(const Transform* key) const {
    for (size_t i = 0; i < kRecent; ++i) {
        if (recentKeys_[i] == key) return &recent_[i];
    }
    return nullptr;
}

PlanarPlacement& PlacementCache::NextRecent(const Transform* key, const PlanarPlacement& keep) {
    // Never the slot of the parent being read.
    if (&recent_[recentNext_] == &keep) recentNext_ = (recentNext_ + 1) % kRecent;
    const size_t index = recentNext_;
    recentNext_ = (recentNext_ + 1) % kRecent;
    recentKeys_[index] = key;
    return recent_[index];
}

void PlacementCache::NewPass() {
    for (const Transform*& key : recentKeys_)
        key = nullptr;
    // Raising the generation makes all slots free without touching them. When the counter wraps to
    // 0 the slots are cleared, so that none from long ago can match a reused number.
    if (++generation_ == 0) {
        for (Slot& slot : slots_)
            slot = {};
        generation_ = 1;
    }
    used_ = 0;
}

// Returns the key's slot, or else the first one not used in this pass; the caller tells them apart
// by the generation. Slots are not freed within a pass, so a free one proves the key is absent.
PlacementCache::Slot* PlacementCache::Find(const Transform* key) {
    size_t index = std::hash<const Transform*>{}(key) >> 4;
    for (size_t probe = 0; probe < kCacheSlots; ++probe) {
        Slot& slot = slots_[(index + probe) & (kCacheSlots - 1)];
        if (slot.generation != generation_ || slot.key == key) return &slot;
    }
    return nullptr;
}

const PlanarPlacement& PlacementCache::ParentPlacement(const Transform& transform) {
    const Transform* parent = transform.Parent();
    return parent ? Of(*parent) : kScreen;
}

const PlanarPlacement& PlacementCache::Of(const Transform& transform) {
    if (const PlanarPlacement* recent = Recent(&transform)) return *recent;
    Slot* slot = Find(&transform);
    if (slot && slot->generation == generation_) return slot->placement;
    // The reference stays good while the child is written, as slots_ never grows and NextRecent
    // avoids the parent's ring entry.
    const PlanarPlacement& parent = ParentPlacement(transform);
    // The walk up may have taken the slot found above; look again.
    slot = used_ < kCacheLimit ? Find(&transform) : nullptr;
    if (slot) {
        slot->key = &transform;
        slot->generation = generation_;
        ++used_;
        Compose(parent, transform, AsRect(transform), slot->placement);
        return slot->placement;
    }
    PlanarPlacement& placement = NextRecent(&transform, parent);
    Compose(parent, transform, AsRect(transform), placement);
    return placement;
}

// Computes afresh instead of looking the rect up, and stores the result in the ring rather than
// the table. Children asking for this parent next find it through Recent, and rects without
// children use up no slots.
const PlanarPlacement& PlacementCache::OfRect(const RectTransform& rect) {
    const PlanarPlacement& parent = ParentPlacement(rect);
    PlanarPlacement& placement = NextRecent(&rect, parent);
    Compose(parent, rect, &rect, placement);
    return placement;
}

}  // namespace engine::detail
