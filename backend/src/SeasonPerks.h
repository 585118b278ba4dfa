#pragma once

// The season perks that change how the back end judges a player's packs, in percent.

#include <cstdint>
#include <optional>
#include <string_view>

#include "backend/FunctionRegistry.h"

namespace courtrover::backend {

class SeasonContent;

// How fast victory packs unlock: 200 halves the wait.
inline constexpr std::string_view kVictoryPackUnlockSpeedUp = "VictoryPackUnlockSpeedUp";
// The share of a hoop pack's hoops the player must shoot: 50 halves them.
inline constexpr std::string_view kHoopPacksPercentage = "HoopPacksPercentage";

inline constexpr int64_t kDefaultPerkPercent = 100;

// A perk's percentage as the rules use it: the default without a value, and for a value of 0 or less,
// which would stop a timer or make every pack free.
inline int64_t PerkPercent(std::optional<int64_t> value) {
    return value && *value > 0 ? *value : kDefaultPerkPercent;
}

// The call's player's value of the perk now: the first value his joined season's content gives it while
// the season is premium and has not ended (on his debug dates, for a debug-joined one), as the game's
// seasons manager answers it; the default otherwise.
int64_t SeasonPerkPercent(FunctionCall& call, const SeasonContent& seasons, std::string_view perk);

}  // namespace courtrover::backend
