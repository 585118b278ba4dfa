#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "account/GameEnginePlayerAccountEligible.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// One arena of the title data "Stadiums". A stadium's rank floor never hides it.
struct StadiumConfiguration : GameEnginePlayerAccountEligibleAnyRank {
    std::string Name;
    std::string ID;
    // The arena's scene name.
    std::string Stadium;
    // Real seconds of regulation time and of one overtime.
    int32_t Duration = 0;
    int32_t DurationOvertime = 0;
};
ENGINE_RECORD_FIELDS(StadiumConfiguration, engine::JsonFlags::None, COURTROVER_ELIGIBLE_FIELDS,
                     ENGINE_FIELD(Name), ENGINE_FIELD(ID), ENGINE_FIELD(Stadium), ENGINE_FIELD(Duration),
                     ENGINE_FIELD(DurationOvertime));

// The title data "Stadiums", in catalogue order.
struct StadiumsConfiguration {
    static constexpr const char* kKey = "Stadiums";

    std::vector<StadiumConfiguration> Stadiums;
};
ENGINE_RECORD(StadiumsConfiguration, Stadiums);

}  // namespace courtrover
