#pragma once

// The season perks that change how the back end judges a player's packs, in percent.

#include <cstdint>
#include <optional>
#include <string_view>

#include "backend/Store.h"

namespace courtrover::backend {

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

// The player's value of the perk now. The back end keeps no seasons yet, so every player has every perk at
// its default; this is the one place that will read the joined premium season's perks.
int64_t SeasonPerkPercent(StoreTransaction& store, std::string_view playerId, std::string_view perk);

}  // namespace courtrover::backend
