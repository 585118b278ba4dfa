/*
 * Bundles the league cycle's length in days with the list of league configurations as one JSON
 * record; by default it has zero days and no leagues.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "competition/LeagueConfiguration.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The title data "Leagues".
struct PlayerAccountTitleDataLeaguesConfiguration {
    static constexpr const char* kKey = "Leagues";

    int32_t LeagueCycleInDays = 0;
    std::vector<LeagueConfiguration> LeagueConfigurations;
};
ENGINE_RECORD(PlayerAccountTitleDataLeaguesConfiguration, LeagueCycleInDays, LeagueConfigurations);

}  // namespace courtrover
