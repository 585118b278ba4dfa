// The real-money road: the announcement, the store, the receipt's validation and the report, which failures
// confirm the store transaction, and the leftover purchases the main menu finishes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "account/GameEngineConnectivity.h"
#include "account/GameEngineStore.h"
#include "account/GameSettings.h"
#include "debug/Autoplay.h"
#include "framework/GameEngineDevice.h"
#include "kit/CallersPart.h"
#include "kit/CaseNames.h"

using accounttest::EconomyFixture;
using courtrover::GameEngineInAppPurchasePurchasedProduct;
using courtrover::GameEnginePlayerAccountPurchaseRequest;
using courtrover::PendingPurchaseShop;
using courtrover::PlayerAccountEconomyHooks;
using engine::Json;
using testing::ElementsAre;

namespace {

using Request = GameEnginePlayerAccountPurchaseRequest;

// The receipt is JSON packed twice: Payload is a string holding an object, and that object's json
// entry is again a string. Validation has to unpack the two outer layers and pass the innermost
// text and the signature on unchanged, so the escaping here must stay in step with the ReceiptJson
// expected further down.
const char* kReceipt =
    R"({"Store":"GooglePlay","Payload":"{\"json\":\"{\\\"productId\\\":\\\"gems\\\"}\",\"signature\":\"U0lH\"}"})";

// Drives one purchase in two halves. Start runs it until the bridge holds a started request or the
// purchase has ended, and StoreAnswers then plays the store's part. The flag ended, set by the
// request's onDone, tells both halves that the account is through with the request.
class RealMoney : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SignIn();
        // Only gems has a real-money price, 199 under RM. Both items need a definition, because a
        // granted item that the catalog does not know yields no instance.
        ApplyCatalog(
            Json::parse(R"([{"ItemId":"gems","ItemClass":"PlainItem","VirtualCurrencyPrices":{"RM":199}},
                                     {"ItemId":"card","ItemClass":"PlainItem"}])"));
        Answer("PurchaseRequest", Reply(Json{{"UID", "recorded"}}));
        Answer("PurchaseResult", Reply(Json{{"Recorded", true}}));
        Answer("WritePlayerEvent", Data(Json{{"EventId", "e"}}));
        // The default validation grants two items, but card comes with an empty instance id. That
        // lets the success case show that one usable instance, G1, is kept out of two. A test that
        // needs another outcome calls Answer again under the same name, and the later answer
        // counts.
        Answer("ValidateGooglePlayPurchase",
               Data(Json{{"Fulfillments",
                          {{{"FulfilledItems",
                             {{{"ItemId", "gems"}, {"ItemInstanceId", "G1"}},
                              {{"ItemId", "card"}, {"ItemInstanceId", ""}}}}}}}}));
    }

    // Begins a purchase of gems by definition alone, without a shop or offer. The localized price
    // is not part of the request; it is kept in price until StoreAnswers builds the purchased
    // product from it.
    std::shared_ptr<Request> Start(const std::string& localizedPrice = "1.99") {
        auto request = std::make_shared<Request>();
        request->itemDefinition = Definition("gems");
        ended = false;
        request->onDone = [this](Request&) { ended = true; };
        account->PurchaseItem(nullptr, request);
        // A refused purchase ends without the bridge ever starting, so the wait accepts either
        // signal. Waiting for bridge.started alone would use up its steps in those cases and
        // report a failure.
        if (!harness.StepUntil([&] { return bridge.started != nullptr || ended; }, 100))
            ADD_FAILURE() << "no store purchase";
        price = localizedPrice;
        return request;
    }

    // The store's answer for the started request: a receipt, or a failure with that code.
    void StoreAnswers(std::optional<int32_t> failure = std::nullopt) {
        // The local copy keeps the request alive while the account works on it, whatever the
        // bridge does with its own pointer. A failed ASSERT in this helper leaves only the helper,
        // so the calling test carries on with its next line.
        auto request = bridge.started;
        ASSERT_NE(request, nullptr);
        // Code 20000 stands for the user's cancel and also sets userCancelled; any other code
        // becomes a plain "Declined" failure. Without a code the result gets a product and no
        // error, which is what leads on to validation.
        if (failure) {
            request->result.error =
                account->FormatError(failure == 20000 ? "Cancelled" : "Declined", *failure);
            request->result.userCancelled = failure == 20000;
        } else {
            request->result.purchasedProduct =
                GameEngineInAppPurchasePurchasedProduct{kReceipt, "gems.sku", "EUR", price, "token-1"};
            // Set to true so that the success case, which expects false at the end, proves that
            // the account cleared it.
            request->isProcessing = true;
        }
        account->OnInAppPurchaseDone(request);
        ASSERT_TRUE(harness.StepUntil([&] { return ended; }, 300));
        // Ending the request and sending the last calls need not fall in the same frame, so a few
        // more frames pass before the tests look at what was sent.
        harness.StepFrames(3);
    }

    // The last "PurchaseResult" report: its eight keys, without the account's default arguments.
    Json LastReport() {
        // Gives a null value when nothing was reported. Otherwise a key that the report left out
        // is left out here too, so an absent ErrorCode cannot be mistaken for a zero.
        const auto reports = Sent("PurchaseResult");
        if (reports.empty()) return Json();
        Json report = Json::object();
        for (const auto& [key, value] : reports.back()["FunctionArgument"].items()) {
            for (const char* reported : {"UID", "Error", "ErrorCode", "ErrorMessage", "ProductID",
                                         "ItemInstances", "Spent", "Receipt"})
                if (key == reported) report[key] = value;
        }
        return report;
    }

    // Set by onDone and cleared by Start; a test that builds its own request has to set up onDone
    // itself, or StoreAnswers waits in vain.
    bool ended = false;
    // The price text the store will claim for the product, such as "1.99"; StoreAnswers reads it,
    // so it must be set before that call.
    std::string price;
};

// Builds the request by hand instead of through Start, because the announcement should carry a
// shop and a shop item as well as the definition.
TEST_F(RealMoney, AValidatedReceiptGrantsReportsAndConfirms) {
    // The first value comes back in the announcement as both ShopID and ShopStoreID, the second as
    // ShopName.
    auto shop =
        std::make_shared<courtrover::GameEngineShop>(courtrover::GameEngineShop{"MainStore", "DailyDeals"});
    auto request = std::make_shared<Request>();
    request->itemDefinition = Definition("gems");
    request->shop = shop;
    request->shopItem = std::make_shared<courtrover::GameEngineShopItem>();
    request->shopItem->ItemId = "DailyDeal_Gems";
    request->onDone = [this](Request&) { ended = true; };
    price = "1.99";
    account->PurchaseItem(nullptr, request);
    ASSERT_TRUE(harness.StepUntil([&] { return bridge.started != nullptr; }, 100));
    // The test never sets a UID, so PurchaseItem must have made one; 36 characters is the length
    // of a GUID written with its hyphens. The same UID appears in the announcement and in the
    // result, which ties the two reports together.
    EXPECT_EQ(request->UID->size(), 36u);
    // Compared as text and not as parsed JSON, so the order of the keys is part of what is
    // checked. The expected text stops after a comma because the default arguments that follow are
    // cut off.
    EXPECT_EQ(testkit::CallersPart(BodiesSentTo("PurchaseRequest").at(0)),
              R"({"Agent":"client","FunctionName":"PurchaseRequest","FunctionArgument":{"UID":")" +
                  *request->UID +
                  R"(","ItemID":"gems","ShopItemID":"DailyDeal_Gems","ShopID":"MainStore",)"
                  R"("ShopName":"DailyDeals","ShopStoreID":"MainStore",)");
    StoreAnswers();

    // Shows where each value comes from: the currency and price from the store's product, with
    // "1.99" sent as the whole number 199, and the receipt text and signature from inside the
    // payload. ReceiptJson stays a string and is not sent as an object.
    EXPECT_EQ(Sent("ValidateGooglePlayPurchase")[0],
              Json::parse(R"({"CatalogVersion":"Main","CurrencyCode":"EUR","PurchasePrice":199,
                             "ReceiptJson":"{\"productId\":\"gems\"}","Signature":"U0lH"})"));
    EXPECT_FALSE(request->result.error);
    ASSERT_EQ(request->result.itemInstances.size(), 1u) << "an item without instance id is passed over";
    EXPECT_EQ(request->result.itemInstances[0]->instanceId, "G1");
    // Confirmation goes by the token the store gave with the product, and it must happen exactly
    // once.
    EXPECT_EQ(bridge.confirmed, std::vector<std::string>{"token-1"});
    EXPECT_FALSE(request->isProcessing);
    // A success report has no ErrorCode or ErrorMessage key at all, while a failure report has
    // both and drops ProductID. Spent is 0 although real money was paid.
    EXPECT_EQ(testkit::CallersPart(BodiesSentTo("PurchaseResult").at(0)),
              R"({"Agent":"client","FunctionName":"PurchaseResult","FunctionArgument":{"UID":")" +
                  *request->UID +
                  R"(","Error":false,"ProductID":"gems.sku","ItemInstances":["G1"],"Spent":0,)"
                  R"("Receipt":"{\"productId\":\"gems\"}",)");
    EXPECT_TRUE(Sent("WritePlayerEvent").empty());
}

// Both prices catch a conversion through floating point. "0.999" must give 99, where rounding
// would give 100; "19.99" must give 1999, where multiplying a double by 100 and cutting off the
// fraction gives 1998.
TEST_F(RealMoney, ThePriceTravelsInHundredthsReadFromItsDigits) {
    for (const char* localized : {"0.999", "19.99"}) {
        // Start returns as soon as bridge.started is set, so the request of the previous round has
        // to go first; otherwise the wait would be over before the new purchase reached the store.
        bridge.started.reset();
        Start(localized);
        StoreAnswers();
    }
    const auto sent = Sent("ValidateGooglePlayPurchase");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["PurchasePrice"], 99);
    EXPECT_EQ(sent[1]["PurchasePrice"], 1999);
}

// A cancel is an error in the result and in the report, yet it writes no player event, validates
// nothing and confirms nothing.
TEST_F(RealMoney, ACancelInTheStoreIsReportedAsAnErrorWithoutAFailureEventOrConfirmation) {
    auto request = Start();
    // A definition alone: the announcement names no shop, offer or store item.
    EXPECT_EQ(testkit::CallersPart(BodiesSentTo("PurchaseRequest").at(0)),
              R"({"Agent":"client","FunctionName":"PurchaseRequest","FunctionArgument":{"UID":")" +
                  *request->UID + R"(","ItemID":"gems",)");
    StoreAnswers(20000);
    ASSERT_TRUE(request->result.error);
    EXPECT_EQ(request->result.error->playFabError.Error, 20000);
    EXPECT_TRUE(request->result.userCancelled);
    EXPECT_TRUE(Sent("ValidateGooglePlayPurchase").empty());
    // With no product there is no ProductID key, but Receipt is still written, as null, and
    // ItemInstances as an empty list.
    EXPECT_EQ(testkit::CallersPart(BodiesSentTo("PurchaseResult").at(0)),
              R"({"Agent":"client","FunctionName":"PurchaseResult","FunctionArgument":{"UID":")" +
                  *request->UID +
                  R"(","Error":true,"ErrorCode":20000,"ErrorMessage":"Cancelled","ItemInstances":[],)"
                  R"("Spent":0,"Receipt":null,)");
    EXPECT_TRUE(Sent("WritePlayerEvent").empty());
    EXPECT_TRUE(bridge.confirmed.empty());

    request = Start();
    StoreAnswers(1039);
    // Sent counts the calls of the whole test, so exactly one event means that the cancel before
    // wrote none and that code 1039 wrote this one.
    EXPECT_EQ(Sent("WritePlayerEvent").size(), 1u) << "a store failure other than a cancel is written";
    EXPECT_TRUE(bridge.confirmed.empty());
}

// One row of the table: the error code with which validation fails, and whether the store
// transaction must be confirmed in spite of it.
struct ConfirmCase {
    int32_t code;
    bool confirmed;
};
// RealMoney already brings the gtest base class with it, so only the parameter interface is added;
// testing::TestWithParam would bring in a second one.
class ValidationFailures : public RealMoney, public testing::WithParamInterface<ConfirmCase> {};

// The store accepts the payment each time and only the validation fails. A confirmed transaction
// is closed for good, so a code may confirm only if trying the same receipt again is pointless.
// Other codes must leave the transaction open for a later attempt.
TEST_P(ValidationFailures, ConfirmOnlyWhenNoLaterAttemptCouldGrant) {
    const ConfirmCase& c = GetParam();
    Answer("ValidateGooglePlayPurchase", ServiceError(c.code, "Refused", "refused"));
    auto request = Start();
    StoreAnswers();
    ASSERT_TRUE(request->result.error);
    EXPECT_EQ(request->result.error->playFabError.Error, c.code);
    // With 1021 one confirmation is expected, with 1123 none. The event and the report below are
    // due in either case, so the choice concerns nothing but the confirmation.
    EXPECT_EQ(bridge.confirmed.size(), c.confirmed ? 1u : 0u);
    EXPECT_EQ(Sent("WritePlayerEvent").size(), 1u);
    EXPECT_EQ(LastReport()["ErrorCode"], c.code);
}

// Ten codes confirm and four do not. A code moved to the confirming side gives up every later
// attempt on that receipt, so a change here decides whether a paid purchase can still be granted.
INSTANTIATE_TEST_SUITE_P(Table, ValidationFailures,
                         testing::Values(ConfirmCase{1000, true}, ConfirmCase{1021, true},
                                         ConfirmCase{1022, true}, ConfirmCase{1023, true},
                                         ConfirmCase{1051, true}, ConfirmCase{1096, true},
                                         ConfirmCase{1097, true}, ConfirmCase{1098, true},
                                         ConfirmCase{1178, true}, ConfirmCase{1179, true},
                                         ConfirmCase{1123, false}, ConfirmCase{2, false},
                                         ConfirmCase{1059, false}, ConfirmCase{1074, false}),
                         testkit::CaseIndex());

// Here the validation call succeeds, but the item it grants has no definition, so no instance
// results. The account turns that into its own error 1096, one of the confirming codes in the
// table above, hence the one confirmation.
TEST_F(RealMoney, AValidationThatGrantsNothingKnownConfirmsWith1096) {
    Answer("ValidateGooglePlayPurchase",
           Data(Json{{"Fulfillments",
                      {{{"FulfilledItems", {{{"ItemId", "stranger"}, {"ItemInstanceId", "S1"}}}}}}}}));
    auto request = Start();
    StoreAnswers();
    ASSERT_TRUE(request->result.error);
    EXPECT_EQ(request->result.error->playFabError.Error, 1096);
    EXPECT_EQ(request->result.error->errorMessage, "No items purchased");
    EXPECT_EQ(bridge.confirmed.size(), 1u);
}

// Three refusals, one after another. The first two stop before anything is sent, not even the
// announcement; the third comes from the bridge and does leave a player event.
TEST_F(RealMoney, NothingReachesTheStoreWithoutConnectivityInAutomatedPlayOrWhenTheBridgeRefuses) {
    courtrover::GameEngineConnectivity::Instance()->hasConnectivity = false;
    auto request = Start();
    // No frames are stepped between Start and this line, so the refusal must have arrived by the
    // time Start came back.
    EXPECT_TRUE(ended);
    EXPECT_EQ(request->result.error->errorMessage, "Session expired");
    EXPECT_EQ(request->result.error->playFabError.Error, 1039);
    // Connectivity and autoplay live in shared instances, so each is put back by hand before the
    // next part; otherwise the next refusal could come from the earlier cause.
    courtrover::GameEngineConnectivity::Instance()->hasConnectivity = true;

    courtrover::Autoplay::Instance()->IsAutoplayActive = true;
    request = Start();
    EXPECT_EQ(request->result.error->errorMessage, "SIMULATE ERROR ON DEVICE");
    courtrover::Autoplay::Instance()->IsAutoplayActive = false;
    // Covers both refusals so far and must come before the third one, which does send.
    EXPECT_TRUE(transport->Requests().empty());

    bridge.startPurchases = false;
    request = Start();
    ASSERT_TRUE(harness.StepUntil([&] { return ended; }, 100));
    harness.StepFrames(3);
    EXPECT_EQ(request->result.error->errorMessage, "PRODUCT NOT AVAILABLE");
    EXPECT_EQ(Sent("WritePlayerEvent").size(), 1u);
    EXPECT_TRUE(Sent("PurchaseResult").empty()) << "the store never answered";
}

// The store delivers a complete receipt, but on WebGL the account refuses it locally with 1038,
// without asking the service. The transaction stays unconfirmed.
TEST_F(RealMoney, OtherPlatformsValidateNothing) {
    courtrover::GameEngineDevice::Instance()->platform = courtrover::GameEngineDevice::Platform::WebGL;
    auto request = Start();
    StoreAnswers();
    EXPECT_EQ(request->result.error->playFabError.Error, 1038);
    EXPECT_EQ(request->result.error->errorMessage, "Unsupported platform");
    EXPECT_TRUE(bridge.confirmed.empty());
    EXPECT_TRUE(Sent("ValidateGooglePlayPurchase").empty());
}

// ---- pending purchases ----

class PendingPurchases : public RealMoney {
protected:
    // The unit currency and price are what a shop purchase later receives as its currency and
    // amount, here GM and 30.
    playfab::ItemInstance Owned(const std::string& item, const std::string& id) {
        playfab::ItemInstance owned;
        owned.ItemId = item;
        owned.ItemInstanceId = id;
        owned.UnitCurrency = "GM";
        owned.UnitPrice = 30;
        return owned;
    }
    // Replaces the whole inventory and then announces the change, since assigning the list alone
    // does not rebuild the owned instances from it.
    void Inventory(std::vector<playfab::ItemInstance> items) {
        account->userProfile.userInventory = std::move(items);
        account->OnUserInventoryChanged();
    }
};

// Two promotion tiers alone leave nothing to do. Swapping one for a daily deal makes the same
// question true, so it is the item id that decides and not the size of the inventory.
TEST_F(PendingPurchases, PromotionTiersAreNeverPending) {
    Inventory({Owned("courtrover.iap.promo.tier1", "P1"), Owned("courtrover.iap.promo.tier2", "P2")});
    EXPECT_FALSE(account->HasPendingPurchases());
    EXPECT_FALSE(account->ProcessPendingPurchases(nullptr));
    Inventory({Owned("courtrover.iap.promo.tier1", "P1"), Owned("DailyDeal_Coins", "D1")});
    EXPECT_TRUE(account->HasPendingPurchases());
}

TEST_F(PendingPurchases, AShopItemGoesToItsShopAndAFailureIsReportedOnceUntilTheReset) {
    std::vector<courtrover::PendingShopPurchase> asked;
    std::function<void(bool)> finish;
    // The hook stores the callback instead of calling it, so the test decides when the shop
    // answers and can look at the request first.
    PlayerAccountEconomyHooks::Current().shopPurchase = [&](const courtrover::PendingShopPurchase& purchase,
                                                            std::function<void(bool)> onDone) {
        asked.push_back(purchase);
        finish = std::move(onDone);
    };
    Answer("ProcessPendingPurchaseFailed", Reply(Json{{"Recorded", true}}));
    // The definition must exist before the inventory is set, because the rebuild hangs D1 on its
    // definition. Without it the purchase would have no item instance to hand over.
    ApplyCatalog(Json::parse(R"([{"ItemId":"DailyDeal_Coins","ItemClass":"PlainItem"}])"));
    Inventory({Owned("courtrover.iap.promo.tier1", "P1"), Owned("DailyDeal_Coins", "D1")});
    EXPECT_TRUE(account->ProcessPendingPurchases(nullptr));
    // Of the two owned items only the daily deal is handed on; the promotion tier in front of it
    // is passed over.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].shop.kind, PendingPurchaseShop::Kind::Named);
    EXPECT_EQ(asked[0].shop.name, "DailyDeals");
    EXPECT_EQ(asked[0].eventUID, "0");
    EXPECT_EQ(asked[0].currency, "GM");
    EXPECT_EQ(asked[0].amount, 30);
    ASSERT_NE(asked[0].itemInstance, nullptr);
    EXPECT_EQ(asked[0].itemInstance->instanceId, "D1");
    finish(false);
    harness.StepFrames(5);
    const auto failures = Sent("ProcessPendingPurchaseFailed");
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0]["FunctionArgument"]["ItemInstance"]["ItemInstanceId"], "D1");
    EXPECT_EQ(failures[0]["FunctionArgument"]["ItemInstance"]["UnitPrice"], 30);

    // The item is still in the inventory, but its instance id has been tried, and that alone takes
    // it off the pending list.
    EXPECT_FALSE(account->HasPendingPurchases());
    EXPECT_FALSE(account->ProcessPendingPurchases(nullptr)) << "tried once per account session";
    EXPECT_EQ(asked.size(), 1u);
    // The reset forgets the tried ids, so the same D1 is offered again without a new inventory.
    account->OnResetPlayerAccount();
    EXPECT_TRUE(account->ProcessPendingPurchases(nullptr));
    EXPECT_EQ(asked.size(), 2u);
}

// Matching starts at the beginning of the id, so "LegendaryDailyDeal_5" goes to its own shop
// although it contains "DailyDeal". Only the Named kind fills in a name, and an id that matches
// nothing still reaches the hook, with kind None.
TEST_F(PendingPurchases, ShopsAreChosenByTheFirstMatchingPrefix) {
    std::vector<PendingPurchaseShop> shops;
    PlayerAccountEconomyHooks::Current().shopPurchase = [&](const courtrover::PendingShopPurchase& purchase,
                                                            std::function<void(bool)> onDone) {
        shops.push_back(purchase.shop);
        onDone(true);
    };
    using Kind = PendingPurchaseShop::Kind;
    struct Case {
        const char* item;
        Kind kind;
        const char* name;
    };
    const Case cases[] = {{"DailyDealGems", Kind::Named, "DailyDeals"},
                          {"ProgressiveVideo_3", Kind::Named, "ProgressiveVideoRewards"},
                          {"PlayerDeal_1", Kind::Named, "PlayerDeal"},
                          {"LegendaryMonday_2", Kind::Named, "LegendaryMonday"},
                          {"LegendaryDailyDeal_5", Kind::Named, "LegendaryDailyDeal"},
                          {"ThrowbackKits_90s", Kind::ThrowbackKits, ""},
                          {"Promo_Summer", Kind::Promotion, ""},
                          {"Chest", Kind::None, ""}};
    for (const Case& c : cases) {
        // Every round uses a new instance id; a repeated one would count as already tried and be
        // skipped.
        Inventory({Owned(c.item, std::string("id-") + c.item)});
        EXPECT_TRUE(account->ProcessPendingPurchases(nullptr)) << c.item;
    }
    // The loop below indexes both lists by the number of shops, so a differing count must stop the
    // test here.
    ASSERT_EQ(shops.size(), std::size(cases));
    for (size_t i = 0; i < shops.size(); ++i) {
        EXPECT_EQ(shops[i].kind, cases[i].kind) << cases[i].item;
        EXPECT_EQ(shops[i].name, cases[i].name) << cases[i].item;
    }
}

// One call to ProcessPendingPurchases walks over both items. The season hook returns false, so the
// walk goes on to the piggy bank, which is taken by the shop because it is not eligible.
TEST_F(PendingPurchases, ASeasonPassWithoutSeasonIsPassedOverAndTheWalkGoesOn) {
    std::vector<std::string> order;
    auto& hooks = PlayerAccountEconomyHooks::Current();
    hooks.seasonPassPurchased = [&](std::function<void()>) {
        order.push_back("season");
        return false;
    };
    hooks.piggyBankEligible = [] { return false; };
    hooks.piggyBankPurchase = [&](const std::string&, std::function<void(bool)>) {
        order.push_back("piggy");
    };
    hooks.shopPurchase = [&](const courtrover::PendingShopPurchase& purchase, std::function<void(bool)>) {
        order.push_back("shop:" + purchase.itemId);
    };
    Inventory({Owned("courtrover.iap.seasonpass", "S1"), Owned("courtrover.iap.piggybank", "P1")});
    EXPECT_TRUE(account->ProcessPendingPurchases(nullptr));
    EXPECT_THAT(order, ElementsAre("season", "shop:courtrover.iap.piggybank"))
        << "a piggy bank that is not eligible goes to the shop";
    // S1 is noted as tried even though its hook declined, so a declined pass is not offered again
    // on every walk.
    EXPECT_THAT(account->processedPendingPurchasesInSession, ElementsAre("S1", "P1"));

    hooks.piggyBankEligible = [] { return true; };
    // P1 was tried in the first part, so without this it would not come up again and the piggy
    // bank hook would stay silent.
    account->ResetFailedPendingPurchases();
    order.clear();
    Inventory({Owned("courtrover.iap.piggybank", "P1")});
    EXPECT_TRUE(account->ProcessPendingPurchases(nullptr));
    EXPECT_THAT(order, ElementsAre("piggy"));
}

// Transactions kept by the store are finished before the inventory is walked; the bridge's onDone
// starts the walk, which is why one call produces both entries.
TEST_F(PendingPurchases, KeptStoreTransactionsComeFirstAndTheSwitchesStopEither) {
    bridge.finishedPendingTransactions = true;
    std::vector<std::string> order;
    bridge.processPending = [&](std::function<void()> onDone) {
        order.push_back("transaction");
        onDone();
    };
    PlayerAccountEconomyHooks::Current().shopPurchase = [&](const courtrover::PendingShopPurchase& purchase,
                                                            std::function<void(bool)>) {
        order.push_back("item:" + purchase.itemId);
    };
    Inventory({Owned("Chest", "C1")});
    EXPECT_TRUE(account->ProcessPendingPurchases(nullptr));
    EXPECT_THAT(order, ElementsAre("transaction", "item:Chest")) << "then the walk runs again";

    courtrover::GameSettings settings;
    settings.DisablePendingTransactions = true;
    settings.DisablePendingPurchases = true;
    courtrover::GameSettings::SetLoaded(settings);
    // The flag is set and the tried ids are cleared once more, so both roads would have work to do
    // and only the two switches can explain the false result.
    bridge.finishedPendingTransactions = true;
    account->ResetFailedPendingPurchases();
    EXPECT_FALSE(account->ProcessPendingPurchases(nullptr));
    // The loaded settings are shared, so they are removed again before the test ends.
    courtrover::GameSettings::SetLoaded(std::nullopt);
    EXPECT_EQ(order.size(), 2u);
}

}  // namespace
