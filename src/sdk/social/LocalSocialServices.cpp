/*
 * Plays the Facebook, Google Play Games and Apple sign-in services from preset values. Facebook
 * and Google answers pass through LocalAnswers: a refusal or plain success is held at once, a
 * credential is first fetched over HTTP, and both reach the caller from Poll after their delay.
 * Graph requests and the Apple calls answer inside the call itself. A Graph request needs an
 * earlier Facebook login whose fetch succeeded, since that sets the token.
 */
#include "sdk/social/LocalSocialServices.h"

#include <algorithm>
#include <utility>

#include "engine/data/Json.h"
#include "engine/net/HttpOperation.h"
#include "engine/net/Net.h"

namespace social {

namespace {
SignInAnswer Cancelled() {
    SignInAnswer answer;
    answer.cancelled = true;
    return answer;
}
SignInAnswer Failed(std::string error) {
    SignInAnswer answer;
    answer.error = std::move(error);
    return answer;
}
}  // namespace

// No clock is passed in, so the due time stays unset until Poll first sees the entry.
void LocalAnswers::Hold(const LocalSocialSettings& settings, SignInAnswer answer, SignInCallback onDone) {
    auto held = std::make_shared<Held>();
    held->answer = std::move(answer);
    held->onDone = std::move(onDone);
    held->delaySeconds = settings.delaySeconds;
    held_.push_back(std::move(held));
}

// Posts to identityUrl + call and takes the text under data. With credentialKey "AccessToken", the
// reply {"data":{"AccessToken":"abc"}} gives the credential "abc". The delay starts only after the
// reply, and keep runs before it, so the service's own state changes earlier than the caller
// hears.
void LocalAnswers::Fetch(const LocalSocialSettings& settings, const std::string& call,
                         const std::string& body, const std::string& credentialKey, bool refreshed,
                         SignInCallback onDone, std::function<void(const std::string&)> keep) {
    engine::HttpRequest request;
    request.method = "POST";
    request.url = settings.identityUrl + call;
    request.headers.push_back({"Content-Type", "application/json"});
    request.body = body;
    request.timeoutSeconds = 10;
    auto operation = engine::Net::Send(std::move(request));
    // The weak pointer lets a reply that outlives this object be dropped, in which case onDone is
    // not called. The settings are captured by copy, so the reply uses those of the time of the
    // call.
    operation->OnCompleted([self = std::weak_ptr<LocalAnswers*>(self_), settings, credentialKey, refreshed,
                            onDone = std::move(onDone), keep = std::move(keep)](engine::HttpOperation& done) {
        const auto alive = self.lock();
        if (!alive) return;
        SignInAnswer answer;
        const auto parsed = engine::ParseJson(done.Response().body);
        const engine::Json* data = parsed && parsed->contains("data") ? &(*parsed)["data"] : nullptr;
        // A status other than 200, unreadable JSON and a missing or non-text credential all end in
        // the same error, which is held like a success.
        if (done.Response().responseCode == 200 && data && data->contains(credentialKey) &&
            (*data)[credentialKey].is_string()) {
            answer.credential = (*data)[credentialKey].get<std::string>();
            answer.refreshed = refreshed;
            if (keep) keep(answer.credential);
        } else {
            answer.error = "The identity service did not answer";
        }
        (*alive)->Hold(settings, std::move(answer), onDone);
    });
}

void LocalAnswers::Poll(double nowSeconds) {
    // Due entries leave held_ before any callback runs: a callback may sign in again, and the
    // push_back in Hold would invalidate the iterator.
    std::vector<std::shared_ptr<Held>> due;
    for (auto it = held_.begin(); it != held_.end();) {
        Held& held = **it;
        if (!held.dueSeconds) held.dueSeconds = nowSeconds + held.delaySeconds;
        if (*held.dueSeconds <= nowSeconds) {
            due.push_back(*it);
            it = held_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& held : due)
        if (held->onDone) held->onDone(held->answer);
}

void LocalFacebookService::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                    SignInCallback onDone) {
    ++logins_;
    asked_.push_back(permissions);
    // Cancel wins over failure, and failure over an empty user id. None of these refusals touches
    // the token or permissions of an earlier login.
    if (settings_.cancel) return answers_.Hold(settings_, Cancelled(), std::move(onDone));
    if (settings_.failure) return answers_.Hold(settings_, Failed(*settings_.failure), std::move(onDone));
    if (settings_.userId.empty())
        return answers_.Hold(settings_, Failed("Nobody to sign in"), std::move(onDone));
    const engine::Json body = {
        {"FacebookId", settings_.userId}, {"Name", settings_.userName}, {"Friends", settings_.friends}};
    std::vector<std::string> granted;
    // Asked for public_profile and user_friends with user_friends declined, the login still
    // succeeds and grants public_profile alone.
    for (const std::string& permission : permissions)
        if (std::find(settings_.declinedPermissions.begin(), settings_.declinedPermissions.end(),
                      permission) == settings_.declinedPermissions.end())
            granted.push_back(permission);
    answers_.Fetch(settings_, "FacebookLogin", body.dump(), "AccessToken", true, std::move(onDone),
                   [this, granted = std::move(granted)](const std::string& token) {
                       token_ = token;
                       permissions_ = granted;
                   });
}

void LocalFacebookService::GraphRequest(const std::string& path, const std::string& method,
                                        GraphCallback onDone) {
    graphRequests_.push_back(method + " " + path);
    if (!onDone) return;
    if (token_.empty()) return onDone("Not logged in", "");
    // The path is compared as exact text, so even the same fields in another order are an unknown
    // request.
    if (path != "/me/friends?fields=id,name" || method != "GET") return onDone("Unknown request", "");
    engine::Json data = engine::Json::array();
    for (const std::string& id : settings_.friends)
        data.push_back({{"id", id}, {"name", ""}});
    onDone("", engine::Json{{"data", std::move(data)}}.dump());
}

// The check shared by both sign-in calls; nullopt means go ahead.
std::optional<SignInAnswer> LocalGooglePlayGamesService::Refusal() const {
    if (settings_.cancel) return Cancelled();
    if (settings_.failure) return Failed(*settings_.failure);
    if (settings_.userId.empty()) return Failed("Nobody to sign in");
    return std::nullopt;
}

void LocalGooglePlayGamesService::Authenticate(SignInCallback onDone) {
    if (auto refused = Refusal()) return answers_.Hold(settings_, std::move(*refused), std::move(onDone));
    // The flag is set when Poll delivers the answer, so the player does not count as signed in
    // during the delay.
    answers_.Hold(settings_, SignInAnswer{}, [this, onDone = std::move(onDone)](const SignInAnswer& answer) {
        signedIn_ = true;
        if (onDone) onDone(answer);
    });
}

bool LocalGooglePlayGamesService::HasSystemFeature(const std::string& feature) {
    ++featureQueries_;
    return settings_.runningOnPC && feature == "com.google.android.play.feature.HPE_EXPERIENCE";
}

void LocalSignInWithApple::GetCredentialState(const std::string& userId,
                                              std::function<void(CredentialState)> onState) {
    calls.push_back("GetCredentialState " + userId);
    CredentialState state = CredentialState::NotFound;
    // The loop does not stop at a match, so with duplicate ids the last entry wins; an unknown id
    // stays NotFound.
    for (const auto& [id, kept] : states)
        if (id == userId) state = kept;
    if (onState) onState(state);
}

void LocalSignInWithApple::Login(std::function<void(const LoginAnswer&)> onDone) {
    calls.push_back("Login");
    if (onDone) onDone(loginAnswer);
}

// Does not need Authenticate first: a fetched code marks the player as signed in by itself.
void LocalGooglePlayGamesService::RequestServerAuthCode(SignInCallback onDone) {
    if (auto refused = Refusal()) return answers_.Hold(settings_, std::move(*refused), std::move(onDone));
    const engine::Json body = {
        {"GoogleId", settings_.userId}, {"Name", settings_.userName}, {"Email", settings_.email}};
    answers_.Fetch(settings_, "GoogleServerAuthCode", body.dump(), "ServerAuthCode", true, std::move(onDone),
                   [this](const std::string&) { signedIn_ = true; });
}

}  // namespace social
