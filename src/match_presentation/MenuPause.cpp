/*
 * Keeps the pause menu's open state and carries out its two buttons. Both ways back into play go
 * through Resume, while leaving the match goes through the root.
 */
#include "match_presentation/MenuPause.h"

#include "engine/core/Time.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineLocalization.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match_presentation/HUD.h"

namespace courtrover {

namespace {

void Click() {
    if (GameEngineAudio* audio = GameEngineAudio::Instance()) audio->Click(true);
}

}  // namespace

void MenuPause::Open(const std::string& title, bool periodEnd) {
    periodEndStats = periodEnd;
    labelTab = GameEngineLocalization::Translate(title);
    isOpen = true;
}

void MenuPause::Resume() {
    CancelInvoke();
    // The quit dialog's mark and the open state are cleared before the top panel updates, so that
    // it sees the menu as closed.
    if (hud) hud->quitDialogShown = false;
    isOpen = false;
    if (hud) hud->TopPanelUpdateState();
}

void MenuPause::OnResumeClicked() {
    Click();
    Resume();
}

void MenuPause::OnBackToMenuClicked() {
    Click();
    if (periodEndStats) {
        Resume();
        return;
    }
    Global* root = Global::global();
    const Game* game = root ? root->game.Get() : nullptr;
    if (game && game->endMatch == 0) {
        if (hud) hud->ShowQuitDialog();
        return;
    }
    // The time scale is global, so it is set back to normal before the match is left.
    engine::Time::SetTimeScale(1);
    if (root) root->BackToMenu();
}

}  // namespace courtrover
