#include "account/PlayerAccount.h"

#include <string>
#include <utility>

#include "account/GameEnginePlayerAccountBackendUpdateProfileRequest.h"
#include "account/GameEnginePlayerAccountExecuteRequest.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/Items.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "engine/data/Json.h"
#include "framework/SegmentsManager.h"

namespace courtrover {

namespace {

void HandSegments(const std::optional<PlayerAccount::UserDataTexts>& userData,
                  const std::optional<PlayerAccount::UserDataTexts>& userReadOnlyData) {
    if (SegmentsManager* segments = SegmentsManager::Instance())
        segments->OnUserDataReceived(userData, userReadOnlyData);
}

constexpr PlayerAccount::UserDataReceiver kSegmentsOnly[] = {&HandSegments};

}  // namespace

std::span<const PlayerAccount::UserDataReceiver> PlayerAccount::userDataReceivers_ = kSegmentsOnly;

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
    if (&profile == &userProfile)
        for (const UserDataReceiver receive : userDataReceivers_)
            receive(userData, userReadOnlyData);
    profile.OnUserDataReceived(userData, userReadOnlyData);
}

void PlayerAccount::OnCatalogItemsReceived() {
    if (Items* registry = Items::Instance()) registry->OnCatalogItemsReceived();
    GameEnginePlayerAccount<PlayerAccount>::OnCatalogItemsReceived();
    for (const auto& receiver : PlayerAccountEconomyHooks::Current().catalogReceivers)
        if (receiver) receiver();
}

}  // namespace courtrover
