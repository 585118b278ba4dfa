#pragma once

#include <memory>
#include <string>

#include "engine/data/JsonRecord.h"
#include "shop/Shop.h"

namespace courtrover {

// The player's set of shops, one optional shop per kind: the read-only data "Shops" and the reply key
// "UpdateShops".
struct Shops {
    std::shared_ptr<ShopDailyDeals> DailyDeals;
    std::shared_ptr<ShopLegendaryMonday> LegendaryMonday;
    std::shared_ptr<ShopLegendaryDailyDeal> LegendaryDailyDeal;
    std::shared_ptr<ShopThrowbackKits> ThrowbackKits;
    std::shared_ptr<ShopPlayerDeal> PlayerDeal;
    std::shared_ptr<ShopProgressiveVideoRewards> ProgressiveVideoRewards;
    std::shared_ptr<ShopCardPacksUserData> CardPacks;

    // The first held shop of that name, in the order daily deals, video rewards, legendary Monday,
    // legendary daily deal, throwback kits, player deal. The card-pack shop is not found by name.
    std::shared_ptr<Shop> operator[](const std::string& name) const;
};
ENGINE_RECORD(Shops, DailyDeals, LegendaryMonday, LegendaryDailyDeal, ThrowbackKits, PlayerDeal,
              ProgressiveVideoRewards, CardPacks);

}  // namespace courtrover
