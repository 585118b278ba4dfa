// The slam-dunk popup's two looks as the game builds it: a free attempt's plain popup and a golden
// attempt's gold one, told apart by what its frame, title plate, prize rows and attempt counters draw (each
// image's sprite pixels under its tint), and the look following the style back and forth.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "kit/EngineHarness.h"
#include "match_screens/screens/PopupSlamDunk.h"
#include "ui/LayoutBuilder.h"

namespace {

using namespace courtrover;

// The colour the image draws at its middle: its sprite's pixel there under the image's tint.
engine::Color Drawn(const engine::Ref<engine::Image>& image) {
    const engine::Color tint = image->GetColor();
    const auto& sprite = image->GetSprite();
    if (!sprite || !sprite->texture) return tint;
    const engine::Texture2D& texture = *sprite->texture;
    const engine::Rect& rect = sprite->rect;
    return texture.GetPixel(static_cast<int>(rect.x + rect.width / 2),
                            static_cast<int>(rect.y + rect.height / 2)) *
           tint;
}

// Gold: a warm, bright yellow-brown; the plain style's blues and its orange are not.
bool Golden(engine::Color colour) {
    return colour.r > 0.3f && colour.g > 0.6f * colour.r && colour.b < 0.5f * colour.g;
}

std::string Describe(engine::Color colour) {
    return std::to_string(colour.r) + ", " + std::to_string(colour.g) + ", " + std::to_string(colour.b);
}

class SlamDunkPopupStyles : public testing::Test {
protected:
    void SetUp() override {
        engine::Transform& canvas = LayoutBuilder::BuildScreenCanvas("Canvas", 0).GetTransform();
        popup = &LayoutBuilder::Build<PopupSlamDunk>(canvas);
    }

    // Every plate the style changes, by name.
    std::vector<std::pair<std::string, engine::Ref<engine::Image>>> Plates() const {
        std::vector<std::pair<std::string, engine::Ref<engine::Image>>> plates = {
            {"frame", popup->panelFrame}, {"title", popup->panelTitle}};
        for (size_t slot = 0; slot < popup->panelSlamDunkPrize.size(); ++slot)
            plates.emplace_back("prize " + std::to_string(slot),
                                popup->panelSlamDunkPrize[slot]->imageBackground);
        plates.emplace_back("free attempts' counter", popup->imageBackgroundDunksNormal);
        plates.emplace_back("golden attempts' counter", popup->imageBackgroundDunksGolden);
        return plates;
    }

    testkit::EngineHarness harness;
    PopupSlamDunk* popup = nullptr;
};

TEST_F(SlamDunkPopupStyles, TheGoldenStyleDrawsItsPlatesInGoldAndThePlainOneBringsThemBack) {
    popup->UpdateStyle(false, 1);
    std::vector<engine::Color> plain;
    for (const auto& [name, image] : Plates()) {
        plain.push_back(Drawn(image));
        EXPECT_FALSE(Golden(plain.back())) << name << " in the plain style: " << Describe(plain.back());
    }
    EXPECT_EQ(popup->panelFrame->GetSprite(), popup->spritePopupFrameNormal);
    EXPECT_EQ(popup->panelTitle->GetSprite(), popup->spriteTitleFrameNormal);

    popup->UpdateStyle(true, 1);
    for (const auto& [name, image] : Plates()) {
        const engine::Color drawn = Drawn(image);
        EXPECT_TRUE(Golden(drawn)) << name << " in the golden style: " << Describe(drawn);
    }
    EXPECT_EQ(popup->panelFrame->GetSprite(), popup->spritePopupFrameGolden);
    EXPECT_EQ(popup->panelTitle->GetSprite(), popup->spriteTitleFrameGolden);
    for (const auto& prize : popup->panelSlamDunkPrize)
        EXPECT_EQ(prize->imageBackground->GetSprite(), prize->spriteBackgroundGolden);
    // Both counters share the style's colour.
    EXPECT_EQ(popup->imageBackgroundDunksNormal->GetColor(), popup->colorBackgroundDunksGolden);
    EXPECT_EQ(popup->imageBackgroundDunksGolden->GetColor(), popup->colorBackgroundDunksGolden);

    popup->UpdateStyle(false, 0);
    const auto plates = Plates();
    for (size_t i = 0; i < plates.size(); ++i) {
        const engine::Color drawn = Drawn(plates[i].second);
        EXPECT_EQ(Describe(drawn), Describe(plain[i])) << plates[i].first << " back in the plain style";
    }
    EXPECT_EQ(popup->imageBackgroundDunksGolden->GetColor(), popup->colorBackgroundDunksNormal);
}

// The gold content and title art show only with the golden style, the plain ones only without it.
TEST_F(SlamDunkPopupStyles, EachStyleShowsOnlyItsOwnTitleAndContent) {
    for (const bool golden : {true, false}) {
        SCOPED_TRACE(golden ? "golden" : "plain");
        popup->UpdateStyle(golden, 1);
        EXPECT_EQ(popup->titleGold->ActiveSelf(), golden);
        EXPECT_EQ(popup->panelContentGolden->ActiveSelf(), golden);
        EXPECT_EQ(popup->titleNormal->ActiveSelf(), !golden);
        EXPECT_EQ(popup->panelContentNormal->ActiveSelf(), !golden);
    }
}

}  // namespace
