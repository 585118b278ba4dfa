#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "sdk/playfab/PlayFabModels.h"

namespace courtrover {

// The reply of the server function "ShopPurchase".
struct GameEngineShopPurchaseResult {
    std::optional<std::vector<playfab::ItemInstance>> Items;
    bool InsufficientFunds = false;
    bool Success = false;
    // The offer must first be paid with its in-app product.
    bool RequiresInApp = false;
    std::optional<std::string> EventUID;
    std::optional<int32_t> PurchasesLeft;
};
ENGINE_RECORD(GameEngineShopPurchaseResult, Items, InsufficientFunds, Success, RequiresInApp, EventUID,
              PurchasesLeft);

}  // namespace courtrover
