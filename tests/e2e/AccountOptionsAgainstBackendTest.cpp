// The options' account section against the local back end, in a host popup of its own on the main menu:
// which buttons a guest sees and how the title data's platforms hide the deletion (exact text), the
// deletion question with the title data's grace days, the coordinated request stored by the back end, the
// deletion page opened instead of a call when coordination is off, the cancellation of a marked account
// within the grace, and past it the failure told with the mark kept.

#include <gtest/gtest.h>

#include <string>

#include "OnTheMainMenuAgainstBackend.h"
#include "account/DeleteAccountManager.h"
#include "account/GameSettings.h"
#include "backend/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "kit/PlatformFacebook.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/PanelOptionsAccount.h"
#include "sdk/social/LocalSocialServices.h"
#include "ui/Dialog.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/Layout.h"
#include "ui/LayoutBuilder.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

using courtrover::Dialog;
using courtrover::MenuManager;
using courtrover::PanelOptionsAccount;

// A least popup holding the section, as the options popup will.
const courtrover::layout::Node& HostLayout() {
    // Built on the first call and kept for the process, so the returned reference stays valid. The
    // name PanelAccount has to match the one SetUp searches for.
    static const courtrover::layout::Node layout =
        courtrover::layout::ScreenNode<courtrover::Menu>("PopupAccountHost")
            .Child(PanelOptionsAccount::Layout("PanelAccount"));
    return layout;
}

// SetUp builds the host popup beside the main menu, opens it and refreshes the section's buttons.
// The tests then change the live settings or the stored record, press buttons, and judge by the
// top dialog, the host's spinner text and what the back end holds.
class AccountOptionsAgainstBackend : public OnTheMainMenuAgainstBackend {
protected:
    void SetUp() override {
        OnTheMainMenuAgainstBackend::SetUp();
        // A fatal assertion in the base class only leaves the base's SetUp, so without this check
        // the lines below would use a menu manager that may not be there.
        if (HasFatalFailure()) return;
        // The parent is that of the main menu, which makes the popup its sibling in the scene.
        engine::SceneObject& made = courtrover::LayoutBuilder::Build(
            HostLayout(), manager->MenuMain->Owner().GetTransform().Parent());
        host = made.GetComponent<courtrover::Menu>();
        panel = made.GetTransform().Find("PanelAccount")->Owner().GetComponent<PanelOptionsAccount>();
        // Ties the section to its host before the popup opens; the tests read the section's
        // progress from this host's spinner.
        panel->screen = host;
        manager->PushMenu(host);
        ASSERT_TRUE(FramesUntil([&] { return Opened(host); }));
        // The buttons reflect the state at the last UpdateButtons, so a test that changes a
        // condition calls it again before looking.
        panel->UpdateButtons();
    }

    // Returns the account's own settings and not a copy, so an assignment through it is what the
    // section reads next. The title data has to be loaded, as nothing on the way is checked for
    // null.
    courtrover::GameSettingsAccountDeletion& Settings() {
        return *courtrover::PlayerAccount::Instance()->titleData->GameSettings_->AccountDeletion;
    }
    // Null when the top menu is not a dialog, which lets callers poll it while menus change.
    static Dialog* TopDialog() { return dynamic_cast<Dialog*>(MenuManager::Current()->CurrentMenu.Get()); }
    // Without an active spinner the text is empty, so a wait for a certain message also waits for
    // the spinner itself.
    std::string SpinnerText() const {
        return host->IsSpinnerActive() ? host->spinnerCanvas->spinnerPanel->text : std::string();
    }
    // Presses the button and waits for a dialog on top.
    Dialog* DialogOf(const engine::Ref<engine::Button>& button) {
        // The press comes before the wait, and the condition fetches the top dialog anew on each
        // check, since it may appear some frames later. Callers assert the returned pointer before
        // using it.
        Press(button);
        Dialog* dialog = nullptr;
        EXPECT_TRUE(FramesUntil([&] { return (dialog = TopDialog()) && Opened(dialog); }));
        return dialog;
    }
    // Asks the back end's stored record and not the client's state. A player without a record
    // yields null, so the type is tested before the field is read.
    bool Marked() {
        const engine::Json deletion = ReadOnly("AccountDeletion");
        return deletion.is_object() && deletion.value("MarkedForDeletion", false);
    }

    // Both pointers are borrowed from the scene that SetUp built.
    courtrover::Menu* host = nullptr;
    PanelOptionsAccount* panel = nullptr;
};

TEST_F(AccountOptionsAgainstBackend, AGuestHasNoLogOutAndThePlatformListHidesDeletionByExactText) {
    EXPECT_FALSE(panel->buttonAccountLogout->Owner().ActiveSelf());
    EXPECT_FALSE(panel->buttonAccountApple->Owner().ActiveSelf());
    EXPECT_TRUE(panel->buttonAccountDelete->Owner().ActiveSelf());
    EXPECT_FALSE(panel->buttonAccountFacebook->Owner().ActiveSelf()) << "this platform has no Facebook";
    {
        // Facebook counts as present only while this object lives, so the refresh and both checks
        // stay inside its block.
        const testkit::PlatformFacebook facebook;
        panel->UpdateButtons();
        EXPECT_TRUE(panel->buttonAccountFacebook->Owner().ActiveSelf());
        EXPECT_EQ(panel->labelAccountFacebook->GetText(), "CONNECT TO\nFACEBOOK");
    }
    // The match is exact and looks at the whole list: "android" hides the button, "Android" does
    // not, "ios" with "android" does, and an empty list hides nothing.
    const struct {
        std::vector<std::string> platforms;
        bool shown;
    } cases[] = {{{"android"}, false}, {{"Android"}, true}, {{"ios", "android"}, false}, {{}, true}};
    for (const auto& c : cases) {
        // Replaces the whole list, so no case inherits platforms from the one before.
        Settings().DisabledPlatforms = c.platforms;
        panel->UpdateButtons();
        EXPECT_EQ(panel->buttonAccountDelete->Owner().ActiveSelf(), c.shown)
            << testing::PrintToString(c.platforms);
    }
}

TEST_F(AccountOptionsAgainstBackend, TheCoordinatedRequestIsStoredAfterTheQuestionWithTheGraceDays) {
    Dialog* question = DialogOf(panel->buttonAccountDelete);
    ASSERT_TRUE(question);
    EXPECT_EQ(
        question->labelTitle->GetText(),
        "YOU ARE ABOUT TO REQUEST PERMANENT DELETION OF YOUR ACCOUNT AND ALL YOUR PERSONAL INFORMATION. IF "
        "YOU CLICK \u2018YES\u2019, WE WILL ERASE ALL YOUR ACCOUNT\u2019S DATA, INCLUDING: ACCESS, ALL "
        "PURCHASED AND GAINED ITEMS, GAME PROGRESS, AND LEVELS.\n\nFOR 30 DAYS YOU CAN CANCEL YOUR REQUEST. "
        "AFTER THIS PERIOD THE PROCESS CANNOT BE UNDONE! IF YOU RETURN TO THE GAME A NEW ACCOUNT WILL BE "
        "CREATED. IF YOUR ACCOUNT WAS FLAGGED, YOU WILL NOT BE ABLE TO LINK THE SAME FACEBOOK/GOOGLE/APPLE "
        "ID WITH THE NEW ACCOUNT.");
    // Support opens beside the question, which stays.
    question->OnLeftButtonClicked();
    // Gives the dialog a chance to close before the check that it is still the same one on top.
    harness.StepFrames(2);
    EXPECT_EQ(engine::UrlOpener::Current().OpenedUrls().back(), Settings().SupportURL);
    EXPECT_EQ(TopDialog(), question);

    question->OnRightButtonClicked();
    // Checked without stepping a frame: the click itself has to put up the spinner, and the text
    // changes only once the request has been answered.
    EXPECT_EQ(SpinnerText(), "REQUESTING ACCOUNT DELETION");
    ASSERT_TRUE(FramesUntil([&] { return SpinnerText() == "YOUR ACCOUNT IS SCHEDULED FOR DELETION"; }));
    // The mark is checked on both sides, first in the back end's store and then in the client's
    // deletion state.
    EXPECT_TRUE(Marked());
    EXPECT_TRUE(
        courtrover::AccountDeletion::DeleteAccountManager::Instance()->PlayerData()->MarkedForDeletion)
        << "the reply's update key reaches the deletion state";
}

TEST_F(AccountOptionsAgainstBackend, WithoutCoordinationTheDeletionPageOpensAndNothingIsCalled) {
    // Changed in the live settings before the question opens, so the confirmation already sees
    // coordination switched off.
    Settings().IsCoordinatedDeletionEnabled = false;
    Dialog* question = DialogOf(panel->buttonAccountDelete);
    ASSERT_TRUE(question);
    question->OnRightButtonClicked();
    // The absence of a call cannot be waited for, so thirty frames give a mistaken one time to
    // reach the store before it is read.
    harness.StepFrames(30);
    EXPECT_EQ(engine::UrlOpener::Current().OpenedUrls().back(), Settings().DeleteURL);
    EXPECT_EQ(SpinnerText(), "REQUESTING ACCOUNT DELETION");
    EXPECT_TRUE(ReadOnly("AccountDeletion").is_null());
}

TEST_F(AccountOptionsAgainstBackend, AMarkedAccountCancelsWithinTheGraceAndPastItKeepsTheMark) {
    // Puts the same mark into the store and into the client's state, dated the given number of
    // days back. Its assertion leaves only the lambda, hence the ASSERT_NO_FATAL_FAILURE around
    // each use.
    const auto mark = [&](int64_t daysAgo) {
        auto store = server->GetStore().Begin();
        // The store counts in milliseconds. 29 days are 2505600000 of them, more than 32 bits can
        // hold signed, so daysAgo is 64 bits wide to keep the whole product in range.
        const int64_t requested = store.Now() - daysAgo * 24 * 3600 * 1000;
        store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "AccountDeletion",
                          engine::Json{{"MarkedForDeletion", true},
                                       {"DeletionRequests", 1},
                                       {"RequestedUTC", courtrover::backend::FormatUtc(requested)}}
                              .dump());
        // The record is read back just below, so it has to be committed first.
        ASSERT_TRUE(store.Commit());
        // As the next login hands it over.
        courtrover::AccountDeletion::DeleteAccountManager::UserDataTexts texts;
        // The client gets the text read back from the store, so the two sides cannot differ.
        texts["AccountDeletion"] = ReadOnly("AccountDeletion").dump();
        courtrover::AccountDeletion::DeleteAccountManager::Instance()->OnUserDataReceived(texts);
    };
    // With a grace of 30 days, 29 lies just inside it and 31, used further down, just outside.
    ASSERT_NO_FATAL_FAILURE(mark(29));
    Dialog* cancel = DialogOf(panel->buttonAccountDelete);
    ASSERT_TRUE(cancel);
    // rfind with position 0 can match only at the start, so this tests for a prefix and allows the
    // built dialog's name to carry more after the template's.
    EXPECT_EQ(cancel->Owner().Name().rfind(PanelOptionsAccount::kDialogCancelTemplate, 0), 0u)
        << "the cancellation dialog, not the question";
    cancel->OnRightButtonClicked();
    EXPECT_EQ(SpinnerText(), "REQUESTING CANCEL ACCOUNT DELETION");
    ASSERT_TRUE(
        FramesUntil([&] { return SpinnerText() == "YOUR ACCOUNT DELETION REQUEST HAS BEEN CANCELLED"; }));
    EXPECT_FALSE(Marked());

    ASSERT_NO_FATAL_FAILURE(mark(31));
    // The spinner of the first cancellation has to be gone before the button is pressed again, so
    // that its message is not taken for the second answer.
    ASSERT_TRUE(FramesUntil([&] { return !host->IsSpinnerActive(); }));
    cancel = DialogOf(panel->buttonAccountDelete);
    ASSERT_TRUE(cancel);
    cancel->OnRightButtonClicked();
    ASSERT_TRUE(FramesUntil([&] {
        return SpinnerText() ==
               "FAILED TO SCHEDULE THE CANCELLATION OF YOUR DELETION REQUEST, PLEASE CONTACT SUPPORT";
    }));
    // Read from the back end after the failure was told: the refused cancellation must leave the
    // stored mark alone.
    EXPECT_TRUE(Marked());
}

// The Facebook row links the guest, whose section then offers the log-out; the log-out leaves for the
// loading screen, which finds no account for the device and offers the new-user choices.
TEST_F(AccountOptionsAgainstBackend, AfterAFacebookLinkTheLogOutLeadsToTheNewUserChoices) {
    social::LocalSocialSettings settings;
    // Points the identity service at the local server, so the link is made without leaving the
    // machine.
    settings.identityUrl = server->BaseUrl() + "/Identity/";
    settings.userId = "fb-options";
    settings.userName = "Options Owner";
    // Lives to the end of the test, because the link and the later refreshes of the section need
    // the platform to offer Facebook.
    const testkit::PlatformFacebook facebook(settings);
    panel->UpdateButtons();
    Press(panel->buttonAccountFacebook);
    EXPECT_FALSE(panel->allowRelogin) << "the link's relogin must not close the options";
    // The flag goes down for the duration of the link and comes back up when it is over, which
    // makes it the signal to wait for.
    ASSERT_TRUE(FramesUntil([&] { return panel->allowRelogin; }));
    harness.StepFrames(5);
    EXPECT_TRUE(panel->buttonAccountLogout->Owner().ActiveSelf());
    EXPECT_EQ(panel->labelAccountFacebook->GetText(), "DISCONNECT FROM\nFACEBOOK");

    Press(panel->buttonAccountLogout);
    EXPECT_EQ(SpinnerText(), "LOGGING OUT");
    courtrover::MenuLoading* loading = manager->MenuLoading.Get();
    // The panel may not exist yet while the loading screen works, so the pointer is tested before
    // its active state.
    ASSERT_TRUE(FramesUntil([&] { return loading->panelNewUser && loading->panelNewUser->ActiveSelf(); }));
    EXPECT_FALSE(host->IsOpen());
}

}  // namespace
}  // namespace e2e
