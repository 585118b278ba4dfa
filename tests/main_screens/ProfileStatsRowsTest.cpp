// The statistics table of a profile: its rows in order with their values, the gears beyond the four start
// clothes never below 0, the averages over the first five games that have a result, and the best player of
// each category, the earlier of two equal ones, "-----" where nobody scored.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/PlayerAccountPlayerStats.h"
#include "account/PlayerAccountUserReadOnlyData.h"
#include "engine/data/JsonMapping.h"
#include "main_screens/screens/ProfileStatsRows.h"

namespace {

using courtrover::PlayerAccountPlayerStats;
using courtrover::ProfileStatsRow;
using courtrover::ProfileStatsRows;
using engine::Json;

// Wraps each result as one game's TeamResult. A null entry therefore becomes a game that is in the
// history but has no result.
Json Games(const std::vector<Json>& results) {
    Json games = Json::array();
    for (const Json& result : results)
        games.push_back({{"TeamResult", result}});
    return games;
}

// Builds a player with the given number of clothes and three owned characters, leaving the game
// history for the test to fill in.
PlayerAccountPlayerStats Stats(int clothes) {
    PlayerAccountPlayerStats stats;
    stats.ClothesConfigurations = Json::array();
    for (int i = 0; i < clothes; ++i)
        stats.ClothesConfigurations.push_back({{"ItemID", "cloth" + std::to_string(i)}});
    // Alpha and bravo tie on points, passes and matches, so those rows show which of two equals
    // wins, while bravo leads alone in steals. The third character has the only fouls but an ID
    // the name source does not know.
    stats.PlayerConfigurations = Json::array({
        {{"ItemID", "alpha"},
         {"PlayerResult", {{"points", 30}, {"steals", 4}, {"passes", 9}, {"matches", 3}}}},
        {{"ItemID", "bravo"},
         {"PlayerResult", {{"points", 30}, {"steals", 5}, {"passes", 9}, {"matches", 3}}}},
        {{"ItemID", "unknown"}, {"PlayerResult", {{"fouls", 2}}}},
    });
    return stats;
}

// Runs the table against stub sources. The second statistic is a copy of the first with another ID
// and HideInProfile set, so if it were not left out, an extra row would break the comparison with
// the expected list.
std::vector<ProfileStatsRow> Rows(const PlayerAccountPlayerStats& stats) {
    using Entry = courtrover::PlayerAccountTitleDataStatistics::StatisticEntry;
    Entry wins;
    wins.ID = "GamesWon";
    wins.Name = "GAMES WON";
    wins.Source = "PlayerStatistics";
    Entry hidden = wins;
    hidden.ID = "Secret";
    hidden.HideInProfile = true;
    ProfileStatsRows::Sources sources;
    sources.statistic = [](const std::string& key, const std::string& source) {
        // Any other key or source yields -1, so a lookup with the wrong arguments shows up in the
        // row's value.
        return key == "GamesWon" && source == "PlayerStatistics" ? 1234 : -1;
    };
    sources.characterName = [](const std::string& id) -> std::optional<std::string> {
        if (id == "alpha") return "ALPHA";
        if (id == "bravo") return "BRAVO";
        // With no name for the third character, the fouls row is expected to read "-----" although
        // that character has 2 fouls.
        return std::nullopt;
    };
    return ProfileStatsRows::Rows(stats, "01:02:03", {wins, hidden}, sources);
}

TEST(ProfileStatsRows, TheRowsComeInOrderWithTheirValues) {
    PlayerAccountPlayerStats stats = Stats(6);
    courtrover::PlayerAccountUserDataGameHistory history;
    // Three games give the averages expected below: possession (55 + 44 + 50) / 3 = 49.67, field
    // goals 61 / 3 = 20.33, dunks 4 / 3 = 1.33 and passes 121 / 3 = 40.33. The game without a dunk
    // still counts in the divisor.
    engine::FromJson(
        Json{{"Games",
              Games({{{"BallPossession", 55}, {"FieldGoalAttempts", 20}, {"DunkCount", 3}, {"PassCount", 41}},
                     {{"BallPossession", 44}, {"FieldGoalAttempts", 21}, {"DunkCount", 0}, {"PassCount", 40}},
                     {{"BallPossession", 50},
                      {"FieldGoalAttempts", 20},
                      {"DunkCount", 1},
                      {"PassCount", 40}}})}},
        history);
    stats.GameHistory = history;
    // Six clothes less the four start ones leave 2 gears. The 3 players owned include the one
    // without a known name. Row order is part of the check, since the vectors are compared whole.
    const std::vector<ProfileStatsRow> expected = {
        {"TIME PLAYED", false, "01:02:03"},
        {"GAMES WON", false, "1,234"},
        {"PLAYERS OWNED", false, "3"},
        {"GEARS OWNED", false, "2"},
        {"BALL POSSESSION", true, "49.67%"},
        {"FIELD GOALS PER GAME", true, "20.33"},
        {"COMPLETED DUNKS", true, "1.33"},
        {"COMPLETED PASSES", true, "40.33"},
        {"PLAYER WITH MOST POINTS", false, "ALPHA"},
        {"PLAYER WITH MOST STEALS", false, "BRAVO"},
        {"PLAYER WITH MOST BLOCKS", false, "-----"},
        {"PLAYER WITH MOST PASSES", false, "ALPHA"},
        {"PLAYER WITH MOST FOULS", false, "-----"},
        {"PLAYER WITH MOST MATCHES", false, "ALPHA"},
        {"PLAYER WITH MOST ASSISTS", false, "-----"},
        {"PLAYER WITH MOST THREE POINTERS", false, "-----"},
        {"PLAYER WITH MOST FREE THROWS", false, "-----"},
    };
    EXPECT_EQ(Rows(stats), expected);
}

TEST(ProfileStatsRows, GearsAreTheClothesBeyondTheFourStartOnesAndNeverBelowZero) {
    // Index 3 is the gears row, which holds while exactly one visible statistic stands between the
    // time played and the players owned. Three clothes would give -1 and must read "0"; five give
    // "1".
    for (const auto& [clothes, shown] :
         std::vector<std::pair<int, const char*>>{{0, "0"}, {3, "0"}, {4, "0"}, {5, "1"}})
        EXPECT_EQ(Rows(Stats(clothes))[3].value, shown) << clothes << " clothes";
}

TEST(ProfileStatsRows, AveragesTakeTheFirstFiveGamesThatHaveAResult) {
    courtrover::PlayerAccountUserDataGameHistory history;
    // Two games without a result come first, then six with possession 30 to 80. The first five
    // results average (30 + 40 + 50 + 60 + 70) / 5 = 50. Had the empty games used up two of the
    // five places, the average would be 40; with all six results it would be 55.
    std::vector<Json> results = {nullptr, nullptr};
    for (int i = 3; i <= 8; ++i)
        results.push_back({{"BallPossession", i * 10}, {"PassCount", i}});
    engine::FromJson(Json{{"Games", Games(results)}}, history);
    const auto average = ProfileStatsRows::BuildHistoryAverage(history, 5);
    EXPECT_FLOAT_EQ(average.ballPossession, 50) << "games 3 to 7";
    EXPECT_FLOAT_EQ(average.passesCompleted, 5);
    EXPECT_FLOAT_EQ(ProfileStatsRows::BuildHistoryAverage(std::nullopt, 5).ballPossession, 0);
    // A history whose only game has no result must average to 0, just like no history at all; a
    // division by a count of zero would give NaN and fail the comparison.
    courtrover::PlayerAccountUserDataGameHistory none;
    engine::FromJson(Json{{"Games", Games({nullptr})}}, none);
    EXPECT_FLOAT_EQ(ProfileStatsRows::BuildHistoryAverage(none, 5).dunksCompleted, 0);
    // Averages are written without trailing zeros: "0" and "2.5", not "0.00" and "2.50".
    EXPECT_EQ(ProfileStatsRows::Average(0), "0");
    EXPECT_EQ(ProfileStatsRows::Average(2.5f), "2.5");
}

}  // namespace
