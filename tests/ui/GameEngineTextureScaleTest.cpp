#include "ui/GameEngineTextureScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/render/Texture2D.h"
#include "kit/LogCapture.h"

namespace {

using courtrover::GameEngineTextureScale;
using Band = GameEngineTextureScale::ThreadData;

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
    const auto hundred = GameEngineTextureScale::Bands(100, 8);
    ASSERT_EQ(hundred.size(), 8u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(hundred[static_cast<size_t>(i)], (Band{12 * i, 12 * i + 12}));
    EXPECT_EQ(hundred.back(), (Band{84, 100}));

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
    const Case cases[] = {
        {37, 23, 11, 7}, {2, 2, 4, 4},    {1, 9, 1, 20},  {9, 1, 20, 1},    {64, 64, 1, 64},
        {64, 64, 64, 1}, {5, 3, 200, 97}, {300, 2, 7, 5}, {2, 300, 5, 301},
    };
    for (const bool bilinear : {true, false}) {
        for (const auto& c : cases) {
            const engine::Texture2D source = Noise(c.width, c.height, 7);
            engine::Texture2D single = source;
            GameEngineTextureScale::ThreadedScale(single, c.newWidth, c.newHeight, bilinear, 1);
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

TEST(GameEngineTextureScaleTest, BilinearInterpolatesAQuarterStepOnATwoByTwo) {
    engine::Texture2D texture(2, 2);
    texture.SetPixels32({{0, 0, 0, 255}, {200, 0, 0, 255}, {0, 100, 0, 255}, {200, 100, 0, 255}});
    GameEngineTextureScale::Bilinear(texture, 4, 4);
    // Columns sample at 0, 0.25, 0.5 and 0.75 of the way across, rows likewise.
    const uint8_t reds[] = {0, 50, 100, 150};
    const uint8_t greens[] = {0, 25, 50, 75};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const engine::Color32 pixel = texture.Pixels()[static_cast<size_t>(y * 4 + x)];
            EXPECT_EQ(pixel.r, reds[x]) << x << "," << y;
            EXPECT_EQ(pixel.g, greens[y]) << x << "," << y;
        }
    }
    EXPECT_EQ(texture.ApplyCount(), 1);
}

TEST(GameEngineTextureScaleTest, PointHalvingTakesEverySecondPixelOfEverySecondRow) {
    const engine::Texture2D source = Noise(8, 6, 3);
    engine::Texture2D texture = source;
    GameEngineTextureScale::Point(texture, 4, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(texture.Pixels()[static_cast<size_t>(y * 4 + x)],
                      source.Pixels()[static_cast<size_t>(2 * y * 8 + 2 * x)]);
        }
    }
}

// Large sizes are where single-precision positions drift past the last pixel; whole-number positions
// cannot, and the last destination pixel still comes from inside the source.
TEST(GameEngineTextureScaleTest, LargeUpscaleStaysInsideTheSource) {
    engine::Texture2D texture(3, 3);
    texture.Fill(engine::Color(1, 0, 0, 1));
    GameEngineTextureScale::Point(texture, 4099, 3);
    for (const auto& pixel : texture.Pixels())
        ASSERT_EQ(pixel, (engine::Color32{255, 0, 0, 255}));
}

TEST(GameEngineTextureScaleTest, InvalidRequestsLeaveTheTextureAlone) {
    engine::Texture2D texture = Noise(4, 4, 1);
    const auto before = texture.Pixels();
    testkit::LogCapture log;
    GameEngineTextureScale::Bilinear(texture, 0, 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameEngineTextureScale: Invalid size"));
    EXPECT_EQ(texture.Width(), 4);
    EXPECT_TRUE(texture.Pixels() == before);
}

}  // namespace
