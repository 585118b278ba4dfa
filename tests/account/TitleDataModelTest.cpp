// The title data as one record: initial values, the completion step, the rank table and the account's own
// records' small rules.

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "account/RankDefinition.h"
#include "competition/SeasonsManager.h"
#include "competition/StadiumManager.h"
#include "competition/TrophyManager.h"
#include "engine/data/JsonMapping.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"

namespace {

using courtrover::PlayerAccount;
using courtrover::PlayerAccountTitleData;
using courtrover::RankDefinition;

TEST(TitleDataModel, ANewRecordHasOnlyGameConfigurationAndDebuggingAndReadsOnlyTheKeysItIsGiven) {
    const PlayerAccountTitleData fresh;
    EXPECT_FALSE(fresh.PlayerProgression || fresh.Stadiums || fresh.Facebook || fresh.Leaderboard ||
                 fresh.GameSettings_ || fresh.Rate);
    EXPECT_EQ(fresh.GameConfiguration.DragThresholdMenu, 0);

    engine::MappingProblems problems;
    const auto read = engine::FromJsonText<PlayerAccountTitleData>(
        R"({"GameConfiguration":{"DragThresholdMenu":12},"Stadiums":{"Stadiums":[{"ID":"S1"}]},)"
        R"("Facebook":{"GraphBaseURL":"https://graph.test/","AppAccessToken":"secret"},"Splash":{"SplashScreen":"x"}})",
        &problems);
    ASSERT_TRUE(read);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(read->GameConfiguration.DragThresholdMenu, 12);
    // A key of a higher layer's record is kept for its owner as it came.
    ASSERT_TRUE(read->Stadiums);
    EXPECT_EQ((*read->Stadiums)["Stadiums"][0]["ID"], "S1");
    ASSERT_TRUE(read->Facebook);
    EXPECT_EQ(read->Facebook->GraphBaseURL, "https://graph.test/");
    // The app secret has no place in the record: writing it back never carries it.
    EXPECT_FALSE(engine::ToJson(*read->Facebook).contains("AppAccessToken"));
    EXPECT_FALSE(read->Leaderboard);

    // Without its key every diagnostic switch is off.
    const engine::Json debugging = engine::ToJson(read->Debugging);
    EXPECT_EQ(debugging.size(), 14u);
    for (const auto& [name, on] : debugging.items())
        EXPECT_FALSE(on.get<bool>()) << name;
}

TEST(TitleDataModel, CompletionFillsTheRankTableBeforeTheManagersHearInTheirOrder) {
    testkit::EngineHarness run;
    PlayerAccount* account = PlayerAccount::Instance();
    account->titleData = engine::FromJsonText<PlayerAccountTitleData>(
        R"({"PlayerProgression":{"Levels":[{"XP":0,"XPRequiredForNextLevel":7},{"XP":100},{"XP":250}]},)"
        R"("Stadiums":{"Stadiums":[{"ID":"Court","Duration":150}]},"Seasons":{}})");
    ASSERT_TRUE(account->titleData);

    std::vector<std::string> heard;
    const auto step = [&](const char* name, auto manager) {
        return [&heard, name, manager] {
            // The rank table is complete by the time any manager hears of the title data.
            EXPECT_EQ(RankDefinition::xpToRank(100), 1) << name;
            EXPECT_EQ(
                PlayerAccount::Instance()->titleData->PlayerProgression->Levels[0].XPRequiredForNextLevel,
                100)
                << name;
            heard.push_back(name);
            manager();
        };
    };
    PlayerAccountTitleData::SetManagerSteps({
        step("stadiums", [] { courtrover::StadiumManager::Instance()->OnTitleDataReceived(); }),
        step("trophies", [] { courtrover::TrophyManager::Instance()->OnTitleDataReceived(); }),
        step("seasons", [] { courtrover::SeasonsManager::Instance()->OnTitleDataReceived(); }),
    });

    int raised = 0;
    const auto connection = PlayerAccount::onTitleDataReceived.Subscribe([&] { ++raised; });
    account->OnTitleDataReceived();
    PlayerAccount::onTitleDataReceived.Unsubscribe(connection);

    EXPECT_EQ(heard, (std::vector<std::string>{"stadiums", "trophies", "seasons"}));
    EXPECT_EQ(raised, 1);
    const auto& levels = account->titleData->PlayerProgression->Levels;
    EXPECT_EQ(levels[0].XPRequiredForNextLevel, 100);
    EXPECT_EQ(levels[1].XPRequiredForNextLevel, 150);
    EXPECT_EQ(levels[2].XPRequiredForNextLevel, std::numeric_limits<int32_t>::max());
    EXPECT_TRUE(account->titleData->Stores && account->titleData->Stores->empty());
    const auto& stadiums = courtrover::StadiumManager::Instance()->stadiumsConfiguration;
    ASSERT_TRUE(stadiums);
    ASSERT_EQ(stadiums->Stadiums.size(), 1u);
    EXPECT_EQ(stadiums->Stadiums[0].Duration, 150);
    // Keys the title data lacks leave their managers without a record.
    EXPECT_FALSE(courtrover::TrophyManager::Instance()->trophySettings);
    EXPECT_TRUE(courtrover::SeasonsManager::Instance()->seasonsConfiguration);
}

TEST(RankDefinition, RanksAnXPTotalAndBreaksItDown) {
    RankDefinition::Levels levels(4);
    levels[0].XP = 0;
    levels[1].XP = 100;
    levels[2].XP = 250;
    levels[3].XP = 500;
    RankDefinition::UpdateRankDefinition(levels);
    struct Case {
        int32_t xp;
        int32_t rank;
    };
    // Below level 1 is rank 0; a level's own XP reaches it; beyond the last is the highest rank.
    for (const Case c : {Case{0, 0}, Case{99, 0}, Case{100, 1}, Case{249, 1}, Case{250, 2}, Case{9999, 3}})
        EXPECT_EQ(RankDefinition::xpToRank(&levels, c.xp), c.rank) << c.xp;

    const courtrover::RankInfo middle = RankDefinition::GetRankInfo(&levels, 175);
    EXPECT_EQ(middle.rank, 1);
    EXPECT_EQ(middle.xpRelativeToRank, 75);
    EXPECT_EQ(middle.xpRequiredForNextRank, 150);
    EXPECT_EQ(middle.xpRelativeRequiredForNextRank, 75);
    EXPECT_DOUBLE_EQ(middle.xpRequiredForNextRankPercent, 0.5);
    EXPECT_FALSE(middle.maxRankReached);

    const courtrover::RankInfo top = RankDefinition::GetRankInfo(&levels, 800);
    EXPECT_TRUE(top.maxRankReached);
    EXPECT_EQ(top.xpRequiredForNextRank, 0);
    EXPECT_DOUBLE_EQ(top.xpRequiredForNextRankPercent, 1.0);

    // Without a table every player is rank 1.
    EXPECT_EQ(RankDefinition::GetRankInfo(nullptr, 800).rank, 1);
    EXPECT_EQ(RankDefinition::GetRankInfo(nullptr, 800).xp, 0);
}

struct FormatCase {
    uint32_t value;
    const char* type;
    float scale;
    const char* range;
    const char* expected;
};

class FormatValue : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatValue, ShowsTheStoredBitsAsTheRowSays) {
    const FormatCase& c = GetParam();
    courtrover::PlayerAccountTitleDataStatistics::StatisticEntry entry;
    entry.Type = c.type;
    entry.Scale = c.scale;
    entry.Range = c.range;
    EXPECT_EQ(entry.FormatValue(c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatValue,
    testing::Values(FormatCase{1234567, "", 0, "", "1,234,567"}, FormatCase{1234567, "", 0.5f, "", "617,283"},
                    FormatCase{4294967295u, "", 1, "Negative", "-1"},
                    // Cut toward zero, not down.
                    FormatCase{4294967293u, "", 0.5f, "Negative", "-1"}, FormatCase{3, "", 0.5f, "", "1"},
                    // The product is a float: 16,777,217 has no float of its own.
                    FormatCase{16777217, "", 1, "", "16,777,216"},
                    // An infinite product becomes the smallest 64-bit number.
                    FormatCase{2, "", FLT_MAX, "Negative", "-9,223,372,036,854,775,808"},
                    FormatCase{250, "Ratio", 0, "", "2.50"}, FormatCase{12345, "Percent", 0, "", "100.00%"},
                    FormatCase{1234, "Percent", 0, "", "12.34%"}, FormatCase{5, "Average", 0, "", "(null)"}),
    testkit::CaseIndex());

TEST(CardPacksTitleData, ADuplicatePrizeTakesTheItemOfItsRarityOrTheLastOne) {
    using Exchange = courtrover::PlayerAccountTitleDataRepeatedPrizeCurrencyExchange;
    std::vector<courtrover::PlayerAccountTitleDataRepeatedPrizeCurrencyItem> items(4);
    for (int32_t i = 0; i < 4; ++i)
        items[static_cast<size_t>(i)].GM = i + 1;
    EXPECT_EQ(Exchange::ItemForRarity(items, 1)->GM, 2);
    // Mythical (4) over a list of four takes the fourth.
    EXPECT_EQ(Exchange::ItemForRarity(items, 4)->GM, 4);
    EXPECT_EQ(Exchange::ItemForRarity({}, 0), nullptr);
}

}  // namespace
