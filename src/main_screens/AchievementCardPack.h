#pragma once

#include <cstdint>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// A card pack an achievement step granted.
struct AchievementCardPack : CardPack {
    int32_t StepIndex = 0;
};
ENGINE_RECORD(AchievementCardPack, UID, DisplayName, SeasonId, Type, SuperType, SuperID, SubType,
              ItemInstanceID, Tier, SkipOpen, Context, Content, StepIndex);

}  // namespace courtrover
