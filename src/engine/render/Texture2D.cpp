/*
 * Holds a texture's pixels on the CPU as four-byte colours and passes every write through the mask
 * of the texture's format, so that pixels_ only ever holds what the format can represent. Pixel
 * reads and writes first test readable_, and the block calls then test their rectangle and count
 * before touching a pixel. While the texture is readable, pixels_ has one entry per pixel of
 * width_ × height_, which Index relies on. Changing pixels does not alter the version number: only
 * Apply raises it, and it may also drop the pixels, after which a Reinitialize is needed to make
 * the texture usable again.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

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
    // Filled here rather than in the initialiser list because Stored reads format_, which is
    // declared after pixels_ and so is set later. The start colour depends on the format: RGB24
    // begins as opaque black, Alpha8 as white with alpha 0.
    std::fill(pixels_.begin(), pixels_.end(), Stored(Color32(0, 0, 0, 0)));
}

int Texture2D::MipmapCount() const {
    if (!mipChain_) return 1;
    int levels = 1;
    // The longer side decides, and odd sizes round down: 256 × 64 takes eight halvings and gives 9
    // levels, 5 × 3 goes 5, 2, 1 and gives 3.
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
    // A block of zero width or height passes, even right at the far edge; it then needs a count of
    // 0.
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

void Texture2D::ChannelMask::Copy(const Color32* in, Color32* out, size_t count) const {
    // Through whole words: GCC does not vectorise the bit_cast of the four-byte struct.
    for (size_t i = 0; i < count; ++i) {
        uint32_t word;
        std::memcpy(&word, static_cast<const void*>(in + i), sizeof word);
        // The word is read before it is written back at the same index, which is what lets out be
        // the same array as in.
        word = (word & kept) | fixed;
        std::memcpy(static_cast<void*>(out + i), &word, sizeof word);
    }
}

Texture2D::ChannelMask Texture2D::StoredChannels() const {
    // Building the masks from colours rather than from hexadecimal words keeps them right for
    // either byte order, since pixels are converted to words the same way.
    const auto bits = [](Color32 color) { return std::bit_cast<uint32_t>(color); };
    switch (format_) {
        case TextureFormat::RGB24:
        case TextureFormat::RGB565:
            // The colour (10, 20, 30, 40) is stored as (10, 20, 30, 255) here, as (255, 255, 255,
            // 40) for Alpha8 and as (10, 0, 0, 255) for R8.
            return {bits({255, 255, 255, 0}), bits({0, 0, 0, 255})};
        case TextureFormat::Alpha8:
            return {bits({0, 0, 0, 255}), bits({255, 255, 255, 0})};
        case TextureFormat::R8:
            return {bits({255, 0, 0, 0}), bits({0, 0, 0, 255})};
        case TextureFormat::RGBA32:
        case TextureFormat::ARGB32:
            break;
    }
    // Keeping all bits and fixing none is the pair KeepsEverything looks for.
    return {bits({255, 255, 255, 255}), 0};
}

Color32 Texture2D::Stored(Color32 color) const {
    return StoredChannels().Apply(color);
}

Color Texture2D::GetPixel(int x, int y) const {
    // An unreadable texture gives the same clear colour that a transparent pixel could, so only
    // the log tells them apart.
    if (!CheckReadable()) return Color::Clear();
    return Texel(x, y);
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (!CheckReadable()) return;
    // Unlike a block that sticks out, a single pixel outside is dropped without a log entry.
    // Without this test a too large x would land in a later row.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[Index(x, y)] = Stored(ToColor32(color));
}

std::vector<Color> Texture2D::GetPixels() const {
    return GetPixels(0, 0, width_, height_);
}

std::vector<Color> Texture2D::GetPixels(int x, int y, int blockWidth, int blockHeight) const {
    std::vector<Color> colors;
    // The count handed over is the block's own area, so only the rectangle is really tested. A
    // refused block and one of zero size both return an empty vector.
    if (!CheckReadable() || !CheckBlock(x, y, blockWidth, blockHeight, Area(blockWidth, blockHeight))) {
        return colors;
    }
    colors.reserve(Area(blockWidth, blockHeight));
    for (int row = y; row < y + blockHeight; ++row) {
        const Color32* in = pixels_.data() + Index(x, row);
        for (int column = 0; column < blockWidth; ++column)
            colors.push_back(ToColor(in[column]));
    }
    return colors;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    SetPixels(0, 0, width_, height_, colors);
}

void Texture2D::SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors) {
    if (!CheckReadable() || !CheckBlock(x, y, blockWidth, blockHeight, colors.size())) return;
    // Fetched once per call, so the switch over the format does not run for each pixel.
    const ChannelMask stored = StoredChannels();
    const Color* in = colors.data();
    for (int row = y; row < y + blockHeight; ++row) {
        // The input is packed without gaps while the output restarts at the block's left edge in
        // each row: a 2 × 2 block at (1, 1) of a texture 4 wide fills entries 5, 6, 9 and 10.
        Color32* out = pixels_.data() + Index(x, row);
        for (int column = 0; column < blockWidth; ++column)
            out[column] = stored.Apply(ToColor32(*in++));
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
    const ChannelMask stored = StoredChannels();
    const Color32* in = colors.data();
    for (int row = y; row < y + blockHeight; ++row, in += blockWidth)
        stored.Copy(in, pixels_.data() + Index(x, row), static_cast<size_t>(blockWidth));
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
    // The refusal comes before the first assignment, so a bad size leaves the texture as it was.
    // format_ must be set before the fill below, because Stored masks the clear colour with the
    // new format.
    width_ = width;
    height_ = height;
    format_ = format;
    mipChain_ = hasMipMap;
    // A texture that was made unreadable gets a CPU copy again: its old pixels are gone either way.
    readable_ = true;
    pixels_.assign(Area(width, height), Stored(Color32(0, 0, 0, 0)));
    return true;
}

bool Texture2D::Reinitialize(int width, int height, std::vector<Color32>&& colors) {
    if (width < 1 || height < 1) {
        Log::Error("Texture2D: Invalid size for texture '" + name + "'");
        return false;
    }
    // Both refusals come before colors is touched, so the caller still has its pixels after a
    // false result.
    if (colors.size() != Area(width, height)) {
        Log::Error("Texture2D: Pixel count does not match the size of texture '" + name + "'");
        return false;
    }
    width_ = width;
    height_ = height;
    readable_ = true;
    const ChannelMask stored = StoredChannels();
    // The format stays as it was, and its mask is applied in place, in the caller's buffer.
    // Formats that keep all four channels skip this pass, leaving only the move.
    if (!stored.KeepsEverything()) stored.Copy(colors.data(), colors.data(), colors.size());
    pixels_ = std::move(colors);
    return true;
}

namespace {

// Where one destination column (or row) samples the source: the two source pixels either side of the
// sample position, clamped to the edges, and the share of the way from the lower one to the upper one.
struct Tap {
    // At an edge lower and upper are the same pixel, and the weight then makes no difference.
    size_t lower;
    size_t upper;
    float weight;
};

int ClampedIndex(int index, int size) {
    // The size must be at least 1: with size 0, index 0 would give -1. Scale ensures this by not
    // sampling an empty texture.
    return index < 0 ? 0 : (index >= size ? size - 1 : index);
}

// Each destination pixel samples at its centre, (i + 0.5) / count of the way across; bilinearly, source
// pixel centres are half a pixel in. The positions are the sampler's own, worked out once per column and
// once per row instead of once per pixel.
std::vector<Tap> BilinearTaps(int count, int size) {
    std::vector<Tap> taps(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float position = along * static_cast<float>(size) - 0.5f;
        // Floor, not a plain cast, because the position can be negative. Going from 2 pixels to 4,
        // the first position is -0.25: floor gives -1 and weight 0.75, and both neighbours clamp
        // to pixel 0. A cast would give 0 and a weight of -0.25, mixing in pixel 1 the wrong way.
        const int lower = static_cast<int>(std::floor(position));
        taps[static_cast<size_t>(i)] = {static_cast<size_t>(ClampedIndex(lower, size)),
                                        static_cast<size_t>(ClampedIndex(lower + 1, size)),
                                        position - static_cast<float>(lower)};
    }
    return taps;
}

std::vector<size_t> PointTaps(int count, int size) {
    std::vector<size_t> taps(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const float along = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // From 4 pixels to 2 the positions are 1 and 3. The clamp below catches a product that
        // float rounding lifts to the size itself.
        const int index = static_cast<int>(std::floor(along * static_cast<float>(size)));
        taps[static_cast<size_t>(i)] = static_cast<size_t>(ClampedIndex(index, size));
    }
    return taps;
}

}  // namespace

bool Texture2D::Scale(int width, int height, FilterMode mode) {
    if (!CheckReadable()) return false;
    if (width < 1 || height < 1) {
        Log::Error("Texture2D: Invalid size for texture '" + name + "'");
        return false;
    }
    // Resampling reads up to the edges, never around them, whatever the texture's own wrap mode. An empty
    // texture samples as clear.
    const ChannelMask stored = StoredChannels();
    // The result needs its own buffer, as the old pixels are still being read while it is filled.
    std::vector<Color32> resized(Area(width, height), stored.Apply(ToColor32(Color::Clear())));
    if (!pixels_.empty()) {
        const size_t sourceWidth = static_cast<size_t>(width_);
        Color32* out = resized.data();
        if (mode == FilterMode::Point) {
            const std::vector<size_t> columns = PointTaps(width, width_);
            for (const size_t row : PointTaps(height, height_)) {
                const Color32* in = pixels_.data() + row * sourceWidth;
                for (const size_t column : columns)
                    *out++ = stored.Apply(in[column]);
            }
        } else {
            const std::vector<Tap> columns = BilinearTaps(width, width_);
            // The temporary vector of row taps lives until the loop ends, so the references into
            // it stay valid.
            for (const Tap& row : BilinearTaps(height, height_)) {
                const Color32* bottom = pixels_.data() + row.lower * sourceWidth;
                const Color32* top = pixels_.data() + row.upper * sourceWidth;
                for (const Tap& column : columns) {
                    // Blends along the lower and the upper source row first, then between the two
                    // results. The unclamped blend is enough because the tap weights already lie
                    // between 0 and 1.
                    const Color below = Color::LerpUnclamped(ToColor(bottom[column.lower]),
                                                             ToColor(bottom[column.upper]), column.weight);
                    const Color above = Color::LerpUnclamped(ToColor(top[column.lower]),
                                                             ToColor(top[column.upper]), column.weight);
                    *out++ = stored.Apply(ToColor32(Color::LerpUnclamped(below, above, row.weight)));
                }
            }
        }
    }
    // The old size is needed for the taps and the row offsets above, so size and pixels are
    // replaced together only at the end.
    width_ = width;
    height_ = height;
    pixels_ = std::move(resized);
    return true;
}

void Texture2D::Apply(bool /*updateMipmaps*/, bool makeNoLongerReadable) {
    // Counts even when the texture is already unreadable, so PixelsVersion changes with each call.
    ++applyCount_;
    if (makeNoLongerReadable) {
        readable_ = false;
        // Swapping with an empty temporary gives the memory back; clear() would keep the capacity.
        // The width and height remain known.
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
    // Rounds down, also below zero: an x of -0.5 starts at column -1, and a width of 2.7 copies 2
    // columns.
    const int sourceX = Mathf::FloorToInt(source.x);
    const int sourceY = Mathf::FloorToInt(source.y);
    const int columns = Mathf::FloorToInt(source.width);
    const int rows = Mathf::FloorToInt(source.height);
    for (int row = 0; row < rows; ++row) {
        const int fromY = sourceY + row, toY = destY + row;
        if (fromY < 0 || fromY >= target->Height() || toY < 0 || toY >= height_) continue;
        for (int column = 0; column < columns; ++column) {
            const int fromX = sourceX + column, toX = destX + column;
            // Pixels outside either picture are skipped without shifting the rest: with source x
            // -1, destX 0 and 3 columns, source columns 0 and 1 land in columns 1 and 2, and
            // column 0 keeps its old colour.
            if (fromX < 0 || fromX >= target->Width() || toX < 0 || toX >= width_) continue;
            pixels_[Index(toX, toY)] = Stored(target->GetPixel32(fromX, fromY));
        }
    }
}

}  // namespace engine
