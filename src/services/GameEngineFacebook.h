#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "account/PlayerAccount.h"
#include "framework/GameEngineSingleton.h"

namespace social {
class FacebookService;
}

namespace courtrover {

// The Facebook sign-in service of the game, over the platform's Facebook login (src/sdk/social). A build
// without one has no Facebook: every caller hears that it is not supported, and nobody is signed in.
class GameEngineFacebook : public GameEngineSingleton<GameEngineFacebook> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    using TokenCallback = std::function<void(const std::string& token, bool cancelled, bool refreshed)>;

    // Initialised and signed in.
    bool isUserLoggedIn = false;
    // The player cancelled a Facebook login in this run.
    bool cancelledInThisRun = false;

    // The platform's login; the program hands it over before the first engine runs. It stands for the
    // device's own login, so it is the process's and outlives every engine run, unlike the game's hand-overs.
    static void SetService(std::shared_ptr<social::FacebookService> service) {
        service_ = std::move(service);
    }
    static bool IsSupported() { return static_cast<bool>(service_); }

    // Start-up calls it without a callback and does not wait.
    void Init(std::function<void(bool)> onResult = {}) {
        if (onResult) onResult(IsSupported());
    }
    // Signs in to Facebook (a fresh login with forceRelogin) and answers its token, or an empty one with
    // whether the player cancelled.
    void RefreshFacebookAccessToken(bool forceRelogin, TokenCallback onToken);
    void Logout();
    // Reports an app activation to Facebook; nothing without the platform's Facebook.
    void ActivateApp();
    void ResetCancelState() { cancelledInThisRun = false; }
    void Update() override;

    // The title data's Facebook picture URL of an id; empty without the title data's settings.
    static std::string GetProfileImageURL(const std::string& facebookID) {
        const PlayerAccountTitleDataFacebook* settings = Settings();
        return settings ? settings->GetProfileImageURL(facebookID) : std::string();
    }
    static bool IsFacebookAvatarURL(const std::string& url) {
        const PlayerAccountTitleDataFacebook* settings = Settings();
        return settings && settings->IsFacebookAvatarURL(url);
    }

private:
    static const PlayerAccountTitleDataFacebook* Settings() {
        const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
        return account && account->titleData && account->titleData->Facebook ? &*account->titleData->Facebook
                                                                             : nullptr;
    }

    static inline std::shared_ptr<social::FacebookService> service_;
};

}  // namespace courtrover
