#include "match_presentation/HUD.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "collection/CharacterDefinition.h"
#include "debug/DebugHUD.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineLocalization.h"
#include "framework/GameProfile.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/Player.h"
#include "match/Stick.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "ui/GameEngineMenuManager.h"

namespace courtrover {

namespace {

constexpr float kPenaltyPanelHideSeconds = 1;

size_t SideIndex(Game::TeamSide side) {
    return side == Game::TeamSide::Team2 ? 1 : 0;
}

void Write(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void ShowName(const Stick* stick, const engine::Ref<engine::Text>& label,
              const engine::Ref<engine::Image>& badge) {
    if (!stick || !stick->player) return;
    Write(label, stick->player->playerName);
    if (!badge) return;
    badge->SetEnabled(true);
    const auto& character = stick->player->characterDefinition;
    badge->SetSprite(character ? character->GetPositionSprite() : nullptr);
}

void HideName(const engine::Ref<engine::Text>& label, const engine::Ref<engine::Image>& badge) {
    Write(label, "");
    if (badge) badge->SetEnabled(false);
}

std::string DebugText(const Stick& stick) {
    const PlayerAttributes& attributes = stick.player->attributesBoosted;
    std::string text = "ShootingInside: " + std::to_string(attributes.ShootingInside) +
                       "\nShootingOutside: " + std::to_string(attributes.ShootingOutside) +
                       "\nPassing:  " + std::to_string(attributes.Passing);
    const Game* game = stick.game.Get();
    if (game && game->NeedsHelpToWin(stick.KI, false)) text += "\n\nNeedsHelp";
    return text;
}

}  // namespace

HUD* HUD::Current() {
    Global* global = Global::global();
    return global ? dynamic_cast<HUD*>(global->hud.Get()) : nullptr;
}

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
    if (IsPauseMenuOpen()) menuPause->OnResumeClicked();
}

void HUD::SetDebugOverlayEnabled(bool enabled) {
    if (debugHUD) debugHUD->SetEnabled(enabled);
}

void HUD::InitInfo() {
    const TeamManager* teams = TeamManager::Instance();
    Write(labelTeamLeft, teams->teamOwn ? teams->teamOwn->teamNameShort : std::string());
    Write(labelTeamRight, teams->teamOpponent ? teams->teamOpponent->teamNameShort : std::string());
    Write(labelTime, "24:00");
    Write(labelShotClock, "24");
}

void HUD::UpdateTimeDisplay(bool /*force*/) {
    const Game* game = TheGame();
    if (!game) return;
    const size_t entry = static_cast<size_t>(std::clamp(game->period, 0, 4));
    const float left = static_cast<float>(Game::timeTable[entry]) * 3600 - game->time;
    const int32_t ticks = left > 0 ? static_cast<int32_t>(left) : 0;
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", ticks / 3600, ticks % 3600 / 60);
    Write(labelTime, text);
    Write(labelShotClock, std::to_string(static_cast<int32_t>(game->timeShot)));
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
    if (!menuPause || !menuPause->menuManager || (root && root->isPaused) || IsPauseMenuOpen()) return false;
    menuPause->periodEndStats = periodEndStats;
    Write(menuPause->labelTab, GameEngineLocalization::Translate(title));
    menuPause->menuManager->PushMenu(menuPause.Get());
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
    return menuPause && menuPause->IsOpen();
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
    ShowName(left, labelPlayerLeft, imagePositionBadgeLeft);
    ShowName(right, labelPlayerRight, imagePositionBadgeRight);
}

void HUD::HidePlayerInfo(bool left, bool right) {
    if (left) HideName(labelPlayerLeft, imagePositionBadgeLeft);
    if (right) HideName(labelPlayerRight, imagePositionBadgeRight);
    if (left && right) Write(debugLabelPlayer, "");
}

void HUD::DebugShowPlayerInfo(const Stick* stick) {
    if (!debugLabelPlayer) return;
    const GameProfile* profile = GameProfile::IsAwake() ? GameProfile::Instance() : nullptr;
    const bool shown =
        profile && profile->prototypeShowStats && profile->presentationMode == PresentationMode::Disabled;
    debugLabelPlayer->Owner().SetActive(shown);
    if (!shown) return;
    if (!stick || !stick->player) {
        debugLabelPlayer->SetText("");
        return;
    }
    debugLabelPlayer->SetText(DebugText(*stick));
    const engine::Camera* camera = engine::Camera::Main();
    auto* rect = debugLabelPlayer->Owner().GetRectTransform();
    if (!camera || !rect) return;
    const engine::Vector3 viewport = camera->WorldToViewportPoint(stick->GetTransform().Position());
    rect->SetAnchorMin({viewport.x, viewport.y});
    rect->SetAnchorMax({viewport.x, viewport.y});
}

void HUD::ShowOfflineDialog(bool tryAgain, const std::string& reason) {
    HidePauseMenu();
    if (Global* root = Global::global()) root->Pause();
    offlineDialogShown = true;
    offlineDialogTryAgain = tryAgain;
    offlineDialogReason = reason;
}

}  // namespace courtrover
