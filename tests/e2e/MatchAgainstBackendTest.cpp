// A whole match against the local back end over loopback, from the boot scene: the signed-in player opens
// match-making, "StartMatch" takes the entry fee, the device plays both teams to the end, the result screen
// reports it once and shows the reply's experience and pack, then its buttons; a fresh login reads the same
// balances, experience, pack and tutorial step, and no saved match state is left.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "GameAgainstBackend.h"
#include "account/PlayerAccount.h"
#include "backend/BackendServer.h"
#include "engine/core/Scene.h"
#include "engine/data/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "framework/SceneTransitionManager.h"
#include "game/Boot.h"
#include "game/GameRegistration.h"
#include "kit/EngineHarness.h"
#include "main_screens/screens/MenuLoading.h"
#include "main_screens/screens/MenuMain.h"
#include "match/MatchManager.h"
#include "match_presentation/TutorialManager.h"
#include "match_screens/screens/MenuMatch.h"
#include "match_screens/screens/MenuMatchResult.h"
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
    MatchAgainstBackend() : GameAgainstBackend(1, {"AutoPlay"}) {}
};

TEST_F(MatchAgainstBackend, APlayedMatchIsPaidForReportedOnceAndStaysAfterTheNextLogin) {
    // A new device: guest, policy, then the tutorial counts as done and the menu scene signs in again.
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    CompleteTutorial();
    LoginToMainMenu();
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    const int32_t coinsBefore = account->GetVirtualCurrencyBalance("CN");
    const int32_t xpBefore = account->userProfile.xp();
    ASSERT_FALSE(courtrover::TutorialManager::Instance()->DidCompleteStep("FirstMatch"));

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

}  // namespace
