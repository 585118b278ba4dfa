// The pause menu in its three uses: the statistics it shows, which buttons it offers, what back does in
// each use, closing with a screen above it, and what it asks of the HUD.

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineInput.h"
#include "kit/CaseNames.h"
#include "match_presentation/screens/MatchScreensFixture.h"
#include "match_presentation/screens/MenuPause.h"
#include "match_presentation/screens/MenuSummary.h"
#include "ui/LayoutBuilder.h"

namespace courtrover {
namespace {

// Opens the pause menu on the match fixture, presses its buttons and checks the effects on the
// menu stack, the HUD and the time scale. The menu's use is chosen by two inputs: the
// periodEndStats flag, handed over on opening, and the game's endMatch value. CountingHud counts
// the requests for the quit dialog, the top panel and the release of callbacks, so those paths end
// in a number. Opening and closing take several frames of animation, so most tests settle before
// they look at the menu's state.
class PauseMenu : public testing::MatchScreensFixture {
protected:
    MenuPause& menu() { return static_cast<MenuPause&>(*hud.menuPause); }
    void Open(bool periodEndStats) {
        // Set before the push, so the menu already knows its use when it opens.
        menu().periodEndStats = periodEndStats;
        menus().PushMenu(&menu());
        Settle();
    }
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->Owner().ActiveSelf(); }
    static std::string Text(const engine::Ref<engine::Text>& label) { return label->GetText(); }
    bool IsOpen() { return menu().IsOpen(); }
};

TEST_F(PauseMenu, ShowsBothTeamsScoreAndStatistics) {
    TeamResult& left = own->teamResult;
    TeamResult& right = opponent->teamResult;
    left.SetScore(34);
    right.SetScore(29);
    left.FieldGoalCount = 13;
    right.FieldGoalCount = 11;
    left.ThreePointerCount = 2;
    right.DunkCount = 4;
    left.FreeThrowCount = 6;
    left.ReboundDefensiveCount = 5;
    left.ReboundOffensiveCount = 3;
    right.ReboundOffensiveCount = 1;
    right.FoulCount = 7;
    left.StealCount = 9;
    right.BlockCount = 8;
    own->teamNameShort = "BER";
    opponent->teamNameShort = "MUC";
    Open(false);
    EXPECT_EQ(Text(menu().labelScore), "34 - 29");
    EXPECT_EQ(Text(menu().labelTeamAbbrLeft), "BER");
    EXPECT_EQ(Text(menu().labelTeamAbbrRight), "MUC");
    // Each row pairs a label couple with its left and right text. Rebounds are the sum of both
    // kinds: 5 defensive and 3 offensive give 8 on the left, 0 and 1 give 1 on the right. Counts
    // that were not set above show as 0.
    const std::pair<const MenuPause::StatsLabels*, std::pair<const char*, const char*>> rows[] = {
        {&menu().labelStatsFieldGoals, {"13", "11"}}, {&menu().labelStats3Pointer, {"2", "0"}},
        {&menu().labelStatsDunks, {"0", "4"}},        {&menu().labelStatsFreethrows, {"6", "0"}},
        {&menu().labelStatsRebounds, {"8", "1"}},     {&menu().labelStatsFouls, {"0", "7"}},
        {&menu().labelStatsSteals, {"9", "0"}},       {&menu().labelStatsBlocks, {"0", "8"}},
    };
    for (const auto& [labels, expected] : rows) {
        EXPECT_EQ(Text((*labels)[0]), expected.first);
        EXPECT_EQ(Text((*labels)[1]), expected.second);
    }
    // The score changes while the menu is still open; closing and opening again must pick up the
    // 36.
    left.SetScore(36);
    menu().Resume();
    Settle();
    Open(false);
    EXPECT_EQ(Text(menu().labelScore), "36 - 29") << "every opening shows the statistics anew";
}

// One row of the table: the two inputs, and whether give up and resume are offered (true) or
// continue (false).
struct ButtonsCase {
    int32_t endMatch;
    bool periodEndStats;
    bool pauseButtons;
};

class PauseMenuButtons : public PauseMenu, public ::testing::WithParamInterface<ButtonsCase> {};

TEST_P(PauseMenuButtons, GiveUpAndResumeWhileTheMatchRunsElseContinue) {
    const ButtonsCase& c = GetParam();
    game().endMatch = c.endMatch;
    Open(c.periodEndStats);
    EXPECT_EQ(Shown(menu().buttonGiveUp), c.pauseButtons);
    EXPECT_EQ(Shown(menu().buttonResume), c.pauseButtons);
    EXPECT_EQ(Shown(menu().buttonContinue), !c.pauseButtons);
    const engine::Ref<engine::Button>& focused = c.pauseButtons ? menu().buttonResume : menu().buttonContinue;
    EXPECT_EQ(GameEngineInput::selectedObject(), &focused->Owner()) << "the controllers' focus";
    // A period-end view offers continue whatever endMatch is, as the second and fourth rows show,
    // so flipping endMatch would prove nothing there.
    if (c.periodEndStats) return;
    // Flips the match between running and ended under the open menu: 0 becomes 1 and 3 becomes 0.
    // After one frame the buttons must have swapped, so continue now shows exactly where the pause
    // buttons showed before.
    game().endMatch = c.endMatch ? 0 : 1;
    harness.Step();
    EXPECT_EQ(Shown(menu().buttonContinue), c.pauseButtons) << "the rule runs every frame";
}

// Of the four combinations, just a running match outside a period end yields the pause buttons.
INSTANTIATE_TEST_SUITE_P(Table, PauseMenuButtons,
                         ::testing::Values(ButtonsCase{0, false, true}, ButtonsCase{0, true, false},
                                           ButtonsCase{3, false, false}, ButtonsCase{3, true, false}),
                         testkit::CaseIndex());

TEST_F(PauseMenu, BackInAPeriodEndViewOnlyResumes) {
    Open(true);
    // Without this, a menu that never opened would pass the closing checks below.
    ASSERT_TRUE(IsOpen());
    menu().buttonContinue->Press();
    Settle();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(menus().CurrentMenu.Get(), nullptr);
    EXPECT_EQ(hud.quitDialogs, 0);
    EXPECT_FALSE(hud.backToMenuStarted);
}

TEST_F(PauseMenu, GivingUpWhileTheMatchRunsAsksTheHud) {
    Open(false);
    menu().buttonGiveUp->Press();
    Settle();
    EXPECT_EQ(hud.quitDialogs, 1);
    EXPECT_TRUE(IsOpen()) << "the quit dialog decides";
    EXPECT_FALSE(hud.backToMenuStarted);
}

TEST_F(PauseMenu, AtFullTimeContinueLeavesTheMatchAtNormalSpeed) {
    game().endMatch = 5;
    Open(false);
    // A scale other than 1 makes the reset visible; it is checked straight after the press,
    // without a frame in between.
    engine::Time::SetTimeScale(0.25f);
    menu().buttonContinue->Press();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_TRUE(hud.backToMenuStarted);
    EXPECT_EQ(hud.quitDialogs, 0);
}

TEST_F(PauseMenu, ResumingClosesAScreenAboveTheMenuFirst) {
    Open(false);
    // A minimal screen built by hand: canvas, group and animator are in place before the Menu
    // component that is pushed above the pause menu.
    engine::SceneObject& dialogObject = engine::SceneObject::CreateWithRect("QuitDialog");
    dialogObject.AddComponent<engine::Canvas>();
    dialogObject.AddComponent<engine::CanvasGroup>();
    dialogObject.AddComponent<engine::Animator>().SetController("screen");
    auto& dialog = dialogObject.AddComponent<Menu>();
    harness.Step();
    menus().PushMenu(&dialog);
    Settle();
    // The dialog has to be on top, otherwise resuming would not have to close two screens.
    ASSERT_EQ(menus().CurrentMenu.Get(), &dialog);
    menu().Resume();
    Settle();
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(menus().CurrentMenu.Get(), nullptr);
    // There is nothing left to pop, so the pause menu was taken off the stack and not merely
    // hidden.
    EXPECT_FALSE(menus().PopMenuContains(&menu()));
}

TEST_F(PauseMenu, ResumeCancelsTheMenusTimedCallsAndTheHudUpdatesItsTopPanelOnceClosed) {
    Open(false);
    int called = 0;
    menu().BindInvoke("Later", [&called] { ++called; });
    // Due half a second after the press below; the full second advanced at the end passes that
    // moment, so a call that survived would be counted.
    menu().Invoke("Later", 0.5f);
    menu().buttonResume->Press();
    // Still 0 right after the press, since the update waits for the close to finish.
    EXPECT_EQ(hud.topPanelUpdates, 0);
    Settle();
    EXPECT_EQ(hud.topPanelUpdates, 1);
    harness.Advance(1);
    EXPECT_EQ(called, 0);
}

TEST_F(PauseMenu, RestartingLetsGoOfTheMatchAndReloadsTheSceneAtNormalSpeed) {
    const std::string scene = engine::SceneManager::ActiveScene().Name();
    // Replaces the builder of the active scene, so the object it creates proves that the scene was
    // built again.
    engine::SceneManager::Register(scene, [](engine::Scene&) { engine::SceneObject::Create("Reloaded"); });
    Open(false);
    // A reference that tests false once its object is destroyed, which lets the test ask about the
    // menu after the reload without touching it.
    const engine::Ref<MenuPause> pause(&menu());
    engine::Time::SetTimeScale(0);
    menu().OnRestartClicked();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // Read before the frame that swaps the scenes.
    EXPECT_EQ(hud.unregistered, 1);
    harness.Step();
    EXPECT_NE(engine::SceneObject::Find("Reloaded"), nullptr);
    EXPECT_FALSE(pause) << "the old scene is gone";
}

TEST_F(PauseMenu, HidingThePauseButtonResumesAnOpenMenu) {
    hud.ShowPauseButton(false);
    Settle();
    EXPECT_FALSE(IsOpen()) << "nothing to close";
    Open(false);
    hud.ShowPauseButton(false);
    Settle();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(menus().CurrentMenu.Get(), nullptr);
}

TEST_F(PauseMenu, TheSummaryPlaysAgainOrGoesBackToTheMenu) {
    // Restarting loads the active scene by name, so an empty builder is registered for it.
    engine::SceneManager::Register(engine::SceneManager::ActiveScene().Name(), [](engine::Scene&) {});
    engine::Transform& canvas = LayoutBuilder::BuildScreenCanvas("CanvasSummary", 0).GetTransform();
    MenuSummary& summary = LayoutBuilder::Build<MenuSummary>(canvas);
    // This summary is built outside the fixture's set of screens, so it gets its menu manager by
    // hand before it is pushed.
    summary.menuManager = &menus();
    menus().PushMenu(&summary);
    Settle();
    engine::Button* restart = summary.buttonRestart.Get();
    engine::Button* back = summary.buttonBack.Get();
    ASSERT_TRUE(restart && back);
    back->Press();
    EXPECT_TRUE(hud.backToMenuStarted);
    // No frame passes between the two presses, so the second still finds the summary and the HUD
    // that the first one used.
    restart->Press();
    EXPECT_EQ(hud.unregistered, 2) << "leaving and restarting each let go of the match";
}

}  // namespace
}  // namespace courtrover
