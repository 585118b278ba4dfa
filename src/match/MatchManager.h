#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/GameEngineSingleton.h"
#include "match/GameState.h"
#include "match/MatchConfiguration.h"

namespace courtrover {

struct GameEnginePlayerAccountErrorExecute;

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
    // The saved state of the running match, removed first when clear is set; nothing when none is saved or
    // it cannot be read.
    std::optional<GameState> GetLocalGameState(bool clear);
    // Removes the saved state and saves at once; a failure is swallowed.
    void ClearLocalGameState();
    // Whether a failed finish request may be sent again: not when its message holds one of the title data's
    // retry omissions, letter case as it stands. Empty entries are ignored: each would match every message.
    static bool CanRetryRequest(const GameEnginePlayerAccountErrorExecute* error);
    // The current match is the player's first.
    bool IsFirstMatch() const;

private:
    std::optional<Match> match_;
};

}  // namespace courtrover
