/*
 * Turns a player's stored statistics into the finished text rows of the profile table. It keeps no
 * state: everything comes from the arguments, and the two lookups are callbacks that may be left
 * unset. Missing or unreadable data gives a zero or a placeholder instead of dropping a row, so
 * only hidden statistics change the number of rows. With three visible ones there are 1 + 3 + 2 +
 * 4 + 9 = 19.
 */
#include "main_screens/screens/ProfileStatsRows.h"

#include <algorithm>

#include "account/PlayerAccount.h"
#include "account/PlayerAccountPlayerStats.h"
#include "account/PlayerAccountUserReadOnlyData.h"
#include "collection/PlayerConfiguration.h"
#include "engine/data/JsonMapping.h"
#include "engine/text/NumberFormat.h"

namespace courtrover {

namespace {

std::vector<PlayerConfiguration> Players(const engine::Json& configurations) {
    std::vector<PlayerConfiguration> players;
    engine::MappingProblems problems;
    // All or nothing: a failed read may leave the list half filled, so it is emptied.
    if (!configurations.is_array() || !engine::FromJson(configurations, players, &problems)) players.clear();
    return players;
}

// Anything but an array, such as a null for missing data, counts as zero.
int32_t Count(const engine::Json& list) {
    return list.is_array() ? static_cast<int32_t>(list.size()) : 0;
}

}  // namespace

TeamResultAverage ProfileStatsRows::BuildHistoryAverage(
    const std::optional<PlayerAccountUserDataGameHistory>& history, int max) {
    std::vector<std::optional<TeamResult>> results;
    // The history is tested before each access, so a missing one gives no results at all.
    for (size_t i = 0; history && i < history->Games.size(); ++i) {
        const engine::Json& result = history->Games[i].TeamResult;
        TeamResult read;
        engine::MappingProblems problems;
        // An empty object is treated as no result; read as one, it could bring a game full of
        // zeros into the averages. Games without a result still get an empty entry, and
        // TeamResultAverage receives them along with the limit.
        if (result.is_object() && !result.empty() && engine::FromJson(result, read, &problems))
            results.emplace_back(std::move(read));
        else
            results.emplace_back();
    }
    return TeamResultAverage(results, max);
}

std::string ProfileStatsRows::Average(float value) {
    return engine::ToString(value, "0.##");
}

std::vector<ProfileStatsRow> ProfileStatsRows::Rows(
    const PlayerAccountPlayerStats& stats, const std::string& timePlayed,
    const std::vector<PlayerAccountTitleDataStatistics::StatisticEntry>& statistics, const Sources& sources) {
    std::vector<ProfileStatsRow> rows;
    rows.push_back({"TIME PLAYED", false, timePlayed});
    for (const auto& entry : statistics) {
        if (entry.HideInProfile) continue;
        // Without a lookup the row stays and shows the value 0.
        const int32_t value = sources.statistic ? sources.statistic(entry.ID, entry.Source) : 0;
        rows.push_back({entry.Name, false, entry.FormatValue(static_cast<uint32_t>(value))});
    }
    rows.push_back({"PLAYERS OWNED", false, std::to_string(Count(stats.PlayerConfigurations))});
    // Six clothes give 2 gears; fewer than four give 0, not a negative number.
    rows.push_back({"GEARS OWNED", false,
                    std::to_string(std::max(0, Count(stats.ClothesConfigurations) - kStartClothes))});

    const TeamResultAverage average = BuildHistoryAverage(stats.GameHistory, kAveragedGames);
    rows.push_back({"BALL POSSESSION", true, Average(average.ballPossession) + "%"});
    rows.push_back({"FIELD GOALS PER GAME", true, Average(average.attemptFieldGoals)});
    rows.push_back({"COMPLETED DUNKS", true, Average(average.dunksCompleted)});
    rows.push_back({"COMPLETED PASSES", true, Average(average.passesCompleted)});

    // The winners come back as pointers, so this list has to live until their names are read.
    const std::vector<PlayerConfiguration> players = Players(stats.PlayerConfigurations);
    const auto top = PlayerAccount::GetTopPlayers(players);
    // No winner, no lookup and no known name all end in the same placeholder.
    const auto name = [&](const PlayerConfiguration* player) {
        const auto found =
            player && sources.characterName ? sources.characterName(player->ItemID) : std::nullopt;
        return found.value_or(kNobody);
    };
    const std::pair<const char*, const PlayerConfiguration*> best[] = {
        {"PLAYER WITH MOST POINTS", top.topPlayerPoints},
        {"PLAYER WITH MOST STEALS", top.topPlayerSteals},
        {"PLAYER WITH MOST BLOCKS", top.topPlayerBlocks},
        {"PLAYER WITH MOST PASSES", top.topPlayerPasses},
        {"PLAYER WITH MOST FOULS", top.topPlayerFouls},
        {"PLAYER WITH MOST MATCHES", top.topPlayerMatches},
        {"PLAYER WITH MOST ASSISTS", top.topPlayerAssists},
        {"PLAYER WITH MOST THREE POINTERS", top.topPlayerThreePointers},
        {"PLAYER WITH MOST FREE THROWS", top.topPlayerFreeThrows},
    };
    for (const auto& [title, player] : best)
        rows.push_back({title, false, name(player)});
    return rows;
}

}  // namespace courtrover
