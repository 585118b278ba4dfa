#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// The arguments of the server function "StartMatch".
struct StartMatchRequest {
    struct MetaData {
        // The player bought something before this match.
        bool DidPurchaseBeforeMatch = false;
        // The team-strength gain from upgrades before this match.
        float TeamStrengthUpgradeBeforeMatch = 0;
        bool StaminaEnabled = false;
        // The own team's overall skill with boosts, and each line-up player's.
        int32_t PlayerTeamStrength = 0;
        std::vector<int32_t> PlayerPlayersStrengths;
    };
    // How many local opponent pictures there are of each gender.
    struct UserPicsData {
        int32_t CountMale = 0;
        int32_t CountFemale = 0;
    };
    struct DebugData {
        // The id of the screen that built the request.
        std::string CreateRequestUID;
    };

    // What the managers say when the match starts; the match-making screen gathers it from them, as the
    // managers belong to layers above the account.
    struct State {
        // An active win streak, and the stadium of its next match (none without configuration, event or next
        // match).
        bool isWinStreakActive = false;
        std::optional<std::string> winStreakNextStadiumID;
        // A running tournament, and the stadium of its tier (none without a tier).
        bool isTournamentRunning = false;
        std::optional<std::string> tournamentTierStadiumID;
        // The stadium manager's selection; none without one.
        std::optional<std::string> selectedStadiumID;
        // The tournaments manager's TournamentInfo (UID, TitleID, OpponentIndex); none without one.
        std::optional<engine::Json> tournamentInfo;
        bool doRematch = false;
        // The match-making segment.
        std::string segment;
        MetaData meta;
        UserPicsData userPics;
    };

    // The stadium of the match: the first rule that applies decides, even when it yields none.
    std::optional<std::string> TierID;
    std::optional<engine::Json> TournamentInfo;
    bool DoRematch = false;
    bool IsWinStreak = false;
    std::string Segment;
    MetaData Meta;
    UserPicsData UserPics;
    DebugData Debug;

    StartMatchRequest() = default;
    StartMatchRequest(const std::string& debugMenuUID, const State& state);

    // "StartMatch" is sent only for a request with a stadium.
    bool IsValid() const { return TierID && !TierID->empty(); }
};
ENGINE_RECORD(StartMatchRequest::MetaData, DidPurchaseBeforeMatch, TeamStrengthUpgradeBeforeMatch,
              StaminaEnabled, PlayerTeamStrength, PlayerPlayersStrengths);
ENGINE_RECORD(StartMatchRequest::UserPicsData, CountMale, CountFemale);
ENGINE_RECORD(StartMatchRequest::DebugData, CreateRequestUID);
ENGINE_RECORD(StartMatchRequest, TierID, TournamentInfo, DoRematch, IsWinStreak, Segment, Meta, UserPics,
              Debug);

// The reply of "StartMatch".
struct StartMatchResult {
    // The match set-up, a MatchConfiguration of the match, which reads it.
    engine::Json MatchConfiguration;
    bool SendAnalytics = false;
    // The entry fee could not be paid; the currency's member is spelled as the back end spells it.
    std::optional<bool> InsufficientFunds;
    std::string InsufficentFundsCurrency;
    std::optional<int32_t> InsufficientFundsAmount;
    std::optional<bool> SyncPlayerAccount;
};
ENGINE_RECORD(StartMatchResult, MatchConfiguration, SendAnalytics, InsufficientFunds,
              InsufficentFundsCurrency, InsufficientFundsAmount, SyncPlayerAccount);

}  // namespace courtrover
