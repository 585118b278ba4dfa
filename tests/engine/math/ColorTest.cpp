/*
 * Checks the conversions between float colours, byte colours, HSV and HTML text, along with
 * blending and arithmetic. Several expectations turn a float colour back into bytes, so the
 * rounding pinned down by the first two tests also decides what the HTML tests see. The
 * table-driven tests stream the failing input, and no state is shared between tests.
 */
#include <gtest/gtest.h>

#include <optional>

#include "MathAssertions.h"
#include "engine/math/Color.h"
#include "engine/math/ColorUtility.h"

namespace engine {
namespace {

TEST(Color, EveryByteSurvivesTheRoundTripThroughFloat) {
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would never
    // end.
    for (int value = 0; value <= 255; ++value) {
        const auto byte = static_cast<uint8_t>(value);
        const Color32 original{byte, static_cast<uint8_t>(255 - value), byte,
                               static_cast<uint8_t>(value / 2)};
        const Color asFloat = original;
        EXPECT_EQ(Color32(asFloat), original) << value;
        EXPECT_FLOAT_EQ(asFloat.r, value / 255.0f);
    }
}

TEST(Color, ToBytesClampsAndRoundsToTheNearestStep) {
    EXPECT_EQ(Color32(Color(1.5f, -0.2f, 0.999f, 0.001f)), Color32(255, 0, 255, 0));
    EXPECT_EQ(Color32(Color(0.5f, 0.502f, 0.498f, 1)), Color32(128, 128, 127, 255));
    // 0.1f and 0.3f scale to the ties 25.5 and 76.5 in single precision. Expecting 26 and 76 means
    // that ties go to the even neighbour, not always up.
    EXPECT_EQ(Color32(Color(0.1f, 0.2f, 0.3f, 0.4f)), Color32(26, 51, 76, 102));
}

TEST(Color, HsvOfKnownColours) {
    struct Case {
        Color rgb;
        float hue, saturation, value;
    };
    const Case cases[] = {
        {Color::Red(), 0, 1, 1},     {Color::Green(), 1.0f / 3, 1, 1}, {Color::Blue(), 2.0f / 3, 1, 1},
        {{1, 1, 0}, 1.0f / 6, 1, 1}, {{1, 0, 0.5f}, 11.0f / 12, 1, 1}, {{0.5f, 0.25f, 0.25f}, 0, 0.5f, 0.5f},
        {Color::Gray(), 0, 0, 0.5f}, {Color::Black(), 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting at -1, outside the expected ranges, makes an output that was never written fail
        // the comparisons below.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.hue, 1e-6f) << c.rgb;
        EXPECT_NEAR(s, c.saturation, 1e-6f) << c.rgb;
        EXPECT_NEAR(v, c.value, 1e-6f) << c.rgb;
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c.rgb.WithAlpha(1)) << c.rgb;
    }
}

TEST(Color, HsvToRgbWrapsTheHueAndClampsWithoutHdr) {
    EXPECT_EQ(Color::HSVToRGB(1, 1, 1), Color::Red());
    // A hue of 1.5 wraps to 0.5, halfway round the circle from red.
    EXPECT_EQ(Color::HSVToRGB(1.5f, 1, 1), Color::Cyan());
    EXPECT_EQ(Color::HSVToRGB(0, 0, 2), Color(2, 2, 2));
    EXPECT_EQ(Color::HSVToRGB(0, 0, 2, false), Color::White());
}

TEST(Color, LerpClampsAndLerpUnclampedExtrapolates) {
    const Color from{0, 0, 0, 0};
    const Color to{1, 0.5f, 0.25f, 1};
    EXPECT_EQ(Color::Lerp(from, to, 0.5f), Color(0.5f, 0.25f, 0.125f, 0.5f));
    EXPECT_EQ(Color::Lerp(from, to, 3), to);
    EXPECT_EQ(Color::LerpUnclamped(from, to, 2), Color(2, 1, 0.5f, 2));
    // The byte blend drops the fraction: 127.5 becomes 127 here, while converting the float 0.5f
    // to a byte gives 128.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 100, 10, 255}, 0.5f), Color32(127, 50, 5, 127));
}

TEST(Color, ArithmeticAndHelpers) {
    EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 1) * Color(0.5f, 0.5f, 2, 0.5f), Color(0.1f, 0.2f, 1.2f, 0.5f));
    EXPECT_EQ(2 * Color(0.1f, 0.2f, 0.3f, 0.4f), Color(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_EQ(Color::White() - Color::Red(), Color(0, 1, 1, 0));
    EXPECT_FLOAT_EQ(Color::White().Grayscale(), 1);
    EXPECT_EQ(Color::Red().WithAlpha(0.25f), Color(1, 0, 0, 0.25f));
    EXPECT_EQ(Color(), Color(0, 0, 0, 1));
}

TEST(ColorUtility, HtmlStringsOfSixOrEightDigitsOrANameParseAndOthersDoNot) {
    const struct {
        const char* text;
        std::optional<Color32> color;
    } cases[] = {
        {"#FF8000", Color32{255, 128, 0, 255}},
        {"#ff800040", Color32{255, 128, 0, 64}},
        {"Red", Color32{255, 0, 0, 255}},
        {"darkblue", Color32{0, 0, 160, 255}},
        {"GREY", Color32{128, 128, 128, 255}},
        {"#FFF", std::nullopt},
        {"FF8000", std::nullopt},
        {"#FF80G0", std::nullopt},
        {"", std::nullopt},
        {"gray", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<Color> parsed = ColorUtility::TryParseHtmlString(c.text);
        // This has to be an ASSERT: it leaves the test on a mismatch, so c.color is known to hold
        // a value when it is dereferenced below.
        ASSERT_EQ(parsed.has_value(), c.color.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(Color32(*parsed), *c.color) << c.text;
        }
    }
    // 0.5 scales to 127.5 and rounds to 128 (80 in hex), and 0.25 scales to 63.75 and rounds to 64
    // (40). The text has no leading '#'.
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA({1, 0.5f, 0, 0.25f}), "FF800040");
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(*ColorUtility::TryParseHtmlString("#0A0B0C0D")), "0A0B0C0D");
}

}  // namespace
}  // namespace engine
