#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/GL.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"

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
    Texture2D texture(width, 1);
    for (int x = 0; x < width; ++x)
        texture.SetPixel(x, 0, Color32(static_cast<uint8_t>(60 * x), 0, 0, 255));
    return texture;
}

uint8_t RedAt(const Texture2D& texture, int x, int y = 0) {
    return Color32(texture.GetPixel(x, y)).r;
}

TEST(Textures, PixelConversionsMatchTheColourTypesOwn) {
    for (int byte = 0; byte < 256; ++byte) {
        const Color32 c(static_cast<uint8_t>(byte), 0, static_cast<uint8_t>(255 - byte), 128);
        EXPECT_EQ(engine::Texture::ToColor(c), Color(c)) << byte;
    }
    // Every half step (ties go to even), points either side of them, and values out of range.
    std::vector<float> channels = {-1, -0.0f, 1, 1.5f, 1e9f, std::numeric_limits<float>::quiet_NaN()};
    for (int step = 0; step <= 510; ++step) {
        const float half = static_cast<float>(step) * 0.5f / 255.0f;
        channels.insert(channels.end(), {half, std::nextafter(half, 0.0f), std::nextafter(half, 1.0f)});
    }
    for (float channel : channels) {
        const Color color(channel, channel, channel, channel);
        EXPECT_EQ(engine::Texture::ToColor32(color), Color32(color)) << channel;
    }
}

TEST(Textures, PixelsAndBlocksRoundTripRowByRowFromTheBottom) {
    Texture2D texture(3, 2);
    texture.SetPixel(2, 1, Color::Red());
    texture.SetPixel(5, 5, Color::Green());  // outside: ignored
    EXPECT_EQ(Color32(texture.GetPixel(2, 1)), kRed);
    EXPECT_EQ(texture.Pixels()[5], kRed) << "the last pixel of the top row";

    texture.SetPixels(1, 0, 2, 2, {Color::Blue(), Color::Blue(), Color::White(), Color::White()});
    const std::vector<Color> block = texture.GetPixels(1, 1, 2, 1);
    ASSERT_EQ(block.size(), 2u);
    EXPECT_EQ(Color32(block[0]), kWhite);
    EXPECT_EQ(Color32(block[1]), kWhite) << "the block overwrote the red pixel";
    EXPECT_EQ(Color32(texture.GetPixels()[1]), kBlue);
    EXPECT_EQ(texture.GetPixels32().size(), 6u);
}

TEST(Textures, ABlockThatDoesNotFitChangesNothing) {
    testkit::LogCapture log;
    Texture2D texture = Quad();
    texture.SetPixels({Color::Black()});
    texture.SetPixels32(1, 1, 2, 2, {kBlue, kBlue, kBlue, kBlue});
    EXPECT_EQ(texture.GetPixels32(), (std::vector<Color32>{kRed, kGreen, kBlue, kWhite}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
}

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
    EXPECT_EQ(Color32(texture.GetPixelPoint(0.6f, 0.4f)), kGreen);
    EXPECT_EQ(Color32(texture.GetPixelPoint(0.4f, 0.6f)), kBlue);

    texture.SetFilterMode(FilterMode::Point);
    EXPECT_EQ(Color32(texture.Sample(0.5f, 0.5f)), kWhite);
    texture.SetWrapMode(TextureWrapMode::Repeat);
    texture.SetFilterMode(FilterMode::Bilinear);
    EXPECT_EQ(texture.Sample(0, 0.25f), Color(0.5f, 0.5f, 0, 1)) << "repeat blends across the seam";
}

TEST(Textures, ScalingResamplesByPointOrBilinear) {
    Texture2D halved = Ramp(4);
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
    EXPECT_EQ(Color32(grown.GetPixel(1, 0)), Color32(Color(0.75f, 0.25f, 0, 1)));
    Texture2D blocky = Quad();
    blocky.Scale(4, 4, FilterMode::Point);
    EXPECT_EQ(Color32(blocky.GetPixel(1, 1)), kRed);
    EXPECT_EQ(Color32(blocky.GetPixel(2, 1)), kGreen);
}

TEST(Textures, ReinitializingGivesAClearedTextureOfTheNewSize) {
    Texture2D texture = Quad();
    EXPECT_TRUE(texture.Reinitialize(3, 1, engine::TextureFormat::RGB24, false));
    EXPECT_EQ(texture.Pixels().size(), 3u);
    EXPECT_EQ(texture.MipmapCount(), 1);
    EXPECT_EQ(Color32(texture.GetPixel(0, 0)), Color32(0, 0, 0, 255)) << "a format without alpha is opaque";
    testkit::LogCapture log;
    EXPECT_FALSE(texture.Reinitialize(0, 4));
    EXPECT_EQ(texture.Width(), 3);
    EXPECT_EQ(Texture2D(256, 64).MipmapCount(), 9);
}

TEST(Textures, ApplyCountsUploadsAndCanDropTheCpuCopy) {
    testkit::LogCapture log;
    Texture2D texture = Quad();
    texture.Apply();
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
    engine::RenderTexture::SetActive(target);
    engine::GL::PushMatrix();
    engine::GL::LoadPixelMatrix(0, 4, 4, 0);
    engine::GL::Clear(false, true, Color::Black());
    Texture2D red(1, 1);
    red.SetPixel(0, 0, Color::Red());
    Texture2D quad = Quad();
    quad.SetFilterMode(FilterMode::Point);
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
    EXPECT_EQ(target->GetPixel32(0, 0), Color32(51, 0, 204, 255));
}

TEST_F(TextureDrawing, CopyingNeedsTheSameSize) {
    Texture2D source = Quad();
    Texture2D same(2, 2);
    Texture2D other(3, 2);
    EXPECT_TRUE(engine::Graphics::CopyTexture(source, same));
    EXPECT_EQ(same.GetPixels32(), source.GetPixels32());
    EXPECT_FALSE(engine::Graphics::CopyTexture(source, other));
}

}  // namespace
