#pragma once

#include <string>

#include "engine/data/JsonRecord.h"
#include "sdk/playfab/PlayFabModels.h"

namespace courtrover {

// One store a server reply refreshes: its id and the back end's answer for it.
struct GameEnginePlayerAccountStoreUpdate {
    std::string StoreId;
    playfab::GetStoreItemsResult StoreData;
};
ENGINE_RECORD(GameEnginePlayerAccountStoreUpdate, StoreId, StoreData);

}  // namespace courtrover
