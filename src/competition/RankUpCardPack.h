#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// A card pack granted for reaching a rank.
struct RankUpCardPack : CardPack {
    // Kept by the back end; the game does not read it.
    bool StillAvailable = false;
    int32_t PlayerRank = 0;
};
ENGINE_RECORD(RankUpCardPack, UID, DisplayName, SeasonId, Type, SuperType, SuperID, SubType, ItemInstanceID,
              Tier, SkipOpen, Context, Content, StillAvailable, PlayerRank);

// The player's read-only "RankUp": the rank-up packs granted and not yet opened, in the back end's order.
struct RankConfiguration {
    // Kept by the back end; the game does not read it.
    int32_t LastRankHandled = 0;
    std::vector<RankUpCardPack> CardPacks;
};
ENGINE_RECORD(RankConfiguration, LastRankHandled, CardPacks);

}  // namespace courtrover
