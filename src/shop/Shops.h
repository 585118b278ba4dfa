#pragma once

#include <optional>

#include "engine/data/JsonRecord.h"
#include "shop/Shop.h"

namespace courtrover {

// The player's set of shops, one optional shop per kind.
struct Shops {
    std::optional<Shop> DailyDeals;
    std::optional<Shop> LegendaryMonday;
    std::optional<Shop> LegendaryDailyDeal;
    std::optional<Shop> ThrowbackKits;
    std::optional<Shop> PlayerDeal;
    std::optional<Shop> ProgressiveVideoRewards;
    std::optional<Shop> CardPacks;
};
ENGINE_RECORD(Shops, DailyDeals, LegendaryMonday, LegendaryDailyDeal, ThrowbackKits, PlayerDeal,
              ProgressiveVideoRewards, CardPacks);

}  // namespace courtrover
