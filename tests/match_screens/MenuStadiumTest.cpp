// The arena choice in the menu scene, pressed through the interface's event system on the engine clock: the
// carousel's match card opens it, a locked arena reads the strength that opens it, play goes to match-making
// for the chosen arena or to the shop when the fee is short, and the rental-fee question answers the arena's
// rent.

#include <gtest/gtest.h>

#include <string>

#include "MatchMenusFixture.h"
#include "competition/StadiumManager.h"
#include "competition/screens/MenuStadium.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineCobalt.h"
#include "framework/SceneTransitionManager.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "ui/Dialog.h"

namespace {

using courtrover::GameEngineMenu;
using courtrover::MenuStadium;
using courtrover::PanelStadiumNode;

// THE BLOCK (tier 1, 50 coins, no rent) and HARBOR COURT (tier 2, from strength 75, 200 coins, 10 % rent).
engine::Json Arenas() {
    return engine::Json::parse(R"({"Stadiums":[
        {"Name":"THE BLOCK","ID":"stadium_block","Stadium":"StadiumTheBlock","Duration":180,"Tier":1,
         "EntryFee":{"Currency":"CN","Amount":50},"Prize":{"Currency":"CN","Amount":100},"Leaderpoints":10},
        {"Name":"HARBOR COURT","ID":"stadium_harbor","Stadium":"StadiumTheBlock","Duration":180,"Tier":2,
         "MinTeamStrength":250,"RakePercentage":10,
         "EntryFee":{"Currency":"CN","Amount":200},"Prize":{"Currency":"CN","Amount":400},"Leaderpoints":20}]})");
}

class StadiumChoice : public matchmenustest::MatchMenusFixture {
protected:
    void SetUp() override {
        MatchMenusFixture::SetUp();
        account->titleData->Stadiums = Arenas();
        auto* stadiums = courtrover::StadiumManager::Instance();
        stadiums->stadiums.clear();
        stadiums->selectedStadium.reset();
        stadiums->OnTitleDataReceived();
        courtrover::TutorialManager::Instance()->MarkStepComplete("FirstMatch");
        courtrover::TutorialManager::Instance()->MarkStepComplete("SecondMatch");
        courtrover::CobaltTestTeamStrengthUnlock::SetUserTeamStrength([this] { return strength; });
        screen = manager->MenuStadium.Get();
        ASSERT_TRUE(screen);
    }
    void TearDown() override { courtrover::CobaltTestTeamStrengthUnlock::SetUserTeamStrength({}); }
    PanelStadiumNode* Node(const std::string& id) const {
        for (PanelStadiumNode* node : screen->Nodes())
            if (node->stadium && node->stadium->itemID == id) return node;
        return nullptr;
    }
    static void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button && button->Owner().ActiveInHierarchy());
        ASSERT_TRUE(engine::EventSystem::Click(button->Owner()));
    }
    bool OnMatchMaking() const { return manager->CurrentMenu.Get() == manager->MenuMatch.Get(); }

    int32_t strength = 74;
    MenuStadium* screen = nullptr;
};

TEST_F(StadiumChoice, TheCarouselsMatchCardOpensIt) {
    manager->ShowMenu(manager->MenuGameMode.Get());
    ASSERT_TRUE(harness.StepUntil(
        [this] { return manager->MenuGameMode->menuState == GameEngineMenu::MenuState::Opened; }, 120));
    courtrover::PanelGameModeNode* card = nullptr;
    for (engine::Transform* child : manager->MenuGameMode->rectTransformNodes->Children())
        if (auto* each = child->Owner().GetComponent<courtrover::PanelGameModeNode>();
            each && each->gameMode == "1vs1")
            card = each;
    ASSERT_TRUE(card);
    Tap(card->button);
    ASSERT_TRUE(
        harness.StepUntil([this] { return screen->menuState == GameEngineMenu::MenuState::Opened; }, 120));
    EXPECT_EQ(manager->CurrentMenu.Get(), screen);
}

TEST_F(StadiumChoice, ALockedArenaReadsTheStrengthItsTierTakesAndCannotBePlayed) {
    account->SetLocalVirtualCurrencyBalance("CN", 1000);
    Open(screen);
    PanelStadiumNode* harbor = Node("stadium_harbor");
    ASSERT_TRUE(harbor);
    EXPECT_TRUE(harbor->panelLock->ActiveSelf());
    EXPECT_EQ(harbor->labelLock->GetText(), "<sprite name=\"Keylock\"> UNLOCK TEAM STRENGTH 75");
    EXPECT_FALSE(Node("stadium_block")->panelLock->ActiveSelf());
    // The first build opens on the last arena the team unlocks: THE BLOCK.
    EXPECT_EQ(screen->SelectedNode(), Node("stadium_block"));
    Tap(screen->buttonNext);
    EXPECT_EQ(screen->SelectedNode(), harbor);
    EXPECT_EQ(courtrover::StadiumManager::Instance()->selectedStadium, harbor->stadium);
    EXPECT_EQ(screen->labelHeader->GetText(), "HARBOR COURT");
    EXPECT_FALSE(screen->buttonPlay->IsInteractable());
    screen->OnPlayClicked();
    harness.StepFrames(30);
    EXPECT_FALSE(OnMatchMaking());

    // Strong enough now, the lock goes.
    strength = 75;
    screen->Select(harbor);
    harbor->UpdateLock();
    EXPECT_FALSE(harbor->panelLock->ActiveSelf());
    Open(screen);
    EXPECT_EQ(screen->SelectedNode(), Node("stadium_harbor")) << "the last unlocked arena the coins pay";
}

TEST_F(StadiumChoice, PlayShortOfTheFeeStaysOffMatchMaking) {
    account->SetLocalVirtualCurrencyBalance("CN", 49);
    Open(screen);
    ASSERT_EQ(screen->SelectedNode(), Node("stadium_block"));
    Tap(screen->buttonPlay);
    harness.StepFrames(30);
    EXPECT_FALSE(OnMatchMaking());
    EXPECT_TRUE(Sent("StartMatch").empty());
}

TEST_F(StadiumChoice, PlayGoesToMatchMakingForTheChosenArena) {
    account->SetLocalVirtualCurrencyBalance("CN", 50);
    Open(screen);
    ASSERT_EQ(screen->SelectedNode(), Node("stadium_block"));
    Answer("StartMatch", engine::Json{{"MatchConfiguration", matchmenustest::Configuration()}});
    Tap(screen->buttonPlay);
    ASSERT_TRUE(harness.StepUntil([this] { return OnMatchMaking(); }, 120));
    ASSERT_EQ(SendTimes("StartMatch", 1, 6).size(), 1u);
    EXPECT_EQ(Sent("StartMatch")[0]["TierID"], "stadium_block");
}

TEST_F(StadiumChoice, TheRentalFeeQuestionAnswersTheArenasRent) {
    strength = 75;
    account->SetLocalVirtualCurrencyBalance("CN", 0);
    Open(screen);
    const struct {
        const char* id;
        const char* text;
    } kRents[] = {{"stadium_block", "THERE IS NO RENTAL FEE FOR THIS STADIUM!"},
                  {"stadium_harbor", "WINNER GETS THE PRIZE AFTER DEDUCTING A 10% RENTAL FEE"}};
    for (const auto& rent : kRents) {
        screen->Select(Node(rent.id));
        Tap(screen->buttonInfo);
        courtrover::Dialog* dialog = nullptr;
        ASSERT_TRUE(harness.StepUntil(
            [&] {
                dialog = dynamic_cast<courtrover::Dialog*>(manager->CurrentMenu.Get());
                return dialog && dialog->menuState == GameEngineMenu::MenuState::Opened;
            },
            120))
            << rent.id;
        EXPECT_EQ(dialog->labelTitle->GetText(), rent.text);
        dialog->OnCloseClicked();
        ASSERT_TRUE(harness.StepUntil([&] { return manager->CurrentMenu.Get() == screen; }, 120));
    }
}

TEST_F(StadiumChoice, SpectateCoversTheScreenAndAsksForTheArenasSceneEightTenthsOfASecondLater) {
    Open(screen);
    screen->Select(Node("stadium_block"));
    courtrover::SceneTransitionManager& transitions = *courtrover::SceneTransitionManager::Instance();
    transitions.returnToMenu = "MenuMain";
    Tap(screen->buttonSpectate);
    const double tapped = engine::Time::ScaledTimeAsDouble();
    EXPECT_TRUE(screen->spectateLoading->ActiveInHierarchy());
    Tap(screen->buttonSpectate);
    ASSERT_TRUE(harness.StepUntil([&] { return transitions.returnToMenu == "MenuStadium"; }, 120))
        << "the arena's scene is never asked for";
    const double asked = engine::Time::ScaledTimeAsDouble();
    EXPECT_NEAR(asked - tapped, MenuStadium::kSpectateDelay, 2.0 / 60);
}

}  // namespace
