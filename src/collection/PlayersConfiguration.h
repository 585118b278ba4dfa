#pragma once

#include <optional>
#include <vector>

#include "collection/PlayerConfiguration.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The local player's owned players.
struct PlayersConfiguration {
    std::vector<PlayerConfiguration> Players;
    std::optional<bool> StaminaAutoFill;
};
ENGINE_RECORD(PlayersConfiguration, Players, StaminaAutoFill);

}  // namespace courtrover
