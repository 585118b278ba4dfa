#include "engine/render/Graphics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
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

Color32 Lerp(Color32 from, Color32 to, uint32_t share) {
    return std::bit_cast<Color32>(Lerp(std::bit_cast<uint32_t>(from), std::bit_cast<uint32_t>(to), share));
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

// A source row over the target's, eight pixels at a time where they are all opaque (a straight copy).
void OverRow(const Color32* source, Color32* target, size_t count) {
    constexpr size_t kBlock = 8;
    size_t i = 0;
    for (; i + kBlock <= count; i += kBlock) {
        uint8_t opaque = 255;
        for (size_t k = 0; k < kBlock; ++k)
            opaque &= source[i + k].a;
        if (opaque == 255) {
            std::memcpy(target + i, source + i, kBlock * sizeof(Color32));
            continue;
        }
        for (size_t k = 0; k < kBlock; ++k)
            Over(source[i + k], target[i + k]);
    }
    for (; i < count; ++i)
        Over(source[i], target[i]);
}

// Two rows blended by the second one's share in 256ths, channel by channel, as Lerp blends two colours: each
// channel's sum stays below 2^16, so sixteen-bit arithmetic is exact (and many channels go at once).
void LerpRows(const Color32* low, const Color32* high, uint32_t share, size_t count, Color32* out) {
    const auto* from = reinterpret_cast<const uint8_t*>(low);
    const auto* to = reinterpret_cast<const uint8_t*>(high);
    auto* blended = reinterpret_cast<uint8_t*>(out);
    const auto take = static_cast<uint16_t>(share), keep = static_cast<uint16_t>(256 - share);
    for (size_t i = 0; i < count * sizeof(Color32); ++i) {
        const auto sum = static_cast<uint16_t>(static_cast<uint16_t>(from[i] * keep) +
                                               static_cast<uint16_t>(to[i] * take) + 128);
        blended[i] = static_cast<uint8_t>(sum >> 8);
    }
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
    // A column run that reads one texel each, side by side: a source row is then already the row across.
    const bool straight = std::all_of(columns.begin(), columns.end(), [&](const Tap& tap) {
        return tap.share == 0 && tap.first == columns.front().first + static_cast<int>(&tap - columns.data());
    });
    // The blend is done across first, then between the rows: each source row is blended across once, into
    // one of two rows kept while the target rows read it, and a target row only blends two of those.
    const size_t span = columns.size();
    std::vector<Color32> kept[2] = {std::vector<Color32>(straight ? 0 : span),
                                    std::vector<Color32>(straight ? 0 : span)};
    int keptRow[2] = {-1, -1};
    // The row blended across, kept unless it was already; a newly kept row never takes the place of the
    // row the caller still reads (spare).
    const auto across = [&](int row, const Color32* spare) -> const Color32* {
        if (straight) return sourceRow(row) + columns.front().first;
        for (int slot = 0; slot < 2; ++slot)
            if (keptRow[slot] == row) return kept[slot].data();
        const int slot = kept[0].data() == spare ? 1 : 0;
        keptRow[slot] = row;
        const Color32* texels = sourceRow(row);
        Color32* blended = kept[slot].data();
        for (size_t i = 0; i < span; ++i) {
            const Tap& tap = columns[i];
            blended[i] = Lerp(texels[tap.first], texels[tap.second], tap.share);
        }
        return blended;
    };
    std::vector<Color32> between(span);
    std::vector<Color32>& pixels = target->ColorBuffer();
    for (int row = rowFrom; row < rowTo; ++row) {
        const Tap& up = rows[static_cast<size_t>(row - rowFrom)];
        const Color32* low = across(up.first, nullptr);
        const Color32* samples = low;
        if (up.share != 0 && up.second != up.first) {
            LerpRows(low, across(up.second, low), up.share, span, between.data());
            samples = between.data();
        }
        Color32* out = pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(target->Width());
        OverRow(samples, out + columnFrom, span);
    }
}

}  // namespace engine
