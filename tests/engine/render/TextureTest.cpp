/*
 * Checks textures on the CPU side and the drawing that reads them. The first tests pin pixel
 * access, wrapping, filtering, scaling and reinitialising with small pictures whose results can be
 * worked out by hand. Scaling and colour blocks are also compared byte by byte with a plain
 * reference implementation, over pseudo-random pixels and several formats. The last group draws
 * textures into a render texture, which has to be made active before clearing, drawing or reading
 * back, and checks placement, blending and filtering. Pixel rows count from the bottom throughout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "kit/ReferencePixels.h"

using engine::Color;
using engine::Color32;
using engine::FilterMode;
using engine::Texture2D;
using engine::TextureWrapMode;

namespace {

const Color32 kRed{255, 0, 0, 255};
const Color32 kGreen{0, 255, 0, 255};
const Color32 kBlue{0, 0, 255, 255};
const Color32 kWhite{255, 255, 255, 255};

// 2 × 2, rows from the bottom: red green / blue white.
Texture2D Quad() {
    Texture2D texture(2, 2);
    texture.SetPixels32({kRed, kGreen, kBlue, kWhite});
    return texture;
}

// width × 1 with red channel 0, 60, 120, ... across.
Texture2D Ramp(int width) {
    // The step of 60 fits a byte up to x = 4 (240); a ramp wider than 5 would wrap around, as 300
    // becomes 44.
    Texture2D texture(width, 1);
    for (int x = 0; x < width; ++x)
        texture.SetPixel(x, 0, Color32(static_cast<uint8_t>(60 * x), 0, 0, 255));
    return texture;
}

// GetPixel() returns float channels, so the value is turned back into a byte for exact comparison.
uint8_t RedAt(const Texture2D& texture, int x, int y = 0) {
    return Color32(texture.GetPixel(x, y)).r;
}

TEST(Textures, PixelConversionsMatchTheColourTypesOwn) {
    // Red runs up while blue runs down, so each byte value is seen in two different channels.
    for (int byte = 0; byte < 256; ++byte) {
        const Color32 c(static_cast<uint8_t>(byte), 0, static_cast<uint8_t>(255 - byte), 128);
        EXPECT_EQ(engine::Texture::ToColor(c), Color(c)) << byte;
    }
    // Every half step (ties go to even), points either side of them, and values out of range.
    std::vector<float> channels = {-1, -0.0f, 1, 1.5f, 1e9f, std::numeric_limits<float>::quiet_NaN()};
    for (int step = 0; step <= 510; ++step) {
        // Even steps aim at whole bytes and odd ones at the middle between two: step 3 stands for
        // 1.5, which rounds to the even 2, while step 1 stands for 0.5 and rounds to 0.
        const float half = static_cast<float>(step) * 0.5f / 255.0f;
        channels.insert(channels.end(), {half, std::nextafter(half, 0.0f), std::nextafter(half, 1.0f)});
    }
    for (float channel : channels) {
        const Color color(channel, channel, channel, channel);
        // Bytes are compared, not floats, so the NaN entry can be checked like the others.
        EXPECT_EQ(engine::Texture::ToColor32(color), Color32(color)) << channel;
    }
    // A spread over every float, each sign and size, ordinary or not.
    for (uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 4099) {
        const float channel = std::bit_cast<float>(static_cast<uint32_t>(bits));
        const Color color(channel, 0.5f, 0, 1);
        // ASSERT stops at the first difference, where EXPECT could print a line for each of the
        // million values.
        ASSERT_EQ(engine::Texture::ToColor32(color), Color32(color)) << channel;
    }
}

TEST(Textures, PixelsAndBlocksRoundTripRowByRowFromTheBottom) {
    Texture2D texture(3, 2);
    texture.SetPixel(2, 1, Color::Red());
    texture.SetPixel(5, 5, Color::Green());  // outside: ignored
    EXPECT_EQ(Color32(texture.GetPixel(2, 1)), kRed);
    // Index = y * width + x = 1 * 3 + 2 = 5.
    EXPECT_EQ(texture.Pixels()[5], kRed) << "the last pixel of the top row";

    // The block covers columns 1 and 2 of both rows, with its own rows given from the bottom too:
    // blue goes into row 0 and white into row 1, over the red pixel set above.
    texture.SetPixels(1, 0, 2, 2, {Color::Blue(), Color::Blue(), Color::White(), Color::White()});
    const std::vector<Color> block = texture.GetPixels(1, 1, 2, 1);
    ASSERT_EQ(block.size(), 2u);
    EXPECT_EQ(Color32(block[0]), kWhite);
    EXPECT_EQ(Color32(block[1]), kWhite) << "the block overwrote the red pixel";
    EXPECT_EQ(Color32(texture.GetPixels()[1]), kBlue);
    EXPECT_EQ(texture.GetPixels32().size(), 6u);
}

// Two ways not to fit: one colour for four pixels, and a 2 × 2 block starting at (1, 1) that would
// reach past the edge. Each logs one error, and no part of the second block is written, not even
// the pixel that lies inside.
TEST(Textures, ABlockThatDoesNotFitChangesNothing) {
    testkit::LogCapture log;
    Texture2D texture = Quad();
    texture.SetPixels({Color::Black()});
    texture.SetPixels32(1, 1, 2, 2, {kBlue, kBlue, kBlue, kBlue});
    EXPECT_EQ(texture.GetPixels32(), (std::vector<Color32>{kRed, kGreen, kBlue, kWhite}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

// Mirror repeats with period 8 for four pixels: 4 reads 3, 5 reads 2 and 8 reads 0 again.
// MirrorOnce reflects a single time around zero and then clamps: -2 reads 1, -9 would be 8 and
// stops at 3, and 6 stops at 3.
TEST(Textures, ReadsOutsideTheTextureFollowTheWrapMode) {
    struct Case {
        TextureWrapMode mode;
        int x;
        int pixel;  // which pixel of the ramp is read
    };
    const Case cases[] = {
        {TextureWrapMode::Repeat, 4, 0},      {TextureWrapMode::Repeat, -1, 3},
        {TextureWrapMode::Clamp, 9, 3},       {TextureWrapMode::Clamp, -2, 0},
        {TextureWrapMode::Mirror, 4, 3},      {TextureWrapMode::Mirror, 5, 2},
        {TextureWrapMode::Mirror, -1, 0},     {TextureWrapMode::Mirror, 8, 0},
        {TextureWrapMode::MirrorOnce, -2, 1}, {TextureWrapMode::MirrorOnce, -9, 3},
        {TextureWrapMode::MirrorOnce, 6, 3},
    };
    Texture2D texture = Ramp(4);
    for (const Case& c : cases) {
        // The wrap mode matters when reading and leaves the stored pixels alone, so one texture
        // serves for all the cases.
        texture.SetWrapMode(c.mode);
        EXPECT_EQ(RedAt(texture, c.x), 60 * c.pixel) << "mode " << static_cast<int>(c.mode) << " at " << c.x;
    }
}

TEST(Textures, BilinearSamplingBlendsNeighboursAndPointSamplingPicksOne) {
    Texture2D texture = Quad();
    texture.SetWrapMode(TextureWrapMode::Clamp);
    // Texel centres are exact.
    EXPECT_EQ(Color32(texture.GetPixelBilinear(0.25f, 0.25f)), kRed);
    EXPECT_EQ(Color32(texture.GetPixelBilinear(0.75f, 0.75f)), kWhite);
    // The middle is the mean of all four.
    EXPECT_EQ(texture.GetPixelBilinear(0.5f, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // Half way between red and green along the bottom row.
    EXPECT_EQ(texture.GetPixelBilinear(0.5f, 0.25f), Color(0.5f, 0.5f, 0, 1));
    // Point sampling takes the floor of the position in pixels: (0.6, 0.4) * 2 = (1.2, 0.8), which
    // is pixel (1, 0), green.
    EXPECT_EQ(Color32(texture.GetPixelPoint(0.6f, 0.4f)), kGreen);
    EXPECT_EQ(Color32(texture.GetPixelPoint(0.4f, 0.6f)), kBlue);

    texture.SetFilterMode(FilterMode::Point);
    // Exactly on the border, 0.5 * 2 = 1, the higher pixel wins on both axes.
    EXPECT_EQ(Color32(texture.Sample(0.5f, 0.5f)), kWhite);
    texture.SetWrapMode(TextureWrapMode::Repeat);
    texture.SetFilterMode(FilterMode::Bilinear);
    // At u = 0 the position is half a pixel left of the first centre. Its left neighbour, column
    // -1, wraps round to column 1, so red and green mix in equal parts; clamping would give plain
    // red.
    EXPECT_EQ(texture.Sample(0, 0.25f), Color(0.5f, 0.5f, 0, 1)) << "repeat blends across the seam";
}

TEST(Textures, ScalingResamplesByPointOrBilinear) {
    Texture2D halved = Ramp(4);
    // The target centres 0.25 and 0.75 times 4 are 1 and 3, so pixels 1 (60) and 3 (180) are
    // picked.
    ASSERT_TRUE(halved.Scale(2, 1, FilterMode::Point));
    EXPECT_EQ(halved.Width(), 2);
    EXPECT_EQ(RedAt(halved, 0), 60);
    EXPECT_EQ(RedAt(halved, 1), 180);

    Texture2D smooth = Ramp(4);
    smooth.Scale(2, 1, FilterMode::Bilinear);
    // Target centres at 0.25 and 0.75 fall between source pixels 0-1 and 2-3.
    EXPECT_EQ(RedAt(smooth, 0), 30);
    EXPECT_EQ(RedAt(smooth, 1), 150);

    Texture2D grown = Quad();
    grown.Scale(4, 4, FilterMode::Bilinear);
    EXPECT_EQ(Color32(grown.GetPixel(0, 0)), kRed) << "corners stay: resampling never wraps";
    EXPECT_EQ(Color32(grown.GetPixel(3, 3)), kWhite);
    // The centre of column 1 lies at 1.5 / 4 = 0.375, which is 0.375 * 2 - 0.5 = 0.25 between the
    // two source pixels: three quarters red and one quarter green. The row falls below the lowest
    // centre and is clamped to the bottom one.
    EXPECT_EQ(Color32(grown.GetPixel(1, 0)), Color32(Color(0.75f, 0.25f, 0, 1)));
    Texture2D blocky = Quad();
    blocky.Scale(4, 4, FilterMode::Point);
    EXPECT_EQ(Color32(blocky.GetPixel(1, 1)), kRed);
    EXPECT_EQ(Color32(blocky.GetPixel(2, 1)), kGreen);
}

// The resampler as it was first written, one generic sample per pixel, kept here so that any faster form
// must give the very same bytes: sample at each destination pixel's centre, clamped at the edges whatever the
// wrap mode; bilinear between the four source pixels around the position (their centres half a pixel in),
// blended along x and then along y; channels rounded half to even; the format's fixed channels last.
namespace reference {

using testkit::ReferenceChannelToByte;

// What a format keeps of a pixel. Channels it lacks read as fixed values: alpha 255 for the RGB
// formats, white for Alpha8, and zero green and blue for R8. RGB565 keeps full bytes here and does
// not cut them to 5 or 6 bits.
Color32 Stored(Color32 c, engine::TextureFormat format) {
    switch (format) {
        case engine::TextureFormat::RGB24:
        case engine::TextureFormat::RGB565:
            return {c.r, c.g, c.b, 255};
        case engine::TextureFormat::Alpha8:
            return {255, 255, 255, c.a};
        case engine::TextureFormat::R8:
            return {c.r, 0, 0, 255};
        default:
            return c;
    }
}

// Rounds first and sets the fixed channels last, so a fixed channel never depends on the blended
// value.
Color32 ToBytes(const float channels[4], engine::TextureFormat format) {
    return Stored({ReferenceChannelToByte(channels[0]), ReferenceChannelToByte(channels[1]),
                   ReferenceChannelToByte(channels[2]), ReferenceChannelToByte(channels[3])},
                  format);
}

// Pixels lie row by row from the bottom and must number width * height, because At() does not
// check the vector's size. Both sides must be at least 1: std::clamp needs its lower limit not to
// exceed the upper one.
struct Picture {
    int width;
    int height;
    std::vector<Color32> pixels;

    Color32 At(int x, int y) const {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return pixels[static_cast<size_t>(y * width + x)];
    }
};

// The channel index runs from 0 to 3 in the order r, g, b, a, the same order ToBytes() expects.
float Channel(Color32 c, int channel) {
    const uint8_t bytes[] = {c.r, c.g, c.b, c.a};
    return static_cast<float>(bytes[channel]) / 255.0f;
}

Color32 Bilinear(const Picture& source, float u, float v, engine::TextureFormat format) {
    // Subtracting a half makes pixel centres fall on whole numbers, so the fraction is the weight
    // of the right neighbour. With width 4 and u = 0.25, x = 0.5: pixels 0 and 1 in equal parts.
    const float x = u * static_cast<float>(source.width) - 0.5f;
    const float y = v * static_cast<float>(source.height) - 0.5f;
    // Floor is needed because x can be negative. For x = -0.25 it gives -1 with weight 0.75, and
    // At() clamps both neighbours to column 0; a bare cast would give 0 and a negative weight.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float tx = x - static_cast<float>(x0);
    const float ty = y - static_cast<float>(y0);
    float blended[4];
    for (int channel = 0; channel < 4; ++channel) {
        const float c00 = Channel(source.At(x0, y0), channel), c10 = Channel(source.At(x0 + 1, y0), channel);
        const float c01 = Channel(source.At(x0, y0 + 1), channel);
        const float c11 = Channel(source.At(x0 + 1, y0 + 1), channel);
        // The order and form of these float operations are part of the reference: a formula that
        // is equal on paper, such as a * (1 - t) + b * t, can round differently and change a byte.
        const float bottom = c00 + (c10 - c00) * tx;
        const float top = c01 + (c11 - c01) * tx;
        blended[channel] = bottom + (top - bottom) * ty;
    }
    return ToBytes(blended, format);
}

// Copies the bytes of one pixel without a detour through floats, so there is no rounding in this
// mode.
Color32 Point(const Picture& source, float u, float v, engine::TextureFormat format) {
    const Color32 pixel = source.At(static_cast<int>(std::floor(u * static_cast<float>(source.width))),
                                    static_cast<int>(std::floor(v * static_cast<float>(source.height))));
    return Stored(pixel, format);
}

// Pixels are appended row by row from the bottom, the layout Picture uses. Any mode other than
// Point takes the bilinear path, so Trilinear must give the same bytes as Bilinear.
std::vector<Color32> Scale(const Picture& source, int width, int height, FilterMode mode,
                           engine::TextureFormat format) {
    std::vector<Color32> pixels;
    for (int y = 0; y < height; ++y) {
        const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            pixels.push_back(mode == FilterMode::Point ? Point(source, u, v, format)
                                                       : Bilinear(source, u, v, format));
        }
    }
    return pixels;
}

}  // namespace reference

// The same size, format and seed give the same picture, which keeps a failure repeatable. The
// texture passes the noise through its format, so its pixels can differ from the raw values in the
// fixed channels.
Texture2D Noise(int width, int height, engine::TextureFormat format, uint32_t seed) {
    Texture2D texture(width, height, format, false);
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (Color32& pixel : pixels) {
        // A linear congruential step; unsigned overflow wraps by definition. The channels are
        // taken from bit 4 upwards, since the lowest bits of such a generator repeat after very
        // few steps.
        seed = seed * 1664525u + 1013904223u;
        pixel = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                 static_cast<uint8_t>(seed >> 8), static_cast<uint8_t>(seed >> 4)};
    }
    texture.SetPixels32(pixels);
    return texture;
}

// Twelve size pairs, four formats and three modes make 144 runs: shrinking, growing, both at once,
// sides of a single pixel, and a size that stays the same.
TEST(Textures, ScalingGivesTheBytesOfOneGenericSamplePerPixel) {
    struct Case {
        int width, height, newWidth, newHeight;
    };
    const Case cases[] = {
        {16, 16, 8, 8}, {37, 23, 11, 7}, {5, 3, 17, 13},  {2, 2, 7, 7}, {1, 9, 1, 20},  {9, 1, 20, 1},
        {1, 1, 4, 3},   {64, 48, 1, 48}, {64, 48, 64, 1}, {7, 5, 7, 5}, {3, 40, 9, 13}, {40, 3, 1, 1},
    };
    const engine::TextureFormat formats[] = {engine::TextureFormat::RGBA32, engine::TextureFormat::RGB24,
                                             engine::TextureFormat::Alpha8, engine::TextureFormat::R8};
    for (const Case& c : cases) {
        for (const engine::TextureFormat format : formats) {
            for (const FilterMode mode : {FilterMode::Point, FilterMode::Bilinear, FilterMode::Trilinear}) {
                // Made anew for each run, because Scale() works in place and would leave the next
                // mode an already resized source.
                Texture2D texture =
                    Noise(c.width, c.height, format, static_cast<uint32_t>(c.width * 31 + c.height));
                // Resampling clamps at the edges whatever the texture's own wrap mode, and leaves it set.
                texture.SetWrapModeU(TextureWrapMode::Repeat);
                texture.SetWrapModeV(TextureWrapMode::Mirror);
                // Copies the pixels before Scale() replaces them. They are read back from the
                // texture, not taken from the noise, so the format's fixed channels are already
                // in.
                const reference::Picture source{c.width, c.height, texture.Pixels()};
                ASSERT_TRUE(texture.Scale(c.newWidth, c.newHeight, mode));
                EXPECT_EQ(texture.Width(), c.newWidth);
                EXPECT_EQ(texture.Height(), c.newHeight);
                // Comparing inside EXPECT_TRUE makes a failure print the sizes, format and mode
                // below instead of two long pixel lists.
                EXPECT_TRUE(texture.Pixels() ==
                            reference::Scale(source, c.newWidth, c.newHeight, mode, format))
                    << c.width << "x" << c.height << " -> " << c.newWidth << "x" << c.newHeight << " format "
                    << static_cast<int>(format) << " mode " << static_cast<int>(mode);
                EXPECT_EQ(texture.WrapModeU(), TextureWrapMode::Repeat);
                EXPECT_EQ(texture.WrapModeV(), TextureWrapMode::Mirror);
            }
        }
    }
    // An empty texture samples as clear.
    Texture2D empty(0, 0, engine::TextureFormat::RGB24, false);
    // A 0 × 0 source has no pixel to clamp to, so the reference cannot be used here. The result is
    // zero in every colour channel, with alpha 255 because RGB24 has none of its own.
    ASSERT_TRUE(empty.Scale(2, 1, FilterMode::Bilinear));
    EXPECT_EQ(empty.Pixels(), (std::vector<Color32>{{0, 0, 0, 255}, {0, 0, 0, 255}}));
}

// Colours in and out of blocks, in every format: each channel rounded half to even after clamping, the
// format's fixed channels set, nothing outside the block touched, and the block read back as bytes over 255.
TEST(Textures, ColourBlocksAreStoredAndReadBackChannelByChannel) {
    // Seven special values and 511 steps of three make 1540 entries.
    std::vector<float> channels = {-1,
                                   -0.0f,
                                   1,
                                   1.5f,
                                   1e9f,
                                   std::numeric_limits<float>::quiet_NaN(),
                                   std::numeric_limits<float>::infinity()};
    for (int step = 0; step <= 510; ++step) {
        const float half = static_cast<float>(step) * 0.5f / 255.0f;
        channels.insert(channels.end(), {half, std::nextafter(half, 0.0f), std::nextafter(half, 1.0f)});
    }
    // Colours whose channels are four different values of the list.
    std::vector<Color> colors;
    // The shifted indices wrap round the end of the list, so each entry appears once in each of
    // the four channels and odd values meet ordinary ones in the same colour.
    for (size_t i = 0; i < channels.size(); ++i) {
        colors.emplace_back(channels[i], channels[(i + 7) % channels.size()],
                            channels[(i + 100) % channels.size()], channels[(i + 333) % channels.size()]);
    }
    const int blockWidth = 9;
    // 1540 colours in rows of 9 give 171 full rows; the resize below drops the one left over, so
    // that the list matches the block exactly.
    const int blockHeight = static_cast<int>(colors.size()) / blockWidth;
    colors.resize(static_cast<size_t>(blockWidth * blockHeight));
    for (const engine::TextureFormat format :
         {engine::TextureFormat::RGBA32, engine::TextureFormat::ARGB32, engine::TextureFormat::RGB24,
          engine::TextureFormat::RGB565, engine::TextureFormat::Alpha8, engine::TextureFormat::R8}) {
        // The block is placed at (2, 1), which leaves two columns to its left, one to its right,
        // and a row below and above. The noise there would show a write outside the block.
        const int width = blockWidth + 3, height = blockHeight + 2;
        Texture2D texture = Noise(width, height, format, 5);
        std::vector<Color32> expected = texture.Pixels();
        texture.SetPixels(2, 1, blockWidth, blockHeight, colors);
        for (int y = 0; y < blockHeight; ++y) {
            for (int x = 0; x < blockWidth; ++x) {
                const Color& color = colors[static_cast<size_t>(y * blockWidth + x)];
                const float values[] = {color.r, color.g, color.b, color.a};
                // The first pixel of the block, x = y = 0, lands at index 1 * 12 + 0 + 2 = 14.
                expected[static_cast<size_t>((y + 1) * width + x + 2)] = reference::ToBytes(values, format);
            }
        }
        ASSERT_TRUE(texture.Pixels() == expected) << "format " << static_cast<int>(format);

        const std::vector<Color> read = texture.GetPixels(2, 1, blockWidth, blockHeight);
        ASSERT_EQ(read.size(), colors.size());
        for (int y = 0; y < blockHeight; ++y) {
            for (int x = 0; x < blockWidth; ++x) {
                const Color32 stored = expected[static_cast<size_t>((y + 1) * width + x + 2)];
                const Color& back = read[static_cast<size_t>(y * blockWidth + x)];
                // Expected from the stored bytes and not from the colours written, since rounding,
                // clamping and the fixed channels lose information on the way in.
                EXPECT_EQ(back, Color(reference::Channel(stored, 0), reference::Channel(stored, 1),
                                      reference::Channel(stored, 2), reference::Channel(stored, 3)));
            }
        }

        // Bytes go in as they are, less the format's fixed channels.
        std::vector<Color32> bytes(static_cast<size_t>(2 * height));
        // The casts keep the low eight bits, so values past 255 wrap, and 200 - i stays well
        // defined as unsigned arithmetic once i passes 200.
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = {static_cast<uint8_t>(i * 40), static_cast<uint8_t>(i * 3),
                        static_cast<uint8_t>(200 - i), static_cast<uint8_t>(i * 17)};
        // Covers the last two columns over the full height. The left one overlaps the colour block
        // written before, so this also checks that bytes replace earlier content; `expected` is
        // updated on top for the same reason.
        texture.SetPixels32(width - 2, 0, 2, height, bytes);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < 2; ++x) {
                expected[static_cast<size_t>(y * width + width - 2 + x)] =
                    reference::Stored(bytes[static_cast<size_t>(y * 2 + x)], format);
            }
        }
        EXPECT_TRUE(texture.Pixels() == expected) << "format " << static_cast<int>(format);
    }
}

TEST(Textures, ReinitializingGivesAClearedTextureOfTheNewSize) {
    Texture2D texture = Quad();
    EXPECT_TRUE(texture.Reinitialize(3, 1, engine::TextureFormat::RGB24, false));
    EXPECT_EQ(texture.Pixels().size(), 3u);
    EXPECT_EQ(texture.MipmapCount(), 1);
    EXPECT_EQ(Color32(texture.GetPixel(0, 0)), Color32(0, 0, 0, 255)) << "a format without alpha is opaque";
    testkit::LogCapture log;
    // A zero side is refused and the texture keeps its former size. The log capture is made first,
    // since the refusal follows.
    EXPECT_FALSE(texture.Reinitialize(0, 4));
    EXPECT_EQ(texture.Width(), 3);
    // The longer side decides: 256, 128, 64, 32, 16, 8, 4, 2, 1 are nine levels.
    EXPECT_EQ(Texture2D(256, 64).MipmapCount(), 9);
}

TEST(Textures, ReinitializingWithPixelsTakesThemOverLessTheFixedChannels) {
    const std::vector<Color32> bytes{{10, 20, 30, 40}, {50, 60, 70, 80}, {90, 100, 110, 120}};
    for (const engine::TextureFormat format : {engine::TextureFormat::RGBA32, engine::TextureFormat::RGB24,
                                               engine::TextureFormat::Alpha8, engine::TextureFormat::R8}) {
        Texture2D texture(2, 2, format, false);
        // Drops the CPU copy first, so the check for readability below shows that new pixels make
        // the texture readable again.
        texture.Apply(false, true);
        std::vector<Color32> colors = bytes;
        // Taken before the move. Move construction of a vector hands its storage on, so finding
        // the same address later proves that no copy was made and that the fixed channels were set
        // in place.
        const Color32* buffer = colors.data();
        ASSERT_TRUE(texture.Reinitialize(3, 1, std::move(colors)));
        EXPECT_EQ(texture.Width(), 3);
        EXPECT_EQ(texture.Height(), 1);
        EXPECT_TRUE(texture.IsReadable());
        EXPECT_EQ(texture.Pixels().data(), buffer) << "the pixels were copied";
        for (size_t i = 0; i < bytes.size(); ++i)
            EXPECT_EQ(texture.Pixels()[i], reference::Stored(bytes[i], format)) << static_cast<int>(format);
    }

    testkit::LogCapture log;
    Texture2D texture = Quad();
    // Four pixels for a 3 × 1 texture, then a width of zero: each is refused with one error and
    // the old pixels stay.
    EXPECT_FALSE(texture.Reinitialize(3, 1, std::vector<Color32>(4)));
    EXPECT_FALSE(texture.Reinitialize(0, 1, std::vector<Color32>()));
    EXPECT_EQ(texture.GetPixels32(), (std::vector<Color32>{kRed, kGreen, kBlue, kWhite}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

TEST(Textures, ApplyCountsUploadsAndCanDropTheCpuCopy) {
    testkit::LogCapture log;
    Texture2D texture = Quad();
    texture.Apply();
    // The second argument gives up the CPU copy after the upload. From then on reading yields
    // clear and writing does nothing, and each of the two attempts below logs an error.
    texture.Apply(false, true);
    EXPECT_EQ(texture.ApplyCount(), 2);
    EXPECT_FALSE(texture.IsReadable());
    EXPECT_TRUE(texture.Pixels().empty());
    EXPECT_EQ(texture.GetPixel(0, 0), Color::Clear());
    texture.SetPixel(0, 0, Color::Red());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

class TextureDrawing : public testing::Test {
protected:
    testkit::EngineHarness harness;
};

// The target is never created by hand; Blit() does that. Each source pixel fills a 2 × 2 block, so
// target pixel (1, 3) belongs to source pixel (0, 1), blue.
TEST_F(TextureDrawing, BlitStretchesTheSourceOverTheTarget) {
    Texture2D source = Quad();
    source.SetFilterMode(FilterMode::Point);
    engine::RenderTexture target(4, 4);
    engine::Graphics::Blit(source, target);
    EXPECT_TRUE(target.IsCreated());
    EXPECT_EQ(target.GetPixel32(0, 0), kRed);
    EXPECT_EQ(target.GetPixel32(3, 0), kGreen);
    EXPECT_EQ(target.GetPixel32(1, 3), kBlue);
    EXPECT_EQ(target.GetPixel32(3, 3), kWhite);
}

TEST_F(TextureDrawing, DrawingInPixelsFromTheTopLeftAndReadingBack) {
    auto target = std::make_shared<engine::RenderTexture>(4, 4);
    target->Create();
    // Clear, DrawTexture and ReadPixels name no target of their own and work on the active one, so
    // this has to come first.
    engine::RenderTexture::SetActive(target);
    engine::GL::PushMatrix();
    // Bottom is 4 and top is 0, so y grows downwards in the draw calls, while GetPixel() still
    // counts rows from the bottom.
    engine::GL::LoadPixelMatrix(0, 4, 4, 0);
    engine::GL::Clear(false, true, Color::Black());
    Texture2D red(1, 1);
    red.SetPixel(0, 0, Color::Red());
    Texture2D quad = Quad();
    quad.SetFilterMode(FilterMode::Point);
    // Pixels 0 and 1 from the top are rows 3 and 2 from the bottom, which is where the checks look
    // for red.
    engine::Graphics::DrawTexture({0, 0, 2, 2}, red);
    // The bottom row of the quad (red, green) into the lower right quarter, upright.
    engine::Graphics::DrawTexture({2, 2, 2, 1}, quad, {0, 0, 1, 0.5f});
    engine::GL::PopMatrix();

    Texture2D result(4, 4);
    result.ReadPixels({0, 0, 4, 4}, 0, 0);
    result.Apply();
    EXPECT_EQ(Color32(result.GetPixel(0, 3)), kRed) << "top left";
    EXPECT_EQ(Color32(result.GetPixel(1, 2)), kRed);
    EXPECT_EQ(Color32(result.GetPixel(2, 3)), Color32(0, 0, 0, 255));
    EXPECT_EQ(Color32(result.GetPixel(2, 1)), kRed) << "pixel rows 2 from the top is row 1 from the bottom";
    EXPECT_EQ(Color32(result.GetPixel(3, 1)), kGreen);
    EXPECT_EQ(Color32(result.GetPixel(3, 0)), Color32(0, 0, 0, 255));
}

TEST_F(TextureDrawing, DrawingBlendsByTheSourcesAlpha) {
    auto target = std::make_shared<engine::RenderTexture>(1, 1);
    engine::RenderTexture::SetActive(target);
    engine::GL::Clear(false, true, Color::Blue());
    Texture2D glass(1, 1);
    glass.SetPixels32({Color32(255, 0, 0, 51)});  // alpha 0.2
    engine::Graphics::DrawTexture({0, 0, 1, 1}, glass);
    // Red gets 255 * 0.2 = 51 and blue keeps 255 * 0.8 = 204. The target's alpha stays at 255 and
    // is not mixed down like the colours.
    EXPECT_EQ(target->GetPixel32(0, 0), Color32(51, 0, 204, 255));
}

// Runs of opaque pixels are copied whole; a see-through pixel inside such a run, or after the last whole
// run, still blends over what is there.
TEST_F(TextureDrawing, ASeeThroughPixelAmongOpaqueOnesBlends) {
    auto target = std::make_shared<engine::RenderTexture>(10, 1);
    engine::RenderTexture::SetActive(target);
    engine::GL::Clear(false, true, Color::Blue());
    Texture2D row(10, 1);
    std::vector<Color32> texels(10, kGreen);
    // Pixel 3 interrupts a stretch of opaque ones and pixel 9 is the very last. Pixel 5 is fully
    // clear, so the blue underneath must come through unchanged.
    texels[3] = texels[9] = Color32(255, 0, 0, 51);
    texels[5] = Color32(0, 0, 0, 0);
    row.SetPixels32(texels);
    engine::Graphics::DrawTexture({0, 0, 1, 1}, row);
    for (int x = 0; x < 10; ++x) {
        const Color32 expected = x == 3 || x == 9 ? Color32(51, 0, 204, 255)
                                 : x == 5         ? Color32(0, 0, 255, 255)
                                                  : kGreen;
        EXPECT_EQ(target->GetPixel32(x, 0), expected) << x;
    }
    // Lets go of the target, so that the active render texture does not stay set after the test.
    engine::RenderTexture::SetActive(nullptr);
}

// The source rectangle is in texture coordinates from 0 to 1, not in pixels; the name goes into
// the trace of a failed check.
struct FilteredDrawCase {
    const char* name;
    int targetWidth, targetHeight;
    engine::Rect source;
    TextureWrapMode wrap;
};

// A bilinear draw gives every pixel what the texture's own sampler gives at the pixel's centre (to a step of
// its 256ths): shrunk across while stretched up, through a part of the texture, and over its wrapped edges.
TEST_F(TextureDrawing, AFilteredDrawSamplesAsTheTextureDoes) {
    // Twenty texels with a different course in each colour channel, so swapped channels or
    // neighbours would show. They are opaque, so no blending with the cleared target comes into
    // the result.
    Texture2D texture(5, 4);
    std::vector<Color32> texels;
    for (int i = 0; i < 20; ++i)
        texels.emplace_back(static_cast<uint8_t>(i * 13), static_cast<uint8_t>(255 - i * 11),
                            static_cast<uint8_t>((i * 67) % 256), 255);
    texture.SetPixels32(texels);
    for (const FilteredDrawCase& c : {
             FilteredDrawCase{"shrunk across, stretched up", 3, 9, {0, 0, 1, 1}, TextureWrapMode::Clamp},
             FilteredDrawCase{"a part stretched", 7, 6, {0.2f, 0.25f, 0.6f, 0.5f}, TextureWrapMode::Clamp},
             FilteredDrawCase{"wrapped at the edges", 8, 11, {0, 0, 1, 1}, TextureWrapMode::Repeat},
         }) {
        SCOPED_TRACE(c.name);
        texture.SetWrapMode(c.wrap);
        auto target = std::make_shared<engine::RenderTexture>(c.targetWidth, c.targetHeight);
        engine::RenderTexture::SetActive(target);
        engine::GL::Clear(false, true, Color::Black());
        engine::Graphics::DrawTexture({0, 0, 1, 1}, texture, c.source);
        for (int y = 0; y < c.targetHeight; ++y)
            for (int x = 0; x < c.targetWidth; ++x) {
                // The centre of the target pixel, mapped into the source rectangle. In the wrapped
                // case x = 0 gives u = 0.5 / 8 = 0.0625, or 0.0625 * 5 - 0.5 = -0.1875 in pixels,
                // so its left neighbour is column 4 across the seam.
                const float u = c.source.x + (x + 0.5f) / c.targetWidth * c.source.width;
                const float v = c.source.y + (y + 0.5f) / c.targetHeight * c.source.height;
                const Color32 expected = engine::Texture::ToColor32(texture.Sample(u, v));
                const Color32 drawn = target->GetPixel32(x, y);
                // One byte of difference is allowed because the draw weighs in 256ths while
                // Sample() works in floats.
                EXPECT_NEAR(drawn.r, expected.r, 1) << "pixel " << x << "," << y;
                EXPECT_NEAR(drawn.g, expected.g, 1) << "pixel " << x << "," << y;
                EXPECT_NEAR(drawn.b, expected.b, 1) << "pixel " << x << "," << y;
            }
        engine::RenderTexture::SetActive(nullptr);
    }
}

// A copy does not stretch: 2 × 2 into 3 × 2 is refused with false, where Blit() would resample.
TEST_F(TextureDrawing, CopyingNeedsTheSameSize) {
    Texture2D source = Quad();
    Texture2D same(2, 2);
    Texture2D other(3, 2);
    EXPECT_TRUE(engine::Graphics::CopyTexture(source, same));
    EXPECT_EQ(same.GetPixels32(), source.GetPixels32());
    EXPECT_FALSE(engine::Graphics::CopyTexture(source, other));
}

}  // namespace
