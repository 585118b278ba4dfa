#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Texture;
class RenderTexture;

// Copies and draws between textures on the CPU copies of their pixels. Sources without CPU pixels (an
// unreadable texture, a render texture not created) draw nothing.
class Graphics {
public:
    // Fills the whole target with the source stretched over it (each target pixel samples the source
    // through scale and offset: uv × scale + offset). Creates the target when needed.
    static void Blit(const Texture& source, RenderTexture& destination);
    static void Blit(const Texture& source, RenderTexture& destination, Vector2 scale, Vector2 offset);
    // Pixel for pixel between textures of the same size (false otherwise, or without CPU pixels).
    static bool CopyTexture(const Texture& source, Texture& destination);
    // Draws the source rectangle (0..1 texture coordinates) of the texture into the screen rectangle, in the
    // coordinates GL's matrix sets, onto the active render target, blended over what is there by the
    // texture's alpha. The texture is drawn upright whichever way the matrix counts y.
    static void DrawTexture(Rect screenRect, const Texture& texture);
    static void DrawTexture(Rect screenRect, const Texture& texture, Rect sourceRect);
};

}  // namespace engine
