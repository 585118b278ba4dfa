// The store bridge over the store stand-in: products of the catalog's real-money items, one answer per
// request, deliveries without a request kept for the main menu, and confirmation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/GameEngineItemDefinition.h"
#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "analytics/GameEngineAnalytics.h"
#include "analytics/GameEngineAnalyticsAdapter.h"
#include "collection/PromotionManager.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/GameEngineStorage.h"
#include "kit/EngineHarness.h"
#include "sdk/store/LocalBillingService.h"
#include "services/GameEngineInAppPurchase.h"

using courtrover::GameEngineInAppPurchase;
using courtrover::GameEnginePlayerAccountPurchaseRequest;
using store::PurchaseOutcome;

namespace {

// Fixture joining the store bridge to a catalog and a local billing service that sell the same two
// ids, gems and deal. A test usually calls Connect, builds a Request, hands it to PurchaseProduct
// and steps the harness until ends shows that the request was answered.
class StoreBridge : public testing::Test {
protected:
    void SetUp() override {
        // The account side reaches the bridge through this hook. The lambda captures nothing, so
        // the global hook keeps no pointer into the fixture.
        courtrover::PlayerAccountEconomyHooks::Current().storeBridge = [] {
            return GameEngineInAppPurchase::Instance();
        };
        store::LocalBillingOptions options;
        // The fields are id, currency code, plain number and display text; a fifth, used further
        // down, is the title. The prices expected in the tests come from these strings and not
        // from the catalog, where both items carry 199 although deal costs 2.99 here.
        options.products = {{"gems", "USD", "1.99", "$1.99"}, {"deal", "USD", "2.99", "$2.99"}};
        billing = store::LocalBillingService::Create(options);
        for (const char* id : {"gems", "deal"}) {
            auto product = std::make_shared<courtrover::GameEngineItemDefinition>();
            product->itemID = id;
            courtrover::Items::Instance()->AddItem(product);
            product->price->SetFromVirtualCurrencyPrices(
                engine::OrderedMap<std::string, uint32_t>{{"RM", 199}}, nullptr,
                courtrover::GameEngineItemPrice::Source::Catalog);
        }
        bridge = GameEngineInAppPurchase::Instance();
        bridge->SetBillingService(billing);
    }

    // Returns void because ASSERT_TRUE returns from the function it stands in. The products exist
    // in the bridge as soon as they are added, but a purchase has to wait for the store's answer,
    // hence the stepping.
    void Connect() {
        bridge->AddAdditionalProducts();
        ASSERT_TRUE(harness.StepUntil([&] { return bridge->isProductReadyForPurchase("gems"); }, 120));
    }

    // A real-money request for the product; its onDone counts how often it ended.
    std::shared_ptr<GameEnginePlayerAccountPurchaseRequest> Request(const char* product) {
        auto request = std::make_shared<GameEnginePlayerAccountPurchaseRequest>();
        request->itemDefinition = courtrover::Items::Instance()->GetItemDefinitionByID(product);
        // The callback captures the fixture, so a request must not run it after the test has
        // ended. All requests of a test add to the same ends, which is why a second request waits
        // for 2 or compares with an earlier value.
        request->onDone = [this](GameEnginePlayerAccountPurchaseRequest&) { ++ends; };
        return request;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    testkit::EngineHarness harness;
    std::shared_ptr<store::LocalBillingService> billing;
    // Points to the bridge's shared instance; the fixture does not own it.
    GameEngineInAppPurchase* bridge = nullptr;
    int ends = 0;
};

TEST_F(StoreBridge, RefusesUnknownProductsAStoreNotConnectedAndASecondPurchaseOfAProduct) {
    // Nothing has been added to the bridge yet, so even an id that the catalog sells is refused as
    // not available.
    auto early = Request("gems");
    EXPECT_FALSE(bridge->PurchaseProduct(early));
    EXPECT_EQ(early->result.error->errorMessage, "PRODUCT NOT AVAILABLE");
    EXPECT_EQ(early->result.error->playFabError.Error, 1039);
    Connect();
    EXPECT_EQ(bridge->GetProductByIdentifier("gems")->formattedPrice, "$1.99");
    EXPECT_EQ(bridge->GetProductByIdentifier(""), nullptr);
    auto first = Request("gems");
    EXPECT_TRUE(bridge->PurchaseProduct(first));
    EXPECT_EQ(first->product->productIdentifier, "gems");
    auto second = Request("gems");
    EXPECT_FALSE(bridge->PurchaseProduct(second));
    EXPECT_EQ(second->result.error->errorMessage, "A PURCHASE OF THIS PRODUCT IS STILL PENDING");
    // The block is per product: an open gems purchase does not stop one of deal.
    EXPECT_TRUE(bridge->PurchaseProduct(Request("deal")));

    // No answer to the first gems request has been awaited, yet the refusal names the missing
    // store and not the pending purchase.
    bridge->SetBillingService(nullptr);
    auto offline = Request("gems");
    EXPECT_FALSE(bridge->PurchaseProduct(offline));
    EXPECT_EQ(offline->result.error->errorMessage, "PURCHASES NOT POSSIBLE");
}

TEST_F(StoreBridge, APendingReceiptWaitsAndTheFinalOneReachesTheAccountOnce) {
    Connect();
    billing->ScriptPurchase({PurchaseOutcome::Kind::PendingThenSucceed, 0.2, 1});
    auto request = Request("gems");
    ASSERT_TRUE(bridge->PurchaseProduct(request));
    harness.Advance(0.5f);
    // A pending receipt must neither fill purchasedProduct nor run onDone, or the player would be
    // answered before the payment is final.
    EXPECT_FALSE(request->result.purchasedProduct) << "still pending";
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(harness.StepUntil([&] { return ends > 0; }, 180));
    ASSERT_TRUE(request->result.purchasedProduct);
    EXPECT_EQ(request->result.purchasedProduct->storeSpecificId, "gems");
    // The price is handed on as the bare number with the currency code beside it, not as the
    // display text "$1.99".
    EXPECT_EQ(request->result.purchasedProduct->localizedPrice, "1.99");
    EXPECT_EQ(request->result.purchasedProduct->isoCurrencyCode, "USD");
    // The transaction id is the store's purchase token, the same value that ConfirmPurchase later
    // needs to finish the purchase at the store.
    EXPECT_EQ(request->result.purchasedProduct->transactionId, billing->Unconfirmed().at(0).purchaseToken);
    // Signed out, validation fails with a code that keeps the transaction: it stays with the store.
    EXPECT_EQ(request->result.error->playFabError.Error, 1074);
    EXPECT_EQ(billing->Unconfirmed().size(), 1u);

    // The store delivers it again: no second answer for the ended request, kept for the main menu instead.
    billing->RedeliverUnconfirmed();
    harness.StepFrames(30);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(bridge->HasFinishedPendingTransactions());
    EXPECT_EQ(bridge->PendingTransactions().size(), 1u);
    billing->RedeliverUnconfirmed();
    harness.StepFrames(30);
    EXPECT_EQ(bridge->PendingTransactions().size(), 1u) << "kept once";
}

// Follows one purchase of deal through its whole life: bought but not validated, delivered again,
// kept, replayed, and at last confirmed by its token.
TEST_F(StoreBridge, AKeptTransactionIsReplayedAsARequestAndConfirmingEndsItAtTheStore) {
    Connect();
    auto request = Request("deal");
    ASSERT_TRUE(bridge->PurchaseProduct(request));
    ASSERT_TRUE(harness.StepUntil([&] { return ends > 0; }, 180));
    billing->RedeliverUnconfirmed();
    ASSERT_TRUE(harness.StepUntil([&] { return bridge->HasFinishedPendingTransactions(); }, 60));

    bool replayed = false;
    // The callback reports that the replay has ended, not that it succeeded: it runs here although
    // validation fails again. The transaction leaves the bridge's list but stays unconfirmed, so
    // the store can still deliver it.
    bridge->ProcessPendingTransactions([&] { replayed = true; });
    ASSERT_TRUE(harness.StepUntil([&] { return replayed; }, 120));
    EXPECT_FALSE(bridge->HasFinishedPendingTransactions()) << "taken off the list";
    EXPECT_EQ(billing->Unconfirmed().size(), 1u) << "still not validated, so not confirmed";

    // A request built by hand with nothing but a transaction id is enough, so confirming depends
    // on the token and not on the request object that started the purchase.
    GameEnginePlayerAccountPurchaseRequest done;
    done.result.purchasedProduct = courtrover::GameEngineInAppPurchasePurchasedProduct{};
    done.result.purchasedProduct->transactionId = billing->Unconfirmed().at(0).purchaseToken;
    bridge->ConfirmPurchase(done);
    EXPECT_TRUE(billing->Unconfirmed().empty());
    EXPECT_EQ(billing->ConfirmedTokens().size(), 1u);
    EXPECT_TRUE(bridge->ActiveRequests().empty()) << "also the request whose transaction stayed open";
    // Buying deal again works only because confirming also cleared the request that was open for
    // it; otherwise this would be refused as still pending.
    EXPECT_TRUE(bridge->PurchaseProduct(Request("deal")));
}

TEST_F(StoreBridge, AStoreFailureEndsTheRequestWithItsReasonsText) {
    Connect();
    // The outcomes are used up in the order they are scripted: the first purchase is cancelled,
    // the second declined.
    billing->ScriptPurchase({PurchaseOutcome::Kind::Cancel, 0.1});
    billing->ScriptPurchase({PurchaseOutcome::Kind::Fail, 0.1, 0, "Card declined"});
    // The store's own message is not for the player: the reason's text is shown.
    auto cancelled = Request("gems");
    ASSERT_TRUE(bridge->PurchaseProduct(cancelled));
    ASSERT_TRUE(harness.StepUntil([&] { return ends == 1; }, 120));
    EXPECT_EQ(cancelled->result.error->playFabError.Error, 20000);
    EXPECT_TRUE(cancelled->result.userCancelled);
    // A failed request has to leave the active list, or the next gems purchase below would be
    // refused as still pending.
    EXPECT_TRUE(bridge->ActiveRequests().empty());
    auto declined = Request("gems");
    ASSERT_TRUE(bridge->PurchaseProduct(declined));
    ASSERT_TRUE(harness.StepUntil([&] { return ends == 2; }, 120));
    EXPECT_EQ(declined->result.error->playFabError.Error, 1039);
    EXPECT_EQ(declined->result.error->errorMessage, "PAYMENT DECLINED");
    EXPECT_FALSE(declined->result.userCancelled);
}

TEST_F(StoreBridge, EveryStoreReasonHasItsTextAndOnlyACancelIsMarkedAsThePlayers) {
    Connect();
    // The reasons are plain ints so that the table can hold 42, which has no text of its own and
    // must read like 7, "UNKNOWN ERROR". Only reason 4 gives code 20000; every other row gives
    // 1039.
    const struct {
        int reason;
        const char* text;
        int32_t code;
    } cases[] = {{0, "PURCHASES NOT POSSIBLE", 1039},
                 {1, "A PURCHASE OF THIS PRODUCT IS STILL PENDING", 1039},
                 {2, "PRODUCT NOT AVAILABLE", 1039},
                 {3, "SIGNATURE INVALID", 1039},
                 {4, "CANCELLED", 20000},
                 {5, "PAYMENT DECLINED", 1039},
                 {6, "DUPLICATE TRANSACTION", 1039},
                 {7, "UNKNOWN ERROR", 1039},
                 {42, "UNKNOWN ERROR", 1039}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        PurchaseOutcome outcome{PurchaseOutcome::Kind::Fail, 0.1, 0, "the store's own words"};
        // Each row is scripted as Fail, and only the reason differs. Row 4 therefore shows that
        // userCancelled follows from the reason alone.
        outcome.reason = static_cast<store::FailureReason>(c.reason);
        billing->ScriptPurchase(outcome);
        // ends grows over the whole loop, so each row waits for a rise above its own starting
        // value.
        const int before = ends;
        auto request = Request("gems");
        ASSERT_TRUE(bridge->PurchaseProduct(request));
        ASSERT_TRUE(harness.StepUntil([&] { return ends > before; }, 120));
        ASSERT_TRUE(request->result.error);
        EXPECT_EQ(request->result.error->errorMessage, c.text);
        EXPECT_EQ(request->result.error->playFabError.Error, c.code);
        EXPECT_EQ(request->result.userCancelled, c.code == 20000);
        // Also what lets the next row buy the same product again.
        EXPECT_TRUE(bridge->ActiveRequests().empty());
    }
}

TEST_F(StoreBridge, ProductsAreAddedUnavailableAndTheStoresAnswerFillsThemAndTellsThePromotions) {
    courtrover::PromotionManager::Instance();
    int promotionsTold = 0;
    // The event is static and the listener refers to a local counter, so the subscription has to
    // be removed before the test returns.
    const engine::Connection told =
        courtrover::PromotionManager::onPromotionReady.Subscribe([&] { ++promotionsTold; });
    billing->SetProducts({{"gems", "USD", "1.99", "$1.99", "Bag of gems"}, {"deal", "USD", "2.99", "$2.99"}});
    bridge->AddAdditionalProducts();
    ASSERT_EQ(bridge->AvailableProducts().size(), 2u);
    // Available means that the bridge knows the product; ready means that the store has also
    // answered for it. Between the two the entry exists with an empty price.
    EXPECT_TRUE(bridge->isProductAvailable("gems"));
    EXPECT_FALSE(bridge->isProductReadyForPurchase("gems")) << "not before the store has answered";
    EXPECT_EQ(bridge->GetProductByIdentifier("gems")->formattedPrice, "");
    EXPECT_TRUE(bridge->GetProductByIdentifier("gems")->isConsumable);
    EXPECT_FALSE(bridge->isProductAvailable("coins"));
    EXPECT_EQ(promotionsTold, 0);

    ASSERT_TRUE(harness.StepUntil([&] { return bridge->isProductReadyForPurchase("gems"); }, 120));
    // One answer covering two products gives one notice, not one per product.
    EXPECT_EQ(promotionsTold, 1);
    const courtrover::GameEngineInAppPurchaseProduct& gems = *bridge->GetProductByIdentifier("gems");
    EXPECT_EQ(gems.title, "Bag of gems");
    // price and formattedPrice both hold the display text; the plain number is in priceDecimal.
    EXPECT_EQ(gems.price, "$1.99");
    EXPECT_EQ(gems.formattedPrice, "$1.99");
    EXPECT_EQ(gems.currencyCode, "USD");
    EXPECT_EQ(gems.priceDecimal, "1.99");

    // A second catalog load asks only for what is still missing; nothing is, so the store hears nothing.
    bridge->AddAdditionalProducts();
    harness.StepFrames(30);
    EXPECT_EQ(promotionsTold, 1);
    EXPECT_EQ(bridge->AvailableProducts().size(), 2u) << "one product per id";
    courtrover::PromotionManager::onPromotionReady.Unsubscribe(told);
}

TEST_F(StoreBridge, CurrenciesWhoseSymbolTheFontsLackReadAsTheNumberAndTheirCode) {
    // The no-break space in UTF-8, two bytes long. Between digits it must survive, while the one
    // before the currency sign is replaced by an ordinary space and the code.
    const std::string nbsp = "\xC2\xA0";
    // For the listed currencies the sign is dropped, before or after the number, and the code is
    // added in capitals: "99,00 ₽" with "rub" becomes "99,00 RUB". In "75 p." the letter does not
    // touch the number and goes. A text without digits is kept whole and gets the code, and dollar
    // and euro texts pass unchanged.
    const struct {
        const char* currency;
        std::string shown;
        std::string expected;
    } cases[] = {
        {"RUB", "1 234,56 \xE2\x82\xBD", "1 234,56 RUB"},
        {"RUB", "1" + nbsp + "234,56" + nbsp + "\xE2\x82\xBD", "1" + nbsp + "234,56 RUB"},
        {"rub", "99,00 \xE2\x82\xBD", "99,00 RUB"},
        {"INR",
         "\xE2\x82\xB9"
         "1,234.00",
         "1,234.00 INR"},
        {"BDT",
         "\xE0\xA7\xB3"
         "500.00",
         "500.00 BDT"},
        {"PHP",
         "\xE2\x82\xB1"
         "49.00",
         "49.00 PHP"},
        {"THB",
         "\xE0\xB8\xBF"
         "35.00",
         "35.00 THB"},
        // One whole character after the number stays, the rest goes: "75р." reads "75р RUB".
        {"RUB", "75\xD1\x80.", "75\xD1\x80 RUB"},
        {"RUB", "75 p.", "75 RUB"},
        {"RUB", "\xE2\x82\xBD", "\xE2\x82\xBD RUB"},
        {"USD", "$1.99", "$1.99"},
        {"EUR", "1,99 \xE2\x82\xAC", "1,99 \xE2\x82\xAC"},
    };
    int product = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        courtrover::GameEngineItemDefinition item;
        // A new id per row, so that no row meets a product already filled by an earlier one.
        item.itemID = "priced" + std::to_string(++product);
        bridge->AddProduct(item);
        // Hands the answer straight to the bridge, so no store connection or stepping is needed.
        // The product has been added first, and the answer fills that entry.
        bridge->RegisterFetchedProducts({{item.itemID, c.currency, "1.00", c.shown}});
        ASSERT_TRUE(bridge->isProductReadyForPurchase(item.itemID));
        EXPECT_EQ(bridge->GetProductByIdentifier(item.itemID)->formattedPrice, c.expected);
        EXPECT_EQ(bridge->GetProductByIdentifier(item.itemID)->price, c.expected);
    }
}

// Every call the bridge makes of the store, and a hub adapter that writes into the same log.
class RecordingStore : public store::BillingService {
public:
    // Belongs to the fixture and must be set before the bridge gets this store, since the calls
    // write through it unchecked.
    std::vector<std::string>* log = nullptr;
    bool connected = false;
    // The listener is not kept: this store never answers by itself, and the tests call the
    // bridge's listener methods in its place.
    void Connect(store::BillingListener*) override { log->push_back("store Connect"); }
    bool IsConnected() const override { return connected; }
    void Disconnect() override {}
    void QueryProducts(const std::vector<std::string>& ids) override {
        // PrintToString writes the list as { "gems", "deal" }, the form the expected log uses. One
        // entry per call also shows whether the ids were asked for together.
        log->push_back("store Query " + testing::PrintToString(ids));
    }
    void Buy(const std::string& id) override { log->push_back("store Buy " + id); }
    void Confirm(const std::string& token) override { log->push_back("store Confirm " + token); }
    void Poll(double) override {}
};

class PurchaseLog : public courtrover::GameEngineAnalyticsAdapter {
public:
    std::vector<std::string>* log = nullptr;
    // The hub and store prefixes in one shared log make the order between the two visible, which
    // separate logs could not show.
    void PurchaseRequest(const std::string& id) override { log->push_back("hub PurchaseRequest " + id); }
};

// Replaces the local billing service with the recording one and plays the store's part by direct
// calls, so these tests step no frames and can check the exact order of calls.
class StoreBridgeCalls : public StoreBridge {
protected:
    void SetUp() override {
        // The base goes first because it fills the catalog and fetches the bridge; the store it
        // installs is then replaced.
        StoreBridge::SetUp();
        recording->log = &log;
        bridge->SetBillingService(recording);
        engine::SceneObject& object = engine::SceneObject::Create("GameEngineAnalytics");
        engine::Engine::ConstructionScope building;
        auto& hub = object.AddComponent<courtrover::GameEngineAnalytics>();
        auto& adapter = object.AddComponent<PurchaseLog>();
        adapter.log = &log;
        hub.enabledInit = true;
        hub.enabledEvents = true;
        // The hub is given the adapter's address only; the component itself was added to the scene
        // object.
        hub.analyticsFrameworks = {&adapter};
    }

    void ConnectAndAnswer() {
        bridge->AddAdditionalProducts();
        // Set before OnConnected, so that IsConnected already agrees with the news when the bridge
        // asks for its products.
        recording->connected = true;
        bridge->OnConnected(true);
        bridge->OnProductsAvailable({{"gems", "USD", "1.99", "$1.99"}, {"deal", "USD", "2.99", "$2.99"}});
    }

    static store::Purchase Delivered(const char* product, const char* token) {
        store::Purchase purchase;
        purchase.productId = product;
        purchase.purchaseToken = token;
        return purchase;
    }

    std::vector<std::string> log;
    std::shared_ptr<RecordingStore> recording = std::make_shared<RecordingStore>();
};

TEST_F(StoreBridgeCalls, AStartedPurchaseIsReportedToTheHubBeforeTheStoreIsAskedARefusedOneNever) {
    ConnectAndAnswer();
    // Adding the products while disconnected only connects; the query follows once the connection
    // is reported, with both ids in one call.
    EXPECT_THAT(log, testing::ElementsAre("store Connect", "store Query { \"gems\", \"deal\" }"));
    log.clear();
    EXPECT_TRUE(bridge->PurchaseProduct(Request("gems")));
    EXPECT_FALSE(bridge->PurchaseProduct(Request("gems")));
    // The two refusals have different causes, gems being still pending and coins unknown, and
    // neither leaves a trace at the hub or the store.
    EXPECT_FALSE(bridge->PurchaseProduct(Request("coins")));
    EXPECT_THAT(log, testing::ElementsAre("hub PurchaseRequest gems", "store Buy gems"));
}

TEST_F(StoreBridgeCalls, OneTransactionIsKeptPerProductAndAnUnsellableOneIsFinishedOnce) {
    ConnectAndAnswer();
    log.clear();
    // No request is open, so deliveries are kept. The second gems delivery removes the first and
    // goes to the end, so the list reads "old", "second" and not "second", "old". Even a product
    // the bridge does not know is kept.
    bridge->OnPurchaseUpdated(Delivered("gems", "first"));
    bridge->OnPurchaseUpdated(Delivered("retired", "old"));
    bridge->OnPurchaseUpdated(Delivered("gems", "second"));
    ASSERT_EQ(bridge->PendingTransactions().size(), 2u);
    EXPECT_EQ(bridge->PendingTransactions()[0].purchaseToken, "old");
    EXPECT_EQ(bridge->PendingTransactions()[1].purchaseToken, "second") << "the store's latest word on gems";

    auto blocked = Request("gems");
    EXPECT_FALSE(bridge->PurchaseProduct(blocked)) << "a kept transaction blocks a new purchase";
    EXPECT_EQ(blocked->result.error->errorMessage, "A PURCHASE OF THIS PRODUCT IS STILL PENDING");

    int done = 0;
    bridge->ProcessPendingTransactions([&] { ++done; });
    // The callback has already run when the call returns; no frame was stepped.
    EXPECT_EQ(done, 1);
    EXPECT_THAT(log, testing::ElementsAre("store Confirm old")) << "the catalog no longer sells it";
    // The gems purchase goes to the account, which cannot validate it signed out: it stays open.
    bridge->ProcessPendingTransactions([&] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_THAT(log, testing::ElementsAre("store Confirm old"));
    EXPECT_TRUE(bridge->PendingTransactions().empty());
    EXPECT_TRUE(bridge->ActiveRequests().empty());
    // With nothing left to process, a further call must not confirm "old" a second time.
    bridge->ProcessPendingTransactions([&] { ++done; });
    EXPECT_THAT(log, testing::ElementsAre("store Confirm old"));
}

TEST_F(StoreBridge, PurchaseCountersAreKeptPerProductAndAppendixInTheLocalSave) {
    bridge->IncProductPurchaseCount("gems", {});
    bridge->IncProductPurchaseCount("gems", {});
    bridge->IncProductPurchaseCount("gems", "tier2");
    // The count with an appendix is separate and not added to the plain one: three increments read
    // as 2 and 1. A product never counted reads 0.
    EXPECT_EQ(bridge->GetProductPurchaseCount("gems", {}), 2);
    EXPECT_EQ(bridge->GetProductPurchaseCount("gems", "tier2"), 1);
    EXPECT_EQ(bridge->GetProductPurchaseCount("deal", {}), 0);
    const courtrover::GameEnginePropertyList& save = courtrover::GameEngineStorage::Instance()->plist;
    // The key is the prefix, the product id and, if given, the appendix, joined by underscores.
    // These names are in the players' saves, so renaming them would leave counts already saved
    // unread.
    EXPECT_EQ(save.getInt("PurchaseCount_gems"), 2);
    EXPECT_EQ(save.getInt("PurchaseCount_gems_tier2"), 1);
}

}  // namespace
