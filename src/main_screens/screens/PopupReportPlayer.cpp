/*
 * Lets the player report another player's name or picture by a mail that the back end prepares and
 * the device opens. A change of a box or of the mail field runs one check that locks or frees the
 * report button. A tap sends the form's state to a server function; its answer either opens the
 * mail and closes the form or, like an error, leaves the form open with a failure text.
 */
#include "main_screens/screens/PopupReportPlayer.h"

#include "account/GameEnginePlayerAccountJson.h"
#include "account/MatchServerRecords.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctions.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "framework/GameEngineLocalization.h"
#include "main_screens/ReportMail.h"
#include "main_screens/screens/MenuMainHelpers.h"

namespace courtrover {

void PopupReportPlayer::Awake() {
    Menu::Awake();
    for (const auto& toggle : {toggleName, toggleImage, toggleComply})
        if (toggle) toggle->onValueChanged.Subscribe(this, [this](bool) { OnValueChanged(); });
    if (inputMail)
        inputMail->onValueChanged.Subscribe(this, [this](const std::string&) { OnValueChanged(); });
}

void PopupReportPlayer::OnMenuOpening() {
    Menu::OnMenuOpening();
    // Cleared without notifying, so no check runs on a half-reset form; the button is therefore
    // locked explicitly below.
    for (const auto& toggle : {toggleName, toggleImage, toggleComply})
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    LockReportButton(true);
}

void PopupReportPlayer::OnValueChanged() {
    const bool name = toggleName && toggleName->IsOn();
    const bool image = toggleImage && toggleImage->IsOn();
    const bool comply = toggleComply && toggleComply->IsOn();
    LockReportButton(!ReportMail::CanSend(name, image, comply, inputMail ? inputMail->GetText() : ""));
}

void PopupReportPlayer::LockReportButton(bool isLocked) {
    if (buttonReport) buttonReport->SetInteractable(!isLocked);
}

void PopupReportPlayer::OnReportClicked() {
    mainmenu::Click();
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account) return;
    ShowSpinner(std::string(kPreparingText), -1);
    // Filled by position, with the picture before the name, the reverse of the CanSend call above;
    // two swapped flags would still compile.
    const ReportPlayerRequest request{inputMail ? inputMail->GetText() : "",
                                      toggleImage && toggleImage->IsOn(), toggleName && toggleName->IsOn(),
                                      playFabId};
    engine::Ref<PopupReportPlayer> self(this);
    account->ExecuteTyped(
        ServerFunctions::ReportPlayer, request,
        [self](const ReportPlayerResult& mail) {
            if (self) self->OnReported(mail);
        },
        [self](const GameEnginePlayerAccountErrorExecute&) {
            if (self) self->OnFailed();
        });
}

// The back end's texts go into the address encoded; an answer whose support address is not one address is
// no mail to open, and the player hears that the report failed.
void PopupReportPlayer::OnReported(const ReportPlayerResult& mail) {
    const auto address = ReportMail::MailtoAddress(mail);
    // The address is tested first, so an empty one is not dereferenced; a device that cannot open
    // it ends as a failure too.
    if (!address || !engine::UrlOpener::Current().OpenUrl(*address)) {
        OnFailed();
        return;
    }
    HideSpinner();
    Close();
}

// Replaces the preparing text and does not close the form, so the player can try again.
void PopupReportPlayer::OnFailed() {
    ShowSpinner(std::string(kFailedText), kFailedSeconds);
}

void PopupReportPlayer::OnCloseClicked() {
    mainmenu::Click();
    Close();
}

// The form is pushed over the profile it reports from.
void PopupReportPlayer::Close() {
    PopMenu();
}

}  // namespace courtrover
