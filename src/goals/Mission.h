#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <vector>

#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"
#include "goals/MissionCardPackContent.h"
#include "shop/Rarity.h"

namespace courtrover {

// One mission of the player.
struct Mission {
    std::string UID;
    std::string Type;
    std::string SubType;
    std::optional<bool> Tutorial;
    std::optional<bool> League;
    std::optional<bool> Consecutive;
    courtrover::Rarity Rarity = courtrover::Rarity::Common;
    std::string Stadium;
    // The prizes of the completed mission were claimed.
    bool Redeemed = false;
    // The value before the last advance, where the progress banner starts.
    int32_t PrevValue = 0;
    int32_t Value = 0;
    int32_t Points = 0;
    std::optional<int32_t> SeasonPoints;
    int32_t RequestedValue = 0;
    // A translation key; DescriptionParams are its format arguments.
    std::string Description;
    engine::Json DescriptionParams = engine::Json::array();
    std::optional<std::string> Season;
    std::vector<MissionCardPackContent> Prizes;

    bool IsCompleted() const { return Value >= RequestedValue; }
};
ENGINE_RECORD(Mission, UID, Type, SubType, Tutorial, League, Consecutive, Rarity, Stadium, Redeemed,
              PrevValue, Value, Points, SeasonPoints, RequestedValue, Description, DescriptionParams, Season,
              Prizes);

}  // namespace courtrover
