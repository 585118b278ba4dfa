/*
 * Blends a strip's width and colour between their start and end values.
 */
#include "engine/render/StrokeRenderer.h"

#include "engine/math/Mathf.h"

namespace engine {

// Widths 1 and 3 with multiplier 2 give 4 at t = 0.5.
float StrokeRenderer::WidthAt(float t) const {
    return Mathf::Lerp(startWidth_, endWidth_, t) * widthMultiplier_;
}

Color StrokeRenderer::ColorAt(float t) const {
    return Color::Lerp(startColor_, endColor_, t);
}

}  // namespace engine
