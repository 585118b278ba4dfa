// The ads pack as the device keeps it: videos counted once and never past the cycle's need, the back end's
// confirmations of its own cycle only, the analytics actions at the first video and at the last, whether a
// video-paid action may still count toward the cycle, and the time to the next cycle.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/PlayerAccount.h"
#include "collection/AdsPacksManager.h"
#include "kit/EngineHarness.h"

namespace courtrover {
namespace {

// Takes the ads pack manager through a cycle: user data installs it, then videos finished on the
// device and confirmations from the back end both add to its watched ids. Each addition raises the
// increase event, while analytics actions come from confirmations and from a sign-in, and the
// fixture records both kinds. Manager and account are shared instances, so SetUp prepares the
// title data and the handlers, and TearDown takes the handlers off again.
class AdsPacks : public testing::Test {
protected:
    // The empty AdsPacks entry in the title data is what makes the player eligible; without it the
    // manager refuses to redeem or progress, even with a full cycle.
    void SetUp() override {
        account = PlayerAccount::Instance();
        account->titleData.emplace();
        account->titleData->AdsPacks.emplace();
        manager = AdsPacksManager::Instance();
        AdsPacksManager::onAdsPackAction = [this](const std::string& action) { actions.push_back(action); };
        AdsPacksManager::OnAdsPackVideosIncreased.Subscribe(this, [this] { ++increases; });
    }
    // Both handlers hold a pointer to this fixture but live in static members, so they would call
    // into a destroyed object if they stayed.
    void TearDown() override {
        AdsPacksManager::onAdsPackAction = nullptr;
        AdsPacksManager::OnAdsPackVideosIncreased.UnsubscribeAll(this);
    }

    // A cycle "ads-1" of one pack needing three videos, these counted.
    static AdsPacksUserData Cycle(std::optional<std::vector<std::string>> watched) {
        // Passing nullopt gives a cycle without a watched list at all, which the manager must
        // treat like an empty one.
        AdsPacksUserData cycle;
        cycle.Uid = "ads-1";
        cycle.AdsRequired = 3;
        cycle.WatchedIds = std::move(watched);
        CardPack pack;
        pack.UID = "ads-pack";
        pack.Tier = 3;
        cycle.CardPacks = {pack};
        return cycle;
    }
    // Needs a current cycle, as it reads through UserConfiguration without a check.
    std::vector<std::string> Watched() const {
        return manager->UserConfiguration->WatchedIds.value_or(std::vector<std::string>{});
    }

    // Declared first, so it is built before the other members and destroyed after them.
    testkit::EngineHarness harness;
    PlayerAccount* account = nullptr;
    AdsPacksManager* manager = nullptr;
    std::vector<std::string> actions;
    int increases = 0;
};

TEST_F(AdsPacks, AVideoCountsOnceAndNeverPastTheCyclesNeed) {
    manager->OnUserDataReceived(Cycle(std::nullopt));
    // v1 counts once, its repeat and the empty id do not, v2 and v3 bring the count to the three
    // needed, and v4 finds no room.
    for (const char* video : {"v1", "v1", "", "v2", "v3", "v4"})
        manager->RewardedVideoCompleted(video);
    EXPECT_EQ(Watched(), (std::vector<std::string>{"v1", "v2", "v3"}));
    EXPECT_EQ(increases, 3) << "raised for each counted video only";
    EXPECT_TRUE(manager->CanRedeem());
    EXPECT_TRUE(manager->IsFinalized());
    EXPECT_FALSE(manager->CanProgress("v4")) << "a fourth video is not linked to the cycle";
    EXPECT_TRUE(manager->CanProgress("v3")) << "the counted video does not take its own room";
    EXPECT_EQ(manager->UidToProgress("v4"), std::nullopt) << "sent without the cycle";
    EXPECT_EQ(manager->UidToProgress("v3"), "ads-1");

    // After the reset there is no cycle to add to, and the finished video must not create one.
    manager->Reset();
    manager->RewardedVideoCompleted("v5");
    EXPECT_FALSE(manager->UserConfiguration) << "no cycle counts nothing";
}

TEST_F(AdsPacks, OnlyTheCurrentCyclesConfirmationsCountAndTheAnalyticsFollowThem) {
    manager->OnUserDataReceived(Cycle(std::nullopt));
    manager->UpdateAdsPacksWatch({"ads-0", "late"});
    EXPECT_TRUE(Watched().empty()) << "another cycle's confirmation";
    // This device did not report v1 itself, so the confirmation adds it and raises the event.
    // Later v2 is added by the device and its confirmation finds it there, which makes two
    // increases for three calls.
    manager->UpdateAdsPacksWatch({"ads-1", "v1"});
    EXPECT_EQ(actions, std::vector<std::string>{"start_count"}) << "the first counted video";
    manager->RewardedVideoCompleted("v2");
    manager->UpdateAdsPacksWatch({"ads-1", "v2"});
    EXPECT_EQ(actions, std::vector<std::string>{"start_count"}) << "later videos do not start the count";
    EXPECT_EQ(increases, 2) << "the device's count and the confirmation count once";
    // The third video fills the cycle, yet "end_count" waits for the back end to confirm it.
    manager->RewardedVideoCompleted("v3");
    EXPECT_EQ(actions.size(), 1u) << "the device's own count sends nothing";
    manager->UpdateAdsPacksWatch({"ads-1", "v3"});
    EXPECT_EQ(actions, (std::vector<std::string>{"start_count", "end_count"}));
    EXPECT_FALSE(manager->_rewardedVideoCompletedRefId);

    // A sign-in that brings the video this device just watched as the last one checks again.
    actions.clear();
    // The old cycle already holds v1 to v3, so v9 cannot be added to it. The sign-in then replaces
    // the cycle with one whose single video is v9, which makes it the first counted one.
    manager->RewardedVideoCompleted("v9");
    manager->OnUserDataReceived(Cycle(std::vector<std::string>{"v9"}));
    EXPECT_EQ(actions, std::vector<std::string>{"start_count"});
}

TEST_F(AdsPacks, TheQuestionsWithoutAPackOrEligibility) {
    // Without a cycle the tier falls back to 1 and the remaining time to -1.
    EXPECT_EQ(manager->GetAdsPackTier(), 1);
    EXPECT_EQ(manager->GetTimeRemaining(), -1);
    EXPECT_FALSE(manager->ShowInShop());
    manager->OnUserDataReceived(Cycle(std::vector<std::string>{"v1", "v2", "v3"}));
    EXPECT_EQ(manager->GetAdsPackTier(), 3);
    EXPECT_EQ(manager->GetCountAdsPacks(), 1);
    EXPECT_EQ(manager->GetLastWatchedUid(), "v3");
    // The cycle stays full, so the refusals below come from the lost eligibility and not from the
    // count.
    account->titleData->AdsPacks.reset();
    EXPECT_FALSE(manager->CanRedeem()) << "not eligible";
    EXPECT_FALSE(manager->CanProgress("v1"));
    EXPECT_EQ(manager->UidToProgress("v1"), std::nullopt);
    EXPECT_FALSE(manager->ShowInShop());
}

TEST_F(AdsPacks, AnOpenedCycleCountsDownToTheNextOnTheServersClock) {
    AdsPacksUserData cycle = Cycle(std::vector<std::string>{"v1", "v2", "v3"});
    cycle.Redeemed = true;
    // The end is reckoned from the account's server time and passed as UTC text, the form in which
    // the cycle holds it. The 90.5 s left are reported as 90 whole seconds.
    cycle.EndTime = account->serverTimeUTC().AddSeconds(90.5).ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
    manager->UpdateAdsPacks(cycle);
    EXPECT_FALSE(manager->CanRedeem()) << "opened once";
    EXPECT_EQ(manager->GetTimeRemaining(), 90);
    EXPECT_FALSE(manager->CanRefresh());
    // 91 s takes the clock half a second past the end, so the remainder may be zero or negative.
    harness.Clock().Advance(91);
    EXPECT_LE(manager->GetTimeRemaining(), 0);
    EXPECT_TRUE(manager->CanRefresh());
}

TEST_F(AdsPacks, TheAccountsResetForgetsTheCycle) {
    manager->OnUserDataReceived(Cycle(std::nullopt));
    manager->RewardedVideoCompleted("v1");
    // Nothing here calls the manager: the account's reset has to reach it and clear both the cycle
    // and the remembered video.
    account->OnResetPlayerAccount();
    EXPECT_FALSE(manager->UserConfiguration);
    EXPECT_FALSE(manager->_rewardedVideoCompletedRefId);
}

}  // namespace
}  // namespace courtrover
