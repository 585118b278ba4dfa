#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// One mission of the player.
struct Mission {
    std::string UID;
    std::string Type;
    std::string SubType;
    std::optional<bool> Tutorial;
    std::optional<bool> League;
    std::optional<bool> Consecutive;
    std::string Stadium;
    // The prizes of the completed mission were claimed.
    bool Redeemed = false;
    // The value before the last advance, where the progress banner starts.
    int32_t PrevValue = 0;
    int32_t Value = 0;
    int32_t Points = 0;
    std::optional<int32_t> SeasonPoints;
    int32_t RequestedValue = 0;
    std::string Description;
    std::optional<std::string> Season;
};
ENGINE_RECORD(Mission, UID, Type, SubType, Tutorial, League, Consecutive, Stadium, Redeemed, PrevValue, Value,
              Points, SeasonPoints, RequestedValue, Description, Season);

}  // namespace courtrover
