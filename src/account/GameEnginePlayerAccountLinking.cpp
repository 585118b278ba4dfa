// The linking flows the screens start: link an identity to the current profile and sign in with it, the
// switch-or-replace dialog when the identity belongs to another profile, the unlink dialog, and the debug
// sign-ins. Dialogs and spinners belong to the screens, which the game hands over
// (PlayerAccountLoginHooks, PlayerAccountEconomyHooks).

#include <utility>

#include "account/GameEnginePlayerAccount.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "account/PlayerAccountLoginHooks.h"
#include "engine/data/Json.h"
#include "engine/text/CaseMapping.h"
#include "framework/GameEngineLocalization.h"
#include "sdk/playfab/PlayFabClient.h"

namespace courtrover {

namespace {

using Dialog = PlayerAccountLoginHooks::Dialog;

// "FACEBOOK", "APPLE", "GOOGLE": the method's name as the dialogs show it.
std::string MethodCaption(LoginMethod method) {
    return engine::ToUpperInvariant(ToString(method));
}

// Takes the request because the screen travels inside it. A request without a menu, or an unset
// hook, shows nothing.
void ShowSpinner(const LoginRequestPtr& request) {
    const auto& show = PlayerAccountEconomyHooks::Current().showSpinner;
    if (show && request->menu) show(*request->menu, std::string());
}

void HideSpinner(const LoginRequestPtr& request) {
    const auto& hide = PlayerAccountEconomyHooks::Current().hideSpinner;
    if (hide && request->menu) hide(*request->menu);
}

// Without a showDialog hook nothing is shown and no button callback runs, so a flow that has
// reached its dialog goes no further.
void ShowDialog(Dialog dialog) {
    if (const auto& show = PlayerAccountLoginHooks::Current().showDialog) show(dialog);
}

// Called from LinkOrLoginWith once the sign-in that follows the linking has succeeded, not
// directly after the linking itself.
void ReportLinked(LoginMethod method) {
    if (const auto& linked = PlayerAccountLoginHooks::Current().linkedAccount) linked(method);
}

}  // namespace

// Puts up the spinner that LinkOrLoginWith relies on but does not show itself. It comes down in
// that method's success callback or in LoginFlowLinkOrLoginError.
template <class T>
void GameEnginePlayerAccount<T>::LoginFlowLinkOrLogin(LoginRequestPtr loginRequest,
                                                      LoginResultCallback onSuccess,
                                                      AccountErrorCallback onError) {
    ShowSpinner(loginRequest);
    LinkOrLoginWith(std::move(loginRequest), std::move(onSuccess), std::move(onError), true);
}

// With link, the identity is linked first; without, the sign-in alone (the dialog's switch to the other
// profile).
template <class T>
void GameEnginePlayerAccount<T>::LinkOrLoginWith(LoginRequestPtr loginRequest, LoginResultCallback onSuccess,
                                                 AccountErrorCallback onError, bool link) {
    // Receives the failures of both steps, linking and sign-in. It keeps copies of the caller's
    // callbacks because the error dialog may start the flow again with them.
    const AccountErrorCallback failed = [this, loginRequest, onSuccess,
                                         onError](const GameEnginePlayerAccountError& error) {
        LoginFlowLinkOrLoginError(loginRequest, onSuccess, onError, error);
    };
    const LoginMethod method = loginRequest->loginMethod;
    const LoginResultCallback signedIn = [this, loginRequest, onSuccess, method,
                                          link](const GameEnginePlayerAccountLoginResult& result) {
        // A sign-in without linking only changes the profile, so no new link is reported for it.
        if (link) ReportLinked(method);
        HideSpinner(loginRequest);
        // Google, Apple and any sign-in without linking report success at once; only a freshly
        // linked Facebook account waits until the avatar call has finished.
        if (method != LoginMethod::Facebook || !link) {
            if (onSuccess) onSuccess(result);
            return;
        }
        // The linked Facebook profile's picture becomes the player's avatar, once stored.
        const std::optional<std::string> avatar = static_cast<T*>(this)->GetDefaultAvatarURL();
        // The cast reaches members of the derived account class T. Without a default avatar an
        // empty address is passed, and onSuccess still hangs on this call's callback.
        static_cast<T*>(this)->SetAvatarURL(
            [onSuccess, result] {
                if (onSuccess) onSuccess(result);
            },
            avatar.value_or(std::string()));
    };
    // Each supported method builds its sign-in as a continuation. With link set it is passed to
    // the link call and runs after that has succeeded; otherwise it runs immediately. Either way
    // the result ends in signedIn or failed.
    switch (method) {
        case LoginMethod::Google: {
            const auto signIn = [this, loginRequest, signedIn, failed] {
                LoginWithGooglePlay(loginRequest, signedIn, failed);
            };
            if (!link) return signIn();
            // forceLinking comes from the request. The replace button of the dialog sets it to
            // true before starting the flow a second time.
            return LinkGooglePlay(loginRequest->forceLinking, signIn, failed, false);
        }
        case LoginMethod::Apple: {
            const auto signIn = [this, loginRequest, signedIn, failed] {
                LoginWithAppleSignin(loginRequest, signedIn, failed);
            };
            if (!link) return signIn();
            return LinkAppleSignin(loginRequest->forceLinking, signIn, failed, false);
        }
        case LoginMethod::Facebook: {
            const auto signIn = [this, loginRequest, signedIn, failed] {
                LoginWithFacebook(loginRequest, signedIn, failed, false);
            };
            if (!link) return signIn();
            // Belongs to the linking road only, and runs before the link call starts; a plain
            // sign-in leaves that state as it is.
            if (const auto& reset = PlayerAccountLoginHooks::Current().resetFacebookCancelState) reset();
            // The link call reports a bool that is not needed here, so the lambda drops it to fit
            // signIn, which takes no argument.
            return LinkWithFacebook(
                loginRequest->forceLinking, [signIn](bool) { signIn(); }, failed, false);
        }
        case LoginMethod::DeviceAccount:
        case LoginMethod::None:
            // No screen links these; the spinner stays, as nothing more happens.
            return;
    }
}

// Sorts failures into three kinds: an identity that belongs to another profile opens the choice
// dialog, a cancellation goes quietly to onError, and anything else is shown first and passed to
// onError after the player presses OK.
template <class T>
void GameEnginePlayerAccount<T>::LoginFlowLinkOrLoginError(LoginRequestPtr loginRequest,
                                                           LoginResultCallback onSuccess,
                                                           AccountErrorCallback onError,
                                                           const GameEnginePlayerAccountError& error) {
    // Comes first because every branch below either waits for the player or ends the flow, and no
    // later step of this attempt would hide the spinner.
    HideSpinner(loginRequest);
    const int32_t code = error.playFabError.Error;
    // The service has two codes for an identity that is already taken, and both lead to the same
    // choice.
    if (code == playfab::PlayFabErrorCode::LinkedIdentifierAlreadyClaimed ||
        code == playfab::PlayFabErrorCode::LinkedAccountAlreadyClaimed) {
        const std::string name = MethodCaption(loginRequest->loginMethod);
        Dialog dialog;
        dialog.header = name;
        // The name fills both places of {0}: for GOOGLE the text asks about "YOUR GOOGLE ACCOUNT"
        // and "THE GOOGLE PROFILE".
        dialog.text = GameEngineLocalization::Translate(
            "YOUR {0} ACCOUNT IS LINKED TO ANOTHER PROFILE ALREADY. DO YOU WANT TO LOGIN TO THE {0} PROFILE "
            "OR "
            "REPLACE WITH THIS PROFILE?",
            name);
        // Captions and onButtons are matched by position: 0 signs in to the other profile, 1
        // cancels, 2 replaces. Changing the order means changing both lists and backKeyButton
        // together. Cancel runs an empty function, so neither onSuccess nor onError is called
        // then.
        dialog.buttons = {GameEngineLocalization::Translate("LOGIN TO\n{0} PROFILE", name),
                          GameEngineLocalization::Translate("CANCEL"),
                          GameEngineLocalization::Translate("REPLACE WITH\nTHIS PROFILE")};
        dialog.onButtons = {// The other profile: a sign-in with the identity switches the game to it.
                            [this, loginRequest, onSuccess, onError] {
                                // Shown again because it was hidden on entry and LinkOrLoginWith
                                // is called directly, without the method that normally shows it.
                                ShowSpinner(loginRequest);
                                LinkOrLoginWith(loginRequest, onSuccess, onError, false);
                            },
                            [] {},
                            // This profile takes the identity over.
                            [this, loginRequest, onSuccess, onError] {
                                // Set on the shared request, so it stays in force for any further
                                // attempt made with the same object. The flow then restarts from
                                // its beginning, linking included.
                                loginRequest->forceLinking = true;
                                LoginFlowLinkOrLogin(loginRequest, onSuccess, onError);
                            }};
        // The back key acts as button 1, cancel, so leaving the dialog changes neither the profile
        // nor the link.
        dialog.backKeyButton = 1;
        return ShowDialog(std::move(dialog));
    }
    // The player ended the sign-in deliberately, so no error dialog is shown, but the caller is
    // still told.
    if (code == playfab::PlayFabErrorCode::UserCancelled) {
        if (onError) onError(error);
        return;
    }
    Dialog dialog;
    dialog.header = GameEngineLocalization::Translate("ERROR");
    dialog.text = engine::ToUpperInvariant(error.errorMessage);
    dialog.buttons = {"OK"};
    // onError is held back until the button is pressed, so the caller's reaction does not run
    // underneath the dialog. The error is captured by copy because the reference passed in may be
    // gone by then.
    dialog.onButtons = {[onError, error] {
        if (onError) onError(error);
    }};
    dialog.backKeyButton = 0;
    ShowDialog(std::move(dialog));
}

// Asks first and unlinks only from the confirming button. Button 0 keeps the link and calls
// nothing, so onUnlinked does not report a refusal.
template <class T>
void GameEnginePlayerAccount<T>::LoginFlowUnlink(engine::Component* menu, LoginMethod loginMethod,
                                                 std::function<void(bool)> onUnlinked) {
    const std::string name = MethodCaption(loginMethod);
    Dialog dialog;
    dialog.header = GameEngineLocalization::Translate(name);
    dialog.text =
        GameEngineLocalization::Translate("YOUR {0} ACCOUNT WILL BE UNLINKED FROM THIS PROFILE", name);
    dialog.buttons = {GameEngineLocalization::Translate("NO, KEEP {0} LINK", name),
                      GameEngineLocalization::Translate("YES, UNLINK {0}", name)};
    // Made only to carry the menu and the method to the spinner helpers, which take a request. No
    // sign-in is started with it. The callbacks share it, so it lives on after this method has
    // returned.
    auto request = std::make_shared<LoginRequest>(loginMethod, engine::Ref<engine::Component>(menu));
    dialog.onButtons = {[] {},
                        [this, request, loginMethod, onUnlinked] {
                            ShowSpinner(request);
                            if (loginMethod != LoginMethod::Facebook) return;
                            // Both answers hide the spinner before the caller is told. A failure
                            // arrives as false, without the details of the error.
                            UnlinkFacebook(
                                [request, onUnlinked] {
                                    HideSpinner(request);
                                    if (onUnlinked) onUnlinked(true);
                                },
                                [request, onUnlinked](const GameEnginePlayerAccountError&) {
                                    HideSpinner(request);
                                    if (onUnlinked) onUnlinked(false);
                                });
                        }};
    // The back key means button 0, keeping the link, so unlinking always takes an explicit press.
    dialog.backKeyButton = 0;
    ShowDialog(std::move(dialog));
}

// Does no sign-in itself: it records the event for a signed-in player and then opens the login
// menu through the hook.
template <class T>
void GameEnginePlayerAccount<T>::Relogin(engine::Component* menu) {
    if (IsUserLoggedIn()) {
        // Created as an object because a default Json is null. The event is written with an empty
        // body when no hook adds a location.
        engine::Json body = engine::Json::object();
        if (const auto& addLocation = PlayerAccountEconomyHooks::Current().addMenuLocationData)
            addLocation(body);
        WritePlayerEvent("player_relogin", body);
    }
    // Independent of the check above, so the menu also opens for a player who is not signed in.
    // Without the hook or a menu nothing is opened.
    const auto& show = PlayerAccountLoginHooks::Current().showMenu;
    if (show && menu) show(*menu);
}

// ---- debug sign-ins ----

template <class T>
void GameEnginePlayerAccount<T>::DebugSignIn(
    const std::function<void(SignInResultCallback answered, PlayFabErrorCallback failed)>& send,
    LoginResultCallback result, AccountErrorCallback error) {
    // In production this returns without calling send or either callback, so the three debug
    // sign-ins below have no effect there.
    if (buildValues.buildType == GameEngineBuildSettings::BuildType::Production) return;
    // The same method is used for all three debug sign-ins, the custom id included.
    auto login = std::make_shared<LoginRequest>(LoginMethod::DeviceAccount);
    // The caller's callbacks are wrapped before sending, so a debug sign-in reports its outcome
    // through the same SignedIn and SignInFailed handlers that PerformPlayerLogin expects.
    const SignInResultCallback done = SignedIn(std::move(result));
    const PlayFabErrorCallback failed = SignInFailed(std::move(error));
    // send makes the actual request, and both of its answers lead to PerformPlayerLogin. A success
    // passes a result and no error, a failure a null result and the error, so exactly one of the
    // two is present.
    send(
        [this, login, done, failed](const playfab::LoginResult& answer) {
            // The answer is copied into shared ownership because the reference is only good for
            // the length of this callback.
            PerformPlayerLogin(login, done, std::make_shared<const playfab::LoginResult>(answer), failed,
                               std::nullopt);
        },
        [this, login, done, failed](const playfab::PlayFabError& failure) {
            PerformPlayerLogin(login, done, nullptr, failed, failure);
        });
}

// Supplies the Android request and leaves the rest to DebugSignIn. The id is captured by value, so
// the lambda does not depend on the caller's string.
template <class T>
void GameEnginePlayerAccount<T>::DebugLoginAndroid(const std::string& androidDeviceId,
                                                   LoginResultCallback result, AccountErrorCallback error) {
    DebugSignIn(
        [this, androidDeviceId](SignInResultCallback answered, PlayFabErrorCallback failed) {
            playfab::LoginWithAndroidDeviceIDRequest request;
            request.TitleId = buildValues.titleID;
            // An id the title does not know yet gets a new account instead of an error, so a
            // mistyped id signs in to an empty profile.
            request.CreateAccount = true;
            request.AndroidDeviceId = androidDeviceId;
            request.InfoRequestParameters = GetPlayerCombinedInfoParametersForLogin();
            Client().LoginWithAndroidDeviceID(std::move(request), std::move(answered), std::move(failed));
        },
        std::move(result), std::move(error));
}

// Works like the Android form but with a freely chosen id, so it is not tied to any device.
template <class T>
void GameEnginePlayerAccount<T>::DebugLoginCustom(const std::string& customId, LoginResultCallback result,
                                                  AccountErrorCallback error) {
    DebugSignIn(
        [this, customId](SignInResultCallback answered, PlayFabErrorCallback failed) {
            playfab::LoginWithCustomIDRequest request;
            request.TitleId = buildValues.titleID;
            request.CreateAccount = true;
            request.CustomId = customId;
            // Asks for the player's data along with the sign-in, using the same parameters as the
            // other two debug forms, so later steps receive the same kind of result.
            request.InfoRequestParameters = GetPlayerCombinedInfoParametersForLogin();
            Client().LoginWithCustomID(std::move(request), std::move(answered), std::move(failed));
        },
        std::move(result), std::move(error));
}

// The iOS counterpart. The id goes into a field called DeviceId here, while the Android request
// names it AndroidDeviceId.
template <class T>
void GameEnginePlayerAccount<T>::DebugLoginIOS(const std::string& iosDeviceId, LoginResultCallback result,
                                               AccountErrorCallback error) {
    DebugSignIn(
        [this, iosDeviceId](SignInResultCallback answered, PlayFabErrorCallback failed) {
            playfab::LoginWithIOSDeviceIDRequest request;
            request.TitleId = buildValues.titleID;
            request.CreateAccount = true;
            request.DeviceId = iosDeviceId;
            request.InfoRequestParameters = GetPlayerCombinedInfoParametersForLogin();
            Client().LoginWithIOSDeviceID(std::move(request), std::move(answered), std::move(failed));
        },
        std::move(result), std::move(error));
}

// These lines create the members for PlayerAccount, the only account type this list serves. A
// changed signature above has to be repeated here, or the instantiation no longer matches a
// template.
template void GameEnginePlayerAccount<PlayerAccount>::LoginFlowLinkOrLogin(LoginRequestPtr,
                                                                           LoginResultCallback,
                                                                           AccountErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::LinkOrLoginWith(LoginRequestPtr, LoginResultCallback,
                                                                      AccountErrorCallback, bool);
template void GameEnginePlayerAccount<PlayerAccount>::LoginFlowLinkOrLoginError(
    LoginRequestPtr, LoginResultCallback, AccountErrorCallback, const GameEnginePlayerAccountError&);
template void GameEnginePlayerAccount<PlayerAccount>::LoginFlowUnlink(engine::Component*, LoginMethod,
                                                                      std::function<void(bool)>);
template void GameEnginePlayerAccount<PlayerAccount>::Relogin(engine::Component*);
template void GameEnginePlayerAccount<PlayerAccount>::DebugSignIn(
    const std::function<void(SignInResultCallback, PlayFabErrorCallback)>&, LoginResultCallback,
    AccountErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::DebugLoginAndroid(const std::string&,
                                                                        LoginResultCallback,
                                                                        AccountErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::DebugLoginCustom(const std::string&,
                                                                       LoginResultCallback,
                                                                       AccountErrorCallback);
template void GameEnginePlayerAccount<PlayerAccount>::DebugLoginIOS(const std::string&, LoginResultCallback,
                                                                    AccountErrorCallback);

}  // namespace courtrover
