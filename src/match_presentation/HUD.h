#pragma once

#include <array>
#include <string>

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

// The match HUD. Its banners, dialogs and the replay viewer keep the state the match gives them until their
// screens come; the pause menu shows the statistics and leaves the match at its end.
class HUD : public HudView {
public:
    static constexpr const char* kSecondHalfBanner = "ShowSecondHalf";
    static constexpr const char* kOvertimeBanner = "ShowOvertime";

    engine::Ref<ShotMeterHorizontal> shotMeterHorizontal;
    // The debug overlay, when the build has one.
    engine::Ref<DebugHUD> debugHUD;
    // Whether the pause button is shown.
    bool pauseButtonShown = true;
    // The score bar: both short team names, the clock of the period ("m:ss" left), the shot clock, the
    // period, and the user team's logo.
    engine::Ref<engine::Text> labelTeamLeft;
    engine::Ref<engine::Text> labelTeamRight;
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

    bool topBarShown = true;
    bool topPanelExpanded = true;
    bool overtimeLabelShown = false;
    // The banner the effects animator plays; empty when none. The banners' clips come with the HUD's
    // screens: until then a banner plays until the match ends it.
    std::string bannerPlaying;
    // The free-throw panel and the results marked on it, per side (Team 1, Team 2): 0 unmarked, 1 made,
    // 2 missed.
    bool penaltyPanelShown = false;
    std::array<std::array<int32_t, 4>, 2> penaltyMarks{};
    // The connection dialog: shown, whether it offers to try again, and why.
    bool offlineDialogShown = false;
    bool offlineDialogTryAgain = false;
    std::string offlineDialogReason;
    // The quit dialog of the pause menu's give-up.
    bool quitDialogShown = false;
    // The replay viewer, and the full-screen fade's target alpha.
    bool recordMenuOpen = false;
    float fadeAlpha = 0;

    // The HUD of the current match-scene root, or nothing.
    static HUD* Current();

    bool IsDebugOptionsOpen() const override;
    engine::Color ShotMeterLightGreen() const override;
    engine::Color ShotMeterDarkGreen() const override;
    void ShowPauseButton(bool show) override;
    // The open pause menu resumes as its resume button would.
    void HidePauseMenu() override;
    void SetDebugOverlayEnabled(bool enabled) override;

    void InitInfo() override;
    void UpdateTimeDisplay(bool force) override;
    void TopPanelUpdateState() override;
    void ShowPanelTopBar(bool show) override { topBarShown = show; }
    void HideOvertimeLabel() override { overtimeLabelShown = false; }
    void PlaySecondHalfAnimation() override { bannerPlaying = kSecondHalfBanner; }
    void PlayOvertimeAnimation() override;
    bool IsSecondHalfAnimationPlaying() const override { return bannerPlaying == kSecondHalfBanner; }
    bool IsOvertimeAnimationPlaying() const override { return bannerPlaying == kOvertimeBanner; }
    void ShowStatsAfterPeriod(int32_t period) override;
    void ShowStatsAfterGame() override;
    bool IsPauseMenuOpen() const override;
    void PauseMenuBackToMenu() override;
    void ShowPanelPenaltyScore(bool show) override;
    void ShowPanelPenaltyScoreIngame(bool show, int32_t amount, Game::TeamSide teamSide) override;
    void SetPenaltyResultIngame(Game::TeamSide teamSide, bool goal) override;
    void HidePanelPenaltyScoreDelayed() override;
    // Names a given player under his side's panel with the badge of his court position; a side without a
    // player stays as it is.
    void ShowPlayerInfo(const Stick* left, const Stick* right) override;
    // Empties the chosen sides; both chosen empties the debug label too.
    void HidePlayerInfo(bool left, bool right) override;
    // The debug label with the player's shooting and passing values, over him; only while the profile shows
    // statistics and no presentation mode is on.
    void DebugShowPlayerInfo(const Stick* stick);
    void ShowOfflineDialog(bool tryAgain, const std::string& reason) override;
    void FadeToBlack(float /*duration*/) override { fadeAlpha = 1; }
    void FadeFromBlack(float /*duration*/) override { fadeAlpha = 0; }
    void StartRecordMenuWithoutControls() override { recordMenuOpen = true; }
    void CloseRecordMenu() override { recordMenuOpen = false; }
    bool HasDebugOverlay() const override { return static_cast<bool>(debugHUD); }
    void OnPauseClicked() override;
    // The give-up's dialog: shown until the user quits or goes on.
    void ShowQuitDialog() override { quitDialogShown = true; }

    void Awake() override;

private:
    Game* TheGame() const;
    // The pause menu opened with a tab title; nothing while the match is frozen or the menu is open.
    bool OpenPauseMenu(const std::string& title, bool periodEndStats);
};

}  // namespace courtrover
