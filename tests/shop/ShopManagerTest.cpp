// The shop manager against a back end the test plays: the throttled "ShopUpdate", the login's and the
// replies' shops, the change notifications held back during a purchase, every end of a purchase, and the
// shop badge.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopFixture.h"
#include "analytics/GameEngineAnalytics.h"
#include "collection/AdsPacksManager.h"
#include "collection/PromotionManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineStorage.h"
#include "game/GameCardPacks.h"
#include "kit/LogCapture.h"
#include "services/GameEngineAds.h"
#include "shop/ResourceProvider.h"
#include "shop/ShopPurchaseRequest.h"

namespace shoptest {
namespace {

using courtrover::InsufficientFunds;
using courtrover::ShopManager;
using courtrover::ShopPurchaseRequest;
using engine::Json;

using Texts = engine::OrderedMap<std::string, std::string>;

// Buys offers from ShopManager and judges it by the calls the played back end received, the
// request's result and the packs the fixture's screen was given. SetUp scripts good answers for
// the calls that follow a sale, and a test replaces the one it is about. A purchase test typically
// sets a balance, holds an offer with HoldOffer, runs Buy and reads Ends. A listener on
// onShopUpdated writes down how many pack requests had gone out at each raise, which places a
// notification before or after that step of the purchase.
class ShopManagerFlow : public ShopFixture {
protected:
    // The listener is added after the base SetUp, so raises during the sign-in are not written
    // down.
    void SetUp() override {
        ShopFixture::SetUp();
        // 450 is the balance left when 50 of 500 coins have been spent, the usual sale in these
        // tests.
        Answer("GetPlayerCombinedInfo",
               Data(Json::parse(
                   R"({"PlayFabId":"PLAYER1","InfoResultPayload":{"UserVirtualCurrency":{"CN":450}}})")));
        // The default answer makes one pack, "PACK1". Tests of failure replace it with a reply
        // that has no packs.
        Answer("CreateCardPacksFromItemInstances",
               Reply(Json::parse(R"({"Purchases":{"CardPacks":[{"UID":"PACK1","SubType":"Gold",
                     "Content":[{"Type":"Currency","Currency":"CN","Amount":40}]}]}})")));
        raised = ShopManager::onShopUpdated.Subscribe(
            [this] { raises.push_back(Sent("CreateCardPacksFromItemInstances").size()); });
        auto& plist = courtrover::GameEngineStorage::Instance()->plist;
        // Both values are stored ones, so they are set outright: the free-pack note is not hidden,
        // and the last visit lies before any refresh time a test can name.
        plist.setBool(ShopManager::kHideShopFreePackNotification, false);
        plist.setDate(ShopManager::kLastShopVisit, engine::DateTime::MinValue());
    }
    // The signal is static and outlives the fixture, while the listener writes into a member.
    // Without this a later raise would reach a destroyed object.
    void TearDown() override {
        ShopManager::onShopUpdated.Unsubscribe(raised);
        ShopFixture::TearDown();
    }

    // One offer of Deal1 in the daily deals at the back end's price.
    void HoldOffer(const std::string& currency, int32_t amount) {
        // The offer brings its own price, which differs from the catalog's 100 when a test passes
        // 50. That shows which of the two was charged.
        shops->RebuildShops(DailyDeals(R"([{"ItemId":"Deal1","UID":"U1","Price":{"Currency":")" + currency +
                                       R"(","Amount":)" + std::to_string(amount) + "}}]"),
                            false);
        // Rebuilding the shops can raise the notification itself. Clearing here makes a test's
        // list start at the purchase.
        raises.clear();
    }

    // A purchase ends through one of two callbacks, and both are counted so that a double end is
    // noticed. The shortfall has a value only after the second kind.
    struct Ends {
        int finished = 0;
        int insufficient = 0;
        std::optional<InsufficientFunds> shortfall;
    };
    // Buys the held offer; the request, with its ends counted in `ends`.
    std::shared_ptr<ShopPurchaseRequest> Buy(Ends& ends) {
        // The callbacks keep a reference to ends, so the caller's object has to live as long as
        // the request may still call back.
        auto request = std::make_shared<ShopPurchaseRequest>();
        request->shop = shops->Shops->DailyDeals;
        request->shopItem = shops->Shops->DailyDeals->Items.at(0);
        request->onFinished = [&ends](ShopPurchaseRequest&) { ++ends.finished; };
        request->onInsufficientFunds = [&ends](ShopPurchaseRequest&, const InsufficientFunds& funds) {
            ++ends.insufficient;
            ends.shortfall = funds;
        };
        shops->Purchase(request);
        harness.StepUntil([&] { return ends.finished + ends.insufficient > 0; }, 600);
        // Thirty frames beyond the first end, so that a second one would be counted by the check
        // below.
        harness.StepFrames(30);
        EXPECT_EQ(ends.finished + ends.insufficient, 1) << "a purchase ends exactly once";
        return request;
    }

    // A sale of one Deal1 as instance "I1" under event "E1"; the pack request is expected to
    // repeat both ids.
    static engine::ScriptedAnswer Granted(const Json& extra = Json::object()) {
        Json reply = {{"Success", true},
                      {"EventUID", "E1"},
                      {"Items", Json::parse(R"([{"ItemId":"Deal1","ItemInstanceId":"I1","UnitPrice":50}])")}};
        // Merges at the top level: a key in extra replaces the default one of the same name and
        // the others stay.
        reply.update(extra);
        return Reply(reply);
    }

    // For every raise of onShopUpdated: how many pack requests had been sent.
    std::vector<size_t> raises;
    engine::Connection raised;
};

// Covers the joining of requests and the wait after a success, which the fixture sets to 10 s.
TEST_F(ShopManagerFlow, RequestsWithinOnePollGoOutAsOneShopUpdate) {
    std::vector<double> sentAt;
    Answer("ShopUpdate", [&](const Json&) {
        sentAt.push_back(harness.Clock().RealSeconds());
        return Reply(Json::object());
    });
    std::vector<int> called;
    // No frame runs between the two calls, so both are waiting when the manager next looks.
    shops->UpdateShop([&] { called.push_back(1); });
    shops->UpdateShop([&] { called.push_back(2); });
    ASSERT_TRUE(harness.StepUntil([&] { return called.size() == 2; }, 120));
    ASSERT_EQ(Sent("ShopUpdate").size(), 1u);
    EXPECT_EQ(Sent("ShopUpdate")[0]["FunctionArgument"]["Force"], false);
    EXPECT_EQ(called, (std::vector<int>{1, 2})) << "in the order queued, after the reply";
    EXPECT_FALSE(shops->isUpdating);

    // After a successful exchange nothing goes out for ten seconds: a request queued 2 s later waits 8 s.
    const double answeredAt = harness.Clock().RealSeconds();
    // 2 of the 10 seconds pass before the third request, so it has about 8 left to wait; the limit
    // of the wait below leaves ample room for that.
    harness.Advance(2);
    bool third = false;
    shops->UpdateShop([&] { third = true; });
    ASSERT_TRUE(harness.StepUntil([&] { return third; }, 60 * 15));
    ASSERT_EQ(sentAt.size(), 2u);
    EXPECT_GE(sentAt[1] - answeredAt, 10.0);
    // The upper bound allows 0.3 s for the manager's polling. A wait counted from the request
    // instead of the answer would come to about 12 s and fail.
    EXPECT_LT(sentAt[1] - answeredAt, 10.3);
}

TEST_F(ShopManagerFlow, TheLoginReplacesTheShopsOnceTheCatalogIsThereAndRepliesReplaceKinds) {
    // A kind that the login does not mention, put there to see whether it survives.
    shops->RebuildShops(*engine::FromJsonText<courtrover::Shops>(R"({"PlayerDeal":{"Items":[]}})"), false);
    const Texts login = {{"Shops", R"({"DailyDeals":{"Items":[{"ItemId":"Deal1","UID":"U1"}]}})"}};
    // The first login comes without a catalog and must leave the shops unset; the same login is
    // then given again with the catalog in place.
    account->didReceiveCatalog = false;
    shops->OnUserDataReceived(std::nullopt, login);
    EXPECT_FALSE(shops->Shops->DailyDeals) << "nothing to bind the offers to yet";
    account->didReceiveCatalog = true;
    // From here on two raises are expected, one for the login and one for the reply's shops.
    raises.clear();
    shops->OnUserDataReceived(std::nullopt, login);
    ASSERT_TRUE(shops->Shops->DailyDeals);
    EXPECT_FALSE(shops->Shops->PlayerDeal) << "the login's set replaces the whole set";
    // The login's offer has no price, so the currency can come only from the catalog's definition
    // of Deal1.
    EXPECT_EQ(shops->Shops->DailyDeals->Items.at(0)->price->Currency(), "CN") << "bound and priced";

    // A reply's "UpdateShops" replaces only the kinds it holds, and is told once.
    Answer("AnyCall", Reply(Json::parse(R"({"UpdateShops":{"PlayerDeal":{"Items":[]}}})")));
    Finish(Call("AnyCall"));
    EXPECT_TRUE(shops->Shops->DailyDeals);
    EXPECT_TRUE(shops->Shops->PlayerDeal);
    EXPECT_EQ(raises.size(), 2u);
}

// The sale's own reply changes the shop, which is the moment when a screen would be rebuilt under
// a running purchase.
TEST_F(ShopManagerFlow, AShopChangeDuringAPurchaseIsHeardOnceAfterIt) {
    account->SetLocalVirtualCurrencyBalance("CN", 500);
    HoldOffer("CN", 50);
    // The back end's reply renews the daily deals while the account still buys.
    Answer("ShopPurchase", Granted(Json::parse(R"({"UpdateShops":{"DailyDeals":{"Items":[
        {"ItemId":"Deal1","UID":"U1","Price":{"Currency":"CN","Amount":50}},{"ItemId":"Deal1","UID":"U2"}]}}})")));
    Ends ends;
    const auto request = Buy(ends);
    EXPECT_EQ(ends.finished, 1);
    EXPECT_TRUE(request->result.Success);
    // Each entry is the number of pack requests sent by then. A raise made when the reply arrived
    // would have added a 0; the single 1 says that it was held back and came once.
    EXPECT_EQ(raises, std::vector<size_t>{1}) << "once, after the pack request went out";
    EXPECT_EQ(shops->Shops->DailyDeals->Items.size(), 2u);
    // The request still points at the shop from before the reply. The mark has to be made in the
    // set that replaced it, or the offer would look available again.
    EXPECT_EQ(shops->Shops->DailyDeals->RedeemedItems, std::vector<std::string>{"U1"})
        << "the offer is taken in the shop held now";

    const Json sent = Sent("CreateCardPacksFromItemInstances").at(0)["FunctionArgument"];
    EXPECT_EQ(sent["ItemInstanceIDs"], Json::parse(R"(["I1"])"));
    EXPECT_EQ(sent["Shop"], "DailyDeals");
    EXPECT_EQ(sent["ItemUID"], "U1");
    EXPECT_EQ(sent["ContextEventUID"], "E1");
    EXPECT_EQ(sent["ContextPriceCurrency"], "CN");
    // The offer's 50, not the catalog's 100, so the pack is reported with what the player paid.
    EXPECT_EQ(sent["ContextPriceAmount"], 50);
    EXPECT_EQ(sent["PendingPurchase"], false);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].at(0).UID, "PACK1");
}

// An offer with a count is used up by its number. The reply takes it from 3 to 2, so the offer is
// not listed as redeemed and can be bought again.
TEST_F(ShopManagerFlow, AnOfferWithPurchasesLeftStaysUntaken) {
    account->SetLocalVirtualCurrencyBalance("CN", 500);
    shops->RebuildShops(DailyDeals(R"([{"ItemId":"Deal1","UID":"U1","PurchasesLeft":3,"CustomData":{},
                                        "Price":{"Currency":"CN","Amount":50}}])"),
                        false);
    Answer("ShopPurchase", Granted({{"PurchasesLeft", 2}}));
    Ends ends;
    Buy(ends);
    EXPECT_TRUE(shops->Shops->DailyDeals->RedeemedItems.empty());
    EXPECT_EQ(shops->Shops->DailyDeals->Items[0]->PurchasesLeft, 2);
}

// Breaking off the video is a cancellation: the request finishes, neither successful nor short of
// money.
TEST_F(ShopManagerFlow, ASkippedVideoCancelsWithoutAPurchase) {
    auto* ads = courtrover::GameEngineAds::Instance();
    ads->adapterInitialized = true;
    std::vector<std::string> placements;
    ads->videoPlayer = [&](const std::string& placement,
                           std::function<void(courtrover::RewardedVideoResult)> done) {
        placements.push_back(placement);
        done(courtrover::RewardedVideoResult::Aborted);
    };
    HoldOffer("RV", 1);
    Ends ends;
    const auto request = Buy(ends);
    EXPECT_EQ(ends.finished, 1);
    // Cancelled and Success are separate flags; a cancelled purchase sets the first and leaves the
    // second false.
    EXPECT_TRUE(request->result.Cancelled);
    EXPECT_FALSE(request->result.Success);
    EXPECT_EQ(placements, std::vector<std::string>{"DailyDeals"}) << "the shop's name is the placement";
    // Neither the sale nor the credit for a watched video may go out when the video was not
    // finished.
    EXPECT_TRUE(Sent("ShopPurchase").empty());
    EXPECT_TRUE(Sent("GiveRewardedVideoWatchCurrency").empty());
}

// For this currency the reward is credited first and the offer is then paid from it like any
// other.
TEST_F(ShopManagerFlow, AWatchedFreePackVideoCreditsItsCurrencyThenBuys) {
    auto* ads = courtrover::GameEngineAds::Instance();
    ads->adapterInitialized = true;
    ads->videoPlayer = [](const std::string&, std::function<void(courtrover::RewardedVideoResult)> done) {
        done(courtrover::RewardedVideoResult::Finished);
    };
    auto& plist = courtrover::GameEngineStorage::Instance()->plist;
    // Starts out hidden, so that a change to false can be put down to the purchase.
    plist.setBool(ShopManager::kHideShopFreePackNotification, true);
    account->SetLocalVirtualCurrencyBalance("LV", 1);
    // Without a value it means the sale was never asked for, which the comparison at the end would
    // also report.
    std::optional<bool> hiddenWhenBought;
    Answer("GiveRewardedVideoWatchCurrency", Reply(Json::object()));
    Answer("ShopPurchase", [&](const Json&) {
        // Read inside the reply, because the order matters: the flag has to be cleared by the time
        // the sale reaches the back end. The default of true makes an absent entry count as
        // hidden.
        hiddenWhenBought = plist.getBool(ShopManager::kHideShopFreePackNotification, true);
        return Granted();
    });
    HoldOffer("LV", 1);
    Ends ends;
    const auto request = Buy(ends);
    EXPECT_TRUE(request->result.Success);
    const Json credited = Sent("GiveRewardedVideoWatchCurrency").at(0)["FunctionArgument"];
    EXPECT_EQ(credited["Currency"], "LV");
    EXPECT_EQ(credited["Amount"], 1);
    // The pack request being last shows that the credit and the sale were both sent ahead of it.
    EXPECT_EQ(SentNames().back(), "CreateCardPacksFromItemInstances");
    EXPECT_EQ(hiddenWhenBought, false) << "the free-pack note is cleared before the purchase";
}

// 20 coins against 50 leaves 30 missing. The purchase then ends through the shortfall callback and
// not through onFinished as well.
TEST_F(ShopManagerFlow, APlayerWhoCannotPayHearsOnlyOfTheShortfall) {
    account->SetLocalVirtualCurrencyBalance("CN", 20);
    HoldOffer("CN", 50);
    Ends ends;
    Buy(ends);
    EXPECT_EQ(ends.finished, 0);
    ASSERT_EQ(ends.insufficient, 1);
    EXPECT_EQ(ends.shortfall->currency, "CN");
    EXPECT_EQ(ends.shortfall->amountRequired, 50);
    EXPECT_EQ(ends.shortfall->amountMissing, 30);
    EXPECT_TRUE(Sent("ShopPurchase").empty());
    // The pause has to be lifted on this way out too; left on, it would keep later shop changes
    // from being heard.
    EXPECT_FALSE(shops->onShopUpdatedPause) << "the notifications are let go";
}

// Three failures in one run, each with counters of its own: no packs made, the sale refused, and a
// request with nothing to price.
TEST_F(ShopManagerFlow, FailedPurchasesEndUnsuccessful) {
    account->SetLocalVirtualCurrencyBalance("CN", 500);
    HoldOffer("CN", 50);

    // The back end made no packs.
    Answer("ShopPurchase", Granted());
    // The sale itself succeeds here. A reply without packs still has to turn the whole purchase
    // into a failure, with no pack screen.
    Answer("CreateCardPacksFromItemInstances", Reply(Json::object()));
    Ends noPacks;
    EXPECT_FALSE(Buy(noPacks)->result.Success);
    EXPECT_EQ(noPacks.finished, 1);
    EXPECT_TRUE(opened.empty());

    // The account's purchase failed.
    Answer("ShopPurchase", Reply(Json{{"Success", false}}));
    Ends failed;
    const auto request = Buy(failed);
    EXPECT_EQ(failed.finished, 1);
    EXPECT_FALSE(request->result.Success);
    EXPECT_FALSE(request->result.Cancelled);
    // The one request is left over from the first part, so the refused sale added none.
    EXPECT_EQ(Sent("CreateCardPacksFromItemInstances").size(), 1u) << "no packs asked for a failed purchase";

    // An item nobody can price.
    auto unpriced = std::make_shared<ShopPurchaseRequest>();
    int finished = 0;
    unpriced->onFinished = [&](ShopPurchaseRequest&) { ++finished; };
    shops->Purchase(unpriced);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(unpriced->result.Success);
}

// The reply to a sale names the bundle and not what is in it. The contents come from the
// inventory, and that call fails here.
TEST_F(ShopManagerFlow, ABundleWhoseContentsCannotBeReadEndsUnsuccessfulWithoutPacks) {
    ApplyCatalog(
        Json::parse(R"([{"ItemId":"Deal1","ItemClass":"PlainItem","VirtualCurrencyPrices":{"CN":100}},
        {"ItemId":"Bundle1","ItemClass":"PlainItem","Bundle":{"BundledItems":["Deal1"]}}])"));
    // Guards the setup: if the definition did not count as a bundle, the inventory would not
    // matter and the test would pass or fail for another reason.
    ASSERT_TRUE(Definition("Bundle1")->HasBundleContent());
    account->SetLocalVirtualCurrencyBalance("CN", 500);
    HoldOffer("CN", 50);
    Answer("ShopPurchase", Reply(Json::parse(R"({"Success":true,"EventUID":"E1",
                 "Items":[{"ItemId":"Bundle1","ItemInstanceId":"B1","UnitPrice":50}]})")));
    Answer("GetUserInventory", ServiceError(1123, "ServiceUnavailable", "down"));
    Ends ends;
    const auto request = Buy(ends);
    EXPECT_EQ(ends.finished, 1);
    EXPECT_FALSE(request->result.Success);
    EXPECT_TRUE(Sent("CreateCardPacksFromItemInstances").empty()) << "no packs for contents nobody knows";
    // As with a shortfall, the failure must not leave the notifications paused.
    EXPECT_FALSE(shops->onShopUpdatedPause);
}

// The back end makes a bundle's one pack of its own instance with the parts named beside it, and refuses a
// part named alone: the bundle goes first, whether it held items or only currencies.
TEST_F(ShopManagerFlow, ABundleAsksForItsPackByItsOwnInstanceAndItsContents) {
    // Replaces the catalog's single deal with one that has both kinds of bundle; Deal1 stays
    // because the offer held below is for it.
    ApplyCatalog(
        Json::parse(R"([{"ItemId":"Deal1","ItemClass":"PlainItem","VirtualCurrencyPrices":{"CN":100}},
        {"ItemId":"Bundle1","ItemClass":"PlainItem","Bundle":{"BundledItems":["Deal1"]}},
        {"ItemId":"Bundle2","ItemClass":"PlainItem","Bundle":{"BundledVirtualCurrencies":{"CN":500}}}])"));
    // The inputs are the bundle and the inventory returned after the sale; named and contextItem
    // are what the pack request should carry.
    struct Case {
        const char* bundle;
        const char* inventory;
        const char* named;
        const char* contextItem;
    };
    // In the first case the inventory has D1 with B1 as its parent, so the request names B1 and
    // then D1. The second bundle holds coins only, leaves no part in the inventory and is named
    // alone.
    const Case cases[] = {
        {"Bundle1",
         R"([{"ItemId":"Bundle1","ItemInstanceId":"B1"},
             {"ItemId":"Deal1","ItemInstanceId":"D1","BundleParent":"B1"}])",
         R"(["B1","D1"])", "Deal1"},
        {"Bundle2", R"([{"ItemId":"Bundle2","ItemInstanceId":"B1"}])", R"(["B1"])", ""},
    };
    for (const Case& bought : cases) {
        SCOPED_TRACE(bought.bundle);
        ASSERT_TRUE(Definition(bought.bundle)->HasBundleContent());
        // Set again in each round, so the second purchase does not depend on what the first one
        // left.
        account->SetLocalVirtualCurrencyBalance("CN", 500);
        HoldOffer("CN", 50);
        Answer("ShopPurchase", Reply({{"Success", true},
                                      {"EventUID", "E1"},
                                      {"Items", {{{"ItemId", bought.bundle}, {"ItemInstanceId", "B1"}}}}}));
        Answer("GetUserInventory", Data({{"Inventory", Json::parse(bought.inventory)}}));
        // The record of sent calls runs on through both rounds, so the test compares with the
        // count before the purchase and reads the last entry.
        const size_t before = Sent("CreateCardPacksFromItemInstances").size();
        opened.clear();
        Ends ends;
        const auto request = Buy(ends);
        EXPECT_TRUE(request->result.Success);
        ASSERT_EQ(Sent("CreateCardPacksFromItemInstances").size(), before + 1);
        const Json sent = Sent("CreateCardPacksFromItemInstances").back()["FunctionArgument"];
        EXPECT_EQ(sent["ItemInstanceIDs"], Json::parse(bought.named));
        EXPECT_EQ(sent["BundleInstanceID"], "B1");
        EXPECT_EQ(sent["ContextItemID"], bought.contextItem);
        EXPECT_EQ(opened.size(), 1u) << "the bundle's pack opens";
    }
}

// The count is made up of separate reasons, here two, and a visit has to settle both.
TEST_F(ShopManagerFlow, AVisitClearsTheBadgeOfTheFreePackAndRenewedDeals) {
    // A balance of 1 in this currency is what counts as a waiting free pack.
    account->SetLocalVirtualCurrencyBalance("LV", 1);
    const std::string earlier = engine::ToJson(account->serverTimeUTC().AddHours(-1)).get<std::string>();
    // Refreshed an hour ago, while the last visit was set to the earliest possible time, so the
    // deals count as renewed.
    shops->RebuildShops(DailyDeals("[]", R"("LastRefreshTime":")" + earlier + R"(",)"), false);
    EXPECT_EQ(shops->GetShopNotificationCount(), 2) << "a free pack, and deals renewed since the last visit";
    // The visit hides the free-pack note and moves the last visit past the refresh time, which
    // takes the count from 2 to 0.
    shops->MarkShopVisited();
    EXPECT_EQ(shops->GetShopNotificationCount(), 0);
    EXPECT_TRUE(
        courtrover::GameEngineStorage::Instance()->plist.getBool(ShopManager::kHideShopFreePackNotification));
    // Redeeming a free pack brings the note back for the next one, while the deals stay seen:
    // hence 1 and not 2.
    shops->MarkFreePackRedeemed();
    EXPECT_EQ(shops->GetShopNotificationCount(), 1);
}

// Clips are looked up by the currency's id. One for coins is supplied and none for gems, so the
// two purchases differ in the sound alone.
TEST_F(ShopManagerFlow, APaidPurchasePlaysTheSoundOfItsCurrencyOnceAndAnUnknownOneNothing) {
    courtrover::ResourceProvider::ResourceCollection sounds{"PurchaseAudio"};
    sounds.audioClips = {{"CN", engine::AudioClip::Create("CoinsPaid", 10, 1, 100)}};
    courtrover::ResourceProvider::Instance()->collections = {sounds};
    courtrover::GameEngineAudio::Instance();
    // Every sound started once, with the volume asked for.
    const auto sounded = [] {
        std::vector<std::pair<std::string, float>> started;
        for (const auto& record : engine::AudioSystem::Current().PlayLog().Records())
            if (record.event == engine::AudioPlayEvent::OneShot ||
                record.event == engine::AudioPlayEvent::ClipAtPoint)
                started.emplace_back(record.clip, record.volume);
        return started;
    };
    account->SetLocalVirtualCurrencyBalance("CN", 500);
    Answer("ShopPurchase", Granted());

    HoldOffer("CN", 50);
    Ends coins;
    Buy(coins);
    const std::vector<std::pair<std::string, float>> once{{"CoinsPaid", 1.0f}};
    EXPECT_EQ(sounded(), once);

    // Capturing starts after the coin purchase, so what is in the log belongs to the one paid with
    // gems.
    testkit::LogCapture log;
    account->SetLocalVirtualCurrencyBalance("GM", 500);
    HoldOffer("GM", 5);
    Ends gems;
    Buy(gems);
    // Makes sure that the silence comes from the missing clip and not from a purchase that never
    // happened.
    ASSERT_EQ(Sent("ShopPurchase").size(), 2u) << "the back end sold both";
    // The play log still has the coin sound from before; an unchanged list means that the gems
    // added nothing.
    EXPECT_EQ(sounded(), once) << "no sound of gems in the build";
    EXPECT_FALSE(log.Contains("PurchaseAudio")) << "a missing purchase sound is not worth a line";
}

// A promotion is a shop too, but it is held by its own manager, and the taken offer has to be
// marked there.
TEST_F(ShopManagerFlow, AnOfferBoughtFromAPromotionIsTakenInThePromotion) {
    courtrover::Promotion promotion;
    promotion.Name = "Promotion";
    promotion.Store = "PromoSpring";
    auto offer = std::make_shared<courtrover::ShopItem>();
    offer->UID = "P1";
    offer->ItemId = "Deal1";
    // The price is filled in by hand, because this offer does not go through RebuildShops, where
    // the daily deals are bound and priced.
    offer->price = courtrover::GameEngineItemPrice{};
    offer->price->purchaseWithVirtualCurrency = true;
    offer->price->purchaseCurrencyID = "CN";
    offer->price->purchasePrice = 50;
    offer->price->source = courtrover::GameEngineItemPrice::Source::Shop;
    promotion.Items = {offer};
    auto* promotions = courtrover::PromotionManager::Instance();
    // The manager gets a copy of its own. The request below gets another, so a mark made on the
    // request's copy would not be seen here.
    promotions->promotions.emplace().PromotionsActive = {std::make_shared<courtrover::Promotion>(promotion)};
    account->SetLocalVirtualCurrencyBalance("CN", 500);
    Answer("ShopPurchase", Granted());

    // The purchase carries its own copy of the promotion, as a screen hands it over.
    auto request = std::make_shared<ShopPurchaseRequest>();
    request->shop = std::make_shared<courtrover::Promotion>(promotion);
    request->shopItem = offer;
    bool finished = false;
    request->onFinished = [&](ShopPurchaseRequest&) { finished = true; };
    shops->Purchase(request);
    ASSERT_TRUE(harness.StepUntil([&] { return finished; }, 600));
    // The two promotions are different objects, so the held one has to be found by what it
    // contains and not by its address.
    EXPECT_EQ(promotions->promotions->PromotionsActive.at(0)->RedeemedItems, std::vector<std::string>{"P1"})
        << "taken in the promotion held now";
}

// One cycle is changed step by step and sent again each time, so each count can be put down to the
// last change.
TEST_F(ShopManagerFlow, AnAdsPackWhoseVideosAreAllWatchedLightsTheBadge) {
    // The title data may be missing after the sign-in, and the ads packs' section is written
    // through it.
    if (!account->titleData) account->titleData.emplace();
    account->titleData->AdsPacks.emplace();
    auto* adsPacks = courtrover::AdsPacksManager::Instance();
    courtrover::AdsPacksUserData cycle;
    cycle.Uid = "Ads1";
    cycle.AdsRequired = 2;
    cycle.CardPacks.emplace_back().UID = "ADSPACK";
    // One of two videos, so there is still room for v2 but no badge yet.
    cycle.WatchedIds = std::vector<std::string>{"v1"};
    adsPacks->UpdateAdsPacks(cycle);
    EXPECT_EQ(shops->GetShopNotificationCount(), 0) << "one video short";
    EXPECT_TRUE(adsPacks->CanProgress("v2"));

    cycle.WatchedIds->push_back("v2");
    adsPacks->UpdateAdsPacks(cycle);
    EXPECT_EQ(shops->GetShopNotificationCount(), 1);
    // With v1 and v2 counted, v3 would be a third of two and is refused. For v2 itself the count
    // is taken without it, 1 of 2, which leaves room.
    EXPECT_FALSE(adsPacks->CanProgress("v3")) << "a full pack takes no more videos";
    EXPECT_TRUE(adsPacks->CanProgress("v2")) << "the video asked about is not counted against itself";

    cycle.Redeemed = true;
    adsPacks->UpdateAdsPacks(cycle);
    EXPECT_EQ(shops->GetShopNotificationCount(), 0) << "a pack taken is not offered again";
    // Put back to untaken, which would light the badge again; the 0 that follows is then due to
    // the switch in the title data.
    cycle.Redeemed = false;
    adsPacks->UpdateAdsPacks(cycle);
    account->titleData->AdsPacks->Disabled = true;
    EXPECT_EQ(shops->GetShopNotificationCount(), 0) << "switched off in the title data";
}

// The report comes through the card packs' hooks, which the fixture does not connect, so the test
// does it.
TEST_F(ShopManagerFlow, PacksBoughtWithCoinsOrGemsAreReportedToAnalytics) {
    courtrover::game::WireCardPacks();
    auto* analytics = courtrover::GameEngineAnalytics::Instance();
    // Clears what the sign-in or an earlier test may have reported, so the exact comparison at the
    // end covers this purchase.
    analytics->reportedEvents.clear();
    account->SetLocalVirtualCurrencyBalance("CN", 500);
    Answer("ShopPurchase", Granted());
    HoldOffer("CN", 50);
    Ends ends;
    Buy(ends);
    EXPECT_EQ(analytics->reportedEvents, std::vector<std::string>{"PurchasedWithVirtualCurrency [PACK1]"});
}

// Enters through the economy hook with a purchase that was paid but never opened. There is no
// request and no screen, so all the details have to come from the pending record.
TEST_F(ShopManagerFlow, APurchaseLeftOverFromAnEarlierRunOpensItsPacksWithoutAScreen) {
    // The held offer costs 50 coins and the pending purchase 30 gems, so the request shows which
    // of the two it took its price from.
    HoldOffer("CN", 50);
    courtrover::PendingShopPurchase pending;
    pending.itemInstance = std::make_shared<courtrover::GameEngineItemInstance>();
    pending.itemInstance->instanceId = "I7";
    pending.itemId = "DailyDeal_1";
    pending.currency = "GM";
    pending.amount = 30;
    pending.shop = {courtrover::PendingPurchaseShop::Kind::Named, "DailyDeals"};
    // Empty until the hook reports back, which separates "not finished" from "finished without
    // success".
    std::optional<bool> success;
    courtrover::PlayerAccountEconomyHooks::Current().shopPurchase(pending, [&](bool ok) { success = ok; });
    ASSERT_TRUE(harness.StepUntil([&] { return success.has_value(); }, 600));
    EXPECT_TRUE(*success);
    const Json sent = Sent("CreateCardPacksFromItemInstances").at(0)["FunctionArgument"];
    EXPECT_EQ(sent["ItemInstanceIDs"], Json::parse(R"(["I7"])"));
    // The pending record has no event of its own, and "0" is sent in its place.
    EXPECT_EQ(sent["ContextEventUID"], "0");
    EXPECT_EQ(sent["ContextPriceCurrency"], "GM");
    EXPECT_EQ(sent["ContextPriceAmount"], 30);
    EXPECT_EQ(sent["Shop"], "DailyDeals");
    // This flag tells the back end that the packs belong to an earlier purchase; an ordinary one
    // sends false.
    EXPECT_EQ(sent["PendingPurchase"], true);
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace shoptest
