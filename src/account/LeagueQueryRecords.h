#pragma once

// What "QueryLeague" is asked with, apart from the match's records so that the leagues' callers take only
// these.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The arguments of "QueryLeague".
struct QueryLeagueRequest {
    int32_t XP = 0;
    int32_t Rank = 0;
    int32_t League = 0;
    std::optional<int32_t> LeaderPointsWon;
    std::optional<bool> Set;
    std::string Tag;
};
ENGINE_RECORD(QueryLeagueRequest, XP, Rank, League, LeaderPointsWon, Set, Tag);

// What "QueryLeague" is sent: the request under its own key.
struct QueryLeagueArguments {
    QueryLeagueRequest Request;
};
ENGINE_RECORD(QueryLeagueArguments, Request);

// What "GetLeagueEntries" is sent: how many cycles before the current one the group played.
struct GetLeagueEntriesRequest {
    int32_t PreviousLeagueOffset = 0;
};
ENGINE_RECORD(GetLeagueEntriesRequest, PreviousLeagueOffset);

// What "LeagueDebugAction" is sent: one of the leaderboard popup's debug buttons.
struct LeagueDebugActionRequest {
    std::string Action;
};
ENGINE_RECORD(LeagueDebugActionRequest, Action);

// What "StartNewLeague" is sent: how long the test account's next group lasts.
struct StartNewLeagueRequest {
    int32_t LeagueTimeInSeconds = 0;
};
ENGINE_RECORD(StartNewLeagueRequest, LeagueTimeInSeconds);

}  // namespace courtrover
