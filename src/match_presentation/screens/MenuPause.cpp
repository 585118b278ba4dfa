/*
 * Runs one menu that serves as pause view and as statistics view. Opening writes the teams, the
 * score and the statistics once, and they are not refreshed while the menu stays open. The
 * buttons, by contrast, are chosen again on each Update from two conditions: whether the match
 * runs and whether this is a period-end view. The click handler shared by give up and continue
 * tests the same conditions to decide between playing on, asking and leaving. Playing on goes
 * through Resume, which needs the menu manager to close anything.
 */
#include "match_presentation/screens/MenuPause.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineInput.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/TeamLogo.h"
#include "match_presentation/screens/MatchSceneActions.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/PanelAnimation.h"

namespace courtrover {

namespace {

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void WriteRow(const MenuPause::StatsLabels& labels, int32_t own, int32_t opponent) {
    Write(labels[0], std::to_string(own));
    Write(labels[1], std::to_string(opponent));
}

void Show(const engine::Ref<engine::Button>& button, bool show) {
    if (button) button->Owner().SetActive(show);
}

bool Shown(const engine::Ref<engine::Button>& button) {
    return button && button->Owner().ActiveSelf();
}

void OnClick(const engine::Ref<engine::Button>& button, const engine::Object& owner,
             std::function<void()> handler) {
    if (button) button->onClick.Subscribe(owner, std::move(handler));
}

}  // namespace

void MenuPause::Awake() {
    PauseMenuView::Awake();
    OnClick(buttonGiveUp, Owner(), [this] { OnBackToMenuClicked(); });
    OnClick(buttonContinue, Owner(), [this] { OnBackToMenuClicked(); });
    OnClick(buttonResume, Owner(), [this] { OnResumeClicked(); });
}

// A missing Global or game counts as a running match, so the menu then offers give up and resume
// rather than continue.
bool MenuPause::MatchRuns() const {
    const Global* global = Global::global();
    return !global || !global->game || global->game->endMatch == 0;
}

void MenuPause::Update() {
    PauseMenuView::Update();
    UpdateButtons();
}

void MenuPause::UpdateButtons() {
    // At half-time the match still runs but periodEndStats is set, so this is false and just
    // continue is shown.
    const bool pauseView = MatchRuns() && !periodEndStats;
    Show(buttonGiveUp, pauseView);
    Show(buttonResume, pauseView);
    Show(buttonContinue, !pauseView);
}

void MenuPause::OnMenuOpen() {
    PauseMenuView::OnMenuOpen();
    if (panelAnimation) panelAnimation->Animate({}, {});
    ShowStatistics();
}

void MenuPause::OnMenuOpened() {
    PauseMenuView::OnMenuOpened();
    // Must come before the focus is chosen: Shown reads the buttons' active state, and a stale one
    // could put the focus on a hidden button.
    UpdateButtons();
    const engine::Ref<engine::Button>& focus = Shown(buttonResume) ? buttonResume : buttonContinue;
    if (focus) GameEngineInput::SetSelectedObject(&focus->Owner());
}

void MenuPause::OnMenuClosed() {
    PauseMenuView::OnMenuClosed();
    if (Global* global = Global::global(); global && global->hud) global->hud->TopPanelUpdateState();
}

void MenuPause::ShowStatistics() {
    const TeamManager* teams = TeamManager::Instance();
    const Team* own = teams->teamOwn.get();
    const Team* opponent = teams->teamOpponent.get();
    // Both teams are needed; if one is missing, the labels and logos keep what they had.
    if (!own || !opponent) return;
    const TeamResult& left = own->teamResult;
    const TeamResult& right = opponent->teamResult;
    Write(labelScore, std::to_string(left.Score()) + " - " + std::to_string(right.Score()));
    Write(labelTeamAbbrLeft, own->teamNameShort);
    Write(labelTeamAbbrRight, opponent->teamNameShort);
    LoadTeamLogo(imageTeamLogoLeft.Get(), own);
    LoadTeamLogo(imageTeamLogoRight.Get(), opponent);
    WriteRow(labelStatsFieldGoals, left.FieldGoalCount, right.FieldGoalCount);
    WriteRow(labelStats3Pointer, left.ThreePointerCount, right.ThreePointerCount);
    WriteRow(labelStatsDunks, left.DunkCount, right.DunkCount);
    WriteRow(labelStatsFreethrows, left.FreeThrowCount, right.FreeThrowCount);
    // The one row that is a sum: 7 defensive and 3 offensive rebounds show as 10.
    WriteRow(labelStatsRebounds, left.ReboundDefensiveCount + left.ReboundOffensiveCount,
             right.ReboundDefensiveCount + right.ReboundOffensiveCount);
    WriteRow(labelStatsFouls, left.FoulCount, right.FoulCount);
    WriteRow(labelStatsSteals, left.StealCount, right.StealCount);
    WriteRow(labelStatsBlocks, left.BlockCount, right.BlockCount);
}

void MenuPause::OnResumeClicked() {
    ClickNow();
    Resume();
}

void MenuPause::OnBackToMenuClicked() {
    ClickNow();
    // Tested before MatchRuns, because the match also runs at the end of a half; in the other
    // order continue would open the quit dialog.
    if (periodEndStats) {
        Resume();
        return;
    }
    Global* global = Global::global();
    if (MatchRuns()) {
        if (global && global->hud) global->hud->ShowQuitDialog();
        return;
    }
    // The time scale is put back to 1 before leaving, so that a changed one is not carried out of
    // the match.
    engine::Time::SetTimeScale(1);
    if (global) global->BackToMenu();
}

void MenuPause::OnRestartClicked() {
    ClickNow();
    engine::Time::SetTimeScale(1);
    ReloadMatchScene();
}

void MenuPause::Resume() {
    CancelInvoke();
    if (!menuManager) return;
    GameEngineMenu* current = menuManager->CurrentMenu.Get();
    // Another menu standing on top, such as a dialog, is popped first if the manager still holds
    // this one; when this menu is itself the current one, the single pop below is enough.
    if (current && current != this && menuManager->PopMenuContains(this)) menuManager->PopMenu(current, true);
    menuManager->PopMenu(this, true);
}

}  // namespace courtrover
