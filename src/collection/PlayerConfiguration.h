#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "collection/PlayerResult.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// One owned player of the local player.
// Dates stay in the back end's ISO-8601 UTC text and are read where they are used.
struct PlayerConfiguration {
    int32_t Level = 0;
    int32_t Cards = 0;
    int32_t Stamina = 0;
    // Stamina refills from the time the player went to the bench.
    std::optional<std::string> TimeBenched;
    std::optional<std::string> TimeLinedUp;
    std::string ItemID;
    // The player's career totals, when the back end keeps them.
    std::optional<courtrover::PlayerResult> PlayerResult;
    // Changed on the device and not yet sent back.
    bool Dirty = false;
};
ENGINE_RECORD(PlayerConfiguration, Level, Cards, Stamina, TimeBenched, TimeLinedUp, ItemID, PlayerResult,
              Dirty);

}  // namespace courtrover
