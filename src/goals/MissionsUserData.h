#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "goals/Mission.h"
#include "goals/MissionCardPack.h"

namespace courtrover {

// The master pack the mission points fill.
struct MissionsPack {
    // Picks the point cost and the artwork: "Basic" is the basic pack, any other the premium one.
    std::string SubType;
    std::string DisplayName;
    std::optional<int32_t> MaxCurrencyCN;
    std::string Hint;
    std::optional<int32_t> Cards;
};
ENGINE_RECORD(MissionsPack, SubType, DisplayName, MaxCurrencyCN, Hint, Cards);

// The player's whole missions state.
// Dates stay in the back end's ISO-8601 UTC text and are read where they are used.
struct MissionsUserData {
    // In display order; an update without the list changes nothing.
    std::optional<std::vector<Mission>> Missions;
    std::optional<MissionsPack> MasterPack;
    // Collected towards the master pack.
    int32_t MissionPoints = 0;
    // When the back end renews the missions.
    std::optional<std::string> RefreshTime;
    // 0 makes the next replace free.
    int32_t ReplacesDone = 0;
    std::vector<MissionCardPack> CardPacks;
};
ENGINE_RECORD(MissionsUserData, Missions, MasterPack, MissionPoints, RefreshTime, ReplacesDone, CardPacks);

}  // namespace courtrover
