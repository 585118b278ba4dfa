#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// The next match of a win-streak event: its arena and the leader points a win pays.
struct WinStreakEventMatch {
    std::string StadiumID;
    int32_t LeaderPoints = 0;
};
ENGINE_RECORD(WinStreakEventMatch, StadiumID, LeaderPoints);

// The player's open win-streak event as the back end keeps it.
struct WinStreakEvent {
    int32_t MaxWins = 0;
    int32_t MaxLosses = 0;
    std::optional<WinStreakEventMatch> NextMatch;
    std::string ID;
    int32_t Wins = 0;
    int32_t Losses = 0;
    int32_t MatchesStarted = 0;
};
ENGINE_RECORD(WinStreakEvent, MaxWins, MaxLosses, NextMatch, ID, Wins, Losses, MatchesStarted);

// The user read-only data "WinStreak": the open event (none when none is open) and the milestone packs won
// and not yet opened.
struct WinStreakConfiguration {
    std::optional<WinStreakEvent> Event;
    std::vector<CardPack> CardPacks;
};
ENGINE_RECORD(WinStreakConfiguration, Event, CardPacks);

}  // namespace courtrover
