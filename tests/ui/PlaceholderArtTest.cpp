// The pictures drawn in code while the build has no art of its own: the night court behind the scene
// transitions.

#include "ui/PlaceholderArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "ui/LayoutStyle.h"

namespace courtrover {
namespace {

namespace palette = layout::palette;

TEST(PlaceholderPictures, TheNightCourtCoversTheScreenInTheGamesNightColoursAndIsDrawnOnce) {
    const auto court = PlaceholderArt::Picture("NightCourt");
    ASSERT_TRUE(court && court->texture);
    // Cross-multiplied to test 16:9 in whole numbers: 640 by 360 gives 5760 on both sides.
    EXPECT_EQ(court->rect.width * 9, court->rect.height * 16) << "the reference screen's shape";
    const auto& pixels = court->texture->Pixels();
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](const auto& pixel) { return pixel.a == 255; }))
        << "a blend over it shows nothing of the scene behind";

    // Rows count upwards from the bottom, so 355 lies in the sky and 40 on the floor. The margin
    // of 0.02 is about five steps of an 8-bit channel and leaves room for rounding.
    const engine::Color sky = court->texture->GetPixel(320, 355);
    EXPECT_NEAR(sky.r, palette::kNight.r, 0.02f);
    EXPECT_NEAR(sky.g, palette::kNight.g, 0.02f);
    EXPECT_NEAR(sky.b, palette::kNight.b, 0.02f);
    // The floor between its lines: the court's warm colour, darkened by the night.
    const engine::Color floor = court->texture->GetPixel(200, 40);
    // More red than blue keeps the floor warm, less red than the palette's court makes it night,
    // and more red than the sky sets it apart from the background.
    EXPECT_GT(floor.r, floor.b);
    EXPECT_LT(floor.r, palette::kCourt.r);
    EXPECT_GT(floor.r, sky.r);

    // Compares the returned handles, not the pixels, so a second drawing with the same content
    // would fail.
    EXPECT_EQ(PlaceholderArt::Picture("NightCourt"), court) << "drawn once, then kept";
    EXPECT_EQ(PlaceholderArt::Picture("NoSuchPicture"), nullptr);
}

}  // namespace
}  // namespace courtrover

namespace {

TEST(PlaceholderPictures, EveryPackLookIsABoxOfItsOwnColourOnAClearGround) {
    const char* looks[] = {"Basic",    "Super",    "Gold", "Mega",    "MegaBox",
                           "UltraBox", "Seasonal", "Hoop", "Mission", "Compound"};
    std::vector<engine::Color> bodies;
    for (const char* look : looks) {
        SCOPED_TRACE(look);
        const auto box = courtrover::PlaceholderArt::Picture(std::string("CardPack") + look);
        ASSERT_TRUE(box && box->texture);
        EXPECT_EQ(box->texture->Width(), 200);
        EXPECT_EQ(box->texture->Height(), 256);
        // The corners are clear, the body beside the label opaque.
        EXPECT_FLOAT_EQ(box->texture->GetPixel(1, 1).a, 0);
        const engine::Color body = box->texture->GetPixel(30, 40);
        EXPECT_FLOAT_EQ(body.a, 1);
        // The body is compared with those of all earlier looks and added only afterwards, so it
        // never meets itself and each pair is checked once. The three channel differences are
        // summed: 0.05 in red and 0.06 in blue make 0.11 and pass, 0.05 in red alone does not.
        for (const engine::Color& other : bodies)
            EXPECT_GT(std::abs(other.r - body.r) + std::abs(other.g - body.g) + std::abs(other.b - body.b),
                      0.1f)
                << "each look has its own colour";
        bodies.push_back(body);
    }
    // An unknown look yields null, not some default box.
    EXPECT_EQ(courtrover::PlaceholderArt::Picture("CardPackUnknown"), nullptr);
}

TEST(PlaceholderPictures, TheInlineIconsAreDrawnInTheirCurrenciesColours) {
    const auto gem = courtrover::PlaceholderArt::Picture("IconGem");
    const auto coin = courtrover::PlaceholderArt::Picture("IconCoin");
    ASSERT_TRUE(gem && gem->texture && coin && coin->texture);
    EXPECT_FLOAT_EQ(gem->texture->GetPixel(0, 0).a, 0);
    const engine::Color gemMiddle = gem->texture->GetPixel(32, 30);
    // The lead of 0.3 asks for a clear hue: a grey or white middle has equal channels and fails.
    EXPECT_GT(gemMiddle.b, gemMiddle.r + 0.3f) << "a gem is blue";
    const engine::Color coinMiddle = coin->texture->GetPixel(40, 32);
    EXPECT_GT(coinMiddle.r, coinMiddle.b + 0.3f) << "a coin is gold";
}

}  // namespace
