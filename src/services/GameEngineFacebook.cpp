/*
 * Queues the callers of Facebook start-up and login, so that one SDK start or one dialog answers
 * all who wait for it. LogIn passes through Init, and both the token refresh and the friends list
 * are built on LogIn, so their answers may come within the call or later. A queue is taken out
 * whole before its callers are answered. The SDK object is static while the queues and flags
 * belong to the component, so SDK answers check through a Ref that the component still exists.
 */
#include "services/GameEngineFacebook.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "framework/GameEngine.h"
#include "sdk/social/SocialSignIn.h"

namespace courtrover {

namespace {

// The ids of a friends answer's "data", each once; an answer without the list has none.
std::vector<std::string> FriendIds(const std::string& resultJson) {
    std::vector<std::string> ids;
    const auto result = engine::ParseJson(resultJson);
    // Each test guards the next read, so unreadable text or an unexpected shape ends as an empty
    // list.
    if (!result || !result->is_object() || !result->contains("data") || !(*result)["data"].is_array())
        return ids;
    for (const engine::Json& entry : (*result)["data"]) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) continue;
        const std::string id = entry["id"].get<std::string>();
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

}  // namespace

void GameEngineFacebook::Init(InitCallback onResult) {
    if (!service_) {
        if (onResult) onResult(false);
        return;
    }
    if (service_->IsInitialized()) {
        if (onResult) onResult(true);
        return;
    }
    // Queued before the flag is tested, so that a caller who comes during a running start-up is
    // answered with the others.
    if (onResult) onInitialized_.push_back(std::move(onResult));
    if (isInitializing) return;
    isInitializing = true;
    engine::Ref<GameEngineFacebook> self(this);
    service_->Init([self](bool) {
        if (!self) return;
        self->isInitializing = false;
        // The callback's own flag is ignored; the service's state at this moment is what the
        // callers hear.
        const bool initialised = service_ && service_->IsInitialized();
        // The member queue is emptied first, so a callback that calls Init again adds to a new
        // list and not to the one being walked.
        for (const InitCallback& waiting : std::exchange(self->onInitialized_, {}))
            waiting(initialised);
    });
}

void GameEngineFacebook::LogIn(bool forceRelogin, LoginCallback result) {
    engine::Ref<GameEngineFacebook> self(this);
    Init([self, forceRelogin, result = std::move(result)](bool initialised) mutable {
        if (!self || !initialised) {
            if (result) result(false, false, false);
            return;
        }
        // A login that still holds is reused without a dialog, hence refreshed is false.
        if (service_->IsLoggedIn() && !forceRelogin) {
            self->isUserLoggedIn = true;
            if (result) result(true, false, false);
            return;
        }
        if (result) self->onLoggedIn_.push_back(std::move(result));
        if (self->isLoggingIn) return;
        // An earlier cancel answers at once without a dialog, even for a forced relogin, until
        // Logout or ResetCancelState clears it.
        if (self->cancelledInSession) return self->AnswerLogins(true, true);
        self->OpenLoginDialog();
    });
}

void GameEngineFacebook::OpenLoginDialog() {
    // Set before the service is called: an answer given within the call clears the flag, and
    // setting it afterwards would block every later dialog.
    isLoggingIn = true;
    engine::Ref<GameEngineFacebook> self(this);
    service_->LogInWithReadPermissions(kReadPermissions, [self](const social::SignInAnswer& answer) {
        if (!self) return;
        self->isLoggingIn = false;
        // Only ever set here, so a later answer that was not cancelled does not lift an earlier
        // cancel.
        if (answer.cancelled) self->cancelledInSession = true;
        self->AnswerLogins(answer.cancelled, true);
    });
}

void GameEngineFacebook::AnswerLogins(bool cancelled, bool refreshed) {
    // Read afresh from the service, so loggedIn and cancelled are independent: cancelling a forced
    // relogin can give true for both if the service still counts the player as logged in.
    isUserLoggedIn = service_ && service_->IsInitialized() && service_->IsLoggedIn();
    for (const LoginCallback& waiting : std::exchange(onLoggedIn_, {}))
        waiting(isUserLoggedIn, cancelled, refreshed);
}

void GameEngineFacebook::RefreshFacebookAccessToken(bool forceRelogin, TokenCallback onToken) {
    LogIn(forceRelogin, [onToken = std::move(onToken)](bool loggedIn, bool cancelled, bool refreshed) {
        if (!onToken) return;
        // The flags are passed on only when nobody is logged in; otherwise both are false, even
        // after a dialog.
        if (!loggedIn) return onToken({}, cancelled, refreshed);
        // A token that cannot be read is none, whatever the login said.
        onToken(service_ ? service_->AccessToken() : std::string(), false, false);
    });
}

bool GameEngineFacebook::HasUserFriendsPemission() const {
    if (!service_ || !service_->IsLoggedIn() || service_->AccessToken().empty() ||
        simulateNoFriendsPermission)
        return false;
    const std::vector<std::string> permissions = service_->Permissions();
    return std::find(permissions.begin(), permissions.end(), "user_friends") != permissions.end();
}

void GameEngineFacebook::Logout() {
    // The service is told only when somebody is logged in, but the local flags are reset in any
    // case, so the next login may open a dialog again.
    if (service_ && service_->IsLoggedIn()) service_->Logout();
    isUserLoggedIn = false;
    cancelledInSession = false;
}

void GameEngineFacebook::ActivateApp() {
    if (service_ && service_->IsInitialized()) service_->ActivateApp();
}

void GameEngineFacebook::GetFriendsList(std::function<void(std::vector<std::string>)> onDone) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // Tested before LogIn, so that a player without a Facebook account is not shown a login dialog
    // for a friends list.
    if (!account || !account->userProfile.IsFacebookAccount()) {
        if (onDone) onDone({});
        return;
    }
    LogIn(false, [onDone = std::move(onDone)](bool loggedIn, bool, bool) {
        // The login may have been waited for, so the service is tested again before use.
        if (!loggedIn || !service_) {
            if (onDone) onDone({});
            return;
        }
        service_->GraphRequest(
            "/me/friends?fields=id,name", "GET",
            [onDone](const std::string& error, const std::string& resultJson) {
                if (onDone) onDone(error.empty() ? FriendIds(resultJson) : std::vector<std::string>());
            });
    });
}

void GameEngineFacebook::InviteFriends() {
    if (service_)
        service_->AppRequest("Fun realtime basketball action, join " +
                             GameEngine::buildConfiguration().appName + "!");
}

// No callback is passed, so the outcome of a share is not known here.
void GameEngineFacebook::Share() {
    if (!service_) return;
    social::FacebookFeedShare share;
    share.link = kShareLink;
    share.linkName = "Tallpine link";
    share.linkCaption = "Tallpine caption";
    share.linkDescription = "Tallpine description";
    share.picture = kSharePicture;
    service_->FeedShare(share);
}

void GameEngineFacebook::Update() {
    if (service_) service_->Poll(engine::Time::RealtimeSinceStartupAsDouble());
}

}  // namespace courtrover
