// The slam-dunk round in the stadium scene as the game builds it: the step machine the match driver runs, the
// timed press of each dunk with presses of the shoot key on the engine clock, what a landed count wins, and
// leaving.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputPlayer.h"
#include "framework/GameEngineInput.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/GameModes.h"
#include "match/Global.h"
#include "match/Joypad.h"
#include "match/Stick.h"
#include "match_presentation/StadiumSceneFixture.h"
#include "match_presentation/TutorialManager.h"
#include "match_screens/screens/PopupSlamDunk.h"
#include "match_screens/screens/SlamDunk.h"
#include "match_screens/screens/SlamDunkScene.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/UiTemplates.h"

namespace {

using namespace courtrover;
using engine::Json;
using engine::ScriptedAnswer;
using Step = SlamDunk::SlamDunkStep;

Json Slot(int required, int amount) {
    return {{"DunksRequired", required},
            {"Prizes",
             {{{"CardPack",
                {{"SubType", "Gold"},
                 {"Content", {{{"Type", "Currency"}, {"Currency", "CN"}, {"Amount", amount}}}}}}}}}};
}

class SlamDunkRound : public StadiumSceneFixture {
protected:
    void SetUp() override {
        StadiumSceneFixture::SetUp();
        RegisterUiTemplates();
        SlamDunkScene::Register();
        account->userProfile.userVirtualCurrency = {{"SD", 1}, {"GD", 0}};
        SetRules(Json::object());
        TutorialManager::Instance()->CompleteStep("SlamDunkTutorial");
        transport->SetResponder([this](const engine::HttpRequest& request) { return Answer(request); });
        GameModes::SetSlamDunk(false);
        engine::InputManager::Current().Configure(Joypad::ControllerActions());
        ASSERT_NE(GameEngineInput::Instance(), nullptr);
    }
    void TearDown() override {
        Shoot(false);
        engine::Time::SetTimeScale(1);
        StadiumSceneFixture::TearDown();
    }
    // The title data's slam-dunk record with the prize table 3/4/5 and these rules.
    void SetRules(Json rules) {
        const Json table = {{"SlotPrizes", {Slot(3, 100), Slot(4, 250), Slot(5, 5000)}}};
        rules["SlamDunkConfigurations"] = {{{"Tiers", {{{"PrizeConfiguration", {table, table}}}}}}};
        account->titleData.emplace();
        account->titleData->SlamDunk = rules;
    }
    // The back end's answers: the attempt record, the reward, and an empty reply to the rest.
    ScriptedAnswer Answer(const engine::HttpRequest& request) {
        if (request.url.ends_with("/SlamDunkStarted")) {
            return ScriptedAnswer::Ok(R"({"Attempt":{"UID":"server-1","Golden":false}})");
        }
        if (request.url.ends_with("/SlamDunkReward")) return ScriptedAnswer::Ok(R"({"CardPacks":[]})");
        return ScriptedAnswer::Ok("{}");
    }

    // The controller's shoot button, seen by the joypad as its button 2 from the next frame on.
    static void Shoot(bool held) {
        engine::InputManager::Current().GetPlayer(0)->ReportButton("Shoot", held);
    }

    void Enter() {
        engine::SceneManager::LoadScene("StadiumTheBlock");
        harness.Step();
        root = Global::global();
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(harness.StepUntil([&] { return root->game->isGameReady; }, 200));
        ASSERT_TRUE(root->game->isSlamDunk);
        slamDunk = dynamic_cast<SlamDunk*>(root->game->slamDunk.Get());
        ASSERT_NE(slamDunk, nullptr);
    }
    Game& game() { return *root->game; }
    PopupSlamDunk* Popup() const {
        const GameEngineMenuManager* menus = root->menuManager.Get();
        return menus ? dynamic_cast<PopupSlamDunk*>(menus->CurrentMenu.Get()) : nullptr;
    }
    // Frames until the round reaches the step; open popups of the prizes are answered with their button.
    bool RunUntil(Step step, int frames = 3000) {
        return harness.StepUntil(
            [&] {
                if (slamDunk->currentStep == Step::Prizes || slamDunk->currentStep == Step::PrizesAgain) {
                    if (PopupSlamDunk* popup = Popup();
                        popup && popup->menuState == GameEngineMenu::MenuState::Opened)
                        popup->OnOkClicked();
                }
                return slamDunk->currentStep == step;
            },
            frames);
    }
    std::vector<std::string> Calls() const {
        std::vector<std::string> names;
        for (const auto& request : transport->Requests()) {
            const auto slash = request.url.rfind('/');
            names.push_back(request.url.substr(slash + 1));
        }
        return names;
    }
    int CallsOf(const std::string& name) const {
        int count = 0;
        for (const std::string& call : Calls())
            count += call == name;
        return count;
    }

    // One dunk from its run-up to its judgment: with hit the shoot key goes down inside the green zone and
    // up again after the release, else nothing is pressed and the marker's end releases it. Answers the
    // marker's value at the release.
    float PlayDunk(bool hit) {
        EXPECT_TRUE(RunUntil(Step::Dunking));
        const Stick& dunker = *game().StickAt(0);
        float released = 99;
        EXPECT_TRUE(harness.StepUntil(
            [&] {
                const bool inside =
                    std::abs(slamDunk->shotMeterValue) < 0.5f * slamDunk->shotMeterGreenPercent;
                Shoot(hit && dunker.dunkFreeze && inside);
                if (game().dunkReleased && released == 99) released = slamDunk->shotMeterValue;
                return slamDunk->currentStep != Step::Dunking;
            },
            2000));
        Shoot(false);
        EXPECT_TRUE(harness.StepUntil([&] { return slamDunk->resultChecked; }, 2000));
        return released;
    }

    Global* root = nullptr;
    SlamDunk* slamDunk = nullptr;
};

TEST_F(SlamDunkRound, TheSceneRunsTheRoundUpToTheFirstDunk) {
    Enter();
    ASSERT_TRUE(RunUntil(Step::Dunking))
        << static_cast<int>(slamDunk->currentStep) << " popup " << (Popup() != nullptr) << " static "
        << (GameEngineMenuManager::menuManager.Get() == root->menuManager.Get()) << " prefab "
        << (slamDunk->prefabPopupSlamDunk != nullptr) << " shown " << slamDunk->popupShown << " state "
        << (Popup() ? static_cast<int>(Popup()->menuState) : -1) << " t " << engine::Time::TimeScale();
    EXPECT_EQ(slamDunk->attempts, 1);
    EXPECT_EQ(slamDunk->subDunk, 1);
    EXPECT_LT(slamDunk->shotMeterValue, -1.4f);
}

TEST_F(SlamDunkRound, APressInsideTheGreenZoneLandsTheDunkAndNoPressMissesIt) {
    Enter();
    const float hit = PlayDunk(true);
    EXPECT_LE(std::abs(hit), 0.99f * slamDunk->shotMeterGreenPercent);
    EXPECT_EQ(slamDunk->resultLastDunks, 1);
    const float missed = PlayDunk(false);
    EXPECT_NEAR(missed, 0.81f, 0.05f);
    EXPECT_EQ(slamDunk->resultLastDunks, 1);
}

}  // namespace
