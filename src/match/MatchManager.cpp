/*
 * Keeps the record of the current match, saves its running state on the device and picks the
 * segment and rule values for match-making. The record lives in match_: starting a match replaces
 * it, the set-up is filled into it, and redeeming copies the final scores into it. GetMatchID,
 * IsFirstMatch and SaveLocalGameState read the set-up through GetMatchConfiguration, which gives
 * null while there is no match. The saved game state is kept apart from the record, and settling a
 * match removes it.
 */
#include "match/MatchManager.h"

#include <exception>

#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountReplyValues.h"
#include "account/PlayerAccount.h"
#include "competition/StadiumManager.h"
#include "engine/core/Time.h"
#include "framework/GameEngineCobalt.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "match/GameState.h"
#include "match/Team.h"
#include "match/TeamManager.h"

namespace courtrover {

namespace {

constexpr const char* kSegmentKey = "match_making";
constexpr const char* kControl = "Control";
// The group that plays by the match-making rules inherited from the sibling game.
constexpr const char* kInherited = "A";

}  // namespace

void MatchManager::OnStartMatch() {
    // A whole new record, so that neither the set-up nor the scores of the match before show
    // through.
    match_ = Match{};
    match_->State = MatchState::Start;
}

void MatchManager::OnStartedMatch(const MatchConfiguration& matchConfiguration) {
    SetMatchConfiguration(matchConfiguration);
}

void MatchManager::SetMatchConfiguration(const MatchConfiguration& matchConfiguration) {
    // A set-up can arrive with no match started, so a record is made for it. On an existing record
    // the set-up alone is replaced; state and scores stay.
    if (!match_) match_ = Match{};
    match_->MatchConfiguration = matchConfiguration;
}

void MatchManager::CreateMatchWithMatchConfiguration() {
    match_ = Match{};
}

std::optional<std::string> MatchManager::GetMatchID() const {
    const MatchConfiguration* configuration = GetMatchConfiguration();
    if (!configuration) return std::nullopt;
    return configuration->MatchID;
}

bool MatchManager::IsFirstMatch() const {
    const MatchConfiguration* configuration = GetMatchConfiguration();
    return configuration && configuration->FirstMatch;
}

void MatchManager::OnRedeemMatch() {
    // The comparison relies on the order in which MatchState lists its values: a match already
    // past Started keeps its state.
    if (match_ && match_->State <= MatchState::Started) match_->State = MatchState::Redeem;
}

// Copies both scores out of the teams, so that IsLastMatchWin does not depend on the team objects
// later. A missing manager or team counts as 0. The saved game state is removed even without a
// current match.
void MatchManager::OnRedeemedMatch() {
    if (match_) {
        const TeamManager* teams = TeamManager::Instance();
        const auto score = [](const std::shared_ptr<Team>& team) {
            return team ? team->teamResult.Score() : 0;
        };
        match_->scoreOwn_ = teams ? score(teams->teamOwn) : 0;
        match_->scoreOpponent_ = teams ? score(teams->teamOpponent) : 0;
        match_->State = MatchState::Redeemed;
    }
    ClearLocalGameState();
}

bool MatchManager::IsMatchRedeemed() const {
    return match_ && match_->State == MatchState::Redeemed;
}

// A draw is no win: 21 to 20 gives true, 20 to 20 gives false, and before the result is redeemed
// the answer is false whatever the score.
bool MatchManager::IsLastMatchWin() const {
    return IsMatchRedeemed() && match_->ScoreOwn() > match_->ScoreOpponent();
}

MatchConfiguration* MatchManager::GetMatchConfiguration() {
    // The pointer leads into match_ itself: changes made through it change the record, and
    // starting a new match overwrites what it shows.
    return match_ ? &match_->MatchConfiguration : nullptr;
}

const MatchConfiguration* MatchManager::GetMatchConfiguration() const {
    return match_ ? &match_->MatchConfiguration : nullptr;
}

void MatchManager::SaveLocalGameState(int32_t score, int32_t scoreOpponent, int32_t gameTime,
                                      const std::string& sceneName, bool matchEnded) {
    try {
        GameState state;
        if (const MatchConfiguration* configuration = GetMatchConfiguration())
            state.MatchID = configuration->MatchID;
        state.Score = score;
        state.ScoreOpponent = scoreOpponent;
        state.GameTime = gameTime;
        state.TimeUTC = WireDate(engine::Time::UtcNow());
        state.PlayerID = PlayerAccount::Instance()->userProfile.userPlayerAccountID;
        state.Scene = sceneName;
        state.MatchEnded = matchEnded;
        GameEngineStorage* storage = GameEngineStorage::Instance();
        // The state is turned into text before the key is touched, so if that throws, the state
        // saved earlier is still in place.
        storage->plist.setString(keyGameState, PlayerAccount::SerializeObject(state));
        storage->Save(true);
    } catch (const std::exception&) {
        // The match goes on without a saved state.
    }
}

std::optional<GameState> MatchManager::GetLocalGameState(bool clear) {
    try {
        const std::string text = GameEngineStorage::Instance()->plist.getString(keyGameState);
        if (text.empty()) return std::nullopt;
        // The text is a copy by now, so removing the key does not harm the parsing below. Removing
        // it first also gets rid of a state that cannot be read.
        if (clear) ClearLocalGameState();
        return PlayerAccount::Deserialize<GameState>(text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void MatchManager::ClearLocalGameState() {
    try {
        GameEngineStorage* storage = GameEngineStorage::Instance();
        storage->plist.Remove(keyGameState);
        storage->Save(true);
    } catch (const std::exception&) {
        // Nothing is lost: the state is reported once more at the next login.
    }
}

bool MatchManager::CanRetryRequest(const GameEnginePlayerAccountErrorExecute* error) {
    // Retrying is the default: a missing error, an empty message or title data without omissions
    // all allow it. With the omission "Ended", the message "Match Ended" forbids a retry, while
    // "match ended" allows it.
    if (!error || error->errorMessage.empty()) return true;
    const PlayerAccount* account = PlayerAccount::Instance();
    if (!account || !account->titleData || !account->titleData->GameSettings_ ||
        !account->titleData->GameSettings_->Match || !account->titleData->GameSettings_->Match->RetryOmits) {
        return true;
    }
    for (const std::string& omit : *account->titleData->GameSettings_->Match->RetryOmits) {
        if (!omit.empty() && error->errorMessage.find(omit) != std::string::npos) return false;
    }
    return true;
}

std::string MatchConfiguration::GetStadium() const {
    const StadiumManager* stadiums = StadiumManager::Instance();
    if (!stadiums || !stadiums->stadiumsConfiguration) return "";
    for (const StadiumConfiguration& stadium : stadiums->stadiumsConfiguration->Stadiums) {
        // The first stadium entry whose ID equals the match's TierID wins; later duplicates are
        // not looked at.
        if (stadium.ID == TierID) return stadium.Stadium;
    }
    return "";
}

std::string MatchMaking::GetSegment() {
    const GameProfile* profile = GameProfile::Instance();
    // Without a profile the mode counts as COBALT, and without the Cobalt service that mode falls
    // back to the control group.
    const auto mode = profile ? profile->debugMatchMakingSegment : GameProfile::MatchMakingMode::COBALT;
    switch (mode) {
        case GameProfile::MatchMakingMode::COBALT: {
            const GameEngineCobalt* cobalt = GameEngineCobalt::Instance();
            return cobalt ? cobalt->GetSegment(kSegmentKey, kControl, false) : kControl;
        }
        case GameProfile::MatchMakingMode::PR:
            return kInherited;
        default:
            return kControl;
    }
}

// The form with a callback, which picks the group as the other one does. When Cobalt is not asked,
// the callback runs before this method returns, so a caller must have its state ready before the
// call.
void MatchMaking::GetSegment(OnSegment onSuccess, float maxDelay) {
    const GameProfile* profile = GameProfile::Instance();
    const auto mode = profile ? profile->debugMatchMakingSegment : GameProfile::MatchMakingMode::COBALT;
    // Drops the flag it is given and passes true on, so the receiver cannot tell a fallback group
    // from an assigned one. An empty callback is skipped.
    const auto answer = [onSuccess = std::move(onSuccess)](const std::string& segment, bool) {
        if (onSuccess) onSuccess(segment, true);
    };
    GameEngineCobalt* cobalt =
        mode == GameProfile::MatchMakingMode::COBALT ? GameEngineCobalt::Instance() : nullptr;
    if (cobalt) {
        cobalt->GetSegment(kSegmentKey, kControl, answer, maxDelay);
        return;
    }
    answer(mode == GameProfile::MatchMakingMode::PR ? kInherited : kControl, true);
}

MatchMaking::Rules MatchMaking::GetMatchMakingRules(const MatchConfiguration* matchConfiguration) {
    // A match without analytics gives an empty rule set, as does a mode outside the two cases
    // below.
    if (!matchConfiguration || !matchConfiguration->Analytics) return {};
    const MatchMakingAnalytics& values = *matchConfiguration->Analytics;
    switch (matchConfiguration->MatchMakingMode) {
        case Mode::CR:
            return {{{"ideal_win_rate", values.TierIdealWinRate},
                     {"win_rate", values.TierWinRate},
                     {"win_streak", values.TierWinStreak},
                     {"games_played", values.TierGamesPlayed},
                     {"difficulty_meter", values.TierDifficultyMeter}}};
        case Mode::PR:
            return {{{"win_streak", values.TierWinStreak},
                     {"games_played", values.TierGamesPlayed},
                     {"win_loose_record", values.TierWinLooseRecord}}};
    }
    return {};
}

}  // namespace courtrover
