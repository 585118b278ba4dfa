#pragma once

#include <optional>

#include "account/GameEnginePlayerAccountTitleDataTranslation.h"
#include "account/GameSettings.h"
#include "account/PlayerAccountTitleDataDebugging.h"
#include "account/PlayerAccountTitleDataGameConfiguration.h"
#include "engine/data/Json.h"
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
    // The client's switchboard, title-data key "GameSettings"; absent when the title data lacks it.
    std::optional<GameSettings> GameSettings_;
    // StaminaConfiguration (the match screens), kept as its JSON for its readers above the account.
    std::optional<engine::Json> Stamina;
    // The match's tuning record (GamePlay in the match), kept as its JSON for its reader above the account.
    std::optional<engine::Json> GamePlay;
};
ENGINE_RECORD_FIELDS(PlayerAccountTitleData, engine::JsonFlags::None, ENGINE_FIELD(Translation),
                     ENGINE_FIELD(GameConfiguration), ENGINE_FIELD(Debugging),
                     ENGINE_FIELD_KEY(GameSettings_, "GameSettings"), ENGINE_FIELD(Stamina),
                     ENGINE_FIELD(GamePlay));

}  // namespace courtrover
