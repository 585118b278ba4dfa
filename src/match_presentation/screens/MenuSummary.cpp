/*
 * Connects the summary's two buttons to their actions: one reloads the match scene, the other
 * returns to the menu through Global when there is one. Both call ClickNow first, and a button
 * that is not bound is skipped.
 */
#include "match_presentation/screens/MenuSummary.h"

#include "engine/ui/Button.h"
#include "match/Global.h"
#include "match_presentation/screens/MatchSceneActions.h"

namespace courtrover {

void MenuSummary::Awake() {
    Menu::Awake();
    if (buttonRestart) buttonRestart->onClick.Subscribe(Owner(), [this] { OnRestartClicked(); });
    if (buttonBack) buttonBack->onClick.Subscribe(Owner(), [this] { OnBackClicked(); });
}

void MenuSummary::OnRestartClicked() {
    ClickNow();
    ReloadMatchScene();
}

void MenuSummary::OnBackClicked() {
    ClickNow();
    if (Global* global = Global::global()) global->BackToMenu();
}

}  // namespace courtrover
