/*
 * Samples textures whose pixels are on the CPU. The public readers check for pixels and a non-zero
 * size, turn texture coordinates into whole texel coordinates through FloorOf, and leave it to
 * TexelFrom to wrap them and convert the colour; what cannot be read or addressed comes back
 * clear.
 */
#include "engine/render/Texture.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/TextureWrap.h"

namespace engine {

Vector2 Texture::TexelSize() const {
    return {width_ > 0 ? 1.0f / static_cast<float>(width_) : 0.0f,
            height_ > 0 ? 1.0f / static_cast<float>(height_) : 0.0f};
}

int Texture::Wrap(int coordinate, int size, TextureWrapMode mode) {
    return WrapTexel(coordinate, size, mode);
}

namespace {
// Whole coordinates of a sample position; positions too far out to address (or not numbers) give none.
bool FloorOf(float value, int& result) {
    // The limit of 2^30 keeps the cast within int's range and leaves room for the + 1 that
    // bilinear sampling adds.
    constexpr float kReach = 1 << 30;
    // Written as a negated test because comparisons with NaN are false, so NaN is turned away here
    // too.
    if (!(value > -kReach && value < kReach)) return false;
    result = static_cast<int>(std::floor(value));
    return true;
}
}  // namespace

// Needs non-null pixels and a size above zero, which the callers check. In a texture 4 wide,
// column 1 of row 2 is entry 2 * 4 + 1 = 9.
Color Texture::TexelFrom(const Color32* pixels, int x, int y) const {
    const int column = Wrap(x, width_, wrapModeU_);
    const int row = Wrap(y, height_, wrapModeV_);
    return ToColor(
        pixels[static_cast<size_t>(row) * static_cast<size_t>(width_) + static_cast<size_t>(column)]);
}

Color Texture::Texel(int x, int y) const {
    const Color32* pixels = CpuPixels();
    if (!pixels || width_ == 0 || height_ == 0) return Color::Clear();
    return TexelFrom(pixels, x, y);
}

Color Texture::SamplePoint(float u, float v) const {
    const Color32* pixels = CpuPixels();
    int x = 0, y = 0;
    if (!pixels || width_ == 0 || height_ == 0) return Color::Clear();
    // With width 4, u = 0.3 gives 1.2 and so texel 1; u = 1 gives 4, one past the end, which the
    // wrap mode brings back.
    if (!FloorOf(u * static_cast<float>(width_), x) || !FloorOf(v * static_cast<float>(height_), y)) {
        return Color::Clear();
    }
    return TexelFrom(pixels, x, y);
}

Color Texture::SampleBilinear(float u, float v) const {
    const Color32* pixels = CpuPixels();
    if (!pixels || width_ == 0 || height_ == 0) return Color::Clear();
    // Texel centres sit at half-texel offsets: u = 0.5 / width is exactly the first texel.
    const float x = u * static_cast<float>(width_) - 0.5f;
    const float y = v * static_cast<float>(height_) - 0.5f;
    int x0 = 0, y0 = 0;
    if (!FloorOf(x, x0) || !FloorOf(y, y0)) return Color::Clear();
    // How far the point lies from the lower texel centre towards the next. Flooring keeps this in
    // 0..1 below zero as well: u = 0 gives x = -0.5, x0 = -1 and tx = 0.5, an even blend of texel
    // 0 and the wrapped neighbour.
    const float tx = x - static_cast<float>(x0);
    const float ty = y - static_cast<float>(y0);
    Color corners[4];
    // All four corners must be inside, hence the + 1 tests; row[width_] is then the texel one row
    // up.
    if (x0 >= 0 && y0 >= 0 && x0 + 1 < width_ && y0 + 1 < height_) {
        // Inside the texture no wrapping is needed: the common case, read straight.
        const Color32* row =
            pixels + static_cast<size_t>(y0) * static_cast<size_t>(width_) + static_cast<size_t>(x0);
        corners[0] = ToColor(row[0]);
        corners[1] = ToColor(row[1]);
        corners[2] = ToColor(row[width_]);
        corners[3] = ToColor(row[width_ + 1]);
    } else {
        corners[0] = TexelFrom(pixels, x0, y0);
        corners[1] = TexelFrom(pixels, x0 + 1, y0);
        corners[2] = TexelFrom(pixels, x0, y0 + 1);
        corners[3] = TexelFrom(pixels, x0 + 1, y0 + 1);
    }
    const Color bottom = Color::LerpUnclamped(corners[0], corners[1], tx);
    const Color top = Color::LerpUnclamped(corners[2], corners[3], tx);
    return Color::LerpUnclamped(bottom, top, ty);
}

Color Texture::Sample(float u, float v) const {
    return filterMode_ == FilterMode::Point ? SamplePoint(u, v) : SampleBilinear(u, v);
}

}  // namespace engine
