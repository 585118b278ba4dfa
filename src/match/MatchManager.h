#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/EnumNames.h"
#include "engine/data/OrderedMap.h"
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

    enum class MatchState : int32_t { None = 0, Start = 1, Started = 2, Redeem = 3, Redeemed = 4 };

    // The current match.
    class Match {
    public:
        MatchState State = MatchState::None;
        courtrover::MatchConfiguration MatchConfiguration;

        // The final scores, set when the result is redeemed.
        int32_t ScoreOwn() const { return scoreOwn_; }
        int32_t ScoreOpponent() const { return scoreOpponent_; }

    private:
        friend class MatchManager;
        int32_t scoreOwn_ = 0;
        int32_t scoreOpponent_ = 0;
    };

    // The player took the opponent's rematch offer; the result and match-making screens clear it.
    bool DoRematch = false;

    // Match-making is about to ask the back end for a match: a new match becomes current.
    void OnStartMatch();
    // The back end's set-up arrived: the current match takes it (a match is made when none is current, so
    // that the set-up is not lost).
    void OnStartedMatch(const courtrover::MatchConfiguration& matchConfiguration);
    // Stores a set-up, with a new match when there is none.
    void SetMatchConfiguration(const courtrover::MatchConfiguration& matchConfiguration);
    // A new match with an empty set-up becomes current: for the modes without the back end.
    void CreateMatchWithMatchConfiguration();
    // The current match, or nothing before the first match.
    Match* GetMatch() { return match_ ? &*match_ : nullptr; }
    const Match* GetMatch() const { return match_ ? &*match_ : nullptr; }
    // The current match's set-up, or nothing before the first match.
    courtrover::MatchConfiguration* GetMatchConfiguration();
    const courtrover::MatchConfiguration* GetMatchConfiguration() const;
    // The set-up's match id, or nothing.
    std::optional<std::string> GetMatchID() const;
    bool IsFirstMatch() const;
    // The result screen is about to send the finish request: a match not yet being redeemed is.
    void OnRedeemMatch();
    // The finish reply arrived: the match keeps the two teams' scores, and the local game state goes.
    void OnRedeemedMatch();
    bool IsMatchRedeemed() const;
    // Redeemed and won.
    bool IsLastMatchWin() const;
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

private:
    std::optional<Match> match_;
};

ENGINE_ENUM_NAMES(MatchManager::MatchState, None, Start, Started, Redeem, Redeemed);

// The player's match-making group and the match-making values of a match for the analytics.
class MatchMaking {
public:
    using Mode = MatchMakingMode;
    using OnSegment = std::function<void(const std::string& segment, bool received)>;
    using Rules = std::vector<engine::OrderedMap<std::string, int32_t>>;

    // By the game profile's debug choice: the experiment's "match_making" value (default "Control"), "A"
    // for the inherited rules, "Control" for this game's.
    static std::string GetSegment();
    // The same, answered through onSuccess: the experiment waits at most maxDelay seconds.
    static void GetSegment(OnSegment onSuccess, float maxDelay);
    // At most one map of analytics values, in the order the analytics send them; none without a set-up,
    // without its analytics values, or for an unknown mode.
    static Rules GetMatchMakingRules(const courtrover::MatchConfiguration* matchConfiguration);
};

}  // namespace courtrover
