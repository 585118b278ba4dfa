#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "match/PresentationViews.h"
#include "match_presentation/ShotMeterHorizontal.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace courtrover {

class DebugHUD;
class GameEngineAddressableImage;
class PlayerInfoOnline;
class Stick;

// The match HUD.
class HUD : public HudView {
public:
    engine::Ref<ShotMeterHorizontal> shotMeterHorizontal;
    // The debug overlay, when the build has one.
    engine::Ref<DebugHUD> debugHUD;
    // Whether the pause button is shown; the button itself and the pause menu come with the HUD's screens.
    bool pauseButtonShown = true;
    // The score bar's clock, shot clock and period, and the user team's logo.
    engine::Ref<engine::Text> labelTime;
    engine::Ref<engine::Text> labelShotClock;
    engine::Ref<engine::Text> labelPeriod;
    engine::Ref<GameEngineAddressableImage> imageAdressableLogoLeft;
    // The two player panels (the user left, the opponent right) and the names of the players in play under
    // them, with the badges of their court positions; the debug label over the ball holder.
    engine::Ref<PlayerInfoOnline> playerInfoLeft;
    engine::Ref<PlayerInfoOnline> playerInfoRight;
    engine::Ref<engine::Text> labelPlayerLeft;
    engine::Ref<engine::Text> labelPlayerRight;
    engine::Ref<engine::Image> imagePositionBadgeLeft;
    engine::Ref<engine::Image> imagePositionBadgeRight;
    engine::Ref<engine::Text> debugLabelPlayer;

    // The HUD of the current match-scene root, or nothing.
    static HUD* Current();

    bool IsDebugOptionsOpen() const override;
    engine::Color ShotMeterLightGreen() const override;
    engine::Color ShotMeterDarkGreen() const override;
    void ShowPauseButton(bool show) override;
    // The open pause menu resumes as its resume button would.
    void HidePauseMenu() override;
    void SetDebugOverlayEnabled(bool enabled) override;

    // Names a given player under his side's panel with the badge of his court position; a side without a
    // player stays as it is.
    void ShowPlayerInfo(const Stick* left, const Stick* right);
    // Empties the chosen sides; both chosen empties the debug label too.
    void HidePlayerInfo(bool left, bool right);
    // The debug label with the player's shooting and passing values, over him; only while the profile shows
    // statistics and no presentation mode is on.
    void DebugShowPlayerInfo(const Stick* stick);
};

}  // namespace courtrover
