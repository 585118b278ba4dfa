#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/draw/FrameBuildingBackend.h"
#include "engine/math/Color.h"
#include "engine/platform/sdl/GlText.h"

struct SDL_Window;

namespace engine::sdl {

class GlProgram;
class GlTargetCache;
class GlText;
class GlTextureCache;

// Draws the engine's frames with OpenGL 3.3 (core profile, functions through libepoxy) into a window's
// context, current on the calling thread: each camera pass into the screen or its render texture's frame
// buffer (whose colours are then read back into the texture's CPU copy), the interface on top with masks
// as scissor rectangles and labels set in the font, then the window's buffers are swapped. Without a
// window it draws all the same and shows nothing (benchmarks).
class GlRenderBackend final : public FrameBuildingBackend {
public:
    GlRenderBackend(SDL_Window* window, std::string fontPath);
    ~GlRenderBackend() override;
    GlRenderBackend(const GlRenderBackend&) = delete;
    GlRenderBackend& operator=(const GlRenderBackend&) = delete;

    // False when the shaders did not build (logged); it then draws nothing.
    bool Valid() const;

    // Reads every presented frame back from the frame buffer before it is shown.
    void SetCaptureFrames(bool capture) { capture_ = capture; }
    // The last frame read back, row by row from the bottom.
    const std::vector<Color32>& CapturedPixels() const { return captured_; }
    int CapturedWidth() const { return capturedWidth_; }
    int CapturedHeight() const { return capturedHeight_; }

protected:
    void Submit(const DrawFrame& frame) override;

private:
    void DrawPassItems(const DrawFrame& frame, const DrawPass& pass);
    void DrawOverlay(const DrawFrame& frame);
    void DrawItem(const engine::DrawItem& item);
    void DrawLabel(const DrawText& text);
    void DrawLabelSprite(const DrawTextSprite& sprite, const GlText::SpriteBox& box, float left, float top,
                         float alpha);
    void Capture(int width, int height);

    SDL_Window* window_;
    std::unique_ptr<GlProgram> program_;
    // Before the textures, which show what was drawn into the targets.
    std::unique_ptr<GlTargetCache> targets_;
    std::unique_ptr<GlTextureCache> textures_;
    std::unique_ptr<GlText> text_;
    unsigned vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    unsigned labelArray_ = 0, labelVertices_ = 0, labelIndices_ = 0;
    struct Uniforms {
        int model, viewProjection, textureTransform, color, lit, lightDirection, lightColor, ambient, texture;
    } uniforms_{};
    bool capture_ = false;
    std::vector<Color32> captured_;
    std::vector<float> spriteAspects_;
    std::vector<GlText::Tint> tints_;
    int capturedWidth_ = 0, capturedHeight_ = 0;
};

}  // namespace engine::sdl
