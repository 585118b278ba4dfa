/*
 * Decides which account buttons are visible and carries out their clicks: linking, unlinking,
 * signing in, logging out, and requesting or cancelling deletion. A click starts an asynchronous
 * call on the player account, and its callbacks report through the screen's spinner or refresh the
 * rows through Changed. The delete button first opens one of two dialogs, chosen by whether the
 * account is already marked, and the server is asked only after the dialog's confirm button.
 * Callbacks hold engine references and test them, because the section or its screen may be gone
 * when an answer arrives.
 */
#include "main_screens/screens/PanelOptionsAccount.h"

#include <memory>

#include "account/DeleteAccountManager.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "account/LoginRequest.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "engine/core/Template.h"
#include "engine/device/UrlOpener.h"
#include "engine/text/FormatArg.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineDevice.h"
#include "framework/GameEngineLocalization.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMainHelpers.h"
#include "services/GameEngineFacebook.h"
#include "ui/Dialog.h"
#include "ui/GameEngineMenu.h"
#include "ui/screens/MenuManager.h"

namespace courtrover {

namespace {

PlayerAccount* Account() {
    return PlayerAccount::InstanceIfAwake();
}

const GameSettingsAccountDeletion* DeletionSettings() {
    // The pointer leads into the settings' optional value, so callers fetch it anew for each use
    // instead of keeping it.
    const GameSettings* settings = mainmenu::Settings();
    return settings && settings->AccountDeletion ? &*settings->AccountDeletion : nullptr;
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    // Switches the button's whole scene object, so whatever hangs below the button disappears with
    // it.
    if (button) button->Owner().SetActive(shown);
}

bool FacebookLoggedIn() {
    const PlayerAccount* account = Account();
    return account && account->userProfile.IsFacebookAccountAndLoggedIn();
}

std::string PlatformName() {
    const GameEngineDevice* device = GameEngineDevice::InstanceIfAwake();
    // Without an awake device service the deletion rule is checked against "android".
    return device ? device->platformName : std::string("android");
}

void OpenPage(const std::string& url) {
    if (!url.empty()) engine::UrlOpener::Current().OpenUrl(url);
}

}  // namespace

void PanelOptionsAccount::Awake() {
    // A template assigned beforehand is kept; only an empty pointer is filled by name.
    if (!dialogDeleteAccountInformation)
        dialogDeleteAccountInformation = engine::Templates::Find(kDialogDeleteTemplate);
    if (!dialogCancelDeleteAccount)
        dialogCancelDeleteAccount = engine::Templates::Find(kDialogCancelTemplate);
}

void PanelOptionsAccount::UpdateButtons() {
    if (labelAccountFacebook)
        labelAccountFacebook->SetText(GameEngineLocalization::Translate(
            FacebookLoggedIn() ? kDisconnectFacebookText : kConnectFacebookText));
    // Platform support alone decides whether this button shows; the login state changes just its
    // caption, since the same button connects and disconnects.
    SetShown(buttonAccountFacebook, GameEngineFacebook::IsSupported());
    SetShown(buttonAccountApple, false);
    SetShown(buttonAccountGoogle, false);
    SetShown(buttonAccountLogout, false);
    const PlayerAccount* account = Account();
    const GameSettings* settings = mainmenu::Settings();
    // Google needs the setting, an account not yet tied to Google Play, and a build that supports
    // the sign-in; if one is missing, the button stays hidden as set above.
    SetShown(buttonAccountGoogle, settings && settings->EnableGoogleSignIn && account &&
                                      !account->userProfile.IsGooglePlayAccount() &&
                                      GameEngine::buildConfiguration().isGoogleSigninSupported());
    SetAccountDeletionButtonVisibility(PlatformName());
    SetShown(buttonAccountLogout, account && !account->IsGuest());
}

void PanelOptionsAccount::SetAccountDeletionButtonVisibility(const std::string& platform) {
    const GameSettingsAccountDeletion* deletion = DeletionSettings();
    // Deletion is offered by default: without deletion settings the button shows, and only a
    // platform named there hides it.
    SetShown(buttonAccountDelete, !(deletion && deletion->IsDisabledForPlatform(platform)));
}

void PanelOptionsAccount::Changed() {
    // The callback replaces the section's own refresh, so when one is set, these buttons are
    // updated only if it calls UpdateButtons itself.
    if (onChanged)
        onChanged();
    else
        UpdateButtons();
}

// A caller passing -1 takes the message down itself: the log-out hides the spinner, and the
// deletion request replaces its text with the outcome.
void PanelOptionsAccount::ShowMessage(const char* text, float timeout) {
    // The spinner translates what it shows.
    if (screen) screen->ShowSpinner(std::string(text), timeout);
}

void PanelOptionsAccount::OnAccountFacebookClicked() {
    mainmenu::Click();
    PlayerAccount* account = Account();
    if (!account) return;
    // Cleared after the account test, so that a click without an account leaves the flag as it
    // was.
    allowRelogin = false;
    engine::Ref<PanelOptionsAccount> self(this);
    if (FacebookLoggedIn()) {
        // The result is ignored: the rows are refreshed and the relogin is allowed again whether
        // or not the unlink succeeded.
        account->LoginFlowUnlink(screen.Get(), LoginMethod::Facebook, [self](bool) {
            if (!self) return;
            self->Changed();
            self->allowRelogin = true;
        });
        return;
    }
    LinkOrLogin(LoginMethod::Facebook);
}

void PanelOptionsAccount::OnAccountAppleClicked() {
    mainmenu::Click();
    LinkOrLogin(LoginMethod::Apple);
}

void PanelOptionsAccount::OnAccountGoogleClicked() {
    mainmenu::Click();
    LinkOrLogin(LoginMethod::Google);
}

// Errors are shown by the account's own flows; only a success refreshes the section. The relogin a link
// causes has happened by then.
void PanelOptionsAccount::LinkOrLogin(LoginMethod method) {
    PlayerAccount* account = Account();
    if (!account) return;
    engine::Ref<PanelOptionsAccount> self(this);
    account->LoginFlowLinkOrLogin(
        std::make_shared<LoginRequest>(method, engine::Ref<engine::Component>(screen.Get())),
        [self](const GameEnginePlayerAccountLoginResult&) {
            if (!self) return;
            // The refresh comes before the flag is set, so an onChanged callback that reads
            // allowRelogin still sees the value held during the flow.
            self->Changed();
            self->allowRelogin = true;
        },
        [](const GameEnginePlayerAccountError&) {});
}

void PanelOptionsAccount::OnAccountLogoutClicked() {
    mainmenu::Click();
    PlayerAccount* account = Account();
    if (!account) return;
    ShowMessage(kLoggingOutText, -1);
    // The callbacks hold the screen and not this section, so the spinner can be hidden even if the
    // section is destroyed first.
    engine::Ref<GameEngineMenu> host = screen;
    account->LogOut(
        false,
        [host](const GameEnginePlayerAccountLogOutResult&) {
            if (host) host->HideSpinner();
            // The loading screen signs in anew; it takes the screens' place, the options with them.
            MenuManager* manager = MenuManager::Current();
            if (manager && manager->MenuLoading) manager->ShowMenu(manager->MenuLoading.Get());
        },
        [host](auto&&...) {
            // A failed log-out only removes the spinner; the player stays on the current screen.
            if (host) host->HideSpinner();
        });
}

void PanelOptionsAccount::OnAccountDeleteClicked() {
    mainmenu::Click();
    const auto* deletion = AccountDeletion::DeleteAccountManager::InstanceIfAwake();
    // With no manager awake or no player data yet, the account counts as unmarked and the delete
    // question is shown.
    const bool marked = deletion && deletion->PlayerData() && deletion->PlayerData()->MarkedForDeletion;
    if (marked)
        ShowCancelAccountDeletionDialog();
    else
        ShowDeleteAccountDialog();
}

void PanelOptionsAccount::OpenSupport() {
    if (const GameSettingsAccountDeletion* deletion = DeletionSettings()) OpenPage(deletion->SupportURL);
}

Dialog* PanelOptionsAccount::ShowDeleteAccountDialog() {
    MenuManager* manager = MenuManager::Current();
    if (!manager) return nullptr;
    engine::Ref<PanelOptionsAccount> self(this);
    // The first callback belongs to the support button, the second to the confirming one; the
    // cancellation dialog below keeps the same order.
    Dialog* dialog = manager->ShowDialog(
        dialogDeleteAccountInformation,
        [self](Dialog&) {
            if (self) self->OpenSupport();
        },
        [self](Dialog&) {
            if (self) self->RequestDeletion();
        });
    if (!dialog) return nullptr;
    // Support is asked beside the question, which stays open.
    dialog->dontCloseOnLeftClick = true;
    const GameSettingsAccountDeletion* deletion = DeletionSettings();
    // Fills the {0} of the question: a GraceDays of 14 gives "FOR 14 DAYS", and missing settings
    // give 0. The text is set here because the template cannot know the number.
    const engine::FormatArg days[] = {deletion ? deletion->GraceDays : 0};
    if (dialog->labelTitle)
        dialog->labelTitle->SetText(GameEngineLocalization::Translate(kDeleteQuestionText, days));
    return dialog;
}

void PanelOptionsAccount::RequestDeletion() {
    // This timed message serves the paths that return early, where no answer will come to replace
    // it.
    ShowMessage(kRequestingDeletionText, kMessageSeconds);
    const GameSettingsAccountDeletion* deletion = DeletionSettings();
    if (!deletion || !deletion->IsCoordinatedDeletionEnabled) {
        // Without coordinated deletion the request is made on a web page and no server function is
        // called.
        if (deletion) OpenPage(deletion->DeleteURL);
        return;
    }
    PlayerAccount* account = Account();
    if (!account) return;
    // Shown again without the short limit, now that a server answer will replace it.
    ShowMessage(kRequestingDeletionText, -1);
    engine::Ref<PanelOptionsAccount> self(this);
    account->ExecuteTyped(
        ServerFunctions::DeleteAccount, NoArguments{},
        [self](const engine::Json&) {
            if (self) self->ShowMessage(kScheduledText, kMessageSeconds);
        },
        [self](const GameEnginePlayerAccountErrorExecute&) {
            if (self) self->ShowMessage(kScheduleFailedText, kMessageSeconds);
        });
}

Dialog* PanelOptionsAccount::ShowCancelAccountDeletionDialog() {
    MenuManager* manager = MenuManager::Current();
    if (!manager) return nullptr;
    engine::Ref<PanelOptionsAccount> self(this);
    // This dialog's text is fixed in its template, so nothing is filled in after opening it.
    return manager->ShowDialog(
        dialogCancelDeleteAccount,
        [self](Dialog&) {
            if (self) self->OpenSupport();
        },
        [self](Dialog&) {
            if (self) self->RequestCancellation();
        });
}

void PanelOptionsAccount::RequestCancellation() {
    PlayerAccount* account = Account();
    // Tested before the message, so that no request is announced when there is no account to send
    // it.
    if (!account) return;
    ShowMessage(kRequestingCancelText, kMessageSeconds);
    engine::Ref<PanelOptionsAccount> self(this);
    account->ExecuteTyped(
        ServerFunctions::CancelDeletionRequest, NoArguments{},
        [self](const engine::Json&) {
            if (self) self->ShowMessage(kCancelledText, kMessageSeconds);
        },
        [self](const GameEnginePlayerAccountErrorExecute&) {
            if (self) self->ShowMessage(kCancelFailedText, kMessageSeconds);
        });
}

}  // namespace courtrover
