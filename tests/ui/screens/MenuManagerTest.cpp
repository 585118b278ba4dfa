/*
 * Drives the menu manager through its public calls and reads the outcome from its current menu,
 * the dialog's fields and a shared log of strings. Dialog templates are built in code, registered
 * by name and handed to the manager in the set-up, so the dialog tests know beforehand which
 * captions and flags they start from. Callbacks given to the manager write to the log, and its
 * content shows which of them ran. Effects that are immediate are checked straight after the call,
 * while those that need a screen to open or close are checked once Settle has run frames. The two
 * larger tables hold functions that take the manager as an argument, because they exist before any
 * fixture does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

#include "account/GameEngineConnectivity.h"
#include "collection/screens/MenuCloth.h"
#include "collection/screens/PopupPiggyExplode.h"
#include "competition/screens/PopUpLevelUp.h"
#include "competition/screens/PopupRewardLeague.h"
#include "debug/Autoplay.h"
#include "engine/anim/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "kit/CaseNames.h"
#include "main_screens/screens/PopupRewardAchievement.h"
#include "match/Ball.h"
#include "match_presentation/PreviewTemplates.h"
#include "match_presentation/RenderVolumePlayer.h"
#include "match_screens/screens/MenuMatch.h"
#include "shop/ShopItem.h"
#include "shop/screens/DialogConfirmPurchase.h"
#include "shop/screens/PopupPackOpen.h"
#include "shop/screens/PopupShop.h"
#include "ui/Dialog.h"
#include "ui/GameEngineKeys.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/MenuFixture.h"
#include "ui/screens/MenuManager.h"

namespace uitest {
namespace {

using courtrover::CardPack;
using courtrover::Dialog;
using courtrover::MenuManager;
using testing::ElementsAre;

// A dialog template: a header, a title, three captioned button panels, a back key that acts as the close
// action, and the back key set to act as the right button.
void BuildDialog(engine::SceneObject& root, const std::string& header) {
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::CanvasGroup>();
    root.AddComponent<engine::Animator>().SetController("screen");
    auto& dialog = root.AddComponent<Dialog>();
    // Captions are children of the dialog's root. The panel fields further down are set to the
    // very objects that carry the button captions, so hiding a panel hides its caption too, while
    // the caption's text can still be read.
    auto label = [&root](const std::string& name, const std::string& text) {
        auto& object = engine::SceneObject::CreateWithRect(name);
        object.GetTransform().SetParent(&root.GetTransform(), false);
        auto& caption = object.AddComponent<engine::Text>();
        caption.SetText(text);
        return &caption;
    };
    dialog.labelHeader = label("Header", header);
    dialog.labelTitle = label("Title", "TplTitle");
    dialog.labelButtonLeft = label("PanelLeft", "L");
    dialog.labelButtonMiddle = label("PanelMiddle", "M");
    dialog.labelButtonRight = label("PanelRight", "R");
    dialog.panelButtonLeft = dialog.labelButtonLeft->Owner();
    dialog.panelButtonMiddle = dialog.labelButtonMiddle->Owner();
    dialog.panelButtonRight = dialog.labelButtonRight->Owner();
    // Every factory case expects this flag to be still on, which shows that the factory adds a
    // flag of its own and does not clear the template's.
    dialog.onCloseIsRight = true;
    // The handler keeps a Ref and tests it before the call instead of using the local reference,
    // so a back key heard once the dialog is gone does nothing.
    engine::Ref<Dialog> self(dialog);
    root.AddComponent<courtrover::GameEngineBackKey>().onKeyDown.Subscribe([self] {
        if (self) self->OnCloseClicked();
    });
}

// Registers a builder under the name and returns the template found by that name. The builder
// captures the header and the purchase flag by value, so it does not depend on this call's
// arguments staying alive. The same name is registered again by each test's set-up, and four times
// within the first factory case, so registering a name twice has to be harmless.
const engine::Template& RegisteredDialog(const std::string& name, const std::string& header,
                                         bool purchase = false) {
    engine::Templates::Register(name, [header, purchase](engine::SceneObject& root) {
        BuildDialog(root, header);
        // Added after BuildDialog, so the Dialog component is already on the root when this one
        // arrives.
        if (purchase) root.AddComponent<courtrover::DialogConfirmPurchase>();
    });
    return *engine::Templates::Find(name);
}

// Gives the manager three default templates. Their headers differ, so a test can tell from the
// header caption alone which template a dialog came from: "TplHeader", "SingleHeader" or
// "ConfirmHeader".
class MenuManagerTest : public MenuFixtureOf<MenuManager> {
protected:
    void SetUp() override {
        // Goes first, since the lines below write through the manager pointer that the base
        // fixture provides.
        MenuFixtureOf::SetUp();
        manager->Dialog = &RegisteredDialog("MenuTestDialog", "TplHeader");
        manager->DialogSingleClose = &RegisteredDialog("MenuTestSingleClose", "SingleHeader");
        manager->DialogConfirmPurchaseTemplate = &RegisteredDialog("MenuTestConfirm", "ConfirmHeader", true);
    }

    template <class T>
    T& MakeScreen(const std::string& name) {
        return MakeScreenObject<T>(root.GetTransform(), name);
    }

    // Holds Escape down for one frame and up for the next. Without the step in between, the key
    // would be reported up again before any frame had run with it down. A dialog hears it through
    // its back key component, which calls OnCloseClicked.
    void PressBack() {
        engine::Input::ReportKey(engine::KeyCode::Escape, true);
        harness.Step();
        engine::Input::ReportKey(engine::KeyCode::Escape, false);
        harness.Step();
    }
};

// ---- the dialog factory ----

using Open = std::function<Dialog*(MenuManager&, std::vector<std::string>&)>;

// One way of opening a dialog and what it must look like. The test calls open four times for a
// case, once to inspect the dialog and once for each button, so it must give a new dialog each
// time and keep no state. The log is a parameter because the table outlives any single test's log.
struct FactoryCase {
    Open open;
    // Header, title, left, middle and right captions.
    std::array<std::string, 5> texts;
    // Left, middle and right panels shown.
    std::array<bool, 3> shown;
    // What clicking left, middle and right runs.
    std::array<std::string, 3> clicks;
    // onCloseIsLeft, onCloseIsMiddle, onCloseIsRight.
    std::array<bool, 3> backKey;
};

// The text is copied into the closure but the log is held by reference, so the log must outlive
// whatever keeps the callback.
auto Note(std::vector<std::string>& log, std::string what) {
    return [&log, what] { log.push_back(what); };
}
// The same for callbacks that are handed the dialog. The parameter is ignored, but it has to be
// there: the overloads with two or three callbacks call them with the dialog, which a closure from
// Note could not accept.
auto NoteDialog(std::vector<std::string>& log, std::string what) {
    return [&log, what](Dialog&) { log.push_back(what); };
}

// Captions of hidden panels are compared as well. In the YES and NO case the middle panel is
// hidden, yet its text must still be the template's "M", giving H, T, YES, M, NO. An empty click
// text means that the button logs nothing.
const FactoryCase kFactoryCases[] = {
    {[](MenuManager& m, auto&) {
         // A template of the caller's own with no callback is left as it is: three panels shown
         // and no close flag beyond the template's right one.
         return m.ShowDialog(&RegisteredDialog("MenuTestOtherDialog", "OtherHeader"));
     },
     {"OtherHeader", "TplTitle", "L", "M", "R"},
     {true, true, true},
     {"", "", ""},
     {false, false, true}},
    {[](MenuManager& m, auto& log) { return m.ShowDialog(nullptr, Note(log, "done")); },
     {"TplHeader", "TplTitle", "L", "M", "R"},
     {true, false, false},
     {"done", "", ""},
     {true, false, true}},
    {[](MenuManager& m, auto& log) { return m.ShowSingleCloseDialog(nullptr, "ONE", Note(log, "done")); },
     {"SingleHeader", "ONE", "L", "M", "R"},
     {true, false, false},
     {"done", "", ""},
     {true, false, true}},
    {[](MenuManager& m, auto& log) { return m.ShowDialog(nullptr, "H", "T", "OK", Note(log, "done")); },
     {"H", "T", "OK", "M", "R"},
     {true, false, false},
     {"done", "", ""},
     {true, false, true}},
    {[](MenuManager& m, auto& log) {
         // With two callbacks the middle panel goes and the factory turns on the left close flag,
         // next to the right flag that came with the template.
         return m.ShowDialog(nullptr, "H", "T", "YES", "NO", NoteDialog(log, "left"),
                             NoteDialog(log, "right"));
     },
     {"H", "T", "YES", "M", "NO"},
     {true, false, true},
     {"left", "", "right"},
     {true, false, true}},
    {[](MenuManager& m, auto& log) {
         // With three callbacks the close flag that the factory turns on is the middle one, not
         // the left.
         return m.ShowDialog(nullptr, "H", "T", "A", "B", "C", NoteDialog(log, "left"),
                             NoteDialog(log, "middle"), NoteDialog(log, "right"));
     },
     {"H", "T", "A", "B", "C"},
     {true, true, true},
     {"left", "middle", "right"},
     {false, true, true}},
    {[](MenuManager& m, auto& log) {
         // No texts are passed here, so all five captions must stay those of the template.
         return m.ShowDialog(nullptr, NoteDialog(log, "left"), NoteDialog(log, "right"));
     },
     {"TplHeader", "TplTitle", "L", "M", "R"},
     {true, false, true},
     {"left", "", "right"},
     {true, false, true}},
};

// Joins the fixture to the table's parameter; each row runs as a test of its own, with a new
// fixture object and so no dialogs left from another row.
class DialogFactory : public MenuManagerTest, public testing::WithParamInterface<FactoryCase> {};

TEST_P(DialogFactory, SetsItsTextsHidesItsButtonsWiresItsCallbacksAndChoosesTheBackKey) {
    const FactoryCase& row = GetParam();
    Dialog* dialog = row.open(*manager, log);
    ASSERT_NE(dialog, nullptr);
    // Checked without stepping a frame: the factory has to push the dialog before it returns.
    EXPECT_EQ(manager->CurrentMenu.Get(), dialog) << "pushed";
    const std::array<std::string, 5> texts{
        dialog->labelHeader->GetText(), dialog->labelTitle->GetText(), dialog->labelButtonLeft->GetText(),
        dialog->labelButtonMiddle->GetText(), dialog->labelButtonRight->GetText()};
    EXPECT_EQ(texts, row.texts);
    const std::array<bool, 3> shown{dialog->panelButtonLeft->ActiveSelf(),
                                    dialog->panelButtonMiddle->ActiveSelf(),
                                    dialog->panelButtonRight->ActiveSelf()};
    EXPECT_EQ(shown, row.shown);
    const std::array<bool, 3> backKey{dialog->onCloseIsLeft, dialog->onCloseIsMiddle, dialog->onCloseIsRight};
    EXPECT_EQ(backKey, row.backKey) << "only its own flag is set; the template's right flag stays";

    // In the order left, middle, right, the same as the clicks in the table, so one index serves
    // both.
    const std::array<void (Dialog::*)(), 3> buttons{
        &Dialog::OnLeftButtonClicked, &Dialog::OnMiddleButtonClicked, &Dialog::OnRightButtonClicked};
    // Each button gets a dialog of its own, so that no click acts on one already answered. The log
    // is cleared after opening, which leaves in it just what the click adds. Handlers are called
    // directly, so hidden buttons are tried too: in the single callback cases the middle and right
    // ones must log nothing.
    for (size_t side = 0; side < 3; ++side) {
        Dialog* fresh = row.open(*manager, log);
        log.clear();
        (fresh->*buttons[side])();
        // An empty text becomes an empty log, not a log with one empty entry.
        const std::vector<std::string> expected = row.clicks[side].empty()
                                                      ? std::vector<std::string>{}
                                                      : std::vector<std::string>{row.clicks[side]};
        EXPECT_EQ(log, expected) << "button " << side;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DialogFactory, testing::ValuesIn(kFactoryCases), testkit::CaseIndex());

// A single callback is not bound to the dialog it was given with. Once the second dialog is shown,
// the first one's left button runs "second", and "first" is not heard at all. Code that stacks
// such dialogs must allow for this; the overloads that pass the dialog to the callback are not
// part of this test.
TEST_F(MenuManagerTest, TheSecondSingleCallbackDialogTakesOverTheFirstOnesButton) {
    Dialog* first = manager->ShowDialog(nullptr, Note(log, "first"));
    manager->ShowDialog(nullptr, "H", "T", "OK", Note(log, "second"));
    first->OnLeftButtonClicked();
    EXPECT_THAT(log, ElementsAre("second"));
}

TEST_F(MenuManagerTest, AMissingTemplateFallsBackButThePurchaseConfirmationHasNone) {
    // A null argument means the manager's default template. With that one null as well, ShowDialog
    // answers null.
    manager->Dialog = nullptr;
    EXPECT_EQ(manager->ShowDialog(nullptr), nullptr);
    manager->DialogConfirmPurchaseTemplate = nullptr;
    // Made before the purchase call, so that it hears the error, and after the ShowDialog call, so
    // that it hears nothing from that one.
    testkit::LogCapture capture;
    manager->ShowConfirmPurchaseDialog(courtrover::DialogConfirmPurchase::ConfirmationType::Avatar, nullptr,
                                       nullptr, nullptr, Note(log, "done"));
    // Covers both calls above: neither may have pushed a menu.
    EXPECT_FALSE(manager->CurrentMenu);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "no purchase confirmation template"));
}

TEST_F(MenuManagerTest, ThePurchaseConfirmationIsFilledAndConfirmsOnTheLeft) {
    auto item = std::make_shared<courtrover::ShopItem>();
    manager->ShowConfirmPurchaseDialog(courtrover::DialogConfirmPurchase::ConfirmationType::PlayerDeal, item,
                                       nullptr, nullptr, Note(log, "bought"));
    // The current menu is held as the general menu type, so the cast also checks that a dialog is
    // what was pushed.
    auto* dialog = dynamic_cast<Dialog*>(manager->CurrentMenu.Get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->labelHeader->GetText(), "ConfirmHeader") << "always its own template";
    const auto* confirm = dialog->Owner().GetComponent<courtrover::DialogConfirmPurchase>();
    EXPECT_EQ(confirm->_shopItem, item);
    EXPECT_EQ(confirm->_confirmationType, courtrover::DialogConfirmPurchase::ConfirmationType::PlayerDeal);
    EXPECT_FALSE(dialog->panelButtonMiddle->ActiveSelf());
    EXPECT_TRUE(dialog->onCloseIsRight) << "the back key cancels";
    // The dialog is given time to open before the key is pressed, because the press has to reach
    // it through real frames and not through a direct call.
    Settle();
    PressBack();
    EXPECT_TRUE(log.empty()) << "cancelled";
    // The first confirmation was used up by cancelling, so the purchase is confirmed on a second
    // one. The log was empty until here, so its one entry can come from the left button alone.
    manager->ShowConfirmPurchaseDialog(courtrover::DialogConfirmPurchase::ConfirmationType::PlayerDeal, item,
                                       nullptr, nullptr, Note(log, "bought"));
    dynamic_cast<Dialog*>(manager->CurrentMenu.Get())->OnLeftButtonClicked();
    EXPECT_THAT(log, ElementsAre("bought"));
}

// ---- the quit dialog ----

TEST_F(MenuManagerTest, TheQuitDialogAsksOnceAndQuitOrAbortLetItBeAskedAgain) {
    // Asks for the dialog three times and answers it in three ways: the back key, the right button
    // and the left button. After each answer _isQuitDialogOpen must be false again, otherwise the
    // next request would be ignored like the repeated one below.
    manager->OnAskQuit();
    auto* dialog = dynamic_cast<Dialog*>(manager->CurrentMenu.Get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->labelHeader->GetText(), "EXIT GAME");
    EXPECT_EQ(dialog->labelTitle->GetText(), "DO YOU WANT TO CLOSE COURTROVER ?");
    EXPECT_EQ(dialog->labelButtonLeft->GetText(), "QUIT");
    EXPECT_EQ(dialog->labelButtonRight->GetText(), "ABORT");
    EXPECT_TRUE(manager->_isQuitDialogOpen);
    manager->OnAskQuit();
    EXPECT_EQ(manager->CurrentMenu.Get(), dialog) << "asked again while open: nothing";

    Settle();
    PressBack();
    EXPECT_FALSE(manager->_isQuitDialogOpen) << "the back key aborts";
    EXPECT_FALSE(engine::Application::QuitRequested());
    // Lets the aborted dialog finish closing before the next request.
    Settle();

    manager->OnAskQuit();
    auto* again = dynamic_cast<Dialog*>(manager->CurrentMenu.Get());
    ASSERT_NE(again, nullptr);
    again->OnRightButtonClicked();
    EXPECT_FALSE(manager->_isQuitDialogOpen);
    EXPECT_FALSE(engine::Application::QuitRequested());
    Settle();

    // Quitting comes last because the request is recorded for the whole application, and the
    // checks before this point need it to be still unset.
    manager->OnAskQuit();
    dynamic_cast<Dialog*>(manager->CurrentMenu.Get())->OnLeftButtonClicked();
    EXPECT_FALSE(manager->_isQuitDialogOpen);
    EXPECT_TRUE(engine::Application::QuitRequested());
}

// ---- the pack-opening shortcut ----

// A valid pack holds a pack inside, which the opening can always show; an invalid one a player without an
// item.
CardPack Pack(const std::string& uid, bool valid) {
    CardPack pack;
    pack.UID = uid;
    courtrover::CardPackContent content;
    content.Type = valid ? "CardPack" : "Player";
    pack.Content.push_back(content);
    return pack;
}

// The set-up runs once the popup exists and screen A is open and settled; the packs are then
// offered to the manager, which must refuse them.
struct RefusedCase {
    std::function<void(MenuManager&, courtrover::PopupPackOpen&)> setUp;
    std::vector<CardPack> packs;
};

// The reasons for refusal, in order: no packs at all, no valid pack, no connectivity, and a popup
// that is busy. The last two offer a valid pack, so the refusal can come only from the state and
// not from the packs.
const RefusedCase kRefusedCases[] = {
    {[](MenuManager&, courtrover::PopupPackOpen&) {}, {}},
    {[](MenuManager&, courtrover::PopupPackOpen&) {}, {Pack("a", false), Pack("b", false)}},
    {[](MenuManager&, courtrover::PopupPackOpen&) {
         courtrover::GameEngineConnectivity::Instance()->hasConnectivity = false;
     },
     {Pack("a", true)}},
    // The popup is still showing packs of its own.
    {[](MenuManager&, courtrover::PopupPackOpen& popup) {
         // The popup is filled and marked as opened by hand, without going through the manager, so
         // A stays the current menu and the test can check that it still is.
         popup.Set(courtrover::KeepingKind(std::vector<CardPack>{Pack("shown", true)}), -1, false, {}, false);
         popup.IsOpened = true;
     },
     {Pack("a", true)}},
};

class PackOpenRefused : public MenuManagerTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(PackOpenRefused, TellsTheCallerFalseAtOnceAndOpensNothing) {
    auto& popup = MakeScreen<courtrover::PopupPackOpen>("PopupPackOpen");
    manager->PopupPackOpen = popup;
    auto& a = Screen("A");
    manager->ShowMenu(&a);
    Settle();
    GetParam().setUp(*manager, popup);
    Settle();
    const courtrover::GameEngineMenu* before = manager->CurrentMenu.Get();
    // Reads the UIDs out of the popup so that its content can be compared before and after. In the
    // busy case this is "shown" both times; an accepted request would have brought in "a".
    const auto held = [&] {
        std::vector<std::string> uids;
        for (const auto& pack : popup.cardPacks)
            uids.push_back(pack->UID);
        return uids;
    };
    const std::vector<std::string> heldBefore = held();
    // A list rather than a single flag, so that one call with false can be told from no call and
    // from two.
    std::vector<bool> heard;
    manager->ShowPopupPackOpen(
        GetParam().packs, [&](bool opened) { heard.push_back(opened); }, true, -1, true);
    // No frame has run since the request, so the answer must come from within the call itself.
    EXPECT_THAT(heard, ElementsAre(false));
    EXPECT_EQ(manager->CurrentMenu.Get(), before);
    EXPECT_EQ(held(), heldBefore) << "nothing was handed to the popup";
}

INSTANTIATE_TEST_SUITE_P(Table, PackOpenRefused, testing::ValuesIn(kRefusedCases), testkit::CaseIndex());

TEST_F(MenuManagerTest, PackOpeningGetsTheValidPacksAndAutomatedPlayPicksAClickTime) {
    auto& popup = MakeScreen<courtrover::PopupPackOpen>("PopupPackOpen");
    manager->PopupPackOpen = popup;
    bool finished = false;
    // The last three arguments are whether to play the open animation, the automatic click time,
    // and whether menu requests are allowed in the result. Passing false, -1 and true must
    // therefore give an instant result, an untouched -1 and an allowed request. Of the two packs,
    // the invalid "a" is dropped and "b" is kept.
    manager->ShowPopupPackOpen(
        std::vector<CardPack>{Pack("a", false), Pack("b", true)}, [&](bool) { finished = true; }, false, -1,
        true);
    EXPECT_EQ(manager->CurrentMenu.Get(), &popup);
    ASSERT_EQ(popup.cardPacks.size(), 1u);
    EXPECT_EQ(popup.cardPacks[0]->UID, "b");
    EXPECT_EQ(popup.autoClickTime, -1) << "no automated play";
    EXPECT_TRUE(popup.instantResult) << "no open animation";
    EXPECT_TRUE(popup.allowMenuRequestInResult);
    EXPECT_FALSE(finished);
    // Called by hand in place of a real opening, to show that the caller's callback was handed on
    // to the popup.
    popup.onFinished(true);
    EXPECT_TRUE(finished);
    // The popup has to be closed before it is used again, since one that is still showing packs
    // refuses new ones.
    manager->PopMenu(&popup, true);
    Settle();

    courtrover::Autoplay::Instance()->IsAutoplayActive = true;
    // The click time is picked anew on each opening, so several are sampled. Each must lie from
    // 0.5 to 2.5, which also rules out the -1 that was passed in.
    for (int attempt = 0; attempt < 20; ++attempt) {
        manager->ShowPopupPackOpen(Pack("c", true), {}, true, -1, false);
        EXPECT_GE(popup.autoClickTime, 0.5f);
        EXPECT_LE(popup.autoClickTime, 2.5f);
        EXPECT_FALSE(popup.instantResult);
        manager->PopMenu(&popup, true);
        Settle();
    }
    // 4 lies outside the range that automated play picks from, so finding it in the popup proves
    // that the caller's value was kept.
    manager->ShowPopupPackOpen(Pack("d", true), {}, true, 4, false);
    EXPECT_EQ(popup.autoClickTime, 4) << "only -1 is replaced";
}

// ---- the other shortcuts ----

TEST_F(MenuManagerTest, PopupShortcutsPushTheirPopupAndCallBackWhenItCloses) {
    auto& levelUp = MakeScreen<courtrover::PopUpLevelUp>("PopupLevelUp");
    manager->PopupLevelUp = levelUp;
    manager->PopupPiggyExplode = MakeScreen<courtrover::PopupPiggyExplode>("PopupPiggyExplode");
    manager->PopupRewardAchievement =
        MakeScreen<courtrover::PopupRewardAchievement>("PopupRewardAchievement");
    manager->PopupRewardLeague = MakeScreen<courtrover::PopupRewardLeague>("PopupRewardLeague");
    // Pairs the name of the popup's object with a call that opens it. The name also serves as the
    // expected name of the current menu.
    const std::vector<std::pair<std::string, std::function<void(std::function<void()>)>>> shortcuts = {
        {"PopupLevelUp",
         [&](auto done) {
             manager->ShowPopupRankUp(courtrover::RankEvaluation{3, 4, true}, true, std::move(done));
         }},
        {"PopupPiggyExplode", [&](auto done) { manager->ShowPopupPiggyExplode(std::move(done)); }},
        {"PopupRewardAchievement", [&](auto done) { manager->ShowPopupRewardAchievement(std::move(done)); }},
        {"PopupRewardLeague", [&](auto done) { manager->ShowPopupRewardLeague(std::move(done)); }},
    };
    for (const auto& [name, show] : shortcuts) {
        log.clear();
        show(Note(log, "closed"));
        ASSERT_TRUE(manager->CurrentMenu) << name;
        EXPECT_EQ(manager->CurrentMenu->Owner().Name(), name);
        // The log is checked between two waits: still empty once the popup has opened, and holding
        // one entry after it has closed. A callback run on opening would fail the first check.
        Settle();
        EXPECT_TRUE(log.empty()) << name;
        manager->CurrentMenu->PopMenu();
        Settle();
        EXPECT_THAT(log, ElementsAre("closed")) << name;
    }
    // The popup keeps its inputs after closing, so they can be read here. The ranks 3 and 4 went
    // in as before and after, and the flag is the shortcut's second argument.
    ASSERT_TRUE(levelUp.rankEvaluation());
    EXPECT_EQ(levelUp.rankEvaluation()->RankAfter, 4);
    EXPECT_TRUE(levelUp.limitRedeemToRank);
}

TEST_F(MenuManagerTest, TheOpenEquipmentScreenShowsItsPreviewsBallWheneverAnIdleStarts) {
    courtrover::RegisterPreviewTemplates();
    auto& cloth = MakeScreen<courtrover::MenuCloth>("MenuCloth");
    manager->MenuCloth = cloth;
    auto& preview = engine::SceneObject::Create("Preview").AddComponent<courtrover::RenderVolumePlayer>();
    auto& ball = engine::SceneObject::Create("BallPivot");
    preview.ball = &ball.AddComponent<courtrover::BallPreview>();
    cloth.renderVolumePlayer = &preview;
    auto& animator = engine::SceneObject::Create("Rig").AddComponent<engine::Animator>();
    animator.SetController("preview");
    // Hides the ball, sends the rig into its dance for 0.3 seconds and then back to idle. The rig
    // must leave idle first for a new idle to start, and the ball is hidden beforehand so that
    // seeing it again can be due only to that start.
    const auto idleAgain = [&] {
        ball.SetActive(false);
        animator.SetTrigger(courtrover::RenderVolumePlayer::kTriggerShowDance);
        harness.Advance(0.3f);
        animator.SetTrigger(courtrover::RenderVolumePlayer::kTriggerShowIdle);
        harness.Step();
    };
    // The same steps run once with the screen closed and once with it open, so the open screen is
    // what makes the difference. The rig itself is given no link to the screen here.
    idleAgain();
    EXPECT_FALSE(ball.ActiveSelf()) << "the screen is closed";
    manager->ShowMenu(&cloth);
    Settle();
    idleAgain();
    EXPECT_TRUE(ball.ActiveSelf());
}

// Counts the calls in place of presenting anything, so the test can tell when the shop is told and
// how often.
class CountingShop : public courtrover::PopupShop {
public:
    int shown = 0;
    void ShowInsufficientFunds() override { ++shown; }
};

TEST_F(MenuManagerTest, InsufficientFundsReuseTheOpenShopAndOtherwisePushIt) {
    auto& shop = MakeScreen<CountingShop>("PopupShop");
    manager->PopupShop = shop;
    // The third value is the amount missing, here 20 of a price of 50. The count goes from 0 right
    // after the push to 1 once the shop has opened, because the opening shop picks up the stored
    // request itself.
    manager->ShowInsufficientFunds({"GM", 50, 20}, Note(log, "shop closed"));
    EXPECT_EQ(manager->CurrentMenu.Get(), &shop);
    ASSERT_TRUE(shop.insufficientFunds);
    EXPECT_EQ(shop.insufficientFunds->amountMissing, 20);
    EXPECT_EQ(shop.shown, 0) << "a shop that opens reads it itself";
    Settle();
    EXPECT_EQ(shop.shown, 1) << "once opened, the shop presents it";

    // The shop is open now, so it is told within the call and the count is 2 before any frame has
    // run.
    manager->ShowInsufficientFunds({"CN", 900, 300}, Note(log, "second"));
    EXPECT_EQ(shop.shown, 2) << "the open shop is told";
    EXPECT_EQ(shop.insufficientFunds->currency, "CN");
    EXPECT_FALSE(manager->PopMenuContains(&shop)) << "not pushed again";
    shop.PopMenu();
    Settle();
    // The shop was pushed once, with the first callback. The one passed with the second request is
    // not run when the shop closes.
    EXPECT_THAT(log, ElementsAre("shop closed"));
}

// The parameter is whether the match screen should remember the screen it was opened from.
class MatchScreen : public MenuManagerTest, public testing::WithParamInterface<bool> {};

TEST_P(MatchScreen, LinksThePreviousScreenOnlyWhenAsked) {
    auto& a = Screen("A");
    auto& match = MakeScreen<courtrover::MenuMatch>("MenuMatch");
    manager->MenuMatch = match;
    manager->ShowMenu(&a);
    Settle();
    manager->ShowMatchScreen(nullptr, GetParam());
    EXPECT_EQ(manager->CurrentMenu.Get(), &match);
    // Without the link the field must be null even though A was the current screen, so the manager
    // may not fill it in by default.
    EXPECT_EQ(match.previousMenu.Get(), GetParam() ? &a : nullptr);
}

INSTANTIATE_TEST_SUITE_P(SetPrevious, MatchScreen, testing::Bool());

// ---- the scene-wide spinner ----

TEST_F(MenuManagerTest, TheSpinnerCanvasIsHiddenAtCreationAndShowsOnlyAfterItsDelay) {
    engine::SceneObject& canvas = engine::Instantiate(*engine::Templates::Find("GameEngineSpinnerCanvas"));
    MenuManager* other = nullptr;
    {
        // The canvas is assigned after the component is added but still inside the scope. The
        // check after the block expects the new manager to have hidden it, so the field must be
        // set before the scope closes.
        engine::Engine::ConstructionScope building;
        other = &engine::SceneObject::Create("OtherManager").AddComponent<MenuManager>();
        other->SpinnerCanvas = canvas.GetComponent<courtrover::GameEngineSpinnerCanvas>();
    }
    EXPECT_FALSE(canvas.ActiveSelf()) << "hidden when the manager is made";
    auto* group = canvas.GetComponent<engine::CanvasGroup>();

    // No text is given, so the panel falls back to "UPDATING". The canvas is active at once, but
    // its alpha stays 0 through the delay of 2 seconds: still 0 at 1.9 and 1 at 2.1.
    other->ShowSpinnerCanvas(std::nullopt, 2, 0);
    EXPECT_TRUE(canvas.ActiveSelf());
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_EQ(other->SpinnerCanvas->spinnerPanel->text, "UPDATING");
    harness.Advance(1.9f);
    EXPECT_EQ(group->Alpha(), 0);
    harness.Advance(0.2f);
    EXPECT_EQ(group->Alpha(), 1);

    // Hidden within the delay: the pending show is cancelled, also for a canvas shown again at once.
    other->ShowSpinnerCanvas("SAVING", 2, 0);
    // Hidden after 1 of the 2 seconds, then shown again with no delay. The 1.5 seconds that follow
    // reach 2.5 after the first call, past the time when its pending show would have set the alpha
    // to 1.
    harness.Advance(1);
    other->HideSpinnerCanvas();
    EXPECT_FALSE(canvas.ActiveSelf());
    other->ShowSpinnerCanvas("SAVING", 0, 0);
    harness.Advance(1.5f);
    EXPECT_EQ(group->Alpha(), 0) << "a delay of 0 leaves the alpha alone";
}

// ---- queries ----

TEST_F(MenuManagerTest, APendingRequestActionCountsOnlyForTheOpenCurrentScreen) {
    auto& a = Screen("A");
    auto& b = Screen("B");
    manager->ShowMenu(&a);
    Settle();
    EXPECT_FALSE(manager->HasPendingRequestAction(&a));
    manager->SetRequestAction(courtrover::RequestAction{"MenuNavigation", "", {{"Menu", "MenuShop"}}, false});
    EXPECT_TRUE(manager->HasPendingRequestAction(&a));
    EXPECT_FALSE(manager->HasPendingRequestAction(&b));
    // The action is still set here; a stops counting because b is now the current screen.
    manager->PushMenu(&b);
    Settle();
    EXPECT_FALSE(manager->HasPendingRequestAction(&a)) << "under a popup";
    EXPECT_FALSE(manager->HasPendingRequestAction(nullptr));
    // By now b is open and current, so the false that follows comes from the cleared action alone.
    manager->SetRequestAction(std::nullopt);
    EXPECT_FALSE(manager->HasPendingRequestAction(&b));
}

}  // namespace
}  // namespace uitest
