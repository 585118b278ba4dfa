/*
 * Decides what a shop offers this player and at what price, tracks which items are redeemed, and
 * scales the guaranteed contents of card packs. Shop::UpdateItems links each item to its shop and
 * store, which also works out the item's price; eligibility checks then read that stored price, so
 * the linking has to come first. Rank, total value, inventory, store and server time come from the
 * signed-in account, with defaults where there is none. Questions about promos and players go
 * through ShopHooks, and an unset hook counts as a no.
 */
#include "shop/Shop.h"

#include <algorithm>
#include <chrono>

#include "account/GameEnginePlayerAccountEligible.h"
#include "account/GameEngineStore.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "engine/core/Log.h"
#include "shop/ShopHooks.h"
#include "shop/Shops.h"

namespace courtrover {

namespace {

PlayerAccount* Account() {
    return PlayerAccount::InstanceIfAwake();
}

// Both bounds are inclusive and an absent bound is open: with min 10 and max 20, 20 holds and 21
// does not; with only min 10, both hold.
bool Holds(const std::optional<int32_t>& min, const std::optional<int32_t>& max, int32_t value) {
    return (!min || *min <= value) && (!max || value <= *max);
}

bool Holds(const std::optional<double>& min, const std::optional<double>& max, double value) {
    return (!min || *min <= value) && (!max || value <= *max);
}

// The order of the tests is the order of precedence: an in-app product beats the free flag, and
// both beat a currency amount. With honourFree off, a row marked free is priced by its currency
// and amount.
GameEngineItemPrice ShopPriceOf(const ShopItemDynamicPrice& row, bool honourFree) {
    GameEngineItemPrice price;
    price.source = GameEngineItemPrice::Source::Shop;
    price.purchaseAble = true;
    if (!row.InApp.empty()) {
        price.purchaseWithInApp = true;
        price.purchaseInApp = row.InApp;
    } else if (honourFree && row.Free) {
        price.purchaseFree = true;
    } else {
        price.purchaseWithVirtualCurrency = true;
        price.purchaseCurrencyID = row.Currency;
        price.purchasePrice = row.Amount;
    }
    return price;
}

// IsEligible uses this to drop items paid for in these two currencies when the build does not
// support videos.
bool IsVideoCurrency(const GameEngineItemPrice& price) {
    return price.Currency() == "RV" || price.Currency() == "LV";
}

}  // namespace

// No moment gives -1, and a moment already past is negative too, so callers cannot tell the two
// apart by sign.
int32_t SecondsFromServerTime(const std::optional<engine::DateTime>& moment) {
    if (!moment) return -1;
    const PlayerAccount* account = Account();
    // Without an account there is no server time, so the device's clock stands in.
    const engine::DateTime now = account
                                     ? account->serverTimeUTC()
                                     : engine::DateTime::FromSystemClock(std::chrono::system_clock::now());
    return static_cast<int32_t>((*moment - now).TotalSeconds());
}

// ---- price rows and offers ----

bool ShopItemDynamicPrice::Fits(int32_t rank, double totalValue) const {
    // Both ranges must hold; a row with no bounds at all fits every player and can serve as the
    // last, catch-all row.
    return Holds(RankMin, RankMax, rank) && Holds(ValueMin, ValueMax, totalValue);
}

// The store item has to be looked up before EvaluatePrice runs, because it is the first source of
// the price. An unknown store is not logged; an item absent from a known store is.
void ShopItem::SetShopAndStore(const std::shared_ptr<Shop>& owningShop, const std::string& storeId) {
    shop = owningShop;
    storeID = storeId;
    const PlayerAccount* account = Account();
    store = account ? account->GetStore(storeId) : nullptr;
    if (store) {
        storeItem = store->GetStoreItem(ItemId);
        if (!storeItem)
            engine::Log::Error("ShopManager: No store item for store " + storeId + " for item " + ItemId +
                               ", UID: " + UID);
    }
    EvaluatePrice();
}

// Starts from the store item's price, or the catalogue's without one. Price rows in the custom
// data replace that, and a Price on the item itself replaces both. The result depends on the
// player's rank and total value at this moment, so it must be run again to reflect a change in
// either.
void ShopItem::EvaluatePrice() {
    price.reset();
    if (storeItem) {
        price = storeItem->price;
    } else {
        Items* registry = Items::Instance();
        const GameEngineItemDefinition* definition =
            registry ? registry->GetItemDefinitionByID(ItemId) : nullptr;
        if (!definition)
            engine::Log::Error("ShopManager: No catalog item for " + ItemId + ", UID: " + UID);
        else
            price = definition->price;
    }
    if (CustomData && CustomData->Prices) {
        const PlayerAccount* account = Account();
        const int32_t rank = account ? account->userProfile.rank() : 0;
        const double totalValue = account ? account->userProfile.userTotalValue.value_or(0) : 0.0;
        const auto& rows = *CustomData->Prices;
        // The first fitting row wins, so row order matters. With a first row up to rank 9 and a
        // second from rank 5, a player of rank 7 gets the first.
        const auto fitting = std::find_if(rows.begin(), rows.end(),
                                          [&](const auto& row) { return row.Fits(rank, totalValue); });
        // Once rows exist the base price no longer counts: if none fits, the item stays without a
        // price, and IsEligible refuses it unless the item's own Price sets one below.
        price.reset();
        if (fitting != rows.end()) price = ShopPriceOf(*fitting, true);
    }
    // The back end's own price for this player; its Free flag is not consulted.
    if (Price) price = ShopPriceOf(*Price, false);
}

// Reads the price left by EvaluatePrice, so an item that has not been through SetShopAndStore may
// be refused for lack of one. Without an account, videos count as supported and the build does not
// count as production. An empty version bound restricts nothing.
bool ShopItem::IsEligible() const {
    const PlayerAccount* account = Account();
    const bool videos = account ? account->buildValues.videosSupported : true;
    if (!videos && price && IsVideoCurrency(*price)) return false;
    if (CustomData) {
        if (!CustomData->MinVersion.empty() &&
            !GameEnginePlayerAccountEligible::GameVersionAtLeast(CustomData->MinVersion))
            return false;
        if (!CustomData->MaxVersion.empty() &&
            !GameEnginePlayerAccountEligible::GameVersionAtMost(CustomData->MaxVersion))
            return false;
        const bool production =
            account && account->buildValues.buildType == GameEngineBuildSettings::BuildType::Production;
        if (CustomData->HideProduction && production) return false;
        if (IsSeasonPromo()) {
            const auto& offered = ShopHooks::Current().seasonPromoOffered;
            if (!offered || !offered()) return false;
        }
    }
    if (!price) return false;
    // An item without a store entry needs no more than a price at this point; one with an entry
    // must also pass the entry's own check.
    return !storeItem || storeItem->IsEligible();
}

bool ShopItem::IsSeasonPromo() const {
    // "Promo_SeasonPass_2" matches; "SeasonPass_2" lacks the prefix and "Promo_Gems" lacks the
    // season pass part.
    return ItemId.starts_with("Promo_") && ItemId.find("SeasonPass") != std::string::npos;
}

bool ShopItem::HasPurchasesLeft() const {
    // An absent counter answers false: it is not read as an unlimited number of purchases.
    return CustomData && PurchasesLeft && *PurchasesLeft > 0;
}

bool ShopItem::HasCardPackValidPlayer() const {
    // Only the first content entry is examined, so later entries of a larger pack have no say.
    if (!CustomData || !CustomData->CardPack || CustomData->CardPack->Content.empty()) return false;
    const std::string& itemId = CustomData->CardPack->Content.front().ItemID;
    const auto& playerExists = ShopHooks::Current().playerExists;
    return !itemId.empty() && playerExists && playerExists(itemId);
}

int32_t ShopItem::ExpireTimeRemaining() const {
    return SecondsFromServerTime(ExpireTime);
}

// ---- shops ----

void Shop::CopyFrom(const Shop& other) {
    Disabled = other.Disabled;
    ExpireTime = other.ExpireTime;
    RefreshTime = other.RefreshTime;
    LastRefreshTime = other.LastRefreshTime;
    RedeemedItems = other.RedeemedItems;
    // The items are rebuilt as new objects, so pointers held to the old ones no longer belong to
    // this shop; null entries are dropped. The source must be a different shop, because the list
    // is cleared before the source's is read. Name and Store are not copied.
    Items.clear();
    for (const auto& item : other.Items)
        if (item) Items.push_back(std::make_shared<ShopItem>(*item));
}

bool Shop::IsEligible() const {
    if (Disabled || DidExpire()) return false;
    // One ineligible or null item rules out the whole shop, while a shop with no items passes.
    return std::all_of(Items.begin(), Items.end(),
                       [](const auto& item) { return item && item->IsEligible(); });
}

bool Shop::IsItemRedeemed(const ShopItem& shopItem, bool checkPending) const {
    // An empty item ID switches the inventory check off in the overload below.
    return IsItemRedeemed(shopItem.UID, checkPending ? shopItem.ItemId : std::string());
}

// Two separate keys are used: the UID is matched against the redeemed list, and the item ID
// against the inventory, where an instance still held also counts as redeemed.
bool Shop::IsItemRedeemed(const std::string& uid, const std::string& checkPendingItemID) const {
    if (std::find(RedeemedItems.begin(), RedeemedItems.end(), uid) != RedeemedItems.end()) return true;
    const PlayerAccount* account = Account();
    if (checkPendingItemID.empty() || !account) return false;
    const auto& inventory = account->userProfile.userInventory;
    return std::any_of(inventory.begin(), inventory.end(),
                       [&](const auto& instance) { return instance.ItemId == checkPendingItemID; });
}

// Leaves the inventory out and trusts the redeemed list alone. An empty list answers true, and a
// null entry makes the answer false.
bool Shop::AllItemsRedeemed(const std::vector<std::shared_ptr<ShopItem>>& items) const {
    return std::all_of(items.begin(), items.end(),
                       [this](const auto& item) { return item && IsItemRedeemed(*item, false); });
}

// True only the first time a UID is recorded, which keeps the list free of duplicates from this
// method and lets a caller detect a repeat.
bool Shop::RedeemItem(const std::string& uid) {
    if (std::find(RedeemedItems.begin(), RedeemedItems.end(), uid) != RedeemedItems.end()) return false;
    RedeemedItems.push_back(uid);
    return true;
}

std::shared_ptr<ShopItem> Shop::GetItem(const std::string& uid) const {
    const auto found =
        std::find_if(Items.begin(), Items.end(), [&](const auto& item) { return item && item->UID == uid; });
    return found == Items.end() ? nullptr : *found;
}

void Shop::UpdateItems() {
    // Needs the shop to be owned by a shared_ptr; otherwise shared_from_this throws. Calling this
    // again also prices the items anew.
    const std::shared_ptr<Shop> self = shared_from_this();
    for (const auto& item : Items)
        if (item) item->SetShopAndStore(self, Store);
}

std::shared_ptr<Shop> Shops::operator[](const std::string& name) const {
    // Shops that are not set are skipped. The name compared is the shop's own Name, not the name
    // of its slot, and if two share a Name the earlier in this order is returned.
    const std::shared_ptr<Shop> inOrder[] = {DailyDeals,         ProgressiveVideoRewards, LegendaryMonday,
                                             LegendaryDailyDeal, ThrowbackKits,           PlayerDeal};
    for (const auto& shop : inOrder)
        if (shop && shop->Name == name) return shop;
    return nullptr;
}

// ---- card-pack details ----

int32_t CardPackData::GetCardsMultiplierBasedOnSuperType(const std::string& superType) {
    // Any other super type, the empty one included, counts as a single box.
    if (superType == "MegaBox") return 3;
    if (superType == "UltraBox") return 6;
    return 1;
}

int32_t CardPackData::GetGuaranteedTotalCards(const std::string& superType) const {
    // With TotalCards at 5, an "UltraBox" guarantees 6 * 5 = 30 cards.
    return GetCardsMultiplierBasedOnSuperType(superType) * TotalCards;
}

std::vector<CurrencyDefinition> CardPackData::GetGuaranteedCurrencies(const std::string& superType) const {
    const int32_t multiplier = GetCardsMultiplierBasedOnSuperType(superType);
    // A single box returns the rows untouched, including those with an empty currency code, which
    // the scaling below leaves out. For a "MegaBox", a row of 100 to 200 becomes 300 to 600.
    if (multiplier == 1) return Currencies;
    std::vector<CurrencyDefinition> multiplied;
    for (const CurrencyDefinition& row : Currencies) {
        if (row.Currency.empty()) continue;
        multiplied.push_back({row.Currency, row.Min * multiplier, row.Max * multiplier});
    }
    return multiplied;
}

GuaranteedPlayerCards CardPackData::GetGuaranteedPlayerCards(const std::string& superType) const {
    const int32_t m = GetCardsMultiplierBasedOnSuperType(superType);
    const GuaranteedPlayerCards& g = GuaranteedPrizes;
    // The values are matched to the struct's fields by position, so their order here must follow
    // its declaration.
    return {g.RarePlayerCards * m, g.EpicPlayerCards * m, g.LegendaryPlayerCards * m,
            g.MythicalPlayerCards * m};
}

// Null both when no details were given and when no row has the sub type. The pointer refers into
// CardPacksDetails and is invalid once that list is replaced.
const CardPackData* ShopCardPacksUserData::GetCardPackData(const std::string& subType) const {
    if (!CardPacksDetails) return nullptr;
    const auto found = std::find_if(CardPacksDetails->begin(), CardPacksDetails->end(),
                                    [&](const CardPackData& row) { return row.SubType == subType; });
    return found == CardPacksDetails->end() ? nullptr : &*found;
}

}  // namespace courtrover
