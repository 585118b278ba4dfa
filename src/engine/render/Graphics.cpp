#include "engine/render/Graphics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureWrap.h"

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

namespace {

// Where one target column (or row) reads the source: two texels and the second one's share, in 256ths (0 for
// the nearest texel alone).
struct Tap {
    int first = 0;
    int second = 0;
    uint32_t share = 0;
};

// The taps of the target pixels from..to whose centres lie between from and to of the drawn rectangle (p0,
// p1) over the source span start..start + size (texture coordinates) of a source texels long; false for a
// span too far out to address.
bool TapsAlong(int from, int to, float p0, float p1, float start, float size, int texels,
               TextureWrapMode mode, bool point, std::vector<Tap>& taps) {
    constexpr float kReach = 1 << 30;
    taps.resize(static_cast<size_t>(to - from));
    for (int i = from; i < to; ++i) {
        const float along = (static_cast<float>(i) + 0.5f - p0) / (p1 - p0);
        const float texel = (start + along * size) * static_cast<float>(texels) - (point ? 0.0f : 0.5f);
        if (!(texel > -kReach && texel < kReach)) return false;
        const float floor = std::floor(texel);
        const int whole = static_cast<int>(floor);
        Tap& tap = taps[static_cast<size_t>(i - from)];
        tap.first = WrapTexel(whole, texels, mode);
        tap.second = point ? tap.first : WrapTexel(whole + 1, texels, mode);
        tap.share = point ? 0 : static_cast<uint32_t>(std::lround((texel - floor) * 256.0f));
    }
    return true;
}

// Two colours blended by the second one's share in 256ths, two channels at a time in the halves of a word:
// the shares add up to 256, so neither half overflows into the other.
uint32_t Lerp(uint32_t from, uint32_t to, uint32_t share) {
    constexpr uint32_t kHalves = 0x00FF00FF, kRounding = 0x00800080;
    const uint32_t keep = 256 - share;
    const uint32_t even = (((from & kHalves) * keep + (to & kHalves) * share + kRounding) >> 8) & kHalves;
    const uint32_t odd =
        ((((from >> 8) & kHalves) * keep + ((to >> 8) & kHalves) * share + kRounding) >> 8) & kHalves;
    return even | (odd << 8);
}

// The four texels blended by the taps' shares: across each row, then between the rows.
Color32 Blend(Color32 a, Color32 b, Color32 c, Color32 d, uint32_t across, uint32_t up) {
    const auto word = [](Color32 color) { return std::bit_cast<uint32_t>(color); };
    return std::bit_cast<Color32>(Lerp(Lerp(word(a), word(b), across), Lerp(word(c), word(d), across), up));
}

// A see-through source colour over the target's; kept out of the pixel loops, where it is rare.
[[gnu::noinline]] Color32 Translucent(Color32 source, Color32 target) {
    return BlendOver(Texture::ToColor(source), target);
}

// A source colour over the target's: an opaque one replaces it, a clear one leaves it.
inline void Over(Color32 source, Color32& target) {
    if (source.a == 255)
        target = source;
    else if (source.a != 0)
        target = Translucent(source, target);
}

}  // namespace

void Graphics::DrawTexture(Rect screenRect, const Texture& texture, Rect sourceRect) {
    const std::shared_ptr<RenderTexture> target = RenderTexture::Active();
    if (!target || !target->Create() || !texture.HasCpuPixels()) return;
    if (texture.Width() <= 0 || texture.Height() <= 0) return;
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
    // Every target pixel whose centre lies inside the rectangle.
    const int columnFrom = std::max(0, Mathf::CeilToInt(x0 - 0.5f));
    const int columnTo = std::min(target->Width(), Mathf::CeilToInt(x1 - 0.5f));
    const int rowFrom = std::max(0, Mathf::CeilToInt(y0 - 0.5f));
    const int rowTo = std::min(target->Height(), Mathf::CeilToInt(y1 - 0.5f));
    if (columnTo <= columnFrom || rowTo <= rowFrom) return;
    // Each column's and each row's texels are found once: a pixel only blends the four it is given.
    const bool point = texture.GetFilterMode() == FilterMode::Point;
    std::vector<Tap> columns, rows;
    if (!TapsAlong(columnFrom, columnTo, x0, x1, sourceRect.x, sourceRect.width, texture.Width(),
                   texture.WrapModeU(), point, columns) ||
        !TapsAlong(rowFrom, rowTo, y0, y1, sourceRect.y, sourceRect.height, texture.Height(),
                   texture.WrapModeV(), point, rows))
        return;
    const Color32* source = texture.ReadablePixels();
    const auto sourceRow = [source, &texture](int row) {
        return source + static_cast<size_t>(row) * static_cast<size_t>(texture.Width());
    };
    // A column run that reads one texel each, side by side: a row on a texel row is then a straight copy.
    const bool straight = std::all_of(columns.begin(), columns.end(), [&](const Tap& tap) {
        return tap.share == 0 && tap.first == columns.front().first + static_cast<int>(&tap - columns.data());
    });
    std::vector<Color32>& pixels = target->ColorBuffer();
    for (int row = rowFrom; row < rowTo; ++row) {
        const Tap& up = rows[static_cast<size_t>(row - rowFrom)];
        const Color32* low = sourceRow(up.first);
        const Color32* high = sourceRow(up.second);
        Color32* out = pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(target->Width());
        if (straight && up.share == 0) {
            const Color32* from = low + columns.front().first;
            for (int column = columnFrom; column < columnTo; ++column)
                Over(from[column - columnFrom], out[column]);
            continue;
        }
        for (int column = columnFrom; column < columnTo; ++column) {
            const Tap& across = columns[static_cast<size_t>(column - columnFrom)];
            const Color32 sample = across.share == 0 && up.share == 0
                                       ? low[across.first]
                                       : Blend(low[across.first], low[across.second], high[across.first],
                                               high[across.second], across.share, up.share);
            Over(sample, out[column]);
        }
    }
}

}  // namespace engine
