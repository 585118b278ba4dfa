#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/GameEngineSingleton.h"
#include "match/MatchConfiguration.h"

namespace courtrover {

// The record of the current match: the back end's set-up of it, from match-making until the result is
// settled, and the local game state of the running match.
class MatchManager : public GameEngineSingleton<MatchManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    // The local-save key of the running match's state.
    static constexpr const char* keyGameState = "GameState";

    // The current match.
    struct Match {
        courtrover::MatchConfiguration MatchConfiguration;
    };

    // A new match with an empty set-up becomes current: for the modes without the back end.
    void CreateMatchWithMatchConfiguration();
    // The current match's set-up, or nothing before the first match.
    courtrover::MatchConfiguration* GetMatchConfiguration();
    const courtrover::MatchConfiguration* GetMatchConfiguration() const;
    // Writes the running match's state into the local save and saves at once; a failure is swallowed, the
    // match goes on without it.
    void SaveLocalGameState(int32_t score, int32_t scoreOpponent, int32_t gameTime,
                            const std::string& sceneName, bool matchEnded);

private:
    std::optional<Match> match_;
};

}  // namespace courtrover
