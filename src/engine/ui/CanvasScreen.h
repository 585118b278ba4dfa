#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// The size of the screen that root canvases cover, in pixels. The game (or a test, or the window runner)
// sets it; root canvases and canvas scalers follow at once. It is per engine, so every test starts with the
// default landscape screen.
class CanvasScreen {
public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;
    static constexpr float kDefaultDpi = 96;

    static int Width();
    static int Height();
    static Vector2 Size();
    // Sizes below one pixel are taken as one pixel.
    static void SetSize(int width, int height);
    static float Dpi();
    static void SetDpi(float dpi);
};

}  // namespace engine
