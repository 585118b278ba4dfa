#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEngineItemInstance.h"
#include "account/GameEngineItemPrice.h"
#include "account/InsufficientFunds.h"
#include "engine/core/Ref.h"
#include "shop/CardPack.h"
#include "shop/Shop.h"
#include "shop/ShopItem.h"

namespace courtrover {

class GameEngineItemDefinition;
class GameEngineMenu;
class GameEngineStoreItem;

// How a shop purchase ended: the bought packs were shown and opened (Success), or the player did not
// finish the rewarded video that pays it (Cancelled).
struct ShopPurchaseResult {
    bool Success = false;
    bool Cancelled = false;
};

// The packs that purchases made and that wait to be opened: the read-only data "Purchases", and the reply
// key of the same name when packs are made.
struct ShopPurchasesConfiguration {
    std::vector<CardPack> CardPacks;
};
ENGINE_RECORD(ShopPurchasesConfiguration, CardPacks);

// One shop purchase in flight. It ends with exactly one call: onInsufficientFunds when the player cannot
// pay, onFinished in every other case.
struct ShopPurchaseRequest {
    // Shows the spinners; none for a purchase left over from an earlier run.
    engine::Ref<GameEngineMenu> menu;
    // Bought when there is neither an offer nor a store item.
    GameEngineItemDefinition* item = nullptr;
    std::shared_ptr<ShopItem> shopItem;
    std::shared_ptr<GameEngineStoreItem> storeItem;
    std::shared_ptr<Shop> shop;
    // The rewarded video's placement; empty: the shop's name.
    std::string adPlacementId;
    bool showOpenAnimation = false;
    std::function<void(ShopPurchaseRequest&)> onFinished;
    std::function<void(ShopPurchaseRequest&, const InsufficientFunds&)> onInsufficientFunds;
    ShopPurchaseResult result;

    // Fixed as the purchase starts.
    std::string UID;
    std::optional<GameEngineItemPrice> price;
    // What the purchase granted (a bundle's contents for a bundle), the bundle's own instance, and the back
    // end's id of the purchase.
    std::vector<std::shared_ptr<GameEngineItemInstance>> itemInstances;
    std::string bundleItemInstanceID;
    std::string eventUID;

    // The instances the back end turns into packs: a bundle's own instance first, then its contents. The
    // back end makes one pack of a bundle named with its parts; a part named without its bundle makes none.
    std::vector<std::string> GetItemInstancesIds() const;
};

}  // namespace courtrover
