#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Texture.h"

namespace engine {

// The declared pixel format. The CPU copy is always 8-bit RGBA; formats without some channels keep them
// fixed (no alpha: opaque; alpha only: white; red only: no green or blue, opaque).
enum class TextureFormat { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5, RGB565 = 7, R8 = 63 };

// A texture kept on the CPU as RGBA8 pixels, row by row from the bottom. Changes reach the graphics device
// with Apply(), which the texture counts. A texture made no longer readable drops its CPU pixels; pixel
// reads and writes on it then log an error and do nothing.
class Texture2D : public Texture {
public:
    Texture2D(int width, int height) : Texture2D(width, height, TextureFormat::RGBA32, true) {}
    Texture2D(int width, int height, TextureFormat format, bool mipChain, bool linear = false);
    Texture2D(const Texture2D&) = default;
    Texture2D& operator=(const Texture2D&) = default;

    const std::vector<Color32>& Pixels() const { return pixels_; }
    TextureFormat Format() const { return format_; }
    bool IsLinear() const { return linear_; }
    // 1 without a mip chain, else one level per halving down to 1 × 1.
    int MipmapCount() const;
    bool IsReadable() const { return readable_; }

    // Pixels by whole coordinates from the bottom left. Reads outside the texture go through the wrap
    // mode; writes outside it are ignored.
    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    // All pixels row by row from the bottom, or a block of them.
    std::vector<Color> GetPixels() const;
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;
    // The colours must cover the whole texture (the block); otherwise nothing changes and an error is logged.
    void SetPixels(const std::vector<Color>& colors);
    void SetPixels(int x, int y, int blockWidth, int blockHeight, const std::vector<Color>& colors);
    std::vector<Color32> GetPixels32() const;
    void SetPixels32(const std::vector<Color32>& colors);
    void SetPixels32(int x, int y, int blockWidth, int blockHeight, const std::vector<Color32>& colors);
    // Texture coordinates 0..1 from the bottom left, filtered between the four nearest pixels.
    Color GetPixelBilinear(float u, float v) const { return SampleBilinear(u, v); }
    // The nearest pixel.
    Color GetPixelPoint(float u, float v) const { return SamplePoint(u, v); }
    void Fill(Color color);

    // A new size (and format); the pixels are cleared. A size below 1 is refused (false).
    bool Reinitialize(int width, int height);
    bool Reinitialize(int width, int height, TextureFormat format, bool hasMipMap);
    // A new size holding these pixels (width × height of them, row by row), taken over without a copy, less
    // the format's fixed channels. A size below 1 or a count that does not match is refused (false) and
    // changes nothing.
    bool Reinitialize(int width, int height, std::vector<Color32>&& colors);
    // The older name of Reinitialize.
    bool Resize(int width, int height) { return Reinitialize(width, height); }
    // Resamples the picture to a new size: nearest pixel for Point, else bilinear between pixel centres.
    bool Scale(int width, int height, FilterMode mode);

    // Sends the pixels to the graphics device. With makeNoLongerReadable the CPU copy is dropped.
    void Apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int ApplyCount() const { return applyCount_; }
    // The device is sent the pixels on Apply alone.
    int PixelsVersion() const override { return applyCount_; }

    // Copies a rectangle of the active render texture (pixels from its bottom left) to (destX, destY).
    // Without an active render texture nothing is read (there is no CPU copy of the screen).
    void ReadPixels(Rect source, int destX, int destY, bool recalculateMipMaps = true);

protected:
    const Color32* CpuPixels() const override { return readable_ ? pixels_.data() : nullptr; }

private:
    static size_t Area(int width, int height) {
        return width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
    }
    bool CheckReadable() const;
    bool CheckBlock(int x, int y, int blockWidth, int blockHeight, size_t count) const;
    // What the format keeps of a colour: the channels it has, and fixed values for the others.
    struct ChannelMask {
        uint32_t kept;
        uint32_t fixed;
        Color32 Apply(Color32 color) const {
            return std::bit_cast<Color32>((std::bit_cast<uint32_t>(color) & kept) | fixed);
        }
        bool KeepsEverything() const { return kept == 0xFFFFFFFFu && fixed == 0; }
        // Stores count colours from in to out (which may be in itself).
        void Copy(const Color32* in, Color32* out, size_t count) const;
    };
    ChannelMask StoredChannels() const;
    Color32 Stored(Color32 color) const;
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x);
    }

    std::vector<Color32> pixels_;
    TextureFormat format_;
    bool mipChain_;
    bool linear_;
    bool readable_ = true;
    int applyCount_ = 0;
};

}  // namespace engine
