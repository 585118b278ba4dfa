#pragma once

#include "account/GameEnginePlayerAccountEligible.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The title data "AdsPacks": its eligibility rules only.
struct PlayerAccountTitleDataAdsPacks : GameEnginePlayerAccountEligible {};
ENGINE_RECORD_FIELDS(PlayerAccountTitleDataAdsPacks, engine::JsonFlags::None, COURTROVER_ELIGIBLE_FIELDS);

}  // namespace courtrover
