/*
 * Connects the general account to the managers of the layers above it, mostly through lists and
 * callbacks that the game hands over. The setters store these in one GameHandOver per engine run
 * and the overrides read them later, so the setters have to run before the first reply or user
 * data arrives. The overrides for replies, user data, pauses and the catalog call the base class's
 * version and add the game's steps before or after it.
 */
#include "account/PlayerAccount.h"

#include <string>
#include <utility>

#include "account/GameEnginePlayerAccountBackendUpdateProfileRequest.h"
#include "account/GameEnginePlayerAccountExecuteRequest.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/Items.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "account/PlayerAccountLoginHooks.h"
#include "engine/core/RunService.h"
#include "engine/data/Json.h"
#include "framework/SegmentsManager.h"

namespace courtrover {

namespace {

void HandSegments(const std::optional<PlayerAccount::UserDataTexts>& userData,
                  const std::optional<PlayerAccount::UserDataTexts>& userReadOnlyData) {
    if (SegmentsManager* segments = SegmentsManager::Instance())
        segments->OnUserDataReceived(userData, userReadOnlyData);
}

// Static storage, because the span that SegmentsOnly returns points into this array and
// GameHandOver keeps that span.
constexpr PlayerAccount::UserDataReceiver kSegmentsOnly[] = {&HandSegments};

}  // namespace

std::span<const PlayerAccount::UserDataReceiver> PlayerAccount::SegmentsOnly() {
    return kSegmentsOnly;
}

PlayerAccount::GameHandOver& PlayerAccount::HandOver() {
    return engine::RunService<GameHandOver>();
}

void PlayerAccount::SetGameUpdateKeys(std::span<const PlayerAccountUpdateKey> keys) {
    // Only the span is kept, so the caller's array has to outlive every reply applied in this run.
    HandOver().updateKeys = keys;
}

void PlayerAccount::SetUserDataReceivers(std::span<const UserDataReceiver> receivers) {
    // Replaces the default list instead of adding to it: after this call the segments manager
    // hears of user data only if the new list includes it.
    HandOver().userDataReceivers = receivers;
}

void PlayerAccount::SetLocalPlayerStats(LocalPlayerStats fill) {
    HandOver().localPlayerStats = std::move(fill);
}

void PlayerAccount::SetTeamBuilder(TeamBuilder createTeam) {
    HandOver().teamBuilder = std::move(createTeam);
}

void PlayerAccount::ExecuteBackgroundParseResultArguments(GameEnginePlayerAccountExecuteRequest& request,
                                                          const ExecuteResult& responseData,
                                                          std::function<void()> onDone) {
    GameEnginePlayerAccount<PlayerAccount>::ExecuteBackgroundParseResultArguments(request, responseData,
                                                                                  onDone);
    // Holds onDone by reference, so it may be called only before the std::move below gives the
    // callback to UpdateProfile.
    const auto done = [&] {
        if (onDone) onDone();
    };
    for (const PlayerAccountUpdateKey& gameKey : HandOver().updateKeys)
        if (responseData.contains(gameKey.key)) gameKey.apply(responseData, gameKey.key);
    // Last, because the profile update may wait for PlayFab and then owns onDone.
    if (!responseData.contains("UpdateProfile")) return done();
    UpdateProfile(
        request, responseData,
        ReadUpdateKey<GameEnginePlayerAccountBackendUpdateProfileRequest>(responseData, "UpdateProfile"),
        std::move(onDone));
}

// The local player is recognised by address, not by id: a separate copy of the same player's
// profile reaches no receiver.
void PlayerAccount::OnUserDataReceived(PlayerAccountProfile& profile,
                                       const std::optional<UserDataTexts>& userData,
                                       const std::optional<UserDataTexts>& userReadOnlyData) {
    GameEnginePlayerAccount<PlayerAccount>::OnUserDataReceived(profile, userData, userReadOnlyData);
    // Other players' profiles reach no manager.
    if (&profile == &userProfile)
        for (const UserDataReceiver receive : HandOver().userDataReceivers)
            receive(userData, userReadOnlyData);
    profile.OnUserDataReceived(userData, userReadOnlyData);
}

void PlayerAccount::RescheduleLocalPushNotifications() {
    if (const auto& reschedule = PlayerAccountLoginHooks::Current().rescheduleLocalNotifications)
        reschedule();
}

void PlayerAccount::OnApplicationPause(bool paused) {
    GameEnginePlayerAccount<PlayerAccount>::OnApplicationPause(paused);
    if (paused) RescheduleLocalPushNotifications();
}

void PlayerAccount::OnCatalogItemsReceived() {
    // The registry's hook has to run before the base class's step, and the receivers come last
    // because they build from the item definitions.
    if (Items* registry = Items::Instance()) registry->OnCatalogItemsReceived();
    GameEnginePlayerAccount<PlayerAccount>::OnCatalogItemsReceived();
    for (const auto& receiver : PlayerAccountEconomyHooks::Current().catalogReceivers)
        if (receiver) receiver();
}

}  // namespace courtrover
