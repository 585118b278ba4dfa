#pragma once

#include <functional>
#include <string>
#include <vector>

namespace social {

// A social service's answer to a sign-in: its credential (a Facebook access token, a Google Play Games
// server auth code), or none with the reason.
struct SignInAnswer {
    std::string credential;
    bool cancelled = false;
    // The service made a new credential rather than handing back the one it kept.
    bool refreshed = false;
    // Why there is no credential when the player did not cancel.
    std::string error;
};

using SignInCallback = std::function<void(const SignInAnswer& answer)>;

// A feed share as Facebook's share dialog takes it; empty fields are left out.
struct FacebookFeedShare {
    std::string toId;
    std::string link;
    std::string linkName;
    std::string linkCaption;
    std::string linkDescription;
    std::string picture;
    std::string mediaSource;
};

// A Graph API answer: its error (empty when there is none) and its result as JSON text.
using GraphCallback = std::function<void(const std::string& error, const std::string& resultJson)>;

// The Facebook SDK of the device. The owner polls it once a frame; answers come from Poll, one per call.
class FacebookService {
public:
    virtual ~FacebookService() = default;
    // Brings the SDK up; answers whether it is up. A service that needs nothing is up from the start.
    virtual void Init(std::function<void(bool initialised)> onDone) {
        if (onDone) onDone(true);
    }
    virtual bool IsInitialized() const { return true; }
    // Opens the login dialog asking for the read permissions; its answer carries the new access token.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          SignInCallback onDone) = 0;
    virtual void Logout() = 0;
    virtual bool IsLoggedIn() const = 0;
    // The current access token and the permissions it holds; empty while there is none.
    virtual std::string AccessToken() const = 0;
    virtual std::vector<std::string> Permissions() const { return {}; }
    // Tells Facebook that the app was opened, for its install and engagement figures.
    virtual void ActivateApp() = 0;
    // A Graph API request of the logged-in player ("/me/friends?fields=id,name", "GET").
    virtual void GraphRequest(const std::string& /*path*/, const std::string& /*method*/,
                              GraphCallback onDone) {
        if (onDone) onDone("Graph requests are not supported", "");
    }
    // An app request to friends the player picks in Facebook's own dialog.
    virtual void AppRequest(const std::string& /*message*/) {}
    virtual void FeedShare(const FacebookFeedShare& /*share*/) {}
    virtual void Poll(double nowSeconds) = 0;
};

// How the game sets up Google Play Games before it is used.
struct GooglePlayGamesConfiguration {
    std::vector<std::string> scopes;
    bool requestServerAuthCode = false;
    bool forceRefresh = false;
};

// The Google Play Games sign-in of the device: every code request answers a new server auth code.
class GooglePlayGamesService {
public:
    virtual ~GooglePlayGamesService() = default;
    // Set up and made the platform's games service.
    virtual void Initialize(const GooglePlayGamesConfiguration& /*configuration*/) {}
    // Signs the player in; the answer carries no credential, only a cancel or the reason of a failure.
    virtual void Authenticate(SignInCallback onDone) = 0;
    virtual void RequestServerAuthCode(SignInCallback onDone) = 0;
    virtual bool IsSignedIn() const = 0;
    // The signed-in player's name; empty while not signed in.
    virtual std::string PlayerName() const = 0;
    // The signed-in player's picture; empty while not signed in.
    virtual std::string AvatarUrl() const { return {}; }
    // Whether the device has the system feature (its package manager's answer).
    virtual bool HasSystemFeature(const std::string& /*feature*/) { return false; }
    virtual void Poll(double nowSeconds) = 0;
};

// The Sign in with Apple client: the state of a kept credential and a fresh sign-in.
class SignInWithAppleClient {
public:
    enum class CredentialState { Revoked = 0, Authorized = 1, NotFound = 2 };
    struct LoginAnswer {
        std::string userId;
        std::string identityToken;
        std::string displayName;
        // Not empty when the sign-in failed.
        std::string error;
    };

    virtual ~SignInWithAppleClient() = default;
    virtual void GetCredentialState(const std::string& userId,
                                    std::function<void(CredentialState)> onState) = 0;
    virtual void Login(std::function<void(const LoginAnswer&)> onDone) = 0;
};

}  // namespace social
