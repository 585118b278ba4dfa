#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/GameEngineShopItem.h"
#include "engine/data/JsonRecord.h"
#include "engine/text/DateTime.h"
#include "shop/CardPack.h"
#include "shop/RequestAction.h"
#include "ui/GameEngineStyle.h"

namespace courtrover {

class GameEngineStore;
class GameEngineStoreItem;
struct Shop;

// One price row of an offer: a currency and amount, an in-app product, or free. The bounds, where set,
// say which players the row is for (inclusive): their rank and their total purchase value.
struct ShopItemDynamicPrice {
    std::string Currency;
    int32_t Amount = 0;
    std::string InApp;
    std::optional<int32_t> RankMin;
    std::optional<int32_t> RankMax;
    std::optional<double> ValueMin;
    std::optional<double> ValueMax;
    bool Free = false;

    bool Fits(int32_t rank, double totalValue) const;
};
ENGINE_RECORD(ShopItemDynamicPrice, Currency, Amount, InApp, RankMin, RankMax, ValueMin, ValueMax, Free);

// How an offer is shown and priced. MaxItems, Sprite, SpriteBackground, Badge, Title and SubTitle come with
// the offer and nothing reads them: the tiles take their sprites and badge from the catalog item.
struct ShopItemCustomData : GameEngineShopItemCustomData {
    std::optional<courtrover::CardPack> CardPack;
    bool HideProduction = false;
    std::string Header;
    std::string Discount;
    std::optional<int32_t> MaxItems;
    std::optional<bool> ShowPreview = true;
    std::string Sprite;
    std::string SpriteBackground;
    std::string Badge;
    std::string Title;
    std::string SubTitle;
    bool HideLockedContent = false;
    std::string MinVersion;
    std::string MaxVersion;
    // Chosen by the player's rank and total value; the first row that fits gives the price.
    std::optional<std::vector<ShopItemDynamicPrice>> Prices;
    std::optional<GameEngineStyle> Style;
    std::string UrlBackground;
    std::optional<ShopItemCustomDataAnalytics> Analytics;
    std::optional<courtrover::RequestAction> RequestAction;
};
ENGINE_RECORD(ShopItemCustomData, CardPack, HideProduction, Header, Discount, MaxItems, ShowPreview, Sprite,
              SpriteBackground, Badge, Title, SubTitle, HideLockedContent, MinVersion, MaxVersion, Prices,
              Style, UrlBackground, Analytics, RequestAction);

// One offer of a shop, bound at run time to the store item that sells it and priced for the player.
struct ShopItem : GameEngineShopItem {
    std::optional<engine::DateTime> ExpireTime;
    std::optional<ShopItemCustomData> CustomData;
    // Set by the back end for this player: it replaces every other price.
    std::optional<ShopItemDynamicPrice> Price;
    bool CanBuyUnlimited = false;

    // Bound by SetShopAndStore, with the shop (GameEngineShopItem::shop) and the store id.
    std::shared_ptr<GameEngineStore> store;
    std::shared_ptr<GameEngineStoreItem> storeItem;

    // Binds the offer to its shop and to the store item of its item, then evaluates its price.
    void SetShopAndStore(const std::shared_ptr<Shop>& shop, const std::string& storeId);
    // The store item's price, else the catalog item's; then the first fitting price row; then the back
    // end's Price over all of them. Rows that exist but do not fit leave the offer without a price.
    void EvaluatePrice();
    // Offered on this build to this player, at a price.
    bool IsEligible() const;

    bool IsSeasonPromo() const;
    bool HasPurchasesLeft() const;
    bool HasItemId() const { return !ItemId.empty(); }
    bool HasCardPackValidPlayer() const;
    const ShopItemCustomDataAnalytics* AnalyticsCustomData() const override {
        return CustomData && CustomData->Analytics ? &*CustomData->Analytics : nullptr;
    }
    // Whole seconds from server time to ExpireTime, negative once past; -1 without one.
    int32_t ExpireTimeRemaining() const;
    bool WillExpire() const { return ExpireTime.has_value(); }
};
ENGINE_RECORD(ShopItem, ItemId, UID, ExpireTime, CustomData, Price, PurchasesLeft, CanBuyUnlimited);

// Whole seconds from the server's time to a moment (truncated toward zero); -1 without one.
int32_t SecondsFromServerTime(const std::optional<engine::DateTime>& moment);

}  // namespace courtrover
