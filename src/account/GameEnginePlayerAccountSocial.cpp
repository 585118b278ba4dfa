// The social sign-ins and links: Facebook through its access token, Google Play Games through its server auth
// code, both handed over by the platform's bridges (PlayerAccountLoginHooks). Each sign-in continues on the
// common login road; each success links this device to the identity's account as well.

#include <utility>

#include "account/GameEnginePlayerAccount.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountLoginHooks.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "sdk/playfab/PlayFabClient.h"

namespace courtrover {

namespace {

constexpr const char* kFacebookNotSupported = "Facebook SDK not supported on this platform";

// The two failures that a new Facebook token may cure. LoginToPlayFabWithFacebook uses the test to
// hand the failure back early, and LoginWithFacebook to decide on the second try, so both must
// agree on the codes.
bool IsFacebookTokenError(int32_t code) {
    return code == playfab::PlayFabErrorCode::InvalidFacebookToken ||
           code == playfab::PlayFabErrorCode::FacebookAPIError;
}

}  // namespace

// ---- shared ----

template <class T>
SignInResultCallback GameEnginePlayerAccount<T>::SignedIn(LoginResultCallback result) {
    // Turns a service answer into the account's own result. OnPlayerLoggedIn runs before the
    // caller's callback, so the caller finds the login already handled. The returned function
    // keeps a bare pointer to the account, which must outlive the calls it is given to.
    return [this, result = std::move(result)](const playfab::LoginResult& answer) {
        GameEnginePlayerAccountLoginResult loginResult;
        loginResult.newPlayerAccount = answer.NewlyCreated;
        OnPlayerLoggedIn(loginResult);
        if (result) result(loginResult);
    };
}

// The counterpart of SignedIn for failures. An empty callback is allowed and the failure is then
// dropped.
template <class T>
PlayFabErrorCallback GameEnginePlayerAccount<T>::SignInFailed(AccountErrorCallback error) {
    return [this, error = std::move(error)](const playfab::PlayFabError& failure) {
        if (error) error(FormatError(failure));
    };
}

// ForceLink takes the device over even when it is linked to another account. Both callbacks are
// empty: the outcome isn't reported, so no sign-in or link fails because of it.
template <class T>
void GameEnginePlayerAccount<T>::AddDeviceID() {
    Client().CallApi("LinkAndroidDeviceID",
                     engine::Json{{"AndroidDeviceId", GetDeviceID()}, {"ForceLink", true}}, true, {}, {});
}

// Sent without callbacks, like AddDeviceID; a failed registration goes unnoticed by the caller.
template <class T>
void GameEnginePlayerAccount<T>::RegisterPushNotificationToken(const std::string& deviceToken) {
    Client().CallApi("AndroidDevicePushNotificationRegistration", engine::Json{{"DeviceToken", deviceToken}},
                     true, {}, {});
}

// Decides what follows a social sign-in. An answer goes to the common login road, an unknown
// identity is linked and tried again, a retryable failure goes back to the caller, and other
// failures go to the login road. One of answer and failure must be set, since failure is read
// without a test when there is no answer.
template <class T>
void GameEnginePlayerAccount<T>::OnSocialSignIn(LoginRequestPtr loginRequest,
                                                const std::optional<playfab::LoginResult>& answer,
                                                const std::optional<playfab::PlayFabError>& failure,
                                                const std::string& linkCall, engine::Json linkRequest,
                                                std::function<void()> signInAgain,
                                                SignInResultCallback result, PlayFabErrorCallback error,
                                                bool retryable) {
    if (answer) {
        // The callbacks are moved here because this branch returns and nothing below needs them.
        PerformPlayerLogin(loginRequest, std::move(result),
                           std::make_shared<const playfab::LoginResult>(*answer), std::move(error),
                           std::nullopt);
        AddDeviceID();
        return;
    }
    if (failure->Error == playfab::PlayFabErrorCode::AccountNotFound) {
        // No account has this identity yet: it joins the current one, and the sign-in goes again.
        Client().CallApi(
            linkCall, linkRequest, true,
            [this, loginRequest, signInAgain = std::move(signInAgain)](const engine::Json&) {
                // The link succeeded on the current account, so this device is linked to that
                // account too before the sign-in is repeated.
                AddDeviceID();
                // The identity has an account now, so the second sign-in must find it and not
                // create another. The request is shared, and signInAgain reads this flag from it
                // when it builds its call.
                loginRequest->createAccountIfNotExists = false;
                signInAgain();
            },
            [this, error](const playfab::PlayFabError& linkFailure) { FailLogin(linkFailure, error); });
        return;
    }
    // Bypasses PerformPlayerLogin, so the login isn't treated as failed while LoginWithFacebook
    // may still try again with a new token.
    if (retryable) {
        if (error) error(*failure);
        return;
    }
    PerformPlayerLogin(loginRequest, std::move(result), nullptr, std::move(error), failure);
}

// ---- Facebook ----

template <class T>
bool GameEnginePlayerAccount<T>::FacebookSupported(const AccountErrorCallback& error) {
    // A hook that isn't set counts as no support. When this returns false the error has already
    // been reported, so callers simply return.
    const auto& supported = PlayerAccountLoginHooks::Current().facebookSupported;
    if (supported && supported()) return true;
    if (error) error(FormatError(kFacebookNotSupported, playfab::PlayFabErrorCode::UnknownError));
    return false;
}

// Gets an access token from the platform's bridge and calls either onToken or error. An empty
// error callback is allowed, but onToken must be set, as it is called untested.
template <class T>
void GameEnginePlayerAccount<T>::GetFacebookToken(bool forceRefresh,
                                                  std::function<void(const std::string&, bool)> onToken,
                                                  AccountErrorCallback error) {
    const auto& token = PlayerAccountLoginHooks::Current().facebookAccessToken;
    if (!token) {
        if (error)
            error(FormatError("Connection to Facebook failed", playfab::PlayFabErrorCode::UnknownError));
        return;
    }
    token(forceRefresh, [this, onToken = std::move(onToken), error = std::move(error)](
                            const std::string& accessToken, bool cancelled, bool refreshed) {
        // A token that arrived wins over the other flags; only without one is the reason looked
        // at.
        if (!accessToken.empty()) return onToken(accessToken, refreshed);
        if (!error) return;
        // A cancel by the player gets its own code, so callers can tell it from a broken
        // connection.
        error(cancelled
                  ? FormatError("User cancelled Facebook login", playfab::PlayFabErrorCode::UserCancelled)
                  : FormatError("Connection to Facebook failed", playfab::PlayFabErrorCode::UnknownError));
    });
}

// Links the current account to the Facebook identity. The result's flag says whether the bridge
// reported the token as refreshed.
template <class T>
void GameEnginePlayerAccount<T>::LinkWithFacebook(bool forceLink, std::function<void(bool)> result,
                                                  AccountErrorCallback error, bool forceRefresh) {
    if (!FacebookSupported(error)) return;
    GetFacebookToken(
        forceRefresh,
        [this, forceLink, result, error, forceRefresh](const std::string& token, bool refreshed) {
            Client().CallApi(
                "LinkFacebookAccount", engine::Json{{"AccessToken", token}, {"ForceLink", forceLink}}, true,
                [this, result, refreshed](const engine::Json&) {
                    AddDeviceID();
                    if (result) result(refreshed);
                },
                [this, forceLink, result, error, forceRefresh](const playfab::PlayFabError& failure) {
                    // A refused token is tried once more with a forced refresh. The second round
                    // passes true for forceRefresh, which ends the recursion: if that token is
                    // refused as well, the error goes to the caller. Unlike the sign-in, this
                    // answers only InvalidFacebookToken, not FacebookAPIError.
                    if (failure.Error == playfab::PlayFabErrorCode::InvalidFacebookToken && !forceRefresh)
                        return LinkWithFacebook(forceLink, result, error, true);
                    if (error) error(FormatError(failure));
                });
        },
        error);
}

// Runs in three steps: fetch a token, sign in to the service with it, then continue through
// SignedIn. The callbacks are captured by copy and not moved, because a second try needs them
// again. That try starts from the top and so reports the Connecting progress once more.
template <class T>
void GameEnginePlayerAccount<T>::LoginWithFacebook(LoginRequestPtr loginRequest, LoginResultCallback result,
                                                   AccountErrorCallback error, bool forceRefresh) {
    if (!FacebookSupported(error)) return;
    loginRequest->OnProgress(LoginProgress::Connecting);
    GetFacebookToken(
        forceRefresh,
        [this, loginRequest, result, error, forceRefresh](const std::string& token, bool) {
            LoginToPlayFabWithFacebook(
                loginRequest, token, SignedIn(result),
                [this, loginRequest, result, error, forceRefresh](const playfab::PlayFabError& failure) {
                    // A token the service refused is tried once more with a new Facebook login.
                    if (IsFacebookTokenError(failure.Error) && !forceRefresh)
                        return LoginWithFacebook(loginRequest, result, error, true);
                    // Reached by failures a new token can't cure, and by a token refused on the
                    // second try.
                    if (error) error(FormatError(failure));
                });
        },
        error);
}

// One sign-in with a given token. It may run twice for one login: when no account has the
// identity, OnSocialSignIn links it and calls back here with the same token.
template <class T>
void GameEnginePlayerAccount<T>::LoginToPlayFabWithFacebook(LoginRequestPtr loginRequest,
                                                            const std::string& accessToken,
                                                            SignInResultCallback result,
                                                            PlayFabErrorCallback error) {
    if (!PrepareLogin(error)) return;
    playfab::LoginWithFacebookRequest request;
    request.TitleId = buildValues.titleID;
    request.AccessToken = accessToken;
    request.InfoRequestParameters = GetPlayerCombinedInfoParametersForLogin();
    // Read from the shared request on each run, so the false that OnSocialSignIn sets before the
    // repeat takes effect.
    request.CreateAccount = loginRequest->createAccountIfNotExists;
    // Joins both outcomes, one of the two optionals being set. Everything is captured by value
    // because the reply comes after this method may have returned.
    const auto answered = [this, loginRequest, accessToken, result, error](
                              const std::optional<playfab::LoginResult>& answer,
                              const std::optional<playfab::PlayFabError>& failure) {
        // Marks the failures that LoginWithFacebook may answer with a new token. Without it they
        // would go through PerformPlayerLogin as failed logins before the second try.
        const bool tokenRefused = failure && IsFacebookTokenError(failure->Error);
        OnSocialSignIn(
            loginRequest, answer, failure, "LinkFacebookAccount",
            engine::Json{{"AccessToken", accessToken}, {"ForceLink", true}},
            [this, loginRequest, accessToken, result, error] {
                LoginToPlayFabWithFacebook(loginRequest, accessToken, result, error);
            },
            result, error, tokenRefused);
    };
    Client().LoginWithFacebook(
        std::move(request),
        [answered](const playfab::LoginResult& answer) { answered(answer, std::nullopt); },
        [answered](const playfab::PlayFabError& failure) { answered(std::nullopt, failure); });
}

// Unlinks at the service first, then removes the avatar address, re-reads the account info and
// rebuilds what depends on it. Each step starts from the success of the one before, so a failure
// at the service leaves the later steps undone and goes to the error callback.
template <class T>
void GameEnginePlayerAccount<T>::UnlinkFacebook(std::function<void()> result, AccountErrorCallback error) {
    if (!FacebookSupported(error)) return;
    // Checked here so that a missing client is reported to the caller before any call is made.
    if (!playFabClient) {
        if (error)
            error(FormatError("Failed to initialize Facebook", playfab::PlayFabErrorCode::UnknownError));
        return;
    }
    // Made once and shared by the unlink and the re-read, whose failures reach the caller in the
    // same form.
    const PlayFabErrorCallback failed = SignInFailed(error);
    Client().CallApi(
        "UnlinkFacebookAccount", engine::Json::object(), true,
        [this, result, failed](const engine::Json&) {
            // The cast reaches the methods of the concrete account class, which passes itself as
            // T.
            static_cast<T*>(this)->RemoveAvatarURL([this, result, failed] {
                playfab::GetPlayerCombinedInfoRequest request;
                request.PlayFabId = userProfile.userPlayerAccountID;
                // Asks for the account info, because the copy in the profile was read before the
                // unlink and still describes the linked account.
                request.InfoRequestParameters.GetUserAccountInfo = true;
                Client().GetPlayerCombinedInfo(
                    request,
                    [this, result](const playfab::GetPlayerCombinedInfoResult& info) {
                        // An answer without account info keeps the old copy, and the steps below
                        // still run.
                        if (info.InfoResultPayload && info.InfoResultPayload->AccountInfo)
                            userProfile.userAccountInfo = *info.InfoResultPayload->AccountInfo;
                        // The display name and the avatar come after the new account info has been
                        // stored, so that they don't work from the old one.
                        UpdateTitleUserDisplayName(userProfile);
                        static_cast<T*>(this)->UpdateDefaultAvatarURL();
                        static_cast<T*>(this)->UpdateAvatar({});
                        if (userProfile.IsFacebookAccount()) UpdateFacebook();
                        OnAccountInfoUpdated();
                        // The device's Facebook login ends last, after the service has confirmed
                        // the unlink; a failure on the way leaves it in place.
                        if (const auto& logout = PlayerAccountLoginHooks::Current().facebookLogout) logout();
                        if (result) result();
                    },
                    failed);
            });
        },
        failed);
}

// Links without force, so an identity held by another account isn't taken from it. Nobody is told
// the outcome: the result does nothing and the error is empty, which LinkWithFacebook and its
// helpers test for. A refused token still gets its one forced refresh.
template <class T>
void GameEnginePlayerAccount<T>::UpdateFacebook() {
    LinkWithFacebook(
        false, [](bool) {}, {}, false);
}

// ---- Google Play Games ----

template <class T>
void GameEnginePlayerAccount<T>::LinkGooglePlay(bool forceLink, std::function<void()> result,
                                                AccountErrorCallback error, bool forceRefresh) {
    // Links the current account to the Google identity with a server auth code from the bridge.
    // Unlike Facebook, there is no second try after a refusal.
    const auto& code = PlayerAccountLoginHooks::Current().googleServerAuthCode;
    // Turns the bridge's plain text into an account error. It serves a missing hook, a failure the
    // bridge reports and an empty code alike.
    const auto bridgeFailed = [this, error](const std::string& failure) {
        if (error) error(FormatError(failure, playfab::PlayFabErrorCode::UnknownError));
    };
    if (!code) return bridgeFailed("Cannot login with Google Play");
    // The flag changes nothing but this log line; the hook takes no refresh argument.
    if (forceRefresh) engine::Log::Info("GameEnginePlayerAccount: LinkGooglePlay with a forced refresh");
    code(
        [this, forceLink, result, error, bridgeFailed](const std::string& serverAuthCode) {
            // An empty code is stopped here, before a call to the service is spent on it.
            if (serverAuthCode.empty()) return bridgeFailed("Cannot login with Google Play");
            Client().CallApi(
                "LinkGoogleAccount",
                engine::Json{{"ServerAuthCode", serverAuthCode}, {"ForceLink", forceLink}}, true,
                [this, result](const engine::Json&) {
                    AddDeviceID();
                    if (result) result();
                },
                SignInFailed(error));
        },
        bridgeFailed);
}

// Fetches the auth code and passes it on to the service. The progress is reported before the hook
// is looked up, so callers see Connecting even when the login then fails for want of a hook.
template <class T>
void GameEnginePlayerAccount<T>::LoginWithGooglePlay(LoginRequestPtr loginRequest, LoginResultCallback result,
                                                     AccountErrorCallback error) {
    loginRequest->OnProgress(LoginProgress::Connecting);
    const auto& code = PlayerAccountLoginHooks::Current().googleServerAuthCode;
    const auto bridgeFailed = [this, error](const std::string& failure) {
        if (error) error(FormatError(failure, playfab::PlayFabErrorCode::UnknownError));
    };
    if (!code) return bridgeFailed("Cannot login with Google Play");
    code(
        [this, loginRequest, result, error](const std::string& serverAuthCode) {
            // The wrappers sit here, so the inner method deals only in the service's own types, as
            // the Facebook one does.
            LoginToPlayFabWithGooglePlay(loginRequest, serverAuthCode, SignedIn(result), SignInFailed(error));
        },
        bridgeFailed);
}

// Google's form of LoginToPlayFabWithFacebook: builds the request and leaves the outcome to
// OnSocialSignIn.
template <class T>
void GameEnginePlayerAccount<T>::LoginToPlayFabWithGooglePlay(LoginRequestPtr loginRequest,
                                                              const std::string& serverAuthCode,
                                                              SignInResultCallback result,
                                                              PlayFabErrorCallback error) {
    // As with the other sign-ins, nothing is sent unless PrepareLogin agrees, and the error
    // callback goes along for its refusal.
    if (!PrepareLogin(error)) return;
    playfab::LoginWithGoogleAccountRequest request;
    request.TitleId = buildValues.titleID;
    request.ServerAuthCode = serverAuthCode;
    request.InfoRequestParameters = GetPlayerCombinedInfoParametersForLogin();
    request.CreateAccount = loginRequest->createAccountIfNotExists;
    const auto answered = [this, loginRequest, serverAuthCode, result, error](
                              const std::optional<playfab::LoginResult>& answer,
                              const std::optional<playfab::PlayFabError>& failure) {
        // The last argument is false because LoginWithGooglePlay has no second try of its own. A
        // failure other than AccountNotFound therefore goes to PerformPlayerLogin.
        OnSocialSignIn(
            loginRequest, answer, failure, "LinkGoogleAccount",
            engine::Json{{"ServerAuthCode", serverAuthCode}, {"ForceLink", true}},
            [this, loginRequest, serverAuthCode, result, error] {
                LoginToPlayFabWithGooglePlay(loginRequest, serverAuthCode, result, error);
            },
            result, error, false);
    };
    Client().LoginWithGoogleAccount(
        std::move(request),
        [answered](const playfab::LoginResult& answer) { answered(answer, std::nullopt); },
        [answered](const playfab::PlayFabError& failure) { answered(std::nullopt, failure); });
}

// These lines make the social methods available to other source files, whose calls would otherwise
// fail to link. Changing a parameter above means changing it here as well.
template SignInResultCallback GameEnginePlayerAccount<PlayerAccount>::SignedIn(LoginResultCallback);
template PlayFabErrorCallback GameEnginePlayerAccount<PlayerAccount>::SignInFailed(AccountErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::AddDeviceID();
template void GameEnginePlayerAccount<PlayerAccount>::RegisterPushNotificationToken(const std::string&);
template void GameEnginePlayerAccount<PlayerAccount>::OnSocialSignIn(
    LoginRequestPtr, const std::optional<playfab::LoginResult>&, const std::optional<playfab::PlayFabError>&,
    const std::string&, engine::Json, std::function<void()>, SignInResultCallback, PlayFabErrorCallback,
    bool);
template bool GameEnginePlayerAccount<PlayerAccount>::FacebookSupported(const AccountErrorCallback&);
template void GameEnginePlayerAccount<PlayerAccount>::GetFacebookToken(
    bool, std::function<void(const std::string&, bool)>, AccountErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::LinkWithFacebook(bool, std::function<void(bool)>,
                                                                       AccountErrorCallback, bool);
template void GameEnginePlayerAccount<PlayerAccount>::LoginWithFacebook(LoginRequestPtr, LoginResultCallback,
                                                                        AccountErrorCallback, bool);
template void GameEnginePlayerAccount<PlayerAccount>::LoginToPlayFabWithFacebook(LoginRequestPtr,
                                                                                 const std::string&,
                                                                                 SignInResultCallback,
                                                                                 PlayFabErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::UnlinkFacebook(std::function<void()>,
                                                                     AccountErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::UpdateFacebook();
template void GameEnginePlayerAccount<PlayerAccount>::LinkGooglePlay(bool, std::function<void()>,
                                                                     AccountErrorCallback, bool);
template void GameEnginePlayerAccount<PlayerAccount>::LoginWithGooglePlay(LoginRequestPtr,
                                                                          LoginResultCallback,
                                                                          AccountErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::LoginToPlayFabWithGooglePlay(LoginRequestPtr,
                                                                                   const std::string&,
                                                                                   SignInResultCallback,
                                                                                   PlayFabErrorCallback);

}  // namespace courtrover
