// A slam-dunk visit against the local back end over loopback, from the boot scene: the carousel's slam-dunk
// card starts the stadium's slam-dunk game, the first-visit help is answered, one attempt is played with
// presses of the shoot button (three dunks landed), its prize is asked for, and the player leaves from the
// next prize table back to the carousel. One attempt is paid and the prize pack stored once; a fresh login
// reads the same.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GameAgainstBackend.h"
#include "account/PlayerAccount.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputPlayer.h"
#include "engine/ui/Button.h"
#include "game/Boot.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match/Stick.h"
#include "match_presentation/TutorialManager.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "match_screens/screens/PopupSlamDunk.h"
#include "match_screens/screens/SlamDunk.h"
#include "services/screens/PopupPolicy.h"
#include "ui/Dialog.h"
#include "ui/GameEngineMenuManager.h"
#include "ui/screens/MenuManager.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::MenuManager;
using courtrover::SlamDunk;
using Step = SlamDunk::SlamDunkStep;

class SlamDunkAgainstBackend : public e2e::GameAgainstBackend {
protected:
    void TearDown() override {
        Shoot(false);
        GameAgainstBackend::TearDown();
    }
    static void Shoot(bool held) {
        engine::InputManager::Current().GetPlayer(0)->ReportButton("Shoot", held);
    }

    // A new guest past the policy whose back end counts the tutorial and both first matches as done, with the
    // experience of rank 3, which the slam-dunk game asks for, at the main menu.
    void NewPlayerAfterTwoMatches() {
        ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
        {
            auto store = server->GetStore().Begin();
            store.SetUserData(PlayerID(), courtrover::backend::DataScope::ReadOnly, "Tutorial",
                              R"({"StepsCompleted":["GameTutorial","FirstMatch","SecondMatch"]})");
            // Experience never resets: its only version is 0, once the statistic has begun.
            ASSERT_TRUE(store.StartStatistic("XP"));
            ASSERT_TRUE(store.SetStatistic(PlayerID(), "XP", 0, 450));
            ASSERT_TRUE(store.Commit());
        }
        LoginToMainMenu();
    }
    static courtrover::PanelGameModeNode* SlamDunkCard(const courtrover::MenuGameMode& carousel) {
        for (engine::Transform* child : carousel.rectTransformNodes->Children())
            if (auto* card = child->Owner().GetComponent<courtrover::PanelGameModeNode>();
                card && card->gameMode == "SlamDunk")
                return card;
        return nullptr;
    }
    static GameEngineMenu* StadiumScreen() {
        const courtrover::Global* root = courtrover::Global::global();
        return root && root->menuManager ? root->menuManager->CurrentMenu.Get() : nullptr;
    }
    // The player of the round until it reaches the step: the help is answered, every popup's main button
    // pressed once it is open, and the first dunks of the attempt pressed inside the green zone (one frame
    // ahead of the marker, which the press reaches in the next frame); the others are left to the marker.
    bool PlayUntil(SlamDunk& slamDunk, Step step, int landed) {
        return FramesUntil(
            [&] {
                GameEngineMenu* screen = StadiumScreen();
                if (auto* help = dynamic_cast<courtrover::Dialog*>(screen); help && Opened(help)) {
                    help->OnLeftButtonClicked();
                    helpAnswered = true;
                }
                if (auto* popup = dynamic_cast<courtrover::PopupSlamDunk*>(screen);
                    popup && Opened(popup) && popup->buttonOk->Owner().ActiveSelf())
                    popup->OnOkClicked();
                const courtrover::Stick* dunker = courtrover::Global::global()->game->StickAt(0);
                const float next =
                    slamDunk.shotMeterValue + engine::Time::DeltaTime() * slamDunk.shotMeterSpeed * 2.5f;
                Shoot(slamDunk.currentStep == Step::Dunking && slamDunk.subDunk <= landed &&
                      dunker->dunkFreeze && slamDunk.shotMeterValue > -1 &&
                      std::abs(next) < 0.5f * slamDunk.shotMeterGreenPercent);
                return slamDunk.currentStep == step;
            },
            240);
    }

    bool helpAnswered = false;
};

TEST_F(SlamDunkAgainstBackend, TheCarouselsSlamDunkPlaysAnAttemptWhosePackIsStoredOnceAndPaidOnce) {
    NewPlayerAfterTwoMatches();
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    ASSERT_EQ(account->GetVirtualCurrencyBalance("SD"), 3);
    MenuManager* manager = MenuManager::Current();
    Press(manager->MenuMain->buttonPlay);
    ASSERT_TRUE(FramesUntil([&] { return Opened(manager->MenuGameMode.Get()); }));
    courtrover::PanelGameModeNode* card = SlamDunkCard(*manager->MenuGameMode);
    ASSERT_NE(card, nullptr);
    ASSERT_FALSE(card->IsLocked) << "rank " << account->userProfile.rank();
    Press(card->button);

    // The stadium's slam-dunk game starts.
    SlamDunk* slamDunk = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        // The stadium's root, once its scene is there.
        if (!engine::SceneObject::Find("Global")) return false;
        const courtrover::Global* root = courtrover::Global::global();
        if (!root || !root->game || !root->game->isSlamDunk) return false;
        slamDunk = dynamic_cast<SlamDunk*>(root->game->slamDunk.Get());
        return slamDunk != nullptr;
    }));
    ASSERT_TRUE(PlayUntil(*slamDunk, Step::Result, 3));
    EXPECT_TRUE(helpAnswered) << "the first visit's help";
    EXPECT_TRUE(courtrover::TutorialManager::Instance()->DidCompleteStep("SlamDunkTutorial"));
    EXPECT_EQ(slamDunk->resultLastDunks, 3);
    EXPECT_EQ(slamDunk->GetWonPrize(), 3) << "the lowest prize";

    // The prize is asked for, then the next prize table opens: its close button asks whether to leave.
    ASSERT_TRUE(PlayUntil(*slamDunk, Step::Golden, 0));
    courtrover::PopupSlamDunk* prizes = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        prizes = dynamic_cast<courtrover::PopupSlamDunk*>(StadiumScreen());
        return prizes && Opened(prizes);
    }));
    EXPECT_EQ(account->GetVirtualCurrencyBalance("SD"), 2) << "one attempt paid";
    prizes->OnCancelClicked();
    courtrover::Dialog* question = nullptr;
    ASSERT_TRUE(FramesUntil([&] {
        question = dynamic_cast<courtrover::Dialog*>(StadiumScreen());
        return question && Opened(question);
    }));
    question->OnLeftButtonClicked();

    // Back on the carousel in the menu scene.
    ASSERT_TRUE(FramesUntil(
        [&] {
            const MenuManager* menus = MenuManager::Current();
            return menus && Opened(menus->MenuGameMode.Get());
        },
        60));
    EXPECT_EQ(ReadOnly("CardPacks")["CardPacks"].size(), 1u) << "the prize pack stored once";

    LoginToMainMenu();
    EXPECT_EQ(account->GetVirtualCurrencyBalance("SD"), 2);
    EXPECT_EQ(ReadOnly("CardPacks")["CardPacks"].size(), 1u);
    EXPECT_TRUE(courtrover::TutorialManager::Instance()->DidCompleteStep("SlamDunkTutorial"));
}

}  // namespace
