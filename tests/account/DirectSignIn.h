/*
 * Sends one device-id login through the account's own client and fills in the account from the
 * answer: identity first, then title data and "Backend", then the session id, and last the
 * logged-in notice. The caller's onResult runs after all of that, so it may already use the
 * account. A failed login sets none of these fields here and only passes on the formatted error.
 */
#pragma once

// The device-id sign-in alone, without the login road after it: what tests of single calls need of a login
// (the player's id and entity token, "Backend", the early title data, the account counting as logged in).

#include <functional>
#include <string>
#include <utility>

#include "account/GameEnginePlayerAccountBackendSettings.h"
#include "account/PlayerAccount.h"
#include "engine/data/JsonMapping.h"
#include "sdk/playfab/PlayFabClient.h"

namespace accounttest {

inline void SignInDirectly(courtrover::PlayerAccount& account, const std::string& deviceId,
                           bool createAccount, std::function<void()> onResult,
                           std::function<void(const courtrover::GameEnginePlayerAccountError&)> onError) {
    playfab::LoginWithAndroidDeviceIDRequest request;
    request.AndroidDeviceId = deviceId;
    request.CreateAccount = createAccount;
    request.TitleId = account.buildValues.titleID;
    request.InfoRequestParameters = courtrover::PlayerAccount::GetPlayerCombinedInfoParametersForLogin();
    // Both callbacks hold the account by reference, so it must outlive the request.
    account.playFabClient->LoginWithAndroidDeviceID(
        std::move(request),
        [&account, onResult = std::move(onResult)](const playfab::LoginResult& result) {
            account.TakeSignInIdentity(result);
            account.userProfile.userAccountInfo.PlayFabId = result.PlayFabId;
            engine::OrderedMap<std::string, std::string> early;
            if (result.InfoResultPayload && result.InfoResultPayload->TitleData)
                for (const auto& [key, value] : *result.InfoResultPayload->TitleData)
                    early.insert_or_assign(key, value);
            account.titleDataEarly = courtrover::PlayerAccount::ReadTitleData(early);
            // Clearing first means that an answer without the "Backend" key leaves no settings
            // behind from an earlier login.
            account.Backend.reset();
            if (const auto found = early.find("Backend"); found != early.end())
                account.Backend =
                    engine::FromJsonText<courtrover::GameEnginePlayerAccountBackendSettings>(found->second);
            account.loginSessionUniqueID = "LOGIN-SESSION";
            account.OnPlayerLoggedIn({});
            // Either callback may be empty, since both are tested before the call.
            if (onResult) onResult();
        },
        [&account, onError = std::move(onError)](const playfab::PlayFabError& error) {
            if (onError) onError(account.FormatError(error));
        });
}

}  // namespace accounttest
