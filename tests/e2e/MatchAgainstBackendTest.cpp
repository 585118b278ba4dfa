// A whole match against the local back end over loopback, from the boot scene: the signed-in player opens
// match-making, "StartMatch" takes the entry fee, the device plays both teams to the end, the result screen
// reports it once and shows the reply's experience and pack, then its buttons; a fresh login reads the same
// balances, experience, pack and tutorial step, and no saved match state is left. With stamina on, the match
// tires the line-up on the back end, and a player it exhausted costs the rematch and meets the stamina popup
// at the next match.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "GameAgainstBackend.h"
#include "ReceivedCalls.h"
#include "account/PlayerAccount.h"
#include "backend/BackendServer.h"
#include "competition/screens/MenuStadium.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/GameEngineCobalt.h"
#include "framework/SceneTransitionManager.h"
#include "game/Boot.h"
#include "game/GameRegistration.h"
#include "kit/BackendContentFolder.h"
#include "kit/EngineHarness.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "match/MatchManager.h"
#include "match/Team.h"
#include "match/TeamManager.h"
#include "match_presentation/HUD.h"
#include "match_presentation/TutorialManager.h"
#include "match_screens/screens/MenuGameMode.h"
#include "match_screens/screens/MenuMatch.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "match_screens/screens/PanelGameModeNode.h"
#include "match_screens/screens/PopupStaminaEmpty.h"
#include "services/screens/PopupPolicy.h"
#include "shop/VictoryPackManager.h"
#include "ui/screens/MenuManager.h"

namespace backend = courtrover::backend;
using courtrover::GameEngineMenu;
using courtrover::MenuLoading;
using courtrover::MenuManager;
using engine::Json;

namespace {

class MatchAgainstBackend : public e2e::GameAgainstBackend {
protected:
    // The device plays both teams.
    MatchAgainstBackend() : GameAgainstBackend(1, {"AutoPlay", "AutoPlayHoldClicks"}) {}
};

TEST_F(MatchAgainstBackend, APlayedMatchIsPaidForReportedOnceAndStaysAfterTheNextLogin) {
    // A new device: guest, policy, then the tutorial counts as done and the menu scene signs in again.
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    CompleteTutorial();
    LoginToMainMenu();
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    const int32_t coinsBefore = account->GetVirtualCurrencyBalance("CN");
    const int32_t xpBefore = account->userProfile.xp();

    // Match-making: the fee goes with the reply.
    MenuManager::Current()->ShowMatchScreen(nullptr, true);
    courtrover::MenuMatch* making = MenuManager::Current()->MenuMatch.Get();
    ASSERT_TRUE(FramesUntil([&] { return making->state == courtrover::MenuMatch::State::StartingMatch; }));
    EXPECT_EQ(account->GetVirtualCurrencyBalance("CN"), coinsBefore - 50);
    const std::string matchID = courtrover::MatchManager::Instance()->GetMatchID().value_or("");
    ASSERT_FALSE(matchID.empty());

    // The match plays out in the stadium and the menu scene comes back with the result screen.
    ASSERT_TRUE(FramesUntil(
        [&] {
            const MenuManager* manager = MenuManager::Current();
            return manager && manager->MenuMatchResult && manager->MenuMatchResult->IsOpen();
        },
        600));
    courtrover::MenuMatchResult* result = MenuManager::Current()->MenuMatchResult.Get();
    ASSERT_TRUE(FramesUntil([&] { return result->finishMatchResult.has_value(); }));
    const courtrover::FinishMatchResult reply = *result->finishMatchResult;
    EXPECT_EQ(reply.MatchID, matchID);
    EXPECT_EQ(result->labelXP->GetText(), "+" + std::to_string(reply.XP));
    EXPECT_GT(reply.XP, 0);
    const bool won = result->IsWin();
    if (won) {
        ASSERT_TRUE(reply.RewardedVictoryCardPackUID);
        EXPECT_TRUE(result->rewardedCardPack.has_value()) << "the reply's pack is shown";
    } else {
        EXPECT_FALSE(reply.RewardedVictoryCardPackUID);
    }
    ASSERT_TRUE(FramesUntil([&] { return result->buttonBack->Owner().ActiveSelf(); }));
    EXPECT_EQ(result->finishMatchExecutes, 1);
    const int32_t coinsAfter = account->GetVirtualCurrencyBalance("CN");
    const int32_t xpAfter = account->userProfile.xp();
    EXPECT_EQ(xpAfter, xpBefore + reply.XP);
    EXPECT_EQ(coinsAfter, coinsBefore - 50 + reply.CoinsWon);
    EXPECT_FALSE(courtrover::MatchManager::Instance()->GetLocalGameState(false));

    // A fresh login reads the same.
    LoginToMainMenu();
    EXPECT_EQ(account->GetVirtualCurrencyBalance("CN"), coinsAfter);
    EXPECT_EQ(account->userProfile.xp(), xpAfter);
    EXPECT_TRUE(courtrover::TutorialManager::Instance()->DidCompleteStep("FirstMatch"));
    const auto& packs = courtrover::VictoryPackManager::Instance()->userConfiguration.CardPacks;
    EXPECT_EQ(packs.size(), won ? 1u : 0u);
    if (won) {
        EXPECT_EQ(packs.at(0).UID, *reply.RewardedVictoryCardPackUID);
    }
    EXPECT_EQ(ReadOnly("VictoryPacks")["CardPacks"].size(), won ? 1u : 0u);
    EXPECT_FALSE(courtrover::MatchManager::Instance()->GetLocalGameState(false));
}

class StaminaAgainstBackend : public MatchAgainstBackend {
protected:
    void SetUp() override {
        // A new player's promotion would pop up over the hub at a moment no wait foresees: the content has
        // none.
        content.DisablePromotions();
        backendDataDirectory = content.DataDirectory();
        MatchAgainstBackend::SetUp();
        received.Record(server->Functions(), {"StartMatch", "FinishMatch"});
    }
    void TearDown() override {
        courtrover::GameEngineCobalt::Instance()->ResetDebugOverride("stamina");
        MatchAgainstBackend::TearDown();
    }
    std::vector<Json> Received(const std::string& function) const { return received.Of(function); }
    // The back end's stored stamina of each of the new player's five lined-up players.
    std::vector<int> StoredStamina() {
        std::vector<int> stamina(5, -1);
        const Json players = ReadOnly("Players");
        for (const Json& entry : players["Players"])
            for (size_t slot = 0; slot < 5; ++slot)
                if (entry["ItemID"] == "CharacterPlayer0" + std::to_string(slot + 1))
                    stamina[slot] = entry.value("Stamina", -1);
        return stamina;
    }
    // The tutorial's two matches are behind the player, and the second lined-up player has a unit left.
    void PastTheTutorialWithOneUnitLeft() {
        Json players = ReadOnly("Players");
        for (Json& entry : players["Players"])
            if (entry["ItemID"] == "CharacterPlayer02") entry["Stamina"] = 1;
        auto store = server->GetStore().Begin();
        store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "Players", players.dump());
        store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "Tutorial",
                          R"({"StepsCompleted":["GameTutorial","FirstMatch","SecondMatch"]})");
        ASSERT_TRUE(store.Commit());
    }
    // The main menu's play button, the carousel's match card, then play on the arena choice it opens.
    void PlayFromTheCarousel() {
        MenuManager* manager = MenuManager::Current();
        // As a person would, once nothing covers the hub: back from a match its popup queue may still show
        // something (a level-up, a pack), and a press under it opens nothing.
        ASSERT_TRUE(FramesUntil([&] {
            return manager->IsTopLevelAndOpen(manager->MenuMain.Get()) &&
                   !courtrover::GameEngineMenu::anySpinnerActive();
        }));
        Press(manager->MenuMain->buttonPlay);
        ASSERT_TRUE(FramesUntil([&] { return Opened(manager->MenuGameMode.Get()); }));
        for (engine::Transform* child : manager->MenuGameMode->rectTransformNodes->Children())
            if (auto* card = child->Owner().GetComponent<courtrover::PanelGameModeNode>();
                card && card->gameMode == "1vs1")
                Press(card->button);
        ASSERT_TRUE(FramesUntil([&] { return Opened(manager->MenuStadium.Get()); }));
        Press(manager->MenuStadium->buttonPlay);
    }

    e2e::ReceivedCalls received;
    testkit::BackendContentFolder content;
};

TEST_F(StaminaAgainstBackend, APlayedMatchTiresTheLineUpAndAnExhaustedPlayerStopsTheNextOne) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    PastTheTutorialWithOneUnitLeft();
    LoginToMainMenu();
    courtrover::GameEngineCobalt::Instance()->SetDebugOverride("stamina", "A");
    MenuManager* manager = MenuManager::Current();

    // A line-up with stamina left passes the gate; the start tires it, each player from the five he has at
    // most (a new player's stored 100 counts as five).
    PlayFromTheCarousel();
    ASSERT_TRUE(FramesUntil(
        [&] { return manager->MenuMatch->state == courtrover::MenuMatch::State::StartingMatch; }));
    ASSERT_EQ(Received("StartMatch").size(), 1u);
    EXPECT_EQ(Received("StartMatch").at(0)["Meta"]["StaminaEnabled"], true);
    EXPECT_EQ(StoredStamina(), (std::vector<int>{4, 0, 4, 4, 4}));
    EXPECT_TRUE(courtrover::TeamManager::Instance()->teamOwn->HasStaminaDepletedPlayer())
        << "the start's reply brought the tired players";

    // The score bar names the new player's team by its short name.
    ASSERT_TRUE(FramesUntil(
        [] {
            const courtrover::Global* root = courtrover::Global::global();
            const auto* hud = root ? dynamic_cast<const courtrover::HUD*>(root->hud.Get()) : nullptr;
            return hud && hud->labelTeamLeft && hud->labelTeamLeft->GetText() == "RVL";
        },
        120));

    ASSERT_TRUE(FramesUntil(
        [&] {
            const MenuManager* current = MenuManager::Current();
            return current && current->MenuMatchResult && current->MenuMatchResult->finishMatchResult;
        },
        600));
    manager = MenuManager::Current();
    ASSERT_EQ(Received("FinishMatch").size(), 1u);
    EXPECT_EQ(Received("FinishMatch").at(0)["AllowRematch"], false) << "the match exhausted a player";
    EXPECT_EQ(StoredStamina(), (std::vector<int>{4, 0, 4, 4, 4})) << "the finish tires nobody again";

    // The next match meets the stamina popup, and the back end hears of no match.
    ASSERT_TRUE(FramesUntil([&] { return Opened(manager->MenuMain.Get()); }, 60));
    PlayFromTheCarousel();
    ASSERT_TRUE(FramesUntil([&] { return Opened(manager->PopupStaminaEmpty.Get()); }));
    EXPECT_EQ(manager->PopupStaminaEmpty->cost, 5) << "five missing units at a gem each";
    FramesUntil([] { return false; }, 2);
    EXPECT_FALSE(Opened(manager->MenuMatch.Get()));
    EXPECT_EQ(Received("StartMatch").size(), 1u);
}

}  // namespace
