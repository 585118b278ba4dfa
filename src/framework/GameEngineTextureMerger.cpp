/*
 * Combines textures through shared graphics state: a render texture becomes the active target
 * under a pixel matrix, draws land in it, and its pixels are read back into a new texture. The
 * order is create, draw, then read back or finish. Finishing clears the active target, so combines
 * cannot be nested.
 */
#include "framework/GameEngineTextureMerger.h"

#include <cmath>

#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace courtrover {

std::shared_ptr<engine::RenderTexture> GameEngineTextureMerger::CreateCombinedRenderTexture(
    engine::Vector2 size) {
    // Fractions are cut off and each side is at least 1: a size of (0.5, 300.7) gives a 1 x 300
    // target.
    const int width = std::max(1, static_cast<int>(size.x));
    const int height = std::max(1, static_cast<int>(size.y));
    auto target =
        std::make_shared<engine::RenderTexture>(width, height, 0, engine::RenderTextureFormat::ARGB32);
    target->Create();
    engine::RenderTexture::SetActive(target);
    engine::GL::PushMatrix();
    engine::GL::LoadPixelMatrix(0, static_cast<float>(width), static_cast<float>(height), 0);
    return target;
}

void GameEngineTextureMerger::CombineTexture(engine::RenderTexture& renderTexture,
                                             const engine::Texture& texture, engine::Vector2 offset) {
    // The target passed in supplies just the size; the draw goes to the active one. With a width
    // of 256 and an offset of 10, x runs from 10 to 266.
    engine::Graphics::DrawTexture(engine::Rect(offset.x, offset.y, static_cast<float>(renderTexture.Width()),
                                               static_cast<float>(renderTexture.Height())),
                                  texture);
}

void GameEngineTextureMerger::CombineTexturePart(const engine::Texture& texture, engine::Vector2 offset,
                                                 engine::Vector2 size, engine::Vector2 offsetSource,
                                                 engine::Vector2 sizeSource) {
    engine::Graphics::DrawTexture(engine::Rect(offset, size), texture,
                                  engine::Rect(offsetSource, sizeSource));
}

std::shared_ptr<engine::Texture2D> GameEngineTextureMerger::GetCombinedTexture(
    const std::shared_ptr<engine::RenderTexture>& renderTexture) {
    const int width = renderTexture->Width();
    const int height = renderTexture->Height();
    auto combined = std::make_shared<engine::Texture2D>(width, height, engine::TextureFormat::RGBA32, false);
    // Reads from the active target, so this must come before FinishCombine clears it.
    combined->ReadPixels(engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height)), 0, 0,
                         false);
    combined->Apply(false, true);
    FinishCombine(renderTexture);
    return combined;
}

void GameEngineTextureMerger::FinishCombine(const std::shared_ptr<engine::RenderTexture>& renderTexture) {
    // A null target skips the release, but the matrix is still popped, so each create needs
    // exactly one finish; GetCombinedTexture already does it.
    engine::RenderTexture::SetActive(nullptr);
    if (renderTexture) renderTexture->Release();
    engine::GL::PopMatrix();
}

}  // namespace courtrover
