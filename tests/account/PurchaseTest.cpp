// Every purchase through PurchaseItem: which road a request takes, the virtual-currency road through the
// service's PurchaseItem, the shop road through "ShopPurchase" with its in-app step, grants by "GrantItem",
// and the event of a failed purchase.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "account/GameEngineStore.h"
#include "kit/CallersPart.h"
#include "kit/CaseNames.h"

using accounttest::EconomyFixture;
using courtrover::GameEngineItemPrice;
using courtrover::GameEnginePlayerAccountPurchaseRequest;
using courtrover::GameEngineShopItem;
using engine::Json;
using testing::ElementsAre;

namespace {

using Request = GameEnginePlayerAccountPurchaseRequest;

// The price maps decide the road. "RM" marks a real-money price, an empty map makes gift free, and
// relic and coins have no map at all, so they cannot be bought by their definition alone.
const char* kCatalog = R"([
    {"ItemId":"ball","ItemClass":"PlainItem","VirtualCurrencyPrices":{"CN":100}},
    {"ItemId":"gift","ItemClass":"PlainItem","VirtualCurrencyPrices":{}},
    {"ItemId":"gems","ItemClass":"PlainItem","VirtualCurrencyPrices":{"RM":199}},
    {"ItemId":"deal","ItemClass":"PlainItem","VirtualCurrencyPrices":{"RM":299}},
    {"ItemId":"relic","ItemClass":"PlainItem"},
    {"ItemId":"coins","ItemClass":"PlainItem"}
])";

// Sets up a signed-in player with a catalog, a store and known balances. The tests change what the
// request holds and what the back end answers.
class Purchases : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SignIn();
        ApplyCatalog(Json::parse(kCatalog));
        // Forgets the calls made while signing in and applying the catalog, because later tests
        // compare the whole list of bridge calls.
        bridge.calls.clear();
        account->userProfile.userVirtualCurrency = {{"CN", 500}, {"GM", 10}};
        store = account->AddStore("Main");
        // The store asks 4 GM for ball where the catalog asks 100 CN, so the amount paid shows
        // which price was used.
        account->UpdateStore(*store, engine::FromJson<playfab::GetStoreItemsResult>(Json::parse(R"({"Store":[
            {"ItemId":"ball","VirtualCurrencyPrices":{"GM":4}},
            {"ItemId":"gems","VirtualCurrencyPrices":{"RM":199}}]})")));
        // Answers the reload that follows a purchase. 321 CN and 5 GM match none of the sums
        // worked out on the device, so a test can tell the back end's balance from the lowered
        // one.
        Answer(
            "GetPlayerCombinedInfo",
            Data(Json::parse(
                R"({"PlayFabId":"PLAYER1","InfoResultPayload":{"UserVirtualCurrency":{"CN":321,"GM":5}}})")));
    }

    // Builds an offer for coins. An empty currency or an empty product leaves that way of paying
    // out of the price, and the catalog has no price for coins to fall back on.
    static std::shared_ptr<GameEngineShopItem> Offer(const char* currency, int32_t amount,
                                                     const char* inApp = "") {
        auto offer = std::make_shared<GameEngineShopItem>();
        offer->ItemId = "coins";
        offer->UID = "offer-1";
        offer->storeID = "Main";
        // An offer only points at its shop: the shop is held here.
        static const auto shop =
            std::make_shared<courtrover::GameEngineShop>(courtrover::GameEngineShop{"Main", "DailyDeals"});
        offer->shop = shop;
        GameEngineItemPrice price;
        if (*currency) {
            price.purchaseWithVirtualCurrency = true;
            price.purchaseCurrencyID = currency;
            price.purchaseAble = true;
            price.purchasePrice = amount;
        }
        if (*inApp) {
            price.purchaseWithInApp = true;
            price.purchaseInApp = inApp;
        }
        price.source = GameEngineItemPrice::Source::Shop;
        offer->price = price;
        return offer;
    }

    // One item instance as the back end lists it. The unit price matters on the shop road, where
    // the balance is lowered by what the granted items cost.
    static Json Granted(const char* item, const char* id, uint32_t price) {
        return {{"ItemId", item}, {"ItemInstanceId", id}, {"UnitPrice", price}};
    }

    std::shared_ptr<courtrover::GameEngineStore> store;
};

// Which road a request takes, told by the first request it sends (or none).
struct RoadCase {
    // Empty strings in a row mean that this part of the request is left unset, or for firstCall
    // that nothing may be sent.
    const char* definition;
    const char* storeItem;
    bool shopItem;
    const char* firstCall;
};
class Dispatch : public Purchases, public testing::WithParamInterface<RoadCase> {};

// Fills a request with several things that could be bought at once and looks at the first call
// sent, since each road opens with a different one.
TEST_P(Dispatch, TheFirstRuleThatHoldsChoosesTheRoad) {
    const RoadCase& c = GetParam();
    auto request = std::make_shared<Request>();
    if (*c.definition) request->itemDefinition = Definition(c.definition);
    if (*c.storeItem) request->storeItem = store->GetStoreItem(c.storeItem);
    if (c.shopItem) request->shopItem = Offer("CN", 100);
    // Each road gets an answer, and the two virtual-currency ones are answered with a refusal,
    // because nothing after the first request matters here.
    Answer("PurchaseRequest", Reply(Json{{"UID", "x"}}));
    Answer("PurchaseItem", ServiceError(1000, "InvalidParams", "stop here"));
    Answer("ShopPurchase", Reply(Json{{"InsufficientFunds", true}}));
    account->PurchaseItem(nullptr, request);
    harness.StepFrames(10);
    const auto names = SentNames();
    // No rule holds, so the request is refused on the device: the error is set on the result and
    // the back end hears nothing.
    if (!*c.firstCall) {
        EXPECT_TRUE(names.empty());
        ASSERT_TRUE(request->result.error);
        EXPECT_EQ(request->result.error->playFabError.Error, 1039);
        EXPECT_EQ(request->result.error->errorMessage, "Item is not purchasable");
        return;
    }
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), c.firstCall);
}

// The rows overlap on purpose. The first one also has a CN definition and a shop offer, yet the
// real-money store item wins; the third has three prices in virtual currency, and the shop's offer
// goes first.
INSTANTIATE_TEST_SUITE_P(
    Table, Dispatch,
    testing::Values(RoadCase{"ball", "gems", true, "PurchaseRequest"},  // a real-money store item first
                    RoadCase{"gems", "ball", true, "PurchaseRequest"},  // then a real-money definition
                    RoadCase{"ball", "ball", true, "ShopPurchase"},     // then the shop's offer
                    RoadCase{"relic", "ball", false, "PurchaseItem"},   // the store item's virtual price
                    RoadCase{"ball", "", false, "PurchaseItem"},        // the definition's own
                    RoadCase{"gift", "", false, "PurchaseItem"},        // a free definition
                    RoadCase{"relic", "", false, ""}, RoadCase{"", "", false, ""}),
    testkit::CaseIndex());

// Definition, store item and shop offer name three different products, so the announcement shows
// which one ends up in which field.
TEST_F(Purchases, AStoreItemForRealMoneyIsAnnouncedWithTheOfferAndTheStoreItem) {
    Answer("PurchaseRequest", Reply(Json{{"UID", "x"}}));
    auto request = std::make_shared<Request>();
    request->itemDefinition = Definition("ball");
    request->storeItem = store->GetStoreItem("gems");
    request->shopItem = Offer("CN", 100);
    account->PurchaseItem(nullptr, request);
    ASSERT_TRUE(harness.StepUntil([&] { return !BodiesSentTo("PurchaseRequest").empty(); }, 100));
    // The account gives the request its UID on the way, and the same UID has to reach the back
    // end.
    ASSERT_TRUE(request->UID);
    // The store item's product is the one bought.
    EXPECT_EQ(testkit::CallersPart(BodiesSentTo("PurchaseRequest").at(0)),
              R"({"Agent":"client","FunctionName":"PurchaseRequest","FunctionArgument":{"UID":")" +
                  *request->UID + R"(","ItemID":"gems","ShopItemID":"coins","StoreItemID":"gems",)");
}

// The balance changes twice: lowered on the device as soon as the purchase succeeds, then replaced
// by the number from the reload.
TEST_F(Purchases, TheStoresPriceIsPaidAndTheLocalBalanceLowersUntilTheBackEndsArrives) {
    std::vector<int32_t> gemsSeen;
    // The event is static and the handler refers to locals of this test, so it has to be
    // unsubscribed before they go out of scope.
    auto changed = courtrover::PlayerAccount::onVirtualCurrencyChanged.Subscribe(
        [&] { gemsSeen.push_back(account->GetVirtualCurrencyBalance("GM")); });
    // "unknown" is not in the catalog, so it has no definition to attach to and must not reach the
    // result.
    Answer("PurchaseItem", Data(Json{{"Items", {Granted("ball", "B1", 4), Granted("unknown", "U1", 0)}}}));
    auto request = std::make_shared<Request>();
    request->storeItem = store->GetStoreItem("ball");
    request = Purchase(request);
    courtrover::PlayerAccount::onVirtualCurrencyChanged.Unsubscribe(changed);
    // Price, currency and store ID all come from the store entry; the catalog's 100 CN must not
    // appear.
    EXPECT_EQ(
        Sent("PurchaseItem")[0],
        Json::parse(
            R"({"CatalogVersion":"Main","ItemId":"ball","Price":4,"StoreId":"Main","VirtualCurrency":"GM"})"));
    EXPECT_FALSE(request->result.error);
    EXPECT_EQ(request->result.spent, 4);
    ASSERT_EQ(request->result.itemInstances.size(), 1u) << "items without definition are passed over";
    EXPECT_EQ(request->result.itemInstances[0]->instanceId, "B1");
    EXPECT_EQ(Definition("ball")->instancesCount, 1);
    // The answer brings no event ID, so on this road the account supplies one itself.
    EXPECT_TRUE(request->result.eventUID);
    // 10 - 4 = 6 at once, then the 5 of the reload.
    EXPECT_THAT(gemsSeen, ElementsAre(6, 5)) << "lowered at once, then the back end's number";
    EXPECT_EQ(account->GetVirtualCurrencyBalance("CN"), 321);
    EXPECT_THAT(SentNames(), ElementsAre("PurchaseItem", "GetPlayerCombinedInfo"));
}

// A lack of funds is reported in a field of its own and not as an error, whether the device or the
// back end notices it.
TEST_F(Purchases, ShortOfFundsOnTheDeviceSendsNothingAndTheBackEndsShortfallIsNoError) {
    // One short of ball's price of 100, so the check on the device stops the purchase and reports
    // 100 - 99 = 1 missing.
    account->userProfile.userVirtualCurrency = {{"CN", 99}};
    auto request = std::make_shared<Request>();
    request->itemDefinition = Definition("ball");
    request = Purchase(request);
    EXPECT_TRUE(transport->Requests().empty());
    ASSERT_TRUE(request->result.insufficientFunds);
    EXPECT_EQ(request->result.insufficientFunds->amountMissing, 1);
    EXPECT_FALSE(request->result.error);

    // Exactly the price passes the device's check, so the request goes out and the back end's own
    // refusal can be seen.
    account->userProfile.userVirtualCurrency = {{"CN", 100}};
    Answer("PurchaseItem", ServiceError(1059, "InsufficientFunds", "Insufficient funds"));
    request = std::make_shared<Request>();
    request->itemDefinition = Definition("ball");
    request = Purchase(request);
    ASSERT_TRUE(request->result.insufficientFunds);
    EXPECT_EQ(request->result.insufficientFunds->currency, "CN");
    EXPECT_FALSE(request->result.error);

    // Any other refusal stays an error with its code, and insufficientFunds must then be empty.
    Answer("PurchaseItem", ServiceError(1053, "WrongPrice", "Wrong price"));
    request = std::make_shared<Request>();
    request->itemDefinition = Definition("ball");
    request = Purchase(request);
    ASSERT_TRUE(request->result.error);
    EXPECT_EQ(request->result.error->playFabError.Error, 1053);
    EXPECT_FALSE(request->result.insufficientFunds);
}

// The granted items cost 100 + 50 = 150, so the balance goes from 500 to 350 and then to the
// reload's 321.
TEST_F(Purchases, AShopOfferSendsItsArgumentsAndLowersTheBalanceByWhatTheItemsCost) {
    Answer("ShopPurchase", Reply(Json{{"Items", {Granted("coins", "C1", 100), Granted("ball", "B1", 50)}},
                                      {"EventUID", "event-7"},
                                      {"PurchasesLeft", 2},
                                      {"Success", true}}));
    std::vector<int32_t> coinsSeen;
    auto changed = courtrover::PlayerAccount::onVirtualCurrencyChanged.Subscribe(
        [&] { coinsSeen.push_back(account->GetVirtualCurrencyBalance("CN")); });
    auto request = std::make_shared<Request>();
    request->shopItem = Offer("CN", 150);
    // Set to a number other than the reply's, so that the check below shows the offer was updated.
    request->shopItem->PurchasesLeft = 3;
    request = Purchase(request);
    courtrover::PlayerAccount::onVirtualCurrencyChanged.Unsubscribe(changed);
    // The whole price travels with the request, unused ways of paying included, and its source is
    // written as a name and not as a number.
    EXPECT_EQ(testkit::CallersPart(BodiesSentTo("ShopPurchase").at(0)),
              R"({"Agent":"client","FunctionName":"ShopPurchase","FunctionArgument":{"Store":"Main",)"
              R"("Shop":"DailyDeals","UID":"offer-1","Price":{"purchaseWithVirtualCurrency":true,)"
              R"("purchaseWithRealCurrency":false,"purchaseWithInApp":false,"purchaseCurrencyID":"CN",)"
              R"("purchaseAble":true,"purchaseFree":false,"purchasePrice":150,"purchaseInApp":"",)"
              R"("source":"Shop"},)");
    EXPECT_THAT(coinsSeen, ElementsAre(350, 321));
    // On this road the event ID is the one the reply brings.
    EXPECT_EQ(request->result.eventUID, "event-7");
    EXPECT_EQ(request->shopItem->PurchasesLeft, 2);
    EXPECT_EQ(request->result.itemInstances.size(), 2u);
    EXPECT_FALSE(request->result.error);
}

// Two replies that grant nothing, with different outcomes: success without items is an error,
// while a shortfall is not.
TEST_F(Purchases, ShopRepliesWithoutItemsOrShortOfFunds) {
    Answer("ShopPurchase", Reply(Json{{"Success", true}}));
    auto request = std::make_shared<Request>();
    request->shopItem = Offer("CN", 10);
    request = Purchase(request);
    ASSERT_TRUE(request->result.error);
    // "Success" alone is not trusted: without items the purchase fails, and the message names the
    // offer's UID.
    EXPECT_EQ(request->result.error->playFabError.Error, 1047);
    EXPECT_EQ(request->result.error->errorMessage, "Invalid shop item offer-1");

    // An offer of no shop sends no "Shop".
    Answer("ShopPurchase", Reply(Json{{"InsufficientFunds", true}, {"Success", false}}));
    request = std::make_shared<Request>();
    request->shopItem = Offer("CN", 10);
    // The offer still has its storeID, so "Store" is sent while "Shop" is left out.
    request->shopItem->shop.reset();
    request = Purchase(request);
    EXPECT_EQ(
        testkit::CallersPart(BodiesSentTo("ShopPurchase").at(1)),
        R"({"Agent":"client","FunctionName":"ShopPurchase","FunctionArgument":{"Store":"Main",)"
        R"("UID":"offer-1","Price":{"purchaseWithVirtualCurrency":true,"purchaseWithRealCurrency":false,)"
        R"("purchaseWithInApp":false,"purchaseCurrencyID":"CN","purchaseAble":true,"purchaseFree":false,)"
        R"("purchasePrice":10,"purchaseInApp":"","source":"Shop"},)");
    EXPECT_TRUE(request->result.insufficientFunds);
    EXPECT_FALSE(request->result.error);
    // This covers both purchases of the test. The balance is fetched again after something was
    // granted, so neither of them may cause it.
    EXPECT_TRUE(Sent("GetPlayerCombinedInfo").empty()) << "nothing granted, nothing reloaded";
}

// The shop road's in-app step, with the store bridge answering as the test says.
class InAppOffer : public Purchases {
protected:
    // Prepares answers for every step of the inner store purchase: its announcement, the check of
    // the receipt and the report of its result. A test then needs to add just "ShopPurchase".
    void SetUp() override {
        Purchases::SetUp();
        Answer("PurchaseRequest", Reply(Json{{"UID", "u"}}));
        Answer("PurchaseResult", Reply(Json{{"Recorded", true}}));
        Answer("ValidateGooglePlayPurchase",
               Data(Json{{"Fulfillments", {{{"FulfilledItems", {Granted("deal", "D1", 299)}}}}}}));
    }

    // The store answers the inner purchase: with a receipt, or with the store's error.
    void StoreAnswers(std::optional<int32_t> errorCode) {
        // The inner purchase starts some frames after the outer one, once the back end has asked
        // for it. A failed ASSERT leaves this method alone, not the test that called it.
        ASSERT_TRUE(harness.StepUntil([&] { return bridge.started != nullptr; }, 100));
        // Takes the purchase out of the bridge and clears the slot, so that the next wait sees a
        // new purchase and not this one.
        auto inner = std::exchange(bridge.started, nullptr);
        if (errorCode) {
            inner->result.error = account->FormatError("Cancelled", *errorCode);
            // Of the codes a test may pass, 20000 is the one that also marks the purchase as
            // cancelled by the player.
            inner->result.userCancelled = *errorCode == 20000;
        } else {
            inner->result.purchasedProduct = courtrover::GameEngineInAppPurchasePurchasedProduct{
                R"({"Store":"GooglePlay","Payload":"{\"json\":\"{}\",\"signature\":\"c2ln\"}"})", "deal",
                "USD", "2.99", "token-1"};
            inner->isProcessing = true;
        }
        // Hands the outcome to the account, after which the outer purchase can go on or end.
        account->OnInAppPurchaseDone(inner);
    }

    // The in-app offer bought to its end, the store answering its inner purchase as given.
    std::shared_ptr<Request> BuyOffer(std::optional<int32_t> storeError) {
        // Does not wait inside one helper call, because the store has to be answered while the
        // purchase is still under way.
        auto request = std::make_shared<Request>();
        request->shopItem = Offer("", 0, "deal");
        bool done = false;
        request->onDone = [&](Request&) { done = true; };
        account->PurchaseItem(nullptr, request);
        StoreAnswers(storeError);
        EXPECT_TRUE(harness.StepUntil([&] { return done; }, 300));
        // The callback refers to the local flag, and the request lives on after this method
        // returns, so the callback is removed first.
        request->onDone = nullptr;
        return request;
    }
};

// The same offer is asked for twice: the first answer demands the store purchase, and the second,
// once that is paid, grants the item.
TEST_F(InAppOffer, IsPaidInTheStoreThenAskedForAgainWithoutASecondStorePurchase) {
    int asks = 0;
    Answer("ShopPurchase", [&](const Json&) {
        return ++asks == 1 ? Reply(Json{{"RequiresInApp", true}})
                           : Reply(Json{{"Items", {Granted("coins", "C9", 0)}}, {"Success", true}});
    });
    const auto request = BuyOffer(std::nullopt);
    EXPECT_FALSE(request->result.error);
    EXPECT_EQ(request->result.itemInstances.at(0)->instanceId, "C9");
    // The order matters: the receipt is validated and the result reported before the offer is
    // asked for again, and balances are reloaded last.
    EXPECT_THAT(SentNames(), ElementsAre("ShopPurchase", "PurchaseRequest", "ValidateGooglePlayPurchase",
                                         "PurchaseResult", "ShopPurchase", "GetPlayerCombinedInfo"));
    // One entry shows that the second "ShopPurchase" did not start another payment. The token
    // confirmed below is the one from the receipt.
    EXPECT_EQ(bridge.calls, std::vector<std::string>{"PurchaseProduct"});
    EXPECT_EQ(bridge.confirmed, std::vector<std::string>{"token-1"});
    // The inner purchase buys the product "deal", but it is announced with the item of the offer
    // it pays for.
    EXPECT_EQ(Sent("PurchaseRequest")[0]["FunctionArgument"]["ShopItemID"], "coins");
}

TEST_F(InAppOffer, ASecondRequestForTheProductOrACancelledStoreEndsTheOuterPurchase) {
    // Every "ShopPurchase" gets this answer, so the back end demands the store purchase again even
    // after it was made.
    Answer("ShopPurchase", Reply(Json{{"RequiresInApp", true}}));
    auto request = BuyOffer(std::nullopt);
    ASSERT_TRUE(request->result.error);
    // The second demand ends the purchase with an error. Following it would charge the player
    // again, and could go on without end.
    EXPECT_EQ(request->result.error->playFabError.Error, 1093);
    EXPECT_EQ(request->result.error->errorMessage, "Purchase failed or cancelled");
    EXPECT_EQ(bridge.calls.size(), 1u) << "one store purchase";

    // The inner purchase's code and its cancel mark are both passed on to the outer request, so
    // the caller sees a cancel and not a plain failure.
    request = BuyOffer(20000);
    ASSERT_TRUE(request->result.error);
    EXPECT_EQ(request->result.error->playFabError.Error, 20000);
    EXPECT_TRUE(request->result.userCancelled);

    // The catalog has no such product, so the purchase ends with an error before the store is
    // involved; nothing answers the bridge here.
    request = std::make_shared<Request>();
    request->shopItem = Offer("", 0, "no-such-product");
    request = Purchase(request);
    EXPECT_EQ(request->result.error->playFabError.Error, 1047);
}

// "GrantedItems" holds instance IDs alone. The instance itself is found by ID in the inventory the
// same reply delivers, so that has to be applied first. Of G1 and G2, the first is taken.
TEST_F(Purchases, GrantItemTakesTheFirstGrantedInstanceFromTheRebuiltInventory) {
    Answer("GrantItem", Reply(Json{{"GrantedItems", {{{"ItemInstanceID", "G1"}}, {{"ItemInstanceID", "G2"}}}},
                                   {"UserInventory",
                                    {{"Inventory", {Granted("gems", "G1", 0), Granted("gems", "G2", 0)}}}}}));
    auto request = std::make_shared<Request>();
    request->product = courtrover::GameEngineInAppPurchaseProduct{"gems", "$1.99"};
    bool done = false;
    account->GrantItem(request, [&] { done = true; });
    ASSERT_TRUE(harness.StepUntil([&] { return done; }, 100));
    EXPECT_EQ(Sent("GrantItem")[0]["FunctionArgument"]["Item"], "gems");
    ASSERT_EQ(request->result.itemInstances.size(), 1u);
    EXPECT_EQ(request->result.itemInstances[0]->instanceId, "G1");

    // The event about a missing instance depends on this switch in the title data, so both have to
    // be there before the second grant.
    account->titleData.emplace();
    account->titleData->Debugging.SendEventOnClientError = true;
    Answer("GrantItem", Reply(Json{{"GrantedItems", Json::array()}}));
    Answer("WritePlayerEvent", Data(Json{{"EventId", "e"}}));
    request = std::make_shared<Request>();
    request->product = courtrover::GameEngineInAppPurchaseProduct{"gems", "$1.99"};
    done = false;
    account->GrantItem(request, [&] { done = true; });
    ASSERT_TRUE(harness.StepUntil([&] { return done; }, 100));
    // The event goes out on its own and done() does not wait for it, hence the extra frames.
    harness.StepFrames(3);
    // An empty grant leaves the request without an error and without items. A caller has to look
    // at itemInstances to notice it; the event is where the reason is written.
    EXPECT_FALSE(request->result.error);
    EXPECT_TRUE(request->result.itemInstances.empty());
    ASSERT_EQ(Sent("WritePlayerEvent").size(), 1u);
    EXPECT_EQ(Sent("WritePlayerEvent")[0]["Body"],
              Json::parse(R"({"ItemID":"gems","Error":"No item instance returned on grant item"})"));
}

// Writes the event twice from one request, first as a failure and then as a cancel, and expects
// just the first to be sent.
TEST_F(Purchases, AFailedPurchaseEventNamesTheProductErrorSessionAndBuild) {
    auto& hooks = courtrover::PlayerAccountEconomyHooks::Current();
    // The menu location comes from a hook that adds its keys to the body, so the account code
    // needs no knowledge of the menus.
    hooks.addMenuLocationData = [](Json& body) {
        body["CurrentMenu"] = "PopupShop";
        body["Location"] = "PopupShop";
    };
    Answer("WritePlayerEvent", Data(Json{{"EventId", "e"}}));
    Request request;
    request.product = courtrover::GameEngineInAppPurchaseProduct{"gems", "$1.99"};
    request.result.error = account->FormatError("Payment declined", 1039);
    account->WritePurchaseFailedEvent(request);
    request.result.userCancelled = true;
    account->WritePurchaseFailedEvent(request);
    harness.StepFrames(3);
    const auto events = Sent("WritePlayerEvent");
    ASSERT_EQ(events.size(), 1u) << "nothing for the player's cancel";
    EXPECT_EQ(events[0]["EventName"], "player_purchase_failed");
    // Collected in the order of the body, which keeps the order of insertion, so the hook's two
    // keys must come last. StoreItem is present even though this request has no store item.
    std::vector<std::string> keys;
    for (const auto& [key, value] : events[0]["Body"].items())
        keys.push_back(key);
    EXPECT_THAT(keys, ElementsAre("StoreItem", "Item", "Error", "SessionTime", "GameVersion", "BundleVersion",
                                  "CurrentMenu", "Location"));
    EXPECT_EQ(events[0]["Body"]["Error"], "Payment declined");
    EXPECT_EQ(events[0]["Body"]["GameVersion"], "1.4.2");
    EXPECT_EQ(events[0]["Body"]["BundleVersion"], "142");
}

}  // namespace
