#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "account/Leaderboard.h"
#include "engine/data/JsonDateTime.h"
#include "engine/data/JsonRecord.h"
#include "engine/text/DateTime.h"
#include "shop/CardPack.h"

namespace courtrover {

ENGINE_RECORD(LeaderboardEntry, PlayFabId, DisplayName, Score, League, XP, Rank, Position, OverallPosition,
              Avatar, Country);

// The evaluation of the player's last finished league cycle.
struct LeagueUserResult {
    bool WasPromoted = false;
    bool WasDemoted = false;
    // Still to be presented; cleared on the device once the player collects.
    bool ShowLeagueEnd = false;
    int32_t Score = 0;
    // From 1; 0 or less when the back end gives none.
    int32_t Position = 0;
    int32_t OverallPosition = 0;
    int32_t ResultsLeague = 0;
    std::vector<CardPack> CardPacks;
};
ENGINE_RECORD(LeagueUserResult, WasPromoted, WasDemoted, ShowLeagueEnd, Score, Position, OverallPosition,
              ResultsLeague, CardPacks);

struct LeagueUser {
    int32_t ActiveLeague = 0;
    std::optional<LeagueUserResult> Results;

    bool ShouldShowResults() const { return Results && Results->ShowLeagueEnd; }
};
ENGINE_RECORD(LeagueUser, ActiveLeague, Results);

// The current cycle.
struct LeagueActive {
    int32_t Current = 0;
    std::optional<engine::DateTime> LeagueEnds;

    // The cycle's end lies before the server's time; a cycle sent without an end never expires.
    bool IsExpired() const;
};
ENGINE_RECORD(LeagueActive, Current, LeagueEnds);

// The player's league group of the current cycle, as "QueryLeague" answers it.
struct League {
    LeagueUser leagueUser;
    std::optional<LeagueActive> leagueActive;
    // Sorted by score and numbered on the device.
    std::optional<std::vector<LeaderboardEntry>> leagueEntries;
    // The first entry as received: the back end sends the player's own first.
    std::optional<LeaderboardEntry> leagueEntrySelf;
};
ENGINE_RECORD(League, leagueUser, leagueActive, leagueEntries, leagueEntrySelf);

// The player's result of the last finished cycle of another leaderboard.
struct LeaderboardResult {
    std::string Leaderboard;
    int32_t Version = 0;
    int32_t Rank = 0;
    int32_t Score = 0;
    std::string Name;
    std::optional<courtrover::CardPack> CardPack;
};
ENGINE_RECORD(LeaderboardResult, Leaderboard, Version, Rank, Score, Name, CardPack);

}  // namespace courtrover
