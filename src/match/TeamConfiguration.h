#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// One line-up slot of a stored team: the player character, and his upgrade level where the team was built
// for someone else (the opponent of a match).
struct TeamPlayerConfiguration {
    std::string ItemID;
    int32_t Level = 0;
};
ENGINE_RECORD(TeamPlayerConfiguration, ItemID, Level);

// A team's outfit by item ids; an empty id leaves its slot to the fallback item.
struct TeamPlayerConfigurationCloth {
    std::string Shirt;
    std::string Short;
    std::string Shoes;
    std::string Logo;
    std::string Ball;
    std::string Mascot;
    std::string Cheerleader;
    std::vector<std::string> Celebrations;
    std::vector<std::string> Dunks;
};
ENGINE_RECORD(TeamPlayerConfigurationCloth, Shirt, Short, Shoes, Logo, Ball, Mascot, Cheerleader,
              Celebrations, Dunks);

struct TeamPlayerConfigurationFormation {
    std::string ItemID;
};
ENGINE_RECORD(TeamPlayerConfigurationFormation, ItemID);

// A stored team: the user's own (read-only data "Team"), the opponent of a match set-up, or another
// player's. Absent keys stay absent.
struct TeamConfiguration {
    std::optional<std::string> TeamName;
    std::optional<std::string> TeamNameShort;
    // Empty: the team plays from the user's country.
    std::optional<std::string> TeamCountryCode;
    // The line-up in formation order; entries after the fifth are not used.
    std::optional<std::vector<TeamPlayerConfiguration>> Players;
    std::optional<TeamPlayerConfigurationCloth> Cloth;
    std::optional<TeamPlayerConfigurationFormation> Formation;
};
ENGINE_RECORD(TeamConfiguration, TeamName, TeamNameShort, TeamCountryCode, Players, Cloth, Formation);

}  // namespace courtrover
