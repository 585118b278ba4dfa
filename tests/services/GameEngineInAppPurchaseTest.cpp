// The store bridge over the store stand-in: products of the catalog's real-money items, one answer per
// request, deliveries without a request kept for the main menu, and confirmation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/GameEngineItemDefinition.h"
#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/Items.h"
#include "account/PlayerAccount.h"
#include "account/PlayerAccountEconomyHooks.h"
#include "kit/EngineHarness.h"
#include "sdk/store/LocalBillingService.h"
#include "services/GameEngineInAppPurchase.h"

using courtrover::GameEngineInAppPurchase;
using courtrover::GameEnginePlayerAccountPurchaseRequest;
using store::PurchaseOutcome;

namespace {

class StoreBridge : public testing::Test {
protected:
    void SetUp() override {
        courtrover::PlayerAccountEconomyHooks::Current().storeBridge = [] {
            return GameEngineInAppPurchase::Instance();
        };
        store::LocalBillingOptions options;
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

    void Connect() {
        bridge->AddAdditionalProducts();
        ASSERT_TRUE(
            harness.StepUntil([&] { return bridge->GetProductByIdentifier("gems") != nullptr; }, 120));
    }

    // A real-money request for the product; its onDone counts how often it ended.
    std::shared_ptr<GameEnginePlayerAccountPurchaseRequest> Request(const char* product) {
        auto request = std::make_shared<GameEnginePlayerAccountPurchaseRequest>();
        request->itemDefinition = courtrover::Items::Instance()->GetItemDefinitionByID(product);
        request->onDone = [this](GameEnginePlayerAccountPurchaseRequest&) { ++ends; };
        return request;
    }

    testkit::EngineHarness harness;
    std::shared_ptr<store::LocalBillingService> billing;
    GameEngineInAppPurchase* bridge = nullptr;
    int ends = 0;
};

TEST_F(StoreBridge, RefusesUnknownProductsAStoreNotConnectedAndASecondPurchaseOfAProduct) {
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
    EXPECT_TRUE(bridge->PurchaseProduct(Request("deal")));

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
    EXPECT_FALSE(request->result.purchasedProduct) << "still pending";
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(harness.StepUntil([&] { return ends > 0; }, 180));
    ASSERT_TRUE(request->result.purchasedProduct);
    EXPECT_EQ(request->result.purchasedProduct->storeSpecificId, "gems");
    EXPECT_EQ(request->result.purchasedProduct->localizedPrice, "1.99");
    EXPECT_EQ(request->result.purchasedProduct->isoCurrencyCode, "USD");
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

TEST_F(StoreBridge, AKeptTransactionIsReplayedAsARequestAndConfirmingEndsItAtTheStore) {
    Connect();
    auto request = Request("deal");
    ASSERT_TRUE(bridge->PurchaseProduct(request));
    ASSERT_TRUE(harness.StepUntil([&] { return ends > 0; }, 180));
    billing->RedeliverUnconfirmed();
    ASSERT_TRUE(harness.StepUntil([&] { return bridge->HasFinishedPendingTransactions(); }, 60));

    bool replayed = false;
    bridge->ProcessPendingTransactions([&] { replayed = true; });
    ASSERT_TRUE(harness.StepUntil([&] { return replayed; }, 120));
    EXPECT_FALSE(bridge->HasFinishedPendingTransactions()) << "taken off the list";
    EXPECT_EQ(billing->Unconfirmed().size(), 1u) << "still not validated, so not confirmed";

    GameEnginePlayerAccountPurchaseRequest done;
    done.result.purchasedProduct = courtrover::GameEngineInAppPurchasePurchasedProduct{};
    done.result.purchasedProduct->transactionId = billing->Unconfirmed().at(0).purchaseToken;
    bridge->ConfirmPurchase(done);
    EXPECT_TRUE(billing->Unconfirmed().empty());
    EXPECT_EQ(billing->ConfirmedTokens().size(), 1u);
    EXPECT_TRUE(bridge->ActiveRequests().empty()) << "also the request whose transaction stayed open";
    EXPECT_TRUE(bridge->PurchaseProduct(Request("deal")));
}

TEST_F(StoreBridge, AStoreFailureEndsTheRequestWithTheStoresError) {
    Connect();
    billing->ScriptPurchase({PurchaseOutcome::Kind::Cancel, 0.1});
    billing->ScriptPurchase({PurchaseOutcome::Kind::Fail, 0.1, 0, "Card declined"});
    auto cancelled = Request("gems");
    ASSERT_TRUE(bridge->PurchaseProduct(cancelled));
    ASSERT_TRUE(harness.StepUntil([&] { return ends == 1; }, 120));
    EXPECT_EQ(cancelled->result.error->playFabError.Error, 20000);
    EXPECT_TRUE(cancelled->result.userCancelled);
    EXPECT_TRUE(bridge->ActiveRequests().empty());
    auto declined = Request("gems");
    ASSERT_TRUE(bridge->PurchaseProduct(declined));
    ASSERT_TRUE(harness.StepUntil([&] { return ends == 2; }, 120));
    EXPECT_EQ(declined->result.error->playFabError.Error, 1039);
    EXPECT_EQ(declined->result.error->errorMessage, "Card declined");
    EXPECT_FALSE(declined->result.userCancelled);
}

}  // namespace
