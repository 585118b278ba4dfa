#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "collection/PlayerConfiguration.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The local player's owned players. Each record is shared with the card that shows it, which changes it in
// place (its bench and line-up times), so that the next request finds the changes here.
struct PlayersConfiguration {
    std::vector<std::shared_ptr<PlayerConfiguration>> Players;
    std::optional<bool> StaminaAutoFill;
};
ENGINE_RECORD(PlayersConfiguration, Players, StaminaAutoFill);

}  // namespace courtrover
