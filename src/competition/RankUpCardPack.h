#pragma once

#include <cstdint>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// A card pack granted for reaching a rank.
struct RankUpCardPack : CardPack {
    int32_t PlayerRank = 0;
};
ENGINE_RECORD(RankUpCardPack, UID, DisplayName, SeasonId, Type, SuperType, SuperID, SubType, ItemInstanceID,
              Tier, SkipOpen, Context, Content, PlayerRank);

}  // namespace courtrover
