// PNG and JPEG files to and from textures, and what the decoder refuses.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"

using engine::Color32;
using engine::ImageConversion;
using engine::Texture2D;

namespace {

using namespace std::string_literals;

// Written by another encoder: 2 × 2, top row red and green, bottom row blue and half-transparent white.
const std::string kTwoByTwoPng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06"
    "\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x13\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x0c\x81\x34"
    "\x08\x34\x00\x00\x49\x49\x09\x78\x28\xa0\xdb\x77\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s;

// A well-formed PNG of 5000 × 1 pixels.
const std::string kWidePng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x13\x88\x00\x00\x00\x01\x08\x06"
    "\x00\x00\x00\x32\x11\x44\x88\x00\x00\x00\x2a\x49\x44\x41\x54\x78\x9c\xed\xc1\x31\x01\x00\x00\x00\xc2\xa0"
    "\xf5\x4f\x6d\x0d\x0f\xa0\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xb8"
    "\x30\x4e\x21\x00\x01\x3e\xb5\xd5\xb5\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"s;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
// Alpha 128 with full colour channels lets an expectation fail both when the alpha is dropped and
// when the colours come back multiplied by it: 255 × 128 / 255 would read 128, not 255.
constexpr Color32 kHalfWhite{255, 255, 255, 128};

// Exact on all four channels, alpha included, which suits PNG because its compression loses
// nothing.
bool Same(Color32 a, Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The tolerance covers red, green and blue, while alpha must match exactly: JPEG carries no alpha,
// so a decoded pixel has to come back as opaque as the colour it is compared with. With tolerance
// 12, a channel of 243 passes for 255 and 242 does not.
bool Near(Color32 a, Color32 b, int tolerance) {
    // Taking the channels as int keeps the difference signed, so abs sees -12 and not a wrapped
    // byte.
    const auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && a.a == b.a;
}

// Converts the pixel to Color32 so that the tests compare byte channels. y counts from the bottom
// row, as in the texture.
Color32 At(const Texture2D& texture, int x, int y) {
    return Color32(texture.GetPixel(x, y));
}

// Top half red, bottom half blue.
Texture2D Halves(int size) {
    Texture2D texture(size, size);
    // Rows start at the bottom, so the low half is blue: for size 16, rows 0 to 7 are blue and 8
    // to 15 red. An odd size gives the middle row to red, as size / 2 rounds down.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            texture.SetPixel(x, y, y < size / 2 ? kBlue : kRed);
    return texture;
}

TEST(ImageConversion, AForeignPngKeepsItsTopRowAtTheTopAndItsAlpha) {
    // Starts at 4 × 4, so the 2 × 2 found afterwards can only come from LoadImage resizing the
    // texture.
    Texture2D texture(4, 4);
    ASSERT_TRUE(ImageConversion::LoadImage(texture, kTwoByTwoPng));
    ASSERT_EQ(texture.Width(), 2);
    ASSERT_EQ(texture.Height(), 2);
    EXPECT_EQ(texture.Format(), engine::TextureFormat::RGBA32);
    // Texture rows count from the bottom.
    EXPECT_TRUE(Same(At(texture, 0, 0), kBlue));
    EXPECT_TRUE(Same(At(texture, 1, 0), kHalfWhite));
    // PNG stores the top row first and the texture counts from the bottom, so file row 0 lands at
    // y = 2 - 1 - 0 = 1.
    EXPECT_TRUE(Same(At(texture, 0, 1), kRed));
    EXPECT_TRUE(Same(At(texture, 1, 1), kGreen));
}

TEST(ImageConversion, PngRoundTripKeepsEveryPixel) {
    // Unequal sides expose a swap of width and height. The colours differ at every pixel and stay
    // within a byte: red reaches 160, green 160, and alpha falls from 255 to 135.
    Texture2D original(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            original.SetPixel(x, y,
                              Color32(static_cast<uint8_t>(40 * x), static_cast<uint8_t>(80 * y), 7,
                                      static_cast<uint8_t>(255 - 30 * x)));
    const auto png = ImageConversion::EncodeToPNG(original);
    ASSERT_TRUE(png);
    // The first eight bytes of a PNG are a fixed signature, so they must equal those of the
    // picture from the other encoder.
    EXPECT_EQ(png->substr(0, 8), kTwoByTwoPng.substr(0, 8));
    Texture2D decoded(1, 1);
    ASSERT_TRUE(ImageConversion::LoadImage(decoded, *png));
    ASSERT_EQ(decoded.Width(), 5);
    ASSERT_EQ(decoded.Height(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_TRUE(Same(At(decoded, x, y), At(original, x, y))) << x << "," << y;
}

TEST(ImageConversion, JpegRoundTripKeepsTheColoursNearlyAndTheRowsInPlace) {
    const Texture2D original = Halves(16);
    const auto jpeg = ImageConversion::EncodeToJPG(original, 95);
    ASSERT_TRUE(jpeg);
    // A JPEG starts with the marker FF D8. The cast is needed because plain char may be signed,
    // and the byte 0xFF would then compare as -1.
    EXPECT_EQ(static_cast<unsigned char>((*jpeg)[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>((*jpeg)[1]), 0xD8);
    Texture2D decoded(4, 4);
    ASSERT_TRUE(ImageConversion::LoadImage(decoded, *jpeg));
    ASSERT_EQ(decoded.Width(), 16);
    // Rows 2 and 13 lie well away from the edge between rows 7 and 8, where lossy coding mixes the
    // two colours. They also fail if the rows come back upside down.
    EXPECT_TRUE(Near(At(decoded, 3, 2), kBlue, 12));
    EXPECT_TRUE(Near(At(decoded, 3, 13), kRed, 12));
}

// A picture that really is 8 × 8 is a picture like any other.
TEST(ImageConversion, AnEightByEightPictureDecodes) {
    Texture2D original(8, 8);
    // An off-centre pixel shows a misplaced result: a vertical flip would move it to (2, 2), and
    // swapped axes to (5, 2).
    original.SetPixel(2, 5, kGreen);
    Texture2D decoded(1, 1);
    ASSERT_TRUE(ImageConversion::LoadImage(decoded, *ImageConversion::EncodeToPNG(original)));
    EXPECT_EQ(decoded.Width(), 8);
    EXPECT_TRUE(Same(At(decoded, 2, 5), kGreen));
}

// The JPEG's start-of-frame header with its height and width set to 5000.
std::string WithJpegSize(std::string jpeg, int height, int width) {
    // The string is a copy, so the caller's JPEG stays whole. The bound at + 9 < size keeps the
    // furthest write, at + 8, inside the data.
    for (size_t at = 0; at + 9 < jpeg.size(); ++at) {
        // FF C0 marks a baseline frame header. Two bytes of segment length and one of sample
        // precision follow, which puts the height at offset 5 and the width at offset 7.
        if (static_cast<unsigned char>(jpeg[at]) == 0xFF &&
            static_cast<unsigned char>(jpeg[at + 1]) == 0xC0) {
            // Both sizes are stored high byte first: 5000 is 0x1388 and becomes 13 88, 16 becomes
            // 00 10.
            jpeg[at + 5] = static_cast<char>(height >> 8);
            jpeg[at + 6] = static_cast<char>(height & 0xFF);
            jpeg[at + 7] = static_cast<char>(width >> 8);
            jpeg[at + 8] = static_cast<char>(width & 0xFF);
            return jpeg;
        }
    }
    // Records a failure without ending the test; the unchanged JPEG then goes back to the caller.
    ADD_FAILURE() << "no start-of-frame header";
    return jpeg;
}

TEST(ImageConversion, RefusedDataLeavesTheTextureAsItWasAndSaysWhy) {
    const std::string jpeg = *ImageConversion::EncodeToJPG(Halves(16));
    const std::string png = *ImageConversion::EncodeToPNG(Halves(16));
    struct Case {
        const char* name;
        std::string data;
        const char* reason;
    };
    // Each reason is a fragment of the expected message. The last case starts with a valid PNG,
    // then adds kMaxEncodedBytes of padding, so its length alone puts it over the limit.
    const Case cases[] = {
        {"Empty", "", "neither PNG nor JPEG"},
        {"Text", "<html>not found</html>", "neither PNG nor JPEG"},
        {"TruncatedPng", png.substr(0, png.size() / 2), "PNG"},
        {"TruncatedJpeg", jpeg.substr(0, jpeg.size() / 2), "ends before"},
        {"PngWiderThan4096", kWidePng, "4096"},
        {"JpegTallerThan4096", WithJpegSize(jpeg, 5000, 16), "4096"},
        {"Over16Megabytes", kTwoByTwoPng + std::string(ImageConversion::kMaxEncodedBytes, '\0'), "16 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh texture for each case, with one marked pixel, so that a refusal which had
        // already resized or overwritten it would show.
        Texture2D texture(3, 3);
        texture.SetPixel(1, 1, kGreen);
        std::string error;
        EXPECT_FALSE(ImageConversion::LoadImage(texture, c.data, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(texture.Width(), 3);
        EXPECT_TRUE(Same(At(texture, 1, 1), kGreen));
    }
}

TEST(ImageConversion, ATextureWithoutCpuPixelsEncodesToNothing) {
    Texture2D texture(4, 4);
    // After this call the texture has no CPU pixels left to encode, and both encoders must answer
    // with an empty result.
    texture.Apply(false, true);
    EXPECT_FALSE(ImageConversion::EncodeToPNG(texture));
    EXPECT_FALSE(ImageConversion::EncodeToJPG(texture));
}

}  // namespace
