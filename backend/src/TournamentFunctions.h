#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "EconomyContent.h"
#include "GameDraws.h"
#include "MatchContent.h"
#include "TeamContent.h"
#include "TournamentContent.h"
#include "backend/FunctionRegistry.h"
#include "backend/Json.h"
#include "backend/Statistics.h"

namespace courtrover::backend {

// The player's trophies live in his read-only "Trophies": {"Trophies": [{TrophyID, Amount, First, Last,
// Reason, IsNew}, ...]}, written only by a won final.
inline constexpr const char* kTrophiesKey = "Trophies";

struct TournamentServices {
    const TournamentContent& content;
    const MatchContent& matches;
    const TeamContent& teams;
    const EconomyContent& economy;
    const StatisticSettings& statistics;
    GameDraws& draws;
};

// The player's tournaments live in his read-only "Tournaments": the offered and running tournaments, the
// "RefreshTime" of the next offer and the won round prizes not opened yet ("CardPacks").
// "RefreshTournaments" {CountUserPicsMale, CountUserPicsFemale} offers each open tournament anew with a
// drawn bracket once the refresh time has passed (a running one is kept); "StartTournament" {UID} pays the
// offer's fee; "UpgradeTournaments" turns a lost or abandoned first attempt into a second chance and seals a
// lost second chance or a won tournament; "ThrophiesMarkViewed" clears the trophies' new marks. For test
// users only, "DebugTournaments" offers anew at once and "TournamentSimulateWin" / "TournamentSimulateLoose"
// {UID, TitleID, OpponentIndex} count the round as won or lost.
void RegisterTournamentFunctions(FunctionRegistry& functions, const TournamentServices& services);

// A tournament match as the match functions keep it from its start to its finish.
struct TournamentMatch {
    std::string uid;
    int64_t round = 0;
    // The bracket's slot of the opponent, to show in the match.
    Json opponent;
    // {"Tournaments": [the tournament]} as the reply key "UpdateTournaments" carries it.
    Json update;
};

// A match of the running tournament named by the request's "TournamentInfo": it must be the player's own,
// started and playable, in its stadium `tierId`, against the opponent the bracket gives him next. Marks the
// tournament as playing; no fee is charged.
std::variant<TournamentMatch, FunctionReply> StartTournamentMatch(FunctionCall& call,
                                                                  const TournamentServices& services,
                                                                  const Json& info,
                                                                  const std::string& tierId);

// The finish of a started tournament match: a win records the scores, holds the round's prize (the final's
// event prize and trophy as well) and moves on a round; a loss ends the attempt. What the round paid in
// leader points and the update of the tournament; a match of a tournament that has moved on counts nothing.
struct FinishedTournamentMatch {
    int64_t leaderPoints = 0;
    Json update;
};
FinishedTournamentMatch FinishTournamentMatch(FunctionCall& call, const TournamentServices& services,
                                              const std::string& uid, int64_t round, bool won, int64_t score,
                                              int64_t opponentScore);

}  // namespace courtrover::backend
