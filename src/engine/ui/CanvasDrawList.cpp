/*
 * Builds the list of visible interface graphics from back to front, each with its matrix, final
 * colour and clip rectangle. Collect first brings layouts up to date, then filters the registered
 * graphics by activity, canvas, alpha and clip, and finally sorts the survivors. In the clip
 * helpers an empty optional means unclipped, while a rectangle without area means that nothing
 * shows.
 */
#include "engine/ui/CanvasDrawList.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiState.h"

namespace engine {

namespace {

// The screen rectangle around a rect transform, shrunk by a padding (left, bottom, right, top).
Rect ScreenRect(const RectTransform& rect, Vector4 padding = {}) {
    // Takes the bounds of all four corners, so a rotated rect yields the upright box around it.
    // Padding larger than the rect collapses it to zero size instead of inverting it: 0 to 100
    // with 70 left and 50 right gives 70 to 70.
    Vector3 corners[4];
    rect.GetWorldCorners(corners);
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector3& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    return Rect::MinMaxRect(xMin + padding.x, yMin + padding.y, std::max(xMin + padding.x, xMax - padding.z),
                            std::max(yMin + padding.y, yMax - padding.w));
}

// Rectangles that do not meet give zero size, never a negative one: 0 to 10 and 20 to 30 become 20
// to 20.
Rect Overlap(Rect a, Rect b) {
    const float xMin = std::max(a.XMin(), b.XMin()), yMin = std::max(a.YMin(), b.YMin());
    return Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(a.XMax(), b.XMax())),
                            std::max(yMin, std::min(a.YMax(), b.YMax())));
}

// The rectangle of a mask on the object, when one clips what lies below it.
std::optional<Rect> MaskRect(const SceneObject& object) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object.GetTransform());
    if (!rect) return std::nullopt;
    // An active RectMask2D wins over a Mask on the same object, and only it brings padding.
    if (const auto* mask = object.GetComponent<RectMask2D>(); mask && mask->IsActive())
        return ScreenRect(*rect, mask->Padding());
    if (const auto* mask = object.GetComponent<Mask>(); mask && mask->MaskEnabled()) return ScreenRect(*rect);
    return std::nullopt;
}

std::optional<Rect> ClipOf(const Graphic& graphic) {
    std::optional<Rect> clip;
    // Starts at the parent, so a mask does not clip the graphic on its own object; all masks
    // further up are intersected.
    for (const Transform* at = graphic.GetTransform().Parent(); at; at = at->Parent()) {
        if (const auto rect = MaskRect(at->Owner())) clip = clip ? Overlap(*clip, *rect) : *rect;
    }
    return clip;
}

bool MaskHidesItsGraphic(const Graphic& graphic) {
    const auto* mask = graphic.Owner().GetComponent<Mask>();
    return mask && mask->MaskEnabled() && !mask->ShowMaskGraphic();
}

// Carries the sort key beside the draw; the key is dropped once the order is settled.
struct Entry {
    CanvasDraw draw;
    detail::DrawOrder order;
};

}  // namespace

std::vector<CanvasDraw> CanvasDrawList::Collect() {
    // Must run before anything is read, since pending layouts could still move rects. The loop
    // then walks the shared list itself, so nothing called in it may add or remove graphics.
    Canvas::ForceUpdateCanvases();
    std::vector<Entry> entries;
    for (const Graphic* graphic : detail::UiState::Get().graphics) {
        if (!graphic->IsActive() || MaskHidesItsGraphic(*graphic)) continue;
        const detail::CanvasChain chain = detail::ChainOf(graphic->Owner());
        // A world-space canvas belongs to the scene, seen only through a camera that renders it.
        if (chain.hidden || !chain.root || chain.root->GetRenderMode() == RenderMode::WorldSpace) continue;
        const Color tint = graphic->TintColor();
        const Color color{tint.r, tint.g, tint.b, tint.a * CanvasGroup::EffectiveAlpha(graphic->Owner())};
        // The graphic's own alpha is tested as well, so a fully transparent colour drops it
        // whatever the tint holds.
        if (color.a <= 0 || graphic->GetColor().a <= 0) continue;
        const std::optional<Rect> clip = ClipOf(*graphic);
        if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
        entries.push_back({{graphic, graphic->GetTransform().LocalToWorldMatrix(), color, clip},
                           detail::DrawOrder::Of(chain, graphic->GetTransform())});
    }
    // The arguments are swapped so that lower graphics come first. Being stable, the sort keeps
    // graphics that rank equal in their registered order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return detail::DrawnAbove(b.order, a.order); });
    std::vector<CanvasDraw> draws;
    draws.reserve(entries.size());
    for (Entry& entry : entries)
        draws.push_back(entry.draw);
    return draws;
}

}  // namespace engine
