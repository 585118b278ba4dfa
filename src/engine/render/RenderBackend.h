#pragma once

#include <vector>

namespace engine {

class Camera;
class Renderer;

struct RenderFrameInfo {
    int frame = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    // The share of the screen resolution the scene is drawn at (0.5: half width and height).
    float renderScale = 1;
};

// Where drawing goes: a window's graphics device, or nothing at all. The engine calls it at its draw phase:
// BeginFrame, one DrawCamera per enabled camera in depth order, EndFrame. Cameras rendered on request (by
// Camera::Render) reach DrawCamera whenever that happens, also between frames.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void BeginFrame(const RenderFrameInfo& frame) = 0;
    // The renderers the camera sees (its culling mask and view), in draw order: render queue, then sorting
    // order. The camera's target texture is nothing for the screen.
    virtual void DrawCamera(const Camera& camera, const std::vector<const Renderer*>& visible) = 0;
    virtual void EndFrame() = 0;
    // A backend that draws nothing has no use for the draw order: its cameras get what they see unsorted,
    // in the order the renderers joined.
    virtual bool NeedsDrawOrder() const { return true; }
    // A backend that draws nothing may take no list at all: its cameras hand it none, no renderer's bounds
    // are measured for it, and whether a renderer is visible is worked out only when someone asks.
    virtual bool TakesVisibleRenderers() const { return true; }
};

// Draws nothing and takes no list of renderers; it only counts, which headless runs and tests read.
class NullRenderBackend final : public RenderBackend {
public:
    void BeginFrame(const RenderFrameInfo& /*frame*/) override { ++frames_; }
    void DrawCamera(const Camera& /*camera*/, const std::vector<const Renderer*>& /*visible*/) override {
        ++cameraDraws_;
    }
    void EndFrame() override {}
    bool NeedsDrawOrder() const override { return false; }
    bool TakesVisibleRenderers() const override { return false; }

    int Frames() const { return frames_; }
    int CameraDraws() const { return cameraDraws_; }

private:
    int frames_ = 0;
    int cameraDraws_ = 0;
};

}  // namespace engine
