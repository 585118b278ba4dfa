#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "goals/Mission.h"
#include "goals/MissionCardPack.h"

namespace courtrover {

// The player's whole missions state.
// Dates stay in the back end's ISO-8601 UTC text and are read where they are used.
struct MissionsUserData {
    // In display order; an update without the list changes nothing.
    std::optional<std::vector<Mission>> Missions;
    // Collected towards the master pack.
    int32_t MissionPoints = 0;
    // When the back end renews the missions.
    std::optional<std::string> RefreshTime;
    // 0 makes the next replace free.
    int32_t ReplacesDone = 0;
    std::vector<MissionCardPack> CardPacks;
};
ENGINE_RECORD(MissionsUserData, Missions, MissionPoints, RefreshTime, ReplacesDone, CardPacks);

}  // namespace courtrover
