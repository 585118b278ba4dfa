#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "EconomyContent.h"
#include "GameDraws.h"
#include "Ledger.h"
#include "MatchContent.h"
#include "backend/FunctionRegistry.h"
#include "backend/Json.h"
#include "backend/Statistics.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

// The player's win streak lives in his read-only "WinStreak": the open "Event", the "RefreshTime" from
// which a new one may be fetched, and the milestone packs won and not opened yet ("CardPacks").
inline constexpr const char* kWinStreakKey = "WinStreak";

// One kind of event of the title data "WinStreak": how many wins complete it, how many losses it takes
// before a keep must be paid, how long it runs, the arena of each match by the wins before it (the last
// arena for every later match) and the milestones that pay packs.
struct WinStreakEventContent {
    std::string id;
    int64_t maxWins = 0;
    int64_t maxLosses = 0;
    int64_t durationMs = 0;
    std::vector<std::string> stadiums;
    // [{"Wins", "Prizes": [card-pack content, ...]}, ...], in ascending order of wins.
    Json mileStones = Json::array();
};

// The title data "WinStreak" as the back end charges and pays it: the prices of the first match and of the
// two keeps, and the events, handed out in turn.
class WinStreakContent {
public:
    // Checked: prices in currencies of the economy, events with at least one arena the matches offer and
    // milestones within their wins, in order.
    static std::optional<WinStreakContent> Load(const TitleData& titleData, const MatchContent& matches,
                                                const EconomyContent& economy, std::string* error);

    CurrencyAmount play;
    CurrencyAmount keepStreak;
    CurrencyAmount keepStreakRemoveLosses;
    std::vector<WinStreakEventContent> events;
};

struct WinStreakServices {
    const WinStreakContent& content;
    const MatchContent& matches;
    const EconomyContent& economy;
    const StatisticSettings& statistics;
    GameDraws& draws;
};

// "WinStreakRefresh" opens a new event once the record's "RefreshTime" has passed on the store clock and no
// event runs; "WinStreakKeep" {ResetLosses} takes the title data's keep price of a player out of losses and
// gives him one more loss (all of them back with ResetLosses). For test users only, "WinStreakDebugStart"
// opens a new event whatever runs, and "WinStreakSimulateWin", "...Loss", "...Reset" and "...End" count a
// win or a loss, start the event over, or end it now. Each answers the new record as "UserReadOnlyData".
void RegisterWinStreakFunctions(FunctionRegistry& functions, const WinStreakServices& services);

// A win-streak match's start: the event must run, be neither complete nor out of losses, and name the
// stadium; only the event's first match pays the play price (with `ledger`). The price charged, or the
// reply that refuses the start (a short balance answers what is missing, as a stadium's fee does).
std::variant<CurrencyAmount, FunctionReply> StartWinStreakMatch(FunctionCall& call,
                                                                const WinStreakServices& services,
                                                                const std::string& tierId, Ledger& ledger);
// The event's id, to keep with a started win-streak match.
std::string RunningWinStreakId(FunctionCall& call);

// A finished win-streak match of the event `eventId` counts a win or a loss in it, holds the pack of a
// milestone reached and names the next match; a match of an event that is gone counts for nothing. The
// leader points the win pays: those its event promised for it.
int64_t FinishWinStreakMatch(FunctionCall& call, const WinStreakServices& services,
                             const std::string& eventId, bool won, int64_t goalDifference);

// The stadium as it charges and pays the call's player: by his stored "League" statistic and his login
// session's tier.
StadiumContent PricedStadium(FunctionCall& call, const MatchContent& matches,
                             const StatisticSettings& statistics, const StadiumContent& stadium);

}  // namespace courtrover::backend
