#include "shop/ShopManager.h"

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

}  // namespace courtrover
