#pragma once

#include <optional>

#include "account/GameEnginePlayerAccountTitleDataTranslation.h"
#include "account/PlayerAccountTitleDataDebugging.h"
#include "account/PlayerAccountTitleDataGameConfiguration.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The title data as one record, one field per title-data key; read-only for the game after login.
struct PlayerAccountTitleData {
    // Absent when the title data has no "Translation".
    std::optional<GameEnginePlayerAccountTitleDataTranslation> Translation;
    // Present even when the title data lacks the key, with its initial values.
    PlayerAccountTitleDataGameConfiguration GameConfiguration;
    // The switches of the diagnostic player events; absent switches are off.
    std::optional<PlayerAccountTitleDataDebugging> Debugging;
};
ENGINE_RECORD(PlayerAccountTitleData, Translation, GameConfiguration, Debugging);

}  // namespace courtrover
