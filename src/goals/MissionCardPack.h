#pragma once

#include <string>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// A card pack won from missions and not yet opened.
struct MissionCardPack : CardPack {
    // The missions' master pack, not the prize pack of one mission.
    bool IsMaster = false;
    std::string SubTypeIntern;
};
ENGINE_RECORD(MissionCardPack, UID, DisplayName, SeasonId, Type, SuperType, SuperID, SubType, ItemInstanceID,
              Tier, SkipOpen, Context, Content, IsMaster, SubTypeIntern);

}  // namespace courtrover
