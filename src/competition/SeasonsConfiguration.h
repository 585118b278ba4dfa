#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// A perk of a season pass that has a value ("VictoryPackUnlockSpeedUp" 150: unlocking at 150 %).
struct SeasonPerk {
    std::string Name;
    int32_t Value = 0;
};

// A season of the title data's season calendar; its ID names the season.
struct SeasonConfiguration {
    std::string ID;
    // The perks the season pass gives ("GoldenFrame", ...).
    std::optional<std::vector<std::string>> Perks = std::nullopt;
    // The perks that have values; the first of a name counts.
    std::optional<std::vector<SeasonPerk>> SeasonPerks = std::nullopt;
    // The picture behind the main menu's header for the season's premium players; none or empty: no
    // picture.
    std::optional<std::string> UrlImageMenuHeader = std::nullopt;
};

// The title data "Seasons"; its seasons join with the season screens.
struct SeasonsConfiguration {
    static constexpr const char* kKey = "Seasons";
};
ENGINE_RECORD(SeasonsConfiguration);

}  // namespace courtrover
