#pragma once

// The player's league group as the leaderboards show it: the back end's group of the current cycle, sorted
// and numbered here, the one the popup showed last (the own row moves from there), and the zones of a
// league's configuration that colour the rows and place the promotion and demotion lines.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/Leaderboard.h"
#include "engine/data/JsonDateTime.h"
#include "engine/data/JsonRecord.h"
#include "framework/GameEngineSingleton.h"
#include "shop/CardPackContent.h"

namespace courtrover {

ENGINE_RECORD(LeaderboardEntry, PlayFabId, DisplayName, Score, League, XP, Rank, Position, OverallPosition,
              Avatar, Country);

// A league's prize for the final places RankMin to RankMax.
struct LeagueRulesPrize {
    struct Pack {
        std::vector<CardPackContent> Content;
    };
    int32_t RankMin = 0;
    int32_t RankMax = 0;
    Pack CardPack;
};
ENGINE_RECORD(LeagueRulesPrize::Pack, Content);
ENGINE_RECORD(LeagueRulesPrize, RankMin, RankMax, CardPack);

// One league of the title data "Leagues" with what the leaderboards read of it.
struct LeagueRules {
    std::string Name;
    std::string Image;
    // Percentages of the group's entries moved down and up at the cycle's end.
    int32_t Demote = 0;
    int32_t Promote = 0;
    int32_t CardPackBonus = 0;
    std::vector<LeagueRulesPrize> Prizes;

    // "STARTING LEAGUE", or the bonus in every card pack.
    std::string TextBonus() const;
    // Single precision as the back end counts its places: 84 entries at 75 % promote 62, not 63.
    bool WillPromote(int32_t rank, int32_t count) const;
    // Promotion wins over demotion; a zone under one place demotes nobody.
    bool WillDemote(int32_t rank, int32_t count) const;

    // The title data's league at `league`, clamped into the leagues; none without leagues.
    static std::optional<LeagueRules> Of(int32_t league);
    // Every league in title-data order, lowest first.
    static std::vector<LeagueRules> All();
    static int32_t CycleInDays();
};
ENGINE_RECORD(LeagueRules, Name, Image, Demote, Promote, CardPackBonus, Prizes);

struct LeagueUserResult {
    bool WasPromoted = false;
    bool WasDemoted = false;
    bool ShowLeagueEnd = false;
    int32_t Score = 0;
    int32_t Position = 0;
    int32_t OverallPosition = 0;
    int32_t ResultsLeague = 0;
};
ENGINE_RECORD(LeagueUserResult, WasPromoted, WasDemoted, ShowLeagueEnd, Score, Position, OverallPosition,
              ResultsLeague);

struct LeagueUser {
    int32_t ActiveLeague = 0;
    std::optional<LeagueUserResult> Results;
};
ENGINE_RECORD(LeagueUser, ActiveLeague, Results);

struct LeagueActive {
    int32_t Current = 0;
    std::optional<engine::DateTime> LeagueEnds;
};
ENGINE_RECORD(LeagueActive, Current, LeagueEnds);

struct League {
    LeagueUser leagueUser;
    LeagueActive leagueActive;
    std::vector<LeaderboardEntry> leagueEntries;
    // The back end sends the own entry first; sorting keeps it as this copy with its new position.
    std::optional<LeaderboardEntry> leagueEntrySelf;

    // A cycle without an end is taken as running.
    bool IsExpired(const engine::DateTime& now) const;
};
ENGINE_RECORD(League, leagueUser, leagueActive, leagueEntries, leagueEntrySelf);

// What "QueryLeague" is asked with.
struct QueryLeagueRequest {
    int32_t XP = 0;
    int32_t Rank = 0;
    int32_t League = 0;
    std::optional<int32_t> LeaderPointsWon;
    std::optional<bool> Set;
    std::string Tag;
};
ENGINE_RECORD(QueryLeagueRequest, XP, Rank, League, LeaderPointsWon, Set, Tag);

struct QueryLeagueArguments {
    QueryLeagueRequest Request;
};
ENGINE_RECORD(QueryLeagueArguments, Request);

class LeagueStandings : public GameEngineSingleton<LeagueStandings> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr int32_t kDefaultLeagueSize = 100;

    std::optional<League> league;
    std::optional<League> lastShownLeague;

    void Awake() override;
    void Reset();

    // The game settings' switch.
    static bool LeaguesDisabled();
    static int32_t LeagueSize();
    // A running cycle with its entries, own entry and at least a full group.
    bool HasFullyCachedAndValidLeague() const;

    // Asks for the group unless a full running one is held (or force); onDone runs once, after `league` was
    // set to the answer (nothing after a failure).
    void UpdateLeague(const std::string& tag, std::function<void()> onDone, bool force,
                      std::optional<int32_t> leaderPointsWon = std::nullopt, std::optional<bool> set = {});

    // Highest score first, numbered from 1; answers the first entry as received, now numbered.
    static std::optional<LeaderboardEntry> SortLeagueEntries(std::vector<LeaderboardEntry>& entries);

private:
    struct Queued {
        QueryLeagueRequest request;
        std::function<void(std::optional<League>)> onAnswer;
    };
    // One query is out at a time; the others wait in order.
    std::deque<Queued> queue_;
    void Query(QueryLeagueRequest request, std::function<void(std::optional<League>)> onAnswer);
    void SendFirst();
    void Answer(std::optional<League> answer);
};

}  // namespace courtrover
