// The HUD's dialogs, the replay viewer's opening and closing, the fades and leaving the match.

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Tween.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineBuildConfiguration.h"
#include "framework/GameEngineInput.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match/TeamResult.h"
#include "match_presentation/HUD.h"
#include "ui/Dialog.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/GameEngineMenuParameters.h"

namespace courtrover {

namespace {

constexpr float kLoadMenuRealSeconds = 0.3f;
constexpr float kFlashWhiteAlpha = 0.75f;

// Does nothing when there is no audio instance, so the button handlers can call it without a check
// of their own.
void Click() {
    if (GameEngineAudio* audio = GameEngineAudio::Instance()) audio->Click(true);
}

std::string T(std::string_view text) {
    return GameEngineLocalization::Translate(text);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

// Null while there is no Global or it has no menu manager; the callers test the result before
// using it.
GameEngineMenuManager* Menus() {
    Global* root = Global::global();
    return root ? root->menuManager.Get() : nullptr;
}

// A new dialog of the template, or nothing when the scene has no such template.
Dialog* NewDialog(const engine::Template* source) {
    if (!source) return nullptr;
    return engine::Instantiate(*source).GetComponent<Dialog>();
}

// The dialogs share one layout; each use gives its texts (a button without a caption is hidden).
struct DialogTexts {
    // The empty initialisers let a caller name just the texts it needs: the tutor's dialog gives
    // title and left, and the other two stay empty.
    std::string header{};
    std::string title{};
    std::string left{};
    std::string right{};
};

void Show(Dialog& dialog, const DialogTexts& texts) {
    SetLabel(dialog.labelHeader, texts.header);
    SetLabel(dialog.labelTitle, texts.title);
    SetLabel(dialog.labelButtonLeft, texts.left);
    // The middle caption is cleared on each use, so none of these dialogs offers a middle button.
    SetLabel(dialog.labelButtonMiddle, "");
    SetLabel(dialog.labelButtonRight, texts.right);
}

DialogTexts GiveUpTexts() {
    return {T("GIVE UP"), T("DO YOU REALLY WANT TO GIVE UP THIS MATCH?"), T("GIVE UP"), T("CONTINUE")};
}

// Links the dialog to the menu manager before pushing it, so the link is already there when the
// manager takes the dialog over.
void Push(Dialog& dialog) {
    GameEngineMenuManager* menus = Menus();
    if (!menus) return;
    dialog.menuManager = menus;
    menus->PushMenu(&dialog);
}

// Points into the own team rather than at a copy, so an abortReason written through it is what the
// match report finds. Null without an own team; a TeamManager instance must exist.
TeamResult* OwnResult() {
    const auto& own = TeamManager::Instance()->teamOwn;
    return own ? &own->teamResult : nullptr;
}

}  // namespace

// ---- the connection dialog ----

void HUD::ShowOfflineDialog(bool tryAgain, const std::string& reason) {
    // Shows one of two variants: with tryAgain the left button only resumes the game, without it
    // the button leaves the match. The "back" variant is final: while it is the current menu
    // further calls are ignored, whereas a "try again" dialog is popped and replaced by whichever
    // variant is asked for now.
    GameEngineMenuManager* menus = Menus();
    if (dialogOffline && menus && menus->CurrentMenu.Get() == dialogOffline.Get()) {
        if (isOfflineButtonBackToMenu) return;
        menus->PopMenu(dialogOffline.Get(), true);
    }
    HidePauseMenu();
    if (menus && menus->CurrentMenu) menus->CurrentMenu->HideSpinner();
    // Both left-button handlers call Resume, which is the counterpart of this pause; a new way out
    // of the dialog has to do the same or the game stays paused.
    if (Global* root = Global::global()) root->Pause();
    Dialog* dialog = NewDialog(prefabDialog);
    if (!dialog) return;
    Show(*dialog, {.header = T("CONNECTION LOST"),
                   .title = T("NO CONNECTION TO SERVER!") + "\n\n" +
                            T(tryAgain ? "PLEASE CHECK YOUR INTERNET AND TRY AGAIN!"
                                       : "PLEASE CHECK YOUR INTERNET CONNECTION!"),
                   .left = T(tryAgain ? "TRY AGAIN" : "BACK")});
    if (tryAgain) {
        // The handlers keep a plain pointer to this HUD, so the HUD must outlive any click on the
        // dialog. The same holds for the other dialogs here.
        dialog->onLeftButton = [this](Dialog& clicked) { OnOfflineDialogTryAgain(clicked); };
    } else {
        dialog->onLeftButton = [this](Dialog& clicked) { OnOfflineDialogBack(clicked); };
    }
    dialog->onCloseIsLeft = true;
    // OnOfflineDialogBack reads this text back and compares it with "background" and "disconnect";
    // any other text leaves the abort reason to OnQuitDialogQuit.
    dialog->reason = reason;
    isOfflineButtonBackToMenu = !tryAgain;
    Push(*dialog);
    dialogOffline = dialog;
}

void HUD::OnOfflineDialogTryAgain(Dialog& /*dialog*/) {
    Click();
    if (Global* root = Global::global()) root->Resume();
}

void HUD::OnOfflineDialogBack(Dialog& dialog) {
    Click();
    if (Global* root = Global::global()) root->Resume();
    // The reason has to be stored before OnQuitDialogQuit runs, because that method fills in
    // GiveUp where it still finds None. With "disconnect" the result therefore ends as Disconnect,
    // not GiveUp.
    if (TeamResult* result = OwnResult()) {
        if (dialog.reason == "background") result->abortReason = AbortReason::Background;
        if (dialog.reason == "disconnect") result->abortReason = AbortReason::Disconnect;
    }
    OnQuitDialogQuit(dialog);
}

// ---- giving up ----

void HUD::ShowQuitDialog() {
    Dialog* dialog = NewDialog(prefabDialogQuit);
    if (!dialog) return;
    Show(*dialog, GiveUpTexts());
    dialog->onLeftButton = [this](Dialog& clicked) { OnQuitDialogQuit(clicked); };
    dialog->onRightButton = [this](Dialog& clicked) { OnQuitDialogContinue(clicked); };
    Push(*dialog);
}

void HUD::OnQuitDialogQuit(Dialog& /*dialog*/) {
    Click();
    // A reason that is already set is kept, since the connection dialog also leaves through this
    // method.
    if (TeamResult* result = OwnResult(); result && result->abortReason == AbortReason::None)
        result->abortReason = AbortReason::GiveUp;
    // The match end is reported while the match is still there, before the return to the menu is
    // started.
    if (Game* game = TheGame()) game->ReportMatchEnd();
    if (Global* root = Global::global()) root->BackToMenu();
}

void HUD::OnQuitDialogContinue(Dialog& /*dialog*/) {
    Click();
    // The quit dialog can be shown without the pause menu, so resuming is left to that menu and
    // happens only if it is open.
    if (menuPause && menuPause->IsOpen()) menuPause->Resume();
}

// ---- the slam-dunk game's exit ----

void HUD::ShowSlamDunkQuitDialog() {
    const Game* game = TheGame();
    // A missing game or slam-dunk mode counts as zero attempts, and zero means there is nothing to
    // ask about: no dialog is made and, if the mode exists, the player goes straight back to the
    // menu.
    const int32_t attemptsLeft = game && game->slamDunk ? game->slamDunk->AttemptsLeft() : 0;
    Dialog* dialog = attemptsLeft == 0 ? nullptr : NewDialog(prefabDialogQuit);
    if (!dialog) {
        if (attemptsLeft == 0 && game && game->slamDunk) {
            Click();
            game->slamDunk->BackToMenu();
        }
        return;
    }
    // One attempt has a sentence of its own because the other puts the number into a plural: with
    // 3 left, {0} becomes "3" and the text reads "YOU HAVE 3 ATTEMPTS LEFT!".
    const std::string left = attemptsLeft == 1 ? T("YOU HAVE ONE ATTEMPT LEFT! \n\nDO YOU WANT TO EXIT?")
                                               : GameEngineLocalization::Translate(
                                                     "YOU HAVE {0} ATTEMPTS LEFT! \n\nDO YOU WANT TO EXIT?",
                                                     std::to_string(attemptsLeft));
    DialogTexts texts = GiveUpTexts();
    // Only the title differs from giving up a match; header and captions are taken over from
    // GiveUpTexts.
    texts.title = T("YOU CAN COME BACK LATER TO SPEND YOUR REMAINING ATTEMPTS!") + "\n" + left;
    Show(*dialog, texts);
    dialog->onLeftButton = [this](Dialog& clicked) { OnSlamDunkQuit(clicked); };
    Push(*dialog);
}

void HUD::OnSlamDunkQuit(Dialog& /*dialog*/) {
    Click();
    const Game* game = TheGame();
    if (game && game->slamDunk) game->slamDunk->BackToMenu();
}

// ---- the tutor's dialogs ----

void HUD::ShowTutorDialog(const std::string& info, bool endTutorial) {
    // The connection dialog takes precedence: a tutor text asked for while it is referenced is
    // dropped, not queued.
    if (dialogOffline) return;
    Dialog* dialog = NewDialog(endTutorial ? prefabDialogSmall : prefabDialogTutor);
    if (!dialog) return;
    const bool onPC = GameEngineBuildConfiguration::DeviceSignals::Current().IsRunningOnPC();
    Show(*dialog, {.title = info, .left = T(onPC ? "CLICK TO CONTINUE" : "OK")});
    dialog->onLeftButton = [this](Dialog& clicked) { OnTutorDialogOK(clicked); };
    dialog->onCloseIsLeft = true;
    Push(*dialog);
    // Return and a controller's first button press what holds the focus: the button, not its panel.
    if (dialog->buttonImageLeft) GameEngineInput::SetSelectedObject(&dialog->buttonImageLeft->Owner());
}

void HUD::OnTutorDialogOK(Dialog& /*dialog*/) {
    Click();
    const Game* game = TheGame();
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    const bool unchosenTutorial =
        game && game->isTutor && profile && profile->gameMode && !profile->gameMode->tutorialExplicit;
    // The pause button comes back in every case but one: a production build running a tutorial the
    // player did not choose explicitly. Without a game, a profile or a game mode the tutorial does
    // not count as unchosen, so the button is shown.
    if (!(GameEngine::IsProductionBuild() && unchosenTutorial)) ShowPauseButton(true);
}

// ---- the replay viewer ----

void HUD::ShowRecordMenu() {
    // Makes a repeated call harmless: playback is not started again and controls hidden by
    // StartRecordMenuWithoutControls stay hidden.
    if (recordMenuOpen) return;
    HidePauseMenu();
    recordMenuOpen = true;
    recordMenuControls = true;
    GameEngineMenuManager* menus = Menus();
    if (!menuRecord || !menus) return;
    menuRecord->OnPlayback(true);
    menuRecord->ShowControls(true);
    auto parameters = std::make_shared<GameEngineMenuParameters>();
    parameters->setPrevious = false;
    menus->ShowMenu(menuRecord.Get(), parameters);
}

void HUD::StartRecordMenuWithoutControls() {
    ShowRecordMenu();
    // Must follow ShowRecordMenu, which switches the controls on when it opens the viewer.
    recordMenuControls = false;
    if (menuRecord) menuRecord->ShowControls(false);
}

void HUD::CloseRecordMenu() {
    recordMenuOpen = false;
    if (menuRecord) menuRecord->OnPlayback(false);
    GameEngineMenuManager* menus = Menus();
    // The current menu is cleared only if it is the viewer itself, so another menu that has opened
    // in the meantime stays.
    if (menuRecord && menus && menus->CurrentMenu.Get() == menuRecord.Get()) {
        auto parameters = std::make_shared<GameEngineMenuParameters>();
        parameters->setPrevious = false;
        menus->ShowMenu(nullptr, parameters);
    }
    if (GameEngine::IsAwake()) GameEngine::Instance()->setLocation("Game");
}

void HUD::ShowReplayOverlay(bool show) {
    // The top bar and the effects are the opposite of the overlay: showing the replay hides both,
    // ending it brings both back.
    ShowPanelTopBar(!show);
    if (animatorEffects) animatorEffects->Owner().SetActive(!show);
    if (ferncastleTV) ferncastleTV->SetActive(show);
}

// ---- the fades ----

std::shared_ptr<engine::Tween> HUD::StartFade(engine::Color color, float from, float to, float duration) {
    if (!fadeImage) return nullptr;
    // Running tweens are stopped first; otherwise an earlier fade would go on changing the same
    // alpha against the new one.
    engine::Tween::KillTweensOf(*fadeImage);
    if (fadeGroup) engine::Tween::KillTweensOf(*fadeGroup);
    fadeImage->Owner().SetActive(true);
    fadeImage->SetColor(color);
    // Without a group there is no alpha to animate: the image is left showing its colour and the
    // null result tells the callers to attach no completion step.
    if (!fadeGroup) return nullptr;
    fadeGroup->SetAlpha(from);
    return engine::Tween::Fade(*fadeGroup, to, duration);
}

void HUD::FadeToBlack(float duration) {
    // An active image means the screen is already covered or fading, so this call leaves that
    // alone. The image stays active after the fade, which holds the black until a later fade from
    // black or white switches it off.
    if (fadeImage && fadeImage->Owner().ActiveSelf()) return;
    StartFade(engine::Color::Black(), 0, 1, duration);
}

void HUD::FadeFromBlack(float duration) {
    if (auto fade = StartFade(engine::Color::Black(), 1, 0, duration))
        fade->OnComplete([image = fadeImage] {
            if (image) image->Owner().SetActive(false);
        });
}

void HUD::FadeFromWhite(float duration) {
    if (auto fade = StartFade(engine::Color::White(), 1, 0, duration))
        fade->OnComplete([image = fadeImage] {
            if (image) image->Owner().SetActive(false);
        });
}

void HUD::FlashWhite(float duration) {
    // Runs in two stages of equal length, up to kFlashWhiteAlpha and back to 0, so the whole flash
    // lasts twice the duration: 0.2 gives 0.4 seconds. The image is switched off only after the
    // second stage.
    if (auto fade = StartFade(engine::Color::White(), 0, kFlashWhiteAlpha, duration))
        fade->OnComplete([image = fadeImage, group = fadeGroup, duration] {
            if (!group) return;
            engine::Tween::Fade(*group, 0, duration)->OnComplete([image] {
                if (image) image->Owner().SetActive(false);
            });
        });
}

// ---- leaving ----

void HUD::OnRestartClicked() {
    if (Global* root = Global::global()) root->Restart();
}

void HUD::LoadMenu() {
    // The lambda is a temporary that is gone before the wait ends, so it must capture nothing: a
    // coroutine reads captures through its closure. Global is looked up after the wait for the
    // same reason, as it may have changed by then.
    StartRoutine([]() -> engine::Routine {
        co_await engine::WaitRealSeconds(kLoadMenuRealSeconds);
        if (Global* root = Global::global()) root->BackToMenu();
    }());
}

}  // namespace courtrover
