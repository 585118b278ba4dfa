#pragma once

namespace engine {

// The render pipeline's values for the running engine.
class RenderPipeline {
public:
    // The share of the screen's resolution the scene is drawn at, 0.1 to 2 (1: full resolution).
    static float RenderScale();
    static void SetRenderScale(float scale);
};

}  // namespace engine
