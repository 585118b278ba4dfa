#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"
#include "shop/CardPackContent.h"

namespace courtrover {

// The next match of a win-streak event: its arena and the leader points a win pays.
struct WinStreakEventMatch {
    std::string StadiumID;
    int32_t LeaderPoints = 0;
};
ENGINE_RECORD(WinStreakEventMatch, StadiumID, LeaderPoints);

// The win count that pays a milestone's prizes.
struct WinStreakEventMileStone {
    int32_t Wins = 0;
    std::vector<CardPackContent> Prizes;
};
ENGINE_RECORD(WinStreakEventMileStone, Wins, Prizes);

// The player's open win-streak event as the back end keeps it.
struct WinStreakEvent {
    int32_t MaxWins = 0;
    int32_t MaxLosses = 0;
    // ISO-8601 UTC.
    std::optional<std::string> EndDate;
    std::optional<WinStreakEventMatch> NextMatch;
    std::string ID;
    std::string TitleID;
    int32_t Wins = 0;
    int32_t Losses = 0;
    std::optional<int32_t> Retries;
    int32_t LastGoalDifference = 0;
    // In ascending order of wins: the last is the top milestone.
    std::vector<WinStreakEventMileStone> MileStones;
    int32_t MatchesStarted = 0;
};
ENGINE_RECORD(WinStreakEvent, MaxWins, MaxLosses, EndDate, NextMatch, ID, TitleID, Wins, Losses, Retries,
              LastGoalDifference, MileStones, MatchesStarted);

// The user read-only data "WinStreak": the open event (none when none is open), the moment from which a new
// one may be fetched, and the milestone packs won and not yet opened.
struct WinStreakConfiguration {
    std::optional<WinStreakEvent> Event;
    std::optional<std::string> RefreshTime;
    std::vector<CardPack> CardPacks;
};
ENGINE_RECORD(WinStreakConfiguration, Event, RefreshTime, CardPacks);

// "WinStreakKeep": keep the streak out of losses with one loss back, or all of them.
struct WinStreakKeepRequest {
    bool ResetLosses = false;
};
ENGINE_RECORD(WinStreakKeepRequest, ResetLosses);

}  // namespace courtrover
