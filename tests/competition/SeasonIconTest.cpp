// The season pass's premium app icon on the device's alternate icons: put in place only through its offer,
// kept by later updates while the joined premium season runs with its perk, and the default icon back once
// the season has ended or the pass is gone. A device without alternate icons is never asked to change one.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "competition/SeasonsFixture.h"
#include "competition/SeasonsManager.h"
#include "kit/EngineHarness.h"
#include "sdk/icons/LocalAlternateIconService.h"

namespace courtrover {
namespace {

using Settings = std::vector<std::optional<std::string>>;

class SeasonIcon : public testing::Test {
protected:
    void TearDown() override {
        SeasonsManager::askPremiumIcon = {};
        SeasonsManager::Instance()->alternateIcons.reset();
    }
    // A device whose icon is `current`, the player joined to "S7" (its pass bought or not), which runs
    // from an hour ago until `endHours` from now and gives these perks and this icon.
    SeasonsManager& Joined(bool supported, std::optional<std::string> current, bool premium,
                           std::vector<SeasonPerk> perks, std::string icon = "IconGold",
                           double endHours = 24) {
        device = std::make_shared<icons::LocalAlternateIconService>(supported);
        if (current) device->SetAlternateIconName(current);
        recordedBefore = device->Settings().size();
        SeasonConfiguration season = seasonstest::SeasonAt("S7", -48, endHours);
        season.SeasonPerks = std::move(perks);
        season.PremiumIcon = std::move(icon);
        SeasonsManager& seasons = seasonstest::Configure({season});
        seasons.alternateIcons.reset();
        seasonstest::Join("S7", premium);
        seasons.alternateIcons = device;
        return seasons;
    }
    // What the manager asked of the device, the set-up's own setting left out.
    Settings Asked() const {
        return Settings(device->Settings().begin() + static_cast<long>(recordedBefore),
                        device->Settings().end());
    }

    testkit::EngineHarness harness;
    std::shared_ptr<icons::LocalAlternateIconService> device;
    size_t recordedBefore = 0;
};

const std::vector<SeasonPerk> kIconPerk{{"PremiumIcon", 0}};

TEST_F(SeasonIcon, TheIconFollowsThePassItsPerkAndTheSeasonsEnd) {
    const struct {
        const char* name;
        std::optional<std::string> current;
        bool premium;
        std::vector<SeasonPerk> perks;
        std::string icon;
        double endHours;
        bool applyPremium;
        Settings asked;
    } kCases[] = {
        {"offered and taken", std::nullopt, true, kIconPerk, "IconGold", 24, true, {"IconGold"}},
        {"an update does not put it in place", std::nullopt, true, kIconPerk, "IconGold", 24, false, {}},
        {"an update keeps it", "IconGold", true, kIconPerk, "IconGold", 24, false, {}},
        {"in place already", "IconGold", true, kIconPerk, "IconGold", 24, true, {}},
        {"the pass is gone", "IconGold", false, kIconPerk, "IconGold", 24, false, {std::nullopt}},
        {"the season has ended", "IconGold", true, kIconPerk, "IconGold", -1, true, {std::nullopt}},
        {"the pass has no icon perk",
         "IconGold",
         true,
         {{"GoldenFrame", 0}},
         "IconGold",
         24,
         true,
         {std::nullopt}},
        {"the season names no icon", std::nullopt, true, kIconPerk, "", 24, true, {}},
        {"the default stays", std::nullopt, false, kIconPerk, "IconGold", 24, true, {}},
    };
    for (const auto& each : kCases) {
        SeasonsManager& seasons =
            Joined(true, each.current, each.premium, each.perks, each.icon, each.endHours);
        recordedBefore = device->Settings().size();
        seasons.ApplySeasonIcon(each.applyPremium);
        EXPECT_EQ(Asked(), each.asked) << each.name;
    }
}

TEST_F(SeasonIcon, ADeviceWithoutAlternateIconsIsNeverAskedAndTheOfferIsSkipped) {
    SeasonsManager& seasons = Joined(false, std::nullopt, true, kIconPerk);
    bool asked = false;
    SeasonsManager::askPremiumIcon = [&](const std::string&, std::function<void()>, std::function<void()>) {
        asked = true;
    };
    seasons.ApplySeasonIcon(true);
    int done = 0;
    seasons.SwitchToPremiumIcon("IconGold", nullptr, [&] { ++done; });
    EXPECT_EQ(done, 1) << "goes on at once";
    EXPECT_FALSE(asked) << "no offer";
    EXPECT_TRUE(Asked().empty());
}

// The offer names the icon and changes nothing until answered: yes puts the icon in place, then goes on;
// no only goes on.
TEST_F(SeasonIcon, TheOfferPutsTheIconInPlaceOnlyOnItsYes) {
    SeasonsManager& seasons = Joined(true, std::nullopt, true, kIconPerk);
    std::string offered;
    std::function<void()> yes, answered;
    SeasonsManager::askPremiumIcon = [&](const std::string& icon, std::function<void()> apply,
                                         std::function<void()> done) {
        offered = icon;
        yes = std::move(apply);
        answered = std::move(done);
    };
    int done = 0;
    seasons.SwitchToPremiumIcon("IconGold", nullptr, [&] { ++done; });
    EXPECT_EQ(offered, "IconGold");
    EXPECT_EQ(done, 0) << "waits for the answer";
    EXPECT_TRUE(Asked().empty());
    ASSERT_TRUE(yes && answered);
    yes();
    answered();
    EXPECT_EQ(Asked(), Settings{"IconGold"});
    EXPECT_EQ(device->AlternateIconName(), "IconGold");
    EXPECT_EQ(done, 1);

    device->SetAlternateIconName(std::nullopt);
    recordedBefore = device->Settings().size();
    seasons.SwitchToPremiumIcon("IconGold", nullptr, [&] { ++done; });
    answered();
    EXPECT_TRUE(Asked().empty()) << "no keeps the default icon";
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace courtrover
