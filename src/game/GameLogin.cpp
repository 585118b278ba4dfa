/*
 * Supplies the account's login with what it needs from the match, the social services, the
 * notifications and the screens. WireLogin stores the callbacks, and each finds its service when
 * it is called. Most do nothing or give an empty answer if that service is missing. Dialogs and
 * menus go through the current menu manager, with the account's button numbers translated into the
 * dialog's left, middle and right. The seasons and promotions are set up here as the sources of
 * local notifications.
 */
#include "game/GameLogin.h"

#include <optional>
#include <string>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountLoginHooks.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/PromotionManager.h"
#include "collection/UserPics.h"
#include "competition/SeasonsManager.h"
#include "engine/core/Log.h"
#include "engine/data/Json.h"
#include "match/MatchManager.h"
#include "services/GameEngineFacebook.h"
#include "services/GameEngineGameCenter.h"
#include "services/GameEnginePushNotificationManager.h"
#include "services/LocalNotificationSchedule.h"
#include "ui/Dialog.h"
#include "ui/GameEngineMenu.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/screens/MenuManager.h"

namespace courtrover::game {

namespace {

// The state leaves as JSON, so the account does not handle the match's own type. No manager and no
// saved state both give nullopt.
std::optional<engine::Json> LocalGameState() {
    MatchManager* matches = MatchManager::Instance();
    if (!matches) return std::nullopt;
    std::optional<GameState> state = matches->GetLocalGameState(false);
    if (!state) return std::nullopt;
    return PlayerAccount::ToJson(*state);
}

void ClearLocalGameState() {
    if (MatchManager* matches = MatchManager::Instance()) matches->ClearLocalGameState();
}

// Zero tells the caller that there are no pictures to choose from, so it must not be used as a
// divisor or a random range unchecked.
int32_t UserPicsCount(const std::string& gender) {
    const UserPics* pictures = UserPics::Instance();
    return pictures ? pictures->GetUserPicsCount(gender) : 0;
}

// The soft expiry counts on the current screen unless a screen along its chain ignores it.
bool LoginExpiryCountsOnScreen() {
    const GameEngineMenuManager* manager = GameEngineMenuManager::menuManager.Get();
    // With no current screen there is nothing for the expiry to act on, so it does not count.
    if (!manager || !manager->CurrentMenu) return false;
    for (const GameEngineMenu* menu : GameEngineMenuManager::PreviousMenuChain(manager->CurrentMenu.Get()))
        if (menu->ignoreLoginExpireTime) return false;
    return true;
}

// The linking flows' dialogs through the game's dialog factory: one, two or three buttons.
void ShowAccountDialog(const PlayerAccountLoginHooks::Dialog& spec) {
    MenuManager* manager = MenuManager::Current();
    // Buttons and callbacks are paired by index, so unequal counts or no buttons at all show no
    // dialog. This check is what makes the indexing below valid.
    if (!manager || spec.buttons.empty() || spec.buttons.size() != spec.onButtons.size()) return;
    // Builds the callback for one button. It copies the whole spec, because the dialog calls it
    // after this function has returned and the caller's reference may be gone. A button with an
    // empty callback runs nothing.
    const auto run = [spec](size_t button) {
        return [spec, button](Dialog&) {
            if (spec.onButtons[button]) spec.onButtons[button]();
        };
    };
    Dialog* dialog = nullptr;
    switch (spec.buttons.size()) {
        case 1:
            dialog = manager->ShowDialog(nullptr, spec.header, spec.text, spec.buttons[0], [spec] {
                if (spec.onButtons[0]) spec.onButtons[0]();
            });
            break;
        case 2:
            dialog = manager->ShowDialog(nullptr, spec.header, spec.text, spec.buttons[0], spec.buttons[1],
                                         run(0), run(1));
            break;
        // Reached with three or more buttons, since none was refused above; only the first three
        // are shown.
        default:
            dialog = manager->ShowDialog(nullptr, spec.header, spec.text, spec.buttons[0], spec.buttons[1],
                                         spec.buttons[2], run(0), run(1), run(2));
            break;
    }
    // A negative backKeyButton means that the back key stands for no button, and the dialog keeps
    // its own close behaviour.
    if (!dialog || spec.backKeyButton < 0) return;
    // The last button of a two-button dialog is its right one.
    const size_t back = static_cast<size_t>(spec.backKeyButton);
    // Index 1 is the right button of two but the middle one of three, where index 2 is the right.
    // A single button at index 0 counts as left only, which is why the size is tested too. An
    // index past the buttons sets none of the three flags.
    const bool right = back + 1 == spec.buttons.size() && spec.buttons.size() > 1;
    dialog->onCloseIsLeft = back == 0;
    dialog->onCloseIsMiddle = spec.buttons.size() == 3 && back == 1;
    dialog->onCloseIsRight = right;
}

// The callbacks ask for the service on each call and hold no pointer to it. Callbacks handed in
// are moved on to the service, which then owns them.
void WireSocialServices(PlayerAccountLoginHooks& hooks) {
    hooks.facebookSupported = [] { return GameEngineFacebook::IsSupported(); };
    hooks.facebookInit = [](std::function<void(bool)> onInitialised) {
        if (GameEngineFacebook* facebook = GameEngineFacebook::Instance())
            facebook->Init(std::move(onInitialised));
    };
    hooks.facebookActivateApp = [] {
        if (GameEngineFacebook* facebook = GameEngineFacebook::Instance()) facebook->ActivateApp();
    };
    hooks.facebookAccessToken = [](bool forceRelogin,
                                   PlayerAccountLoginHooks::FacebookTokenCallback onToken) {
        if (GameEngineFacebook* facebook = GameEngineFacebook::Instance())
            facebook->RefreshFacebookAccessToken(forceRelogin, std::move(onToken));
    };
    hooks.facebookLogout = [] {
        if (GameEngineFacebook* facebook = GameEngineFacebook::Instance()) facebook->Logout();
    };
    hooks.resetFacebookCancelState = [] {
        if (GameEngineFacebook* facebook = GameEngineFacebook::Instance()) facebook->ResetCancelState();
    };
    hooks.googleServerAuthCode = [](std::function<void(const std::string&)> onCode,
                                    std::function<void(const std::string&)> onFailure) {
        GameEngineGameCenter* games = GameEngineGameCenter::Instance();
        // A missing service is reported through onFailure, with a text, instead of the request
        // ending in silence.
        if (!games) return onFailure("Google Play Games is not available");
        games->GetGooglePlayAccessToken(std::move(onCode), std::move(onFailure));
    };
    hooks.linkedAccount = [](LoginMethod method) {
        if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->LinkedAccount(method);
    };
}

}  // namespace

// Stores callbacks only; no login, dialog or notification starts here.
void WireLogin() {
    PlayerAccountLoginHooks& hooks = PlayerAccountLoginHooks::Current();
    hooks.localGameState = &LocalGameState;
    hooks.clearLocalGameState = &ClearLocalGameState;
    hooks.userPicsCount = &UserPicsCount;
    hooks.loginExpiryCountsOnScreen = &LoginExpiryCountsOnScreen;
    WireSocialServices(hooks);
    hooks.relinkPushNotifications = [] {
        if (GameEnginePushNotificationManager* push = GameEnginePushNotificationManager::Instance())
            push->RelinkPlayerAccount();
    };
    hooks.rescheduleLocalNotifications = &RescheduleLocalNotifications;
    // Replaces the whole list of sources, so anything added to it before this call is lost. Each
    // source gets the notification manager as an argument and adds its own entries.
    LocalNotificationSources() = {
        [](GameEnginePushNotificationManager& push) {
            const SeasonsManager* seasons = SeasonsManager::InstanceIfAwake();
            if (!seasons) return;
            for (const SeasonNotification& each : seasons->GetLocalPushNotifications()) {
                // A season notification with a fixed time is scheduled for that time; otherwise
                // its delay in seconds is used. The two calls differ only in the type of their
                // first argument.
                if (each.fireAt) {
                    push.AddScheduledLocalPushNotification(*each.fireAt, {each.text});
                } else {
                    push.AddScheduledLocalPushNotification(each.fireInSeconds, {each.text});
                }
            }
        },
        [](GameEnginePushNotificationManager& push) {
            if (const PromotionManager* promotions = PromotionManager::InstanceIfAwake())
                promotions->ScheduleLocalPushNotifications(
                    [&push](int32_t fireInSeconds, const std::string& text) {
                        push.AddScheduledLocalPushNotification(fireInSeconds, std::vector<std::string>{text});
                    });
        }};
    hooks.showDialog = &ShowAccountDialog;
    hooks.showMenu = [](engine::Component& menu) {
        MenuManager* manager = MenuManager::Current();
        // Needs both a menu manager and a component that really is a menu; otherwise the request
        // is dropped.
        if (auto* screen = dynamic_cast<GameEngineMenu*>(&menu); manager && screen) manager->ShowMenu(screen);
    };
}

}  // namespace courtrover::game
