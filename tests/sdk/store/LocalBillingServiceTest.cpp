// The store stand-in: receipts signed by its own key, purchases answered as scripted and on time, and
// purchases delivered again until they are confirmed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "sdk/store/LocalBillingService.h"
#include "signing/RsaSigning.h"

using engine::Json;
using store::LocalBillingService;
using store::PurchaseOutcome;

namespace {

struct Recorder : store::BillingListener {
    std::vector<std::string> events;
    std::vector<store::Purchase> purchases;
    std::vector<store::PurchaseFailure> failures;
    void OnConnected(bool available) override { events.push_back(available ? "connected" : "unavailable"); }
    void OnProductsAvailable(const std::vector<store::Product>& products) override {
        events.push_back("products:" + std::to_string(products.size()));
    }
    void OnPurchaseUpdated(const store::Purchase& purchase) override {
        events.push_back("purchase:" + std::to_string(static_cast<int>(purchase.state)));
        purchases.push_back(purchase);
    }
    void OnPurchaseFailed(const store::PurchaseFailure& failure) override {
        events.push_back("failed");
        failures.push_back(failure);
    }
};

// The purchase data and signature of a receipt, as the back end reads them.
std::pair<std::string, std::string> Parts(const std::string& receipt) {
    const Json outer = Json::parse(receipt);
    EXPECT_EQ(outer["Store"], "GooglePlay");
    const Json payload = Json::parse(outer["Payload"].get<std::string>());
    return {payload["json"].get<std::string>(), payload["signature"].get<std::string>()};
}

bool Genuine(const std::string& publicKey, const std::string& data, const std::string& signature) {
    const auto key = courtrover::signing::RsaPublicKey::FromPem(publicKey);
    return key && key->VerifiesSha256(data, signature);
}

class Billing : public testing::Test {
protected:
    void SetUp() override {
        store::LocalBillingOptions options;
        options.products = {{"gems", "USD", "1.99", "$1.99"}, {"deal", "USD", "2.99", "$2.99"}};
        billing = LocalBillingService::Create(options);
        ASSERT_NE(billing, nullptr);
        billing->Connect(&listener);
        Until(1);
    }
    void Until(double seconds) { billing->Poll(seconds); }

    std::unique_ptr<LocalBillingService> billing;
    Recorder listener;
};

TEST_F(Billing, ReceiptsAreSignedByTheStoresOwnKeyOverTheExactPurchaseData) {
    billing->QueryProducts({"gems", "unknown"});
    billing->Buy("gems");
    Until(2);
    EXPECT_THAT(listener.events, testing::ElementsAre("connected", "products:1", "purchase:0"));
    const store::Purchase& bought = listener.purchases.at(0);
    const auto [data, signature] = Parts(bought.receipt);
    const Json fields = Json::parse(data);
    EXPECT_EQ(fields["productId"], "gems");
    EXPECT_EQ(fields["purchaseToken"], bought.purchaseToken);
    EXPECT_EQ(fields["purchaseState"], 0);
    EXPECT_EQ(fields["packageName"], "com.tallpine.courtrover");
    EXPECT_EQ(bought.purchaseToken.size(), 48u);
    EXPECT_TRUE(Genuine(billing->PublicKeyPem(), data, signature));
    std::string altered = data;
    altered.replace(altered.find("gems"), 4, "gem2");
    EXPECT_FALSE(Genuine(billing->PublicKeyPem(), altered, signature));
    const auto other = LocalBillingService::Create({});
    EXPECT_FALSE(Genuine(other->PublicKeyPem(), data, signature)) << "every store makes its own key pair";
    EXPECT_THAT(billing->PublicKeyPem(), testing::StartsWith("-----BEGIN PUBLIC KEY-----"));
    EXPECT_EQ(billing->PublicKeyPem().find("PRIVATE"), std::string::npos);
}

TEST_F(Billing, AnswersComeWhenDueAsTheScriptSays) {
    billing->ScriptPurchase({PurchaseOutcome::Kind::Cancel, 0.5});
    billing->ScriptPurchase({PurchaseOutcome::Kind::Fail, 0.5, 0, "Card declined"});
    billing->ScriptPurchase({PurchaseOutcome::Kind::PendingThenSucceed, 0.5, 3});
    billing->Buy("gems");
    Until(1.4);
    EXPECT_TRUE(listener.failures.empty()) << "not due yet";
    Until(1.5);
    ASSERT_EQ(listener.failures.size(), 1u);
    EXPECT_EQ(listener.failures[0].reason, store::FailureReason::UserCancelled);
    billing->Buy("gems");
    Until(2.0);
    EXPECT_EQ(listener.failures.at(1).message, "Card declined");
    billing->Buy("deal");
    Until(2.5);
    ASSERT_EQ(listener.purchases.size(), 1u);
    EXPECT_EQ(listener.purchases[0].state, store::PurchaseState::Pending);
    EXPECT_TRUE(billing->Unconfirmed().empty()) << "a pending purchase is no purchase yet";
    Until(5.5);
    ASSERT_EQ(listener.purchases.size(), 2u);
    EXPECT_EQ(listener.purchases[1].state, store::PurchaseState::Purchased);
    EXPECT_EQ(listener.purchases[1].purchaseToken, listener.purchases[0].purchaseToken);
    EXPECT_EQ(billing->Unconfirmed().size(), 1u);

    billing->Buy("nothing");
    Until(5.5);
    EXPECT_EQ(listener.failures.back().reason, store::FailureReason::ProductUnavailable);
}

TEST_F(Billing, UnconfirmedPurchasesComeBackUntilConfirmed) {
    billing->Buy("gems");
    Until(2);
    const std::string token = listener.purchases.at(0).purchaseToken;
    billing->Buy("gems");
    Until(3);
    EXPECT_EQ(listener.failures.at(0).reason, store::FailureReason::ExistingPurchasePending);

    billing->RedeliverUnconfirmed();
    Until(4);
    billing->Connect(&listener);
    Until(5);
    ASSERT_EQ(listener.purchases.size(), 3u) << "delivered again when asked and at the next connection";
    EXPECT_EQ(listener.purchases[2].receipt, listener.purchases[0].receipt);

    billing->Confirm(token);
    billing->RedeliverUnconfirmed();
    billing->Connect(&listener);
    Until(7);
    EXPECT_EQ(listener.purchases.size(), 3u);
    EXPECT_EQ(billing->ConfirmedTokens(), std::vector<std::string>{token});
    billing->Buy("gems");
    Until(8);
    EXPECT_EQ(listener.purchases.size(), 4u) << "a confirmed product can be bought again";
}

TEST(BillingUnavailable, ConnectsAsUnavailableAndFailsEveryPurchase) {
    store::LocalBillingOptions options;
    options.available = false;
    options.products = {{"gems", "USD", "1.99", "$1.99"}};
    auto billing = LocalBillingService::Create(options);
    Recorder listener;
    billing->Connect(&listener);
    billing->Poll(1);
    billing->Buy("gems");
    billing->Poll(2);
    EXPECT_THAT(listener.events, testing::ElementsAre("unavailable", "failed"));
    EXPECT_EQ(listener.failures[0].reason, store::FailureReason::PurchasingUnavailable);
    EXPECT_FALSE(billing->IsConnected());
}

}  // namespace

namespace {

struct SheetCase {
    const char* name;
    const char* text;
    // The fault's words; empty for a sheet that reads.
    const char* fault;
};

class ProductSheet : public testing::TestWithParam<SheetCase> {};

TEST_P(ProductSheet, ReadsEveryProductOrNamesTheFault) {
    std::string problem;
    const auto products = store::ReadProductSheet(GetParam().text, problem);
    if (*GetParam().fault == '\0') {
        ASSERT_TRUE(products) << problem;
        EXPECT_TRUE(problem.empty());
        return;
    }
    EXPECT_FALSE(products);
    EXPECT_THAT(problem, testing::HasSubstr(GetParam().fault));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProductSheet,
    testing::Values(
        SheetCase{"Empty", "[]", ""},
        SheetCase{"Two",
                  R"([{"id":"a","isoCurrencyCode":"USD","localizedPrice":"1.99","formattedPrice":"$1.99"},)"
                  R"( {"id":"b","isoCurrencyCode":"EUR","localizedPrice":"2,99","formattedPrice":"2,99 €"}])",
                  ""},
        SheetCase{"NotJson", "[{", "not a JSON array"},
        SheetCase{"AnObject", R"({"id":"a"})", "not a JSON array"},
        SheetCase{"PriceAsNumber",
                  R"([{"id":"a","isoCurrencyCode":"USD","localizedPrice":1.99,"formattedPrice":"$1.99"}])",
                  "product 1 lacks"},
        SheetCase{"NoId", R"([{"isoCurrencyCode":"USD","localizedPrice":"1","formattedPrice":"$1"}])",
                  "product 1 lacks"},
        SheetCase{"EmptyId",
                  R"([{"id":"","isoCurrencyCode":"USD","localizedPrice":"1","formattedPrice":"$1"}])",
                  "product 1 lacks"},
        SheetCase{"NotAnObject", R"(["a"])", "product 1 lacks"},
        SheetCase{"RepeatedId",
                  R"([{"id":"a","isoCurrencyCode":"USD","localizedPrice":"1","formattedPrice":"$1"},)"
                  R"( {"id":"a","isoCurrencyCode":"USD","localizedPrice":"2","formattedPrice":"$2"}])",
                  "product 2 repeats the id a"}),
    [](const testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

TEST(ProductSheet, ASheetsProductsAreWhatTheStoreAnswersAQueryWith) {
    std::string problem;
    auto products = store::ReadProductSheet(
        R"([{"id":"gems","isoCurrencyCode":"USD","localizedPrice":"1.99","formattedPrice":"$1.99"}])",
        problem);
    ASSERT_TRUE(products) << problem;
    store::LocalBillingOptions options;
    options.products = *products;
    options.answerDelaySeconds = 0;
    const auto billing = LocalBillingService::Create(options);
    ASSERT_TRUE(billing);
    struct Prices : store::BillingListener {
        std::vector<store::Product> seen;
        void OnConnected(bool) override {}
        void OnProductsAvailable(const std::vector<store::Product>& products) override { seen = products; }
        void OnPurchaseUpdated(const store::Purchase&) override {}
        void OnPurchaseFailed(const store::PurchaseFailure&) override {}
    } listener;
    billing->Connect(&listener);
    billing->QueryProducts({"gems", "unknown"});
    billing->Poll(1);
    ASSERT_EQ(listener.seen.size(), 1u);
    EXPECT_EQ(listener.seen[0].id, "gems");
    EXPECT_EQ(listener.seen[0].isoCurrencyCode, "USD");
    EXPECT_EQ(listener.seen[0].localizedPrice, "1.99");
    EXPECT_EQ(listener.seen[0].formattedPrice, "$1.99");
}

}  // namespace

namespace {

// A sheet that keeps what it was asked, answers later, or cannot show.
struct Sheet {
    bool shows = true;
    std::vector<std::string> asked;
    std::function<void(PurchaseOutcome::Kind)> answer;
    LocalBillingService::PurchaseSheet Hook() {
        return [this](const std::string& productId, std::function<void(PurchaseOutcome::Kind)> given) {
            asked.push_back(productId);
            answer = std::move(given);
            return shows;
        };
    }
};

}  // namespace

TEST_F(Billing, APurchaseWithoutAScriptedAnswerGoesAsTheSheetAnswersOnce) {
    Sheet sheet;
    billing->SetPurchaseSheet(sheet.Hook());
    billing->Buy("gems");
    Until(10);
    EXPECT_THAT(sheet.asked, testing::ElementsAre("gems"));
    EXPECT_THAT(listener.events, testing::ElementsAre("connected")) << "nothing before the answer";

    sheet.answer(PurchaseOutcome::Kind::Fail);
    sheet.answer(PurchaseOutcome::Kind::Succeed);
    Until(10);
    EXPECT_THAT(listener.events, testing::ElementsAre("connected", "failed")) << "the first answer only";
    EXPECT_EQ(listener.failures.at(0).reason, store::FailureReason::PaymentDeclined);

    // Pending: pending at once, bought after the pending time.
    billing->Buy("deal");
    sheet.answer(PurchaseOutcome::Kind::PendingThenSucceed);
    Until(10);
    Until(12);
    EXPECT_THAT(listener.events, testing::ElementsAre("connected", "failed", "purchase:2", "purchase:0"));

    // A scripted answer asks nobody; a sheet that cannot show lets the purchase go through.
    billing->ScriptPurchase({PurchaseOutcome::Kind::Cancel, 0.5});
    billing->Buy("gems");
    Until(13);
    EXPECT_EQ(sheet.asked.size(), 2u);
    EXPECT_EQ(listener.failures.back().reason, store::FailureReason::UserCancelled);
    sheet.shows = false;
    billing->Buy("gems");
    Until(14);
    EXPECT_EQ(sheet.asked.size(), 3u);
    EXPECT_EQ(listener.events.back(), "purchase:0");
}
