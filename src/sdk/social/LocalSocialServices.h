#pragma once

#include <memory>
#include <optional>
#include <string>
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
    bool cancel = false;
    std::optional<std::string> failure;
    double delaySeconds = 0;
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

    void Login(bool forceRelogin, SignInCallback onDone) override;
    void Logout() override { token_.clear(); }
    bool IsLoggedIn() const override { return !token_.empty(); }
    // Nobody collects the figures here; the activations are only counted.
    void ActivateApp() override { ++activations_; }
    void Poll(double nowSeconds) override { answers_.Poll(nowSeconds); }
    int LoginCount() const { return logins_; }
    int ActivationCount() const { return activations_; }

private:
    LocalSocialSettings settings_;
    LocalAnswers answers_;
    std::string token_;
    int logins_ = 0;
    int activations_ = 0;
};

class LocalGooglePlayGamesService : public GooglePlayGamesService {
public:
    explicit LocalGooglePlayGamesService(LocalSocialSettings settings) : settings_(std::move(settings)) {}
    void SetSettings(LocalSocialSettings settings) { settings_ = std::move(settings); }

    void RequestServerAuthCode(SignInCallback onDone) override;
    bool IsSignedIn() const override { return signedIn_; }
    std::string PlayerName() const override { return signedIn_ ? settings_.userName : std::string(); }
    void Poll(double nowSeconds) override { answers_.Poll(nowSeconds); }

private:
    LocalSocialSettings settings_;
    LocalAnswers answers_;
    bool signedIn_ = false;
};

}  // namespace social
