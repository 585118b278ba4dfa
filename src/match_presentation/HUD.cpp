#include "match_presentation/HUD.h"

#include "debug/DebugHUD.h"
#include "engine/core/SceneObject.h"
#include "match/Global.h"

namespace courtrover {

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

void HUD::SetDebugOverlayEnabled(bool enabled) {
    if (debugHUD) debugHUD->SetEnabled(enabled);
}

void HUD::ShowOfflineDialog(bool tryAgain, const std::string& reason) {
    offlineDialogReason = reason;
    offlineDialogTryAgain = tryAgain;
    if (Global* root = Global::global()) root->Pause();
}

}  // namespace courtrover
