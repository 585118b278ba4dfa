#pragma once

#include <vector>

#include "engine/data/JsonRecord.h"
#include "shop/VictoryCardPack.h"

namespace courtrover {

// The player's victory-pack slots.
struct VictoryPacksConfiguration {
    std::vector<VictoryCardPack> CardPacks;
};
ENGINE_RECORD(VictoryPacksConfiguration, CardPacks);

}  // namespace courtrover
