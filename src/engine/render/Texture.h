#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };
enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };

namespace detail {
// Byte to channel as Color's own conversion does it (byte / 255), looked up: sampling converts a lot.
struct ByteChannels {
    float values[256];
    constexpr ByteChannels() : values() {
        for (int i = 0; i < 256; ++i)
            values[i] = static_cast<float>(i) / 255.0f;
    }
};
inline constexpr ByteChannels kByteChannels{};
}  // namespace detail

// What every texture has: a size, how it is addressed outside 0..1 and how it is filtered. Textures whose
// pixels live on the CPU (readable 2D textures, created render textures) can be sampled here too, which is
// what blits, draws and read-backs use.
class Texture {
public:
    virtual ~Texture() = default;

    std::string name;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The size of one texel in 0..1 texture coordinates.
    Vector2 TexelSize() const;

    // Getters carry "Get" where the property shares its name with a type.
    TextureWrapMode GetWrapMode() const { return wrapModeU_; }
    // Both axes.
    void SetWrapMode(TextureWrapMode mode) { wrapModeU_ = wrapModeV_ = mode; }
    TextureWrapMode WrapModeU() const { return wrapModeU_; }
    void SetWrapModeU(TextureWrapMode mode) { wrapModeU_ = mode; }
    TextureWrapMode WrapModeV() const { return wrapModeV_; }
    void SetWrapModeV(TextureWrapMode mode) { wrapModeV_ = mode; }
    FilterMode GetFilterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode) { filterMode_ = mode; }
    int AnisoLevel() const { return anisoLevel_; }
    void SetAnisoLevel(int level) { anisoLevel_ = level; }
    float MipMapBias() const { return mipMapBias_; }
    void SetMipMapBias(float bias) { mipMapBias_ = bias; }

    // Whether the pixels can be read on the CPU right now.
    bool HasCpuPixels() const { return CpuPixels() != nullptr; }
    // Those pixels, row by row from the bottom, Width() × Height() of them (what a backend uploads);
    // nothing without CPU pixels.
    const Color32* ReadablePixels() const { return CpuPixels(); }
    // The texel at whole coordinates, which the wrap mode brings into range. Clear without CPU pixels.
    Color Texel(int x, int y) const;
    // Texture coordinates (0..1 across the texture, rows from the bottom): the nearest texel, or the four
    // around the point blended. Both honour the wrap mode.
    Color SamplePoint(float u, float v) const;
    Color SampleBilinear(float u, float v) const;
    // By the filter mode: point sampling for Point, bilinear otherwise.
    Color Sample(float u, float v) const;

    // Moves whenever the pixels a graphics device should show may have changed: a backend that keeps its own
    // copy of the texture renews it when the version it copied is no longer the texture's.
    virtual int PixelsVersion() const = 0;

    // The same conversions as Color's and Color32's own (bytes over 255; channels clamped to 0..1, scaled
    // by 255 and rounded half to even), inlined for the per-pixel loops of textures.
    static Color ToColor(Color32 color) {
        const auto& channels = detail::kByteChannels.values;
        return {channels[color.r], channels[color.g], channels[color.b], channels[color.a]};
    }
    static Color32 ToColor32(const Color& color) {
        return {ChannelToByte(color.r), ChannelToByte(color.g), ChannelToByte(color.b),
                ChannelToByte(color.a)};
    }

protected:
    Texture(int width, int height) : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {}
    Texture(const Texture&) = default;
    Texture& operator=(const Texture&) = default;

    // Row by row from the bottom, Width() × Height() entries; nothing when the CPU holds no pixels.
    virtual const Color32* CpuPixels() const = 0;

    int width_;
    int height_;

private:
    static uint8_t ChannelToByte(float channel) {
        float scaled = (channel > 1.0f ? 1.0f : channel) * 255.0f;
        if (!(scaled > 0.0f)) scaled = 0.0f;  // also for a channel that is not a number
        // Between 2^23 and 2^24 the floats are the whole numbers: adding 2^23 rounds the scaled channel half
        // to even, and the low bits of the sum are then that whole number.
        return static_cast<uint8_t>(std::bit_cast<uint32_t>(scaled + 8388608.0f));
    }
    static int Wrap(int coordinate, int size, TextureWrapMode mode);
    Color TexelFrom(const Color32* pixels, int x, int y) const;

    TextureWrapMode wrapModeU_ = TextureWrapMode::Repeat;
    TextureWrapMode wrapModeV_ = TextureWrapMode::Repeat;
    FilterMode filterMode_ = FilterMode::Bilinear;
    int anisoLevel_ = 1;
    float mipMapBias_ = 0;
};

}  // namespace engine
