#include "match/MatchManager.h"

#include <exception>

#include "account/GameEnginePlayerAccountError.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/GameEnginePlayerAccountReplyValues.h"
#include "account/PlayerAccount.h"
#include "engine/core/Time.h"
#include "framework/GameEngineStorage.h"
#include "match/GameState.h"

namespace courtrover {

void MatchManager::CreateMatchWithMatchConfiguration() {
    match_ = Match{};
}

MatchConfiguration* MatchManager::GetMatchConfiguration() {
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

}  // namespace courtrover
