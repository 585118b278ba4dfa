#include "shop/ShopManager.h"

#include "account/PlayerAccount.h"
#include "framework/GameEngineStorage.h"

namespace courtrover {

namespace {

void TakeWhenPresent(std::optional<Shop>& held, const std::optional<Shop>& pushed) {
    if (pushed) held = pushed;
}

}  // namespace

void ShopManager::UpdateShops(const Shops& update) {
    TakeWhenPresent(shops.DailyDeals, update.DailyDeals);
    TakeWhenPresent(shops.LegendaryMonday, update.LegendaryMonday);
    TakeWhenPresent(shops.LegendaryDailyDeal, update.LegendaryDailyDeal);
    TakeWhenPresent(shops.ThrowbackKits, update.ThrowbackKits);
    TakeWhenPresent(shops.PlayerDeal, update.PlayerDeal);
    TakeWhenPresent(shops.ProgressiveVideoRewards, update.ProgressiveVideoRewards);
    TakeWhenPresent(shops.CardPacks, update.CardPacks);
}

int32_t ShopManager::GetShopNotificationCount() const {
    const GameEngineStorage* storage = GameEngineStorage::IsAwake() ? GameEngineStorage::Instance() : nullptr;
    const bool hidden = storage && storage->plist.getBool("HideShopFreePackNotification", false);
    const bool freePack =
        PlayerAccount::IsAwake() && PlayerAccount::Instance()->GetVirtualCurrencyBalance("LV") > 0;
    return freePack && !hidden ? 1 : 0;
}

}  // namespace courtrover
