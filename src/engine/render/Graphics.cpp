#include "engine/render/Graphics.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
Color32 BlendOver(Color source, Color32 target) {
    const Color under = Texture::ToColor(target);
    const float alpha = Mathf::Clamp01(source.a);
    Color blended = source * alpha + under * (1 - alpha);
    blended.a = alpha + under.a * (1 - alpha);
    return Texture::ToColor32(blended);
}
}  // namespace

void Graphics::Blit(const Texture& source, RenderTexture& destination) {
    Blit(source, destination, Vector2::One(), Vector2::Zero());
}

void Graphics::Blit(const Texture& source, RenderTexture& destination, Vector2 scale, Vector2 offset) {
    if (!destination.Create() || !source.HasCpuPixels()) return;
    std::vector<Color32>& pixels = destination.ColorBuffer();
    const int width = destination.Width(), height = destination.Height();
    for (int y = 0; y < height; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * scale.y + offset.y;
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * scale.x + offset.x;
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                Texture::ToColor32(source.Sample(u, v));
        }
    }
}

bool Graphics::CopyTexture(const Texture& source, Texture& destination) {
    if (source.Width() != destination.Width() || source.Height() != destination.Height()) return false;
    if (!source.HasCpuPixels()) return false;
    std::vector<Color32> pixels;
    pixels.reserve(static_cast<size_t>(source.Width()) * static_cast<size_t>(source.Height()));
    for (int y = 0; y < source.Height(); ++y) {
        for (int x = 0; x < source.Width(); ++x)
            pixels.emplace_back(source.Texel(x, y));
    }
    if (auto* texture = dynamic_cast<Texture2D*>(&destination)) {
        if (!texture->IsReadable()) return false;
        texture->SetPixels32(pixels);
        return true;
    }
    if (auto* target = dynamic_cast<RenderTexture*>(&destination)) {
        if (!target->Create()) return false;
        target->ColorBuffer() = std::move(pixels);
        return true;
    }
    return false;
}

void Graphics::DrawTexture(Rect screenRect, const Texture& texture) {
    DrawTexture(screenRect, texture, Rect(0, 0, 1, 1));
}

void Graphics::DrawTexture(Rect screenRect, const Texture& texture, Rect sourceRect) {
    const std::shared_ptr<RenderTexture> target = RenderTexture::Active();
    if (!target || !target->Create() || !texture.HasCpuPixels()) return;
    const RenderSystem::DrawingSpace space = RenderSystem::Current().drawingSpace;
    const float width = static_cast<float>(target->Width()), height = static_cast<float>(target->Height());
    // The rectangle's corners in target pixels (from the bottom left).
    auto toPixelX = [&](float x) { return (x - space.left) / (space.right - space.left) * width; };
    auto toPixelY = [&](float y) { return (y - space.bottom) / (space.top - space.bottom) * height; };
    const float x0 = std::min(toPixelX(screenRect.XMin()), toPixelX(screenRect.XMax()));
    const float x1 = std::max(toPixelX(screenRect.XMin()), toPixelX(screenRect.XMax()));
    const float y0 = std::min(toPixelY(screenRect.YMin()), toPixelY(screenRect.YMax()));
    const float y1 = std::max(toPixelY(screenRect.YMin()), toPixelY(screenRect.YMax()));
    if (x1 <= x0 || y1 <= y0) return;
    std::vector<Color32>& pixels = target->ColorBuffer();
    // Every target pixel whose centre lies inside the rectangle.
    const int columnFrom = std::max(0, Mathf::CeilToInt(x0 - 0.5f));
    const int columnTo = std::min(target->Width(), Mathf::CeilToInt(x1 - 0.5f));
    const int rowFrom = std::max(0, Mathf::CeilToInt(y0 - 0.5f));
    const int rowTo = std::min(target->Height(), Mathf::CeilToInt(y1 - 0.5f));
    for (int row = rowFrom; row < rowTo; ++row) {
        const float t = (static_cast<float>(row) + 0.5f - y0) / (y1 - y0);
        const float v = sourceRect.y + t * sourceRect.height;
        for (int column = columnFrom; column < columnTo; ++column) {
            const float s = (static_cast<float>(column) + 0.5f - x0) / (x1 - x0);
            const float u = sourceRect.x + s * sourceRect.width;
            Color32& pixel = pixels[static_cast<size_t>(row) * static_cast<size_t>(target->Width()) +
                                    static_cast<size_t>(column)];
            pixel = BlendOver(texture.Sample(u, v), pixel);
        }
    }
}

}  // namespace engine
