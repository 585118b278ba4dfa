#pragma once

#include <string>

#include "account/GameEngineShopItem.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// A shop of the game's server, behind one PlayFab store.
struct Shop : GameEngineShop {};
ENGINE_RECORD(Shop, Store, Name);

}  // namespace courtrover
