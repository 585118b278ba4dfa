#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "account/GameEngineItemPrice.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// A shop of the game's server, behind one store: the bases the shop subsystem's records derive from, with
// what the account reads of them to buy an offer.
struct GameEngineShop {
    // The store id behind the shop.
    std::string Store;
    std::string Name;
};

// The analytics action of an offer, from its custom data.
struct ShopItemCustomDataAnalytics {
    std::string ActionId;
};
ENGINE_RECORD(ShopItemCustomDataAnalytics, ActionId);

struct GameEngineShopItemCustomData {
    virtual ~GameEngineShopItemCustomData() = default;
};

// One offer of a shop.
struct GameEngineShopItem {
    std::string ItemId;
    // The offer's id on the server.
    std::string UID;
    // Purchases of the offer still allowed; absent when unlimited.
    std::optional<int32_t> PurchasesLeft;
    // The shop holds its offers, so an offer only points back at it.
    std::weak_ptr<GameEngineShop> shop;
    // Its source is Shop when the shop set it.
    std::optional<GameEngineItemPrice> price;
    // The store sent as "Store" with the offer's purchase.
    std::string storeID;

    virtual ~GameEngineShopItem() = default;
    // The analytics action its custom data names; none without custom data.
    virtual const ShopItemCustomDataAnalytics* AnalyticsCustomData() const { return nullptr; }
};

struct GameEngineShopItemPrice {};

}  // namespace courtrover
