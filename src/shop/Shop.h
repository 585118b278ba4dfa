#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEngineShopItem.h"
#include "engine/data/JsonDateTime.h"
#include "engine/data/JsonRecord.h"
#include "shop/ShopItem.h"

namespace courtrover {

class GameEngineStoreItem;

// A shop of the game's server: offers with time limits, sold through the store of the same id, and the
// offers the player has taken. Promotions derive from it.
struct Shop : GameEngineShop, std::enable_shared_from_this<Shop> {
    Shop() = default;
    // A kind's fixed name, which is also its store.
    explicit Shop(const std::string& name) : GameEngineShop{name, name} {}
    Shop(const Shop& other) : GameEngineShop(other), std::enable_shared_from_this<Shop>() { CopyFrom(other); }
    Shop& operator=(const Shop& other) {
        static_cast<GameEngineShop&>(*this) = other;
        CopyFrom(other);
        return *this;
    }
    virtual ~Shop() = default;

    bool Disabled = false;
    std::optional<engine::DateTime> ExpireTime;
    std::optional<engine::DateTime> RefreshTime;
    // When the offers were last replaced; a later one than the last visit lights the shop badge.
    std::optional<engine::DateTime> LastRefreshTime;
    std::vector<std::string> RedeemedItems;
    std::vector<std::shared_ptr<ShopItem>> Items;

    // Switched on, not expired, and every offer eligible (an empty shop is).
    virtual bool IsEligible() const;
    virtual bool IsReadyForPurchase() const { return true; }
    virtual bool IsReady() const { return true; }
    virtual void OnItemRedeemed(ShopItem&, GameEngineStoreItem*) {}
    virtual void FreeResources() {}

    // Whole seconds from server time (truncated toward zero, negative once past); -1 without the time.
    int32_t ExpireTimeRemaining() const { return SecondsFromServerTime(ExpireTime); }
    int32_t RefreshTimeRemaining() const { return SecondsFromServerTime(RefreshTime); }
    bool DidExpire() const { return ExpireTime && ExpireTimeRemaining() <= 0; }
    bool WillExpire() const { return ExpireTime.has_value(); }

    // Taken: listed in RedeemedItems, or, with checkPending, already owned in the inventory as its item.
    bool IsItemRedeemed(const ShopItem& shopItem, bool checkPending) const;
    bool IsItemRedeemed(const std::string& uid, const std::string& checkPendingItemID) const;
    // Every given offer taken (true for none).
    bool AllItemsRedeemed(const std::vector<std::shared_ptr<ShopItem>>& items) const;
    // True when the UID was not listed yet.
    bool RedeemItem(const std::string& uid);
    std::shared_ptr<ShopItem> GetItem(const std::string& uid) const;
    // Binds and prices every offer, in order.
    void UpdateItems();

private:
    // Offers are the shop's own: a copy binds copies of them.
    void CopyFrom(const Shop& other);
};
ENGINE_RECORD(Shop, Store, Name, Disabled, ExpireTime, RefreshTime, LastRefreshTime, RedeemedItems, Items);

struct ShopDailyDeals : Shop {
    ShopDailyDeals() : Shop("DailyDeals") {}
};
ENGINE_RECORD(ShopDailyDeals, Store, Name, Disabled, ExpireTime, RefreshTime, LastRefreshTime, RedeemedItems,
              Items);

struct ShopLegendaryMonday : Shop {
    ShopLegendaryMonday() : Shop("LegendaryMonday") {}
    // The weekday word the tab shows after "LEGENDARY ".
    std::string DayOfWeek;
};
ENGINE_RECORD(ShopLegendaryMonday, Store, Name, Disabled, ExpireTime, RefreshTime, LastRefreshTime,
              RedeemedItems, Items, DayOfWeek);

struct ShopLegendaryDailyDeal : Shop {
    static constexpr const char* KEY = "LegendaryDailyDeal";
    ShopLegendaryDailyDeal() : Shop(KEY) {}
    int32_t CardsAmount = 0;
    // The tab's title in English, translated for display.
    std::string LocalizedName;

    bool ContainsItems() const { return !Items.empty(); }
    // Only RedeemedItems counts: the inventory is not looked at.
    bool AllItemsRedeemed(const std::vector<std::shared_ptr<ShopItem>>& items) const {
        return Shop::AllItemsRedeemed(items);
    }
};
ENGINE_RECORD(ShopLegendaryDailyDeal, Store, Name, Disabled, ExpireTime, RefreshTime, LastRefreshTime,
              RedeemedItems, Items, CardsAmount, LocalizedName);

struct ShopPlayerDeal : Shop {
    ShopPlayerDeal() : Shop("PlayerDeal") {}
};
ENGINE_RECORD(ShopPlayerDeal, Store, Name, Disabled, ExpireTime, RefreshTime, LastRefreshTime, RedeemedItems,
              Items);

struct ShopProgressiveVideoRewards : Shop {
    ShopProgressiveVideoRewards() : Shop("ProgressiveVideoRewards") {}
};
ENGINE_RECORD(ShopProgressiveVideoRewards, Store, Name, Disabled, ExpireTime, RefreshTime, LastRefreshTime,
              RedeemedItems, Items);

// The day's throwback kit: on a kit's day two offers, the kit alone and the kit with its deal.
struct ShopThrowbackKits : Shop {
    static constexpr const char* STORE_ID = "ThrowbackKits";
    static constexpr const char* IAP_PREFIX = "iap.throwbackkit";
    static constexpr const char* IAP_NAME = "Throwback Kit";
    ShopThrowbackKits() : Shop(STORE_ID) {}

    bool ContainsItems() const { return !Items.empty(); }
    // One taken offer is enough; without one, owning every piece of the day's kit counts as taken.
    bool AllItemsRedeemed(const std::vector<std::shared_ptr<ShopItem>>& items) const;
    // Every piece of the day's kit that exists is owned; pieces that do not exist do not count.
    bool HasAllKitItems() const;
};
ENGINE_RECORD(ShopThrowbackKits, Store, Name, Disabled, ExpireTime, RefreshTime, LastRefreshTime,
              RedeemedItems, Items);

// What a card pack of one sub-type holds at least, as the card-pack details show it.
struct GuaranteedPlayerCards {
    int32_t RarePlayerCards = 0;
    int32_t EpicPlayerCards = 0;
    int32_t LegendaryPlayerCards = 0;
    int32_t MythicalPlayerCards = 0;
};
ENGINE_RECORD(GuaranteedPlayerCards, RarePlayerCards, EpicPlayerCards, LegendaryPlayerCards,
              MythicalPlayerCards);

struct CurrencyDefinition {
    std::string Currency;
    int32_t Min = 0;
    int32_t Max = 0;
};
ENGINE_RECORD(CurrencyDefinition, Currency, Min, Max);

struct CardPackData {
    std::string SubType;
    int32_t TotalCards = 0;
    GuaranteedPlayerCards GuaranteedPrizes;
    std::vector<CurrencyDefinition> Currencies;

    // A mega box holds three packs, an ultra box six.
    static int32_t GetCardsMultiplierBasedOnSuperType(const std::string& superType);
    int32_t GetGuaranteedTotalCards(const std::string& superType) const;
    std::vector<CurrencyDefinition> GetGuaranteedCurrencies(const std::string& superType) const;
    GuaranteedPlayerCards GetGuaranteedPlayerCards(const std::string& superType) const;
};
ENGINE_RECORD(CardPackData, SubType, TotalCards, GuaranteedPrizes, Currencies);

struct ShopCardPacksUserData : Shop {
    ShopCardPacksUserData() : Shop("CardPacks") {}
    std::optional<std::vector<courtrover::CardPackData>> CardPacksDetails;

    bool ContainsData() const { return CardPacksDetails && !CardPacksDetails->empty(); }
    const courtrover::CardPackData* GetCardPackData(const std::string& subType) const;
};
ENGINE_RECORD(ShopCardPacksUserData, Store, Name, Disabled, ExpireTime, RefreshTime, LastRefreshTime,
              RedeemedItems, Items, CardPacksDetails);

}  // namespace courtrover
