/*
 * Holds the tunable values of the slam-dunk game: prize tables, meter difficulties, the number of
 * dunks and the delays. SlamDunkRules reads them, takes only the first entry of each list and
 * treats a zero count or delay as unset, using its own default instead.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "account/GameEnginePlayerAccountEligible.h"
#include "engine/data/JsonRecord.h"
#include "match_screens/SlamDunkConfiguration.h"

namespace courtrover {

// The title data "SlamDunk".
struct PlayerAccountTitleDataSlamDunkConfiguration : GameEnginePlayerAccountEligible {
    static constexpr const char* kKey = "SlamDunk";

    std::vector<SlamDunkConfiguration> SlamDunkConfigurations;
    // The type is qualified because the member has the same name, which hides the type inside the
    // struct.
    std::vector<courtrover::SlamDunkDifficulty> SlamDunkDifficulty;
    // Dunks in one game.
    int32_t Dunks = 0;
    // Seconds.
    float DelayFirstDunk = 0;
    float DelayNextDunks = 0;
    float DelayShotmeterFrom = 0;
    float DelayShotmeterTo = 0;
    float DelayAfterDunkFail = 0;
    float DelayAfterDunkSuccess = 0;
};
ENGINE_RECORD_FIELDS(PlayerAccountTitleDataSlamDunkConfiguration, engine::JsonFlags::None,
                     COURTROVER_ELIGIBLE_FIELDS, ENGINE_FIELD(SlamDunkConfigurations),
                     ENGINE_FIELD(SlamDunkDifficulty), ENGINE_FIELD(Dunks), ENGINE_FIELD(DelayFirstDunk),
                     ENGINE_FIELD(DelayNextDunks), ENGINE_FIELD(DelayShotmeterFrom),
                     ENGINE_FIELD(DelayShotmeterTo), ENGINE_FIELD(DelayAfterDunkFail),
                     ENGINE_FIELD(DelayAfterDunkSuccess));

}  // namespace courtrover
