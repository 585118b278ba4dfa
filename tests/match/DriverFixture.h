#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CourtFixture.h"
#include "engine/core/Template.h"
#include "match/FakeUser.h"
#include "match/PanelOverlay.h"
#include "match/PresentationViews.h"
#include "match/Team.h"
#include "match/TeamManager.h"

namespace courtrover::testing {

// A HUD that notes what the match driver shows through it: the statistics, the pause menu (open until the
// test closes it), the banners (playing until told otherwise), the free-throw panel and the dialogs. It has
// the overlay banner of the "PanelOverlay" template.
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
    bool penaltyPanel = false;
    std::vector<int32_t> penaltyPanelAmounts;
    Game::TeamSide penaltyPanelSide = Game::TeamSide::NotSet;
    std::vector<bool> penaltyResults;
    // The players the two labels name; none when hidden.
    const Stick* labelLeft = nullptr;
    const Stick* labelRight = nullptr;
    std::vector<Dialog> dialogs;
};

// The court with both teams as the team holder's own and opponent teams, a recording HUD, and the match's
// first period set up: the driver's own frame stays idle, so a test runs the driver's steps itself.
class DriverFixture : public CourtFixture {
protected:
    void SetUp() override {
        CourtFixture::SetUp();
        hud = &engine::SceneObject::Create("HUD").AddComponent<RecordingHud>();
        engine::SceneObject& overlay = engine::Instantiate(*engine::Templates::Find("PanelOverlay"));
        hud->panelOverlay = overlay.GetComponent<PanelOverlay>();
        court.global->hud = hud;
        game().hud = hud;
        CreateCharacters();
        TeamManager* teams = TeamManager::Instance();
        teams->teamOwn = own;
        teams->teamOpponent = opponent;
        game().timeStep = 19.199999f;
        game().timeStepOvertime = 10;
    }
    void TearDown() override {
        TeamManager::Instance()->teamOwn.reset();
        TeamManager::Instance()->teamOpponent.reset();
    }

    // The same floor point.
    static bool Near(engine::Vector3 a, engine::Vector3 b) {
        return std::abs(a.x - b.x) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
    }
    void SetScores(int32_t team1, int32_t team2) {
        own->teamResult.SetScore(team1);
        opponent->teamResult.SetScore(team2);
    }
    // One frame, then the driver's match steps of that frame in their order (the stand-ins of the steps
    // built elsewhere do what they do).
    void DriverFrame() {
        harness.Step();
        if (game().timer == 0) game().ResetCheckedTimes();
        game().timer += Game::deltaTime();
        game().timerSound += Game::deltaTime();
        game().GameStarters();
        if (ballCheck) ballCheck();
        game().HandleFoul();
        game().UpdateSticks();
        game().UpdateTime();
        game().EndPeriodAndGame();
    }
    // Frames until the condition holds, at most maxFrames; answers the frames it took, -1 when it never held.
    template <class Condition>
    int DriverFramesUntil(Condition condition, int maxFrames) {
        for (int frame = 0; frame <= maxFrames; ++frame) {
            if (condition()) return frame;
            DriverFrame();
        }
        return -1;
    }

    RecordingHud* hud = nullptr;
    // What a test lets the ball check do in its place in the frame.
    std::function<void()> ballCheck;
};

}  // namespace courtrover::testing
