#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/PlayerAccount.h"
#include "framework/GameEngineSingleton.h"

namespace social {
class FacebookService;
}

namespace courtrover {

// The Facebook sign-in service of the game, over the platform's Facebook SDK (src/sdk/social). A build
// without one has no Facebook: every caller hears that it is not supported, and nobody is signed in. Calls
// that come while the SDK is being brought up or a login dialog is open wait for it and hear its answer.
class GameEngineFacebook : public GameEngineSingleton<GameEngineFacebook> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    using InitCallback = std::function<void(bool initialised)>;
    using LoginCallback = std::function<void(bool loggedIn, bool cancelled, bool refreshed)>;
    using TokenCallback = std::function<void(const std::string& token, bool cancelled, bool refreshed)>;

    // Asked for at every login, in this order.
    static inline const std::vector<std::string> kReadPermissions = {"gaming_profile", "gaming_user_picture",
                                                                     "user_friends"};

    // Initialised and signed in, as the last answer of the SDK left it.
    bool isUserLoggedIn = false;
    bool isInitializing = false;
    bool isLoggingIn = false;
    // A tester's switch: the friends permission counts as missing.
    bool simulateNoFriendsPermission = false;
    // The player cancelled a Facebook login in this run: logins answer at once instead of asking again,
    // until the player logs out or starts a login himself.
    bool cancelledInSession = false;

    // The platform's SDK; the program hands it over before the first engine runs. It stands for the
    // device's own SDK, so it is the process's and outlives every engine run, unlike the game's hand-overs.
    static void SetService(std::shared_ptr<social::FacebookService> service) {
        service_ = std::move(service);
    }
    static bool IsSupported() { return static_cast<bool>(service_); }

    // Brings the SDK up once; start-up calls it without a callback and does not wait.
    void Init(InitCallback onResult = {});
    // Logs in with the read permissions (again when forceRelogin) and answers logged in, cancelled and
    // whether a dialog gave a new token.
    void LogIn(bool forceRelogin, LoginCallback result);
    // Logs in and answers the current access token, or an empty one with whether the player cancelled.
    void RefreshFacebookAccessToken(bool forceRelogin, TokenCallback onToken);
    bool HasUserFriendsPemission() const;
    void Logout();
    // Reports an app activation to Facebook; nothing without the platform's Facebook.
    void ActivateApp();
    // The Facebook ids of the player's friends who play, once each; none for a player who is no Facebook
    // account or cannot be logged in, or when Facebook answers an error.
    void GetFriendsList(std::function<void(std::vector<std::string>)> onDone);
    // Invites friends the player picks in Facebook's dialog; the answer is not read.
    void InviteFriends();
    void Share();

    // Where a share points and the picture it shows.
    static constexpr const char* kShareLink = "https://www.tallpine.example/";
    static constexpr const char* kSharePicture =
        "https://content.tallpine.example/icons/courtrover-512x512.png";
    void ResetCancelState() { cancelledInSession = false; }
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
    void OpenLoginDialog();
    // Answers every waiting login and empties the queue first, so that an answer may log in again.
    void AnswerLogins(bool cancelled, bool refreshed);

    std::vector<InitCallback> onInitialized_;
    std::vector<LoginCallback> onLoggedIn_;

    static inline std::shared_ptr<social::FacebookService> service_;
};

}  // namespace courtrover
