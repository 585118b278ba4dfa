#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "competition/League.h"
#include "competition/LeagueConfiguration.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The player's league as the back end last sent it: the group of the current cycle, its zones, the end of a
// cycle to present, and the result of the last finished leaderboard. The device decides nothing of it. It
// asks the back end nothing yet: an update reports itself done at once, so that a screen waiting for it goes
// on.
class LeagueManager : public GameEngineSingleton<LeagueManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The 3D badge templates, one per league, lowest first; an empty entry has none.
    std::vector<engine::Ref<engine::SceneObject>> assetReferencesLeagueBadges;
    std::optional<League> league;
    std::optional<League> lastShownLeague;
    std::optional<LeaderboardResult> leaderboardResult;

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

    // The player's league after leader points were won (tag names the caller); onDone runs once.
    void UpdateLeague(const std::string& tag, std::function<void()> onDone, bool force,
                      std::optional<int32_t> leaguePointsWon = std::nullopt,
                      std::optional<bool> set = std::nullopt);
    // Sorts the group by score, highest first, numbers it from 1 and answers the first entry as received.
    static std::optional<LeaderboardEntry> SortLeagueEntries(std::vector<LeaderboardEntry>* entries);
    // Refreshes the last leaderboard result, then calls onResult.
    void UpdateLastLeaderboardResults(std::function<void()> onResult, bool force);

    bool ShouldShowAnyResults() const { return ShouldShowLeaderboardResults() || ShouldShowLeagueResults(); }
    bool ShouldShowLeaderboardResults() const { return leaderboardResult.has_value(); }
    bool ShouldShowLeagueResults() const { return league && league->leagueUser.ShouldShowResults(); }
    // The player's position is better than in the league last shown.
    bool DidRankUpInLeague() const;
    // Seconds until the cycle ends, the offset added while it has not; 0 without a cycle end.
    int32_t GetNextLeagueStartTimeInSeconds(int32_t secondsOffset) const;

    // The badge template of the player's league (the last one for a league above them); nothing without one.
    void GetLeagueBadgeMesh(const std::function<void(engine::SceneObject* badge)>& onDone) const;
};

}  // namespace courtrover
