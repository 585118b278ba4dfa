#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "account/StartMatchRequest.h"
#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The arguments of the server function "FinishMatch"; rebuilt for every send.
struct FinishMatchRequest {
    struct MetaData {
        std::string TutorialStepCompleted;
    };
    using UserPicsData = StartMatchRequest::UserPicsData;
    struct DebugData {
        // The result screen's count of its finish sends, 1 for the first.
        int32_t Executes = 0;
        std::string MenuUID;
        // New for every request.
        std::string CallUID;
        bool SimulateErrors = false;
    };

    // What the managers say when the match ends; the result screen gathers it from them.
    struct State {
        // The running match's id; none without one.
        std::optional<std::string> matchID;
        std::optional<engine::Json> tournamentInfo;
        // The own team's TeamResult.
        engine::Json teamResult;
        int32_t scoreOpponent = 0;
        int32_t scoreOpponentShootout = 0;
        // A player of the own team has no stamina left.
        bool hasStaminaDepletedPlayer = false;
        UserPicsData userPics;
    };

    std::optional<std::string> MatchID;
    std::optional<engine::Json> TournamentInfo;
    engine::Json TeamResult;
    int32_t ScoreOpponent = 0;
    int32_t ScoreOpponentShootout = 0;
    bool AllowRematch = false;
    MetaData Meta;
    UserPicsData UserPics;
    DebugData Debug;

    FinishMatchRequest() = default;
    // A rematch is never offered while a player's stamina is used up.
    FinishMatchRequest(const std::string& tutorialStepCompleted, int32_t executes, const std::string& menuUID,
                       bool allowRematch, bool simulateError, const State& state);
};
ENGINE_RECORD(FinishMatchRequest::MetaData, TutorialStepCompleted);
ENGINE_RECORD(FinishMatchRequest::DebugData, Executes, MenuUID, CallUID, SimulateErrors);
ENGINE_RECORD(FinishMatchRequest, MatchID, TournamentInfo, TeamResult, ScoreOpponent, ScoreOpponentShootout,
              AllowRematch, Meta, UserPics, Debug);

// The reply of "FinishMatch".
struct FinishMatchResult {
    std::optional<std::string> MatchID;
    std::optional<std::string> SessionID;
    std::optional<std::string> RewardedVictoryCardPackUID;
    std::optional<std::string> DiscardedVictoryPack;
    // True unless the reply says otherwise.
    bool RequestShopUpdate = true;
    // The rank and XP breakdown, a RankEvaluation of the ranks.
    std::optional<engine::Json> RankEvaluation;
    // True unless the reply says otherwise: the match end is reported to analytics.
    bool SendAnalytics = true;
    int32_t XP = 0;
    int32_t SeasonPoints = 0;
    int32_t CoinsWon = 0;
    int32_t LeaderPointsWon = 0;
    int32_t CommunityChallengeContributed = 0;
    bool OpponentWantsRematch = false;
    bool EnableContinueButton = false;
    bool IsLocal = false;
    bool SyncPlayerAccount = false;
};
ENGINE_RECORD(FinishMatchResult, MatchID, SessionID, RewardedVictoryCardPackUID, DiscardedVictoryPack,
              RequestShopUpdate, RankEvaluation, SendAnalytics, XP, SeasonPoints, CoinsWon, LeaderPointsWon,
              CommunityChallengeContributed, OpponentWantsRematch, EnableContinueButton, IsLocal,
              SyncPlayerAccount);

}  // namespace courtrover
