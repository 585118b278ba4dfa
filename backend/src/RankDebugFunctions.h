#pragma once

#include "RankUpPacks.h"
#include "TeamContent.h"
#include "backend/FunctionRegistry.h"
#include "backend/Statistics.h"

namespace courtrover::backend {

// The experience switches of test accounts: "DebugAddXP" {"XP"} adds at most what the player still lacks
// for the next rank of the title data's "PlayerProgression" and answers how the rank moved with the new
// "XP" (and the rank-up pack of a rank reached); "DebugResetXP" {} sets "XP" back to 0. Both answer test
// accounts only, and a repeated "ExecuteID" gets the first reply.
void RegisterRankDebugFunctions(FunctionRegistry& functions, const TeamContent& teams,
                                const StatisticSettings& statistics, const RankUpServices& rankUps);

}  // namespace courtrover::backend
