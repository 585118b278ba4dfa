#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "competition/LeagueConfiguration.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The player's league. It asks the back end nothing: an update reports itself done at once, so that a screen
// waiting for it goes on.
class LeagueManager : public GameEngineSingleton<LeagueManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The title data's "Leagues" has at least one league.
    bool IsLeaguesAvailable() const;
    // The league's configuration, the number clamped into the configured leagues; none without leagues.
    std::optional<LeagueConfiguration> GetLeagueConfiguration(int32_t league) const;

    // Asks for the player's league after leader points were won (tag names the caller); onDone runs once.
    void UpdateLeague(const std::string& tag, std::function<void()> onDone, bool force,
                      int32_t leaderPointsWon);

    // Leaderboard results or a league end wait to be shown.
    bool resultsToShow = false;
    // The player's table position improved since it was last shown.
    bool rankedUpInLeague = false;

    // Refreshes the last leaderboard results and then calls onResult; they are held fresh, so it calls at
    // once.
    void UpdateLastLeaderboardResults(std::function<void()> onResult, bool /*force*/) {
        if (onResult) onResult();
    }
    bool ShouldShowAnyResults() const { return resultsToShow; }
    bool DidRankUpInLeague() const { return rankedUpInLeague; }
};

}  // namespace courtrover
