#include "account/PlayerAccount.h"

#include <string>
#include <utility>

#include "account/GameEnginePlayerAccountBackendUpdateProfileRequest.h"
#include "account/GameEnginePlayerAccountExecuteRequest.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "engine/data/Json.h"
#include "framework/SegmentsManager.h"

namespace courtrover {

void PlayerAccount::ExecuteBackgroundParseResultArguments(GameEnginePlayerAccountExecuteRequest& request,
                                                          const engine::Json& responseData,
                                                          std::function<void()> onDone) {
    GameEnginePlayerAccount<PlayerAccount>::ExecuteBackgroundParseResultArguments(request, responseData,
                                                                                  onDone);
    const auto done = [&] {
        if (onDone) onDone();
    };
    if (!responseData.is_object()) return done();
    for (const PlayerAccountUpdateKey& gameKey : gameUpdateKeys_)
        if (responseData.contains(gameKey.key)) gameKey.apply(responseData, gameKey.key);
    // Last, because the profile update may wait for PlayFab and then owns onDone.
    if (!responseData.contains("UpdateProfile")) return done();
    UpdateProfile(
        request, responseData,
        ReadUpdateKey<GameEnginePlayerAccountBackendUpdateProfileRequest>(responseData, "UpdateProfile"),
        std::move(onDone));
}

void PlayerAccount::OnUserDataReceived(PlayerAccountProfile& profile,
                                       const std::optional<UserDataTexts>& userData,
                                       const std::optional<UserDataTexts>& userReadOnlyData) {
    GameEnginePlayerAccount<PlayerAccount>::OnUserDataReceived(profile, userData, userReadOnlyData);
    // Other players' profiles reach no manager.
    if (&profile == &userProfile) {
        if (SegmentsManager* segments = SegmentsManager::Instance())
            segments->OnUserDataReceived(userData, userReadOnlyData);
    }
    profile.OnUserDataReceived(userData, userReadOnlyData);
}

}  // namespace courtrover
