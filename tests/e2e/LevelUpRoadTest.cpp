// A rank-up end to end against the local back end over loopback: a match that takes the player over his next
// rank holds that rank's pack in his read-only "RankUp"; back on the main menu the level-up popup celebrates
// the new rank, and its collect button opens the pack, which the back end redeems once and drops from the
// list; the popup does not come back.

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "GameAgainstBackend.h"
#include "account/PlayerAccount.h"
#include "backend/BackendServer.h"
#include "backend/Statistics.h"
#include "competition/RankManager.h"
#include "competition/screens/PopUpLevelUp.h"
#include "engine/data/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "main_screens/screens/MenuMain.h"
#include "match_screens/screens/MenuMatchResult.h"
#include "shop/screens/PopupPackOpen.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

namespace backend = courtrover::backend;
using courtrover::MenuManager;
using engine::Json;

class LevelUpRoad : public GameAgainstBackend {
protected:
    // The device plays both teams and clicks through the pack opening.
    LevelUpRoad() : GameAgainstBackend(1, {"AutoPlay", "AutoPlayHoldClicks"}) {}
    void SetUp() override {
        GameAgainstBackend::SetUp();
        for (const char* function : {"FinishMatch", "CardPackRedeem"}) {
            const auto handler = server->Functions().Find(function)->handler;
            server->Functions().Register(function, [this, handler](backend::FunctionCall& call) {
                {
                    const std::lock_guard<std::mutex> lock(mutex);
                    received[call.functionName].push_back(call.argument);
                }
                return handler(call);
            });
        }
    }
    std::vector<Json> Received(const std::string& function) {
        const std::lock_guard<std::mutex> lock(mutex);
        return received[function];
    }
    void StoreXp(int32_t xp) {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(backend::WriteStatistic(store, server->GetStatisticSettings(), PlayerID(), "XP", xp));
        store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "Tutorial",
                          R"({"StepsCompleted":["GameTutorial","FirstMatch","SecondMatch",)"
                          R"("OpenFirstVictoryPack","TeamManagerEnter","OpenLeaderboard"]})");
        ASSERT_TRUE(store.Commit());
    }
    static MenuManager& Menus() { return *MenuManager::Current(); }
    static courtrover::PopUpLevelUp& Popup() { return *Menus().PopupLevelUp; }

    std::mutex mutex;
    std::map<std::string, std::vector<Json>> received;
};

TEST_F(LevelUpRoad, AMatchOverTheNextRankShowsThePopupWhoseCollectOpensTheRankUpPackOnce) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    // One point short of rank 2 (240), whose reaching pays 300 coins.
    ASSERT_NO_FATAL_FAILURE(StoreXp(239));
    ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
    courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
    ASSERT_EQ(account->userProfile.rank(), 1);
    EXPECT_FALSE(courtrover::RankManager::Instance()->HasCardPacks());

    // The match: its reply raises the rank and lists the pack.
    Menus().ShowMatchScreen(nullptr, true);
    ASSERT_TRUE(
        FramesUntil([] { return Menus().MenuMatchResult && Menus().MenuMatchResult->IsOpen(); }, 600));
    courtrover::MenuMatchResult* result = Menus().MenuMatchResult.Get();
    ASSERT_TRUE(FramesUntil([&] { return result->finishMatchResult.has_value(); }));
    ASSERT_TRUE(result->finishMatchResult->RankEvaluation);
    EXPECT_EQ((*result->finishMatchResult->RankEvaluation)["RankAfter"], 2);
    EXPECT_EQ((*result->finishMatchResult->RankEvaluation)["RankUp"], true);
    const Json held = ReadOnly("RankUp")["CardPacks"];
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]["PlayerRank"], 2);
    const std::string uid = held[0]["UID"];
    ASSERT_NE(courtrover::RankManager::Instance()->GetRankUpCardPackWithUID(uid), nullptr)
        << "the reply's read-only data reaches the rank service";
    EXPECT_FALSE(Popup().IsOpen()) << "the result screen's reward sequence opens no level-up popup";

    // Back on the main menu the popup celebrates rank 2, its collect limited to the ranks up to it.
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (result->IsOpen() && result->buttonBack && result->buttonBack->Owner().ActiveInHierarchy() &&
                result->buttonBack->IsInteractable())
                engine::EventSystem::Click(result->buttonBack->Owner());
            return Popup().IsOpen() && Menus().CurrentMenu.Get() == &Popup();
        },
        120))
        << "no level-up popup over the main menu";
    ASSERT_TRUE(Popup().rankEvaluation());
    EXPECT_EQ(Popup().rankEvaluation()->RankAfter, 2);
    EXPECT_TRUE(Popup().limitRedeemToRank);
    ASSERT_TRUE(FramesUntil([] { return Popup().effects->labelRank->GetText() == "2"; }))
        << "the star lands with the new rank";

    // Collect: the pack opens, the back end redeems it once and drops it from the list.
    const int32_t coins = account->GetVirtualCurrencyBalance("CN");
    ASSERT_TRUE(
        FramesUntil([] { return Popup().menuState == courtrover::GameEngineMenu::MenuState::Opened; }));
    Press(Popup().buttonCollect);
    ASSERT_TRUE(FramesUntil([] { return Menus().PopupPackOpen->IsOpen(); }));
    ASSERT_EQ(Menus().PopupPackOpen->cardPacks.size(), 1u);
    EXPECT_EQ(Menus().PopupPackOpen->cardPacks.front()->UID, uid);
    ASSERT_TRUE(FramesUntil([&] { return Received("CardPackRedeem").size() == 1; }, 60));
    EXPECT_EQ(Received("CardPackRedeem").front().value("CardUID", ""), uid);
    ASSERT_TRUE(FramesUntil([] { return !courtrover::RankManager::Instance()->HasCardPacks(); }, 30));
    EXPECT_TRUE(ReadOnly("RankUp")["CardPacks"].empty());
    EXPECT_EQ(account->GetVirtualCurrencyBalance("CN"), coins + 300);

    // Nothing brings the popup back, and nothing is opened twice.
    ASSERT_TRUE(FramesUntil([] { return !Menus().PopupPackOpen->IsOpen(); }, 60));
    FramesUntil([] { return Popup().IsOpen(); }, 8);
    EXPECT_FALSE(Popup().IsOpen());
    EXPECT_EQ(Received("CardPackRedeem").size(), 1u);
}

}  // namespace
}  // namespace e2e
