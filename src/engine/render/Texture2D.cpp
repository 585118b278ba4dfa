#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/RenderTexture.h"

namespace engine {

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear)
    : Texture(width, height),
      pixels_(Area(width, height)),
      format_(format),
      mipChain_(mipChain),
      linear_(linear) {
    std::fill(pixels_.begin(), pixels_.end(), Stored(Color32(0, 0, 0, 0)));
}

int Texture2D::MipmapCount() const {
    if (!mipChain_) return 1;
    int levels = 1;
    for (int size = std::max(width_, height_); size > 1; size /= 2)
        ++levels;
    return levels;
}

bool Texture2D::CheckReadable() const {
    if (readable_) return true;
    Log::Error("Texture2D: Texture '" + name + "' is not readable");
    return false;
}

bool Texture2D::CheckBlock(int x, int y, int blockWidth, int blockHeight, size_t count) const {
    if (x < 0 || y < 0 || blockWidth < 0 || blockHeight < 0 || x + blockWidth > width_ ||
        y + blockHeight > height_) {
        Log::Error("Texture2D: Block outside of texture '" + name + "'");
        return false;
    }
    if (count != Area(blockWidth, blockHeight)) {
        Log::Error("Texture2D: Pixel count does not match the block of texture '" + name + "'");
        return false;
    }
    return true;
}

Color32 Texture2D::Stored(Color32 color) const {
    switch (format_) {
        case TextureFormat::RGB24:
        case TextureFormat::RGB565:
            return {color.r, color.g, color.b, 255};
        case TextureFormat::Alpha8:
            return {255, 255, 255, color.a};
        case TextureFormat::R8:
            return {color.r, 0, 0, 255};
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
            break;
    }
    return color;
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!CheckReadable()) return Color::Clear();
    return Texel(x, y);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (!CheckReadable()) return;
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[Index(x, y)] = Stored(ToColor32(color));
}

std::vector<Color> Texture2D::GetPixels() const {
    return GetPixels(0, 0, width_, height_);
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    std::vector<Color> colors;
    if (!CheckReadable() || !CheckBlock(x, y, blockWidth, blockHeight, Area(blockWidth, blockHeight))) {
        return colors;
    }
    colors.reserve(Area(blockWidth, blockHeight));
    for (int row = y; row < y + blockHeight; ++row) {
        for (int column = x; column < x + blockWidth; ++column)
            colors.push_back(ToColor(pixels_[Index(column, row)]));
    }
    return colors;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    SetPixels(0, 0, width_, height_, colors);
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors) {
    if (!CheckReadable() || !CheckBlock(x, y, blockWidth, blockHeight, colors.size())) return;
    size_t next = 0;
    for (int row = y; row < y + blockHeight; ++row) {
        for (int column = x; column < x + blockWidth; ++column)
            pixels_[Index(column, row)] = Stored(ToColor32(colors[next++]));
    }
}

std::vector<Color32> Texture2D::GetPixels32() const {
    if (!CheckReadable()) return {};
    return pixels_;
}

void Texture2D::SetPixels32(const std::vector<Color32>& colors) {
    SetPixels32(0, 0, width_, height_, colors);
}

void Texture2D::SetPixels32(int x, int y, int blockWidth, int blockHeight,
                            const std::vector<Color32>& colors) {
    if (!CheckReadable() || !CheckBlock(x, y, blockWidth, blockHeight, colors.size())) return;
    size_t next = 0;
    for (int row = y; row < y + blockHeight; ++row) {
        for (int column = x; column < x + blockWidth; ++column)
            pixels_[Index(column, row)] = Stored(colors[next++]);
    }
}

void Texture2D::Fill(Color color) {
    if (!CheckReadable()) return;
    std::fill(pixels_.begin(), pixels_.end(), Stored(ToColor32(color)));
}

bool Texture2D::Reinitialize(int width, int height) {
    return Reinitialize(width, height, format_, mipChain_);
}

bool Texture2D::Reinitialize(int width, int height, TextureFormat format, bool hasMipMap) {
    if (width < 1 || height < 1) {
        Log::Error("Texture2D: Invalid size for texture '" + name + "'");
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = format;
    mipChain_ = hasMipMap;
    // A texture that was made unreadable gets a CPU copy again: its old pixels are gone either way.
    readable_ = true;
    pixels_.assign(Area(width, height), Stored(Color32(0, 0, 0, 0)));
    return true;
}

bool Texture2D::Scale(int width, int height, FilterMode mode) {
    if (!CheckReadable()) return false;
    if (width < 1 || height < 1) {
        Log::Error("Texture2D: Invalid size for texture '" + name + "'");
        return false;
    }
    // Resampling reads up to the edges, never around them, whatever the texture's own wrap mode.
    const TextureWrapMode wrapU = WrapModeU(), wrapV = WrapModeV();
    SetWrapMode(TextureWrapMode::Clamp);
    std::vector<Color32> resized(Area(width, height));
    for (int y = 0; y < height; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            const Color color = mode == FilterMode::Point ? SamplePoint(u, v) : SampleBilinear(u, v);
            resized[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
                Stored(ToColor32(color));
        }
    }
    SetWrapModeU(wrapU);
    SetWrapModeV(wrapV);
    width_ = width;
    height_ = height;
    pixels_ = std::move(resized);
    return true;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    ++applyCount_;
    if (makeNoLongerReadable) {
        readable_ = false;
        std::vector<Color32>().swap(pixels_);
    }
}

void Texture2D::ReadPixels(Rect source, int destX, int destY, bool /*recalculateMipMaps*/) {
    if (!CheckReadable()) return;
    const std::shared_ptr<RenderTexture> target = RenderTexture::Active();
    if (!target || !target->IsCreated()) {
        Log::Warning("Texture2D: ReadPixels without an active render texture reads nothing");
        return;
    }
    const int sourceX = Mathf::FloorToInt(source.x);
    const int sourceY = Mathf::FloorToInt(source.y);
    const int columns = Mathf::FloorToInt(source.width);
    const int rows = Mathf::FloorToInt(source.height);
    for (int row = 0; row < rows; ++row) {
        const int fromY = sourceY + row, toY = destY + row;
        if (fromY < 0 || fromY >= target->Height() || toY < 0 || toY >= height_) continue;
        for (int column = 0; column < columns; ++column) {
            const int fromX = sourceX + column, toX = destX + column;
            if (fromX < 0 || fromX >= target->Width() || toX < 0 || toX >= width_) continue;
            pixels_[Index(toX, toY)] = Stored(target->GetPixel32(fromX, fromY));
        }
    }
}

}  // namespace engine
