// The economic server functions against a running back end: shop offers priced by the content and paid
// once, in-app offers against validated receipts, grants, the real-money purchase records, and every reply
// given once per ExecuteID.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <thread>
#include <vector>

#include "EconomyFixture.h"
#include "TemporaryFile.h"
#include "kit/CaseNames.h"
#include "kit/DatabaseRows.h"

using backendtest::Answer;
using backendtest::EconomyFixture;
using backendtest::Json;
using backendtest::Player;
namespace backend = courtrover::backend;
using testing::HasSubstr;

namespace {

using EconomyFunctions = EconomyFixture;

// The price record the client sends with an offer.
Json Price(const char* currency, int amount, const char* inApp = "") {
    // The flags follow from the texts: a first character other than the terminator means the text
    // is set, so neither pointer may be null. Price("GM", 20) marks a purchase with virtual
    // currency, Price("", 0, product) one with an in-app product, and Price("", 0) neither.
    return {{"purchaseWithVirtualCurrency", *currency != 0},
            {"purchaseWithRealCurrency", false},
            {"purchaseWithInApp", *inApp != 0},
            {"purchaseCurrencyID", currency},
            {"purchaseAble", true},
            {"purchaseFree", false},
            {"purchasePrice", amount},
            {"purchaseInApp", inApp},
            {"source", "Shop"}};
}

Json Offer(const char* uid, const Json& price, const char* executeId = nullptr) {
    Json argument = {{"Store", "DailyDeals"}, {"Shop", "DailyDeals"}, {"UID", uid}, {"Price", price}};
    // Without an id the key is left out altogether, and two equal calls are then two purchases;
    // the tests that buy several times in a row depend on this.
    if (executeId) argument["ExecuteID"] = executeId;
    return argument;
}

// Refusals come first, while the balance is still the 50 gems of the start, so that one check
// afterwards covers them all. Then the offer is bought until its limit of three is reached.
TEST_F(EconomyFunctions, AnOfferIsPaidAtItsOwnPriceUntilNoneIsLeft) {
    // The price sent is only compared with the content: a lower amount and another currency both
    // give 1053, and neither is ever charged.
    const Answer forged = Function("ShopPurchase", Offer("dd-coins", Price("GM", 1)));
    EXPECT_EQ(FunctionErrorCode(forged), 1053) << forged.body;
    EXPECT_EQ(FunctionErrorCode(Function("ShopPurchase", Offer("dd-coins", Price("CN", 20)))), 1053);
    EXPECT_EQ(FunctionErrorCode(Function("ShopPurchase", Offer("dd-nothing", Price("GM", 20)))), 1047);
    // Store and Shop now name different shops, which is refused as a bad argument even though the
    // offer id and price are right.
    Json elsewhere = Offer("dd-coins", Price("GM", 20));
    elsewhere["Shop"] = "PlayerDeal";
    EXPECT_EQ(FunctionErrorCode(Function("ShopPurchase", elsewhere)), 1000);
    EXPECT_EQ(Balance("GM"), 50) << "nothing charged";

    // 100 gems more, so that the limit comes before the gems run out.
    ASSERT_EQ(Client("ValidateGooglePlayPurchase", Receipt("courtrover.iap.gems_small", "gems-1")).status,
              200);
    // Each reply counts down what is left of the limit. With 150 gems, three packs at 20 leave 90,
    // so money cannot be what ends the series.
    for (int left : {2, 1, 0}) {
        const Answer bought = Function("ShopPurchase", Offer("dd-coins", Price("GM", 20)));
        const Json reply = Data(bought);
        ASSERT_EQ(reply["Success"], true) << bought.body;
        EXPECT_EQ(reply["PurchasesLeft"], left);
        EXPECT_EQ(reply["Items"][0]["ItemId"], "DailyDeal_CoinPack");
        EXPECT_EQ(reply["Items"][0]["UnitPrice"], 20);
        EXPECT_EQ(reply["Items"][0]["UnitCurrency"], "GM");
        EXPECT_FALSE(reply["EventUID"].get<std::string>().empty());
        // The reply carries the granted items only; balances and inventory have to be fetched
        // separately.
        EXPECT_FALSE(reply.contains("UserInventory") || reply.contains("VirtualCurrency"));
        // Two packs have been bought at this point: 150 - 2 * 20 = 110 gems and 1000 + 2 * 500 =
        // 2000 coins.
        if (left == 1) {
            EXPECT_EQ(Balance("GM"), 110);
            EXPECT_EQ(Balance("CN"), 2000) << "each pack's coins";
        }
    }
    const Answer none = Function("ShopPurchase", Offer("dd-coins", Price("GM", 20)));
    EXPECT_THAT(none.body, HasSubstr("No purchases of this offer are left"));
    // 1000 coins plus three packs of 500; the refused fourth purchase added none.
    EXPECT_EQ(Balance("CN"), 2500);
}

// The first purchase takes 900 of the 1000 coins, so the second finds 100. Being short is a normal
// reply with Success false, not an error, and it gives the price as text.
TEST_F(EconomyFunctions, AnOfferThePlayerCannotPayAnswersItsShortfall) {
    const Answer short_ = Function(
        "ShopPurchase", {{"Store", "PlayerDeal"}, {"UID", "pd-marcus"}, {"Price", Price("CN", 900)}});
    EXPECT_EQ(Data(short_)["Success"], true);
    const Answer again = Function(
        "ShopPurchase", {{"Store", "PlayerDeal"}, {"UID", "pd-marcus"}, {"Price", Price("CN", 900)}});
    EXPECT_EQ(
        Data(again),
        Json::parse(
            R"({"InsufficientFunds":true,"InsufficientFundsCurrency":"CN","InsufficientFundsPrice":"900","Success":false})"));
    EXPECT_EQ(Balance("CN"), 100);
}

// The offer costs a store product instead of a currency. The receipt puts an instance of that
// product into the inventory, and the purchase of the offer consumes it.
TEST_F(EconomyFunctions, AnInAppOfferWaitsForAValidatedPurchaseOfItsProductAndSpendsIt) {
    const Json inApp = Price("", 0, "courtrover.iap.dailydeal");
    // Without a validated purchase the reply tells the client to buy the product first. This uses
    // up nothing of the offer's limit, as the same offer is granted below.
    EXPECT_EQ(Data(Function("ShopPurchase", Offer("dd-starter", inApp))),
              Json::parse(R"({"RequiresInApp":true,"Success":false})"));
    ASSERT_EQ(Client("ValidateGooglePlayPurchase", Receipt("courtrover.iap.dailydeal", "deal-1")).status,
              200);
    ASSERT_EQ(Inventory()["Inventory"].size(), 1u);
    const Json granted = Data(Function("ShopPurchase", Offer("dd-starter", inApp)));
    ASSERT_EQ(granted["Success"], true);
    std::vector<std::string> items;
    for (const Json& item : granted["Items"])
        items.push_back(item["ItemId"]);
    // The order matters: the bundle comes first, then its contents, and each of these can name the
    // bundle's instance as its parent.
    EXPECT_THAT(items,
                testing::ElementsAre("DailyDeal_StarterBundle", "CharacterPlayer05", "ClothBallStreet"));
    EXPECT_EQ(granted["Items"][1]["BundleParent"], granted["Items"][0]["ItemInstanceId"]);
    // 1000 coins at the start and 1000 from the bundle.
    EXPECT_EQ(Balance("CN"), 2000);
    const Json inventory = Inventory()["Inventory"];
    // The bundle and its two items; the product would be a fourth if it had not been consumed.
    EXPECT_EQ(inventory.size(), 3u);
    for (const Json& item : inventory)
        EXPECT_NE(item["ItemId"], "courtrover.iap.dailydeal") << "the product was spent";
    // The offer can be bought once, and that limit is reported even though the product is missing
    // again too.
    EXPECT_THAT(Function("ShopPurchase", Offer("dd-starter", inApp)).body,
                HasSubstr("No purchases of this offer are left"));
}

// A reply is kept per player, ExecuteID and Iteration, and the function has to be the same as
// well. The steps below vary one of these at a time to show what counts as a repeat.
TEST_F(EconomyFunctions, ARepeatedExecuteIdGetsTheFirstReplyAndPaysOnce) {
    ASSERT_EQ(Client("ValidateGooglePlayPurchase", Receipt("courtrover.iap.gems_small", "gems-2")).status,
              200);
    const Answer first = Function("ShopPurchase", Offer("dd-coins", Price("GM", 20), "exec-1"));
    const Answer again = Function("ShopPurchase", Offer("dd-coins", Price("GM", 20), "exec-1"));
    ASSERT_EQ(Data(first)["Success"], true);
    EXPECT_EQ(again.body, first.body);
    // 150 - 20: had the repeat been carried out, 110 would be left.
    EXPECT_EQ(Balance("GM"), 130);
    EXPECT_EQ(Inventory()["Inventory"].size(), 2u) << "the gems product and one coin pack";

    Json next = Offer("dd-coins", Price("GM", 20), "exec-1");
    next["Iteration"] = 1;
    // One left of three means that this was really a second purchase; a stored reply would have
    // said 2.
    EXPECT_EQ(Data(Function("ShopPurchase", next))["PurchasesLeft"], 1)
        << "another iteration is another call";
    // An id already used for ShopPurchase cannot be used for another function: answering with the
    // stored reply would give the caller a result of the wrong kind.
    EXPECT_EQ(FunctionErrorCode(Function("GrantItem", {{"Item", "welcome_gift"}, {"ExecuteID", "exec-1"}})),
              1000);
    const Answer refusal = Function("ShopPurchase", Offer("dd-coins", Price("GM", 1), "exec-2"));
    // The forged price is refused under exec-2, and the correct call with the same id then goes
    // through. If refusals were kept, a client could not correct its call.
    EXPECT_EQ(FunctionErrorCode(refusal), 1053);
    EXPECT_EQ(Data(Function("ShopPurchase", Offer("dd-coins", Price("GM", 20), "exec-2")))["Success"], true)
        << "a refusal changed nothing and is not kept";

    // Another player's call of the same id is a call of its own.
    const Player other = SignIn("other-player");
    EXPECT_EQ(
        Data(Function("ShopPurchase", Offer("dd-coins", Price("GM", 20), "exec-1"), other))["PurchasesLeft"],
        2);
}

TEST_F(EconomyFunctions, AReplyLostAfterTheCommitIsAnsweredFromTheStoreWhenSentAgain) {
    backend::Misbehaviour drop;
    // Drops a single reply, and only after the purchase has been committed, so that the resent
    // call below is answered normally.
    drop.dropAfterCommitTimes = 1;
    server->Misbehave("ShopPurchase", drop);
    const Answer lost = Function("ShopPurchase", Offer("dd-coins", Price("GM", 20), "exec-lost"));
    // Status 0 stands for a call that got no HTTP answer, as opposed to one that was refused.
    EXPECT_EQ(lost.status, 0) << "no complete answer";
    EXPECT_EQ(Balance("GM"), 30) << "the purchase took effect";
    const Answer resent = Function("ShopPurchase", Offer("dd-coins", Price("GM", 20), "exec-lost"));
    // 2 is the count after the first purchase. A second one would say 1 and leave 10 gems.
    EXPECT_EQ(Data(resent)["PurchasesLeft"], 2);
    EXPECT_EQ(Balance("GM"), 30);
}

// GrantItem gives away what the content prices at nothing, and for a real-money product it only
// hands out what a receipt has already granted.
TEST_F(EconomyFunctions, GrantsComeOnlyFromFreeItemsAndValidatedReceipts) {
    const Json free = Data(Function("GrantItem", {{"Item", "welcome_gift"}}));
    ASSERT_EQ(free["GrantedItems"].size(), 1u);
    const std::string id = free["GrantedItems"][0]["ItemInstanceID"];
    EXPECT_EQ(free["UserInventory"]["Inventory"][0]["ItemInstanceId"], id);
    // 1000 coins at the start plus 250 from the gift.
    EXPECT_EQ(free["UserInventory"]["VirtualCurrency"]["CN"], 1250);

    // A known item that may not be granted gives an empty list, whereas an unknown id is the error
    // 1047. The season pass is refused here because its receipt is validated only further down.
    for (const char* item : {"courtrover.iap.seasonpass", "avatar_01"})
        EXPECT_EQ(Data(Function("GrantItem", {{"Item", item}}))["GrantedItems"], Json::array()) << item;
    EXPECT_EQ(FunctionErrorCode(Function("GrantItem", {{"Item", "no_such_item"}})), 1047);
    ASSERT_EQ(Client("ValidateGooglePlayPurchase", Receipt("courtrover.iap.gems_small", "gems-1")).status,
              200);
    // Read after the validation, so the bundle's gems are already included and any change from
    // here on would be a second grant.
    const int64_t gems = Balance("GM");
    const Json validated = Inventory()["Inventory"];
    // The receipt has already created the instance; this call finds and returns that one instead
    // of making a new one.
    const Json grant = Data(Function("GrantItem", {{"Item", "courtrover.iap.gems_small"}}));
    ASSERT_EQ(grant["GrantedItems"].size(), 1u);
    EXPECT_EQ(grant["GrantedItems"][0]["ItemInstanceID"], validated.back()["ItemInstanceId"])
        << "the instance the validation granted";
    EXPECT_EQ(Balance("GM"), gems) << "the bundle is not granted a second time";
    EXPECT_EQ(Inventory()["Inventory"], validated);
    ASSERT_EQ(Client("ValidateGooglePlayPurchase", Receipt("courtrover.iap.seasonpass", "pass-1")).status,
              200);
    EXPECT_EQ(Data(Function("GrantItem", {{"Item", "courtrover.iap.seasonpass"}}))["GrantedItems"].size(),
              1u);
    // Nothing new was validated since the last call, so the receipt has been claimed and the list
    // is empty.
    EXPECT_EQ(Data(Function("GrantItem", {{"Item", "courtrover.iap.seasonpass"}}))["GrantedItems"],
              Json::array())
        << "once per receipt";
}

// ---- what costs nothing ----

struct FreeGift {
    // Becomes the last part of the test's name through CaseName().
    const char* name;
    // Changes to the shipped content, empty where that content is already the case to test.
    std::vector<backendtest::ContentEdit> edits;
    const char* servedPrice;  // the gift's price as the catalog serves it
};

// GoogleTest finds this by argument type when it prints a parameter, so it has to be in the
// namespace of FreeGift; otherwise a failure shows the raw bytes.
void PrintTo(const FreeGift& c, std::ostream* out) {
    *out << c.name;
}

class FreeGifts : public EconomyFixture, public testing::WithParamInterface<FreeGift> {
protected:
    // The fixture's Options() asks for these edits while the back end is being set up. GetParam()
    // can be used by then, because GoogleTest sets the parameter before it creates the fixture.
    std::vector<backendtest::ContentEdit> ContentEdits() override { return GetParam().edits; }
};

// The gift can be had through GrantItem only, once per player. PurchaseItem is tried before and
// after the grant, so that owning the gift makes no difference to the refusal.
TEST_P(FreeGifts, AreGrantedOncePerPlayerAndNeverBought) {
    Json catalog = Client("GetCatalogItems", Json::object()).json["data"]["Catalog"];
    const auto gift = std::find_if(catalog.begin(), catalog.end(),
                                   [](const Json& item) { return item["ItemId"] == "welcome_gift"; });
    ASSERT_NE(gift, catalog.end());
    // The edit addresses the gift by its index in the catalog. If the content is reordered, the
    // edit hits another item, and this check stops the test instead of letting it pass on an
    // unedited gift.
    ASSERT_EQ((*gift)["VirtualCurrencyPrices"], Json::parse(GetParam().servedPrice)) << "the content edited";

    const Json start = Inventory();
    // The same purchase without and with a currency: both are refused for the price, not for the
    // missing field.
    const Json purchases[] = {{{"ItemId", "welcome_gift"}, {"Price", 0}},
                              {{"ItemId", "welcome_gift"}, {"VirtualCurrency", "CN"}, {"Price", 0}}};
    for (const Json& purchase : purchases)
        EXPECT_EQ(ErrorCode(Client("PurchaseItem", purchase)), 1053) << purchase.dump();
    EXPECT_EQ(Inventory(), start) << "nothing credited";

    const Answer first = Function("GrantItem", {{"Item", "welcome_gift"}, {"ExecuteID", "grant-1"}});
    ASSERT_EQ(Data(first)["GrantedItems"].size(), 1u) << first.body;
    EXPECT_EQ(Balance("CN"), 1250);
    // Taken after the first grant; the repeats below must leave the inventory and all balances
    // exactly like this.
    Json granted = Inventory();
    EXPECT_EQ(granted["Inventory"].size(), 1u);

    // Another call grants nothing and says so as the client reads it: an empty list, no error.
    Answer second = Function("GrantItem", {{"Item", "welcome_gift"}, {"ExecuteID", "grant-2"}});
    // The client takes an empty list as nothing granted, so a second grant must not appear as an
    // error. The reply still carries the inventory, with the coins at 1250 and not 1500.
    EXPECT_FALSE(second.json.contains("Error")) << second.body;
    EXPECT_EQ(Data(second)["GrantedItems"], Json::array());
    EXPECT_EQ(Data(second)["UserInventory"]["VirtualCurrency"]["CN"], 1250);
    EXPECT_EQ(Data(Function("GrantItem", {{"Item", "welcome_gift"}}))["GrantedItems"], Json::array());
    // grant-1 returns its original list with one item even though the gift is now taken, because
    // the stored reply is looked up before the rule of once per player.
    EXPECT_EQ(Function("GrantItem", {{"Item", "welcome_gift"}, {"ExecuteID", "grant-1"}}).body, first.body)
        << "a resent call gets its own reply back";
    EXPECT_EQ(ErrorCode(Client("PurchaseItem", purchases[0])), 1053);
    EXPECT_EQ(Inventory(), granted);

    const Player other = SignIn("other-player");
    EXPECT_EQ(Data(Function("GrantItem", {{"Item", "welcome_gift"}}, other))["GrantedItems"].size(), 1u)
        << "every player's own once";
    EXPECT_EQ(Inventory(other)["VirtualCurrency"]["CN"], 1250);
    EXPECT_EQ(Balance("CN"), 1250);
}

// An item with no price at all and one with a price of 0 coins have to behave alike. Only the
// second needs an edit, as the shipped gift lists no price.
INSTANTIATE_TEST_SUITE_P(Table, FreeGifts,
                         testing::Values(FreeGift{"NoPriceListed", {}, "{}"},
                                         FreeGift{"PricedAtNothing",
                                                  {{"catalog.json", "/Items/74/VirtualCurrencyPrices",
                                                    R"({"CN":0})"}},
                                                  R"({"CN":0})"}),
                         testkit::CaseName());

// A free offer the content gives no purchase limit is the player's once.
class UnlimitedFreeOffers : public EconomyFixture, public testing::WithParamInterface<const char*> {
protected:
    // Removes the limit of the third offer and sets its price from the parameter, so the only
    // thing left to stop a second purchase is the rule for free offers.
    std::vector<backendtest::ContentEdit> ContentEdits() override {
        return {{"shops/DailyDeals.json", "/Items/2/PurchaseLimit", "null"},
                {"shops/DailyDeals.json", "/Items/2/Price", GetParam()}};
    }
};

TEST_P(UnlimitedFreeOffers, AreBoughtOnce) {
    // The price sent has to match the edited content, so its currency is read from the same
    // parameter and is empty for "{}". The temporary string behind c_str() lasts until Price() has
    // copied it.
    const Json price = Price(Json::parse(GetParam()).value("Currency", "").c_str(), 0);
    Json bought = Data(Function("ShopPurchase", Offer("dd-gift", price)));
    ASSERT_EQ(bought["Success"], true) << bought.dump();
    // With no limit in the content, the reply still counts as if the limit were one.
    EXPECT_EQ(bought["PurchasesLeft"], 0);
    Json once = Inventory();
    EXPECT_EQ(once["Inventory"].size(), 1u);
    EXPECT_THAT(Function("ShopPurchase", Offer("dd-gift", price)).body,
                HasSubstr("No purchases of this offer are left"));
    EXPECT_EQ(Inventory(), once);
}

// A price with no fields and an explicit 0 coins are both free.
INSTANTIATE_TEST_SUITE_P(Table, UnlimitedFreeOffers, testing::Values("{}", R"({"Currency":"CN","Amount":0})"),
                         testkit::CaseIndex());

// ---- control arguments of another type ----

struct MistypedControl {
    const char* name;
    // The same checks run for two functions, as the control arguments are read the same way for
    // both.
    const char* function;
    // The whole argument; apart from the mistyped control field it has to be valid, since the test
    // repairs that field and expects the call to succeed.
    Json argument;
    // The key expected in ErrorDetails, so a refusal that blames some other field fails the test.
    const char* field;
};

void PrintTo(const MistypedControl& c, std::ostream* out) {
    *out << c.name;
}

// Every case gets a fresh back end and player, so the limits and stored ids of one case do not
// reach the next.
class MistypedControls : public EconomyFixture, public testing::WithParamInterface<MistypedControl> {};

// Refused as any mistyped argument is, every time it is sent, and nothing is charged or granted; the same
// call with a proper id is charged once.
TEST_P(MistypedControls, AreRefusedNamingTheFieldAndNothingIsDone) {
    const MistypedControl& c = GetParam();
    Json before = Inventory();
    // Sent twice, because the second send must be refused for the same reason, not answered from a
    // stored reply or carried out.
    for (int send = 0; send < 2; ++send) {
        Answer refused = Function(c.function, c.argument);
        Json error = refused.json["Error"]["PlayFabError"];
        EXPECT_EQ(error["HttpCode"], 400) << refused.body;
        EXPECT_EQ(error["Error"], 1000);
        EXPECT_TRUE(error["ErrorDetails"].contains(c.field)) << refused.body;
        EXPECT_FALSE(refused.json.contains("ResponseData"));
        EXPECT_EQ(Inventory(), before) << "send " << send;
    }
    // Repairs only the control fields: the id becomes text and Iteration is removed, so that the
    // rest of the argument is shown to have been valid all along.
    Json proper = c.argument;
    proper["ExecuteID"] = "12345";
    proper.erase("Iteration");
    const Answer first = Function(c.function, proper);
    EXPECT_FALSE(first.json.contains("Error")) << first.body;
    EXPECT_EQ(Function(c.function, proper).body, first.body);
    Json after = Inventory();
    // The two proper calls share an id, so together they add one instance.
    EXPECT_EQ(after["Inventory"].size(), before["Inventory"].size() + 1) << "charged and granted once";
}

// Takes the argument by value, so that the shared constants below stay as they are and calls can
// be nested to set two fields.
Json WithControl(Json argument, const char* key, Json value) {
    argument[key] = std::move(value);
    return argument;
}

// Valid arguments without control fields; each row of the table adds the one it gets wrong.
const Json kCoins = Offer("dd-coins", Price("GM", 20));
const Json kGift = {{"Item", "welcome_gift"}};

// ExecuteID has to be text, so a number and an object are refused. Iteration has to be a whole
// number from 0 up, so "0" in quotes, 0.5 and -1 are refused, even in the rows that send no
// ExecuteID with it.
INSTANTIATE_TEST_SUITE_P(
    Table, MistypedControls,
    testing::Values(MistypedControl{"OfferByNumberId", "ShopPurchase",
                                    WithControl(kCoins, "ExecuteID", 12345), "ExecuteID"},
                    MistypedControl{"GiftByNumberId", "GrantItem", WithControl(kGift, "ExecuteID", 12345),
                                    "ExecuteID"},
                    MistypedControl{"GiftByObjectId", "GrantItem",
                                    WithControl(kGift, "ExecuteID", {{"Id", "12345"}}), "ExecuteID"},
                    MistypedControl{"OfferInTextIteration", "ShopPurchase",
                                    WithControl(WithControl(kCoins, "ExecuteID", "exec-9"), "Iteration", "0"),
                                    "Iteration"},
                    MistypedControl{"GiftInFractionIteration", "GrantItem",
                                    WithControl(kGift, "Iteration", 0.5), "Iteration"},
                    MistypedControl{"GiftBelowFirstIteration", "GrantItem",
                                    WithControl(kGift, "Iteration", -1), "Iteration"}),
    testkit::CaseName());

// These calls only write down what the client reports about a store purchase. The report is no
// proof of payment, so items and gems are checked at the end to be those of the start.
TEST_F(EconomyFunctions, RealMoneyPurchasesAreRecordedAndGrantNothing) {
    const Json request = {{"UID", "uid-1"},           {"ItemID", "courtrover.iap.gems_small"},
                          {"ShopItemID", "x"},        {"ShopID", "Main"},
                          {"ShopName", "DailyDeals"}, {"ShopStoreID", "Main"},
                          {"StoreItemID", "y"}};
    EXPECT_EQ(Data(Function("PurchaseRequest", request)), Json::parse(R"({"UID":"uid-1","Recorded":true})"));
    EXPECT_EQ(Data(Function("PurchaseRequest", request))["Recorded"], false) << "once per UID";
    // The item has to be a real-money product: avatar_01 is in the catalog, but it is sold for
    // gems.
    EXPECT_EQ(FunctionErrorCode(Function("PurchaseRequest", {{"UID", "uid-2"}, {"ItemID", "avatar_01"}})),
              1047);
    const Answer mistyped =
        Function("PurchaseRequest", {{"UID", 7}, {"ItemID", "courtrover.iap.gems_small"}});
    EXPECT_EQ(FunctionErrorCode(mistyped), 1000);
    // The quotes are escaped so that the field name is matched as the JSON key and not as part of
    // another word.
    EXPECT_THAT(mistyped.body, HasSubstr("\"UID\""));

    const Json result = {
        {"UID", "uid-1"},          {"Error", false}, {"ProductID", "courtrover.iap.gems_small"},
        {"ItemInstances", {"A1"}}, {"Spent", 0},     {"Receipt", "{}"}};
    EXPECT_EQ(Data(Function("PurchaseResult", result))["Recorded"], true);
    // A failed purchase may have no UID or product to report, so a result without them is recorded
    // too.
    EXPECT_EQ(
        Data(Function("PurchaseResult",
                      {{"Error", true}, {"ErrorCode", 20000}, {"ItemInstances", Json::array()}}))["Recorded"],
        true);
    EXPECT_THAT(Function("PurchaseResult", {{"Spent", "lots"}}).body, HasSubstr("Spent"));
    EXPECT_EQ(Inventory()["Inventory"], Json::array());
    EXPECT_EQ(Balance("GM"), 50);
}

// The record takes the instance as the client got it from its inventory, and checks that the
// caller owns it.
TEST_F(EconomyFunctions, AFailedPendingPurchaseIsRecordedOnlyForTheCallersOwnInstance) {
    const Json gift = Data(Function("GrantItem", {{"Item", "welcome_gift"}}));
    const std::string id = gift["GrantedItems"][0]["ItemInstanceID"];
    // The whole inventory entry and not just the id, as that is the form in which it is sent back.
    const Json mine = gift["UserInventory"]["Inventory"][0];
    EXPECT_EQ(Data(Function("ProcessPendingPurchaseFailed", {{"ItemInstance", mine}}))["Recorded"], true);
    const Player other = SignIn("other-player");
    // The instance is real but belongs to the first player. The code 1000 is the same as for a
    // missing or malformed instance, so the answer does not tell the two apart.
    EXPECT_EQ(FunctionErrorCode(Function("ProcessPendingPurchaseFailed", {{"ItemInstance", mine}}, other)),
              1000);
    EXPECT_EQ(FunctionErrorCode(Function("ProcessPendingPurchaseFailed", Json::object())), 1000);
    EXPECT_EQ(FunctionErrorCode(Function("ProcessPendingPurchaseFailed", {{"ItemInstance", "D1"}})), 1000);
}

// Eight sessions of one account buy at once, 50 purchases each, of which most cannot all be paid: the
// balance ends at the start minus what was accepted, never below zero, and every accepted purchase left
// exactly one instance.
TEST_F(EconomyFunctions, EightSessionsOfOneAccountBuyingAtOnceLoseAndDoubleNothing) {
    constexpr int kSessions = 8;
    constexpr int kPurchases = 50;
    std::vector<Player> sessions;
    for (int i = 0; i < kSessions; ++i)
        sessions.push_back(SignIn("economy-player"));
    // Every call ends in exactly one of these three counters, which is what allows the sum to be
    // checked against the 400 calls.
    std::atomic<int> accepted{0};
    std::atomic<int> short_{0};
    std::atomic<int> failed{0};
    // Guards grantedIds, which all threads append to; the counters are atomic and need no lock.
    std::mutex idsMutex;
    std::vector<std::string> grantedIds;
    std::vector<std::thread> threads;
    for (int s = 0; s < kSessions; ++s) {
        // s is captured by value because the loop goes on changing it while the thread runs;
        // everything else is shared by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, s] {
            // Each thread has its own connection instead of the fixture's Client(), so that the
            // requests really reach the back end at the same time.
            httplib::Client client("127.0.0.1", server->Port());
            client.set_read_timeout(30, 0);
            for (int i = 0; i < kPurchases; ++i) {
                // Avatars at 8 gems through the store and energy drinks at 5: 50 gems pay a handful.
                const bool avatar = (s + i) % 2 == 0;
                // The parity of s + i alternates the two purchases and lets neighbouring sessions
                // start with different ones. That makes 200 calls of each kind. The 1000 coins
                // never pay 1750, so those 200 all have to be refused.
                const Json body =
                    avatar
                        ? Json{{"ItemId", "avatar_01"},
                               {"VirtualCurrency", "GM"},
                               {"Price", 8},
                               {"StoreId", "Main"}}
                        : Json{{"ItemId", "CharacterPlayer01"}, {"VirtualCurrency", "CN"}, {"Price", 1750}};
                auto answer =
                    client.Post("/Client/PurchaseItem", {{"X-Authorization", sessions[s].sessionTicket}},
                                body.dump(), "application/json");
                // No answer at all counts as failed; it must be caught here, since there is no
                // body to parse.
                if (!answer) {
                    ++failed;
                    continue;
                }
                const Json reply = Json::parse(answer->body);
                if (answer->status == 200) {
                    ++accepted;
                    // Held only while the ids are added, so it does not slow down the requests
                    // themselves.
                    std::lock_guard lock(idsMutex);
                    for (const Json& item : reply["data"]["Items"])
                        grantedIds.push_back(item["ItemInstanceId"]);
                } else if (reply.value("errorCode", 0) == 1059) {
                    ++short_;
                } else {
                    // Any other refusal, for example a conflict between simultaneous writes that
                    // reaches the client, is a failure of the test.
                    ++failed;
                }
            }
        });
    }
    // All threads have to be finished before the counters and ids are read, and before the locals
    // they refer to go away.
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(accepted + short_, kSessions * kPurchases);
    const Json inventory = Inventory();
    const int64_t gems = inventory["VirtualCurrency"]["GM"];
    const int64_t coins = inventory["VirtualCurrency"]["CN"];
    std::map<std::string, int> owned;
    std::set<std::string> ids;
    for (const Json& item : inventory["Inventory"]) {
        // operator[] starts a missing item at 0, which is also why owned can be read below for an
        // item that was never bought.
        ++owned[item["ItemId"]];
        ids.insert(item["ItemInstanceId"]);
    }
    // Ties the balance to what is really owned: a lost update would leave more gems than this, a
    // double charge fewer.
    EXPECT_EQ(gems, 50 - 8 * owned["avatar_01"]);
    EXPECT_EQ(coins, 1000 - 1750 * owned["CharacterPlayer01"]);
    EXPECT_GE(gems, 0);
    EXPECT_GE(coins, 0);
    // 6 * 8 = 48 gems are paid and the 2 left do not buy a seventh.
    EXPECT_EQ(owned["avatar_01"], 6) << "as many as 50 gems pay, no more";
    EXPECT_EQ(owned["CharacterPlayer01"], 0);
    EXPECT_EQ(owned["avatar_01"] + owned["CharacterPlayer01"], accepted.load());
    // The ids from the replies and those in the inventory have to be the same set: no reply
    // without an instance, no instance without a reply.
    EXPECT_EQ(std::set<std::string>(grantedIds.begin(), grantedIds.end()), ids)
        << "every granted instance, once";
    // A set hides duplicates, so the sizes are compared too: the same instance handed out in two
    // replies would show only here.
    EXPECT_EQ(grantedIds.size(), ids.size());
}

}  // namespace

// ---- refused purchases ----

namespace {

// The back end on a database file, so that the test reads the stored reports as rows.
class InsufficientFundsReports : public EconomyFixture {
protected:
    // Extends the fixture's options and does not replace them, so the receipt key and content
    // edits still apply.
    backend::BackendOptions Options() override {
        backend::BackendOptions options = EconomyFixture::Options();
        options.databasePath = file.Path();
        return options;
    }
    // currency, amount required, balance, amount missing, reported missing; one row per report.
    std::vector<std::vector<std::string>> Rows() {
        // Reads the table directly, past the API, as the reply does not show what was stored. The
        // 5 matches the number of selected columns, the player's id is bound as ?1, and the order
        // by rowid lists the reports as they were added.
        return testkit::DatabaseRows(
            file.Path(),
            "SELECT currency, amount_required, balance, amount_missing, reported_missing"
            " FROM insufficient_funds_reports WHERE player_id = ?1 ORDER BY rowid",
            player.playFabId, 5);
    }

    // Initialised with the fixture, before SetUp() runs, because Options() needs its path to start
    // the back end.
    backendtest::TemporaryFile file{"insufficient-funds.db"};
};

TEST_F(InsufficientFundsReports, AreStoredWithTheBackEndsShortfallAndChargeNothing) {
    const Json before = Inventory();
    // The client's record says 999 missing; the player holds 50 gems here, so a price of 170 lacks 120.
    const Json report = {{"currency", "GM"}, {"amountRequired", 170}, {"amountMissing", 999}};
    // The report has an ExecuteID, so that sending it again below can be told from a second
    // report.
    const Answer answer =
        Function("InsufficientFunds", {{"InsufficientFunds", report}, {"ExecuteID", "short-1"}});
    EXPECT_EQ(answer.json["ResponseData"], Json::object()) << answer.body;
    // The missing amount is worked out by the back end as 170 - 50 = 120, and the client's 999 is
    // kept beside it in a column of its own.
    EXPECT_EQ(Rows(), (std::vector<std::vector<std::string>>{{"GM", "170", "50", "120", "999"}}));
    EXPECT_EQ(Inventory(), before) << "nothing charged, nothing granted";

    // Sent again, the same call is answered from its stored reply and stored once.
    EXPECT_EQ(Function("InsufficientFunds", {{"InsufficientFunds", report}, {"ExecuteID", "short-1"}})
                  .json["ResponseData"],
              Json::object());
    // Still one row: the repeat was recognised by its id. Without that check, a client that
    // resends after a lost reply would add a report each time.
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(InsufficientFundsReports, ABrokenRecordIsRefusedAndStoresNothing) {
    // In order: no record, a record that is not an object, no currency, an unknown currency, no
    // required amount, that amount as text, a negative one, and a missing amount that is not a
    // whole number.
    const char* const arguments[] = {
        R"({})",
        R"({"InsufficientFunds":"GM"})",
        R"({"InsufficientFunds":{"amountRequired":10,"amountMissing":5}})",
        R"({"InsufficientFunds":{"currency":"XX","amountRequired":10,"amountMissing":5}})",
        R"({"InsufficientFunds":{"currency":"GM","amountMissing":5}})",
        R"({"InsufficientFunds":{"currency":"GM","amountRequired":"10","amountMissing":5}})",
        R"({"InsufficientFunds":{"currency":"GM","amountRequired":-1,"amountMissing":5}})",
        R"({"InsufficientFunds":{"currency":"GM","amountRequired":10,"amountMissing":0.5}})",
    };
    const Json before = Inventory();
    for (const char* argument : arguments) {
        // Adds the argument to every failure message of this round, since all rounds share the
        // same lines.
        SCOPED_TRACE(argument);
        const Answer answer = Function("InsufficientFunds", Json::parse(argument));
        EXPECT_EQ(FunctionErrorCode(answer), 1000) << answer.body;
        EXPECT_FALSE(answer.json.contains("ResponseData"));
    }
    // Checked once after the loop: a row stored by any of the calls would still be there.
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Inventory(), before);
}

}  // namespace
