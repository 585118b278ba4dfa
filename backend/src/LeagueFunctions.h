#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "EconomyContent.h"
#include "GameDraws.h"
#include "TeamContent.h"
#include "backend/FunctionRegistry.h"
#include "backend/Json.h"
#include "backend/Statistics.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

// The player's league group lives in his read-only "League": the cycle and league it runs in, the leader
// points his wins brought in it ("Score"), the simulated members, the evaluation of his last finished cycle
// ("Results"), the groups of earlier cycles ("Previous") and the collected prize packs not opened yet
// ("CardPacks").
inline constexpr const char* kLeagueKey = "League";

// One league of the title data "Leagues": the percentages of its group promoted and demoted at a cycle's
// end, and the prize packs by final position.
struct LeagueRules {
    std::string name;
    int64_t promote = 0;
    int64_t demote = 0;
    struct Prize {
        int64_t rankMin = 0;
        int64_t rankMax = 0;
        Json content;
    };
    std::vector<Prize> prizes;
};

// The leagues as the back end runs them: cycles of the title data's `LeagueCycleInDays` from leagues.json's
// first cycle start, groups of the game settings' `LeagueSize` (100 without one) whose other members are
// simulated and score leader points on the clock at a drawn rate.
class LeagueContent {
public:
    static std::optional<LeagueContent> Load(const std::string& dataDirectory, const TitleData& titleData,
                                             const EconomyContent& economy, std::string* error);

    int64_t CycleAt(int64_t nowMs) const;
    int64_t StartOf(int64_t cycle) const { return startMs + cycle * cycleMs; }
    int64_t EndOf(int64_t cycle) const { return StartOf(cycle + 1); }

    std::vector<LeagueRules> leagues;
    int64_t cycleMs = 0;
    int64_t startMs = 0;
    int64_t groupSize = 0;
    int64_t keptGroups = 0;
    std::vector<std::string> names;
    int64_t pointsPerHourMin = 0;
    int64_t pointsPerHourMax = 0;
};

// The zones of a group of `count` entries as the game draws them, in single precision: the promoted places
// (at least one with a promotion), and the demoted places at the bottom (none below one place).
bool WillPromote(int64_t position, int64_t count, int64_t promote);
bool WillDemote(int64_t position, int64_t count, int64_t promote, int64_t demote);

struct LeagueServices {
    const LeagueContent& content;
    const TeamContent& teams;
    const StatisticSettings& statistics;
    GameDraws& draws;
};

// "QueryLeague" {Request} answers the player's group from the store (what the request says of his
// experience, rank and league is not read; `LeaderPointsWon` and `Set` count for test users alone);
// "GetLeagueEntries" {PreviousLeagueOffset} a kept group of an earlier cycle; "LeagueRedeem" holds the
// finished cycle's prize packs once; "GetLeaderboardResult", which only reads the store, answers the last
// finished group while its collected prize pack waits to be opened, else an empty result. The first of the
// others after a cycle has ended on the store clock evaluates it. For test users only,
// "StartNewLeague" {LeagueTimeInSeconds} ends the group now, evaluated, and starts one of 1 to 3600 seconds;
// "LeagueDebugAction" {Action} ends the group, moves it a league or places the player in a zone.
void RegisterLeagueFunctions(FunctionRegistry& functions, const LeagueServices& services);

// A won match's leader points count in the player's group of now, an ended cycle evaluated first.
void CountLeaguePoints(FunctionCall& call, const LeagueServices& services, int64_t leaderPoints);

}  // namespace courtrover::backend
