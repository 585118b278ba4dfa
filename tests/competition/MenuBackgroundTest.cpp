/*
 * Drives MenuBackground's seasonal overlay through real scene objects: switching the object on
 * makes the component look up a sprite under the active season's ID in its named collection and
 * put it on the overlay image, or switch that image off. A table of cases covers the first
 * enabling, checking the picture as well as the warnings logged on the way. A separate test then
 * takes the seasons away and toggles the object, showing that the lookup runs again on each toggle
 * instead of keeping the old result.
 */
#include "competition/MenuBackground.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/SeasonsFixture.h"
#include "competition/SeasonsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "shop/ResourceProvider.h"

namespace courtrover {
namespace {

// The 4 by 4 texture only has to exist; the sprite's name is what the expectations compare.
std::shared_ptr<engine::Sprite> Named(const std::string& name) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture2D>(4, 4));
    sprite->name = name;
    return sprite;
}

struct OverlayCase {
    std::optional<std::string> season;  // the active season's ID; none without an active season
    const char* collection;
    const char* shown;  // the overlay's picture, or nullptr when it stays off
    const char* warning;
};

class SeasonalOverlay : public testing::TestWithParam<OverlayCase> {
protected:
    testkit::EngineHarness harness;
    testkit::LogCapture log;
};

TEST_P(SeasonalOverlay, ShowsTheActiveSeasonsPictureOrNothing) {
    const OverlayCase& c = GetParam();
    ResourceProvider& catalogue = *ResourceProvider::Instance();
    // With a sprite set for missing resources, the Season9 row also shows that a failed lookup
    // leaves the overlay off.
    catalogue.missingSprite = Named("Missing");
    catalogue.collections = {{"SeasonOverlays", {{"Season3", Named("Snow")}, {"Season4", Named("Sun")}}}};
    // The offsets are hours around now, so the season is running. An empty optional configures no
    // season, while an empty string configures a running one whose ID is empty.
    if (c.season) seasonstest::Configure({seasonstest::SeasonAt(*c.season, -1, 24)});

    auto& object = engine::SceneObject::CreateWithRect("Background");
    // Inactive while the components are added, so the first enabling comes after both fields are
    // set; otherwise the lookup would run without a collection or an image.
    object.SetActive(false);
    auto& overlay = object.AddComponent<engine::Image>();
    auto& background = object.AddComponent<MenuBackground>();
    background._resourceCollectionOverlay = c.collection;
    background._overlay = &overlay;
    object.SetActive(true);

    EXPECT_EQ(overlay.Enabled(), c.shown != nullptr);
    if (c.shown) {
        EXPECT_EQ(overlay.GetSprite()->name, c.shown);
    }
    if (c.warning) {
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
    } else {
        // Rows without a warning must log none whatsoever, so a lookup that fails noisily is
        // caught here.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SeasonalOverlay,
    testing::ValuesIn(std::vector<OverlayCase>{
        {"Season4", "SeasonOverlays", "Sun", nullptr},
        {std::nullopt, "SeasonOverlays", nullptr, nullptr},
        {"", "SeasonOverlays", nullptr, nullptr},
        {"Season9", "SeasonOverlays", nullptr,
         "ResourceProvider: Resource 'SeasonOverlays/Season9' of type Sprite not found"},
        {"Season3", "Elsewhere", nullptr, nullptr},        // no such collection: nothing, silently
        {"Season3", "Season/Overlays", nullptr, nullptr},  // not one "/": no lookup at all
    }),
    testkit::CaseIndex());

TEST(SeasonalOverlayAgain, EveryEnablingLooksAgainAndSwitchesAStalePictureOff) {
    testkit::EngineHarness harness;
    testkit::LogCapture log;
    ResourceProvider& catalogue = *ResourceProvider::Instance();
    catalogue.collections = {{"SeasonOverlays", {{"Season3", Named("Snow")}}}};
    seasonstest::Configure({seasonstest::SeasonAt("Season3", -1, 24)});
    auto& object = engine::SceneObject::CreateWithRect("Background");
    auto& overlay = object.AddComponent<engine::Image>();
    auto& background = object.AddComponent<MenuBackground>();
    background._resourceCollectionOverlay = "SeasonOverlays";
    background._overlay = &overlay;
    // This object was already active when the component was added, before its fields were set, so
    // the lookup is asked for directly.
    background.SetSeasonalOverlay();
    ASSERT_TRUE(overlay.Enabled());
    // Dropping the seasons does not touch the image by itself; switching the object off and on is
    // what clears it.
    SeasonsManager::Instance()->seasonsConfiguration.reset();
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(overlay.Enabled());
    background.EnableOverlay(true);
    EXPECT_TRUE(overlay.Enabled());
}

}  // namespace
}  // namespace courtrover
