// The season pass's perks as the purchase popup lists them: one styled line per described perk, the two lines
// every pass gives, and nothing outside the joined, running season; and each perk's own description.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/SeasonPassPerk.h"
#include "competition/SeasonsFixture.h"
#include "competition/SeasonsManager.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

// Ends each line of the popup's list, line break included, so the expected strings need no
// separator of their own.
const std::string kCheck = "<space=20><sprite=\"Currency\" name=\"Checkmark\">\n";

class SeasonPerks : public testing::Test {
protected:
    // The player joined the running season "S7", which gives these perks.
    SeasonsManager& JoinedSeasonWith(std::optional<std::vector<SeasonPerk>> perks) {
        // Started an hour ago and ends in 24 hours, so the season is running when the player joins
        // it. Passing no perks at all is possible too, since the list is optional.
        SeasonConfiguration running = seasonstest::SeasonAt("S7", -1, 24);
        running.SeasonPerks = std::move(perks);
        SeasonsManager& seasons = seasonstest::Configure({running});
        seasonstest::Join("S7");
        return seasons;
    }

    testkit::EngineHarness harness;
};

TEST_F(SeasonPerks, EachDescribedPerkIsALineFollowedByTheTwoLinesEveryPassGives) {
    // Seven perks give only four lines: PremiumIcon, DuplicatesToGemsExchange and the unknown
    // SomethingNew are passed over without an error. The two fixed lines then bring the list to
    // six.
    const SeasonsManager& seasons = JoinedSeasonWith(std::vector<SeasonPerk>{
        {"PremiumIcon", 0},
        {"GoldenFrame", 0},
        {"CardpackBonus", 25},
        {"VictoryPackUnlockSpeedUp", 150},
        {"HoopPacksPercentage", 80},
        {"DuplicatesToGemsExchange", 1},
        {"SomethingNew", 3},
    });
    // Lines follow the order of the perks in the season, with the fixed ones last. The percent
    // sign stands inside the colour for the extra cards but after it for the point missions.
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

// The perk's value is a percentage and is shown divided by 100, without trailing zeros: 150
// becomes 1.5X, 125 becomes 1.25X and 200 becomes 2X rather than 2.00X.
TEST_F(SeasonPerks, TheSpeedUpReadsAsAFactorInItsShortestForm) {
    for (const auto& [percent, factor] : std::vector<std::pair<int32_t, std::string>>{
             {200, "2X"}, {150, "1.5X"}, {125, "1.25X"}, {100, "1X"}}) {
        const auto lines = JoinedSeasonWith(std::vector<SeasonPerk>{{"VictoryPackUnlockSpeedUp", percent}})
                               .GetPerksDescription(false);
        // One perk line and the two fixed ones. This has to be an assertion that stops the test,
        // because lines[0] is read next.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_NE(lines[0].find("<color=#F8DE04>" + factor + "<color=#FFFFFF>"), std::string::npos)
            << percent << ": " << lines[0];
    }
}

TEST_F(SeasonPerks, AnIconAndAFrameGiveTheFrameLineAndTheTwoLinesEveryPassGives) {
    // The icon comes first in the list but has no line, so the frame's line opens the result.
    const auto lines = JoinedSeasonWith(std::vector<SeasonPerk>{{"PremiumIcon", 0}, {"GoldenFrame", 0}})
                           .GetPerksDescription(false);
    EXPECT_EQ(lines, (std::vector<std::string>{"GOLDEN PLAYER PROFILE" + kCheck, "BONUS RANK" + kCheck,
                                               "GET ALL UNLOCKED REWARDS IMMEDIATELY" + kCheck}));
}

TEST_F(SeasonPerks, TheUpcomingSeasonIsDescribedBeforeItIsJoined) {
    // Starts in 24 hours and ends in 48, so it is neither running nor joined.
    SeasonConfiguration next = seasonstest::SeasonAt("S8", 24, 48);
    next.SeasonPerks = std::vector<SeasonPerk>{{"GoldenFrame", 0}};
    SeasonsManager& seasons = seasonstest::Configure({next});
    EXPECT_TRUE(seasons.GetPerksDescription(false).empty()) << "nothing joined";
    // Passing true describes the upcoming season instead of the joined one: the frame's line plus
    // the two fixed lines.
    EXPECT_EQ(seasons.GetPerksDescription(true).size(), 3u);
}

TEST_F(SeasonPerks, NoLinesWithoutPerksOrWithoutTheJoinedSeason) {
    // Three separate reasons for an empty list follow. The frame perk makes sure that the first
    // one is caused by the missing joined season and not by missing perks.
    SeasonsManager& seasons = JoinedSeasonWith(std::vector<SeasonPerk>{{"GoldenFrame", 0}});
    seasons.joinedSeason.reset();
    EXPECT_TRUE(seasons.GetPerksDescription(false).empty()) << "joined none";
    // Joins again, since the check before dropped the joined season. An empty perk list suppresses
    // the two fixed lines as well.
    JoinedSeasonWith(std::vector<SeasonPerk>{});
    EXPECT_TRUE(seasons.GetPerksDescription(false).empty()) << "a pass without perks";
    seasons.seasonsConfiguration.reset();
    EXPECT_TRUE(seasons.GetPerksDescription(false).empty()) << "no seasons in the title data";
}

// Each perk's own line: its value, if it has one, inside the colour tag its translation key carries.
TEST(SeasonPassPerks, EachKeyIsDescribedByItsOwnPerkWithItsValueInItsColour) {
    testkit::EngineHarness harness;
    // Unlike the popup's list, a perk's own description has a plain space before the checkmark and
    // no line break after it.
    const std::string tick = " <sprite=\"Currency\" name=\"Checkmark\">";
    // The icon and the gem exchange do have descriptions here, although the popup's list leaves
    // them out. The colour tag is also closed after the value, where the list switches to white.
    const struct {
        SeasonPerk perk;
        std::string description;
    } kPerks[] = {
        {{"GoldenFrame", 0}, "GOLDEN PLAYER PROFILE" + tick},
        {{"CardpackBonus", 25}, "<color=#f8DE04>25</color> EXTRA CARDS IN ALL PACKS" + tick},
        {{"PremiumIcon", 0}, "PREMIUM GAME ICON" + tick},
        {{"HoopPacksPercentage", 80}, "<color=#f8DE04>80</color>% POINTS TO CLAIM THE POINT MISSIONS" + tick},
        {{"VictoryPackUnlockSpeedUp", 150},
         "VICTORY PACK OPEN TIME SPEED-UP <color=#f8DE04>1.5X</color>" + tick},
        {{"VictoryPackUnlockSpeedUp", 200},
         "VICTORY PACK OPEN TIME SPEED-UP <color=#f8DE04>2X</color>" + tick},
        {{"DuplicatesToGemsExchange", 1}, "GEMS FOR DUPLICATE ITEMS" + tick},
    };
    for (const auto& each : kPerks) {
        const SeasonPassPerk* perk = SeasonPassPerk::FindByName(each.perk.Name);
        ASSERT_NE(perk, nullptr) << each.perk.Name;
        EXPECT_EQ(perk->Name(), each.perk.Name);
        EXPECT_EQ(perk->GetDescription(each.perk), each.description);
    }
    // The configured name differs from the accessor's, so the lookup must go by the perk's Name().
    // Comparing addresses shows that it returns the shared perk object rather than a copy.
    EXPECT_EQ(SeasonPassPerk::FindByName("HoopPacksPercentage"), &SeasonPassPerk::HoopPackHoops());
    // Unknown and empty names give null, so a caller has to check before asking for a description.
    EXPECT_EQ(SeasonPassPerk::FindByName("SomethingNew"), nullptr);
    EXPECT_EQ(SeasonPassPerk::FindByName(""), nullptr);
}

}  // namespace
}  // namespace courtrover
