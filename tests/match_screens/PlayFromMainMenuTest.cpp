// The main menu's play button and the game-mode carousel in the menu scene as the game builds it: before the
// first match the button goes straight to match-making, after it to the carousel, whose match card lets a
// rested line-up into match-making and shows an exhausted one the stamina popup instead.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/CharacterManager.h"
#include "collection/PlayerManager.h"
#include "competition/screens/MenuStadium.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineCobalt.h"
#include "match/TeamManager.h"
#include "match/TeamsFixture.h"
#include "match_presentation/TutorialManager.h"
#include "match_screens/MatchMenusFixture.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "match_screens/screens/PopupStaminaEmpty.h"

namespace matchmenustest {
namespace {

using courtrover::MenuGameMode;
using courtrover::PanelGameModeNode;
using courtrover::PopupStaminaEmpty;

class PlayFromMainMenu : public MatchMenusFixture {
protected:
    void TearDown() override {
        courtrover::TutorialManager::Instance()->Reset();
        ResetLineUp();
    }

    // A tap through the interface's event system.
    static void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button && button->Owner().ActiveInHierarchy());
        ASSERT_TRUE(engine::EventSystem::Click(button->Owner()));
    }
    void PressBack() {
        engine::Input::ReportKey(engine::KeyCode::Escape, true);
        harness.Step();
        engine::Input::ReportKey(engine::KeyCode::Escape, false);
        harness.Step();
    }
    static bool Opened(const GameEngineMenu* menu) {
        return menu && menu->menuState == GameEngineMenu::MenuState::Opened;
    }
    void WaitOpened(const GameEngineMenu* menu) {
        ASSERT_TRUE(harness.StepUntil([menu] { return Opened(menu); }, 120));
    }
    PanelGameModeNode* MatchCard() const {
        for (engine::Transform* child : manager->MenuGameMode->rectTransformNodes->Children())
            if (auto* card = child->Owner().GetComponent<PanelGameModeNode>();
                card && card->gameMode == "1vs1")
                return card;
        return nullptr;
    }
    void OpenCarousel() {
        courtrover::TutorialManager::Instance()->MarkStepComplete("FirstMatch");
        Tap(manager->MenuMain->buttonPlay);
        WaitOpened(manager->MenuGameMode.Get());
    }

    // The match card opens the arena choice; its play goes on from the arena chosen there.
    void PlayFromTheMatchCard() {
        account->SetLocalVirtualCurrencyBalance("CN", 1000);
        Tap(MatchCard()->button);
        ASSERT_TRUE(harness.StepUntil([this] { return Opened(manager->MenuStadium.Get()); }, 120))
            << static_cast<int>(manager->MenuStadium->menuState) << " current "
            << (manager->CurrentMenu ? manager->CurrentMenu->Owner().Name() : "none");
        Tap(manager->MenuStadium->buttonPlay);
    }

    // Stamina on and a line-up of five whose first player has the stamina given.
    void LineUpWithFirstPlayerAt(int32_t stamina) { LineUpAt({stamina, 5, 5, 5, 5}); }
};

TEST_F(PlayFromMainMenu, PlayGoesToMatchMakingBeforeTheFirstMatchAndToTheCarouselAfterIt) {
    Tap(manager->MenuMain->buttonPlay);
    WaitOpened(manager->MenuMatch.Get());
    EXPECT_FALSE(Opened(manager->MenuGameMode.Get()));
    EXPECT_EQ(manager->MenuMatch->previousMenu.Get(), nullptr) << "match-making does not lead back";

    OpenMainMenu();
    OpenCarousel();
    EXPECT_EQ(manager->CurrentMenu.Get(), manager->MenuGameMode.Get());
    EXPECT_FALSE(Opened(manager->MenuMatch.Get()));
    EXPECT_EQ(manager->MenuGameMode->previousMenu.Get(), manager->MenuMain.Get());
    // Before the second match the carousel stays on the match card under its mask.
    EXPECT_TRUE(manager->MenuGameMode->ftueMaskPlay1VS1->ActiveSelf());
    ASSERT_NE(MatchCard(), nullptr);
    EXPECT_FALSE(MatchCard()->IsLocked);
}

TEST_F(PlayFromMainMenu, TheMatchCardLetsARestedLineUpIntoMatchMakingAndShowsAnExhaustedOneThePopup) {
    LineUpWithFirstPlayerAt(5);
    OpenCarousel();
    PlayFromTheMatchCard();
    WaitOpened(manager->MenuMatch.Get());
    EXPECT_EQ(manager->MenuMatch->previousMenu.Get(), manager->MenuStadium.Get());
    EXPECT_FALSE(Opened(manager->PopupStaminaEmpty.Get()));

    OpenMainMenu();
    LineUpWithFirstPlayerAt(0);
    OpenCarousel();
    transport->ClearRequests();
    PlayFromTheMatchCard();
    PopupStaminaEmpty* popup = manager->PopupStaminaEmpty.Get();
    WaitOpened(popup);
    EXPECT_EQ(popup->cost, 10) << "five missing units at two gems";
    EXPECT_EQ(popup->labelRecoverStamina->GetText(), "RECOVER STAMINA\n10<sprite=\"Currency\" name=\"GM\">");
    EXPECT_TRUE(popup->buttonAutoRefill->ActiveSelf()) << "automatic refill is off";
    EXPECT_FALSE(Opened(manager->MenuMatch.Get()));

    // Backing out of the popup leaves the player on the arena choice, with no match asked for.
    Tap(popup->Owner().GetTransform().Find("ButtonBack")->Owner().GetComponent<engine::Button>());
    ASSERT_TRUE(harness.StepUntil([&] { return manager->CurrentMenu.Get() == manager->MenuStadium.Get(); }));
    harness.Advance(6);
    EXPECT_FALSE(Opened(manager->MenuMatch.Get()));
    EXPECT_TRUE(Sent("StartMatch").empty());
}

// The back key acts on the top screen only: it closes the stamina popup and leaves the arena choice under it
// open, the next press takes the player back to the carousel and only the one after to the main menu.
TEST_F(PlayFromMainMenu, TheBackKeyClosesTheStaminaPopupFirstAndThenLeavesTheArenaChoiceAndTheCarousel) {
    LineUpWithFirstPlayerAt(0);
    OpenCarousel();
    PlayFromTheMatchCard();
    WaitOpened(manager->PopupStaminaEmpty.Get());
    PressBack();
    ASSERT_TRUE(harness.StepUntil([&] { return !manager->PopupStaminaEmpty->IsOpen(); }, 120));
    harness.Advance(1);
    EXPECT_EQ(manager->CurrentMenu.Get(), manager->MenuStadium.Get());
    EXPECT_TRUE(Opened(manager->MenuStadium.Get())) << "the arena choice stays";

    ASSERT_TRUE(harness.StepUntil([&] { return manager->MenuStadium->IsInteractable(); }, 120));
    PressBack();
    WaitOpened(manager->MenuGameMode.Get());
    ASSERT_TRUE(harness.StepUntil([&] { return manager->MenuGameMode->IsInteractable(); }, 120));
    PressBack();
    WaitOpened(manager->MenuMain.Get());
    EXPECT_EQ(manager->CurrentMenu.Get(), manager->MenuMain.Get());
}

}  // namespace
}  // namespace matchmenustest
