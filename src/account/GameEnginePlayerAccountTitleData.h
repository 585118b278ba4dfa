#pragma once

#include <optional>
#include <string>
#include <vector>

#include "account/GameEnginePlayerAccountTitleDataTranslation.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The base of the game's title-data record: one field per title-data key, named as the key.
struct GameEnginePlayerAccountTitleData {
    // The ids of the stores to load; an empty list once the record is completed.
    std::optional<std::vector<std::string>> Stores;
    // Absent when the title data has no "Translation".
    std::optional<GameEnginePlayerAccountTitleDataTranslation> Translation;

    virtual ~GameEnginePlayerAccountTitleData() = default;
    GameEnginePlayerAccountTitleData() = default;
    GameEnginePlayerAccountTitleData(const GameEnginePlayerAccountTitleData&) = default;
    GameEnginePlayerAccountTitleData& operator=(const GameEnginePlayerAccountTitleData&) = default;
    GameEnginePlayerAccountTitleData(GameEnginePlayerAccountTitleData&&) = default;
    GameEnginePlayerAccountTitleData& operator=(GameEnginePlayerAccountTitleData&&) = default;

    // Completes a record once it is the account's: derived records do the base's step first.
    virtual void OnTitleDataReceived() {
        if (!Stores) Stores.emplace();
    }
};
ENGINE_RECORD(GameEnginePlayerAccountTitleData, Stores, Translation);

}  // namespace courtrover
