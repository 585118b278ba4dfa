// The shops against a running back end on a hand-driven clock: the player's own shops renewed at their
// refresh time and not before, sold only as the player's record shows them, "Force" for test accounts only,
// video prices paid only by the ads network's signed reports, and every reply given once per ExecuteID.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ShopFixture.h"
#include "kit/CaseNames.h"

using backendtest::Answer;
using backendtest::Json;
using backendtest::Player;
using backendtest::ShopFixture;
using testing::HasSubstr;

namespace {

// The fixture's clock starts at the shipped shops' anchor, 2026-01-01 00:00 UTC; they renew daily.
constexpr int64_t kDay1 = 1767225600000LL;
// One full day later, 1767312000000 in milliseconds, which the replies write as
// 2026-01-02T00:00:00.000Z. It is the first moment at which a shop renewed on day 1 is due again.
constexpr int64_t kDay2 = kDay1 + 24LL * 3600 * 1000;

using ShopFunctions = ShopFixture;

// Replies to ShopUpdate and to ShopPurchase both carry the player's shops under this key, so the
// tests read either kind of reply through this one helper.
Json ShopsOf(const Answer& answer) {
    return ShopFixture::Data(answer)["UpdateShops"];
}

// Looks at the same shop at three moments: the start of day 1, one millisecond before day 2 and
// day 2 itself. The gift bought in between is the marker, as its place in RedeemedItems tells a
// kept period from a new one.
TEST_F(ShopFunctions, AShopIsRenewedExactlyAtItsRefreshTimeOnTheStoreClockAndNotBefore) {
    const Json first = ShopsOf(Function("ShopUpdate", {{"Force", false}}));
    ASSERT_TRUE(first.contains("DailyDeals")) << first;
    EXPECT_EQ(first["DailyDeals"]["LastRefreshTime"], "2026-01-01T00:00:00.000Z");
    EXPECT_EQ(first["DailyDeals"]["RefreshTime"], "2026-01-02T00:00:00.000Z");
    EXPECT_FALSE(first["PlayerDeal"].contains("RefreshTime")) << "a shop without a rule never renews";

    const Answer gift = Function("ShopPurchase", Offer("DailyDeals", "dd-gift", FreePrice()));
    ASSERT_EQ(Data(gift)["Success"], true) << gift.body;
    EXPECT_EQ(ShopsOf(gift)["DailyDeals"]["RedeemedItems"], Json::array({"dd-gift"}));
    // The reply and the stored record are compared separately, since a reply could show a redeemed
    // gift that was never written.
    EXPECT_EQ(StoredShops()["DailyDeals"]["RedeemedItems"], Json::array({"dd-gift"}));

    // 1767311999999, the last millisecond of the period. Together with the step to kDay2 below it
    // pins the boundary: the refresh time itself already belongs to the new period.
    clock->Set(kDay2 - 1);
    const Json before = ShopsOf(Function("ShopUpdate", {}));
    EXPECT_EQ(before["DailyDeals"]["LastRefreshTime"], "2026-01-01T00:00:00.000Z");
    EXPECT_EQ(before["DailyDeals"]["RedeemedItems"], Json::array({"dd-gift"}));
    // An offer that is shown but used up answers 1000. One that the player's record does not show
    // answers 1047, as other tests here check.
    EXPECT_EQ(FunctionErrorCode(Function("ShopPurchase", Offer("DailyDeals", "dd-gift", FreePrice()))), 1000)
        << "taken until the shop renews";

    // The purchase itself renews the shop in its transaction, before it looks for the offer.
    clock->Set(kDay2);
    // No ShopUpdate runs between the clock's step and this call, so the renewal seen below can
    // come from nothing but the purchase.
    const Answer again = Function("ShopPurchase", Offer("DailyDeals", "dd-gift", FreePrice()));
    ASSERT_EQ(Data(again)["Success"], true) << again.body;
    const Json renewed = ShopsOf(again)["DailyDeals"];
    EXPECT_EQ(renewed["LastRefreshTime"], "2026-01-02T00:00:00.000Z");
    EXPECT_EQ(renewed["RefreshTime"], "2026-01-03T00:00:00.000Z");
    // One entry, not two: the list was emptied by the renewal and then took the new purchase. The
    // order matters, because a gift still listed would have been refused.
    EXPECT_EQ(renewed["RedeemedItems"], Json::array({"dd-gift"}));
    EXPECT_EQ(StoredShops()["DailyDeals"], renewed);
    // The renewal of one shop leaves the others alone: this one has no refresh time and is still
    // as the first update made it.
    EXPECT_EQ(StoredShops()["PlayerDeal"], first["PlayerDeal"]);
}

TEST_F(ShopFunctions, ARenewedShopCountsItsPurchaseLimitsAfresh) {
    // 100 gems more, so that the limit comes before the gems run out.
    ASSERT_EQ(Client("ValidateGooglePlayPurchase", Receipt("courtrover.iap.gems_small", "gems-1")).status,
              200);
    // Three packs at 20 gems cost 60, more than the 50 a new player holds. With 150 gems, 90 are
    // left at the fourth try, so its refusal comes from the limit and not from the balance.
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(Data(Function("ShopPurchase", Offer("DailyDeals", "dd-coins", Price("GM", 20))))["Success"],
                  true);
    EXPECT_EQ(FunctionErrorCode(Function("ShopPurchase", Offer("DailyDeals", "dd-coins", Price("GM", 20)))),
              1000);
    clock->Set(kDay2);
    // Reads the count after a renewal and before any new purchase, so the full 3 must be back; the
    // purchase below then brings it to 2.
    const Json coins = ShopsOf(Function("ShopUpdate", {}))["DailyDeals"]["Items"][0];
    EXPECT_EQ(coins["UID"], "dd-coins");
    EXPECT_EQ(coins["PurchasesLeft"], 3);
    EXPECT_EQ(
        Data(Function("ShopPurchase", Offer("DailyDeals", "dd-coins", Price("GM", 20))))["PurchasesLeft"], 2);
}

// The client asks for its player data right after the login, so the login has to leave the shops
// written for that read to find them.
TEST_F(ShopFunctions, ALoginRenewsTheShopsBeforeThePlayerDataIsRead) {
    // A new player has no shops record at all. Without this check the test could pass on a record
    // made before the login.
    ASSERT_TRUE(StoredShops().is_null());
    const Answer login = CallFunction("PlayerLogin", {{"GameVersion", "1.0.0"}}, player.entityToken);
    ASSERT_EQ(login.status, 200) << login.body;
    // Reads the record through the client's own call and not from the store, which also shows that
    // the key is readable to the player.
    const Answer info = Client(
        "GetPlayerCombinedInfo",
        {{"PlayFabId", player.playFabId},
         {"InfoRequestParameters", {{"GetUserReadOnlyData", true}, {"UserReadOnlyDataKeys", {"Shops"}}}}});
    // The value of a player data key is a string that holds JSON, so it is parsed a second time
    // after the reply itself.
    const Json shops = Json::parse(
        info.json["data"]["InfoResultPayload"]["UserReadOnlyData"]["Shops"]["Value"].get<std::string>());
    EXPECT_EQ(shops["DailyDeals"]["RefreshTime"], "2026-01-02T00:00:00.000Z");
    EXPECT_EQ(shops["ProgressiveVideoRewards"]["Items"].size(), 3u);
}

// What the card-pack details show is what cardpacks.json gives the draw: a stale copy is put right.
TEST_F(ShopFunctions, TheCardPacksShopShowsWhatEachSubTypeHoldsByTheBackEndsOwnRules) {
    const Json gold = Json::parse(R"({"SubType":"Gold","TotalCards":8,
        "GuaranteedPrizes":{"RarePlayerCards":2,"EpicPlayerCards":1,"LegendaryPlayerCards":0,"MythicalPlayerCards":0},
        "Currencies":[{"Currency":"CN","Min":250,"Max":400},{"Currency":"GM","Min":2,"Max":5}]})");
    // Gives null when there is no Gold row or no details at all, so a missing row fails the
    // comparison instead of throwing. The shops passed in must hold "CardPacks", because the
    // lookup on a const object adds no key.
    const auto goldOf = [](const Json& shops) {
        for (const Json& row : shops["CardPacks"].value("CardPacksDetails", Json::array()))
            if (row["SubType"] == "Gold") return row;
        return Json();
    };
    const Answer login = CallFunction("PlayerLogin", {{"GameVersion", "1.0.0"}}, player.entityToken);
    ASSERT_EQ(login.status, 200) << login.body;
    Json stored = StoredShops();
    EXPECT_EQ(stored["CardPacks"]["Name"], "CardPacks");
    EXPECT_EQ(stored["CardPacks"]["Store"], "CardPacks");
    EXPECT_EQ(stored["CardPacks"]["Items"], Json::array()) << "it sells nothing of its own";
    EXPECT_EQ(stored["CardPacks"]["CardPacksDetails"].size(), 4u);
    EXPECT_EQ(goldOf(stored), gold);

    // Stale in two ways: the Gold row has a wrong total and lacks its prizes, and the rows of the
    // other subtypes are gone.
    stored["CardPacks"]["CardPacksDetails"] = Json::array({{{"SubType", "Gold"}, {"TotalCards", 99}}});
    ASSERT_TRUE(testkit::SeedReadOnly(server->GetStore(), player.playFabId, "Shops", stored.dump()));
    // The clock has not moved since the login and nothing is forced, so the details are put right
    // even though no shop is due for renewal.
    const Json updated = ShopsOf(Function("ShopUpdate", {}));
    EXPECT_EQ(goldOf(updated), gold);
    // The correction must be stored as well, not just shown in the reply.
    EXPECT_EQ(goldOf(StoredShops()), gold);
}

TEST_F(ShopFunctions, APurchaseReadsThePlayersShopsNotTheContentFiles) {
    // The player's record shows only the coins today; the gift of the content file is not for sale to them.
    Json shops = ShopsOf(Function("ShopUpdate", {}));
    // A reference into shops, so the erase below changes the record that is then seeded and later
    // compared.
    Json& items = shops["DailyDeals"]["Items"];
    // Keeps the first offer, dd-coins, and drops the rest, among them dd-gift.
    items.erase(items.begin() + 1, items.end());
    ASSERT_TRUE(testkit::SeedReadOnly(server->GetStore(), player.playFabId, "Shops", shops.dump()));
    const Json inventory = Inventory();

    const Answer refused = Function("ShopPurchase", Offer("DailyDeals", "dd-gift", FreePrice()));
    EXPECT_EQ(FunctionErrorCode(refused), 1047) << refused.body;
    EXPECT_EQ(Inventory(), inventory);
    // The refused purchase must not bring the dropped offers back from the content files: the
    // record stays exactly as seeded.
    EXPECT_EQ(StoredShops(), shops);
    EXPECT_EQ(Data(Function("ShopPurchase", Offer("DailyDeals", "dd-coins", Price("GM", 20))))["Success"],
              true);
}

// A shop's items are in a store of its own, which the client reads to show them; the catalog purchase sells
// none of them: they go only through the shop's purchase, under its limits.
TEST_F(ShopFunctions, AShopOnlyStoresItemsAreSoldOnlyThroughTheShopsPurchase) {
    // The field is the key expected in errorDetails: StoreId when the request names a shop's
    // store, ItemId when it names no store and the item itself is the reason.
    struct Case {
        const char* request;
        const char* field;
    };
    const Case cases[] = {
        {R"({"ItemId":"DailyDeal_CoinPack","VirtualCurrency":"GM","Price":20,"StoreId":"DailyDeals"})",
         "StoreId"},
        {R"({"ItemId":"DailyDeal_FreeGift","Price":0,"StoreId":"DailyDeals"})", "StoreId"},
        {R"({"ItemId":"PlayerDeal_Marcus","VirtualCurrency":"CN","Price":900,"StoreId":"PlayerDeal"})",
         "StoreId"},
        {R"({"ItemId":"energy_drink","VirtualCurrency":"RV","Price":1,"StoreId":"ProgressiveVideoRewards"})",
         "StoreId"},
        // Without a store, an item only shop-only stores hold.
        {R"({"ItemId":"DailyDeal_CoinPack","VirtualCurrency":"GM","Price":20})", "ItemId"},
    };
    // Taken once, before the loop, so a charge or a grant by one case also fails the cases after
    // it.
    const Json before = Inventory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        const Answer refused = Client("PurchaseItem", Json::parse(c.request));
        EXPECT_EQ(refused.status, 400) << refused.body;
        EXPECT_EQ(ErrorCode(refused), 1000) << refused.body;
        EXPECT_TRUE(refused.json["errorDetails"].contains(c.field)) << refused.body;
        EXPECT_THAT(refused.json["errorDetails"].dump(), HasSubstr("only through its shop"));
        EXPECT_EQ(Inventory(), before) << "nothing charged, nothing granted";
    }
    // The item of an ordinary store is still sold there.
    EXPECT_EQ(
        Client("PurchaseItem", {{"ItemId", "energy_drink"}, {"VirtualCurrency", "GM"}, {"Price", 5}}).status,
        200);

    // Read after the energy drink was paid for, so its 5 gems do not enter the sums below.
    const int64_t gems = Balance("GM");
    const int64_t coins = Balance("CN");
    const Answer bought = Function("ShopPurchase", Offer("DailyDeals", "dd-coins", Price("GM", 20)));
    ASSERT_EQ(Data(bought)["Success"], true) << bought.body;
    // One of three is used: the refused catalog requests above did not count against the shop's
    // limit.
    EXPECT_EQ(Data(bought)["PurchasesLeft"], 2);
    EXPECT_EQ(Balance("GM"), gems - 20);
    EXPECT_EQ(Balance("CN"), coins + 500) << "the coin pack's bundle";
}

// The same shops with a single daily deal on show at a time, so that the rotation can be followed
// offer by offer.
class RotatingShop : public ShopFixture {
protected:
    // An edit names a content file, the path of a value inside it and the new value as JSON text.
    std::vector<backendtest::ContentEdit> ContentEdits() override {
        return {{"shops/DailyDeals.json", "/Refresh/OffersShown", "1"}};
    }
};

// Three offers over three days: dd-coins, then dd-starter, then dd-gift.
TEST_F(RotatingShop, EachPeriodShowsTheNextOffersInTurn) {
    // Asks through ShopUpdate, so a call also renews the shop when the clock has passed its
    // refresh time. The clock must therefore be set before the call.
    const auto shown = [this] {
        std::vector<std::string> uids;
        const Json shops = ShopsOf(Function("ShopUpdate", {}));
        for (const Json& item : shops["DailyDeals"]["Items"])
            uids.push_back(item["UID"]);
        return uids;
    };
    EXPECT_EQ(shown(), std::vector<std::string>{"dd-coins"});
    // The gift is in the content file but its turn has not come, so it is refused as not on offer.
    // On the third day the same request succeeds.
    EXPECT_EQ(FunctionErrorCode(Function("ShopPurchase", Offer("DailyDeals", "dd-gift", FreePrice()))), 1047);
    clock->Set(kDay2);
    EXPECT_EQ(shown(), std::vector<std::string>{"dd-starter"});
    clock->Set(kDay2 + 24LL * 3600 * 1000);
    EXPECT_EQ(shown(), std::vector<std::string>{"dd-gift"});
    EXPECT_EQ(Data(Function("ShopPurchase", Offer("DailyDeals", "dd-gift", FreePrice())))["Success"], true);
}

TEST_F(ShopFunctions, ForceIsRefusedToAPlayerAndRenewsEveryShopForATestAccount) {
    // Uses up the gift first. A forced renewal then shows in the emptied list and in a second gift
    // on the same day.
    ASSERT_EQ(Data(Function("ShopPurchase", Offer("DailyDeals", "dd-gift", FreePrice())))["Success"], true);
    const Json held = StoredShops();
    // One hour into the period and far from the refresh time, so nothing but the force can renew
    // the shop.
    clock->AdvanceSeconds(3600);

    const Answer refused = Function("ShopUpdate", {{"Force", true}, {"ExecuteID", "force-1"}});
    EXPECT_THAT(refused.body, HasSubstr("test accounts only"));
    EXPECT_FALSE(refused.json.contains("ResponseData")) << refused.body;
    EXPECT_EQ(StoredShops(), held);

    MakeTestUser(player);
    // The ExecuteID is the one of the refused call. A refusal must not be kept as the reply for
    // that id, or the test account would get it again here.
    const Json forced = ShopsOf(Function("ShopUpdate", {{"Force", true}, {"ExecuteID", "force-1"}}));
    EXPECT_EQ(forced["DailyDeals"]["LastRefreshTime"], "2026-01-01T01:00:00.000Z");
    // A forced renewal does not shift the schedule: renewed at 01:00, the shop is still due at the
    // next midnight and not 24 hours later.
    EXPECT_EQ(forced["DailyDeals"]["RefreshTime"], "2026-01-02T00:00:00.000Z");
    EXPECT_TRUE(forced["DailyDeals"]["RedeemedItems"].empty());
    EXPECT_EQ(Data(Function("ShopPurchase", Offer("DailyDeals", "dd-gift", FreePrice())))["Success"], true);
}

// ---- videos ----

const Json kVideoOffer = ShopFixture::Offer("ProgressiveVideoRewards", "pvr-1", ShopFixture::Price("RV", 1));

TEST_F(ShopFunctions, AVideoPricedOfferWithoutAReportErrsAndChangesNothing) {
    // Creates the shops record first, so that the comparison below is not disturbed by the
    // purchase writing it for the first time.
    ShopsOf(Function("ShopUpdate", {}));
    const Json inventory = Inventory();
    const Json shops = StoredShops();

    const Answer refused = Function("ShopPurchase", kVideoOffer);
    EXPECT_THAT(refused.body, HasSubstr("No watched video"));
    EXPECT_FALSE(refused.json.contains("ResponseData")) << refused.body;
    EXPECT_EQ(Inventory(), inventory);
    EXPECT_EQ(StoredShops(), shops);

    // A report of the packs' placements is kept for the pack that asked for it.
    ASSERT_EQ(Watched("ExtraCard").status, 200);
    // The report for ExtraCard was accepted with 200, yet it does not pay for a shop's offer: the
    // placement decides what a report can be spent on.
    EXPECT_THAT(Function("ShopPurchase", kVideoOffer).body, HasSubstr("No watched video"));

    ASSERT_EQ(Watched("ProgressiveVideoRewards").status, 200);
    const Answer bought = Function("ShopPurchase", kVideoOffer);
    ASSERT_EQ(Data(bought)["Success"], true) << bought.body;
    EXPECT_EQ(Data(bought)["Items"][0]["ItemId"], "energy_drink");
    EXPECT_EQ(ShopsOf(bought)["ProgressiveVideoRewards"]["RedeemedItems"], Json::array({"pvr-1"}));
    // The report met the price of 1 RV directly and left no credit behind.
    EXPECT_EQ(Balance("RV"), 0);
    // Tries another offer of the shop, because pvr-1 is already redeemed and could be refused for
    // that reason instead.
    EXPECT_THAT(
        Function("ShopPurchase", ShopFixture::Offer("ProgressiveVideoRewards", "pvr-2", Price("RV", 1))).body,
        HasSubstr("No watched video"))
        << "one report pays once";
}

// Follows two reports: the first becomes 1 RV and the purchase takes that RV, the second becomes 1
// RV afterwards, and a third credit finds none left. Had the purchase taken a report while credit
// was there, the second credit would fail.
TEST_F(ShopFunctions, TheClientsVideoCreditThenPurchaseSpendsOneReport) {
    ASSERT_EQ(Watched("ProgressiveVideoRewards").status, 200);
    ASSERT_EQ(Watched("ProgressiveVideoRewards").status, 200);
    const Answer credited = Function("GiveRewardedVideoWatchCurrency", {{"Currency", "RV"}, {"Amount", 1}});
    EXPECT_EQ(Data(credited)["Amount"], 1) << credited.body;
    EXPECT_EQ(Balance("RV"), 1);
    ASSERT_EQ(Data(Function("ShopPurchase", kVideoOffer))["Success"], true);
    EXPECT_EQ(Balance("RV"), 0) << "the purchase took the credited video, not the second report";
    EXPECT_EQ(Data(Function("GiveRewardedVideoWatchCurrency", {{"Currency", "RV"}, {"Amount", 1}}))["Amount"],
              1);
    EXPECT_THAT(Function("GiveRewardedVideoWatchCurrency", {{"Currency", "RV"}, {"Amount", 1}}).body,
                HasSubstr("No watched video"));
}

struct SentAmount {
    const char* name;
    Json argument;
};

class WatchCurrency : public ShopFixture, public testing::WithParamInterface<SentAmount> {};

// The amount in the call is the client's word, so it must not change what is paid: 1000, -3 or no
// amount at all still give 1 RV.
TEST_P(WatchCurrency, AReportPaysTheContentsAmountWhateverTheCallSays) {
    ASSERT_EQ(Watched("Currency").status, 200);
    const Answer paid = Function("GiveRewardedVideoWatchCurrency", GetParam().argument);
    EXPECT_EQ(Data(paid)["Amount"], 1) << paid.body;
    EXPECT_EQ(Balance("RV"), 1);
}

INSTANTIATE_TEST_SUITE_P(Table, WatchCurrency,
                         testing::Values(SentAmount{"One", {{"Currency", "RV"}, {"Amount", 1}}},
                                         SentAmount{"Thousand", {{"Currency", "RV"}, {"Amount", 1000}}},
                                         SentAmount{"Negative", {{"Currency", "RV"}, {"Amount", -3}}},
                                         SentAmount{"None", {{"Currency", "RV"}}}),
                         testkit::CaseName());

TEST_F(ShopFunctions, TheFreePacksVideoCreditsNothingAndOtherCurrenciesOrAmountsAreRefused) {
    ASSERT_EQ(Watched("Currency").status, 200);
    const int64_t lives = Balance("LV");
    // A call for LV succeeds with an amount of 0, unlike the refused calls below, and must leave
    // the report unspent.
    const Answer free = Function("GiveRewardedVideoWatchCurrency", {{"Currency", "LV"}, {"Amount", 5}});
    EXPECT_EQ(Data(free)["Amount"], 0) << free.body;
    EXPECT_EQ(Balance("LV"), lives);
    // A currency that videos do not pay, an amount that is no number, and no currency at all. A
    // missing amount is not among them, since the last call of this test leaves it out and is
    // paid.
    for (const Json& wrong : {Json{{"Currency", "GM"}, {"Amount", 5}},
                              Json{{"Currency", "RV"}, {"Amount", "lots"}}, Json{{"Amount", 1}}}) {
        const Answer refused = Function("GiveRewardedVideoWatchCurrency", wrong);
        EXPECT_FALSE(refused.json.contains("ResponseData")) << wrong << ": " << refused.body;
    }
    EXPECT_EQ(Balance("GM"), 50);
    EXPECT_EQ(Data(Function("GiveRewardedVideoWatchCurrency", {{"Currency", "RV"}}))["Amount"], 1)
        << "the report was left for a call that pays";
}

// One way of sending a bad, misdirected or repeated report, with the status of the last one sent
// and the number of videos that must be spendable afterwards.
struct ForgedReport {
    const char* name;
    // Sends reports to the network's address, for the victim or the other player.
    std::function<Answer(ShopFixture&, const Player& victim, const Player& other)> send;
    // What the last one was answered, and how many videos each player can spend afterwards.
    int status;
    int victimVideos;
    int otherVideos;
};

class ForgedReports : public ShopFixture, public testing::WithParamInterface<ForgedReport> {
public:
    // The base set-up has to come first, as the second player signs in to the server it prepares.
    void SetUp() override {
        ShopFixture::SetUp();
        other = SignIn("other-player");
    }
    Player other;
};

// Counts the spendable videos by spending them: as many credits as expected must succeed and one
// more must fail, for both players. A report booked to the wrong player is thus found on either
// side.
TEST_P(ForgedReports, SpendNothingAndPayNothing) {
    const ForgedReport& c = GetParam();
    const Json owned = Inventory()["Inventory"];
    EXPECT_EQ(c.send(*this, player, other).status, c.status);
    // Skipped when the victim has a good report, because the purchase would be a second way to
    // spend what the loop below counts.
    if (c.victimVideos == 0) {
        EXPECT_THAT(Function("ShopPurchase", kVideoOffer).body, HasSubstr("No watched video"));
    }
    for (const Player* who : {&player, &other}) {
        const int videos = who == &player ? c.victimVideos : c.otherVideos;
        const Json credit = {{"Currency", "RV"}, {"Amount", 5}};
        for (int i = 0; i < videos; ++i)
            EXPECT_EQ(Data(Function("GiveRewardedVideoWatchCurrency", credit, *who))["Amount"], 1);
        EXPECT_THAT(Function("GiveRewardedVideoWatchCurrency", credit, *who).body,
                    HasSubstr("No watched video"));
    }
    // The calls asked for 5 each, but a report pays 1 RV, so the balance equals the number of
    // reports spent.
    EXPECT_EQ(Balance("RV"), c.victimVideos);
    // Compares the items alone, since the RV balance may rightly have risen.
    EXPECT_EQ(Inventory()["Inventory"], owned) << "nothing granted";
}

// Unlike Watched, which numbers its reports itself, this takes the report id from the caller, so
// the same id can be sent twice with a valid signature.
Answer SignedReport(ShopFixture& f, const std::string& id, const std::string& playerId) {
    const std::string body = ShopFixture::ReportBody(id, playerId, "Currency");
    return f.SendReport(body, ShopFixture::Sign(f.networkKey, body));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForgedReports,
    testing::Values(ForgedReport{"SignedWithAnotherKey",
                                 [](ShopFixture& f, const Player& victim, const Player&) {
                                     const std::string body =
                                         ShopFixture::ReportBody("r1", victim.playFabId, "Currency");
                                     return f.SendReport(body, ShopFixture::Sign("a guessed key", body));
                                 },
                                 403, 0, 0},
                    ForgedReport{"OtherPlayersReportRenamed",
                                 [](ShopFixture& f, const Player& victim, const Player& other) {
                                     const std::string theirs =
                                         ShopFixture::ReportBody("r2", other.playFabId, "Currency");
                                     // Differs from the signed body in the player id alone. The
                                     // signature is genuine but covers the other text, so it must
                                     // not pass for this one.
                                     const std::string mine =
                                         ShopFixture::ReportBody("r2", victim.playFabId, "Currency");
                                     return f.SendReport(mine, ShopFixture::Sign(f.networkKey, theirs));
                                 },
                                 403, 0, 0},
                    ForgedReport{"Unsigned",
                                 [](ShopFixture& f, const Player& victim, const Player&) {
                                     // An empty signature makes SendReport leave the header out
                                     // altogether, so this is a report without one and not one
                                     // with a blank value.
                                     return f.SendReport(
                                         ShopFixture::ReportBody("r3", victim.playFabId, "Currency"), "");
                                 },
                                 403, 0, 0},
                    ForgedReport{"ForAnotherPlayer",
                                 [](ShopFixture& f, const Player&, const Player& other) {
                                     // A proper report, answered 200. The point is who can spend
                                     // it: the other player has one video, the victim none.
                                     return f.Watched(other, "Currency");
                                 },
                                 200, 0, 1},
                    ForgedReport{"SentAgain",
                                 [](ShopFixture& f, const Player& victim, const Player&) {
                                     // The first sending counts and the repeat is answered 409,
                                     // which leaves the victim with one video and not two.
                                     EXPECT_EQ(SignedReport(f, "once", victim.playFabId).status, 200);
                                     return SignedReport(f, "once", victim.playFabId);
                                 },
                                 409, 1, 0},
                    ForgedReport{"SentAgainForAnotherPlayer",
                                 [](ShopFixture& f, const Player& victim, const Player& other) {
                                     EXPECT_EQ(SignedReport(f, "once", other.playFabId).status, 200);
                                     // Report ids are unique across players: an id already used
                                     // for one player is refused for another, even though this
                                     // body is correctly signed.
                                     return SignedReport(f, "once", victim.playFabId);
                                 },
                                 409, 0, 1},
                    ForgedReport{"ForNoPlayer",
                                 [](ShopFixture& f, const Player&, const Player&) {
                                     return SignedReport(f, "r4", "NOSUCHPLAYER");
                                 },
                                 400, 0, 0},
                    ForgedReport{"NoReport",
                                 [](ShopFixture& f, const Player&, const Player&) {
                                     // Signed with the right key but without a report id or a
                                     // player id, so it gets past the signature check and is
                                     // answered 400 and not 403.
                                     const std::string body = R"({"Placement":"Currency"})";
                                     return f.SendReport(body, ShopFixture::Sign(f.networkKey, body));
                                 },
                                 400, 0, 0}),
    testkit::CaseName());

TEST_F(ShopFunctions, ARepeatedExecuteIdGetsTheStoredReplyAndPaysOnce) {
    ASSERT_EQ(Watched("Currency").status, 200);
    ASSERT_EQ(Watched("Currency").status, 200);
    const Json credit = {{"Currency", "RV"}, {"Amount", 1}, {"ExecuteID", "video-1"}};
    const Answer first = Function("GiveRewardedVideoWatchCurrency", credit);
    // The second report could have paid this call, so the unchanged balance below shows that the
    // repeat was answered from the stored reply.
    EXPECT_EQ(Function("GiveRewardedVideoWatchCurrency", credit).body, first.body);
    EXPECT_EQ(Balance("RV"), 1);

    Json purchase = kVideoOffer;
    purchase["ExecuteID"] = "video-2";
    // Paid with the 1 RV credited above, which leaves the second report for the check at the end.
    const Answer bought = Function("ShopPurchase", purchase);
    ASSERT_EQ(Data(bought)["Success"], true) << bought.body;
    const size_t owned = Inventory()["Inventory"].size();
    EXPECT_EQ(Function("ShopPurchase", purchase).body, bought.body);
    EXPECT_EQ(Inventory()["Inventory"].size(), owned);

    const Json update = {{"ExecuteID", "update-1"}};
    const Answer shops = Function("ShopUpdate", update);
    clock->Set(kDay2);
    // On day 2 the daily shops are due, yet the repeated id still gets the reply of day 1, byte
    // for byte.
    EXPECT_EQ(Function("ShopUpdate", update).body, shops.body);
    EXPECT_EQ(Data(Function("GiveRewardedVideoWatchCurrency", {{"Currency", "RV"}}))["Amount"], 1)
        << "the second report is still unspent";
}

}  // namespace
