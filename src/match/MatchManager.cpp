#include "match/MatchManager.h"

#include <exception>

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

}  // namespace courtrover
