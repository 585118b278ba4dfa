#pragma once

#include <functional>
#include <string>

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

// The Facebook login of the device. The owner polls it once a frame; answers come from Poll, one per Login.
class FacebookService {
public:
    virtual ~FacebookService() = default;
    // A fresh login when forceRelogin, else the kept token while it lasts.
    virtual void Login(bool forceRelogin, SignInCallback onDone) = 0;
    virtual void Logout() = 0;
    virtual bool IsLoggedIn() const = 0;
    // Tells Facebook that the app was opened, for its install and engagement figures.
    virtual void ActivateApp() = 0;
    virtual void Poll(double nowSeconds) = 0;
};

// The Google Play Games sign-in of the device: every request answers a new server auth code.
class GooglePlayGamesService {
public:
    virtual ~GooglePlayGamesService() = default;
    virtual void RequestServerAuthCode(SignInCallback onDone) = 0;
    virtual bool IsSignedIn() const = 0;
    // The signed-in player's name; empty while not signed in.
    virtual std::string PlayerName() const = 0;
    virtual void Poll(double nowSeconds) = 0;
};

}  // namespace social
