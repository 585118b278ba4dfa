// The season pass's perks as the purchase popup lists them: one styled line per described perk, the two lines
// every pass gives, and nothing outside the joined, running season.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/SeasonsManager.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

const std::string kCheck = "<space=20><sprite=\"Currency\" name=\"Checkmark\">\n";

class SeasonPerks : public testing::Test {
protected:
    // The player joined the running season "S7", which gives these perks.
    SeasonsManager& JoinedSeasonWith(std::optional<std::vector<SeasonPerk>> perks,
                                     std::optional<std::vector<std::string>> named = std::nullopt) {
        SeasonsManager& seasons = *SeasonsManager::Instance();
        SeasonConfiguration running;
        running.ID = "S7";
        running.SeasonPerks = std::move(perks);
        running.Perks = std::move(named);
        seasons.activeSeason = running;
        Season joined;
        joined.SeasonID = "S7";
        seasons.joinedSeason = joined;
        return seasons;
    }

    testkit::EngineHarness harness;
};

TEST_F(SeasonPerks, EachDescribedPerkIsALineFollowedByTheTwoLinesEveryPassGives) {
    const SeasonsManager& seasons = JoinedSeasonWith(std::vector<SeasonPerk>{
        {"PremiumIcon", 0},
        {"GoldenFrame", 0},
        {"CardpackBonus", 25},
        {"VictoryPackUnlockSpeedUp", 150},
        {"HoopPacksPercentage", 80},
        {"DuplicatesToGemsExchange", 1},
        {"SomethingNew", 3},
    });
    const std::vector<std::string> expected = {
        "GOLDEN PLAYER PROFILE" + kCheck,
        "<color=#F8DE04>25%<color=#FFFFFF> EXTRA CARDS IN ALL PACKS" + kCheck,
        "VICTORY PACK OPEN TIME SPEED-UP <color=#F8DE04>1.5X<color=#FFFFFF>" + kCheck,
        "<color=#F8DE04>80<color=#FFFFFF>% POINTS TO CLAIM THE POINT MISSIONS" + kCheck,
        "BONUS RANK" + kCheck,
        "GET ALL UNLOCKED REWARDS IMMEDIATELY" + kCheck,
    };
    EXPECT_EQ(seasons.GetPerksDescription(false), expected);
}

TEST_F(SeasonPerks, TheSpeedUpReadsAsAFactorInItsShortestForm) {
    for (const auto& [percent, factor] : std::vector<std::pair<int32_t, std::string>>{
             {200, "2X"}, {150, "1.5X"}, {125, "1.25X"}, {100, "1X"}}) {
        const auto lines = JoinedSeasonWith(std::vector<SeasonPerk>{{"VictoryPackUnlockSpeedUp", percent}})
                               .GetPerksDescription(false);
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_NE(lines[0].find("<color=#F8DE04>" + factor + "<color=#FFFFFF>"), std::string::npos)
            << percent << ": " << lines[0];
    }
}

TEST_F(SeasonPerks, ASeasonNamingItsPerksOnlyIsDescribedByTheirNames) {
    const auto lines = JoinedSeasonWith(std::nullopt, std::vector<std::string>{"PremiumIcon", "GoldenFrame"})
                           .GetPerksDescription(false);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "GOLDEN PLAYER PROFILE" + kCheck);
}

TEST_F(SeasonPerks, NoLinesWithoutPerksOutsideTheJoinedRunningSeasonOrForAnUpcomingOne) {
    SeasonsManager& seasons = JoinedSeasonWith(std::vector<SeasonPerk>{{"GoldenFrame", 0}});
    EXPECT_TRUE(seasons.GetPerksDescription(true).empty()) << "no upcoming season is known";
    seasons.joinedSeason->SeasonID = "S6";
    EXPECT_TRUE(seasons.GetPerksDescription(false).empty()) << "joined a season that is over";
    seasons.joinedSeason.reset();
    EXPECT_TRUE(seasons.GetPerksDescription(false).empty()) << "joined none";
    JoinedSeasonWith(std::vector<SeasonPerk>{});
    EXPECT_TRUE(seasons.GetPerksDescription(false).empty()) << "a pass without perks";
    seasons.activeSeason.reset();
    seasons.joinedSeason->SeasonID = "S7";
    EXPECT_TRUE(seasons.GetPerksDescription(false).empty()) << "no season running";
}

}  // namespace
}  // namespace courtrover
