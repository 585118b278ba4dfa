// The main menu header's season picture: asked for, through both image caches, only for a player who holds
// the pass of the running season he joined when that season names a picture; shown opaque once it is there,
// and left hidden when it is not.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEngineCache.h"
#include "competition/SeasonsFixture.h"
#include "competition/SeasonsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "framework/GameEngineAddressableImage.h"
#include "game/GameRegistration.h"
#include "kit/EngineHarness.h"
#include "main_screens/MenuMainSeasonPremiumBanner.h"

namespace {

using courtrover::GameEngineAddressableImage;
using courtrover::GameEngineCache;
using courtrover::MenuMainSeasonPremiumBanner;

constexpr const char* kHeader = "https://cdn.test/season7-header.png";

// joinedSeason and premium matter only when joined is true, because Season() returns before it
// joins anything otherwise. A missing header and an empty one both reach the season configuration
// as an empty string, through value_or.
struct BannerCase {
    const char* name;
    bool joined;
    bool premium;
    const char* joinedSeason;
    std::optional<std::string> header;
    bool shown;
};

// The first row is the one in which the picture is shown; the others each take away something it
// needs. PremiumBannerDownload also starts from that first row, so it has to stay a shown case.
const BannerCase kBanners[] = {
    {"PremiumWithAPicture", true, true, "S7", kHeader, true},
    {"FreePass", true, false, "S7", kHeader, false},
    {"PremiumWithoutAPicture", true, true, "S7", std::nullopt, false},
    {"PremiumWithAnEmptyPicture", true, true, "S7", "", false},
    {"PremiumOfAnotherSeason", true, true, "S6", kHeader, false},
    {"NotJoined", false, false, "S7", kHeader, false},
};

// A test calls Season() first and MakeBanner() second, because the banner runs as soon as its
// object becomes active and must find the season and the pass already in place. The replaced
// downloader records each request, so a test can check both what was asked for and what was not.
class PremiumBanner : public testing::TestWithParam<BannerCase> {
protected:
    void SetUp() override {
        courtrover::game::RegisterGame();
        // The replacement answers within the call itself: done gets an 8 by 2 texture, or null
        // when failDownload is set. The image's state is read before done runs, since afterwards
        // the picture may already be showing.
        GameEngineAddressableImage::imageDownloader =
            [this](const std::string& url, const GameEngineCache::Request& request, auto done) {
                asked.push_back(url);
                requests.push_back(request);
                // The image is enabled only once the picture is there, never while it is on its way.
                enabledWhileLoading = banner && banner->image->Enabled();
                done(failDownload ? nullptr : std::make_shared<engine::Texture2D>(8, 2));
            };
    }
    // The hook is static and its lambda holds this fixture's address, so left in place it would
    // outlive the fixture and write into a destroyed object.
    void TearDown() override { GameEngineAddressableImage::imageDownloader = {}; }

    void Season(const BannerCase& banner) {
        auto* seasons = courtrover::SeasonsManager::Instance();
        courtrover::SeasonConfiguration running = seasonstest::SeasonAt("S7", -1, 24);
        running.UrlImageMenuHeader = banner.header.value_or("");
        // S6 is configured beside S7 but without a header picture, so the row that joins S6 holds
        // a pass for a season that does exist.
        seasonstest::Configure({running, seasonstest::SeasonAt("S6", -1, 24)});
        // The manager is reached through Instance(), so a season joined by an earlier test is
        // cleared before the early return for a player who has not joined.
        seasons->joinedSeason.reset();
        if (!banner.joined) return;
        seasonstest::Join(banner.joinedSeason, banner.premium);
    }
    // The header's picture, shown when the test starts, and its banner (enabled, so it runs at once).
    void MakeBanner() {
        engine::SceneObject& object = engine::SceneObject::Create("MenuPremiumSeasonBanner");
        // Kept inactive while the components are added and linked, so that the banner's first run
        // finds both its image and its loader.
        object.SetActive(false);
        auto& image = object.AddComponent<engine::Image>();
        // Starting at alpha 0.3 makes the later check for alpha 1 meaningful: the picture is
        // opaque only if the banner made it so.
        image.SetColor(engine::Color(1, 1, 1, 0.3f));
        auto& loader = object.AddComponent<GameEngineAddressableImage>();
        banner = &object.AddComponent<MenuMainSeasonPremiumBanner>();
        banner->image = &image;
        banner->addressableImage = &loader;
        object.SetActive(true);
    }

    testkit::EngineHarness harness;
    MenuMainSeasonPremiumBanner* banner = nullptr;
    std::vector<std::string> asked;
    std::vector<GameEngineCache::Request> requests;
    bool enabledWhileLoading = false;
    bool failDownload = false;
};

TEST_P(PremiumBanner, AsksForTheSeasonsPictureOnlyForItsPremiumPlayers) {
    const BannerCase& banner = GetParam();
    Season(banner);
    MakeBanner();
    harness.StepFrames(2);
    EXPECT_EQ(this->banner->image->Enabled(), banner.shown);
    // Hidden cases must not even ask for a picture. Returning here also keeps requests.front()
    // away from an empty vector.
    if (!banner.shown) {
        EXPECT_TRUE(asked.empty());
        return;
    }
    ASSERT_EQ(asked, std::vector<std::string>{kHeader});
    const GameEngineCache::Request& request = requests.front();
    EXPECT_TRUE(request.ReadFromMemory && request.ReadFromDisk && request.WriteToMemory &&
                request.WriteToDisk);
    EXPECT_FALSE(enabledWhileLoading);
    EXPECT_EQ(this->banner->image->GetColor(), engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(this->banner->image->GetSprite());
}

INSTANTIATE_TEST_SUITE_P(Seasons, PremiumBanner, testing::ValuesIn(kBanners),
                         [](const auto& info) { return std::string(info.param.name); });

// TEST_F supplies no parameter, so GetParam() can't be used here and the test passes its row to
// Season() itself.
class PremiumBannerDownload : public PremiumBanner {};

TEST_F(PremiumBannerDownload, AFailedDownloadLeavesTheBannerHiddenAndARunAfterThePassEndsHidesIt) {
    Season(kBanners[0]);
    failDownload = true;
    MakeBanner();
    harness.StepFrames(2);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_FALSE(banner->image->Enabled());

    failDownload = false;
    // Run by hand after the failure, this must ask again, which makes the second of the two
    // requests counted at the end.
    banner->SetMenuHeaderBackground();
    harness.StepFrames(2);
    ASSERT_TRUE(banner->image->Enabled());

    // Only the pass is withdrawn; the season stays joined and its picture configured. No frame is
    // stepped afterwards, so the hiding has to happen inside the call, and without a third
    // request.
    courtrover::SeasonsManager::Instance()->joinedSeason->IsPremium = false;
    banner->SetMenuHeaderBackground();
    EXPECT_FALSE(banner->image->Enabled());
    EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
