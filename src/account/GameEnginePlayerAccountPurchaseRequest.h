#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEngineInAppPurchaseBridge.h"
#include "account/GameEngineItemInstance.h"
#include "account/GameEngineItemPrice.h"
#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEngineShopItem.h"
#include "account/InsufficientFunds.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace courtrover {

class GameEngineItemDefinition;
class GameEngineStoreItem;

// What analytics learns of a store purchase made from a shop offer: the offer's item, its analytics action,
// the in-app product that pays it, and whether all three are known.
struct AnalyticsInAppPurchaseMetaData {
    std::string ItemID;
    std::optional<ShopItemCustomDataAnalytics> Analytics;
    std::string InApp;
    bool Valid = false;

    // Empty without an offer.
    static AnalyticsInAppPurchaseMetaData FromShopItem(const GameEngineShopItem* shopItem);
    // The item and its action ("item_action") when valid, else empty.
    std::string GetProductSubFamily() const {
        return Valid ? ItemID + "_" + Analytics->ActionId : std::string();
    }
};

// How a purchase ended: granted (itemInstances, possibly none for a free item, and spent), short of funds
// (insufficientFunds) or failed (error, with userCancelled for the player's cancel). Read in that order:
// insufficientFunds first, then error, else the granted items.
struct GameEnginePlayerAccountPurchaseResult {
    std::vector<std::shared_ptr<GameEngineItemInstance>> itemInstances;
    // The granted items' unit prices, summed.
    int32_t spent = 0;
    std::optional<std::string> eventUID;
    std::optional<courtrover::InsufficientFunds> insufficientFunds;
    std::optional<GameEnginePlayerAccountError> error;
    std::optional<GameEngineInAppPurchasePurchasedProduct> purchasedProduct;
    bool userCancelled = false;
    std::optional<std::string> receipt;
    std::optional<std::string> signature;

    // A new random id unless there is one.
    void EnsureEventUID();
};

// One purchase in progress, made by its caller and handed to PlayerAccount::PurchaseItem; it ends with one
// call of onDone.
struct GameEnginePlayerAccountPurchaseRequest {
    // The screen that started it; it shows the spinners.
    engine::Ref<engine::Component> menu;
    GameEngineItemDefinition* itemDefinition = nullptr;
    // What the virtual road pays.
    std::optional<GameEngineItemPrice> price;
    std::shared_ptr<GameEngineShop> shop;
    std::shared_ptr<GameEngineShopItem> shopItem;
    std::shared_ptr<GameEngineStoreItem> storeItem;
    std::optional<AnalyticsInAppPurchaseMetaData> analytics;
    // Set by the store bridge.
    std::optional<GameEngineInAppPurchaseProduct> product;
    // The store bridge is working on it.
    bool isProcessing = false;
    // The id of a real-money purchase; none for a replayed store transaction.
    std::optional<std::string> UID;
    GameEnginePlayerAccountPurchaseResult result;
    std::function<void(GameEnginePlayerAccountPurchaseRequest&)> onDone;

    void Done() {
        if (onDone) onDone(*this);
    }
};

// An empty record; nothing uses it.
struct GameEnginePlayerAccountGrantItemResult {};

// A reward the player was granted.
struct PlayerAccountRewards {
    std::string item;
    std::string rewardText;
    std::string rewardHeader;
    std::string currency;
    int32_t value = 0;
    GameEngineItemDefinition* itemDefinition = nullptr;
};

}  // namespace courtrover
