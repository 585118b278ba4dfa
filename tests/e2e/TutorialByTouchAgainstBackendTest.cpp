// A new player's first match against the local back end over loopback, from the boot scene: the tutorial
// played by touches alone (no automated play), its completion saved by the back end, the menus again, and
// the next login knowing the tutorial is done.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "GameAgainstBackend.h"
#include "analytics/GameEngineAnalytics.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match_presentation/HUD.h"
#include "match_presentation/Tutorial.h"
#include "match_presentation/TutorialManager.h"
#include "match_presentation/TutorialTouchPlayer.h"
#include "ui/Dialog.h"
#include "ui/GameEngineMenuManager.h"

namespace {

using Step = courtrover::TutorialView::TutorStep;

class TutorialByTouchAgainstBackend : public e2e::GameAgainstBackend {
protected:
    // The back end's record of the player's tutorial holds the whole tutorial.
    bool TutorialSaved() {
        const engine::Json stored = ReadOnly("Tutorial");
        if (!stored.is_object() || !stored.contains("StepsCompleted")) return false;
        for (const engine::Json& step : stored["StepsCompleted"])
            if (step == courtrover::TutorialManager::kGameTutorial) return true;
        return false;
    }
};

TEST_F(TutorialByTouchAgainstBackend, ANewPlayersTutorialPlayedByTouchIsSavedAndKnownAtTheNextLogin) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    ASSERT_EQ(routes, std::vector<std::string>{"Tutorial"});
    EXPECT_FALSE(TutorialSaved());
    courtrover::GameEngineAnalytics::Instance()->reportedEvents.clear();

    // The tutorial's scene, played by a phone player's fingers until he leaves from its last dialog.
    ASSERT_TRUE(FramesUntil([&] { return RunningTutorial() != nullptr; }, 120));
    courtrover::Tutorial* tutorial = RunningTutorial();
    courtrover::Global* root = courtrover::Global::global();
    auto* hud = dynamic_cast<courtrover::HUD*>(root->hud.Get());
    ASSERT_NE(hud, nullptr);
    courtrover::TutorialTouchPlayer player(*tutorial, *hud, root->menuManager.Get());
    std::vector<Step> seen;
    std::string endDialog;
    ASSERT_TRUE(FramesUntil(
        [&] {
            const Step step = tutorial->CurrentStepEnum();
            if (step != Step::None && (seen.empty() || seen.back() != step)) seen.push_back(step);
            const auto* dialog = root->menuManager
                                     ? dynamic_cast<courtrover::Dialog*>(root->menuManager->CurrentMenu.Get())
                                     : nullptr;
            if (step == Step::End && endDialog.empty() && dialog && dialog->labelTitle)
                endDialog = dialog->labelTitle->GetText();
            if (tutorial->leaving) {
                player.LetGo();
                return true;
            }
            player.Touch();
            return false;
        },
        240));
    EXPECT_EQ(seen, (std::vector<Step>{Step::Run, Step::Sprint, Step::Pass, Step::Shoot, Step::Dunk,
                                       Step::Steal, Step::Block, Step::Switch, Step::Dribble, Step::End}));
    EXPECT_EQ(endDialog, "WELL DONE!\n\nTHIS IS YOUR NEW TEAM!\n\nLET\u2019S START YOUR FIRST MATCH!");
    EXPECT_EQ(player.dialogTaps, 10);

    // Back in the menus, with the back end's record saying so.
    ASSERT_TRUE(FramesUntil([&] { return engine::SceneManager::ActiveScene().Name() == "Menu"; }, 60));
    engine::Input::ReportTouches({});
    ASSERT_TRUE(FramesUntil([&] { return TutorialSaved(); }));
    const std::vector<std::string>& events = courtrover::GameEngineAnalytics::Instance()->reportedEvents;
    std::vector<std::string> drills;
    int32_t completions = 0;
    for (const std::string& event : events) {
        if (event.rfind("GameplayTutorialStepCompleted ", 0) == 0) drills.push_back(event.substr(30));
        if (event.rfind("TutorialCompleted ", 0) == 0) {
            ++completions;
            EXPECT_EQ(event, "TutorialCompleted false");
        }
    }
    EXPECT_EQ(drills, (std::vector<std::string>{"Run", "Sprint", "Pass", "Shoot", "Dunk", "Steal", "Block",
                                                "Switch", "Dribble"}));
    EXPECT_EQ(completions, 1);

    // The next login routes to the main menu and holds the step.
    LoginToMainMenu();
    EXPECT_TRUE(
        courtrover::TutorialManager::Instance()->DidCompleteStep(courtrover::TutorialManager::kGameTutorial));
}

}  // namespace
