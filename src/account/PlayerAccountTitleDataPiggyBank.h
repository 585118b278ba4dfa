#pragma once

#include <cstdint>
#include <string>

#include "account/GameEnginePlayerAccountEligible.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/OrderedMap.h"

namespace courtrover {

// The title data "PiggyBank".
struct PlayerAccountTitleDataPiggyBank : GameEnginePlayerAccountEligible {
    // Piggy-bank points by pack id.
    engine::OrderedMap<std::string, int32_t> PackPoints;
};
ENGINE_RECORD_FIELDS(PlayerAccountTitleDataPiggyBank, engine::JsonFlags::None, COURTROVER_ELIGIBLE_FIELDS,
                     ENGINE_FIELD(PackPoints));

}  // namespace courtrover
