#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// One rank's level: where it starts and how far it is to the next one.
struct PlayerAccountTitleDataPlayerProgressionLevel {
    // The total XP at which the level starts.
    int32_t XP = 0;
    // Filled on the device when the title data arrives (RankDefinition); what the title data sends is not
    // used.
    int32_t XPRequiredForNextLevel = 0;
};
ENGINE_RECORD(PlayerAccountTitleDataPlayerProgressionLevel, XP, XPRequiredForNextLevel);

// The title data "PlayerProgression": one level per rank, in rank order (the index is the rank).
struct PlayerAccountTitleDataPlayerProgression {
    std::vector<PlayerAccountTitleDataPlayerProgressionLevel> Levels;
};
ENGINE_RECORD(PlayerAccountTitleDataPlayerProgression, Levels);

}  // namespace courtrover
