#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The title data "Statistics": the rows of the profile screen's statistics table, in display order.
struct PlayerAccountTitleDataStatistics {
    struct StatisticEntry {
        // The statistic's name.
        std::string ID;
        // The row's label.
        std::string Name;
        // Empty, "Ratio" or "Percent".
        std::string Type;
        // Which statistics store the profile screen reads.
        std::string Source;
        // "Negative" for a signed statistic.
        std::string Range;
        // Applied to plain values; 0 counts as 1.
        float Scale = 0;
        bool HideInProfile = false;
        bool HideInLeaderboard = false;

        // The statistic's stored 32 bits as the row shows them: plain values scaled in float and cut toward
        // zero with group separators, ratios and percents in hundredths, "(null)" for another type.
        std::string FormatValue(uint32_t value) const;
    };

    std::vector<StatisticEntry> Statistics;
};
ENGINE_RECORD(PlayerAccountTitleDataStatistics::StatisticEntry, ID, Name, Type, Source, Range, Scale,
              HideInProfile, HideInLeaderboard);
ENGINE_RECORD(PlayerAccountTitleDataStatistics, Statistics);

}  // namespace courtrover
