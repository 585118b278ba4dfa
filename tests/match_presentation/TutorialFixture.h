#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StadiumSceneFixture.h"
#include "analytics/GameEngineAnalytics.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/GameModes.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match/PanelOverlay.h"
#include "match/Stick.h"
#include "match_presentation/HUD.h"
#include "match_presentation/Tutorial.h"
#include "ui/Dialog.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/UiTemplates.h"

namespace courtrover {

// The tutorial's stadium entered as a new player's first match, past its intro: the tutorial's first frame is
// the next one. A test may first shorten the list of drills to the ones it looks at.
class TutorialFixture : public StadiumSceneFixture {
protected:
    using TutorStep = TutorialView::TutorStep;

    void SetUp() override {
        StadiumSceneFixture::SetUp();
        RegisterUiTemplates();
        GameModes::SetTutorial(false);
        GameEngineAnalytics::Instance()->reportedEvents.clear();
    }

    void EnterTutorial() {
        engine::SceneManager::LoadScene("StadiumTheBlock");
        harness.Step();
        root = Global::global();
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(harness.StepUntil([&] { return root->game->isGameReady; }, 200));
        ASSERT_TRUE(root->game->isTutor);
        ASSERT_TRUE(harness.StepUntil([&] { return root->game->intro == 0; }, 2400)) << "the intro ends";
        tutorial = dynamic_cast<Tutorial*>(root->game->tutorial.Get());
        ASSERT_NE(tutorial, nullptr);
    }
    // The scene's drills of these kinds, in this order.
    void KeepSteps(const std::vector<TutorStep>& kinds) {
        std::vector<TutorialStepDefinition> kept;
        for (TutorStep kind : kinds)
            for (const TutorialStepDefinition& definition : tutorial->stepsA)
                if (definition.step == kind) kept.push_back(definition);
        ASSERT_EQ(kept.size(), kinds.size());
        // The drills left out keep no zone of theirs active: the first drill's is, for the intro.
        for (const TutorialStepDefinition& definition : tutorial->stepsA)
            if (definition.stepData) definition.stepData->Owner().SetActive(false);
        tutorial->steps = kept;
    }
    // Frames until the drill runs past its dialog: the dialog is answered as the player would.
    void RunUntilRunning() {
        ASSERT_TRUE(harness.StepUntil(
            [&] {
                if (Dialog* dialog = OpenDialog()) dialog->OnLeftButtonClicked();
                return tutorial->currentStep >= 0 && tutorial->timerPrepare == 0 && tutorial->dialogShown &&
                       !tutorial->dialogVisible && !OpenDialog() && tutorial->controlsShown;
            },
            600));
    }

    Game& game() { return *root->game; }
    Joypad& joypad() { return *root->game->joypad; }
    Stick& At(int32_t index) { return *game().StickAt(index); }
    HUD& hud() { return *dynamic_cast<HUD*>(root->hud.Get()); }
    Dialog* OpenDialog() const {
        const GameEngineMenuManager* menus = root->menuManager.Get();
        return menus ? dynamic_cast<Dialog*>(menus->CurrentMenu.Get()) : nullptr;
    }
    std::string DialogTitle() const {
        const Dialog* dialog = OpenDialog();
        return dialog && dialog->labelTitle ? dialog->labelTitle->GetText() : std::string();
    }
    std::string Overlay() {
        PanelOverlay* overlay = hud().panelOverlay.Get();
        return overlay && overlay->Visible() ? overlay->labelTextMain->GetText() : std::string();
    }
    std::vector<std::string>& Events() { return GameEngineAnalytics::Instance()->reportedEvents; }

    Global* root = nullptr;
    Tutorial* tutorial = nullptr;
};

}  // namespace courtrover
