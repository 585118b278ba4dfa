// The catalogue of the build's assets: look-ups by "collection/item", the placeholder for a missing
// sprite, the box sprite sets with the default season, and the catalogue the build data fills.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "game/GameRegistration.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "shop/ResourceLoader.h"
#include "shop/ResourceProvider.h"

namespace courtrover {
namespace {

// The sprites differ only by name, and each call makes a new object. Tests that compare by pointer
// therefore keep the one they were given, and the others compare names.
std::shared_ptr<engine::Sprite> Named(const std::string& name) {
    auto sprite = engine::Sprite::Create(nullptr, {0, 0, 4, 4});
    sprite->name = name;
    return sprite;
}

// The order of the fields matters, as members are built in the order they are declared: the
// harness comes first, the log capture next, and the provider is asked for only then. The
// constructor's body runs last and fills the catalogue with a single collection that holds items
// of every kind.
class Catalogue : public testing::Test {
protected:
    Catalogue() {
        provider.missingSprite = Named("Missing");
        ResourceProvider::ResourceCollection currency{"Currency"};
        currency.sprites = {{"CN", Named("Coins")}, {"GM", Named("Gems")}};
        currency.textures = {{"Sheet", std::make_shared<engine::Texture2D>(2, 2)}};
        currency.audioClips = {{"Chime", engine::AudioClip::Create("Chime", 10, 1, 100)}};
        currency.assetReferences = {{"Remote", engine::AssetReference("Pictures/Remote")}};
        // The collection holds the address of the fixture's own template rather than a copy, so a
        // test can tell by pointer that it got this very object.
        currency.templates = {{"Card", &card}};
        // The assignment replaces the whole list, so whatever the provider held before cannot
        // answer a look-up here.
        provider.collections = {currency};
    }

    testkit::EngineHarness harness;
    testkit::LogCapture log;
    engine::Template card{"CurrencyCardTemplate", {}};
    ResourceProvider& provider = *ResourceProvider::Instance();
};

struct SpriteCase {
    const char* path;
    const char* shown;  // the sprite's name, or nullptr for none
    // True only where the collection exists and lacks the item. A path that names no collection,
    // or is not of the form "a/b", misses silently.
    bool warned;
};

class SpriteLookUp : public Catalogue, public testing::WithParamInterface<SpriteCase> {};

TEST_P(SpriteLookUp, FindsTheItemOrThePlaceholderOrNothing) {
    const SpriteCase& c = GetParam();
    const auto sprite = provider.GetResource<engine::Sprite>(c.path);
    if (c.shown) {
        // A null sprite ends the test here, before its name is read on the next line.
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->name, c.shown);
    } else {
        EXPECT_FALSE(sprite);
    }
    // The count is exact, so an extra warning fails a row just as a lacking one does.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warned ? 1u : 0u);
    if (c.warned) {
        EXPECT_TRUE(log.Contains(
            engine::LogLevel::Warning,
            "ResourceProvider: Resource '" + std::string(c.path) + "' of type Sprite not found"));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SpriteLookUp,
                         testing::ValuesIn(std::vector<SpriteCase>{
                             {"Currency/GM", "Gems", false},
                             {"Currency/SP", "Missing", true},     // the collection lacks it
                             {"currency/GM", nullptr, false},      // names compare exactly
                             {"Elsewhere/GM", nullptr, false},     // no such collection
                             {"CurrencyGM", nullptr, false},       // no "/"
                             {"Currency/GM/Big", nullptr, false},  // two
                             {"", nullptr, false},
                         }),
                         testkit::CaseIndex());

TEST_F(Catalogue, AMissingItemOfAnotherKindIsNothingNeverThePlaceholder) {
    // This group finds one item of each kind apart from sprites, which the table above covers.
    EXPECT_EQ(provider.GetResource<engine::Template>("Currency/Card"), &card);
    EXPECT_TRUE(provider.GetResource<engine::Texture2D>("Currency/Sheet"));
    EXPECT_EQ(provider.GetResource<engine::AudioClip>("Currency/Chime")->name, "Chime");
    ASSERT_TRUE(provider.GetAssetReference("Currency/Remote"));
    EXPECT_EQ(provider.GetAssetReference("Currency/Remote")->RuntimeKey(), "Pictures/Remote");
    // Hits log nothing, so the count of four further down belongs wholly to the four misses that
    // follow.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);

    // Each kind holds its own items: a sprite's name finds no template.
    EXPECT_EQ(provider.GetResource<engine::Template>("Currency/CN"), nullptr);
    // "Bell" is in no list at all, while "CN" in the other misses does exist, but as a sprite.
    EXPECT_EQ(provider.GetResource<engine::AudioClip>("Currency/Bell"), nullptr);
    EXPECT_EQ(provider.GetResource<engine::Texture2D>("Currency/CN"), nullptr);
    EXPECT_EQ(provider.GetAssetReference("Currency/CN"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Resource 'Currency/CN' of type Template not found"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Resource 'Currency/Bell' of type AudioClip not found"));
    // Asset references have a look-up of their own, and its message names no type.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "AssetReference 'Currency/CN' not found"));
    // One warning for each miss: the template, the audio clip, the texture and the asset
    // reference.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4u);

    // Asked not to log, a miss stays silent, and a sprite miss still answers the placeholder.
    EXPECT_EQ(provider.GetResource<engine::Sprite>("Currency/SP", false), provider.missingSprite);
    EXPECT_EQ(provider.GetResource<engine::Template>("Currency/Other", false), nullptr);
    // Still four: neither of the two look-ups made with false added one.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4u);
}

// A season's box is the row named "Seasonal_" plus the season. Three ways of having no box of its
// own are tried: S1 has no row, S3 has a row that shows the placeholder, and S4 has a row with a
// null sprite.
TEST_F(Catalogue, ASeasonWithoutItsOwnBoxShowsTheDefaultSeasonsBox) {
    const auto box = Named("Box");
    const auto summer = Named("Summer");
    provider.cardPacks = {{"Gold", box, Named("Top"), Named("Bottom")},
                          {"Seasonal_Default", Named("Default"), nullptr, nullptr},
                          {"Seasonal_S2", summer, nullptr, nullptr},
                          {"Seasonal_S3", provider.missingSprite, nullptr, nullptr},
                          {"Seasonal_S4", nullptr, nullptr, nullptr}};

    EXPECT_EQ(provider.GetCardPackSprite("Gold"), box);
    EXPECT_EQ(provider.GetCardPackCollection("Gold")->SpritePackUpperHalf->name, "Top");
    // For an unknown box the two look-ups differ: the sprite falls back to the placeholder, while
    // the collection is null and callers must check it.
    EXPECT_EQ(provider.GetCardPackSprite("Silver"), provider.missingSprite);
    EXPECT_EQ(provider.GetCardPackCollection("Silver"), nullptr);

    EXPECT_EQ(provider.GetSeasonalCardPackSprite("S2"), summer);
    for (const char* season : {"S1", "S3", "S4"}) {
        SCOPED_TRACE(season);
        EXPECT_EQ(provider.GetSeasonalCardPackSprite(season)->name, "Default");
    }
    EXPECT_EQ(provider.GetSeasonalCardPackCollection("S2")->SpritePack, summer);
    // The fallback returns the default row itself, so the caller sees its name and not the season
    // asked for.
    EXPECT_EQ(provider.GetSeasonalCardPackCollection("S1")->Name, "Seasonal_Default");
    // Index 1 is the "Seasonal_Default" row. With it gone S1 has nothing to fall back on, and the
    // answers become those of an unknown box.
    provider.cardPacks.erase(provider.cardPacks.begin() + 1);
    EXPECT_EQ(provider.GetSeasonalCardPackCollection("S1"), nullptr);
    EXPECT_EQ(provider.GetSeasonalCardPackSprite("S1"), provider.missingSprite);
}

// Every task may finish during the run itself or later: the report comes once, after the last one.
TEST(ResourceLoaderRun, ReportsDoneOnceAfterTheLastTaskWhetherTasksFinishAtOnceOrLater) {
    ResourceLoader loader;
    int done = 0;
    std::vector<int> order;
    loader.Add([&] {
        order.push_back(1);
        loader.OnFinished();
    });
    // This task never reports by itself, so the run returns with two of three reports in and done
    // must still be 0.
    loader.Add([&] { order.push_back(2); });  // finishes later
    loader.Add([&] {
        order.push_back(3);
        loader.OnFinished();
    });
    loader.Run([&] { ++done; });
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(done, 0);
    // The third report, made from outside the run, stands for the second task's late finish and
    // completes the count.
    loader.OnFinished();
    EXPECT_EQ(done, 1);

    // Here each task reports before the next one starts. A loader that counted only the tasks
    // started so far would think itself finished after each of them, and done would end at 3
    // instead of 1.
    ResourceLoader atOnce;
    int atOnceDone = 0;
    for (int i = 0; i < 3; ++i)
        atOnce.Add([&] { atOnce.OnFinished(); });
    atOnce.Run([&] { ++atOnceDone; });
    EXPECT_EQ(atOnceDone, 1);
}

// The game's catalogue comes from the build data when the provider is made.
TEST(BuildCatalogue, TheBuildDataFillsTheCataloguesCollectionsAndBoxes) {
    // Registration comes before the provider is first asked for in this test, since the provider
    // takes its content when it is made.
    game::RegisterGame();
    testkit::EngineHarness harness;
    testkit::LogCapture log;
    const ResourceProvider& provider = *ResourceProvider::Instance();
    ASSERT_TRUE(provider.missingSprite);
    const auto coins = provider.GetResource<engine::Sprite>("Currency/CN");
    ASSERT_TRUE(coins);
    // A missing sprite in a known collection also gives a non-null answer, so only the comparison
    // with the placeholder proves that the coins were found.
    EXPECT_NE(coins, provider.missingSprite);
    EXPECT_NE(provider.GetResource<engine::Template>("PackOpenCurrencyCards/CN"), nullptr);
    EXPECT_NE(provider.GetResource<engine::Template>("PackOpenItemCards/Season"), nullptr);
    EXPECT_NE(provider.GetResource<engine::Template>("PackOpenCardPackCards/Gold"), nullptr);
    // An unknown season gets the default row, so a non-null answer shows that the build data has
    // one.
    EXPECT_NE(provider.GetSeasonalCardPackCollection("NoSuchSeason"), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace courtrover
