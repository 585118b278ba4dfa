#pragma once

#include "account/GameEnginePlayerAccountEligible.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The title data "HoopPack": its eligibility rules only.
struct PlayerAccountTitleDataHoopPack : GameEnginePlayerAccountEligible {};
ENGINE_RECORD_FIELDS(PlayerAccountTitleDataHoopPack, engine::JsonFlags::None, COURTROVER_ELIGIBLE_FIELDS);

}  // namespace courtrover
