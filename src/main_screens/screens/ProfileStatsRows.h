#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/PlayerAccountTitleDataStatistics.h"
#include "match/TeamResult.h"

namespace courtrover {

struct PlayerAccountPlayerStats;
struct PlayerAccountUserDataGameHistory;

// One row of the profile's statistics table: its title (a translation key), whether it is one of the
// averages over the last games, and its value as shown.
struct ProfileStatsRow {
    std::string title;
    bool averaged = false;
    std::string value;

    bool operator==(const ProfileStatsRow&) const = default;
};

// The statistics table of a player's profile, in the order the profile shows it: the time played, the title
// data's statistics not hidden from profiles, the owned players and gears, four averages over the last five
// games with a result, and the best player of the team in each category.
class ProfileStatsRows {
public:
    static constexpr int kAveragedGames = 5;
    // The four clothes every team wears from the start are no gear the player got.
    static constexpr int kStartClothes = 4;
    static constexpr const char* kNobody = "-----";

    // What the table reads beyond the stats: a statistic's stored value by its key and source, and a
    // character's name by its item id (nothing when the catalog has no such character).
    struct Sources {
        std::function<int32_t(const std::string& key, const std::string& source)> statistic;
        std::function<std::optional<std::string>(const std::string& itemId)> characterName;
    };

    static std::vector<ProfileStatsRow> Rows(
        const PlayerAccountPlayerStats& stats, const std::string& timePlayed,
        const std::vector<PlayerAccountTitleDataStatistics::StatisticEntry>& statistics,
        const Sources& sources);

    // The first `max` games of the history, in its stored order, that have a team result (one that cannot
    // be read counts as none).
    static TeamResultAverage BuildHistoryAverage(
        const std::optional<PlayerAccountUserDataGameHistory>& history, int max);
    // "0.##": up to two decimals, none when whole.
    static std::string Average(float value);
};

}  // namespace courtrover
