/*
 * Holds the missions title data as plain records: inherited eligibility rules, a reminder switch,
 * point costs by mission type and two prices.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "account/GameEnginePlayerAccountEligible.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

struct PlayerAccountTitleDataMissionPointCost {
    // A mission type.
    std::string Type;
    int32_t Points = 0;
};
ENGINE_RECORD(PlayerAccountTitleDataMissionPointCost, Type, Points);

// One record serves both mission prices; its defaults are an empty currency and an amount of 0.
struct PlayerAccountTitleDataMissionPriceRenew {
    std::string Currency;
    int32_t Amount = 0;
};
ENGINE_RECORD(PlayerAccountTitleDataMissionPriceRenew, Currency, Amount);

// The title data "Missions".
struct PlayerAccountTitleDataMissionsConfiguration : GameEnginePlayerAccountEligible {
    bool ProgressReminderEnabled = false;
    // A list, not a map, so nothing here stops a type from appearing twice or being absent.
    std::vector<PlayerAccountTitleDataMissionPointCost> MissionPointCosts;
    // The price of completing a mission at once, and of replacing it.
    PlayerAccountTitleDataMissionPriceRenew PriceGetNow;
    PlayerAccountTitleDataMissionPriceRenew PriceReplace;
};
// The inherited fields are listed through their own macro.
ENGINE_RECORD_FIELDS(PlayerAccountTitleDataMissionsConfiguration, engine::JsonFlags::None,
                     COURTROVER_ELIGIBLE_FIELDS, ENGINE_FIELD(ProgressReminderEnabled),
                     ENGINE_FIELD(MissionPointCosts), ENGINE_FIELD(PriceGetNow), ENGINE_FIELD(PriceReplace));

}  // namespace courtrover
