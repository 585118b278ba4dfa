/*
 * Edits the drawing rectangle and the stack of its saved copies, both held by the current
 * RenderSystem; Graphics::DrawTexture reads that rectangle to place its pixels.
 */
#include "engine/render/GL.h"

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace engine {

void GL::PushMatrix() {
    RenderSystem& system = RenderSystem::Current();
    system.savedDrawingSpaces.push_back(system.drawingSpace);
}

void GL::PopMatrix() {
    RenderSystem& system = RenderSystem::Current();
    // An unmatched pop leaves the rectangle as it was; calling back() on an empty stack would be
    // undefined.
    if (system.savedDrawingSpaces.empty()) {
        Log::Error("GL: PopMatrix without a matching PushMatrix");
        return;
    }
    system.drawingSpace = system.savedDrawingSpaces.back();
    system.savedDrawingSpaces.pop_back();
}

void GL::LoadOrtho() {
    RenderSystem::Current().drawingSpace = {};
}

void GL::LoadPixelMatrix() {
    const auto target = RenderTexture::Active();
    // An 800 x 600 target gives 0..800 across and 0..600 up. The size is read once, so a later
    // change of target needs another call.
    const float width = static_cast<float>(target ? target->Width() : Screen::Width());
    const float height = static_cast<float>(target ? target->Height() : Screen::Height());
    LoadPixelMatrix(0, width, 0, height);
}

void GL::LoadPixelMatrix(float left, float right, float bottom, float top) {
    RenderSystem::Current().drawingSpace = {left, right, bottom, top};
}

void GL::Clear(bool /*clearDepth*/, bool clearColor, Color backgroundColor, float /*depth*/) {
    const auto target = RenderTexture::Active();
    // Without an active render texture nothing is cleared, not even the screen.
    if (clearColor && target) target->Clear(backgroundColor);
}

}  // namespace engine
