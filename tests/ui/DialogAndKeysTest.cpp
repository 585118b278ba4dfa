/*
 * Sends keys, clicks and taps to dialogs and small input components, and checks which callbacks
 * run and in what order. Screens and dialogs go through the menu manager, which decides what is
 * current, and the dialog callbacks write into a shared log that is compared as a whole. A key is
 * reported first and read on the next harness step, and Settle lets running transitions finish, so
 * a check made too early sees the state before them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/PlaceRect.h"
#include "ui/Dialog.h"
#include "ui/GameEngineKeys.h"
#include "ui/LayoutBuilder.h"

using courtrover::Dialog;
using courtrover::GameEngineBackKey;
using testing::ElementsAre;

namespace uitest {
namespace {

class DialogsAndKeys : public MenuFixture {
protected:
    // The game's own dialog, built from its layout as the template's copies are: three captioned button
    // panels, and the back key on its shade as its close action.
    Dialog& MakeDialog(const std::string& name) {
        auto& object = engine::SceneObject::CreateWithRect(name);
        object.GetTransform().SetParent(&root.GetTransform(), false);
        courtrover::LayoutBuilder::BuildInto(Dialog::Layout(), object);
        auto& dialog = *object.GetComponent<Dialog>();
        // The captions are filled before the dialog opens, because an empty one hides its button
        // panel at that moment.
        dialog.labelButtonLeft->SetText("Left");
        dialog.labelButtonMiddle->SetText("Middle");
        dialog.labelButtonRight->SetText("Right");
        dialog.onLeftButton = [this](Dialog&) { log.push_back("left"); };
        dialog.onMiddleButton = [this](Dialog&) { log.push_back("middle"); };
        dialog.onRightButton = [this](Dialog&) { log.push_back("right"); };
        dialog.onDialogClosing = [this](Dialog&) { log.push_back("closing"); };
        dialog.onDialogClosed = [this](Dialog&) { log.push_back("closed"); };
        return dialog;
    }

    // Holds the key for one frame and lets go for the next, so that a later press counts as going
    // down again. Without the release a second call would report a key already down.
    void PressBack() {
        engine::Input::ReportKey(engine::KeyCode::Escape, true);
        harness.Step();
        engine::Input::ReportKey(engine::KeyCode::Escape, false);
        harness.Step();
    }
};

TEST_F(DialogsAndKeys, TheBackKeyActsAsTheChosenButtonThenTheDialogGoes) {
    auto& a = Screen("A");
    manager->ShowMenu(&a);
    Settle();
    Dialog& dialog = MakeDialog("Dialog");
    // Both flags are set to show which wins: the log has right and no middle.
    dialog.onCloseIsRight = true;
    dialog.onCloseIsMiddle = true;
    // The reference turns false once the dialog is destroyed, which a plain reference could not
    // tell.
    engine::Ref<Dialog> alive(dialog);
    manager->PushMenu(&dialog);
    Settle();
    log.clear();
    PressBack();
    EXPECT_THAT(log, ElementsAre("closing", "A:OnMenuPoped(Dialog)", "right"))
        << "the button's callback runs while already closing";
    Settle();
    EXPECT_THAT(log, ElementsAre("closing", "A:OnMenuPoped(Dialog)", "right", "closed"));
    EXPECT_FALSE(alive) << "destroyed at the end of its close animation";
    EXPECT_EQ(manager->CurrentMenu.Get(), &a);
}

TEST_F(DialogsAndKeys, WithoutAChosenButtonTheBackKeyOnlyCloses) {
    Dialog& dialog = MakeDialog("Dialog");
    dialog.dontCloseOnButtonClick = true;
    manager->PushMenu(&dialog);
    Settle();
    dialog.OnLeftButtonClicked();
    EXPECT_EQ(manager->CurrentMenu.Get(), &dialog) << "buttons do not close it";
    log.clear();
    PressBack();
    Settle();
    EXPECT_THAT(log, ElementsAre("closing", "closed"));
    EXPECT_FALSE(manager->CurrentMenu);
}

TEST_F(DialogsAndKeys, AnEmptyCaptionHidesItsPanelWhenTheDialogOpens) {
    Dialog& dialog = MakeDialog("Dialog");
    dialog.labelButtonMiddle->SetText("");
    manager->PushMenu(&dialog);
    Settle();
    EXPECT_TRUE(dialog.panelButtonLeft->ActiveSelf());
    EXPECT_FALSE(dialog.panelButtonMiddle->ActiveSelf());
    EXPECT_TRUE(dialog.panelButtonRight->ActiveSelf());
}

TEST_F(DialogsAndKeys, ADialogClosedWhileOpeningClosesAfterItsOpenClip) {
    Dialog& dialog = MakeDialog("Dialog");
    engine::Ref<Dialog> alive(dialog);
    manager->PushMenu(&dialog);
    // Three frames in, the open clip is still running. The button's callback runs at once, but
    // closing waits for the clip, so the log has right before closing, where the back key on an
    // open dialog gives the reverse.
    harness.StepFrames(3);
    dialog.OnRightButtonClicked();
    EXPECT_THAT(log, ElementsAre("right"));
    Settle();
    EXPECT_THAT(log, ElementsAre("right", "closing", "closed"));
    EXPECT_FALSE(alive);
}

// Back keys on a screen and on a popup over it; each counts its presses.
TEST_F(DialogsAndKeys, BackKeysActOnlyOnTheScreenThatTakesInput) {
    auto& a = Screen("A");
    auto& p = Screen("P");
    int aPresses = 0, pPresses = 0, loosePresses = 0;
    // A null parent leaves the key outside any screen. The counters are captured by reference and
    // must outlive the keys' use in this test.
    auto addKey = [&](engine::SceneObject* parent, int& count) {
        auto& key = engine::SceneObject::CreateWithRect("BackKey");
        if (parent) key.GetTransform().SetParent(&parent->GetTransform(), false);
        key.AddComponent<GameEngineBackKey>().onKeyDown.Subscribe([&count] { ++count; });
        return &key;
    };
    addKey(&a.Owner(), aPresses);
    addKey(&p.Owner(), pPresses);
    addKey(nullptr, loosePresses);

    PressBack();
    EXPECT_EQ(loosePresses, 1) << "outside any screen it acts while no screen is current";
    manager->ShowMenu(&a);
    Settle();
    PressBack();
    EXPECT_EQ(aPresses, 1);
    EXPECT_EQ(loosePresses, 1);
    manager->PushMenu(&p);
    Settle();
    PressBack();
    EXPECT_EQ(aPresses, 1) << "under a popup";
    EXPECT_EQ(pPresses, 1);
    // From here each gate is closed alone and opened again before the next, so every refused press
    // has one cause: the spinner, the overlay or the finger.
    p.ShowSpinner(std::nullopt, 0);
    PressBack();
    EXPECT_EQ(pPresses, 1) << "a spinner is shown";
    p.HideSpinner();
    manager->SetFtueActive(1);
    PressBack();
    EXPECT_EQ(pPresses, 1) << "a first-time-user overlay is shown";
    manager->SetFtueActive(0);
    engine::Input::ReportTouches({engine::Touch(0, {5, 5}, engine::TouchPhase::Stationary)});
    PressBack();
    EXPECT_EQ(pPresses, 1) << "a finger is on the screen";
    engine::Input::ReportTouches({});
    // With the gates open the same key counts again, which shows that it was held back and not
    // broken.
    PressBack();
    EXPECT_EQ(pPresses, 2);
}

TEST_F(DialogsAndKeys, KeyHandlersClickTheirButtonOncePerKeyThatWentDown) {
    auto& object = engine::SceneObject::CreateWithRect("Keys");
    auto& button = object.AddComponent<engine::Button>();
    int clicks = 0, fired = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    auto& handler = object.AddComponent<courtrover::GameEngineKeyHandler>();
    handler.keyHandling.resize(2);
    handler.keyHandling[0].keyCode = engine::KeyCode::Return;
    handler.keyHandling[1].keyCode = engine::KeyCode::Space;
    for (auto& entry : handler.keyHandling)
        entry.onKeyDown->Subscribe([&] { ++fired; });
    // Both keys go down before a single step, so one frame has to handle two entries; each fires
    // its own event and clicks the one button, giving two of both.
    engine::Input::ReportKey(engine::KeyCode::Return, true);
    engine::Input::ReportKey(engine::KeyCode::Space, true);
    harness.Step();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(fired, 2);
}

TEST_F(DialogsAndKeys, ClickHandlersAndCloseablePanelsForwardWithoutAGate) {
    auto& a = Screen("A");
    auto& handlerObject = engine::SceneObject::CreateWithRect("Handler");
    handlerObject.GetTransform().SetParent(&a.Owner().GetTransform(), false);
    int handled = 0;
    // On an inactive screen object it cannot run; on the loose one it acts even with a spinner shown.
    auto& loose =
        engine::SceneObject::CreateWithRect("Loose").AddComponent<courtrover::ComponentClickHandler>();
    loose.onClicked.Subscribe([&] { ++handled; });
    manager->ShowMenu(&a);
    Settle();
    a.ShowSpinner(std::nullopt, 0);
    PressBack();
    EXPECT_EQ(handled, 1);

    auto& referenceObject = engine::SceneObject::CreateWithRect("Close");
    auto& reference = referenceObject.AddComponent<engine::Button>();
    reference.SetInteractable(false);
    auto& panel = engine::SceneObject::CreateWithRect("Panel").AddComponent<courtrover::CloseablePanel>();
    // Relink gives the panel a button of its own that starts with the reference's interactable
    // state, here false.
    panel.Relink(&reference);
    ASSERT_TRUE(panel.buttonClone);
    EXPECT_FALSE(panel.buttonClone->Interactable()) << "copied from the reference";
    int closes = 0;
    reference.onClick.Subscribe([&] { ++closes; });
    panel.buttonClone->Press();
    EXPECT_EQ(closes, 0) << "the panel is as little interactable as the reference was";
    // Enables the panel's copy alone. The reference stays out of use, yet a press on the copy runs
    // its listeners, including the one subscribed after Relink.
    panel.buttonClone->SetInteractable(true);
    panel.buttonClone->Press();
    EXPECT_EQ(closes, 1)
        << "listeners added to the reference later hear taps on the panel, whatever its state";
}

// A dimmed backdrop that closes like the close button when tapped, and a bare panel beside it. The close
// button goes out of use once it has closed, as a popup's does.
TEST_F(DialogsAndKeys, ACloseablePanelTakesTapsAndClosingLeavesItsPictureAsItWas) {
    auto& taps = engine::SceneObject::CreateWithRect("Taps");
    // ClickAt finds its target by raycast, so the rectangles need a canvas with a raycaster above
    // them.
    taps.AddComponent<engine::Canvas>();
    taps.AddComponent<engine::GraphicRaycaster>();
    // The areas do not touch: x runs 0 to 400 for the backdrop, 600 to 800 for the bare panel and
    // from 1000 for the close button, so a tap at x = 500 falls between.
    engine::SceneObject& backdrop =
        testkit::PlaceRect(taps.GetTransform(), "Backdrop", {0, 0, 400, 300}).Owner();
    auto& picture = backdrop.AddComponent<engine::Image>();
    const engine::Color dimmed(0, 0, 0, 0.6f);
    picture.SetColor(dimmed);
    engine::SceneObject& bare = testkit::PlaceRect(taps.GetTransform(), "Bare", {600, 0, 200, 200}).Owner();
    engine::SceneObject& closeObject =
        testkit::PlaceRect(taps.GetTransform(), "Close", {1000, 600, 60, 60}).Owner();
    auto& closeImage = closeObject.AddComponent<engine::Image>();
    auto& close = closeObject.AddComponent<engine::Button>();
    int closes = 0;
    bool closing = false;
    close.onClick.Subscribe([&] {
        ++closes;
        if (closing) close.SetInteractable(false);
    });
    auto& backdropPanel = backdrop.AddComponent<courtrover::CloseablePanel>();
    backdropPanel.Relink(&close);
    bare.AddComponent<courtrover::CloseablePanel>().Relink(&close);
    harness.Step();

    EXPECT_EQ(picture.GetColor(), dimmed) << "the backdrop keeps its colour";
    // The set colour and the drawn one are checked apart, because a button's state tint changes
    // what is drawn and not the colour that was set.
    EXPECT_FLOAT_EQ(picture.ShownColor().a, 0.6f) << "and is drawn as dim as before";
    EXPECT_EQ(engine::EventSystem::ClickAt({700, 100}), &bare);
    EXPECT_EQ(closes, 1) << "a panel with no picture of its own takes taps";
    EXPECT_EQ(engine::EventSystem::ClickAt({500, 100}), nullptr)
        << "between the panels nothing takes the tap";
    EXPECT_EQ(closes, 1);

    closing = true;
    EXPECT_EQ(engine::EventSystem::ClickAt({200, 150}), &backdrop);
    EXPECT_EQ(closes, 2) << "a tap on the backdrop closes";
    // The click has disabled the close button; UpdateState carries that over to the panel's copy,
    // and the step lets any tint show itself.
    backdropPanel.UpdateState();
    harness.Step();
    EXPECT_FALSE(backdropPanel.buttonClone->Interactable());
    EXPECT_EQ(picture.GetColor(), dimmed) << "closed, the backdrop keeps its colour";
    EXPECT_FLOAT_EQ(picture.ShownColor().a, 0.6f) << "and no fade of the close reaches it";
    EXPECT_FLOAT_EQ(closeImage.ShownColor().a, close.Colors().disabledColor.a)
        << "the close shows on the close button's own graphic";
}

TEST_F(DialogsAndKeys, CanvasOrderSitsJustAboveItsScreen) {
    auto& a = Screen("A");
    // The overlay's order is the screen's plus one: 12 gives 13.
    a.Owner().GetComponent<engine::Canvas>()->SetSortingOrder(12);
    auto& child = engine::SceneObject::CreateWithRect("Overlay");
    // Kept inactive until it has its parent and its canvas, so CanvasOrder is not enabled before
    // it can find either.
    child.SetActive(false);
    child.GetTransform().SetParent(&a.Owner().GetTransform(), false);
    child.AddComponent<engine::Canvas>();
    child.AddComponent<courtrover::CanvasOrder>();
    child.SetActive(true);
    manager->ShowMenu(&a);
    EXPECT_EQ(child.GetComponent<engine::Canvas>()->SortingOrder(), 13);
    // A nested canvas follows its parent's order unless it overrides sorting, so the 13 would have
    // no effect without this.
    EXPECT_TRUE(child.GetComponent<engine::Canvas>()->OverrideSorting());
}

}  // namespace
}  // namespace uitest
