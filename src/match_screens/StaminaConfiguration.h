#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The title data's stamina settings, key "Stamina": how fast a benched player regains stamina, and by rarity
// (row) and upgrade level (column) his maximum and the gem price of each missing unit.
struct StaminaConfiguration {
    // Seconds per unit regained; the staging value in development and staging builds.
    int32_t SecondsForUnitRefresh = 0;
    int32_t SecondsForUnitRefreshStaging = 0;
    std::vector<std::vector<int32_t>> MaxStamina;
    std::vector<std::vector<int32_t>> RefillCost;
};
ENGINE_RECORD(StaminaConfiguration, SecondsForUnitRefresh, SecondsForUnitRefreshStaging, MaxStamina,
              RefillCost);

}  // namespace courtrover
