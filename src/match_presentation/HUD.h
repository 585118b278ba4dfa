#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "match/PresentationViews.h"

namespace courtrover {

class DebugHUD;

// The horizontal shot meter of the match HUD; its two greens are set on the HUD.
class ShotMeterHorizontal : public engine::Component {
public:
    static constexpr engine::Color kLightgreen{0.55f, 0.95f, 0.45f, 1};
    static constexpr engine::Color kDarkgreen{0.1f, 0.55f, 0.15f, 1};
    engine::Color backgroundLightgreen = kLightgreen;
    engine::Color backgroundDarkgreen = kDarkgreen;
};

// The match HUD.
class HUD : public HudView {
public:
    engine::Ref<ShotMeterHorizontal> shotMeterHorizontal;
    // The debug overlay, when the build has one.
    engine::Ref<DebugHUD> debugHUD;
    // Whether the pause button is shown; the button itself and the pause menu come with the HUD's screens.
    bool pauseButtonShown = true;
    // The connection dialog last asked for: its reason and whether it offers a retry. The dialog itself
    // comes with the HUD's screens; asking for it pauses the match.
    std::optional<std::string> offlineDialogReason;
    bool offlineDialogTryAgain = false;

    bool IsDebugOptionsOpen() const override;
    engine::Color ShotMeterLightGreen() const override;
    engine::Color ShotMeterDarkGreen() const override;
    void ShowPauseButton(bool show) override;
    void HidePauseMenu() override {}
    void SetDebugOverlayEnabled(bool enabled) override;
    void ShowOfflineDialog(bool tryAgain, const std::string& reason) override;
};

}  // namespace courtrover
