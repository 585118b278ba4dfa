// The shop manager and its purchases against the local back end over loopback, on the engine's clock: one
// "ShopUpdate" for the requests of a poll and its throttle, a shop change during a purchase heard once after
// it, rewarded videos skipped and watched (reported by the ads stand-in as the network reports them), and
// the shop badge after a visit.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "account/GameEngineStore.h"
#include "account/PlayerAccount.h"
#include "backend/BackendServer.h"
#include "e2e/LocalBackendClient.h"
#include "e2e/RecordingTransport.h"
#include "engine/net/HttpOperation.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/Net.h"
#include "framework/GameEngineStorage.h"
#include "game/GameRegistration.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "sdk/ads/LocalMediationNetwork.h"
#include "services/GameEngineAds.h"
#include "services/ads/QxAds.h"
#include "shop/ShopHooks.h"
#include "shop/ShopManager.h"

namespace shoptest {
namespace {

namespace backend = courtrover::backend;
using courtrover::ShopManager;
using courtrover::ShopPurchaseRequest;

// Each test starts signed in, with the first shop exchange done and the record of requests
// emptied, so the counts in a test cover only what it does itself. If a fatal check in SetUp
// fails, the test's body does not run, but TearDown still does.
class ShopAgainstBackend : public testing::Test {
protected:
    void SetUp() override {
        // The device's clock tells the day the back end's clock tells: the shops' times are the back end's.
        harness.Clock().SetUtcTicks(
            engine::DateTime::FromSystemClock(std::chrono::system_clock::now()).Ticks());
        courtrover::game::RegisterGame();
        backend::BackendOptions options;
        options.titleId = e2e::kTitleId;
        options.log = [](std::string_view) {};
        std::string error;
        server = backend::BackendServer::Start(options, &error);
        ASSERT_TRUE(server) << error;
        // The recorder wraps the shared transport, so requests still reach the server while their
        // names are noted. It is installed before the account makes its first call.
        transport = std::make_shared<e2e::RecordingTransport>(engine::Net::SharedTransport());
        engine::Net::SetTransport(transport);
        account = courtrover::PlayerAccount::Instance();
        e2e::PointAccountAt(*account, server->BaseUrl(), 5);
        account->buildValues.catalogVersion = "dev-1";
        const auto framesUntil = [this](const std::function<bool()>& condition) {
            return FramesUntil(condition);
        };
        // The device's name contains the test's name, so each test signs in under a device of its
        // own.
        e2e::SignInWithDevice(
            *account,
            "shop-device-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()),
            framesUntil);
        // A fatal failure inside a helper returns only from that helper. The wrapper makes it end
        // the set-up as well.
        ASSERT_NO_FATAL_FAILURE(e2e::ReceiveTitleDataAndCatalog(*account, framesUntil));
        bool reloaded = false;
        // Success and failure both set the flag, so the wait ends either way and does not tell
        // which of them came.
        account->UpdateUserEconomy(
            account->userProfile, [&](const auto&) { reloaded = true; },
            [&](const auto&) { reloaded = true; });
        ASSERT_TRUE(FramesUntil([&] { return reloaded; }));
        // The pack opening popup is replaced by one that reports true at once, so a purchase does
        // not wait for a screen nobody will close.
        courtrover::ShopHooks::Current().showPopupPackOpen = [](std::vector<courtrover::CardPack>, bool,
                                                                std::function<void(bool)> onFinished) {
            onFinished(true);
        };
        shops = ShopManager::Instance();
        // The set the back end renews for the player arrives with the first exchange.
        bool updated = false;
        shops->UpdateShop([&] { updated = true; });
        ASSERT_TRUE(FramesUntil([&] { return updated; }));
        // The tests read these two shops without checking them again.
        ASSERT_TRUE(shops->Shops && shops->Shops->DailyDeals && shops->Shops->ProgressiveVideoRewards);
        // The time is taken and the record cleared before the subscription, so the set-up's own
        // exchange appears in neither the counts nor the raises. The throttle test measures from
        // this moment.
        afterFirstUpdate = Now();
        transport->Clear();
        raised = ShopManager::onShopUpdated.Subscribe(
            [this] { raises.push_back(transport->Count("ShopPurchase")); });
    }
    // The event belongs to the class and not to one manager object, and its handler holds this
    // fixture's address, so it must be removed before the fixture goes.
    void TearDown() override { ShopManager::onShopUpdated.Unsubscribe(raised); }

    bool FramesUntil(const std::function<bool()>& condition) {
        return e2e::FramesUntil(harness, condition, std::chrono::seconds(20), std::chrono::microseconds(200));
    }
    double Now() { return harness.Clock().RealSeconds(); }

    // Buys the offer of that UID in the held shop; the request once it ended.
    std::shared_ptr<ShopPurchaseRequest> Buy(const std::shared_ptr<courtrover::Shop>& shop,
                                             const std::string& uid) {
        auto request = std::make_shared<ShopPurchaseRequest>();
        request->shop = shop;
        request->shopItem = shop->GetItem(uid);
        EXPECT_TRUE(request->shopItem) << uid;
        // Both ways of ending add to the same counter, so an outcome reported through both
        // callbacks, or twice through one, shows up as 2.
        int ends = 0;
        request->onFinished = [&](ShopPurchaseRequest&) { ++ends; };
        request->onInsufficientFunds = [&](ShopPurchaseRequest&, const courtrover::InsufficientFunds&) {
            ++ends;
        };
        shops->Purchase(request);
        // This is EXPECT because the function returns a value, and the ASSERT macros can be used
        // only where the return type is void.
        EXPECT_TRUE(FramesUntil([&] { return ends > 0; }));
        // The wait above stops at the first end. These further frames give a second one time to
        // arrive before the count is checked.
        harness.StepFrames(20);
        EXPECT_EQ(ends, 1) << "a purchase ends exactly once";
        // The callbacks refer to the local counter, and the request outlives this call in the
        // caller's hands, so they are cleared before it is returned.
        request->onFinished = nullptr;
        request->onInsufficientFunds = nullptr;
        return request;
    }

    std::unique_ptr<backend::BackendServer> server;
    testkit::EngineHarness harness;
    std::shared_ptr<e2e::RecordingTransport> transport;
    courtrover::PlayerAccount* account = nullptr;
    ShopManager* shops = nullptr;
    double afterFirstUpdate = 0;
    // For every raise of onShopUpdated: how many "ShopPurchase" calls had gone out.
    std::vector<size_t> raises;
    engine::Connection raised;
};

TEST_F(ShopAgainstBackend, RequestsOfOnePollGoOutAsOneShopUpdateThenTheThrottleHolds) {
    std::vector<double> answered;
    shops->UpdateShop([&] { answered.push_back(Now()); });
    // The second call comes before any frame is stepped, so both wait for the same poll. Each
    // callback must still be answered, although only one request goes out.
    shops->UpdateShop([&] { answered.push_back(Now()); });
    ASSERT_TRUE(FramesUntil([&] { return answered.size() == 2; }));
    EXPECT_EQ(transport->Count("ShopUpdate"), 1u);
    // The shipped title data waits 10 s after a successful exchange.
    EXPECT_GE(answered[0] - afterFirstUpdate, 10.0);
    // With the first update at second 5, the answer must come from second 15 up to, but not
    // including, second 16. The lower bound shows that the throttle holds, the upper one that it
    // is not waited out twice.
    EXPECT_LT(answered[0] - afterFirstUpdate, 11.0);
    EXPECT_EQ(raises.size(), 1u) << "the exchange's shops were told once";
}

TEST_F(ShopAgainstBackend, AShopChangeDuringAPurchaseIsHeardOnceAfterIt) {
    const auto deals = shops->Shops->DailyDeals;
    Buy(deals, "dd-coins");
    EXPECT_EQ(transport->Count("ShopPurchase"), 1u);
    // The list's length is the number of raises and its value the purchase calls sent by then. {0}
    // would mean a raise before the request went out, and {1, 1} a change told twice.
    EXPECT_EQ(raises, std::vector<size_t>{1})
        << "the reply's changed shops, once, after the purchase's outcome";
}

TEST_F(ShopAgainstBackend, ASkippedVideoCancelsAndBuysNothing) {
    auto* ads = courtrover::GameEngineAds::Instance();
    // The adapter is marked as ready by hand and the player is replaced, so no ad network is
    // needed. The replacement answers within the call itself, so the purchase must cope with a
    // result that comes at once.
    ads->adapterInitialized = true;
    ads->videoPlayer = [](const std::string&, std::function<void(courtrover::RewardedVideoResult)> done) {
        done(courtrover::RewardedVideoResult::Aborted);
    };
    const auto request = Buy(shops->Shops->ProgressiveVideoRewards, "pvr-1");
    // Cancelling counts as an end too: Buy has already checked that the request ended exactly
    // once.
    EXPECT_TRUE(request->result.Cancelled);
    EXPECT_FALSE(request->result.Success);
    EXPECT_EQ(transport->Count("ShopPurchase"), 0u);
    EXPECT_EQ(transport->Count("GiveRewardedVideoWatchCurrency"), 0u);
    EXPECT_EQ(transport->Count("VideoWatched"), 0u) << "no report of a video not watched";
}

TEST_F(ShopAgainstBackend, AWatchedVideoIsReportedAndPaysTheOffer) {
    auto* ads = courtrover::GameEngineAds::Instance();
    // The video plays through the ads adapter over the local network: it starts a frame later and pays
    // after its two seconds.
    auto network = std::make_shared<adnetwork::LocalMediationNetwork>();
    // The network is put in place before the adapter is initialised, and the two frames stepped
    // afterwards let that work finish before the purchase asks for a video.
    Qx::Ads::IronSourceWrapper::Instance().SetNetwork(network);
    ads->InitializeAdapter();
    harness.StepFrames(2);
    // The reports go to this test's own server, with the key read from that same server, so the
    // two sides agree.
    ads->networkReports =
        courtrover::GameEngineAds::NetworkReports{server->BaseUrl(), server->VideoReportKeyHex()};
    Buy(shops->Shops->ProgressiveVideoRewards, "pvr-1");
    const std::vector<std::string> expected = {"VideoWatched", "GiveRewardedVideoWatchCurrency",
                                               "ShopPurchase"};
    // Only the three expected names are kept, so other requests in between do not matter. Repeats
    // are kept as well: a second "VideoWatched" would make four entries and fail the comparison.
    std::vector<std::string> seen;
    for (const std::string& name : transport->names)
        if (std::find(expected.begin(), expected.end(), name) != expected.end()) seen.push_back(name);
    EXPECT_EQ(seen, expected);
    // The shop is read from the manager again after the purchase, so the check looks at the one
    // held now and not at the one handed to Buy.
    const auto& ladder = shops->Shops->ProgressiveVideoRewards;
    EXPECT_NE(std::find(ladder->RedeemedItems.begin(), ladder->RedeemedItems.end(), "pvr-1"),
              ladder->RedeemedItems.end())
        << "the back end sold the reward for the reported video";
    EXPECT_EQ(std::count(network->Calls().begin(), network->Calls().end(), "ShowRewardedVideo RewardedVideo"),
              1);
}

TEST_F(ShopAgainstBackend, TheCardPackDetailsAreTheBackEndsPackRulesAsTheClientReadsThem) {
    const auto& cardPacks = shops->Shops->CardPacks;
    ASSERT_TRUE(cardPacks);
    ASSERT_TRUE(cardPacks->ContainsData());
    EXPECT_EQ(cardPacks->Name, "CardPacks");
    const courtrover::CardPackData* gold = cardPacks->GetCardPackData("Gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->TotalCards, 8);
    EXPECT_EQ(gold->GuaranteedPrizes.RarePlayerCards, 2);
    EXPECT_EQ(gold->GuaranteedPrizes.EpicPlayerCards, 1);
    EXPECT_EQ(gold->GuaranteedPrizes.LegendaryPlayerCards, 0);
    // The entries are read by position below, so their number is settled first, and the order of
    // the rows is part of what is checked.
    ASSERT_EQ(gold->Currencies.size(), 2u);
    EXPECT_EQ(gold->Currencies[0].Currency, "CN");
    EXPECT_EQ(gold->Currencies[0].Min, 250);
    EXPECT_EQ(gold->Currencies[0].Max, 400);
    EXPECT_EQ(gold->Currencies[1].Currency, "GM");
    EXPECT_EQ(gold->Currencies[1].Min, 2);
    EXPECT_EQ(gold->Currencies[1].Max, 5);
    // A mega box holds three packs: the details count the box's cards and currencies from the same rows.
    EXPECT_EQ(gold->GetGuaranteedTotalCards("MegaBox"), 24);
}

TEST_F(ShopAgainstBackend, EachShopsOffersAreBoundToTheStoreNamedLikeItAndPricedByIt) {
    // The capture starts after the set-up, so the text looked for below can come only from the
    // exchange made in this test.
    testkit::LogCapture log;
    bool updated = false;
    shops->UpdateShop([&] { updated = true; });
    ASSERT_TRUE(FramesUntil([&] { return updated; }));
    EXPECT_EQ(transport->Count("ShopUpdate"), 1u) << "the shops were rebuilt from the back end's reply";
    EXPECT_FALSE(log.Contains("No store item")) << "every offer has its store item";
    // The list is made after the update, so it holds the rebuilt shops. A shop absent from the
    // reply would be a null entry, which the first check in the loop catches.
    const std::vector<std::shared_ptr<courtrover::Shop>> sellers = {
        shops->Shops->DailyDeals, shops->Shops->PlayerDeal, shops->Shops->ProgressiveVideoRewards};
    for (const auto& shop : sellers) {
        ASSERT_TRUE(shop);
        // The trace adds the shop's name to every failure in this round, and it comes after the
        // null check because it reads the shop.
        SCOPED_TRACE(shop->Name);
        EXPECT_EQ(shop->Store, shop->Name);
        ASSERT_FALSE(shop->Items.empty());
        for (const auto& item : shop->Items) {
            EXPECT_EQ(item->storeID, shop->Name) << item->UID;
            EXPECT_TRUE(item->storeItem) << item->UID;
        }
    }
    const auto coins = shops->Shops->DailyDeals->GetItem("dd-coins");
    ASSERT_TRUE(coins && coins->storeItem);
    // The offer's price is the store's own, 20 GM, and the source is checked so that an equal
    // price from elsewhere would not pass.
    EXPECT_EQ(coins->storeItem->price.source, courtrover::GameEngineItemPrice::Source::Store);
    EXPECT_EQ(coins->storeItem->price.Currency(), "GM");
    EXPECT_EQ(coins->storeItem->price.purchasePrice, 20);
}

TEST_F(ShopAgainstBackend, AVisitClearsTheShopBadge) {
    ASSERT_TRUE(shops->Shops->DailyDeals->LastRefreshTime);
    auto& plist = courtrover::GameEngineStorage::Instance()->plist;
    // With the earliest possible date as the last visit, any refresh of the daily deals counts as
    // newer. The flag set next lets the free packs count too.
    plist.setDate(ShopManager::kLastShopVisit, engine::DateTime::MinValue());
    plist.setBool(ShopManager::kHideShopFreePackNotification, false);
    // Daily deals renewed since the (never made) last visit, and the free packs a new player holds.
    EXPECT_EQ(shops->GetShopNotificationCount(), account->GetVirtualCurrencyBalance("LV") > 0 ? 2 : 1);
    // One visit must settle both reasons for the badge, as the count has to fall to 0 even when it
    // was 2.
    shops->MarkShopVisited();
    EXPECT_EQ(shops->GetShopNotificationCount(), 0);
}

}  // namespace
}  // namespace shoptest
