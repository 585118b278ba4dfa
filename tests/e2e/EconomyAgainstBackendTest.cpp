// The economy as the game runs it: the account, its store bridge and the store stand-in against the local
// back end over loopback. Every road of a purchase, the receipts' validation with the store's key, and the
// purchases that are finished later.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "LocalBackendClient.h"
#include "ReceivedCalls.h"
#include "account/ExecuteResult.h"
#include "account/GameEngineItemDefinition.h"
#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/GameEngineStore.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "backend/BackendServer.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "game/GameRegistration.h"
#include "kit/EngineHarness.h"
#include "kit/StoredReadOnly.h"
#include "match_screens/SlamDunkManager.h"
#include "sdk/playfab/PlayFabClient.h"
#include "sdk/playfab/PlayFabEconomy.h"
#include "sdk/store/LocalBillingService.h"
#include "services/GameEngineInAppPurchase.h"

namespace backend = courtrover::backend;
using courtrover::GameEnginePlayerAccountPurchaseRequest;
using courtrover::PlayerAccount;
using engine::Json;
using store::PurchaseOutcome;

namespace {

using Request = GameEnginePlayerAccountPurchaseRequest;

std::vector<store::Product> Products() {
    return {{"courtrover.iap.gems_small", "USD", "1.99", "$1.99"},
            {"courtrover.iap.gems_large", "USD", "9.99", "$9.99"},
            {"courtrover.iap.dailydeal", "USD", "2.99", "$2.99"},
            {"courtrover.iap.goldendunks", "USD", "1.99", "$1.99"}};
}

// Each call makes a separate store with a key of its own. A second one sells the same products,
// yet its receipts are signed with a key the test's back end was not given.
std::shared_ptr<store::LocalBillingService> MakeStore() {
    store::LocalBillingOptions options;
    options.products = Products();
    return store::LocalBillingService::Create(options);
}

// The store every test's back end trusts; making a key pair takes a while, so the run shares it.
std::shared_ptr<store::LocalBillingService> TrustedStore() {
    // Made on the first call and kept until the process ends, so its confirmed tokens pile up from
    // test to test. Tests therefore compare with a count taken beforehand, and a purchase left
    // unconfirmed would upset the later tests that expect none.
    static const auto trusted = MakeStore();
    return trusted;
}

// A store that alters the purchase data of every receipt it delivers, its signature left as it was.
class TamperingStore final : public store::BillingService, store::BillingListener {
public:
    explicit TamperingStore(std::shared_ptr<store::LocalBillingService> inner) : inner_(std::move(inner)) {}
    // Puts itself between the two sides: the caller's listener is kept here and the inner store
    // reports to this object instead. The listener is kept first, so that a callback made during
    // the inner Connect already finds it.
    void Connect(store::BillingListener* listener) override {
        listener_ = listener;
        inner_->Connect(this);
    }
    bool IsConnected() const override { return inner_->IsConnected(); }
    void Disconnect() override { inner_->Disconnect(); }
    void QueryProducts(const std::vector<std::string>& ids) override { inner_->QueryProducts(ids); }
    void Buy(const std::string& productId) override { inner_->Buy(productId); }
    void Confirm(const std::string& token) override { inner_->Confirm(token); }
    void Poll(double now) override { inner_->Poll(now); }

    void OnConnected(bool available) override { listener_->OnConnected(available); }
    void OnProductsAvailable(const std::vector<store::Product>& products) override {
        listener_->OnProductsAvailable(products);
    }
    void OnPurchaseFailed(const store::PurchaseFailure& failure) override {
        listener_->OnPurchaseFailed(failure);
    }
    // Works on a copy, as the purchase belongs to the inner store. The purchase data lies three
    // levels deep: the receipt is JSON, its "Payload" is a string of JSON, and the "json" in that
    // is a string again. Each level is parsed on the way in and dumped on the way out.
    void OnPurchaseUpdated(const store::Purchase& purchase) override {
        store::Purchase altered = purchase;
        Json receipt = Json::parse(purchase.receipt);
        Json payload = Json::parse(receipt["Payload"].get<std::string>());
        std::string data = payload["json"];
        // Both names have ten characters, so the data keeps its length. The name has to be there:
        // find would otherwise give npos and replace would throw, so only purchases of the small
        // gems can pass through this store.
        data.replace(data.find("gems_small"), 10, "gems_large");
        payload["json"] = data;
        // The payload's "signature" is carried over untouched, so it still belongs to the data
        // before the change and the two no longer match.
        receipt["Payload"] = payload.dump();
        altered.receipt = receipt.dump();
        listener_->OnPurchaseUpdated(altered);
    }

private:
    std::shared_ptr<store::LocalBillingService> inner_;
    // Not owned, and null until Connect. The callbacks use it without a check, so Connect has to
    // come before anything that makes the inner store report.
    store::BillingListener* listener_ = nullptr;
};

// An offer of the shipped shops as the shop would hand it to a purchase, from the shop's own store: paid in
// a currency, or with an in-app product when the currency is empty.
std::shared_ptr<courtrover::GameEngineShopItem> Offer(const char* shop, const char* uid, const char* item,
                                                      const char* currency, int32_t amount,
                                                      const char* inApp = "") {
    auto offer = std::make_shared<courtrover::GameEngineShopItem>();
    offer->UID = uid;
    offer->ItemId = item;
    offer->storeID = shop;
    offer->shop = std::make_shared<courtrover::GameEngineShop>(courtrover::GameEngineShop{shop, shop});
    offer->price.emplace();
    // Looks at the first character: "GM" gives a price in currency, "" gives none. The in-app flag
    // below is set the same way, so a caller fills one of the two and leaves the other empty.
    offer->price->purchaseWithVirtualCurrency = *currency != 0;
    offer->price->purchaseAble = true;
    // Without a currency the id keeps its default value instead of becoming an empty text.
    if (*currency) offer->price->purchaseCurrencyID = currency;
    offer->price->purchasePrice = amount;
    offer->price->purchaseWithInApp = *inApp != 0;
    offer->price->purchaseInApp = inApp;
    offer->price->source = courtrover::GameEngineItemPrice::Source::Shop;
    return offer;
}

// Gives each test a back end of its own and a player of its own, while the trusted store is shared
// by the run. A new player starts with 50 GM, 1000 CN and 3 SD, and the numbers expected in the
// tests are counted from there.
class EconomyAgainstBackend : public testing::Test {
protected:
    void SetUp() override {
        courtrover::game::RegisterGame();
        billing = TrustedStore();
        ASSERT_NE(billing, nullptr);
        backend::BackendOptions options;
        options.titleId = e2e::kTitleId;
        // Only the trusted store's public key is handed over. This is what makes a receipt from
        // any other MakeStore() store fail its validation.
        options.receiptPublicKeys = {billing->PublicKeyPem()};
        // The fixture keeps its own pointer to this clock, so a test can move it while the server
        // runs, as the slam-dunk test does.
        options.matchClock = playClock;
        std::string error;
        server = backend::BackendServer::Start(options, &error);
        ASSERT_TRUE(server) << error;
        account = PlayerAccount::Instance();
        e2e::PointAccountAt(*account, server->BaseUrl(), 5);
        account->buildValues.catalogVersion = "dev-1";
        bridge = courtrover::GameEngineInAppPurchase::Instance();
        bridge->SetBillingService(billing);
        const auto framesUntil = [this](const std::function<bool()>& condition) {
            return FramesUntil(condition);
        };
        // The running test's name is part of the device id, so two tests of this fixture never
        // sign in as the same device.
        e2e::SignInWithDevice(
            *account,
            "economy-device-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()),
            framesUntil);
        playerId = account->userProfile.userPlayerAccountID;

        // What the login brings: the title data (its stores), the catalog and the stores, the economy.
        ASSERT_NO_FATAL_FAILURE(e2e::ReceiveTitleDataAndCatalog(*account, framesUntil));
        // The store answers through callbacks while frames run, so a purchase started right after
        // the login could come before its product is known. The daily deal stands for the whole
        // list here.
        ASSERT_TRUE(
            FramesUntil([&] { return bridge->isProductReadyForPurchase("courtrover.iap.dailydeal"); }));
        ReloadEconomy();
    }
    // The clock the back end judges a slam-dunk attempt's length by; the real one otherwise.
    std::shared_ptr<backend::ManualClock> playClock =
        std::make_shared<backend::ManualClock>(backend::SystemClock().NowMilliseconds());

    // The one place where this fixture's waiting limits are set. Replies are handled while frames
    // step, so a test has to wait through here; blocking the thread would keep the awaited reply
    // from being handled.
    bool FramesUntil(const std::function<bool()>& condition) {
        return e2e::FramesUntil(harness, condition, std::chrono::seconds(20), std::chrono::milliseconds(1));
    }

    // Success and failure both end the wait, so this proves only that the reload has ended. A
    // reload that failed shows in the balances a test checks afterwards.
    void ReloadEconomy() {
        bool done = false;
        account->UpdateUserEconomy(
            account->userProfile, [&](const auto&) { done = true; }, [&](const auto&) { done = true; });
        ASSERT_TRUE(FramesUntil([&] { return done; }));
    }

    // Runs a purchase to its end, whatever the end is; callers read the outcome from
    // request->result. EXPECT is used because the function returns a value, which GoogleTest's
    // ASSERT macros do not allow.
    std::shared_ptr<Request> Purchase(std::shared_ptr<Request> request) {
        bool done = false;
        request->onDone = [&](Request&) { done = true; };
        account->PurchaseItem(nullptr, request);
        EXPECT_TRUE(FramesUntil([&] { return done; })) << "the purchase did not end";
        // The callback holds a reference to the local done. The request lives on after this
        // return, so a later call would write to a variable that is gone.
        request->onDone = nullptr;
        return request;
    }

    // Gives null for an id that Items does not know. The kit_home check and the forged item both
    // depend on that.
    courtrover::GameEngineItemDefinition* Definition(const std::string& id) {
        return courtrover::Items::Instance()->GetItemDefinitionByID(id);
    }

    // The back end's own numbers, read from its store.
    int64_t StoredBalance(const std::string& currency) {
        playfab::GetUserInventoryRequest request;
        std::optional<playfab::GetUserInventoryResult> answer;
        // The answer goes into the local variable only, so the account's own balance plays no part
        // in what is returned. No error callback is given: a failed call leaves the answer empty,
        // and the wait then fails the test.
        playfab::GetUserInventory(*account->playFabClient, request,
                                  [&](const auto& result) { answer = result; }, {});
        EXPECT_TRUE(FramesUntil([&] { return answer.has_value(); }));
        // Minus one stands for no answer. No test expects a negative balance, so it cannot pass
        // for a real number.
        return answer && answer->VirtualCurrency ? answer->VirtualCurrency->at(currency) : -1;
    }
    std::vector<std::string> StoredItems() {
        std::optional<playfab::GetUserInventoryResult> answer;
        playfab::GetUserInventory(*account->playFabClient, {}, [&](const auto& result) { answer = result; },
                                  {});
        EXPECT_TRUE(FramesUntil([&] { return answer.has_value(); }));
        // A missing inventory gives an empty list. The order is the back end's, so a test that
        // expects several items compares them without regard to order.
        std::vector<std::string> items;
        if (answer && answer->Inventory)
            for (const auto& item : *answer->Inventory)
                items.push_back(item.ItemId);
        return items;
    }
    std::vector<std::string> StoredEvents() {
        // Reads the server's store directly in this process, with no call over the network. The
        // read transaction is closed on return, so polling this from FramesUntil opens a fresh one
        // each time and sees events written in between.
        auto store = server->GetStore().BeginRead();
        std::vector<std::string> names;
        for (const backend::PlayerEvent& event : store.PlayerEvents(playerId))
            names.push_back(event.eventName);
        return names;
    }

    // The reports of "PurchaseResult" as they reached the back end.
    void RecordPurchaseResults() { received.Record(server->Functions(), {"PurchaseResult"}); }
    // Holds only calls made after RecordPurchaseResults, so a test has to start recording before
    // its purchase.
    std::vector<Json> Reports() const { return received.Of("PurchaseResult"); }

    // Buys by item definition, with no store item or shop offer set. Which store takes the payment
    // depends on the billing service the bridge holds at that moment.
    std::shared_ptr<Request> BuyProduct(const char* product) {
        auto request = std::make_shared<Request>();
        request->itemDefinition = Definition(product);
        return Purchase(request);
    }

    std::shared_ptr<store::LocalBillingService> billing;
    // Outlives the engine: the client's connections close with it first.
    std::unique_ptr<backend::BackendServer> server;
    testkit::EngineHarness harness;
    PlayerAccount* account = nullptr;
    courtrover::GameEngineInAppPurchase* bridge = nullptr;
    // The key for reading this player's events and read-only data straight from the server's
    // store.
    std::string playerId;
    e2e::ReceivedCalls received;
};

TEST_F(EconomyAgainstBackend, TheLoginsCatalogAndStoresReachTheItemsAndTheFeatures) {
    EXPECT_TRUE(account->didReceiveCatalog);
    // The title data's five stores, the piggy bank's, the three shops' and the promotion's own.
    EXPECT_EQ(account->stores.size(), 10u);
    ASSERT_NE(account->GetStore("CardPacks"), nullptr);
    ASSERT_NE(account->GetStore("Coins"), nullptr);
    EXPECT_EQ(account->GetStore("Coins")->GetStoreItem("CoinPack_Small")->price.purchasePrice, 20)
        << "coins are bought with gems";
    EXPECT_EQ(account->GetStore("Main")->GetStoreItem("avatar_01")->price.purchasePrice, 8);
    EXPECT_NE(dynamic_cast<courtrover::GameEngineItemDefinition*>(Definition("avatar_03")), nullptr);
    EXPECT_EQ(Definition("CharacterPlayer04")->itemName, "Ivo Lasko")
        << "a build definition refilled by the catalog";
    EXPECT_EQ(Definition("kit_home"), nullptr) << "kits are never made";
    EXPECT_EQ(account->GetVirtualCurrencyBalance("CN"), 1000);
    EXPECT_EQ(bridge->GetProductByIdentifier("courtrover.iap.gems_small")->formattedPrice, "$1.99");
}

TEST_F(EconomyAgainstBackend, AStoreItemIsPaidInGemsLoweredAtOnceThenTheBackEndsNumber) {
    // The device believes in more gems than the back end holds: its own number shows until the reload.
    account->SetLocalVirtualCurrencyBalance("GM", 60);
    // Keeps the balance as it stands at each change event, so the order of the two numbers can be
    // checked and not just the last one. The subscription comes after the local balance is set, so
    // the 60 itself is not among them.
    std::vector<int32_t> seen;
    auto changed = PlayerAccount::onVirtualCurrencyChanged.Subscribe(
        [&] { seen.push_back(account->GetVirtualCurrencyBalance("GM")); });
    auto request = std::make_shared<Request>();
    request->storeItem = account->GetStore("Main")->GetStoreItem("avatar_01");
    request = Purchase(request);
    // The event is static and the callback refers to the local vector. It is removed before the
    // first ASSERT, which could leave the test early and the callback behind.
    PlayerAccount::onVirtualCurrencyChanged.Unsubscribe(changed);
    ASSERT_FALSE(request->result.error) << request->result.error->errorMessage;
    EXPECT_EQ(request->result.spent, 8);
    // First the device's own number, 60 - 8 = 52, then the back end's after the reload, 50 - 8 =
    // 42.
    EXPECT_THAT(seen, testing::ElementsAre(52, 42));
    EXPECT_EQ(StoredBalance("GM"), 42);
    EXPECT_EQ(Definition("avatar_01")->instancesCount, 1);
}

TEST_F(EconomyAgainstBackend, ShortfallsComeFromTheDeviceTheBackEndOrTheShop) {
    // With nothing on the device the whole price is missing: 4000 - 0 = 4000.
    account->SetLocalVirtualCurrencyBalance("CN", 0);
    auto request = std::make_shared<Request>();
    request->itemDefinition = Definition("CharacterPlayer10");
    request = Purchase(request);
    EXPECT_TRUE(request->result.insufficientFunds) << "the device's check";
    EXPECT_EQ(request->result.insufficientFunds->amountMissing, 4000);

    // Now the device believes it can pay the 4000, so its check lets the purchase through. The
    // back end still holds 1000 and has to refuse it.
    account->SetLocalVirtualCurrencyBalance("CN", 5000);
    request = std::make_shared<Request>();
    request->itemDefinition = Definition("CharacterPlayer10");
    request = Purchase(request);
    ASSERT_TRUE(request->result.insufficientFunds) << "the back end's 1059";
    // A shortfall found by the back end is reported in insufficientFunds alone, so a caller that
    // looks only at error would take this purchase for a success.
    EXPECT_FALSE(request->result.error);

    // The player's real 1000 covers this offer once and leaves 100.
    const auto offer = Offer("PlayerDeal", "pd-marcus", "PlayerDeal_Marcus", "CN", 900);
    request = std::make_shared<Request>();
    request->shopItem = offer;
    request = Purchase(request);
    ASSERT_FALSE(request->result.error);
    EXPECT_FALSE(request->result.insufficientFunds);
    // The first purchase brought the device's balance down. Raising it again gets the second one
    // past the device's check, so that the refusal comes from the shop: 100 is less than 900.
    account->SetLocalVirtualCurrencyBalance("CN", 5000);
    request = std::make_shared<Request>();
    request->shopItem = offer;
    request = Purchase(request);
    EXPECT_TRUE(request->result.insufficientFunds) << "the shop's reply";
    // 1000 - 900 = 100: neither the refused character nor the second try at the offer took
    // anything.
    EXPECT_EQ(StoredBalance("CN"), 100);
}

TEST_F(EconomyAgainstBackend, AForgedPriceCurrencyOrItemIsRefusedAndTheStoredBalancesStay) {
    // More than the forged prices ask for, so the device's own check does not end a purchase
    // before the back end has judged it.
    account->SetLocalVirtualCurrencyBalance("GM", 1000);
    const auto forge = [&](const char* item, const char* currency, int32_t amount) {
        courtrover::GameEngineItemDefinition* definition = Definition(item);
        if (!definition) {
            // An item the device does not know has to be registered first, or there would be
            // nothing to buy. The plain pointer is used after made is out of scope, so it relies
            // on Items keeping the shared pointer it is given.
            auto made = std::make_shared<courtrover::GameEngineItemDefinition>();
            made->itemID = item;
            courtrover::Items::Instance()->AddItem(made);
            definition = made.get();
        }
        // Writes the forged price over the definition's own and marks it as coming from the
        // catalog, so the purchase sends it like a real one.
        definition->price->SetFromVirtualCurrencyPrices(
            engine::OrderedMap<std::string, uint32_t>{{currency, static_cast<uint32_t>(amount)}}, nullptr,
            courtrover::GameEngineItemPrice::Source::Catalog);
        auto request = std::make_shared<Request>();
        request->itemDefinition = definition;
        return Purchase(request);
    };
    struct Case {
        const char* item;
        const char* currency;
        int32_t amount;
        int32_t code;
    };
    // One case for each kind of forgery: a wrong amount in the right currency, a wrong currency,
    // and an item the back end does not have. Each is refused with a code of its own, so a refusal
    // for the wrong reason fails the test.
    for (const Case& c : {Case{"avatar_02", "GM", 1, 1053}, Case{"avatar_02", "CN", 20, 1052},
                          Case{"forged_item", "GM", 1, 1047}}) {
        const auto request = forge(c.item, c.currency, c.amount);
        ASSERT_TRUE(request->result.error) << c.item;
        EXPECT_EQ(request->result.error->playFabError.Error, c.code) << c.item;
    }
    // The starting balances: the 1000 GM set above existed on the device only.
    EXPECT_EQ(StoredBalance("GM"), 50);
    EXPECT_EQ(StoredBalance("CN"), 1000);
    EXPECT_TRUE(StoredItems().empty());
}

// The account's two roads to a free gift: its purchase is refused as a wrong price, and its grant comes once;
// the second grant ends without an instance and without an error.
TEST_F(EconomyAgainstBackend, AFreeGiftIsRefusedAsAPurchaseAndGrantedOnce) {
    ASSERT_NE(Definition("welcome_gift"), nullptr);
    // The ordinary purchase road, with no price set by the test, is refused with the same code as
    // the forged amount in the test above.
    const auto bought = BuyProduct("welcome_gift");
    ASSERT_TRUE(bought->result.error);
    EXPECT_EQ(bought->result.error->playFabError.Error, 1053);
    EXPECT_TRUE(bought->result.itemInstances.empty());
    EXPECT_EQ(StoredBalance("CN"), 1000);

    // Each call makes a fresh request, so the second grant cannot pass by showing the first one's
    // instances. The callback says only that the grant has ended; whether anything was given has
    // to be read from the result.
    const auto grant = [&] {
        auto request = std::make_shared<Request>();
        request->product = courtrover::GameEngineInAppPurchaseProduct{"welcome_gift", ""};
        bool done = false;
        account->GrantItem(request, [&] { done = true; });
        EXPECT_TRUE(FramesUntil([&] { return done; })) << "the grant did not end";
        return request;
    };
    const auto first = grant();
    EXPECT_FALSE(first->result.error);
    ASSERT_EQ(first->result.itemInstances.size(), 1u);
    EXPECT_EQ(first->result.itemInstances[0]->itemDefinition, Definition("welcome_gift"));
    // 1000 and the gift's 250. The second grant below leaves the same number, where a repeated one
    // would make it 1500.
    EXPECT_EQ(account->GetVirtualCurrencyBalance("CN"), 1250) << "the reply's inventory";
    const auto second = grant();
    EXPECT_FALSE(second->result.error);
    EXPECT_TRUE(second->result.itemInstances.empty());
    EXPECT_EQ(account->GetVirtualCurrencyBalance("CN"), 1250);
    EXPECT_EQ(StoredBalance("CN"), 1250);
    EXPECT_EQ(StoredItems(), std::vector<std::string>{"welcome_gift"});
}

TEST_F(EconomyAgainstBackend, AShopPurchaseWhoseReplyIsLostAfterTheCommitIsResentAndPaidOnce) {
    backend::Misbehaviour drop;
    // Exactly one reply is lost, and only after the purchase has been stored. The resend then
    // meets a purchase that is already paid, which is the case where a careless back end would
    // charge twice.
    drop.dropAfterCommitTimes = 1;
    server->Misbehave("ShopPurchase", drop);
    const auto offer = Offer("DailyDeals", "dd-coins", "DailyDeal_CoinPack", "GM", 20);
    // Starts at three so that a double count would show: one purchase leaves 2, two would leave 1.
    offer->PurchasesLeft = 3;
    auto request = std::make_shared<Request>();
    request->shopItem = offer;
    request = Purchase(request);
    ASSERT_FALSE(request->result.error) << request->result.error->errorMessage;
    EXPECT_EQ(offer->PurchasesLeft, 2) << "the first send's reply, from the store";
    // 50 - 20 = 30 and 1000 + 500 = 1500. Paid twice, the gems would stand at 10 and the coins at
    // 2000.
    EXPECT_EQ(StoredBalance("GM"), 30);
    EXPECT_EQ(StoredBalance("CN"), 1500);
    EXPECT_EQ(account->GetVirtualCurrencyBalance("GM"), 30);
}

TEST_F(EconomyAgainstBackend, AnInAppOfferIsPaidInTheStoreValidatedAndGrantedOnce) {
    // Has to come before the purchase, as reports sent earlier are not recorded.
    RecordPurchaseResults();
    const auto offer =
        Offer("DailyDeals", "dd-starter", "DailyDeal_StarterBundle", "", 0, "courtrover.iap.dailydeal");
    // The store is shared with the other tests, so only the growth of this list says anything
    // about this purchase.
    const size_t confirmedBefore = billing->ConfirmedTokens().size();
    auto request = std::make_shared<Request>();
    request->shopItem = offer;
    request = Purchase(request);
    ASSERT_FALSE(request->result.error) << request->result.error->errorMessage;
    std::vector<std::string> granted;
    // The result may hold empty instances, which are left out before the ids are compared.
    for (const auto& instance : request->result.itemInstances)
        if (instance) granted.push_back(instance->itemDefinition->itemID);
    // The result names the bundle first and then its contents, in this order. The stored inventory
    // below is compared without order.
    EXPECT_THAT(granted,
                testing::ElementsAre("DailyDeal_StarterBundle", "CharacterPlayer05", "ClothBallStreet"));
    EXPECT_THAT(StoredItems(), testing::UnorderedElementsAre("DailyDeal_StarterBundle", "CharacterPlayer05",
                                                             "ClothBallStreet"))
        << "the paid product was spent on the offer";
    EXPECT_EQ(StoredBalance("CN"), 2000);
    EXPECT_EQ(billing->ConfirmedTokens().size(), confirmedBefore + 1);
    EXPECT_TRUE(billing->Unconfirmed().empty());
    const std::vector<Json> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["Error"], false);
    EXPECT_EQ(reports[0]["ProductID"], "courtrover.iap.dailydeal");
}

TEST_F(EconomyAgainstBackend, AGenuineReceiptGrantsOnceAndUsedAgainIsConfirmedAway) {
    auto request = BuyProduct("courtrover.iap.gems_small");
    ASSERT_FALSE(request->result.error) << request->result.error->errorMessage;
    // The pack adds 100 to the starting 50.
    EXPECT_EQ(StoredBalance("GM"), 150);
    EXPECT_TRUE(billing->Unconfirmed().empty());

    // A purchase the store delivers while no request waits, whose receipt was validated before: the
    // replay from the main menu hears 1022 and confirms it.
    billing->Buy("courtrover.iap.gems_small");
    ASSERT_TRUE(FramesUntil([&] { return bridge->HasFinishedPendingTransactions(); }));
    // The first purchase was already confirmed away, so the one kept here is the new one. With
    // nothing kept, at would throw instead of reading past the end.
    const store::Purchase kept = billing->Unconfirmed().at(0);
    // The receipt's "Payload" is itself a string of JSON, so it is parsed a second time to reach
    // the signed data and its signature.
    const Json receipt = Json::parse(Json::parse(kept.receipt)["Payload"].get<std::string>());
    // Validates the receipt past the account and its bridge, so the back end counts it as used
    // while the store still holds the purchase as unconfirmed.
    playfab::ValidateGooglePlayPurchaseRequest direct;
    direct.ReceiptJson = receipt["json"];
    direct.Signature = receipt["signature"];
    bool validated = false;
    playfab::ValidateGooglePlayPurchase(*account->playFabClient, direct,
                                        [&](const auto&) { validated = true; }, {});
    ASSERT_TRUE(FramesUntil([&] { return validated; }));
    EXPECT_TRUE(account->ProcessPendingPurchases(nullptr));
    ASSERT_TRUE(FramesUntil([&] { return billing->Unconfirmed().empty(); }));
    // 50 + 100 + 100 = 250 for two purchases. Had the replay granted once more, it would be 350.
    EXPECT_EQ(StoredBalance("GM"), 250) << "granted by the first validation only";
}

TEST_F(EconomyAgainstBackend, AReceiptOfAlteredDataOrAnotherStoresKeyIsRefusedAndConfirmed) {
    // The two rounds fail for different reasons. In the first the key is the trusted one but the
    // data was changed after signing; in the second the data is intact but the back end does not
    // have the key.
    for (const bool altered : {true, false}) {
        const auto other = altered ? TrustedStore() : MakeStore();
        std::shared_ptr<store::BillingService> used;
        if (altered) {
            used = std::make_shared<TamperingStore>(other);
        } else {
            used = other;
        }
        // The order matters: the store is swapped first, then the products are added for it, and
        // the purchase waits until it reports itself connected.
        bridge->SetBillingService(used);
        bridge->AddAdditionalProducts();
        ASSERT_TRUE(FramesUntil([&] { return used->IsConnected(); }));
        // Counted on the inner store in both rounds, because TamperingStore passes its
        // confirmations on to it.
        const size_t confirmed = other->ConfirmedTokens().size();
        auto request = BuyProduct("courtrover.iap.gems_small");
        ASSERT_TRUE(request->result.error);
        EXPECT_EQ(request->result.error->playFabError.Error, 1021) << (altered ? "altered" : "another key");
        EXPECT_EQ(other->ConfirmedTokens().size(), confirmed + 1) << "refused for good: confirmed";
    }
    EXPECT_EQ(StoredBalance("GM"), 50);
    // The failure events can reach the back end after the purchase has ended, so they are waited
    // for. Each round leaves one.
    ASSERT_TRUE(FramesUntil([&] { return StoredEvents().size() == 2; }));
    EXPECT_THAT(StoredEvents(), testing::ElementsAre("player_purchase_failed", "player_purchase_failed"));
}

TEST_F(EconomyAgainstBackend, AValidationThatCannotBeReachedLeavesThePurchaseToBeReplayedFromTheMenu) {
    // Kept so that the same session can go on at the right address later in the test.
    const playfab::PlayFabSettings reachable = account->playFabClient->Settings();
    // The Purchase helper is not used here, because the service's address has to change while the
    // purchase is still running.
    auto request = std::make_shared<Request>();
    request->itemDefinition = Definition("courtrover.iap.gems_small");
    bool done = false;
    request->onDone = [&](Request&) { done = true; };
    account->PurchaseItem(nullptr, request);
    // Once the store has the purchase, the service's address stops answering.
    ASSERT_TRUE(FramesUntil([&] { return !bridge->ActiveRequests().empty(); }));
    playfab::PlayFabSettings unreachable = reachable;
    unreachable.baseUrl = "http://127.0.0.1:9";
    account->playFabClient->SetSettings(unreachable);
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    ASSERT_TRUE(request->result.error);
    // No answer from the service, unlike the 1021 of a refused receipt. The receipt was never
    // judged, so the purchase must not be confirmed or the player would lose what he paid for.
    EXPECT_EQ(request->result.error->playFabError.Error, 2);
    EXPECT_EQ(billing->Unconfirmed().size(), 1u) << "left for the store to deliver again";
    // The bridge keeps nothing to replay yet; the purchase is left with the store alone until it
    // is delivered again.
    EXPECT_FALSE(bridge->HasFinishedPendingTransactions());

    // The address is put back before the redelivery, or the replay would fail in the same way as
    // the first validation.
    account->playFabClient->SetSettings(reachable);
    billing->RedeliverUnconfirmed();
    ASSERT_TRUE(FramesUntil([&] { return bridge->HasFinishedPendingTransactions(); }));
    EXPECT_TRUE(account->ProcessPendingPurchases(nullptr));
    ASSERT_TRUE(FramesUntil([&] { return billing->Unconfirmed().empty(); }));
    // 50 + 100 = 150: paid once, granted once, although the purchase was delivered twice.
    EXPECT_EQ(StoredBalance("GM"), 150);
    EXPECT_THAT(StoredItems(), testing::ElementsAre("courtrover.iap.gems_small"));
}

TEST_F(EconomyAgainstBackend, ACancelIsReportedWithoutAFailureEventAndAStoreFailureWithOne) {
    RecordPurchaseResults();
    // The outcome has to be scripted before the purchase that is to meet it.
    billing->ScriptPurchase({PurchaseOutcome::Kind::Cancel, 0.2});
    auto request = BuyProduct("courtrover.iap.gems_large");
    ASSERT_TRUE(request->result.error);
    EXPECT_EQ(request->result.error->playFabError.Error, 20000);
    EXPECT_TRUE(request->result.userCancelled);
    // An event that should not come cannot be waited for, so thirty frames give a wrong one the
    // time to arrive. The report of the purchase gets the same time.
    harness.StepFrames(30);
    {
        const std::vector<Json> reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0]["Error"], true);
        EXPECT_EQ(reports[0]["ErrorCode"], 20000);
    }
    EXPECT_TRUE(StoredEvents().empty());

    billing->ScriptPurchase({PurchaseOutcome::Kind::Fail, 0.2, 0, "Card declined"});
    request = BuyProduct("courtrover.iap.gems_large");
    // The player reads the reason's text, not the store's own words.
    EXPECT_EQ(request->result.error->errorMessage, "PAYMENT DECLINED");
    ASSERT_TRUE(FramesUntil([&] { return !StoredEvents().empty(); }));
    // Exactly one event for the whole test, so the cancel has not added a late one either.
    EXPECT_THAT(StoredEvents(), testing::ElementsAre("player_purchase_failed"));
    EXPECT_EQ(StoredBalance("GM"), 50);
}

}  // namespace

namespace {

// A slam-dunk visit: one attempt paid on the back end, its prize stored once whatever the reward call says
// of gold and variant, and golden attempts bought for real money.
TEST_F(EconomyAgainstBackend, ASlamDunkAttemptIsPaidOnceAndItsPackStoredOnce) {
    courtrover::SlamDunkManager* slamDunk = courtrover::SlamDunkManager::Instance();
    ASSERT_EQ(account->GetVirtualCurrencyBalance("SD"), 3);
    // Empty until one of the two callbacks runs, then true or false for which one it was. The wait
    // therefore ends on a failure too, and not only at the time limit.
    std::optional<bool> prepared;
    slamDunk->PrepareSlamDunk([&] { prepared = true; }, [&] { prepared = false; });
    ASSERT_TRUE(FramesUntil([&] { return prepared.has_value(); }));
    EXPECT_TRUE(*prepared);

    courtrover::SlamDunkManager::SlamDunkSetup setup;
    setup.tier = 1;
    setup.prizeIndex = 0;
    setup.dunkAnimations = std::vector<int32_t>{-997, -996, -995, -994, -993};
    // Two levels with different meanings: the outer one says that the callback came, the inner one
    // whether there is an attempt. Waiting looks at the outer, the ASSERT after it at the inner.
    std::optional<std::optional<courtrover::SlamDunkAttempt>> attempt;
    slamDunk->SlamDunkStarted(false, setup, [&](const auto& started) { attempt = started; });
    ASSERT_TRUE(FramesUntil([&] { return attempt.has_value(); }));
    ASSERT_TRUE(attempt->has_value());
    EXPECT_EQ(StoredBalance("SD"), 2) << "one attempt paid";
    EXPECT_EQ(account->GetVirtualCurrencyBalance("SD"), 2);
    // The attempt's five dunks and their pauses take their time before any prize can be claimed.
    playClock->AdvanceSeconds(20);

    // Claimed golden and another variant: the prize still comes from the normal table's kept variant.
    for (int i = 0; i < 2; ++i) {
        // Nested like the attempt above: the outer level is the reply, the inner one the packs.
        // Both rounds claim the same attempt and have to be given the same single pack.
        std::optional<std::optional<std::vector<courtrover::CardPack>>> packs;
        slamDunk->RewardPrize(true, 3, 2, "client-uid", *attempt,
                              [&](const auto& reward) { packs = reward; });
        ASSERT_TRUE(FramesUntil([&] { return packs.has_value(); }));
        ASSERT_TRUE(packs->has_value());
        ASSERT_EQ((*packs)->size(), 1u);
        EXPECT_EQ((**packs)[0].SubType, "Gold");
        ASSERT_EQ((**packs)[0].Content.size(), 1u);
        EXPECT_EQ((**packs)[0].Content[0].Amount, 5) << "the normal table's first variant";
    }
    // Read from the server's store, as both replies above carried one pack and could not show a
    // second one being kept.
    EXPECT_EQ(testkit::StoredReadOnly(server->GetStore(), playerId, "CardPacks")["CardPacks"].size(), 1u)
        << "stored once";

    bool finished = false;
    slamDunk->SlamDunkFinished(3, [&] { finished = true; });
    ASSERT_TRUE(FramesUntil([&] { return finished; }));
}

TEST_F(EconomyAgainstBackend, GoldenAttemptsAreSoldForRealMoneyAndCreditedOnce) {
    courtrover::SlamDunkManager* slamDunk = courtrover::SlamDunkManager::Instance();
    const auto offer = slamDunk->GetGoldenSlamDunkConfiguration();
    ASSERT_TRUE(offer);
    // The text comes from the store's product list at the top, so the offer shows the store's
    // price.
    EXPECT_EQ(offer->price, "$1.99");
    EXPECT_EQ(offer->shots, 3);
    EXPECT_TRUE(slamDunk->IsSlamDunkAvailable(true));

    std::optional<bool> purchased;
    slamDunk->PurchaseGoldenSlamDunk(
        nullptr, [&] { purchased = true; }, [&](bool) { purchased = false; });
    ASSERT_TRUE(FramesUntil([&] { return purchased.has_value(); }));
    EXPECT_TRUE(*purchased);
    // The three shots of the offer. Credited by both the purchase and its acknowledgement, it
    // would be 6.
    EXPECT_EQ(StoredBalance("GD"), 3) << "the bundle's golden dunks, once";

    // Without another purchase the acknowledgement is refused and credits nothing.
    std::optional<bool> again;
    // Calls the back end's function directly, with no purchase before it, to show that the
    // acknowledgement alone is worth nothing.
    account->Execute(
        "PurchasedGoldenDunk", Json::object(), [&](const Json&) { again = true; },
        [&](const auto&) { again = false; });
    ASSERT_TRUE(FramesUntil([&] { return again.has_value(); }));
    EXPECT_FALSE(*again);
    EXPECT_EQ(StoredBalance("GD"), 3);
}

}  // namespace
