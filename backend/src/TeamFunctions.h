#pragma once

#include "EconomyContent.h"
#include "TeamContent.h"
#include "backend/FunctionRegistry.h"
#include "backend/Statistics.h"

namespace courtrover::backend {

// The game's server functions of player cards and teams: "PlayerUpgrade", "UpdateTeam", "UpdateTeamCloth"
// and "UpdateTeamConfiguration". They keep the player's read-only "Players", "Clothes" and "Team"; each
// call's changes and its reply, stored under its "ExecuteID", are one transaction.
void RegisterTeamFunctions(FunctionRegistry& functions, const TeamContent& teams,
                           const EconomyContent& economy, const StatisticSettings& statistics);

}  // namespace courtrover::backend
