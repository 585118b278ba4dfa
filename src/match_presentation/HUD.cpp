#include "match_presentation/HUD.h"

#include <string>

#include "collection/CharacterDefinition.h"
#include "debug/DebugHUD.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/GameProfile.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/Player.h"
#include "match/Stick.h"

namespace courtrover {

namespace {

void ShowName(const Stick* stick, const engine::Ref<engine::Text>& label,
              const engine::Ref<engine::Image>& badge) {
    if (!stick || !stick->player) return;
    if (label) label->SetText(stick->player->playerName);
    if (!badge) return;
    badge->SetEnabled(true);
    const auto& character = stick->player->characterDefinition;
    badge->SetSprite(character ? character->GetPositionSprite() : nullptr);
}

void HideName(const engine::Ref<engine::Text>& label, const engine::Ref<engine::Image>& badge) {
    if (label) label->SetText("");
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
    if (menuPause && menuPause->IsOpen()) menuPause->OnResumeClicked();
}

void HUD::SetDebugOverlayEnabled(bool enabled) {
    if (debugHUD) debugHUD->SetEnabled(enabled);
}

void HUD::ShowPlayerInfo(const Stick* left, const Stick* right) {
    ShowName(left, labelPlayerLeft, imagePositionBadgeLeft);
    ShowName(right, labelPlayerRight, imagePositionBadgeRight);
}

void HUD::HidePlayerInfo(bool left, bool right) {
    if (left) HideName(labelPlayerLeft, imagePositionBadgeLeft);
    if (right) HideName(labelPlayerRight, imagePositionBadgeRight);
    if (left && right && debugLabelPlayer) debugLabelPlayer->SetText("");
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

}  // namespace courtrover
