#include "match_presentation/HUD.h"

#include <algorithm>
#include <cstdio>

#include "debug/DebugHUD.h"
#include "engine/core/SceneObject.h"
#include "framework/GameEngineLocalization.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/Player.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/MenuPause.h"

namespace courtrover {

namespace {

constexpr float kPenaltyPanelHideSeconds = 1;

size_t SideIndex(Game::TeamSide side) {
    return side == Game::TeamSide::Team2 ? 1 : 0;
}

std::string PlayerName(const Stick* stick) {
    return stick && stick->player ? stick->player->playerName : std::string();
}

}  // namespace

void HUD::Awake() {
    BindInvoke("HidePanelPenaltyScore", [this] { ShowPanelPenaltyScore(false); });
}

Game* HUD::TheGame() const {
    Global* root = Global::global();
    return root ? root->game.Get() : nullptr;
}

bool HUD::IsDebugOptionsOpen() const {
    return debugHUD && debugHUD->panelOptions && debugHUD->panelOptions->ActiveSelf();
}

engine::Color HUD::ShotMeterLightGreen() const {
    return shotMeterHorizontal ? shotMeterHorizontal->backgroundLightgreen : ShotMeterHorizontal::kLightgreen;
}

engine::Color HUD::ShotMeterDarkGreen() const {
    return shotMeterHorizontal ? shotMeterHorizontal->backgroundDarkgreen : ShotMeterHorizontal::kDarkgreen;
}

void HUD::ShowPauseButton(bool show) {
    pauseButtonShown = show;
    if (!show) HidePauseMenu();
}

void HUD::HidePauseMenu() {
    if (IsPauseMenuOpen()) menuPause->Resume();
}

void HUD::SetDebugOverlayEnabled(bool enabled) {
    if (debugHUD) debugHUD->SetEnabled(enabled);
}

void HUD::InitInfo() {
    const TeamManager* teams = TeamManager::Instance();
    labelTeamLeft = teams->teamOwn ? teams->teamOwn->teamNameShort : std::string();
    labelTeamRight = teams->teamOpponent ? teams->teamOpponent->teamNameShort : std::string();
    labelTime = "24:00";
    labelShotClock = "24";
}

void HUD::UpdateTimeDisplay(bool /*force*/) {
    const Game* game = TheGame();
    if (!game) return;
    const size_t entry = static_cast<size_t>(std::clamp(game->period, 0, 4));
    const float left = static_cast<float>(Game::timeTable[entry]) * 3600 - game->time;
    const int32_t ticks = left > 0 ? static_cast<int32_t>(left) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", ticks / 3600, ticks % 3600 / 60);
    labelTime = text;
    labelShotClock = std::to_string(static_cast<int32_t>(game->timeShot));
}

void HUD::TopPanelUpdateState() {
    const Game* game = TheGame();
    const Global* root = Global::global();
    topPanelExpanded = !game || !game->isGameRunningCached || (root && root->isPaused) || game->intro != 0;
}

void HUD::PlayOvertimeAnimation() {
    bannerPlaying = kOvertimeBanner;
    overtimeLabelShown = true;
}

bool HUD::OpenPauseMenu(const std::string& title, bool periodEndStats) {
    const Global* root = Global::global();
    if (!menuPause || (root && root->isPaused) || IsPauseMenuOpen()) return false;
    menuPause->Open(title, periodEndStats);
    return true;
}

void HUD::ShowStatsAfterPeriod(int32_t period) {
    const char* title = period == 1 ? "HALF TIME" : period == 2 ? "FULL TIME" : "OVERTIME";
    OpenPauseMenu(title, true);
}

void HUD::ShowStatsAfterGame() {
    if (OpenPauseMenu("FULL TIME", false)) ShowPanelTopBar(false);
}

bool HUD::IsPauseMenuOpen() const {
    return menuPause && menuPause->isOpen;
}

void HUD::PauseMenuBackToMenu() {
    if (menuPause) menuPause->OnBackToMenuClicked();
}

void HUD::OnPauseClicked() {
    const Game* game = TheGame();
    Global* root = Global::global();
    if (game && (game->spectateMode || game->isTutor)) {
        if (!backToMenuStarted && root) root->BackToMenu();
        return;
    }
    if (game && game->intro != 0) return;
    if (OpenPauseMenu("PAUSE", false)) TopPanelUpdateState();
}

void HUD::ShowPanelPenaltyScore(bool show) {
    penaltyPanelShown = show;
    penaltyMarks = {};
}

void HUD::ShowPanelPenaltyScoreIngame(bool show, int32_t /*amount*/, Game::TeamSide teamSide) {
    if (!penaltyPanelShown && show) penaltyMarks[SideIndex(teamSide)] = {};
    penaltyPanelShown = show;
}

void HUD::SetPenaltyResultIngame(Game::TeamSide teamSide, bool goal) {
    auto& marks = penaltyMarks[SideIndex(teamSide)];
    const int32_t mark = goal ? 1 : 2;
    for (size_t i = 0; i < 3; ++i) {
        if (marks[i] == 0) {
            marks[i] = mark;
            return;
        }
    }
    marks[3] = mark;
}

void HUD::HidePanelPenaltyScoreDelayed() {
    CancelInvoke("HidePanelPenaltyScore");
    Invoke("HidePanelPenaltyScore", kPenaltyPanelHideSeconds);
}

void HUD::ShowPlayerInfo(const Stick* left, const Stick* right) {
    if (left) labelPlayerLeft = PlayerName(left);
    if (right) labelPlayerRight = PlayerName(right);
}

void HUD::HidePlayerInfo(bool left, bool right) {
    if (left) labelPlayerLeft.clear();
    if (right) labelPlayerRight.clear();
}

void HUD::ShowOfflineDialog(bool tryAgain, const std::string& reason) {
    HidePauseMenu();
    if (Global* root = Global::global()) root->Pause();
    offlineDialogShown = true;
    offlineDialogTryAgain = tryAgain;
    offlineDialogReason = reason;
}

}  // namespace courtrover
