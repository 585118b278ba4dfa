#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Json.h"

namespace courtrover::backend {

// A price list: currency code to amount, in the content's order. "RM" is real money, in cents.
using Prices = std::vector<std::pair<std::string, uint32_t>>;

// A price list that asks nothing: none listed ({}), or an amount of 0. What costs nothing is never bought:
// it is granted, as often as its content allows.
bool CostsNothing(const Prices& prices);

struct CatalogEntry {
    std::string itemId;
    std::string itemClass;
    std::string displayName;
    std::string description;
    // Absent: not for sale; empty: free.
    std::optional<Prices> prices;
    bool isStackable = false;
    std::optional<uint32_t> usageCount;
    // Seconds an instance lasts once granted.
    std::optional<uint32_t> usagePeriod;
    std::vector<std::string> bundledItems;
    Prices bundledCurrencies;
    // As the service writes the item, CustomData as a JSON text.
    Json served;

    std::optional<uint32_t> PriceIn(std::string_view currency) const;
    // Its real-money price ("RM" above 0), when it has one.
    std::optional<uint32_t> RealMoneyPrice() const;
    bool IsFree() const { return prices && CostsNothing(*prices); }
    // The custom data as JSON; an empty object when there is none or it is no JSON object.
    Json CustomData() const;
};

struct StoreContent {
    std::string storeId;
    // Each with ItemId, VirtualCurrencyPrices and CustomData, as served.
    Json items = Json::array();
    Json marketingData = Json::object();
    std::map<std::string, Prices, std::less<>> pricesByItem;
    // The store of one shop, named like it, holding exactly its offers' items: they are sold through that
    // shop's purchase, under its limits, and never by the catalog purchase.
    bool shopOnly = false;
};

struct CurrencyContent {
    std::string code;
    int64_t startAmount = 0;
    // Recharging currencies gain one unit every rechargeSeconds while below rechargeMax.
    int64_t rechargeMax = 0;
    int64_t rechargeSeconds = 0;
    bool Recharges() const { return rechargeSeconds > 0 && rechargeMax > 0; }
};

// An offer of a shop: its item, and how it is paid: a virtual currency and amount, an in-app product, or
// nothing.
struct ShopOffer {
    std::string uid;
    std::string shopName;
    std::string store;
    std::string itemId;
    std::string currency;
    uint32_t amount = 0;
    std::string inAppProduct;
    // Purchases allowed per player as the content names them; absent for no limit.
    std::optional<int64_t> purchaseLimit;

    bool IsInApp() const { return !inAppProduct.empty(); }
    bool IsFree() const { return !IsInApp() && (currency.empty() || amount == 0); }
    // Purchases allowed per player: the content's limit; a free offer without one is the player's once.
    std::optional<int64_t> Limit() const;
};

// What the back end sells and grants: the catalog (catalog.json), its stores (stores/{id}.json), the
// virtual currencies with start amounts and recharge (currencies.json) and the shops' offers
// (shops/{name}.json). Loading checks every file and refuses the whole content at the first problem with a
// message naming the file and the field.
class EconomyContent {
public:
    static std::optional<EconomyContent> Load(const std::string& dataDirectory, const Json* titleStores,
                                              std::string* error);
    // Content without any item or currency (for the state that needs none).
    static const EconomyContent& Empty();

    // The first catalog version when the call names none; nothing for an unknown version.
    std::optional<std::string> CatalogVersion(const std::optional<std::string>& asked) const;
    const CatalogEntry* Item(std::string_view itemId) const;
    const std::vector<CatalogEntry>& Items() const { return items_; }
    const StoreContent* Store(std::string_view storeId) const;
    const std::map<std::string, StoreContent, std::less<>>& Stores() const { return stores_; }
    const std::vector<CurrencyContent>& Currencies() const { return currencies_; }
    const CurrencyContent* Currency(std::string_view code) const;
    const ShopOffer* Offer(std::string_view uid) const;
    // Whether a catalog purchase may not sell the item from the store (none: the catalog's price): a store
    // that only its shop sells from, or, without a store, an item that only such stores hold.
    bool SoldOnlyByItsShop(std::string_view itemId, const std::optional<std::string>& storeId) const;

private:
    std::set<std::string, std::less<>> CurrencyCodes() const;
    // Each reads its part of the content under the data directory; false, with the problem, at the first one.
    bool LoadCatalog(const std::string& root, std::string* error);
    bool LoadStores(const std::string& root, std::string* error);
    bool CheckTitleStores(const std::string& root, const Json* titleStores, std::string* error);
    bool LoadShops(const std::string& root, std::string* error);

    std::vector<std::string> catalogVersions_;
    std::vector<CatalogEntry> items_;
    std::map<std::string, size_t, std::less<>> itemIndex_;
    std::map<std::string, StoreContent, std::less<>> stores_;
    std::vector<CurrencyContent> currencies_;
    std::map<std::string, ShopOffer, std::less<>> offers_;
};

}  // namespace courtrover::backend
