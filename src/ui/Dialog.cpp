/*
 * Turns button presses and the menu's opening and closing calls into the callbacks and delegate of
 * a popup. A press plays the click, pops the dialog unless a flag forbids it, then runs the
 * button's callback; the closing and closed steps follow from the menu side, and the last one
 * destroys the object. Whoever opens a dialog sets its captions and callbacks beforehand.
 */
#include "ui/Dialog.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineAudio.h"
#include "ui/GameEngineMenuManager.h"

namespace courtrover {

namespace {

void ClickSound() {
    GameEngineAudio::ClickIfAwake();
}

// A panel stays shown only when it is and its caption is not the empty text (a missing caption counts as
// set).
void KeepPanelIfCaptioned(engine::Ref<engine::SceneObject>& panel, const engine::Ref<engine::Text>& caption) {
    if (!panel) return;
    const bool captioned = !caption || !caption->GetText().empty();
    panel->SetActive(panel->ActiveSelf() && captioned);
}

}  // namespace

void Dialog::Clicked(bool dontCloseThis, const std::function<void(Dialog&)>& callback) {
    // The callback runs while the dialog is already closing, before it is destroyed.
    ClickSound();
    // Popping may destroy the dialog, and callback refers to one of its members. The reference to
    // itself is therefore tested first, so a destroyed dialog's callback is not touched.
    engine::Ref<Dialog> self(this);
    if (!dontCloseOnButtonClick && !dontCloseThis && menuManager) menuManager->PopMenu(this, true);
    if (self && callback) callback(*this);
}

void Dialog::OnLeftButtonClicked() {
    Clicked(dontCloseOnLeftClick, onLeftButton);
}
void Dialog::OnRightButtonClicked() {
    Clicked(dontCloseOnRightClick, onRightButton);
}
void Dialog::OnMiddleButtonClicked() {
    Clicked(dontCloseOnMiddleClick, onMiddleButton);
}

void Dialog::OnCloseClicked() {
    // The first flag set wins. Acting as a button brings that button's sound, callback and
    // stay-open flag; with no flag set the dialog just pops, silently.
    if (onCloseIsLeft) {
        OnLeftButtonClicked();
    } else if (onCloseIsRight) {
        OnRightButtonClicked();
    } else if (onCloseIsMiddle) {
        OnMiddleButtonClicked();
    } else if (menuManager) {
        menuManager->PopMenu(this, true);
    }
}

void Dialog::OnMenuOpen() {
    // Captions are read here, once, so they must be set before opening. Panels are only ever
    // switched off: one hidden earlier stays hidden even with a caption.
    KeepPanelIfCaptioned(panelButtonLeft, labelButtonLeft);
    KeepPanelIfCaptioned(panelButtonMiddle, labelButtonMiddle);
    KeepPanelIfCaptioned(panelButtonRight, labelButtonRight);
    Menu::OnMenuOpen();
    if (dialogDelegate) dialogDelegate->OnMenuOpen();
}

void Dialog::OnMenuClosing() {
    Menu::OnMenuClosing();
    if (dialogDelegate) dialogDelegate->OnMenuClosing();
    if (onDialogClosing) onDialogClosing(*this);
}

void Dialog::OnMenuClosed() {
    if (onDialogClosed) onDialogClosed(*this);
    if (dialogDelegate) dialogDelegate->OnMenuClosed();
    // Destruction comes last because the callback and the delegate above still use the dialog.
    engine::Destroy(Owner());
}

void DialogImageAndText::Awake() {
    Menu::Awake();
    // Clears the template's captions, so texts set before Awake are lost.
    if (labelButtonLeft) labelButtonLeft->SetText("");
    if (labelButtonRight) labelButtonRight->SetText("");
    if (bigImage) bigImage->Owner().SetActive(false);
}

void DialogImageAndText::OnLeftButtonClicked() {
    ClickSound();
    if (closeOnLeftButtonClicked && menuManager) menuManager->PopMenu(this, true);
    if (onLeftButton) onLeftButton();
}

void DialogImageAndText::OnRightButtonClicked() {
    ClickSound();
    if (closeOnRightButtonClicked && menuManager) menuManager->PopMenu(this, true);
    if (onRightButton) onRightButton();
}

void DialogImageAndText::OnMenuOpen() {
    Menu::OnMenuOpen();
}

void DialogImageAndText::OnMenuClosed() {
    engine::Destroy(Owner());
}

}  // namespace courtrover
