#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonFwd.h"

namespace engine {
class Component;
}

namespace courtrover {

enum class LoginMethod : int32_t;

// What the login reaches of the layers above the account: the match's saved state, the simulated
// opponents' pictures, the push-notification service and the screens. They belong to the engine's run: the
// game's composition root fills them as it starts the run (game::RegisterGame, through game::WireLogin), and
// every run starts with none; an empty one means the feature is not there, and the login goes on
// without it.
struct PlayerAccountLoginHooks {
    // The running match's state kept in the local save, read without taking it out, and taking it out.
    std::function<std::optional<engine::Json>()> localGameState;
    std::function<void()> clearLocalGameState;
    // How many profile pictures of that gender ("Male", "Female") the build's simulated opponents have.
    std::function<int32_t(const std::string& gender)> userPicsCount;
    // Registers the device's push token with the back end again for the current account.
    std::function<void()> relinkPushNotifications;
    // Rebuilds the local notification schedule.
    std::function<void()> rescheduleLocalNotifications;
    // The Facebook bridge: whether the build has it, its start (the callback hears whether it is up), the
    // report that the app was opened, a token (a new Facebook login with forceRelogin; empty with cancelled
    // or a failure when there is none), its log-out, and clearing its note that the player cancelled a
    // Facebook login in this run.
    using FacebookTokenCallback =
        std::function<void(const std::string& token, bool cancelled, bool refreshed)>;
    std::function<bool()> facebookSupported;
    std::function<void(std::function<void(bool initialised)> onInitialised)> facebookInit;
    std::function<void()> facebookActivateApp;
    std::function<void(bool forceRelogin, FacebookTokenCallback onToken)> facebookAccessToken;
    std::function<void()> facebookLogout;
    std::function<void()> resetFacebookCancelState;
    // The Google Play Games bridge: a new server auth code, or the bridge's failure.
    std::function<void(std::function<void(const std::string& code)> onCode,
                       std::function<void(const std::string& failure)> onFailure)>
        googleServerAuthCode;
    // The app's icon back to the default one.
    std::function<void()> resetAppIcon;
    // Analytics of a linked identity, by the sign-in method's name.
    std::function<void(LoginMethod method)> linkedAccount;

    // A dialog of the linking flows: its header, text, one to three buttons (left, middle, right; two are
    // left and right) and what each does, and the button the back key acts as.
    struct Dialog {
        std::string header;
        std::string text;
        std::vector<std::string> buttons;
        std::vector<std::function<void()>> onButtons;
        int backKeyButton = -1;
    };
    std::function<void(const Dialog& dialog)> showDialog;
    // Shows the screen through the menu manager.
    std::function<void(engine::Component& menu)> showMenu;
    // Whether the soft login expiry counts on the screen shown now: a menu manager with a current screen,
    // and no screen along its chain of previous screens that ignores the expiry.
    std::function<bool()> loginExpiryCountsOnScreen;

    // The running engine's hooks (made empty at its first use, gone with the engine); without an engine, the
    // process's own.
    static PlayerAccountLoginHooks& Current();
};

}  // namespace courtrover
