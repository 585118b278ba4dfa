#pragma once

#include <vector>

#include "engine/data/JsonRecord.h"
#include "shop/HoopPack.h"

namespace courtrover {

// The player's hoop packs, one per hoop type.
struct HoopPacksConfiguration {
    std::vector<HoopPack> CardPacks;
};
ENGINE_RECORD(HoopPacksConfiguration, CardPacks);

}  // namespace courtrover
