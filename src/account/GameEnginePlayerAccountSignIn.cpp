// The sign-in methods: each makes its call of the back-end service and hands the answer to the common login
// road (PerformPlayerLogin).

#include <utility>

#include "account/GameEngineConnectivity.h"
#include "account/GameEnginePlayerAccount.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountLoginHooks.h"
#include "engine/data/Json.h"
#include "engine/device/DeviceInfo.h"
#include "sdk/playfab/PlayFabClient.h"

namespace courtrover {

namespace {

constexpr const char* kAppleNotSupported = "Apple Sign-in not supported on this platform";

}  // namespace

// A set autoPlayClientID replaces the device's id wherever the account names its device: at login,
// when linking and when unlinking. All three must use this method, or they would speak of
// different devices.
template <class T>
std::string GameEnginePlayerAccount<T>::GetDeviceID() const {
    if (!autoPlayClientID.empty()) return autoPlayClientID;
    return engine::DeviceInfo::Current().Facts().deviceId;
}

// Asks for the account info as well as the client's own state, so it stays false while the profile
// has no PlayFabId. The client is tested for null before it is asked.
template <class T>
bool GameEnginePlayerAccount<T>::IsUserLoggedIn() const {
    return !userProfile.userAccountInfo.PlayFabId.empty() && playFabClient &&
           playFabClient->IsClientLoggedIn();
}

// Aborts the client's calls; without a client there is nothing to do. LoginWithDeviceID does this
// first, before it makes calls of its own.
template <class T>
void GameEnginePlayerAccount<T>::InvalidateSession() {
    if (playFabClient) playFabClient->AbortAll();
}

// Overwrites every identity field, including those the answer lacks, so no token or entity of the
// account signed in before can remain. The id stored here is what SessionStartedOnPlayerLogin
// compares to tell a change of account.
template <class T>
void GameEnginePlayerAccount<T>::TakeSignInIdentity(const playfab::LoginResult& loginResult) {
    userProfile.userPlayerAccountID = loginResult.PlayFabId;
    userProfile.entityToken = loginResult.EntityToken ? loginResult.EntityToken->EntityToken : std::string();
    userProfile.entityKey = loginResult.EntityToken ? loginResult.EntityToken->Entity : std::nullopt;
    userProfile.entityTokenExpire = loginResult.EntityToken
                                        ? playfab::ParsePlayFabDate(loginResult.EntityToken->TokenExpiration)
                                        : std::nullopt;
    userProfile.treatmentAssignment = loginResult.TreatmentAssignment;
}

// The entry for callers who want the account's own result and error types: SignedIn and
// SignInFailed translate what Login hands back. The request must not be null, as its progress is
// reported at once.
template <class T>
void GameEnginePlayerAccount<T>::LoginWithDeviceID(LoginRequestPtr loginRequest, LoginResultCallback result,
                                                   AccountErrorCallback error) {
    InvalidateSession();
    if (GameEngineConnectivity* connectivity = GameEngineConnectivity::Instance())
        connectivity->connectivityLossReportedInSession = false;
    loginRequest->OnProgress(LoginProgress::Connecting);
    Login(loginRequest, SignedIn(std::move(result)), SignInFailed(std::move(error)));
}

// Frees the device from its account. With createGuestAccount it goes straight on to Login, whose
// answer or error then reaches the caller; otherwise the result is an empty LoginResult that only
// signals success. The request is shared because it must live until the reply.
template <class T>
void GameEnginePlayerAccount<T>::UnlinkDeviceID(LoginRequestPtr loginRequest, SignInResultCallback result,
                                                PlayFabErrorCallback error) {
    Client().CallApi(
        "UnlinkAndroidDeviceID", engine::Json{{"AndroidDeviceId", GetDeviceID()}}, true,
        [this, loginRequest, result, error](const engine::Json&) {
            if (loginRequest->createGuestAccount) return Login(loginRequest, result, error);
            if (result) result(playfab::LoginResult{});
        },
        [this, error](const playfab::PlayFabError& failure) {
            ShowErrorMessage("UnlinkDeviceID", failure);
            if (error) error(failure);
        });
}

// The hooks run first and don't wait for the service, so Facebook is logged out and the icon reset
// even when the unlinking then fails.
template <class T>
void GameEnginePlayerAccount<T>::LogOut(
    bool createGuestAccount, std::function<void(const GameEnginePlayerAccountLogOutResult&)> result,
    AccountErrorCallback error) {
    const PlayerAccountLoginHooks& hooks = PlayerAccountLoginHooks::Current();
    if (hooks.facebookLogout) hooks.facebookLogout();
    if (hooks.resetAppIcon) hooks.resetAppIcon();
    auto request = std::make_shared<LoginRequest>();
    request->createGuestAccount = createGuestAccount;
    UnlinkDeviceID(
        request,
        [this, result = std::move(result)](const playfab::LoginResult&) {
            // Runs only on success; after a failed unlink the credentials are kept and the caller
            // gets the error.
            Client().ForgetAllCredentials();
            if (result) result(GameEnginePlayerAccountLogOutResult{});
        },
        SignInFailed(std::move(error)));
}

// Signs in by device id, in one of two ways: with this device's own id when the request names
// none, or with the id in the request. Either way success and failure both end in
// PerformPlayerLogin, once PrepareLogin has agreed.
template <class T>
void GameEnginePlayerAccount<T>::Login(LoginRequestPtr loginRequest, SignInResultCallback result,
                                       PlayFabErrorCallback error) {
    // PrepareLogin is given the error callback, so a refusal needs no further report here.
    if (!PrepareLogin(error)) return;
    // One road for both outcomes: exactly one of the two pointers is set. The answer is copied
    // into a shared pointer and the failure into an optional, because both point at callback
    // arguments that need not outlive the call.
    const auto perform = [this, loginRequest, result, error](const playfab::LoginResult* answer,
                                                             const playfab::PlayFabError* failure) {
        PerformPlayerLogin(loginRequest, result,
                           answer ? std::make_shared<const playfab::LoginResult>(*answer) : nullptr, error,
                           failure ? std::optional<playfab::PlayFabError>(*failure) : std::nullopt);
    };
    const auto answered = [perform](const playfab::LoginResult& answer) { perform(&answer, nullptr); };
    const auto failed = [perform](const playfab::PlayFabError& failure) { perform(nullptr, &failure); };

    playfab::LoginWithAndroidDeviceIDRequest request;
    request.TitleId = buildValues.titleID;
    request.InfoRequestParameters = GetPlayerCombinedInfoParametersForLogin();
    loginRequest->OnProgress(LoginProgress::LoginToPlayerProfile);
    // Only this branch may create an account, and only if the request allows it.
    if (loginRequest->deviceID.empty()) {
        request.AndroidDeviceId = GetDeviceID();
        request.CreateAccount = loginRequest->createAccountIfNotExists;
        Client().LoginWithAndroidDeviceID(std::move(request), answered, failed);
        return;
    }
    // Signing in as another device is a debugging aid: a production build refuses it.
    if (buildValues.buildType == GameEngineBuildSettings::BuildType::Production) {
        // The refusal takes the same way as an error of the service, through PerformPlayerLogin,
        // so callers see one kind of failure.
        failed(GeneratePlayfabError("Signing in with another device id is not allowed",
                                    playfab::PlayFabErrorCode::InvalidParams));
        return;
    }
    request.AndroidDeviceId = loginRequest->deviceID;
    // Another device's id must belong to an existing account; a mistyped one then fails instead of
    // creating an empty account.
    request.CreateAccount = false;
    // The id may come from either platform and doesn't say which, so a failed Android sign-in is
    // followed by one as an iOS device. The first error is dropped, and the caller hears only of
    // the second.
    Client().LoginWithAndroidDeviceID(
        std::move(request), answered, [this, loginRequest, answered, failed](const playfab::PlayFabError&) {
            playfab::LoginWithIOSDeviceIDRequest ios;
            ios.TitleId = buildValues.titleID;
            ios.DeviceId = loginRequest->deviceID;
            ios.CreateAccount = false;
            ios.InfoRequestParameters = GetPlayerCombinedInfoParametersForLogin();
            Client().LoginWithIOSDeviceID(std::move(ios), answered, failed);
        });
}

// ---- Apple: not on this platform ----

template <class T>
void GameEnginePlayerAccount<T>::LinkAppleSignin(bool, std::function<void()>, AccountErrorCallback error,
                                                 bool) {
    // Answers at once through the error callback; the result callback isn't called, so callers
    // must not wait for it.
    if (error) error(FormatError(kAppleNotSupported, playfab::PlayFabErrorCode::UnknownError));
}

template <class T>
void GameEnginePlayerAccount<T>::LoginWithAppleSignin(LoginRequestPtr, LoginResultCallback,
                                                      AccountErrorCallback error) {
    if (error) error(FormatError(kAppleNotSupported, playfab::PlayFabErrorCode::UnknownError));
}

// Instantiates the methods for the one account class, so that other source files can link to them;
// a method added above needs a line here too.
template std::string GameEnginePlayerAccount<PlayerAccount>::GetDeviceID() const;
template bool GameEnginePlayerAccount<PlayerAccount>::IsUserLoggedIn() const;
template void GameEnginePlayerAccount<PlayerAccount>::InvalidateSession();
template void GameEnginePlayerAccount<PlayerAccount>::TakeSignInIdentity(const playfab::LoginResult&);
template void GameEnginePlayerAccount<PlayerAccount>::LoginWithDeviceID(LoginRequestPtr, LoginResultCallback,
                                                                        AccountErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::Login(LoginRequestPtr, SignInResultCallback,
                                                            PlayFabErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::UnlinkDeviceID(LoginRequestPtr, SignInResultCallback,
                                                                     PlayFabErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::LogOut(
    bool, std::function<void(const GameEnginePlayerAccountLogOutResult&)>, AccountErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::LinkAppleSignin(bool, std::function<void()>,
                                                                      AccountErrorCallback, bool);
template void GameEnginePlayerAccount<PlayerAccount>::LoginWithAppleSignin(LoginRequestPtr,
                                                                           LoginResultCallback,
                                                                           AccountErrorCallback);

}  // namespace courtrover
