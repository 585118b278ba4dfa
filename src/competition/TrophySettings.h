#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "account/GameEnginePlayerAccountEligible.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// One trophy the title data offers.
struct TrophyConfiguration : GameEnginePlayerAccountEligible {
    std::string ID;
    int32_t Rarity = 0;
    bool IsSeasonal = false;
    std::string DisplayName;
};
ENGINE_RECORD_FIELDS(TrophyConfiguration, engine::JsonFlags::None, COURTROVER_ELIGIBLE_FIELDS,
                     ENGINE_FIELD(ID), ENGINE_FIELD(Rarity), ENGINE_FIELD(IsSeasonal),
                     ENGINE_FIELD(DisplayName));

// The title data "Trophies".
struct TrophySettings {
    static constexpr const char* kKey = "Trophies";

    std::vector<TrophyConfiguration> Trophies;
};
ENGINE_RECORD(TrophySettings, Trophies);

}  // namespace courtrover
