// The end of a league cycle end to end against the local back end over loopback: the player's stored group
// of a cycle long over, in which he led, is evaluated by the back end when the main menu asks for his league;
// the hub opens the leaderboards, which celebrate the promotion in the league reward popup; its collect
// redeems the result on the back end, which holds the prize pack, and the pack opens and pays once. A second
// redeem finds nothing left to hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "EndedLeagueGroup.h"
#include "GameAgainstBackend.h"
#include "ReceivedCalls.h"
#include "account/PlayerAccount.h"
#include "backend/BackendServer.h"
#include "backend/Statistics.h"
#include "competition/LeagueManager.h"
#include "competition/screens/PopupRewardLeague.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawList.h"
#include "goals/screens/PopupLeaderboard.h"
#include "kit/BackendContentFolder.h"
#include "shop/screens/PopupPackOpen.h"
#include "ui/screens/MenuManager.h"

namespace e2e {
namespace {

namespace backend = courtrover::backend;
using courtrover::LeagueManager;
using courtrover::MenuManager;
using engine::Json;

class LeagueEndRoad : public GameAgainstBackend {
protected:
    // The device clicks through the pack opening.
    LeagueEndRoad() : GameAgainstBackend(1, {"AutoPlay", "AutoPlayHoldClicks"}) {}
    void SetUp() override {
        // A new player's promotion would pop up on the hub before the league results: the content has none.
        content.DisablePromotions();
        backendDataDirectory = content.DataDirectory();
        GameAgainstBackend::SetUp();
        ASSERT_NO_FATAL_FAILURE(
            calls.Record(server->Functions(), {"QueryLeague", "LeagueRedeem", "CardPackRedeem"}));
    }
    testkit::BackendContentFolder content;
    // Rank 3 (the leaderboards open by themselves from rank 2) and a group of the first cycle, long ended,
    // that the player led.
    void StoreEndedGroup() {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(backend::WriteStatistic(store, server->GetStatisticSettings(), PlayerID(), "XP", 450));
        store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "Tutorial",
                          R"({"StepsCompleted":["GameTutorial","FirstMatch","SecondMatch",)"
                          R"("OpenFirstVictoryPack","TeamManagerEnter","OpenLeaderboard"]})");
        store.SetUserData(PlayerID(), backend::DataScope::ReadOnly, "VictoryPacks", R"({"CardPacks":[]})");
        StoreEndedLeagueGroup(store, PlayerID());
        ASSERT_TRUE(store.Commit());
    }
    static MenuManager& Menus() { return *MenuManager::Current(); }
    // The highest drawing order among a screen's shown canvases, as a popup pushed over it goes above.
    static int HighestOrder(const engine::Component& screen) {
        int highest = std::numeric_limits<int>::min();
        for (const auto* canvas : screen.Owner().GetComponentsInChildren<engine::Canvas>(false))
            if (canvas->Owner().ActiveInHierarchy() && canvas->IsActiveAndEnabled())
                highest = std::max(highest, canvas->SortingOrder());
        return highest;
    }
    // The first and the last place in the frame's drawing order of a graphic under the object.
    static std::pair<int, int> DrawnAt(const engine::SceneObject& object) {
        std::pair<int, int> places{-1, -1};
        const std::vector<engine::CanvasDraw> draws = engine::CanvasDrawList::Collect();
        for (int i = 0; i < static_cast<int>(draws.size()); ++i)
            for (const engine::Transform* at = &draws[static_cast<size_t>(i)].graphic->GetTransform(); at;
                 at = at->Parent())
                if (&at->Owner() == &object) {
                    if (places.first < 0) places.first = i;
                    places.second = i;
                    break;
                }
        return places;
    }

    ReceivedCalls calls;
};

TEST_F(LeagueEndRoad, AnEndedGroupLedByThePlayerShowsTheRewardWhoseCollectRedeemsAndOpensThePrizeOnce) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    ASSERT_NO_FATAL_FAILURE(StoreEndedGroup());
    ASSERT_NO_FATAL_FAILURE(LoginToMainMenu());
    courtrover::PlayerAccount& account = *courtrover::PlayerAccount::Instance();

    courtrover::PopupRewardLeague& reward = *Menus().PopupRewardLeague;
    ASSERT_TRUE(FramesUntil([&] { return Opened(&reward); }, 60))
        << "no league reward: the leaderboards open " << Menus().PopupLeaderboard->IsOpen() << ", on top "
        << (Menus().CurrentMenu ? Menus().CurrentMenu->Owner().Name() : "nothing") << ", the league asked "
        << calls.Count("QueryLeague") << " times, the player's league " << account.userProfile.league()
        << ", stored " << ReadOnly("League").dump().substr(0, 300);
    EXPECT_TRUE(Menus().PopupLeaderboard->IsOpen())
        << "the hub opened the leaderboards, which show the reward";
    const Json results = ReadOnly("League")["Results"];
    EXPECT_EQ(results["WasPromoted"], true);
    EXPECT_EQ(results["Position"], 1);
    ASSERT_EQ(results["CardPacks"].size(), 1u);
    const std::string uid = results["CardPacks"][0]["UID"];
    EXPECT_EQ(account.userProfile.league(), 1) << "the back end moved the statistic";
    EXPECT_EQ(calls.Count("LeagueRedeem"), 0u) << "nothing is collected before the player collects";

    // The reward stands at least two over the order a popup pushed over the leaderboards takes (one over
    // their highest canvas), and that order is the order drawn: a part of theirs lifted two over them (as a
    // climbing row lifts itself over its list) is still drawn under it.
    courtrover::PopupLeaderboard& leaderboards = *Menus().PopupLeaderboard;
    const engine::Canvas* rewardCanvas = reward.Owner().GetComponent<engine::Canvas>();
    ASSERT_TRUE(rewardCanvas);
    const int top = HighestOrder(leaderboards);
    EXPECT_GE(rewardCanvas->SortingOrder(), top + 3);
    engine::SceneObject& lifted = leaderboards.labelHeader->GetTransform().Parent()->Owner();
    auto& liftedCanvas = lifted.AddComponent<engine::Canvas>();
    liftedCanvas.SetOverrideSorting(true);
    liftedCanvas.SetSortingOrder(top + 2);
    const auto [liftedFirst, liftedLast] = DrawnAt(lifted);
    const auto [rewardFirst, rewardLast] = DrawnAt(reward.Owner());
    ASSERT_GE(liftedLast, 0) << "the lifted part is drawn";
    ASSERT_GE(rewardFirst, 0) << "the reward is drawn";
    EXPECT_GT(rewardFirst, liftedLast) << "the reward is drawn over the lifted part";
    engine::DestroyImmediate(liftedCanvas);

    const int32_t gems = account.GetVirtualCurrencyBalance("GM");
    ASSERT_TRUE(FramesUntil([&] { return reward.swipingEnabled; }));
    Press(reward.buttonCollect);
    ASSERT_TRUE(FramesUntil([] { return Menus().PopupPackOpen->IsOpen(); }));
    const size_t queriesAtOpening = calls.Count("QueryLeague");
    EXPECT_EQ(calls.Count("LeagueRedeem"), 1u)
        << "redeemed, so that the back end holds the pack, before it opens";
    ASSERT_EQ(Menus().PopupPackOpen->cardPacks.size(), 1u);
    EXPECT_EQ(Menus().PopupPackOpen->cardPacks.front()->UID, uid);
    ASSERT_TRUE(FramesUntil([&] { return calls.Count("CardPackRedeem") == 1; }, 120));
    EXPECT_EQ(calls.Last("CardPackRedeem").value("CardUID", ""), uid);
    ASSERT_TRUE(FramesUntil([&] { return account.GetVirtualCurrencyBalance("GM") == gems + 10; }, 120))
        << "the first place of the first league pays 10 gems";
    EXPECT_EQ(ReadOnly("League")["Results"]["ShowLeagueEnd"], false);

    // The board is asked again, forced, and the end does not come back.
    ASSERT_TRUE(FramesUntil([] { return !Menus().PopupPackOpen->IsOpen(); }, 120));
    ASSERT_TRUE(FramesUntil([&] { return calls.Count("QueryLeague") > queriesAtOpening; }, 120));
    FramesUntil([&] { return Opened(&reward); }, 3);
    EXPECT_FALSE(reward.IsOpen());
    EXPECT_FALSE(LeagueManager::Instance()->ShouldShowLeagueResults());

    // Back on the hub, its queue runs again and the leaderboards stay closed: nothing waits to be shown.
    leaderboards.OnBackClicked();
    ASSERT_TRUE(FramesUntil([] { return Opened(Menus().MenuMain.Get()); }));
    const double back = static_cast<double>(engine::Time::UnscaledTime());
    FramesUntil(
        [&] {
            return leaderboards.IsOpen() || static_cast<double>(engine::Time::UnscaledTime()) - back > 3.5;
        },
        60);
    EXPECT_FALSE(leaderboards.IsOpen()) << "the hub's timed run found nothing to show";
    EXPECT_FALSE(reward.IsOpen());
    EXPECT_EQ(calls.Count("LeagueRedeem"), 1u);

    // A second redeem holds nothing more and pays nothing.
    bool done = false;
    LeagueManager::Instance()->LeagueRedeem([&done] { done = true; });
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    EXPECT_EQ(calls.Count("LeagueRedeem"), 2u);
    FramesUntil([] { return Menus().PopupPackOpen->IsOpen(); }, 3);
    EXPECT_EQ(calls.Count("CardPackRedeem"), 1u);
    EXPECT_EQ(account.GetVirtualCurrencyBalance("GM"), gems + 10);
}

// Once collected, the ended group's prize pack waits on the back end to be opened: meanwhile the game reads
// the group as the last finished board with its prize, and not before the player collects.
TEST_F(LeagueEndRoad, ACollectedPrizeWaitingToBeOpenedIsTheBoardResultTheGameReads) {
    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    ASSERT_NO_FATAL_FAILURE(StoreEndedGroup());
    LeagueManager& leagues = *LeagueManager::Instance();
    const auto boardResult = [&] {
        std::optional<courtrover::LeaderboardResult> result;
        bool answered = false;
        leagues.GetLeaderboardResult([&](std::optional<courtrover::LeaderboardResult> answer) {
            result = std::move(answer);
            answered = true;
        });
        EXPECT_TRUE(FramesUntil([&] { return answered; }));
        return result;
    };
    bool done = false;
    leagues.UpdateLeague(
        "LeagueEndRoad", [&done] { done = true; }, true);
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    ASSERT_TRUE(leagues.ShouldShowLeagueResults()) << "the back end evaluated the group";
    EXPECT_FALSE(boardResult()) << "nothing collected yet";

    done = false;
    leagues.LeagueRedeem([&done] { done = true; });
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    const Json prize = ReadOnly("League")["Results"]["CardPacks"][0];
    const std::optional<courtrover::LeaderboardResult> result = boardResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Leaderboard, "League");
    EXPECT_EQ(result->Version, 0);
    EXPECT_EQ(result->Rank, 1);
    EXPECT_EQ(result->Score, 500);
    EXPECT_EQ(result->Name, "STREET");
    ASSERT_TRUE(result->CardPack);
    EXPECT_EQ(result->CardPack->UID, prize["UID"].get<std::string>());
    ASSERT_EQ(result->CardPack->Content.size(), 1u);
    EXPECT_EQ(result->CardPack->Content.front().Currency, "GM");
    EXPECT_EQ(result->CardPack->Content.front().Amount, 10);
}

}  // namespace
}  // namespace e2e
