#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/LeagueQueryRecords.h"
#include "competition/League.h"
#include "competition/LeagueConfiguration.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/text/DateTime.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

struct GameEnginePlayerAccountErrorExecute;

// The player's league as the back end last sent it: the group of the current cycle, its zones, the end of a
// cycle to present, and the result of the last finished leaderboard. The device decides nothing of it. Every
// caller's "QueryLeague" goes through one queue here, one request in flight, answered in the order asked.
class LeagueManager : public GameEngineSingleton<LeagueManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The 3D badge templates, one per league, lowest first; an empty entry has none.
    std::vector<engine::Ref<engine::SceneObject>> assetReferencesLeagueBadges;
    std::optional<League> league;
    std::optional<League> lastShownLeague;
    std::optional<LeaderboardResult> leaderboardResult;
    // Device clock, UTC; the earliest date until the first fetch, so that the first one always asks.
    engine::DateTime lastLeaderboardResultsUpdate = engine::DateTime::MinValue();

    void Awake() override;
    // Forgets the league, the last shown one and the leaderboard result.
    void Reset();

    bool IsLeaguesAvailable() const;
    bool LeaguesDisabled() const;
    bool IsLastLeague(int32_t leagueIndex) const;
    // The number of leagues.
    int32_t GetHighestLeague() const;
    // The configuration of the league, the number clamped into the leagues; none without leagues.
    std::optional<LeagueConfiguration> GetLeagueConfiguration(int32_t league) const;
    // Every league's configuration, lowest first.
    std::vector<LeagueConfiguration> GetLeagueConfigurations() const;
    // Days of a league cycle, as the title data says.
    int32_t GetLeagueCycleInDays() const;
    // The first configuration of that name, else the first one.
    std::optional<LeagueConfiguration> GetLeagueConfiguration(const std::string& name) const;
    bool IsUserLeagueValid() const;
    bool HasFullyCachedAndValidLeage() const;
    int32_t GetLeagueSize() const;

    using EntriesCallback = std::function<void(const std::vector<LeaderboardEntry>& entries,
                                               const std::optional<LeaderboardEntry>& own)>;
    using ErrorCallback = std::function<void(const GameEnginePlayerAccountErrorExecute& error)>;

    // Asks for the player's group unless a full running one is held (or force); tag names the caller,
    // leaguePointsWon and set go with the request when given. onDone runs once, after `league` became the
    // answer (nothing after a failure).
    void UpdateLeague(const std::string& tag, std::function<void()> onDone, bool force,
                      std::optional<int32_t> leaguePointsWon = std::nullopt,
                      std::optional<bool> set = std::nullopt);
    // Queues one "QueryLeague"; onAnswer receives the sorted group, or nothing after a failure.
    void QueryLeague(QueryLeagueRequest request, std::function<void(std::optional<League>)> onAnswer);
    // Sorts the group by score, highest first, numbers it from 1 and answers the first entry as received.
    static std::optional<LeaderboardEntry> SortLeagueEntries(std::vector<LeaderboardEntry>* entries);
    // The group of the cycle `previousLeagueOffset` cycles before the current one, sorted; none kept is an
    // empty list.
    void GetLeagueEntries(int32_t previousLeagueOffset, EntriesCallback onSuccess, ErrorCallback onError);
    // Collects the finished cycle's result on the back end; onDone runs after the answer or a failure alike.
    void LeagueRedeem(std::function<void()> onDone);
    // The last finished board's result with a prize to collect, or nothing.
    void GetLeaderboardResult(std::function<void(std::optional<LeaderboardResult>)> onResult);
    // Fetches the last leaderboard result into leaderboardResult, at most once per the settings'
    // `LeaderboardResultsUpdateDelay` unless forced, then calls onResult.
    void UpdateLastLeaderboardResults(std::function<void()> onResult, bool force);
    // A test account's league moved by the leaderboard popup's debug buttons ("End", "Up", "Down",
    // "Promote", "Stay", "Demote"); onDone runs after the answer or a failure.
    void LeagueDebugAction(const std::string& action, std::function<void()> onDone);
    // A test account's group ended now, evaluated, and the next one lasting `seconds`: onStarted after the
    // answer (the group held is then the new one), onError alone after a failure.
    void StartNewLeague(int32_t seconds, std::function<void()> onStarted, ErrorCallback onError);

    bool ShouldShowAnyResults() const { return ShouldShowLeaderboardResults() || ShouldShowLeagueResults(); }
    bool ShouldShowLeaderboardResults() const { return leaderboardResult.has_value(); }
    bool ShouldShowLeagueResults() const { return league && league->leagueUser.ShouldShowResults(); }
    // The player's position is better than in the league last shown.
    bool DidRankUpInLeague() const;
    // Seconds until the cycle ends, the offset added while it has not; 0 without a cycle end.
    int32_t GetNextLeagueStartTimeInSeconds(int32_t secondsOffset) const;

    // The badge template of the player's league (the last one for a league above them); nothing without one.
    void GetLeagueBadgeMesh(const std::function<void(engine::SceneObject* badge)>& onDone) const;

private:
    struct QueuedQuery {
        QueryLeagueRequest request;
        std::function<void(std::optional<League>)> onAnswer;
    };
    std::deque<QueuedQuery> queryLeagueRequestsEntries_;
    void SendFirstQuery();
    void AnswerFirstQuery(std::optional<League> answer);
    // The reply's "League" sorted, and the first league received kept as the last shown one.
    std::optional<League> ReadLeague(const engine::Json& reply);
};

}  // namespace courtrover
