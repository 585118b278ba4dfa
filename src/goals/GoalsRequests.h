#pragma once

// The arguments and typed replies of the missions', challenges' and global statistics' server functions
// (account/ServerFunctions.h names the functions).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "engine/data/OrderedMap.h"
#include "goals/CommunityChallengesUserData.h"

namespace courtrover {

struct MissionsMissionRequest {
    std::string MissionUID;
};
ENGINE_RECORD(MissionsMissionRequest, MissionUID);

struct MissionsReplaceRequest {
    std::string MissionUID;
    // A new mission in place of a claimed one, rather than a replace of an open one.
    bool IsGetNow = false;
};
ENGINE_RECORD(MissionsReplaceRequest, MissionUID, IsGetNow);

struct CommunityChallengesGetValuesRequest {
    // Null when the player holds no challenge.
    std::optional<std::string> ChallengeUID;
    // Sent, as true, only while the challenge's statistic is not known here.
    std::optional<bool> GetStatistic;
};
ENGINE_RECORD_FIELDS(CommunityChallengesGetValuesRequest, engine::JsonFlags::None,
                     ENGINE_FIELD(ChallengeUID, engine::JsonFlags::NullForAbsent),
                     ENGINE_FIELD(GetStatistic));

struct CommunityChallengesRedeemRequest {
    std::string ChallengeUID;
    int32_t GradeIndex = 0;
};
ENGINE_RECORD(CommunityChallengesRedeemRequest, ChallengeUID, GradeIndex);

// The reply of both challenge calls.
struct CommunityChallengesValuesResult {
    std::optional<CommunityChallengesUserData> UpdateCommunityChallenges;
    // The challenge statistic's current value.
    std::optional<int64_t> Value;
};
ENGINE_RECORD(CommunityChallengesValuesResult, UpdateCommunityChallenges, Value);
using CommunityChallengesGetValuesResult = CommunityChallengesValuesResult;
using CommunityChallengesRedeemResult = CommunityChallengesValuesResult;

struct GetGlobalStatisticsRequest {
    std::vector<std::string> Statistics;
};
ENGINE_RECORD(GetGlobalStatisticsRequest, Statistics);

// The counters are 64-bit on the back end: a value from 2^31 on must read whole.
struct GetGlobalStatisticsResult {
    engine::OrderedMap<std::string, int64_t> Statistics;
};
ENGINE_RECORD(GetGlobalStatisticsResult, Statistics);

}  // namespace courtrover
