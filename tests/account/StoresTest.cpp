// The stores of a login: loaded together and counted as they answer, rebuilt from each answer, refreshed by
// replies, and their items' eligibility.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "account/GameEngineStore.h"
#include "kit/CaseNames.h"
#include "kit/LogCapture.h"

using accounttest::EconomyFixture;
using courtrover::GameEngineBuildSettings;
using engine::Json;
using engine::ScriptedAnswer;
using testing::ElementsAre;

namespace {

using Stores = EconomyFixture;

const char* kCatalog =
    R"([{"ItemId":"ball","ItemClass":"PlainItem"},{"ItemId":"gem","ItemClass":"PlainItem","VirtualCurrencyPrices":{"CN":9}}])";

TEST_F(Stores, AnswersInAnyOrderEachFillTheirStoreAndSuccessFollowsTheLast) {
    SignIn();
    ApplyCatalog(Json::parse(kCatalog));
    account->titleData.emplace();
    account->titleData->Stores = std::vector<std::string>{"Slow", "Broken", "Fast"};
    testkit::LogCapture log;
    int successes = 0;
    Answer("GetStoreItems", [&](const Json& body) {
        const std::string id = body.value("StoreId", "");
        if (id == "Broken") return ServiceError(1000, "InvalidParams", "no such store");
        const Json answer = {
            {"StoreId", id},
            {"Store", {{{"ItemId", "ball"}, {"VirtualCurrencyPrices", {{"GM", id == "Slow" ? 1 : 2}}}}}},
            {"MarketingData", {{"Metadata", {{"Tab", id}}}}}};
        ScriptedAnswer reply = Data(answer);
        // The first store answers last.
        return id == "Slow" ? reply.AfterFrames(10) : reply;
    });
    std::vector<std::string> filledAtSuccess;
    account->LoadStores(false, [&] {
        ++successes;
        for (const auto& store : account->stores)
            filledAtSuccess.push_back(store->storeID + ":" + std::to_string(store->storeItems.size()));
    });
    EXPECT_EQ(successes, 0);
    ASSERT_TRUE(harness.StepUntil([&] { return successes > 0; }, 100));
    harness.StepFrames(5);
    EXPECT_EQ(successes, 1);
    EXPECT_THAT(filledAtSuccess, ElementsAre("Slow:1", "Broken:0", "Fast:1"));
    EXPECT_EQ(account->GetStore("Slow")->customData["Tab"], "Slow");
    EXPECT_EQ(account->GetStore("Fast")->GetStoreItem("ball")->price.purchasePrice, 2);
    EXPECT_TRUE(log.Contains("GameEnginePlayerAccount: Store 'Broken' not available"));
    for (const Json& request : Sent("GetStoreItems"))
        EXPECT_EQ(request["CatalogVersion"], "Main");

    // A second login reuses the listed stores.
    account->titleData->Stores = std::vector<std::string>{"Fast"};
    successes = 0;
    account->LoadStores(false, [&] { ++successes; });
    ASSERT_TRUE(harness.StepUntil([&] { return successes > 0; }, 100));
    EXPECT_EQ(account->stores.size(), 3u);
}

TEST_F(Stores, NoStoresAndNoPlayerEndAtOnce) {
    int successes = 0;
    account->LoadStores(false, [&] { ++successes; });
    EXPECT_EQ(successes, 1) << "no title data";
    account->titleData.emplace();
    account->titleData->Stores = std::vector<std::string>{};
    account->LoadStores(true, [&] { ++successes; });
    EXPECT_EQ(successes, 2) << "an empty list";
    account->titleData->Stores = std::vector<std::string>{"Main"};
    account->LoadStores(true, [&] { ++successes; });
    EXPECT_EQ(successes, 3) << "signed out: nothing is asked, the store stays listed and empty";
    EXPECT_TRUE(transport->Requests().empty());
    EXPECT_TRUE(account->GetStore("Main")->storeItems.empty());
}

TEST_F(Stores, AnAnswerListingAnItemTwiceKeepsOneFilledFromTheLaterAndDropsUnknownItems) {
    ApplyCatalog(Json::parse(kCatalog));
    auto store = account->AddStore("Main");
    testkit::LogCapture log;
    account->UpdateStore(*store, engine::FromJson<playfab::GetStoreItemsResult>(Json::parse(R"({"Store":[
        {"ItemId":"ball","VirtualCurrencyPrices":{"GM":1}},
        {"ItemId":"phantom","VirtualCurrencyPrices":{"GM":1}},
        {"ItemId":"ball","VirtualCurrencyPrices":{"GM":4},"CustomData":{"MinVersion":"9.0"}}]})")));
    ASSERT_EQ(store->storeItems.size(), 1u);
    const auto held = store->storeItems[0];
    EXPECT_EQ(held->price.purchasePrice, 4);
    EXPECT_EQ(held->CustomData->MinVersion, "9.0");
    EXPECT_TRUE(log.Contains(
        "GameEnginePlayerAccount: Store item 'phantom' for store 'Main' not available in game client"));

    // A refresh replaces the items: a holder keeps its old item, the store lists a new one.
    account->UpdateStores(
        {{"Main", engine::FromJson<playfab::GetStoreItemsResult>(
                      Json::parse(R"({"Store":[{"ItemId":"ball","VirtualCurrencyPrices":{"GM":6}}]})"))}});
    EXPECT_EQ(held->price.purchasePrice, 4);
    EXPECT_EQ(store->GetStoreItem("ball")->price.purchasePrice, 6);
    EXPECT_NE(store->GetStoreItem("ball"), held);
}

struct EligibilityCase {
    const char* definitionData;
    const char* prices;
    const char* storeData;
    bool videos;
    bool eligible;
};
class StoreItemEligibility : public EconomyFixture, public testing::WithParamInterface<EligibilityCase> {};

TEST_P(StoreItemEligibility, TheDefinitionThenVideosThenTheStoreItemsOwnGates) {
    const EligibilityCase& c = GetParam();
    account->buildValues.gameVersion = "1.4.2";
    account->buildValues.videosSupported = c.videos;
    ApplyCatalog(
        Json::array({{{"ItemId", "ball"}, {"ItemClass", "PlainItem"}, {"CustomData", c.definitionData}}}));
    Json item = {{"ItemId", "ball"}, {"VirtualCurrencyPrices", Json::parse(c.prices)}};
    if (*c.storeData) item["CustomData"] = Json::parse(c.storeData);
    auto store = account->AddStore("Main");
    account->UpdateStore(*store, engine::FromJson<playfab::GetStoreItemsResult>(Json{{"Store", {item}}}));
    EXPECT_EQ(store->storeItems.at(0)->IsEligible(), c.eligible);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StoreItemEligibility,
    testing::Values(EligibilityCase{R"({"MinVersion":"2.0"})", R"({"GM":1})", "", true, false},
                    EligibilityCase{"{}", R"({"RV":1})", R"({"MinVersion":"1.0"})", false, false},
                    EligibilityCase{"{}", R"({"LV":1})", "", false, false},
                    EligibilityCase{"{}", R"({"LV":1})", "", true, true},
                    EligibilityCase{"{}", R"({"GM":1})", R"({"MaxVersion":"1.4.1"})", true, false},
                    EligibilityCase{"{}", R"({"GM":1})", R"({"IncompatibleItems":["gem"]})", true, true},
                    EligibilityCase{"{}", R"({"GM":1})", "", true, true}),
    testkit::CaseIndex());

TEST_F(Stores, AStoreItemAsksItsDefinitionWithItsOwnPrice) {
    ApplyCatalog(Json::parse(kCatalog));
    account->userProfile.userVirtualCurrency = {{"GM", 3}, {"CN", 0}};
    auto store = account->AddStore("Main");
    account->UpdateStore(*store, engine::FromJson<playfab::GetStoreItemsResult>(Json::parse(
                                     R"({"Store":[{"ItemId":"gem","VirtualCurrencyPrices":{"GM":3}}]})")));
    const auto item = store->GetStoreItem("gem");
    EXPECT_TRUE(item->CanPurchaseItem()) << "3 gems pay the store's price";
    EXPECT_FALSE(Definition("gem")->CanPurchaseItem()) << "0 coins do not pay the catalog's";
    const std::vector<std::string> coinsOnly{"CN"};
    EXPECT_FALSE(item->CanPurchasableWithVirtualCurrency(&coinsOnly));
    EXPECT_TRUE(item->IsPurchasableWithVirtualCurrency());
    EXPECT_FALSE(item->IsPurchasableWithRealCurrency());
    EXPECT_EQ(item->availableInSeconds(), 0);
}

}  // namespace
