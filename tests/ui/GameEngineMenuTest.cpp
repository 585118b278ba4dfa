/*
 * Drives menu screens through a menu manager and a stepped engine, checking the order of their
 * hooks, when they take input and how their spinners behave. A test makes screens with the
 * fixture, shows or pushes them through the manager, lets frames run until things settle, then
 * reads menu states, the log or request counts. Opening and closing are spread over frames, so a
 * check made straight after a call sees only its immediate effects. The current location and the
 * spinner count are static and shared between screens, and the last test checks that a new engine
 * starts with both empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "MenuFixture.h"
#include "account/GameEngineConnectivity.h"
#include "account/PlayerAccount.h"
#include "debug/Autoplay.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasDrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GameEngineSpinnerCanvas.h"
#include "ui/GameEngineSpinnerPanel.h"
#include "ui/MenuAnimationBehaviours.h"

using courtrover::GameEngineMenu;
using testing::ElementsAre;
using MenuState = GameEngineMenu::MenuState;

namespace uitest {
namespace {

class ScreenLife : public MenuFixture {};

TEST_F(ScreenLife, OpensOverSeveralFramesThroughItsAnimatorInTheGivenOrder) {
    auto& shop = Screen("MenuShop");
    std::vector<std::string> frames;
    manager->ShowMenu(&shop, LoggingParameters("params"));
    EXPECT_THAT(log, ElementsAre("MenuShop:OnMenuOpening", "params:onOpening")) << "before any frame";
    EXPECT_EQ(shop.menuState, MenuState::Opening);
    EXPECT_FALSE(shop.IsInteractable());

    // Read after ShowMenu and before the first step, so that a later openAt proves the Open state
    // needs at least one frame.
    const int shownAt = engine::Time::FrameCount();
    int openAt = -1;
    int openedAt = -1;
    // Each state's frame number is kept only the first time it is seen, with -1 meaning not seen
    // yet. Thirty frames leave room for the 15 of the open clip and the few before it.
    for (int i = 0; i < 30; ++i) {
        harness.Step();
        if (openAt < 0 && shop.menuState == MenuState::Open) openAt = engine::Time::FrameCount();
        if (openedAt < 0 && shop.menuState == MenuState::Opened) openedAt = engine::Time::FrameCount();
    }
    EXPECT_GT(openAt, shownAt);
    // Fifteen frames for a quarter of a second means the harness steps at 60 frames a second;
    // changing the step length or the clip changes this number.
    EXPECT_EQ(openedAt - openAt, 15) << "the quarter-second open clip";
    EXPECT_THAT(log, ElementsAre("MenuShop:OnMenuOpening", "params:onOpening", "MenuShop:OnMenuOpen",
                                 "params:onOpen", "MenuShop:OnMenuOpened", "params:onOpened"));
    EXPECT_TRUE(shop.IsInteractable());
    EXPECT_EQ(GameEngineMenu::location(), "MenuShop");
    EXPECT_FALSE(shop._animator->Enabled()) << "the animator rests while the screen stays open";

    // Emptied so that the next exact match covers the closing alone.
    log.clear();
    shop.Back();
    Settle();
    // At each step the screen's own hook comes before the callback of its parameters. Closing
    // gives five entries where opening gave six, because OnMenuClosing has no parameters entry
    // beside it.
    EXPECT_THAT(log, ElementsAre("MenuShop:OnMenuClosing", "MenuShop:OnMenuClose", "params:onClose",
                                 "MenuShop:OnMenuClosed", "params:onClosed"));
    EXPECT_EQ(shop.menuState, MenuState::Closed);
    EXPECT_FALSE(shop.Owner().ActiveSelf());
    // Closing the only screen leaves the manager without a current one.
    EXPECT_FALSE(manager->CurrentMenu);
}

// Notes, while its open step runs, whether the open state already counts as completed.
class OpenStepProbe : public courtrover::Menu {
public:
    // Gets one entry for each call of the hook, so its length also shows how often the screen was
    // told that it had opened.
    std::vector<std::string> seen;

    // The base hook runs first so that the screen still does its normal opened work; the flags are
    // then read from inside the call, the only moment at which their order can be seen.
    void OnMenuOpened() override {
        Menu::OnMenuOpened();
        // A missing behaviour is written down as false instead of being dereferenced. The test
        // therefore asserts afterwards that the behaviour exists, or a lookup that found nothing
        // would look like the expected result.
        const auto* open = _animator->GetBehaviour<courtrover::GameEngineMenuAnimationBehaviourOpen>();
        seen.push_back(std::string("DidOpen ") + (_animator->GetBool("DidOpen") ? "true" : "false") +
                       ", didOpen " + (open && open->didOpen ? "true" : "false"));
    }
};

TEST_F(ScreenLife, TheOpenStepRunsBeforeTheOpenStateCountsAsCompleted) {
    // Built by hand because the screen must be an OpenStepProbe. The canvas group and the animator
    // go on first, so they are already on the object when the probe is added.
    auto& object = engine::SceneObject::CreateWithRect("MenuProbe");
    object.GetTransform().SetParent(&root.GetTransform(), false);
    object.AddComponent<engine::CanvasGroup>();
    object.AddComponent<engine::Animator>().SetController("screen");
    auto& probe = object.AddComponent<OpenStepProbe>();
    manager->ShowMenu(&probe);
    Settle();
    EXPECT_THAT(probe.seen, ElementsAre("DidOpen false, didOpen false")) << "once, before both are set";
    // Both flags are true once things have settled, so the false values noted above are a matter
    // of order and not of flags that are never set.
    EXPECT_TRUE(probe._animator->GetBool("DidOpen"));
    ASSERT_NE(probe._animator->GetBehaviour<courtrover::GameEngineMenuAnimationBehaviourOpen>(), nullptr);
    EXPECT_TRUE(probe._animator->GetBehaviour<courtrover::GameEngineMenuAnimationBehaviourOpen>()->didOpen);
}

// Every opening holds automated play's next click back by up to 0.3 s, whether it runs or not; running, it
// clicks the open screen's button from the screen's late hook.
TEST_F(ScreenLife, AnOpeningDelaysAutomatedPlaysNextClickAndTheOpenScreenIsClicked) {
    courtrover::Autoplay* autoplay = courtrover::Autoplay::Instance();
    // The cast assigns only the settings base of the shared instance: settings left over from
    // another test go back to their defaults, while the rest of the player's state is not touched.
    static_cast<courtrover::GameEngineAutoplaySettings&>(*autoplay) =
        courtrover::GameEngineAutoplaySettings{};
    root.AddComponent<engine::GraphicRaycaster>();
    engine::SceneObject::Create("EventSystem").AddComponent<engine::EventSystem>();
    auto& shop = Screen("MenuShop");
    auto& buttonObject = engine::SceneObject::CreateWithRect("ButtonBuy");
    buttonObject.GetTransform().SetParent(&shop.Owner().GetTransform(), false);
    buttonObject.GetRectTransform()->SetSizeDelta({200, 100});
    buttonObject.AddComponent<engine::Image>();
    int clicks = 0;
    buttonObject.AddComponent<engine::Button>().onClick.Subscribe([&] { ++clicks; });

    // Holding the next click back lowers the seconds counted since the last one, so the drop is
    // the delay: 5.0 before and 4.8 after would be a hold of 0.2. No frame is stepped between the
    // two readings. The delay may vary, so only its range is checked.
    const double before = autoplay->GetSecondsSinceLastMenuButtonClick();
    manager->ShowMenu(&shop, LoggingParameters("params"));
    const double held = before - autoplay->GetSecondsSinceLastMenuButtonClick();
    EXPECT_GE(held, 0.0);
    EXPECT_LE(held, 0.3);
    Settle();
    // Another 60 frames make a full second, longer than the longest hold of 0.3 s, so a count of
    // zero comes from the player being inactive and not from the delay.
    harness.StepFrames(60);
    EXPECT_EQ(clicks, 0) << "an inactive automated player clicks nothing";

    ASSERT_TRUE(autoplay->EnableAutoplay());
    harness.StepFrames(60);
    EXPECT_GT(clicks, 0);
    // Turned off again so that the shared instance does not carry a running player into another
    // test.
    autoplay->DisableAutoplay();
}

TEST_F(ScreenLife, ACloseAskedForWhileOpeningIsHonouredOnceOpened) {
    auto& shop = Screen("MenuShop");
    manager->ShowMenu(&shop, LoggingParameters("params"));
    // Three frames are enough to reach Open and far fewer than the 15 the clip needs to reach
    // Opened, so the close request lands in the middle of the opening.
    harness.StepFrames(3);
    ASSERT_EQ(shop.menuState, MenuState::Open);
    log.clear();
    manager->Close(&shop);
    // The request is only remembered in this flag; the state change at the end of the clip acts on
    // it.
    EXPECT_TRUE(shop.requestClosing);
    EXPECT_TRUE(log.empty()) << "nothing closes before the open clip ends";
    Settle();
    // The log was emptied during the opening, yet no OnMenuOpened or onOpened entry shows up: a
    // waiting close takes the place of the opened step's hooks and then runs in the usual order.
    EXPECT_THAT(log, ElementsAre("MenuShop:OnMenuClosing", "MenuShop:OnMenuClose", "params:onClose",
                                 "MenuShop:OnMenuClosed", "params:onClosed"));
    EXPECT_FALSE(shop.Owner().ActiveSelf());
    EXPECT_FALSE(shop.IsClosing);
}

TEST_F(ScreenLife, CloseOnAScreenThatIsNotCurrentOnlyWarns) {
    auto& a = Screen("A");
    auto& b = Screen("B");
    manager->ShowMenu(&a);
    Settle();
    log.clear();
    // B was created but never shown, so the manager must leave both screens as they are: no hook
    // runs and A stays current.
    manager->Close(&b);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(manager->CurrentMenu.Get(), &a);
    // The warning is matched in two pieces because the text between them is not fixed by this
    // test.
    EXPECT_TRUE(engineLog.Contains("GameEngineMenuManager: Close requested on wrong CurrentMenu (last: A, "));
    EXPECT_TRUE(engineLog.Contains(")Current: A, this: B"));
}

TEST_F(ScreenLife, APopupThatDisablesItsOwnerHidesItWhileOpenAndRestoresItOnClosing) {
    auto& a = Screen("A");
    auto& p = Screen("P");
    p.disableOwningMenu = true;
    manager->ShowMenu(&a);
    Settle();
    // Pushing, unlike showing, keeps A as the owner underneath, which is what gives the popup a
    // screen to hide and later to restore.
    manager->PushMenu(&p);
    Settle();
    EXPECT_FALSE(a.Owner().ActiveSelf());
    // No frame is stepped between this call and the next checks, so the owner's return, its
    // animator's IsOpen value and the cleared owner link must all come from PopMenu itself.
    p.PopMenu();
    EXPECT_TRUE(a.Owner().ActiveSelf()) << "restored as soon as the popup starts closing";
    EXPECT_EQ(a._animator->GetBool("IsOpen"), true);
    EXPECT_FALSE(p.owningMenu);
    Settle();
    EXPECT_EQ(a.menuState, MenuState::Opened);
    EXPECT_TRUE(a.IsInteractable());
}

// After the five requests sent here A has counted 1, 1, 1, 1, 2 and B 0, 1, 1, 1, 1: the request
// goes to the current screen, is dropped while that screen shows a spinner, and reaches A again
// once B has closed.
TEST_F(ScreenLife, ReloginRequestsReachOnlyTheCurrentOpenScreenWithoutSpinners) {
    auto& a = Screen("A");
    auto& b = Screen("B");
    manager->ShowMenu(&a);
    Settle();
    courtrover::PlayerAccount::Instance()->OnReLoginRequired();
    EXPECT_EQ(a.reloginRequests, 1);
    manager->PushMenu(&b);
    Settle();
    courtrover::PlayerAccount::Instance()->OnReLoginRequired();
    EXPECT_EQ(a.reloginRequests, 1) << "no longer current";
    EXPECT_EQ(b.reloginRequests, 1);
    b.ShowSpinner(std::nullopt, 0);
    courtrover::PlayerAccount::Instance()->OnReLoginRequired();
    EXPECT_EQ(b.reloginRequests, 1) << "a spinner is active";
    b.HideSpinner();
    b.PopMenu();
    // The popup has to finish closing first, so that A is the current open screen again when the
    // last request is sent.
    Settle();
    courtrover::PlayerAccount::Instance()->OnReLoginRequired();
    EXPECT_EQ(b.reloginRequests, 1) << "closed screens stop listening";
    EXPECT_EQ(a.reloginRequests, 2);
}

// With the spinner watch the game hands the connectivity watch.
TEST_F(ScreenLife, AScreenClosingOfflineHasTheAccountAskForALoginUnlessASpinnerShows) {
    courtrover::GameEngineConnectivity::SetSpinnerWatch(&GameEngineMenu::anySpinnerActive);
    int requests = 0;
    // The event is static while the handler captures the local counter by reference, so the
    // connection is kept and removed at the end; a handler left behind would write to a dead
    // variable.
    const engine::Connection relogin =
        courtrover::PlayerAccount::onReLoginRequired.Subscribe([&] { ++requests; });
    auto& a = Screen("A");
    auto& b = Screen("B");
    manager->ShowMenu(&a);
    Settle();
    // Opens B over A and closes it again, since the closing of a screen is what makes the account
    // ask. The first Settle lets B open fully, as a close during the opening would take the
    // deferred path.
    const auto closeB = [&] {
        manager->PushMenu(&b);
        Settle();
        b.PopMenu();
        Settle();
    };
    closeB();
    EXPECT_EQ(requests, 0) << "online";
    // The back end asked for a resync: the connection counts as lost from the next look on.
    courtrover::GameEngineConnectivity::Instance()->syncPlayerAccountRequired = true;
    closeB();
    // At least one, not exactly one: the test does not fix how often the request is raised.
    EXPECT_GE(requests, 1);
    EXPECT_FALSE(courtrover::GameEngineConnectivity::Instance()->hasConnectivity);
    // The spinner belongs to A while B is the screen that closes, so a spinner on another screen
    // is enough to hold the request back.
    a.ShowSpinner(std::nullopt, 0);
    // The count so far is not a fixed number, so the check compares against it instead of a
    // constant.
    const int beforeSpinner = requests;
    closeB();
    EXPECT_EQ(requests, beforeSpinner) << "a spinner shows";
    courtrover::PlayerAccount::onReLoginRequired.Unsubscribe(relogin);
}

class Spinners : public MenuFixture {};

TEST_F(Spinners, HidingOneScreensSpinnerKeepsTheSharedFlagWhileAnotherStillShowsOne) {
    auto& a = Screen("A");
    auto& b = Screen("B");
    manager->ShowMenu(&a);
    Settle();
    manager->PushMenu(&b);
    Settle();
    // The count goes to 1 for A and 2 for B, and stays at 2 when B's spinner is shown again with
    // another text. Hiding B's leaves 1, and hiding A's leaves 0.
    a.ShowSpinner(std::nullopt, 0);
    b.ShowSpinner(std::nullopt, 0);
    b.ShowSpinner(std::string("AGAIN"), 0);
    EXPECT_EQ(GameEngineMenu::ActiveSpinnerCount(), 2) << "a second ShowSpinner on one screen counts once";
    b.HideSpinner();
    EXPECT_TRUE(GameEngineMenu::IsAnySpinnerActive()) << "A still shows its spinner";
    a.HideSpinner();
    EXPECT_FALSE(a.IsInteractable()) << "A lies under the popup B, spinner or none";
    // A's spinner is already hidden, so this repeated call must not take the shared count from 0
    // down to -1.
    a.HideSpinner();
    EXPECT_FALSE(GameEngineMenu::IsAnySpinnerActive());
    EXPECT_EQ(GameEngineMenu::ActiveSpinnerCount(), 0);
}

TEST_F(Spinners, ASpinnerSitsAboveItsScreenAndBlocksItUntilHidden) {
    auto& a = Screen("A");
    a.Owner().GetComponent<engine::Canvas>()->SetSortingOrder(12);
    manager->ShowMenu(&a);
    Settle();
    a.ShowSpinner(std::nullopt, 0);
    ASSERT_TRUE(a.IsSpinnerActive());
    auto* canvas = a.spinnerCanvas->canvas.Get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    // The expected order is read back from the screen and not written as 13, so the check holds
    // whatever order the screen has after being shown.
    EXPECT_EQ(canvas->SortingOrder(), a.Owner().GetComponent<engine::Canvas>()->SortingOrder() + 1);
    EXPECT_EQ(a.spinnerCanvas->spinnerPanel->labelText->GetText(), "UPDATING")
        << "a null text keeps the panel's";
    EXPECT_FALSE(a.IsInteractable());
    a.HideSpinner();
    EXPECT_TRUE(a.IsInteractable());
}

// A purchase's spinner comes up while its confirmation fades out: it is drawn over the confirmation, while a
// popup that stays open keeps its place above the spinner of the screen below.
TEST_F(Spinners, ASpinnerIsDrawnOverAPopupFadingOutAboveItsScreen) {
    auto& shop = Screen("Shop");
    auto& confirmation = Screen("Confirmation");
    // Gives the confirmation something to draw; without it the search through the draw list below
    // would find no entry of the popup.
    confirmation.Owner().AddComponent<engine::Image>();
    manager->ShowMenu(&shop);
    Settle();
    manager->PushMenu(&confirmation);
    Settle();
    const int popupOrder = confirmation.Owner().GetComponent<engine::Canvas>()->SortingOrder();
    ASSERT_GT(popupOrder, shop.Owner().GetComponent<engine::Canvas>()->SortingOrder());
    shop.ShowSpinner(std::nullopt, 0);
    // Below popupOrder + 1 means at most popupOrder, so sharing the popup's order is still
    // accepted here. The fading case further down demands strictly more.
    EXPECT_LT(shop.spinnerCanvas->canvas->SortingOrder(), popupOrder + 1) << "an open popup stays on top";
    shop.HideSpinner();
    Settle();

    confirmation.PopMenu();
    // Checked before any frame runs after PopMenu, while the popup is still active and drawing.
    ASSERT_TRUE(confirmation.IsClosing);
    ASSERT_TRUE(confirmation.Owner().ActiveInHierarchy()) << "still fading";
    shop.ShowSpinner(std::nullopt, 0);
    EXPECT_GT(shop.spinnerCanvas->canvas->SortingOrder(), popupOrder);
    // Drawn after (over) everything of the confirmation.
    const std::vector<engine::CanvasDraw> draws = engine::CanvasDrawList::Collect();
    // The list is in drawing order, later entries covering earlier ones. The popup's highest index
    // is compared with the spinner's lowest: a popup ending at 4 and a spinner starting at 5 would
    // pass. Starting the spinner's index at draws.size() keeps "never found" apart from a real
    // index.
    std::optional<size_t> lastOfPopup;
    size_t firstOfSpinner = draws.size();
    for (size_t i = 0; i < draws.size(); ++i) {
        const engine::Transform& at = draws[i].graphic->GetTransform();
        // The confirmation's Image sits on its root object, so the root is compared as well as
        // everything below it.
        if (&at == &confirmation.GetTransform() || at.IsChildOf(confirmation.GetTransform())) lastOfPopup = i;
        if (at.IsChildOf(shop.spinnerCanvas->GetTransform())) firstOfSpinner = std::min(firstOfSpinner, i);
    }
    ASSERT_TRUE(lastOfPopup) << "the confirmation draws while it fades";
    ASSERT_LT(firstOfSpinner, draws.size()) << "the spinner draws";
    EXPECT_GT(firstOfSpinner, *lastOfPopup);
}

TEST_F(Spinners, UpdateSpinnerChangesOnlyWhatItIsGiven) {
    auto& a = Screen("A");
    manager->ShowMenu(&a);
    Settle();
    a.ShowSpinner(std::string("LOADING"), 3);
    // A negative time-out leaves the 3 seconds in place, and a missing text in the next call
    // leaves the label alone, so either can be changed without knowing the other.
    a.UpdateSpinner(std::string("SAVING..."), -1);
    EXPECT_FLOAT_EQ(a.spinnerTimeout, 3);
    EXPECT_EQ(a.spinnerCanvas->spinnerPanel->labelText->GetText(), "SAVING");
    a.UpdateSpinner(std::nullopt, 5);
    EXPECT_FLOAT_EQ(a.spinnerTimeout, 5);
    EXPECT_EQ(a.spinnerCanvas->spinnerPanel->labelText->GetText(), "SAVING");
}

TEST_F(Spinners, TheTimeOutRunsOnUnscaledTimeWhileTheGameIsPaused) {
    auto& a = Screen("A");
    manager->ShowMenu(&a);
    Settle();
    // At scale 0 the scaled clock stands still, and a time-out counted on it would never end. The
    // two advances reach 0.9 s and 1.1 s, either side of the 1 s limit with room for the rounding
    // to whole frames.
    engine::Time::SetTimeScale(0);
    a.ShowSpinner(std::nullopt, 1.0f);
    harness.Advance(0.9f);
    EXPECT_TRUE(a.IsSpinnerActive());
    harness.Advance(0.2f);
    EXPECT_FALSE(a.IsSpinnerActive());
    EXPECT_FALSE(GameEngineMenu::IsAnySpinnerActive());
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(a.IsInteractable()) << "input comes back";
}

TEST_F(Spinners, AHiddenSpinnerBlocksInputAndDrawsNothing) {
    auto& a = Screen("A");
    manager->ShowMenu(&a);
    Settle();
    a.ShowHiddenSpinner(0);
    ASSERT_TRUE(a.IsSpinnerActive());
    // The spinner is made invisible through the alpha of its canvas group; it still exists and
    // still counts as active, which is why input stays blocked.
    EXPECT_FLOAT_EQ(a.spinnerCanvas->Owner().GetComponent<engine::CanvasGroup>()->Alpha(), 0);
    EXPECT_FALSE(a.IsInteractable());
}

TEST_F(Spinners, PurchaseFailuresShowATwoSecondMessageAndCancellationsHideTheSpinner) {
    auto& a = Screen("A");
    manager->ShowMenu(&a);
    Settle();
    a.ShowPurchasingSpinner(std::nullopt);
    EXPECT_FLOAT_EQ(a.spinnerTimeout, -1);
    EXPECT_EQ(a.spinnerCanvas->spinnerPanel->labelText->GetText(), "PROCESSING");
    // The first value tells whether the purchase was cancelled. With false the reason is put in
    // brackets after the message and the spinner gets a 2 s limit; with true the spinner is hidden
    // and the reason is not shown.
    a.ShowPurchaseFailedSpinner({false, "Card declined"});
    EXPECT_EQ(a.spinnerCanvas->spinnerPanel->labelText->GetText(), "PURCHASE FAILED (Card declined)");
    EXPECT_FLOAT_EQ(a.spinnerTimeout, 2);
    a.ShowPurchaseFailedSpinner({true, "Cancelled"});
    EXPECT_FALSE(a.IsSpinnerActive());
}

TEST_F(Spinners, PanelTextDropsATrailingEllipsisForTheAnimatedDots) {
    auto& a = Screen("A");
    manager->ShowMenu(&a);
    Settle();
    a.ShowSpinner(std::string("CONNECTING..."), 0);
    auto& panel = *a.spinnerCanvas->spinnerPanel;
    EXPECT_EQ(panel.labelText->GetText(), "CONNECTING");
    EXPECT_EQ(panel.labelTextDots->GetText(), "...");
    // Just past the first one-second mark, where the count wraps from three dots to one.
    harness.Advance(1.01f);
    EXPECT_EQ(panel.labelTextDots->GetText(), ".") << "the dots count once a second";
    // Only a full three-dot ending is taken off, so these two dots stay in the label.
    panel.Set(std::string("WAIT.."), true, true);
    EXPECT_EQ(panel.labelText->GetText(), "WAIT..") << "two dots are the text's own";
    EXPECT_FALSE(panel.animationRunning);
    // Together with the 1.01 s above this makes 2.11 s since the spinner came up, but only 1.1 s
    // since Set, so giving the panel a new text does not restart the 2 s wait.
    harness.Advance(1.1f);
    EXPECT_TRUE(panel.animationRunning) << "the legacy animation starts after 2 s";
}

// What the screens share belongs to the run: a new engine starts without a location or a counted spinner.
TEST(ScreensOfARun, ANewRunStartsWithoutALocationOrASpinner) {
    // This test does without the fixture because it needs two engines one after the other, so it
    // registers the templates itself.
    courtrover::RegisterUiTemplates();
    {
        // The block ends this engine's life before the second one is made. The spinner is
        // deliberately left showing, so the count is still 1 when the engine goes.
        testkit::EngineHarness first;
        testkit::LogCapture log;
        auto& screen = engine::SceneObject::CreateWithRect("MenuShop").AddComponent<courtrover::Menu>();
        // Calling the hook directly sets the location without a manager or an animator.
        screen.OnMenuOpened();
        screen.ShowSpinner(std::nullopt, 0);
        ASSERT_EQ(GameEngineMenu::location(), "MenuShop");
        ASSERT_TRUE(GameEngineMenu::anySpinnerActive());
    }
    testkit::EngineHarness second;
    EXPECT_EQ(GameEngineMenu::location(), "");
    EXPECT_EQ(GameEngineMenu::ActiveSpinnerCount(), 0);
    EXPECT_FALSE(GameEngineMenu::anySpinnerActive());
}

}  // namespace
}  // namespace uitest
