#pragma once

#include <cstdint>
#include <optional>

#include "EconomyContent.h"
#include "TeamContent.h"
#include "backend/FunctionRegistry.h"
#include "backend/Statistics.h"

namespace courtrover::backend {

// The game's server functions of player cards and teams: "PlayerUpgrade", "UpdateTeam", "UpdateTeamCloth",
// "UpdateTeamConfiguration" and "StaminaUpdate". They keep the player's read-only "Players", "Clothes" and
// "Team"; each call's changes and its reply, stored under its "ExecuteID", are one transaction.
void RegisterTeamFunctions(FunctionRegistry& functions, const TeamContent& teams,
                           const EconomyContent& economy, const StatisticSettings& statistics);

// The team's strength as the game sums it: each lined-up player's skill value at his level in
// `ownedPlayers` (entries by "ItemID"), with the boost of his slot's role when that role is his own.
int64_t TeamStrength(const Json& team, const Json& ownedPlayers, const TeamContent& content);

// The strength of the player's stored team: the one the team's record keeps (every call that changes the
// line-up or a level keeps it in step), else, for the start team no call has changed yet, the line-up's
// sum from the stored players' levels as the game sums it; 0 without a team.
int64_t StoredTeamStrength(FunctionCall& call, const TeamContent& content);

// The stamina an owned player's record has now: the stored value, plus a unit per refresh interval on the
// bench since his TimeBenched (a time after now counts as none), at most his maximum. Without the title
// data's stamina rules there is nothing to refill: the stored value stays.
int64_t StaminaNow(const Json& entry, const CharacterContent& character,
                   const std::optional<StaminaRules>& rules, int64_t nowMs);

}  // namespace courtrover::backend
