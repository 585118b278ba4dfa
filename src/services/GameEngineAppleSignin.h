#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/GameEngineSingleton.h"
#include "sdk/social/SocialSignIn.h"

namespace courtrover {

// Sign in with Apple: a kept credential while the client still calls it authorised, else a fresh sign-in.
// This platform offers no Apple sign-in to the player (IsSupported), and the account refuses it itself.
class GameEngineAppleSignin : public GameEngineSingleton<GameEngineAppleSignin> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    using LoggedIn = std::function<void(const std::string& token, const std::string& displayName)>;
    using Failed = std::function<void(const std::string& error)>;

    // The client stands for the device's own, so it is the process's.
    static void SetClient(std::shared_ptr<social::SignInWithAppleClient> client) { siwa = std::move(client); }
    static bool IsSupported() { return false; }

    std::string userId;
    // The identity token: never written to the log.
    std::string token;
    std::string displayName;

    void Login(LoggedIn onLoggedIn, Failed onError);
    // The kept credential, when the client still calls it authorised.
    void GetCredentialState(LoggedIn onLoggedIn, Failed onError);

private:
    static inline std::shared_ptr<social::SignInWithAppleClient> siwa;
};

}  // namespace courtrover
