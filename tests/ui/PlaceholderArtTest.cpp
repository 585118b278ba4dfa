// The pictures drawn in code while the build has no art of its own: the night court behind the scene
// transitions.

#include "ui/PlaceholderArt.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "ui/LayoutStyle.h"

namespace courtrover {
namespace {

namespace palette = layout::palette;

TEST(PlaceholderPictures, TheNightCourtCoversTheScreenInTheGamesNightColoursAndIsDrawnOnce) {
    const auto court = PlaceholderArt::Picture("NightCourt");
    ASSERT_TRUE(court && court->texture);
    EXPECT_EQ(court->rect.width * 9, court->rect.height * 16) << "the reference screen's shape";
    const auto& pixels = court->texture->Pixels();
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](const auto& pixel) { return pixel.a == 255; }))
        << "a blend over it shows nothing of the scene behind";

    const engine::Color sky = court->texture->GetPixel(320, 355);
    EXPECT_NEAR(sky.r, palette::kNight.r, 0.02f);
    EXPECT_NEAR(sky.g, palette::kNight.g, 0.02f);
    EXPECT_NEAR(sky.b, palette::kNight.b, 0.02f);
    // The floor between its lines: the court's warm colour, darkened by the night.
    const engine::Color floor = court->texture->GetPixel(200, 40);
    EXPECT_GT(floor.r, floor.b);
    EXPECT_LT(floor.r, palette::kCourt.r);
    EXPECT_GT(floor.r, sky.r);

    EXPECT_EQ(PlaceholderArt::Picture("NightCourt"), court) << "drawn once, then kept";
    EXPECT_EQ(PlaceholderArt::Picture("NoSuchPicture"), nullptr);
}

}  // namespace
}  // namespace courtrover
