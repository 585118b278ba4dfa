#pragma once

#include <memory>

#include "engine/math/Vector2.h"

namespace engine {
class RenderTexture;
class Texture;
class Texture2D;
}  // namespace engine

namespace courtrover {

// Draws several textures or parts of them into one render texture and reads the result back as a new
// texture (characters' kit textures, team-flag textures). One merger per combine.
class GameEngineTextureMerger {
public:
    // Makes the target active with a pixel matrix whose origin is the top left.
    std::shared_ptr<engine::RenderTexture> CreateCombinedRenderTexture(engine::Vector2 size);
    // The whole texture stretched over the whole target, shifted by the offset (pixels).
    void CombineTexture(engine::RenderTexture& renderTexture, const engine::Texture& texture,
                        engine::Vector2 offset);
    // The source rectangle (0..1 texture coordinates) into the target rectangle (pixels).
    void CombineTexturePart(const engine::Texture& texture, engine::Vector2 offset, engine::Vector2 size,
                            engine::Vector2 offsetSource, engine::Vector2 sizeSource);
    // The combined picture as a new texture, uploaded and no longer readable; ends the combine.
    std::shared_ptr<engine::Texture2D> GetCombinedTexture(
        const std::shared_ptr<engine::RenderTexture>& renderTexture);
    void FinishCombine(const std::shared_ptr<engine::RenderTexture>& renderTexture);
};

}  // namespace courtrover
