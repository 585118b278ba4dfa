// The main menu's entry to the video-reward ladder: the ladder's states, the badge and panels, and the
// shop updates it asks for, backing off, while the ladder's refresh is due.

#include <gtest/gtest.h>

#include <vector>

#include "account/PlayerAccount.h"
#include "competition/Badge.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/text/TimeSpan.h"
#include "engine/ui/Text.h"
#include "kit/EngineHarness.h"
#include "shop/Shop.h"
#include "shop/ShopItem.h"
#include "shop/ShopManager.h"
#include "shop/screens/PanelProgressiveRewards.h"

namespace courtrover {
namespace {

class Entry : public testing::Test {
protected:
    Entry() {
        auto& object = engine::SceneObject::CreateWithRect("PanelProgressiveRewards");
        panel = &object.AddComponent<PanelProgressiveRewards>();
        auto& time = engine::SceneObject::CreateWithRect("LabelTime");
        panel->labelTime = &time.AddComponent<engine::Text>();
        auto& badgeObject = engine::SceneObject::CreateWithRect("Badge");
        badge = &badgeObject.AddComponent<Badge>();
        badge->labelValue = &badgeObject.AddComponent<engine::Text>();
        panel->badge = badge;
        available = &engine::SceneObject::CreateWithRect("Available");
        unavailable = &engine::SceneObject::CreateWithRect("Unavailable");
        panel->panelAvailable = &available->GetTransform();
        panel->panelUnavailable = &unavailable->GetTransform();
        panel->ladder = [this] { return ladder; };
        panel->requestShopUpdate = [this] { asked.push_back(engine::Time::Now()); };
    }

    std::vector<double> SecondsSinceFirstRequest() const {
        std::vector<double> seconds;
        for (const auto& at : asked)
            seconds.push_back((at - asked.front()).TotalSeconds());
        return seconds;
    }

    testkit::EngineHarness harness;
    PanelProgressiveRewards* panel = nullptr;
    Badge* badge = nullptr;
    engine::SceneObject* available = nullptr;
    engine::SceneObject* unavailable = nullptr;
    PanelProgressiveRewards::Ladder ladder{.exists = true, .refreshSeconds = -1, .offersNotTaken = 3};
    std::vector<engine::DateTime> asked;
};

// With no new ladder coming, the requests follow 3.5 s twice, 15 s three times, then 45 s, each at the
// next half-second tick.
TEST_F(Entry, WhileTheRefreshIsDueItAsksAgainAfterThreeAndAHalfThenFifteenThenFortyFiveSeconds) {
    panel->StartUpdating();
    harness.Advance(150);
    const std::vector<double> expected{0, 3.5, 7, 22, 37, 52, 97, 142};
    const std::vector<double> seconds = SecondsSinceFirstRequest();
    ASSERT_EQ(seconds.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(seconds[i], expected[i] - 0.02);
        EXPECT_LE(seconds[i], expected[i] + 0.52);
    }
    EXPECT_EQ(panel->labelTime->GetText(), "UPDATING");
    EXPECT_EQ(panel->updateDates.size(), 8u);

    // Reopening the menu starts the sequence again: a request at once.
    panel->StopUpdating();
    harness.Advance(5);
    EXPECT_EQ(asked.size(), 8u);
    panel->StartUpdating();
    EXPECT_EQ(asked.size(), 9u);
    EXPECT_EQ(panel->updateDates.size(), 1u);
}

TEST_F(Entry, AnUpdateInFlightHoldsTheRequestsAndAFreshLadderStopsThem) {
    ladder.updating = true;
    panel->StartUpdating();
    harness.Advance(10);
    EXPECT_TRUE(asked.empty());
    ladder.updating = false;
    harness.Advance(0.6f);
    EXPECT_EQ(asked.size(), 1u);
    ladder.refreshSeconds = 3600;
    harness.Advance(60);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(panel->labelTime->GetText(), "1H");
}

TEST_F(Entry, TheBadgeCountsTheOffersNotTakenAndThePanelsFollowWhetherOneCanBeTaken) {
    struct Case {
        int32_t refresh;
        int32_t notTaken;
        const char* badgeText;
        bool available;
    };
    for (const Case& c : std::vector<Case>{
             {600, 12, "9+", true}, {600, 2, "2", true}, {600, 0, "", false}, {-1, 2, "2", false}}) {
        SCOPED_TRACE(c.notTaken);
        ladder.refreshSeconds = c.refresh;
        ladder.offersNotTaken = c.notTaken;
        panel->UpdateAvailable();
        EXPECT_EQ(badge->Shown(), c.badgeText);
        EXPECT_EQ(available->ActiveSelf(), c.available);
        EXPECT_EQ(unavailable->ActiveSelf(), !c.available);
    }
}

// Left to the shop manager, the entry reads the held ladder: its refresh time and the offers not taken;
// once the refresh is due it shows that it is updating and asks for a shop update.
TEST_F(Entry, TheShopManagersLadderGivesTheCountdownAndTheBadgeAndItsPassedRefreshAnUpdate) {
    panel->ladder = nullptr;
    panel->requestShopUpdate = nullptr;
    auto ladderShop = std::make_shared<ShopProgressiveVideoRewards>();
    ladderShop->Store = "ProgressiveVideoRewards";
    ladderShop->RefreshTime =
        PlayerAccount::Instance()->serverTimeUTC() + engine::TimeSpan::FromSeconds(90.5);
    for (const char* uid : {"A", "B", "C"}) {
        auto offer = std::make_shared<ShopItem>();
        offer->UID = uid;
        ladderShop->Items.push_back(offer);
    }
    ladderShop->RedeemedItems = {"A"};
    ShopManager& shops = *ShopManager::Instance();
    shops.Shops.emplace();
    shops.Shops->ProgressiveVideoRewards = ladderShop;

    panel->StartUpdating();
    EXPECT_EQ(panel->labelTime->GetText(), "1M 30S");
    EXPECT_EQ(badge->Shown(), "2");
    EXPECT_TRUE(available->ActiveSelf());
    EXPECT_TRUE(panel->updateDates.empty());

    harness.Advance(91);
    EXPECT_EQ(panel->labelTime->GetText(), "UPDATING");
    EXPECT_FALSE(available->ActiveSelf());
    EXPECT_FALSE(panel->updateDates.empty());
}

TEST(LadderStates, TakenOffersAreRedeemedTheNextIsCurrentAndTheRestWait) {
    using State = ProgressiveRewardsNodeState;
    // Offers A, B, C with A taken.
    EXPECT_EQ(ProgressiveRewardsStateOf(true, 0, 1), State::Redeemed);
    EXPECT_EQ(ProgressiveRewardsStateOf(false, 1, 1), State::Current);
    EXPECT_EQ(ProgressiveRewardsStateOf(false, 2, 1), State::Future);
    // Nothing taken: the first is current, the second waits.
    EXPECT_EQ(ProgressiveRewardsStateOf(false, 0, 0), State::Current);
    EXPECT_EQ(ProgressiveRewardsStateOf(false, 1, 0), State::Future);
}

}  // namespace
}  // namespace courtrover
