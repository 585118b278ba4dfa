#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "account/PlayerAccountTitleDataPlayerProgression.h"

namespace courtrover {

// The breakdown of an XP total.
struct RankInfo {
    int32_t rank = 1;
    int32_t xp = 0;
    // XP above the start of `rank`.
    int32_t xpRelativeToRank = 0;
    // From the start of `rank` to the start of the next; 0 at the highest rank.
    int32_t xpRequiredForNextRank = 0;
    // 0 to 1; 1 at the highest rank.
    double xpRequiredForNextRankPercent = 0;
    // XP still missing to the next rank; 0 at the highest rank.
    int32_t xpRelativeRequiredForNextRank = 0;
    // The level of `rank`; nothing without a table.
    std::optional<PlayerAccountTitleDataPlayerProgressionLevel> level;
    bool maxRankReached = false;
};

// The XP table of the title data's "PlayerProgression". It keeps nothing of its own: every answer reads the
// account's title data at the time of the call, as the profile's rank and every eligibility check do, which
// is why it lives with the account rather than with the rank screens.
class RankDefinition {
public:
    using Levels = std::vector<PlayerAccountTitleDataPlayerProgressionLevel>;

    // The highest rank: the number of levels less one, at least 1.
    static int32_t maxRank();
    // Fills every level's XPRequiredForNextLevel: the next level's XP less its own, the largest int for the
    // last level. On the account's title data, or on the given levels.
    static void UpdateRankDefinition();
    static void UpdateRankDefinition(Levels& levels);
    static int32_t xpToRank(int32_t xp);
    static RankInfo GetRankInfo(int32_t xp);

    // The same over a given table; nothing stands for no table.
    static int32_t maxRank(const Levels* levels);
    static int32_t xpToRank(const Levels* levels, int32_t xp);
    static RankInfo GetRankInfo(const Levels* levels, int32_t xp);
};

}  // namespace courtrover
