#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/MatchCourt.h"
#include "match/PanelOverlay.h"
#include "match/PresentationViews.h"

namespace courtrover::testing {

// A HUD that notes what the match shows through it: the statistics, the pause menu (open until the test
// closes it), the banners between periods (playing until told otherwise), the free-throw panel, the player
// labels, the dialogs and the debug overlay's refreshes.
class RecordingHud : public HudView {
public:
    bool IsDebugOptionsOpen() const override { return false; }
    engine::Color ShotMeterLightGreen() const override { return {}; }
    engine::Color ShotMeterDarkGreen() const override { return {}; }
    void ShowPauseButton(bool show) override { pauseButton = show; }
    void HidePauseMenu() override { pauseMenuOpen = false; }

    void ShowStatsAfterPeriod(int32_t period) override {
        statsAfterPeriod.push_back(period);
        pauseMenuOpen = true;
    }
    void ShowStatsAfterGame() override {
        ++statsAfterGame;
        pauseMenuOpen = true;
    }
    bool IsPauseMenuOpen() const override { return pauseMenuOpen; }
    void PauseMenuBackToMenu() override { ++backToMenuSteps; }
    void PlaySecondHalfAnimation() override { secondHalfPlaying = true; }
    void PlayOvertimeAnimation() override { overtimePlaying = true; }
    bool IsSecondHalfAnimationPlaying() const override { return secondHalfPlaying; }
    bool IsOvertimeAnimationPlaying() const override { return overtimePlaying; }
    bool IsShootoutAnimationPlaying() const override { return shootoutPlaying; }
    bool IsGoldenGoalAnimationPlaying() const override { return goldenGoalPlaying; }
    void ShowPanelPenaltyScoreIngame(bool show, int32_t amount, Game::TeamSide side) override {
        penaltyPanel = show;
        penaltyPanelAmounts.push_back(amount);
        penaltyPanelSide = side;
    }
    void SetPenaltyResultIngame(Game::TeamSide, bool goal) override { penaltyResults.push_back(goal); }
    void HidePanelPenaltyScoreDelayed() override { penaltyPanel = false; }
    void ShowPlayerInfo(const Stick* left, const Stick* right) override {
        if (left) labelLeft = left;
        if (right) labelRight = right;
    }
    void HidePlayerInfo(bool left, bool right) override {
        if (left) labelLeft = nullptr;
        if (right) labelRight = nullptr;
    }
    void ShowOfflineDialog(bool tryAgain, const std::string& reason) override {
        dialogs.push_back({tryAgain, reason});
    }
    void UpdateDebugHUD() override { ++debugRefreshes; }

    struct Dialog {
        bool tryAgain;
        std::string reason;
    };
    bool pauseButton = true;
    bool pauseMenuOpen = false;
    std::vector<int32_t> statsAfterPeriod;
    int statsAfterGame = 0;
    int backToMenuSteps = 0;
    bool secondHalfPlaying = false;
    bool overtimePlaying = false;
    bool shootoutPlaying = false;
    bool goldenGoalPlaying = false;
    bool penaltyPanel = false;
    std::vector<int32_t> penaltyPanelAmounts;
    Game::TeamSide penaltyPanelSide = Game::TeamSide::NotSet;
    std::vector<bool> penaltyResults;
    // The players the two labels name; none when hidden.
    const Stick* labelLeft = nullptr;
    const Stick* labelRight = nullptr;
    // The connection dialogs in the order asked for.
    std::vector<Dialog> dialogs;
    int debugRefreshes = 0;
};

// The court's root and driver show through a recording HUD on that object, with the overlay banner of the
// "PanelOverlay" template.
inline RecordingHud& ShowThroughRecordingHud(MatchCourt& court, engine::SceneObject& owner) {
    RecordingHud& hud = owner.AddComponent<RecordingHud>();
    hud.panelOverlay =
        engine::Instantiate(*engine::Templates::Find("PanelOverlay")).GetComponent<PanelOverlay>();
    court.global->hud = &hud;
    court.game->hud = &hud;
    return hud;
}

}  // namespace courtrover::testing
