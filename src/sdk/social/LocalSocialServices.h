#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/social/SocialSignIn.h"

namespace engine {
class HttpOperation;
}

namespace social {

// How a stand-in answers: the player it signs in (none: it cannot sign anyone in), a cancel or a failure
// instead, and a delay before each answer. The credentials come from the back end's identity stand-in
// ("{identityUrl}FacebookLogin", "{identityUrl}GoogleServerAuthCode"), never from the device.
struct LocalSocialSettings {
    // The identity stand-in's address, "http://127.0.0.1:{port}/Identity/".
    std::string identityUrl;
    // The service's id of the player, its name, and for Google its e-mail address.
    std::string userId;
    std::string userName;
    std::string email;
    // Facebook friends of the player, by their Facebook ids.
    std::vector<std::string> friends;
    // Facebook permissions the player declines in the login dialog.
    std::vector<std::string> declinedPermissions;
    bool cancel = false;
    std::optional<std::string> failure;
    double delaySeconds = 0;
    // Google Play Games: the player's picture, and whether the device is the store's PC edition.
    std::string avatarUrl;
    bool runningOnPC = false;
};

// The part both stand-ins share: answers held until their delay has passed.
class LocalAnswers {
public:
    void Hold(const LocalSocialSettings& settings, SignInAnswer answer, SignInCallback onDone);
    // Asks the identity stand-in for a credential; the answer is held as the settings say.
    void Fetch(const LocalSocialSettings& settings, const std::string& call, const std::string& body,
               const std::string& credentialKey, bool refreshed, SignInCallback onDone,
               std::function<void(const std::string&)> keep = {});
    void Poll(double nowSeconds);

private:
    struct Held {
        SignInAnswer answer;
        SignInCallback onDone;
        double delaySeconds = 0;
        std::optional<double> dueSeconds;
    };
    std::vector<std::shared_ptr<Held>> held_;
    // Answers that arrive after the stand-in is gone find this gone too and call nobody.
    std::shared_ptr<LocalAnswers*> self_ = std::make_shared<LocalAnswers*>(this);
};

class LocalFacebookService : public FacebookService {
public:
    explicit LocalFacebookService(LocalSocialSettings settings) : settings_(std::move(settings)) {}
    void SetSettings(LocalSocialSettings settings) { settings_ = std::move(settings); }
    const LocalSocialSettings& Settings() const { return settings_; }

    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  SignInCallback onDone) override;
    void Logout() override {
        token_.clear();
        permissions_.clear();
    }
    bool IsLoggedIn() const override { return !token_.empty(); }
    std::string AccessToken() const override { return token_; }
    // The permissions asked for, less those the settings say the player declined.
    std::vector<std::string> Permissions() const override { return permissions_; }
    // Nobody collects the figures here; the activations are only counted.
    void ActivateApp() override { ++activations_; }
    // "/me/friends?fields=id,name" answers the settings' friends (ids, no names) while logged in; every
    // other request, or one while logged out, answers an error. Each request is written down.
    void GraphRequest(const std::string& path, const std::string& method, GraphCallback onDone) override;
    void AppRequest(const std::string& message) override { appRequests_.push_back(message); }
    void FeedShare(const FacebookFeedShare& share) override { shares_.push_back(share); }
    const std::vector<std::string>& GraphRequests() const { return graphRequests_; }
    const std::vector<std::string>& AppRequests() const { return appRequests_; }
    const std::vector<FacebookFeedShare>& Shares() const { return shares_; }
    void Poll(double nowSeconds) override { answers_.Poll(nowSeconds); }
    int LoginCount() const { return logins_; }
    // The permissions each login dialog asked for, in order.
    const std::vector<std::vector<std::string>>& AskedPermissions() const { return asked_; }
    int ActivationCount() const { return activations_; }

private:
    LocalSocialSettings settings_;
    LocalAnswers answers_;
    std::string token_;
    std::vector<std::string> permissions_;
    std::vector<std::vector<std::string>> asked_;
    std::vector<std::string> graphRequests_;
    std::vector<std::string> appRequests_;
    std::vector<FacebookFeedShare> shares_;
    int logins_ = 0;
    int activations_ = 0;
};

class LocalGooglePlayGamesService : public GooglePlayGamesService {
public:
    explicit LocalGooglePlayGamesService(LocalSocialSettings settings) : settings_(std::move(settings)) {}
    void SetSettings(LocalSocialSettings settings) { settings_ = std::move(settings); }

    void Initialize(const GooglePlayGamesConfiguration& configuration) override {
        configurations_.push_back(configuration);
    }
    void Authenticate(SignInCallback onDone) override;
    void RequestServerAuthCode(SignInCallback onDone) override;
    bool IsSignedIn() const override { return signedIn_; }
    std::string PlayerName() const override { return signedIn_ ? settings_.userName : std::string(); }
    std::string AvatarUrl() const override { return signedIn_ ? settings_.avatarUrl : std::string(); }
    // Only the PC edition's feature is there, and only when the settings say so.
    bool HasSystemFeature(const std::string& feature) override;
    void Poll(double nowSeconds) override { answers_.Poll(nowSeconds); }
    const std::vector<GooglePlayGamesConfiguration>& Configurations() const { return configurations_; }
    int FeatureQueries() const { return featureQueries_; }

private:
    // A cancel, a failure or nobody to sign in; none when the player can be signed in.
    std::optional<SignInAnswer> Refusal() const;

    LocalSocialSettings settings_;
    LocalAnswers answers_;
    bool signedIn_ = false;
    std::vector<GooglePlayGamesConfiguration> configurations_;
    int featureQueries_ = 0;
};

// The Sign in with Apple stand-in: answers at once as scripted and writes every call down.
class LocalSignInWithApple : public SignInWithAppleClient {
public:
    // The state each kept user id is in; a user id not listed is NotFound.
    std::vector<std::pair<std::string, CredentialState>> states;
    LoginAnswer loginAnswer;
    std::vector<std::string> calls;

    void GetCredentialState(const std::string& userId, std::function<void(CredentialState)> onState) override;
    void Login(std::function<void(const LoginAnswer&)> onDone) override;
};

}  // namespace social
