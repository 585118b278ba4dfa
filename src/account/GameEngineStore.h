#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEngineItemPrice.h"
#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"

namespace playfab {
struct StoreItem;
}

namespace courtrover {

class GameEngineItemDefinition;
class GameEngineStore;

// The custom data of a store item: its version gates, and the items it excludes (for the shop).
struct GameEngineStoreItemCustomData {
    std::optional<std::string> MinVersion;
    std::optional<std::string> MaxVersion;
    bool HideProduction = false;
    std::optional<std::vector<std::string>> IncompatibleItems;
};
ENGINE_RECORD(GameEngineStoreItemCustomData, MinVersion, MaxVersion, HideProduction, IncompatibleItems);

// One item of a store: the catalog definition with the store's own price and custom data.
class GameEngineStoreItem {
public:
    GameEngineStoreItem(GameEngineStore* owner, const playfab::StoreItem& storeItem,
                        GameEngineItemDefinition* definition);
    virtual ~GameEngineStoreItem() = default;

    GameEngineItemDefinition* itemDefinition = nullptr;
    GameEngineStore* store = nullptr;
    GameEngineItemPrice price;
    std::optional<GameEngineStoreItemCustomData> CustomData;
    std::string Hint;

    // The definition's gates, the build's video support for "LV" and "RV" prices, then the own gates.
    virtual bool IsEligible();
    // The definition's questions, asked with this store item's price.
    virtual bool CanPurchasableWithVirtualCurrency(
        const std::vector<std::string>* virtualCurrencies = nullptr);
    virtual bool IsPurchasableWithVirtualCurrency();
    virtual bool IsPurchasableWithRealCurrency();
    virtual bool CanPurchaseItem();
    virtual bool IsFundable();

    void Set(GameEngineStore* owner, const playfab::StoreItem& storeItem,
             GameEngineItemDefinition* definition);
    int32_t availableInSeconds() const;
};

// One store of the back end, loaded at login; its items are replaced whole at every refresh.
class GameEngineStore {
public:
    explicit GameEngineStore(std::string id) : storeID(std::move(id)) {}

    std::string storeID;
    std::vector<std::shared_ptr<GameEngineStoreItem>> storeItems;
    // The store's marketing metadata as received.
    engine::Json customData;

    void ClearStore() { storeItems.clear(); }
    // The first store item of that item id.
    std::shared_ptr<GameEngineStoreItem> GetStoreItem(const std::string& itemID) const;
};

}  // namespace courtrover
