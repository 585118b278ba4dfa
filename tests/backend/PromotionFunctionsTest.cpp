// Promotions against a running back end with the shipped content and a hand-driven clock: a login brings
// the starter promotion for its duration, its pop-up schedule comes from the back end's own counts, and its
// items sell once at the promotion's own prices.

#include <gtest/gtest.h>

#include <string>

#include "CardPackFixture.h"
#include "backend/Clock.h"
#include "backend/Statistics.h"
#include "kit/StoredReadOnly.h"

using backendtest::Answer;
using backendtest::Json;
namespace backend = courtrover::backend;

namespace {

constexpr const char* kStore = "PromoStarter";
constexpr int64_t kHourMs = 3600 * 1000;

class PromotionFunctions : public backendtest::CardPackFixture {
protected:
    void SetUp() override {
        CardPackFixture::SetUp();
        Login();
    }
    void Login() {
        const Answer login = Function("PlayerLogin", {{"GameVersion", "1.0.0"}});
        ASSERT_TRUE(Data(login).is_object()) << login.body;
    }
    Json Active() { return Stored("Promotions").value("PromotionsActive", Json::array()); }
    Json Held() {
        for (const Json& promotion : Active())
            if (promotion["Store"] == kStore) return promotion;
        return Json();
    }
    static Json Purchase(const char* uid, const Json& price, const std::string& executeId = "") {
        Json argument = Offer(kStore, uid, price);
        argument["Shop"] = "Starter";
        if (!executeId.empty()) argument["ExecuteID"] = executeId;
        return argument;
    }
    void SetStatistic(const char* name, int32_t value) {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(
            backend::WriteStatistic(store, server->GetStatisticSettings(), player.playFabId, name, value));
        ASSERT_TRUE(store.Commit());
    }
    // A refusal with the code, after which the player's records and balances are as they were.
    void ExpectRefusedUnchanged(const std::string& function, const Json& argument, int code) {
        const uint32_t version = ReadOnlyVersion();
        const Json inventory = Inventory();
        const Answer answer = Function(function, argument);
        EXPECT_FALSE(Data(answer).is_object()) << answer.body;
        EXPECT_EQ(FunctionErrorCode(answer), code) << answer.body;
        EXPECT_EQ(ReadOnlyVersion(), version);
        EXPECT_EQ(Inventory(), inventory);
    }
};

TEST_F(PromotionFunctions, ALoginBringsThePromotionForItsDurationWithPicturesFromTheCdn) {
    const int64_t joined = clock->NowMilliseconds();
    const Json promotion = Held();
    ASSERT_TRUE(promotion.is_object()) << Stored("Promotions").dump();
    EXPECT_EQ(promotion["Name"], "Starter");
    EXPECT_EQ(promotion["ExpireTime"], backend::FormatUtc(joined + 72 * kHourMs));
    EXPECT_EQ(promotion["RedeemedItems"], Json::array());
    // It may pop up at once; the items carry the content's prices.
    EXPECT_EQ(promotion["CustomData"]["Popup"]["FrequencyNextPopup"], backend::FormatUtc(joined));
    EXPECT_EQ(promotion["Items"][0]["Price"], (Json{{"Currency", "GM"}, {"Amount", 60}}));
    EXPECT_EQ(promotion["Items"][3]["Price"], (Json{{"InApp", "courtrover.iap.promo.tier1"}}));

    // Every picture it names is served under /cdn/.
    const std::string scheme = "cdnazure://";
    for (const char* key : {"UrlPromotion", "UrlBadge", "UrlBanner"}) {
        const std::string url = promotion["CustomData"][key];
        ASSERT_EQ(url.rfind(scheme, 0), 0u) << url;
        const auto picture = http->Get(("/cdn/" + url.substr(scheme.size())).c_str());
        ASSERT_TRUE(picture) << url;
        EXPECT_EQ(picture->status, 200) << url;
        EXPECT_EQ(picture->body.substr(1, 3), "PNG") << url;
    }

    // A second login keeps it as it is; once expired it leaves at the next login, and does not come back.
    Login();
    EXPECT_EQ(Held(), promotion);
    clock->AdvanceSeconds(72 * 3600);
    Login();
    EXPECT_TRUE(Active().empty());
    clock->AdvanceSeconds(24 * 3600);
    Login();
    EXPECT_TRUE(Active().empty());
}

TEST_F(PromotionFunctions, APopupStoresTheNextScheduleFromTheBackEndsOwnCounts) {
    SetStatistic("SessionCount", 4);
    // Games are counted where the matches' finishes keep them.
    ASSERT_TRUE(testkit::SeedReadOnly(server->GetStore(), player.playFabId, "Statistics",
                                      R"({"GamesWon":6,"GamesLost":2})"));
    const int64_t now = clock->NowMilliseconds();
    // The counters the client sends are not read.
    const Answer popup = Function("PromotionPopup", {{"Store", kStore},
                                                     {"SessionCount", 900},
                                                     {"SessionCountTotal", 900},
                                                     {"SessionCountOnFirstLogin", 900},
                                                     {"GamesWon", 900},
                                                     {"GamesLost", 900},
                                                     {"GamesTotal", 900}});
    const Json schedule = Data(popup)["PromotionPopup"];
    ASSERT_TRUE(schedule.is_object()) << popup.body;
    EXPECT_EQ(schedule["FrequencyNextPopup"], backend::FormatUtc(now + 24 * kHourMs));
    EXPECT_EQ(schedule["NextUnlockTime"], backend::FormatUtc(now + 30 * 60 * 1000));
    EXPECT_EQ(schedule["Sessions"], 3);
    EXPECT_EQ(schedule["SessionsNextPopup"], 4 + 3);
    EXPECT_EQ(schedule["GamesTotal"], 5);
    EXPECT_EQ(schedule["GamesTotalNextPopup"], 6 + 2 + 5);
    // A trigger the content leaves off stays off.
    EXPECT_EQ(schedule["GamesWon"], 0);
    EXPECT_EQ(schedule["GamesWonNextPopup"], 0);
    EXPECT_EQ(Held()["CustomData"]["Popup"], schedule);
    EXPECT_EQ(Held()["DidPopup"], true);

    ExpectRefusedUnchanged("PromotionPopup", {{"Store", "PromoNone"}}, 1000);
    ExpectRefusedUnchanged("PromotionPopup", Json::object(), 1000);
}

TEST_F(PromotionFunctions, AnItemSellsOnceAtTheBackEndsPriceAndRedeemsItsUid) {
    const int64_t gems = Balance("GM");
    // A forged price charges nothing and redeems nothing.
    ExpectRefusedUnchanged("ShopPurchase", Purchase("promo-starter-gold", Price("GM", 1)), 1053);
    ExpectRefusedUnchanged("ShopPurchase", Purchase("promo-starter-gold", Price("CN", 60)), 1053);

    const Json argument = Purchase("promo-starter-gold", Price("GM", 60), "buy-gold");
    const Answer bought = Function("ShopPurchase", argument);
    const Json reply = Data(bought);
    ASSERT_EQ(reply.value("Success", false), true) << bought.body;
    EXPECT_EQ(reply["Items"][0]["ItemId"], "Promo_StarterGold");
    EXPECT_EQ(reply["UpdatePromotions"]["PromotionsActive"][0]["RedeemedItems"],
              Json::array({"promo-starter-gold"}));
    EXPECT_EQ(Held()["RedeemedItems"], Json::array({"promo-starter-gold"}));
    EXPECT_EQ(Balance("GM"), gems - 60);

    // The same call sent again gets its reply back and pays once; another purchase of the item is refused.
    EXPECT_EQ(Data(Function("ShopPurchase", argument)), reply);
    EXPECT_EQ(Balance("GM"), gems - 60);
    ExpectRefusedUnchanged("ShopPurchase", Purchase("promo-starter-gold", Price("GM", 60)), 1000);

    // The bought pack is made into packs like any shop purchase.
    EXPECT_EQ(Create({reply["Items"][0]["ItemInstanceId"]}).size(), 1u);
}

TEST_F(PromotionFunctions, PurchasesAreRefusedOutsideTheHeldLivePromotion) {
    // Not by the catalog purchase from its store: only the promotion sells its items.
    const Answer direct = Client(
        "PurchaseItem",
        {{"ItemId", "Promo_StarterGold"}, {"VirtualCurrency", "GM"}, {"Price", 60}, {"StoreId", kStore}});
    EXPECT_EQ(ErrorCode(direct), 1000) << direct.body;
    // Not an item the promotion does not have, nor its free item, which is redeemed instead.
    ExpectRefusedUnchanged("ShopPurchase", Purchase("promo-other", Price("GM", 60)), 1047);
    ExpectRefusedUnchanged("ShopPurchase", Purchase("promo-starter-gift", FreePrice()), 1000);
    // Not a promotion the player does not hold, nor once his has expired.
    const backendtest::Player other = SignIn("no-login-player");
    const Answer unheld = Function("ShopPurchase", Purchase("promo-starter-gold", Price("GM", 60)), other);
    EXPECT_EQ(FunctionErrorCode(unheld), 1000) << unheld.body;
    clock->AdvanceSeconds(72 * 3600);
    ExpectRefusedUnchanged("ShopPurchase", Purchase("promo-starter-gold", Price("GM", 60)), 1000);
}

TEST_F(PromotionFunctions, TheInAppItemNeedsAValidatedPurchaseOfItsProduct) {
    const Json argument = Purchase("promo-starter-gems", {{"purchaseInApp", "courtrover.iap.promo.tier1"}});
    const Answer unpaid = Function("ShopPurchase", argument);
    EXPECT_EQ(Data(unpaid).value("RequiresInApp", false), true) << unpaid.body;
    EXPECT_EQ(Held()["RedeemedItems"], Json::array());

    ASSERT_EQ(Client("ValidateGooglePlayPurchase", Receipt("courtrover.iap.promo.tier1", "promo-1")).status,
              200);
    const int64_t gems = Balance("GM");
    const Answer paid = Function("ShopPurchase", argument);
    ASSERT_EQ(Data(paid).value("Success", false), true) << paid.body;
    EXPECT_EQ(Balance("GM"), gems + 300);
    EXPECT_EQ(Held()["RedeemedItems"], Json::array({"promo-starter-gems"}));
}

TEST_F(PromotionFunctions, RedeemGrantsTheFreeItemsOnceAndEventsGrantNothing) {
    const int64_t coins = Balance("CN");
    const Answer redeemed = Function("PromotionRedeem", {{"Name", "Starter"}, {"Store", kStore}});
    const Json reply = Data(redeemed);
    ASSERT_EQ(reply.value("Success", false), true) << redeemed.body;
    EXPECT_EQ(reply["Items"][0]["ItemId"], "Promo_StarterGift");
    EXPECT_EQ(reply["VirtualCurrency"]["CN"], coins + 500);
    EXPECT_EQ(reply["UpdatePromotions"]["PromotionsActive"][0]["RedeemedItems"],
              Json::array({"promo-starter-gift"}));
    ExpectRefusedUnchanged("PromotionRedeem", {{"Name", "Starter"}, {"Store", kStore}}, 1000);

    const Json inventory = Inventory();
    const Answer event = Function("PromotionEvent", {{"Action", "Show"},
                                                     {"Name", "Starter"},
                                                     {"Store", kStore},
                                                     {"Context", "MainMenu"},
                                                     {"Impression", "Auto"}});
    EXPECT_EQ(Data(event), Json::object()) << event.body;
    EXPECT_EQ(Inventory(), inventory);
    bool recorded = false;
    for (const auto& kept : server->GetStore().BeginRead().PlayerEvents(player.playFabId))
        recorded = recorded ||
                   (kept.eventName == "promotion_event" && kept.body.find("\"Show\"") != std::string::npos);
    EXPECT_TRUE(recorded);
    ExpectRefusedUnchanged("PromotionEvent", {{"Store", kStore}}, 1000);
}

}  // namespace
