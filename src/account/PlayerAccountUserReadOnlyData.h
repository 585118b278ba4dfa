#pragma once

#include <optional>

#include "account/GameEnginePlayerAccountBackendSettings.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The player's read-only data as the account reads it; more keys join as their features arrive.
struct PlayerAccountUserReadOnlyData {
    // A per-player override of the server-function endpoints.
    std::optional<GameEnginePlayerAccountBackendSettings> Backend;
};
ENGINE_RECORD(PlayerAccountUserReadOnlyData, Backend);

}  // namespace courtrover
