// The economy of the client API against a running back end: content checked at start, catalog and stores as
// the service writes them, balances with recharge on the back end's clock, PurchaseItem priced by the
// content, and receipts validated by the store's key and used once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "EditedContent.h"
#include "kit/CaseNames.h"

using backendtest::Answer;
using backendtest::EconomyFixture;
using backendtest::EditedContent;
using backendtest::Json;
using backendtest::Player;
namespace backend = courtrover::backend;
using testing::HasSubstr;

namespace {

using Economy = EconomyFixture;

// ---- content ----

struct BrokenContent {
    // Path below the data directory; the test also expects it in the error, so a row passes only
    // if the start blames the file that was edited.
    const char* file;
    const char* path;  // a JSON pointer into the file
    // JSON text, not a bare string: a text value needs its own quotes, as in R"("RM")", while 0,
    // true and [] stand as they are.
    const char* value;
    // A part of the expected error, which mostly includes the field's path, so that a file refused
    // for some other reason does not pass.
    const char* problem;
};

// Built on the plain parameterised test and not on EconomyFixture, because the start is what has
// to fail here and no running back end is wanted.
class ContentAtStart : public testing::TestWithParam<BrokenContent> {};

TEST_P(ContentAtStart, ABrokenFileStopsTheStartNamingFileAndField) {
    const BrokenContent& c = GetParam();
    // A named local, so that the edited copy outlives the Start call which reads its directory.
    const EditedContent content({{c.file, c.path, c.value}});
    backend::BackendOptions options;
    options.dataDirectory = content.Directory();
    // Drops the log lines; the test takes the reason for the failed start from the error text
    // instead.
    options.log = [](std::string_view) {};
    std::string error;
    // EXPECT and not ASSERT, so that the two checks below still run and show the error text when a
    // start wrongly succeeds.
    EXPECT_FALSE(backend::BackendServer::Start(options, &error));
    EXPECT_THAT(error, HasSubstr(c.file));
    EXPECT_THAT(error, HasSubstr(c.problem));
}

// Each row changes one value of otherwise shipped content, so the index in a path is tied to the
// order of that content. Some rows break a rule between files or entries, and the problem is
// reported where the reference stands. For example, giving the first DailyDeals offer the id
// avatar_02 leaves its store holding DailyDeal_CoinPack without an offer, and giving Items[1] the
// id formation_2_1_2 collides with the item that already has it.
INSTANTIATE_TEST_SUITE_P(
    Table, ContentAtStart,
    testing::Values(
        BrokenContent{"catalog.json", "/Items/0/ItemId", R"("bad id!")",
                      "Items[0].ItemId: expected 1 to 100"},
        BrokenContent{"catalog.json", "/Items/1/ItemId", R"("formation_2_1_2")",
                      "Items[1].ItemId: listed twice"},
        BrokenContent{"catalog.json", "/Items/4/VirtualCurrencyPrices", R"({"XP":5})",
                      "Items[4].VirtualCurrencyPrices.XP: not a currency"},
        BrokenContent{"catalog.json", "/Items/4/VirtualCurrencyPrices", R"({"CN":-5})",
                      "Items[4].VirtualCurrencyPrices.CN: expected a number"},
        BrokenContent{"catalog.json", "/Items/0/Bundle", R"({"BundledItems":["nowhere"]})",
                      "Items[0].Bundle.BundledItems[0]: not an item of the catalog"},
        BrokenContent{"catalog.json", "/Items/0/IsStackable", "true", "needs Consumable.UsageCount"},
        BrokenContent{"catalog.json", "/CatalogVersions", "[]", "CatalogVersions: expected at least 1"},
        BrokenContent{"currencies.json", "/Currencies/0/Code", R"("RM")", "Currencies[0].Code"},
        BrokenContent{"currencies.json", "/Currencies/3/RechargeSeconds", "0", "come together"},
        BrokenContent{"stores/Main.json", "/Store/0/ItemId", R"("ghost")", "Store[0].ItemId: not an item"},
        BrokenContent{"stores/Main.json", "/StoreId", R"("Other")", "StoreId: differs from the file name"},
        BrokenContent{"shops/DailyDeals.json", "/Items/1/Price/InApp", R"("CharacterPlayer01")",
                      "Items[1].Price.InApp: not a real-money item"},
        BrokenContent{"shops/DailyDeals.json", "/Store", R"("Nowhere")", "Store: no store"},
        BrokenContent{"title/Stores.json", "/1", R"("Missing")", "[1]: no store of that id"},
        BrokenContent{"shops/DailyDeals.json", "/Refresh/PeriodSeconds", "0", "Refresh.PeriodSeconds"},
        BrokenContent{"shops/DailyDeals.json", "/Refresh/AnchorUTC", R"("soon")", "Refresh.AnchorUTC"},
        BrokenContent{"shops/DailyDeals.json", "/Refresh/OffersShown", "4", "Refresh.OffersShown"},
        BrokenContent{"shops/DailyDeals.json", "/Name", R"("Bargains")", "Name: not a kind of shop"},
        BrokenContent{"shops/DailyDeals.json", "/Items/0/CanBuyUnlimited", "true", "not unlimited"},
        BrokenContent{"shops/DailyDeals.json", "/Items/0/ItemId", R"("avatar_02")",
                      "holds DailyDeal_CoinPack, which the shop does not offer"},
        BrokenContent{"shops/PlayerDeal.json", "/Store", R"("DailyDeals")", "named like its shop"},
        BrokenContent{"stores/Main.json", "/ShopOnly", "true", "Main.json: ShopOnly: no shop"},
        BrokenContent{"videos.json", "/WatchCurrency/Currency", R"("LV")", "recharging"},
        BrokenContent{"videos.json", "/WatchCurrency/Currency", R"("XX")", "not a currency"},
        BrokenContent{"videos.json", "/WatchCurrency/AmountPerVideo", "0", "WatchCurrency.AmountPerVideo"},
        BrokenContent{"title/GameSettings.json", "/ThrottleShopUpdateOnFailure", R"("ten")",
                      "ThrottleShopUpdateOnFailure"}),
    testkit::CaseIndex());

// ---- catalog, stores, balances ----

TEST_F(Economy, TheCatalogAndStoresComeAsTheServiceWritesThem) {
    // The version asked for is written into the items: asked for "1" they say "1", and asked for
    // none they say "dev-1", the default.
    const Answer catalog = Client("GetCatalogItems", {{"CatalogVersion", "1"}});
    ASSERT_EQ(catalog.status, 200) << catalog.body;
    const Json& items = catalog.json["data"]["Catalog"];
    ASSERT_FALSE(items.empty());
    const auto avatar = std::find_if(items.begin(), items.end(),
                                     [](const Json& item) { return item["ItemId"] == "avatar_02"; });
    // Stops before the iterator is used, as it points past the list when the item is not there.
    ASSERT_NE(avatar, items.end());
    EXPECT_EQ((*avatar)["CatalogVersion"], "1");
    EXPECT_EQ((*avatar)["ItemClass"], "AvatarDefinition");
    EXPECT_EQ((*avatar)["VirtualCurrencyPrices"], Json::parse(R"({"GM":20})"));
    // CustomData is a string holding JSON, so it has to be parsed a second time before its URL can
    // be read.
    ASSERT_TRUE((*avatar)["CustomData"].is_string()) << "custom data travels as a JSON text";
    EXPECT_EQ(Json::parse((*avatar)["CustomData"].get<std::string>())["URL"], "cdnazure://avatars/02.png");
    EXPECT_EQ(Client("GetCatalogItems", Json::object()).json["data"]["Catalog"][0]["CatalogVersion"],
              "dev-1");
    // An unknown version is refused and does not fall back to the default; the body has to name
    // the field at fault.
    const Answer unknown = Client("GetCatalogItems", {{"CatalogVersion", "9"}});
    EXPECT_EQ(ErrorCode(unknown), 1000);
    EXPECT_THAT(unknown.body, HasSubstr("CatalogVersion"));

    const Answer store = Client("GetStoreItems", {{"StoreId", "Main"}});
    ASSERT_EQ(store.status, 200) << store.body;
    EXPECT_EQ(store.json["data"]["StoreId"], "Main");
    EXPECT_EQ(store.json["data"]["MarketingData"]["Metadata"]["Tab"], "Collection");
    // The store lists its own price for the avatar, 8 gems. A purchase gets that price only when
    // it names the store.
    EXPECT_EQ(store.json["data"]["Store"][0],
              Json::parse(R"({"ItemId":"avatar_01","VirtualCurrencyPrices":{"GM":8}})"));
    EXPECT_EQ(ErrorCode(Client("GetStoreItems", {{"StoreId", "Weekly"}})), 1000);
    // The last argument is a default Player in place of the signed-in one, so the call goes out
    // without that player's session ticket and is refused as 1074, although the store exists.
    EXPECT_EQ(ErrorCode(Client("GetStoreItems", {{"StoreId", "Main"}}, {})), 1074);
}

// Recharge is followed by moving the test's clock, with no real waiting. LV starts at 2 of 3 and
// gains one every 14400 seconds. The expected times show the clock beginning at 2026-01-01 00:00
// UTC: four hours on is 04:00.
TEST_F(Economy, BalancesStartAtTheStartAmountsAndRechargeOnTheBackEndsClock) {
    const Json start = Inventory();
    EXPECT_EQ(start["VirtualCurrency"],
              Json::parse(R"({"CN":1000,"GM":50,"RV":0,"LV":2,"RT":0,"SD":3,"GD":0})"));
    EXPECT_EQ(
        start["VirtualCurrencyRechargeTimes"]["LV"],
        (Json{
            {"RechargeMax", 3}, {"SecondsToRecharge", 14400}, {"RechargeTime", "2026-01-01T04:00:00.000Z"}}));
    // A currency that is full has no next recharge, so the field is absent instead of holding an
    // old or zero time.
    EXPECT_FALSE(start["VirtualCurrencyRechargeTimes"]["SD"].contains("RechargeTime")) << "at its maximum";
    EXPECT_EQ(start["Inventory"], Json::array());

    // Three of the four hours are 10800 seconds: nothing is added yet and 14400 - 10800 = 3600
    // seconds remain.
    clock->AdvanceSeconds(3 * 3600);
    EXPECT_EQ(Balance("LV"), 2);
    EXPECT_EQ(Inventory()["VirtualCurrencyRechargeTimes"]["LV"]["SecondsToRecharge"], 3600);
    clock->AdvanceSeconds(3600);
    EXPECT_EQ(Balance("LV"), 3);
    // Ten hours would be enough for two more recharges, so a balance that ignored the maximum
    // would read 5 here.
    clock->AdvanceSeconds(10 * 3600);
    EXPECT_EQ(Balance("LV"), 3) << "never above its maximum";

    // Spending from the maximum starts the recharge then.
    ASSERT_EQ(
        Client("PurchaseItem", {{"ItemId", "free_pack"}, {"VirtualCurrency", "LV"}, {"Price", 1}}).status,
        200);
    // The clock now stands at 14:00, so the next recharge is due at 18:00. Had the time spent at
    // the maximum kept counting in steps from 04:00, it would be due at 16:00.
    EXPECT_EQ(Balance("LV"), 2);
    EXPECT_EQ(Inventory()["VirtualCurrencyRechargeTimes"]["LV"]["RechargeTime"], "2026-01-01T18:00:00.000Z");
    // The combined call has to agree with GetUserInventory on balances and recharge times; its one
    // inventory entry is the free_pack just bought.
    const Json combined =
        Client("GetPlayerCombinedInfo",
               {{"InfoRequestParameters", {{"GetUserVirtualCurrency", true}, {"GetUserInventory", true}}}})
            .json["data"]["InfoResultPayload"];
    EXPECT_EQ(combined["UserVirtualCurrency"]["LV"], 2);
    EXPECT_EQ(combined["UserVirtualCurrencyRechargeTimes"]["LV"]["RechargeTime"], "2026-01-01T18:00:00.000Z");
    EXPECT_EQ(combined["UserInventory"].size(), 1u);
}

// ---- PurchaseItem ----

struct RefusedPurchase {
    // The whole request as JSON text, so that a row can leave fields out or give them another
    // type, such as the price "8" in quotes.
    const char* request;
    // The errorCode expected in the body; the HTTP status is 400 for all rows.
    int code;
};
// EconomyFixture is not parameterised itself, so the parameter comes in through
// WithParamInterface.
class PurchaseRefusals : public EconomyFixture, public testing::WithParamInterface<RefusedPurchase> {};

// Compares the whole inventory reply before and after, which covers items, balances and recharge
// times at once. The test does not move the clock in between, so a difference can only come from
// the refused purchase.
TEST_P(PurchaseRefusals, TheContentsPriceRulesAndNothingChanges) {
    const Json before = Inventory();
    const Answer refused = Client("PurchaseItem", Json::parse(GetParam().request));
    EXPECT_EQ(refused.status, 400) << refused.body;
    EXPECT_EQ(ErrorCode(refused), GetParam().code) << refused.body;
    EXPECT_EQ(Inventory(), before);
}

// 1047 is an item that is unknown or not in the named store, 1052 a currency the item is not sold
// for, 1053 a price that differs, 1059 too small a balance and 1000 an unknown store or a mistyped
// field. The price 8 for avatar_01 is refused without a store, yet accepted with Main in the next
// test. CharacterPlayer10 at 4000 has a correct price, so it gets as far as the balance of 1000
// coins.
INSTANTIATE_TEST_SUITE_P(
    Table, PurchaseRefusals,
    testing::Values(
        RefusedPurchase{R"({"ItemId":"no_such_item","VirtualCurrency":"GM","Price":1})", 1047},
        RefusedPurchase{R"({"ItemId":"avatar_01","VirtualCurrency":"CN","Price":10})", 1052},
        RefusedPurchase{R"({"ItemId":"courtrover.iap.gems_small","VirtualCurrency":"RM","Price":199})", 1052},
        RefusedPurchase{R"({"ItemId":"formation_2_1_2","VirtualCurrency":"CN","Price":0})", 1052},
        RefusedPurchase{R"({"ItemId":"avatar_01","VirtualCurrency":"GM","Price":1})", 1053},
        RefusedPurchase{R"({"ItemId":"avatar_01","VirtualCurrency":"GM","Price":8})", 1053},
        RefusedPurchase{R"({"ItemId":"avatar_01","VirtualCurrency":"GM","Price":10,"StoreId":"Main"})", 1053},
        RefusedPurchase{
            R"({"ItemId":"CharacterPlayer01","VirtualCurrency":"CN","Price":1750,"StoreId":"Main"})", 1047},
        RefusedPurchase{R"({"ItemId":"avatar_01","VirtualCurrency":"GM","Price":8,"StoreId":"Weekly"})",
                        1000},
        RefusedPurchase{R"({"ItemId":"welcome_gift","VirtualCurrency":"CN","Price":5})", 1053},
        // What costs nothing is granted, never bought: nothing credited at the price 0 either.
        RefusedPurchase{R"({"ItemId":"welcome_gift","Price":0})", 1053},
        RefusedPurchase{R"({"ItemId":"welcome_gift","VirtualCurrency":"CN","Price":0})", 1053},
        RefusedPurchase{R"({"ItemId":"CharacterPlayer10","VirtualCurrency":"CN","Price":4000})", 1059},
        RefusedPurchase{R"({"ItemId":"avatar_01","VirtualCurrency":"GM","Price":"8"})", 1000}),
    testkit::CaseIndex());

TEST_F(Economy, APurchasePaysTheStoresPriceAndAStackGainsUses) {
    const Answer bought =
        Client("PurchaseItem",
               {{"ItemId", "avatar_01"}, {"VirtualCurrency", "GM"}, {"Price", 8}, {"StoreId", "Main"}});
    ASSERT_EQ(bought.status, 200) << bought.body;
    const Json& avatar = bought.json["data"]["Items"][0];
    EXPECT_EQ(avatar["ItemId"], "avatar_01");
    EXPECT_EQ(avatar["ItemClass"], "AvatarDefinition");
    EXPECT_EQ(avatar["UnitCurrency"], "GM");
    EXPECT_EQ(avatar["UnitPrice"], 8);
    EXPECT_EQ(avatar["CatalogVersion"], "dev-1");
    // Only the length of the instance id is fixed, since its characters are not known beforehand.
    EXPECT_EQ(avatar["ItemInstanceId"].get<std::string>().size(), 16u);
    // 50 gems at the start minus the store's 8.
    EXPECT_EQ(Balance("GM"), 42);

    // A stack gains uses in one instance.
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(
            Client("PurchaseItem", {{"ItemId", "energy_drink"}, {"VirtualCurrency", "GM"}, {"Price", 5}})
                .status,
            200);
    // A copy, since Inventory() returns a temporary and the lines below need iterators and back()
    // of one and the same list.
    const Json inventory = Inventory()["Inventory"];
    const auto drinks = std::count_if(inventory.begin(), inventory.end(),
                                      [](const Json& item) { return item["ItemId"] == "energy_drink"; });
    EXPECT_EQ(drinks, 1);
    // The stack is last because it was created after the avatar. Two purchases give 6 uses, so
    // each adds 3, and the gems go from 42 to 32.
    EXPECT_EQ(inventory.back()["RemainingUses"], 6);
    EXPECT_EQ(Balance("GM"), 32);
}

// ---- receipts ----

TEST_F(Economy, AGenuineReceiptGrantsItsProductOnce) {
    // The receipt is signed with the key whose public half the fixture gave the back end. It says
    // what was bought; the currency and total recorded below are the EUR and 199 sent beside it.
    const Answer validated =
        Client("ValidateGooglePlayPurchase", Receipt("courtrover.iap.gems_small", "token-1"));
    ASSERT_EQ(validated.status, 200) << validated.body;
    const Json& fulfillment = validated.json["data"]["Fulfillments"][0];
    EXPECT_EQ(fulfillment["FulfilledItems"][0]["ItemId"], "courtrover.iap.gems_small");
    EXPECT_EQ(fulfillment["FulfilledItems"][0]["UnitCurrency"], "RM");
    EXPECT_EQ(fulfillment["FulfilledItems"][0]["UnitPrice"], 199);
    EXPECT_EQ(fulfillment["RecordedTransactionCurrency"], "EUR");
    EXPECT_EQ(fulfillment["RecordedTransactionTotal"], 199);
    // The 50 gems of the start plus 100 from the bundle.
    EXPECT_EQ(Balance("GM"), 150) << "the bundle's gems";

    // A token is used up for the whole back end and not per player, so the second account gets the
    // same 1022 as the first.
    const Player other = SignIn("another-player");
    EXPECT_EQ(
        ErrorCode(Client("ValidateGooglePlayPurchase", Receipt("courtrover.iap.gems_small", "token-1"))),
        1022);
    EXPECT_EQ(ErrorCode(Client("ValidateGooglePlayPurchase", Receipt("courtrover.iap.gems_small", "token-1"),
                               other)),
              1022);
    EXPECT_EQ(Balance("GM"), 150);
    // One entry, the product's own instance: neither repeat added another.
    EXPECT_EQ(Inventory()["Inventory"].size(), 1u);
}

// Every refusal has to leave the token unused, so each case has a token of its own and the altered
// one is sent again at the end in its genuine form.
TEST_F(Economy, ReceiptsThatAreNotTheStoresOrNotFinishedOrNotSoldAreRefused) {
    auto altered = Receipt("courtrover.iap.gems_small", "token-2");
    std::string data = altered["ReceiptJson"];
    // Edits the purchase data after it was signed and leaves the signature alone, so the two no
    // longer match. Both names are 10 characters long, so the rest of the text keeps its place.
    data.replace(data.find("gems_small"), 10, "gems_large");
    altered["ReceiptJson"] = data;
    // A second store with keys of its own: its receipts are well formed and properly signed, but
    // not by the key the back end was given.
    const auto stranger = store::LocalBillingService::Create({});
    auto broken = Receipt("courtrover.iap.gems_small", "token-5");
    broken["Signature"] = "not base64!";
    struct Case {
        Json request;
        int code;
    };
    // 1021 covers an altered text, a foreign key, a signature that is not Base64 and purchase
    // state 2, while state 1 has its own code, 1023. 1178 is a valid receipt for a product that
    // cannot be granted: one the catalog lacks, or CharacterPlayer01, which is in the catalog but
    // sold for coins. ReceiptJson as a number is a plain argument error, 1000.
    const Case cases[] = {{altered, 1021},
                          {Receipt(*stranger, "courtrover.iap.gems_small", "token-3"), 1021},
                          {broken, 1021},
                          {Receipt("courtrover.iap.gems_small", "token-4", 1), 1023},
                          {Receipt("courtrover.iap.gems_small", "token-6", 2), 1021},
                          {Receipt("courtrover.iap.nothing", "token-7"), 1178},
                          {Receipt("CharacterPlayer01", "token-8"), 1178},
                          {Json{{"ReceiptJson", 5}}, 1000}};
    for (const Case& c : cases)
        EXPECT_EQ(ErrorCode(Client("ValidateGooglePlayPurchase", c.request)), c.code) << c.request.dump();
    EXPECT_EQ(Inventory()["Inventory"], Json::array());
    // A refused receipt used up nothing: the genuine one of that token still grants.
    EXPECT_EQ(Client("ValidateGooglePlayPurchase", Receipt("courtrover.iap.gems_small", "token-2")).status,
              200);
    EXPECT_EQ(ErrorCode(Client("ValidateIOSReceipt",
                               {{"ReceiptData", "x"}, {"CurrencyCode", "EUR"}, {"PurchasePrice", 1}})),
              1038);
}

}  // namespace
