/*
 * Empties a frame's lists and its present flag, leaving the screen size to the next builder.
 */
#include "engine/draw/DrawFrame.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace engine {

void DrawFrame::Clear() {
    vertices.clear();
    indices.clear();
    items.clear();
    passes.clear();
    overlay.clear();
    texts.clear();
    present = false;
}

}  // namespace engine
