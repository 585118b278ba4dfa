#pragma once

#include "engine/math/Color.h"

namespace engine {

// The immediate drawing state of the running engine: the rectangle that texture draws (Graphics::DrawTexture)
// map onto the active render target, and clearing it.
class GL {
public:
    // Saves and restores the drawing rectangle.
    static void PushMatrix();
    static void PopMatrix();
    // 0..1 across the target (the starting state).
    static void LoadOrtho();
    // Pixels of the active target (or the screen), origin at the bottom left.
    static void LoadPixelMatrix();
    // Any rectangle: left..right across, bottom..top up; top below bottom counts y downwards.
    static void LoadPixelMatrix(float left, float right, float bottom, float top);
    // Clears the active render target's colour (depth lives with the backend).
    static void Clear(bool clearDepth, bool clearColor, Color backgroundColor, float depth = 1.0f);
};

}  // namespace engine
