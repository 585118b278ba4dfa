/*
 * Checks a texture scaler that splits the destination rows into bands and shares them among
 * threads. Noise makes repeatable source pictures, and the results are compared byte for byte with
 * a single-threaded run and with a plain scaler in the reference namespace. Small hand-made
 * textures pin down the two sampling rules, and the remaining tests cover the split into bands, a
 * very wide result and a refused size. Scaling changes the texture in place, so a test that still
 * needs the source keeps a copy or works out the expected pixels first.
 */
#include "ui/GameEngineTextureScale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Texture2D.h"
#include "kit/LogCapture.h"
#include "kit/ReferencePixels.h"

namespace {

using courtrover::GameEngineTextureScale;
using Band = GameEngineTextureScale::ThreadData;

// Fills the texture from a linear congruential generator whose unsigned arithmetic wraps at 32
// bits, so one seed gives the same picture on every platform. The four bytes of each value become
// the four channels, so alpha varies too and a mistake in any channel shows.
engine::Texture2D Noise(int width, int height, uint32_t seed) {
    engine::Texture2D texture(width, height);
    std::vector<engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (engine::Color32& pixel : pixels) {
        seed = seed * 1664525u + 1013904223u;
        pixel = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                 static_cast<uint8_t>(seed >> 8), static_cast<uint8_t>(seed)};
    }
    texture.SetPixels32(pixels);
    return texture;
}

TEST(GameEngineTextureScaleTest, BandsFollowProcessorsButNeverOutnumberRows) {
    // 100 / 8 is 12 in whole numbers, so seven bands take 12 rows each and the last takes the 16
    // that remain, 84 up to 100. The end of a band is exclusive.
    const auto hundred = GameEngineTextureScale::Bands(100, 8);
    ASSERT_EQ(hundred.size(), 8u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(hundred[static_cast<size_t>(i)], (Band{12 * i, 12 * i + 12}));
    EXPECT_EQ(hundred.back(), (Band{84, 100}));

    // With fewer rows than processors each row becomes its own band, so no thread is given an
    // empty range.
    EXPECT_EQ(GameEngineTextureScale::Bands(3, 8), (std::vector<Band>{{0, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(GameEngineTextureScale::Bands(1, 8), (std::vector<Band>{{0, 1}}));
    EXPECT_EQ(GameEngineTextureScale::Bands(50, 1), (std::vector<Band>{{0, 50}}));
}

// Whatever the sizes and however many threads share the work, the picture is the one a single thread
// makes; with odd sizes and large steps this also runs every source index past the sanitizers.
TEST(GameEngineTextureScaleTest, ThreadedResultEqualsSingleThreaded) {
    struct Case {
        int width, height, newWidth, newHeight;
    };
    // Shrinking, growing and unchanged sides are mixed with sides of one pixel, where size - 1 is
    // 0 and there is no second row or column to blend with.
    const Case cases[] = {
        {37, 23, 11, 7}, {2, 2, 4, 4},    {1, 9, 1, 20},  {9, 1, 20, 1},    {64, 64, 1, 64},
        {64, 64, 64, 1}, {5, 3, 200, 97}, {300, 2, 7, 5}, {2, 300, 5, 301},
    };
    for (const bool bilinear : {true, false}) {
        for (const auto& c : cases) {
            // Kept constant and copied for each run, because scaling overwrites the texture it is
            // given.
            const engine::Texture2D source = Noise(c.width, c.height, 7);
            engine::Texture2D single = source;
            GameEngineTextureScale::ThreadedScale(single, c.newWidth, c.newHeight, bilinear, 1);
            // 64 is more than the rows of many of these results, so the limit on the number of
            // bands is used as well.
            for (const int processors : {2, 3, 8, 64}) {
                engine::Texture2D threaded = source;
                GameEngineTextureScale::ThreadedScale(threaded, c.newWidth, c.newHeight, bilinear,
                                                      processors);
                ASSERT_EQ(threaded.Width(), c.newWidth);
                ASSERT_EQ(threaded.Height(), c.newHeight);
                EXPECT_TRUE(threaded.Pixels() == single.Pixels())
                    << c.width << "x" << c.height << " -> " << c.newWidth << "x" << c.newHeight << " on "
                    << processors << (bilinear ? " bilinear" : " point");
            }
        }
    }
}

// The scaler's picture as it was first written, kept here so that any faster form must give the same bytes:
// positions in whole numbers (destination index i of count samples the source at i * (size - 1) / count),
// bilinear between two source rows blended first along x, channels rounded half to even; by nearest pixel
// the source index i * size / count.
namespace reference {

using testkit::ReferenceChannelToByte;

// The two source indices to blend along one axis, and how far the position lies from the lower
// towards the upper one, from 0 up to but not including 1.
struct Sample {
    int lower;
    int upper;
    float lerp;
};

// Index 3 of 4 over a size of 2 gives 3 * 1 = 3, so lower is 0, upper is 1 and lerp is 3 / 4 =
// 0.75. The 64-bit product cannot overflow for int arguments. As index is below count, lower + 1
// passes the last pixel only when size is 1, and there the min brings upper back to 0.
Sample BilinearSample(int index, int count, int size) {
    const int64_t scaled = static_cast<int64_t>(index) * (size - 1);
    const int lower = static_cast<int>(scaled / count);
    return {lower, std::min(lower + 1, size - 1),
            static_cast<float>(scaled % count) / static_cast<float>(count)};
}

std::vector<engine::Color32> Scale(const engine::Texture2D& source, int width, int height, bool bilinear) {
    const auto at = [&](int x, int y) {
        return source.Pixels()[static_cast<size_t>(y * source.Width() + x)];
    };
    std::vector<engine::Color32> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!bilinear) {
                // Halving a width of 8 to 4 takes column 3 from 3 * 8 / 4 = 6. The division rounds
                // down, so the index stays below the source size.
                pixels.push_back(at(static_cast<int>(static_cast<int64_t>(x) * source.Width() / width),
                                    static_cast<int>(static_cast<int64_t>(y) * source.Height() / height)));
                continue;
            }
            const Sample row = BilinearSample(y, height, source.Height());
            const Sample column = BilinearSample(x, width, source.Width());
            // The first two corners lie on the lower row and the last two on the upper one, each
            // pair going from lower to upper column; the blends below rely on this order.
            const engine::Color32 corners[] = {at(column.lower, row.lower), at(column.upper, row.lower),
                                               at(column.lower, row.upper), at(column.upper, row.upper)};
            uint8_t bytes[4];
            for (int channel = 0; channel < 4; ++channel) {
                float c[4];
                for (int i = 0; i < 4; ++i) {
                    const uint8_t values[] = {corners[i].r, corners[i].g, corners[i].b, corners[i].a};
                    c[i] = static_cast<float>(values[channel]) / 255.0f;
                }
                // Blending along x before y is part of the expected result: the other order is
                // equal on paper but may round differently in single precision and change a byte.
                const float top = c[0] + (c[1] - c[0]) * column.lerp;
                const float bottom = c[2] + (c[3] - c[2]) * column.lerp;
                bytes[channel] = ReferenceChannelToByte(top + (bottom - top) * row.lerp);
            }
            pixels.push_back({bytes[0], bytes[1], bytes[2], bytes[3]});
        }
    }
    return pixels;
}

}  // namespace reference

TEST(GameEngineTextureScaleTest, ResultHasTheBytesOfTheFirstScaler) {
    struct Case {
        int width, height, newWidth, newHeight;
    };
    const Case cases[] = {
        {37, 23, 11, 7}, {2, 2, 4, 4},    {1, 9, 1, 20},  {9, 1, 20, 1}, {64, 64, 1, 64},
        {64, 64, 64, 1}, {5, 3, 200, 97}, {300, 2, 7, 5}, {1, 1, 3, 2},  {16, 16, 8, 8},
    };
    for (const bool bilinear : {true, false}) {
        for (const auto& c : cases) {
            engine::Texture2D texture = Noise(c.width, c.height, 11);
            // Worked out before the call below, which replaces the texture's pixels.
            const std::vector<engine::Color32> expected =
                reference::Scale(texture, c.newWidth, c.newHeight, bilinear);
            GameEngineTextureScale::ThreadedScale(texture, c.newWidth, c.newHeight, bilinear, 3);
            EXPECT_TRUE(texture.Pixels() == expected)
                << c.width << "x" << c.height << " -> " << c.newWidth << "x" << c.newHeight
                << (bilinear ? " bilinear" : " point");
        }
    }
}

TEST(GameEngineTextureScaleTest, BilinearInterpolatesAQuarterStepOnATwoByTwo) {
    engine::Texture2D texture(2, 2);
    // Red depends only on the column and green only on the row, so each axis can be checked by
    // itself and swapped axes would show.
    texture.SetPixels32({{0, 0, 0, 255}, {200, 0, 0, 255}, {0, 100, 0, 255}, {200, 100, 0, 255}});
    GameEngineTextureScale::Bilinear(texture, 4, 4);
    // Columns sample at 0, 0.25, 0.5 and 0.75 of the way across, rows likewise.
    const uint8_t reds[] = {0, 50, 100, 150};
    // The steps are i * (2 - 1) / 4, so the last sample stops at 0.75: green ends at 75 and red at
    // 150, and the source's far values of 100 and 200 are not reached.
    const uint8_t greens[] = {0, 25, 50, 75};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const engine::Color32 pixel = texture.Pixels()[static_cast<size_t>(y * 4 + x)];
            EXPECT_EQ(pixel.r, reds[x]) << x << "," << y;
            EXPECT_EQ(pixel.g, greens[y]) << x << "," << y;
        }
    }
    // The new pixels are applied to the texture once for the whole scaling.
    EXPECT_EQ(texture.ApplyCount(), 1);
}

TEST(GameEngineTextureScaleTest, PointHalvingTakesEverySecondPixelOfEverySecondRow) {
    const engine::Texture2D source = Noise(8, 6, 3);
    engine::Texture2D texture = source;
    GameEngineTextureScale::Point(texture, 4, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Destination pixel (1, 1) is index 5 and must equal source index 2 * 8 + 2 = 18,
            // which is column 2 of row 2.
            EXPECT_EQ(texture.Pixels()[static_cast<size_t>(y * 4 + x)],
                      source.Pixels()[static_cast<size_t>(2 * y * 8 + 2 * x)]);
        }
    }
}

// Large sizes are where single-precision positions drift past the last pixel; whole-number positions
// cannot, and the last destination pixel still comes from inside the source.
TEST(GameEngineTextureScaleTest, LargeUpscaleStaysInsideTheSource) {
    engine::Texture2D texture(3, 3);
    // A single colour throughout, so any pixel not taken from the source is likely to stand out.
    texture.Fill(engine::Color(1, 0, 0, 1));
    // The last column, 4098, samples 4098 * 3 / 4099, which rounds down to 2, the last source
    // column.
    GameEngineTextureScale::Point(texture, 4099, 3);
    for (const auto& pixel : texture.Pixels())
        ASSERT_EQ(pixel, (engine::Color32{255, 0, 0, 255}));
}

TEST(GameEngineTextureScaleTest, InvalidRequestsLeaveTheTextureAlone) {
    engine::Texture2D texture = Noise(4, 4, 1);
    const auto before = texture.Pixels();
    // In place before the call, so that the error it logs is caught.
    testkit::LogCapture log;
    // One side of zero is enough for the whole request to be refused, although the height is
    // valid.
    GameEngineTextureScale::Bilinear(texture, 0, 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameEngineTextureScale: Invalid size"));
    EXPECT_EQ(texture.Width(), 4);
    EXPECT_TRUE(texture.Pixels() == before);
}

}  // namespace
