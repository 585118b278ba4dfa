#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

namespace engine {

class Graphic;

// One graphic as a drawing backend puts it on the screen.
struct CanvasDraw {
    const Graphic* graphic = nullptr;
    // From the graphic's local space (where its mesh lies) to screen pixels from the bottom left.
    Matrix4x4 toScreen;
    // Multiplies the colours of the graphic's mesh (which carry its own colour): its tint, and the alpha of
    // the canvas groups above it.
    Color color;
    // The screen rectangle the masks above the graphic leave it, in pixels; nothing when none clips it.
    std::optional<Rect> clip;
};

// The graphics of every canvas in drawing order, bottom first: the order pointer hits are found in,
// reversed. Hidden graphics are left out: under a disabled canvas, fully transparent, the graphic of a mask
// that does not show it, or clipped away entirely, and everything under a world-space canvas (a part of the
// scene, not of the screen). Masks (Mask and RectMask2D) clip what lies below them in the hierarchy to their
// rects, nested masks to the overlap. Canvases of the screen-space modes are laid on the screen as overlay
// canvases are (their world x and y are screen pixels), as pointer hits take them.
class CanvasDrawList {
public:
    // Brings layouts and meshes up to date first.
    static std::vector<CanvasDraw> Collect();
};

}  // namespace engine
