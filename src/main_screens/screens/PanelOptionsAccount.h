#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
struct Template;
}  // namespace engine

namespace courtrover {

enum class LoginMethod : int32_t;
class Dialog;
class GameEngineMenu;

namespace layout {
class Node;
}

// The account section of the options: the Facebook link or unlink, the Google and Apple sign-ins, the
// log-out of a registered account, and the request to delete the account or to cancel a pending one. The
// sign-in flows, the log-out and the deletion state are the account's; this section picks the buttons, runs
// the two deletion dialogs and tells the outcome in its screen's spinner.
class PanelOptionsAccount : public engine::Component {
public:
    static layout::Node Layout(std::string name);
    // The two dialogs' templates.
    static void RegisterTemplates();
    static constexpr const char* kDialogDeleteTemplate = "DialogDeleteAccountInformation";
    static constexpr const char* kDialogCancelTemplate = "DialogCancelDeleteAccount";

    static constexpr const char* kConnectFacebookText = "CONNECT TO\nFACEBOOK";
    static constexpr const char* kDisconnectFacebookText = "DISCONNECT FROM\nFACEBOOK";
    static constexpr const char* kLoggingOutText = "LOGGING OUT...";
    static constexpr const char* kDeleteQuestionText =
        "YOU ARE ABOUT TO REQUEST PERMANENT DELETION OF YOUR ACCOUNT AND ALL YOUR PERSONAL INFORMATION. IF "
        "YOU "
        "CLICK \u2018YES\u2019, WE WILL ERASE ALL YOUR ACCOUNT\u2019S DATA, INCLUDING: ACCESS, ALL PURCHASED "
        "AND "
        "GAINED ITEMS, GAME PROGRESS, AND LEVELS.\n\nFOR {0} DAYS YOU CAN CANCEL YOUR REQUEST. AFTER THIS "
        "PERIOD "
        "THE PROCESS CANNOT BE UNDONE! IF YOU RETURN TO THE GAME A NEW ACCOUNT WILL BE CREATED. IF YOUR "
        "ACCOUNT "
        "WAS FLAGGED, YOU WILL NOT BE ABLE TO LINK THE SAME FACEBOOK/GOOGLE/APPLE ID WITH THE NEW ACCOUNT.";
    static constexpr const char* kRequestingDeletionText = "REQUESTING ACCOUNT DELETION";
    static constexpr const char* kScheduledText = "YOUR ACCOUNT IS SCHEDULED FOR DELETION";
    static constexpr const char* kScheduleFailedText =
        "FAILED TO SCHEDULE DELETION REQUEST, PLEASE CONTACT SUPPORT";
    static constexpr const char* kRequestingCancelText = "REQUESTING CANCEL ACCOUNT DELETION";
    static constexpr const char* kCancelledText = "YOUR ACCOUNT DELETION REQUEST HAS BEEN CANCELLED";
    static constexpr const char* kCancelFailedText =
        "FAILED TO SCHEDULE THE CANCELLATION OF YOUR DELETION REQUEST, PLEASE CONTACT SUPPORT";
    static constexpr float kMessageSeconds = 3;

    engine::Ref<engine::Button> buttonAccountFacebook;
    engine::Ref<engine::Text> labelAccountFacebook;
    engine::Ref<engine::Button> buttonAccountApple;
    engine::Ref<engine::Button> buttonAccountGoogle;
    engine::Ref<engine::Button> buttonAccountLogout;
    engine::Ref<engine::Button> buttonAccountDelete;
    const engine::Template* dialogDeleteAccountInformation = nullptr;
    const engine::Template* dialogCancelDeleteAccount = nullptr;
    // The screen whose spinner tells the outcome and which the log-out closes (the options popup).
    engine::Ref<GameEngineMenu> screen;
    // Whether a relogin may close the screen: cleared while a Facebook link or unlink runs, since the
    // relogin a link causes must not close the options under it.
    bool allowRelogin = true;
    // The screen's refresh of its rows after a flow; the section's own buttons when none.
    std::function<void()> onChanged;

    void Awake() override;

    // The section's part of the options' refresh.
    void UpdateButtons();
    // Hidden where the title data names the platform among those without deletion (exact text).
    void SetAccountDeletionButtonVisibility(const std::string& platform);

    void OnAccountFacebookClicked();
    void OnAccountAppleClicked();
    void OnAccountGoogleClicked();
    void OnAccountLogoutClicked();
    void OnAccountDeleteClicked();

    Dialog* ShowDeleteAccountDialog();
    Dialog* ShowCancelAccountDeletionDialog();

private:
    void Changed();
    void ShowMessage(const char* text, float timeout);
    void RequestDeletion();
    void RequestCancellation();
    void OpenSupport();
    void LinkOrLogin(LoginMethod method);
};

}  // namespace courtrover
