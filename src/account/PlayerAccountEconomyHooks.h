#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEngineItemClasses.h"
#include "engine/data/JsonFwd.h"

namespace engine {
class Component;
}

namespace courtrover {

class GameEngineItemDefinition;
class GameEngineInAppPurchaseBridge;
struct AnalyticsInAppPurchaseMetaData;
struct GameEngineItemInstance;
struct GameEngineItemPrice;
struct GameEnginePlayerAccountPurchaseRequest;

// The shop a leftover inventory item is turned into content for, chosen by its item id.
struct PendingPurchaseShop {
    enum class Kind { None, Named, ThrowbackKits, Promotion };
    Kind kind = Kind::None;
    // The shop's name, for Named.
    std::string name;
};

// A leftover inventory item to be turned into its content by the shop.
struct PendingShopPurchase {
    std::shared_ptr<GameEngineItemInstance> itemInstance;
    std::string itemId;
    std::string eventUID;
    std::string currency;
    int32_t amount = 0;
    PendingPurchaseShop shop;
};

// What the account reaches of the game's features for its economy. The account sits below them, so the game
// hands it these lists and callbacks. They belong to the engine's run: the game's composition root fills
// them as it starts the run (game::RegisterGame, through game::WireEconomy), and every run starts with none;
// an empty one means the feature is not there.
struct PlayerAccountEconomyHooks {
    using DefinitionList = std::vector<std::shared_ptr<GameEngineItemDefinition>>;

    // The build's definitions the item registry starts with, in this order (formations, characters,
    // clothes). Read when the registry is made, so filled before it is first used.
    std::vector<std::function<DefinitionList()>> buildDefinitions;
    // The definition classes a catalog item may name.
    GameEngineItemClasses itemClasses;
    // The managers that build their lists from the item definitions once a catalog was applied, in order.
    std::vector<std::function<void()>> catalogReceivers;

    // The store bridge; none where the build has no store.
    std::function<GameEngineInAppPurchaseBridge*()> storeBridge;

    // Screens: the blocking spinner of a screen, and where the player is, for purchase events.
    std::function<void(engine::Component& menu, const std::optional<std::string>& text)> showSpinner;
    std::function<void(engine::Component& menu)> hideSpinner;
    std::function<void(engine::Json& body)> addMenuLocationData;

    // Analytics of store purchases.
    std::function<void(const AnalyticsInAppPurchaseMetaData& metaData)> purchaseWithIAPBeforeExecute;
    std::function<void(const GameEnginePlayerAccountPurchaseRequest& request)> purchaseWithIAPBeforeValidate;
    std::function<void()> iapPurchaseFailed;
    std::function<void(const GameEnginePlayerAccountPurchaseRequest& request, const std::string& receipt,
                       const std::string& signature)>
        iapPurchaseSucceeded;

    // Leftover inventory items, turned into their content by their features. The season pass: false when
    // no season is joined (the item is passed over), otherwise onDone once the pass was reported and the
    // premium icon offered.
    std::function<bool(std::function<void()> onDone)> seasonPassPurchased;
    std::function<bool()> piggyBankEligible;
    // onDone(success); after a success the shop's piggy-bank redeem has run.
    std::function<void(const std::string& itemInstanceId, std::function<void(bool)> onDone)>
        piggyBankPurchase;
    // onDone(success) once the shop's request has finished.
    std::function<void(const PendingShopPurchase& purchase, std::function<void(bool)> onDone)> shopPurchase;
    // Items the player keeps in the inventory as his own (avatars, players, cloths): their purchase ends with
    // the grant, so an instance of one is never a leftover purchase and makes no card pack.
    std::function<bool(const std::string& itemId)> keptAsOwned;

    // The running engine's hooks (made empty at its first use, gone with the engine); without an engine, the
    // process's own.
    static PlayerAccountEconomyHooks& Current();
};

}  // namespace courtrover
