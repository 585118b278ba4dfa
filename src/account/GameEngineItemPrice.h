#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/EnumNames.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/OrderedMap.h"

namespace playfab {
struct CatalogItem;
}

namespace courtrover {

// How an item is paid: a virtual currency and an amount, real money through the store ("RM"), an in-app
// product, or nothing at all. Currency codes are texts: "CN" coins, "GM" gems, "RM" real money, "RV"
// rewarded video, "LV" the recharging free-pack currency, "RT" tickets, "SD" free slam-dunk attempts, "GD"
// golden dunks; "LT" is no currency and counts as free.
struct GameEngineItemPrice {
    enum class Source : int32_t { Invalid = 0, Catalog = 1, Store = 2, Shop = 3 };

    bool purchaseWithVirtualCurrency = false;
    bool purchaseWithRealCurrency = false;
    // Paid by buying the in-app product purchaseInApp (the shop's prices set it).
    bool purchaseWithInApp = false;
    // Absent when the price names no currency.
    std::optional<std::string> purchaseCurrencyID;
    bool purchaseAble = false;
    bool purchaseFree = false;
    // In units of the currency; for "RM" the catalog's real-money amount in cents.
    int32_t purchasePrice = 0;
    std::string purchaseInApp;
    Source source = Source::Invalid;

    // The flags, the amount and the currency; being free, the in-app product and the source stay.
    void Reset();
    // "RM" with an amount wins over everything; otherwise the last virtual currency in the map's order.
    // Being free is only ever set here, never cleared. Without a virtual currency (only "RM" at 0) nothing
    // changes, not even the source.
    void SetFromVirtualCurrencyPrices(const std::optional<engine::OrderedMap<std::string, uint32_t>>& prices,
                                      const playfab::CatalogItem* catalogItem, Source from);
    void SetFromCatalogItem(const playfab::CatalogItem& catalogItem);

    // Free, a virtual price of 0, or the currency "LT".
    bool IsFree() const;
    // Gems and coins are spent only after the player confirms.
    bool RequiresConfirmation() const;
    // The currency code, or the empty text when there is none.
    const std::string& Currency() const;
};
ENGINE_ENUM_NAMES(GameEngineItemPrice::Source, Invalid, Catalog, Store, Shop);
ENGINE_RECORD(GameEngineItemPrice, purchaseWithVirtualCurrency, purchaseWithRealCurrency, purchaseWithInApp,
              purchaseCurrencyID, purchaseAble, purchaseFree, purchasePrice, purchaseInApp, source);

}  // namespace courtrover
