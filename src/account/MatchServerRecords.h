#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "account/LeagueQueryRecords.h"
#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/OrderedMap.h"

namespace courtrover {

// The records of the other match and profile server functions. Records of layers above the account (a
// Tournament, a League) are kept as their JSON for their owners.

// The reply of "StartTournament".
struct StartTournamentResult {
    bool Success = false;
    engine::Json Tournament;
};
ENGINE_RECORD(StartTournamentResult, Success, Tournament);

// The arguments of "RefreshTournaments": how many simulated pictures of each kind the game has, which the
// bracket's opponents pick theirs below.
struct RefreshTournamentsRequest {
    int32_t CountUserPicsMale = 0;
    int32_t CountUserPicsFemale = 0;
};
ENGINE_RECORD(RefreshTournamentsRequest, CountUserPicsMale, CountUserPicsFemale);

// The arguments of "StartTournament".
struct StartTournamentRequest {
    std::string UID;
};
ENGINE_RECORD(StartTournamentRequest, UID);

// One queued league query of the league manager; not sent on the wire.
struct QueryLeagueRequestEntry {
    QueryLeagueRequest queryLeagueRequest;
    // Gets the League the reply brings.
    std::function<void(const engine::Json& league)> onSuccess;
};

// The reply of "ReportPlayer": the mail the player is offered to send.
struct ReportPlayerResult {
    std::string Body;
    std::string Subject;
    std::string Email;
};
ENGINE_RECORD(ReportPlayerResult, Body, Subject, Email);

}  // namespace courtrover
