// The piggy bank against a running back end with the shipped content and a hand-driven clock: opened packs
// fill it by the title data's points, a full bank is broken once for its price or a store purchase of its
// tier's product, its rewards come as held packs, and a refusal changes nothing.

#include <gtest/gtest.h>

#include <string>

#include "CardPackFixture.h"
#include "backend/Clock.h"

using backendtest::Answer;
using backendtest::Json;
namespace backend = courtrover::backend;

namespace {

constexpr const char* kTier1 = "courtrover.iap.piggybank.tier1";

class PiggyBankFunctions : public backendtest::CardPackFixture {
protected:
    void SetUp() override {
        CardPackFixture::SetUp();
        // The title data's bank is for rank 5 on.
        SetXp(5000);
        const Answer login = Function("PlayerLogin", {{"GameVersion", "1.0.0"}});
        ASSERT_TRUE(Data(login).is_object()) << login.body;
    }
    Json Bank() { return Stored("PiggyBank"); }
    // A bought pack of the item opened: the reply.
    Json Open(const std::string& itemId, const std::string& currency, int price,
              const std::string& executeId = "") {
        const Json packs = Create(Buy(itemId, currency, price));
        EXPECT_EQ(packs.size(), 1u);
        return Data(Function("CardPackRedeem", RedeemArgument(packs[0], executeId)));
    }
    void Fill() {
        Open("CardPack_Gold", "GM", 90);
        Open("CardPack_Gold", "GM", 90);
        ASSERT_EQ(Bank()["Points"], 100);
    }
    std::string InstanceOf(const std::string& itemId) {
        const Json inventory = Inventory();
        for (const Json& instance : inventory["Inventory"])
            if (instance["ItemId"] == itemId) return instance["ItemInstanceId"];
        return "";
    }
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

TEST_F(PiggyBankFunctions, ALoginMakesTheFirstBankOnce) {
    const Json bank = Bank();
    EXPECT_EQ(bank["Tier"], 1);
    EXPECT_EQ(bank["Grade"], 1);
    EXPECT_EQ(bank["Points"], 0);
    EXPECT_EQ(bank["PointsRequired"], 100);
    EXPECT_EQ(bank["Price"], (Json{{"Currency", "GM"}, {"Amount", 60}}));
    EXPECT_EQ(bank["IsNew"], true);
    EXPECT_FALSE(bank.contains("ExpireDate"));
    // The game shows a pack prize by its sub type: each names its pack's.
    size_t packPrizes = 0;
    for (const Json& reward : bank["Rewards"])
        if (reward["Type"] == "CardPack") {
            ++packPrizes;
            EXPECT_EQ(reward.value("SubType", ""), reward["ItemID"]) << reward.dump();
        }
    EXPECT_GT(packPrizes, 0U);
    ASSERT_TRUE(Data(Function("PlayerLogin", {{"GameVersion", "1.0.0"}})).is_object());
    EXPECT_EQ(Bank()["UID"], bank["UID"]);
}

TEST_F(PiggyBankFunctions, OpenedPacksFillTheBankByTheirSubTypesPoints) {
    // Each sub-type gives its points; the pack that fills the bank starts its wait, capped at full.
    struct Case {
        const char* item;
        const char* currency;
        int price;
        int pointsAfter;
    };
    const Case cases[] = {{"CardPack_Basic", "CN", 500, 10},
                          {"CardPack_Super", "GM", 40, 35},
                          {"CardPack_Gold", "GM", 90, 95},
                          {"CardPack_Super", "GM", 40, 100}};
    for (const Case& row : cases) {
        const Json reply = Open(row.item, row.currency, row.price);
        EXPECT_EQ(reply["UpdatePiggyBank"]["Points"], row.pointsAfter) << row.item;
        EXPECT_EQ(Bank()["Points"], row.pointsAfter) << row.item;
    }
    EXPECT_EQ(Bank()["ExpireDate"], backend::FormatUtc(clock->NowMilliseconds() + 48LL * 3600 * 1000));
    // A full bank takes no more points.
    EXPECT_FALSE(Open("CardPack_Gold", "GM", 90).contains("UpdatePiggyBank"));
    EXPECT_EQ(Bank()["Points"], 100);
}

TEST_F(PiggyBankFunctions, AReplayedOpeningAndAPlayerBelowTheRankGiveNoPoints) {
    const Json packs = Create(Buy("CardPack_Gold", "GM", 90));
    const Json argument = RedeemArgument(packs[0], "open-gold");
    ASSERT_EQ(Data(Function("CardPackRedeem", argument))["UpdatePiggyBank"]["Points"], 60);
    Function("CardPackRedeem", argument);
    EXPECT_EQ(Bank()["Points"], 60);

    SetXp(0);
    EXPECT_FALSE(Open("CardPack_Gold", "GM", 90).contains("UpdatePiggyBank"));
    EXPECT_EQ(Bank()["Points"], 60);
}

TEST_F(PiggyBankFunctions, AFullBankIsBrokenOnceForItsPriceIntoHeldPacksAndTheNextBank) {
    ExpectRefusedUnchanged("PiggyBankRedeem", {{"Rewards", "Normal"}}, 1000);
    Fill();
    const Json full = Bank();
    const int64_t gems = Balance("GM");
    const Json argument = {{"Rewards", "Normal"}, {"ExecuteID", "break-1"}};
    const Answer redeemed = Function("PiggyBankRedeem", argument);
    const Json reply = Data(redeemed);
    ASSERT_EQ(reply.value("Success", false), true) << redeemed.body;
    EXPECT_EQ(Balance("GM"), gems - 60);
    // A repeat of the call is answered as the first and charges nothing.
    EXPECT_EQ(Data(Function("PiggyBankRedeem", argument)), reply);
    EXPECT_EQ(Balance("GM"), gems - 60);

    const Json next = reply["UserData"];
    EXPECT_EQ(next, Bank());
    EXPECT_EQ(next["Grade"], 2);
    EXPECT_EQ(next["Points"], 0);
    EXPECT_NE(next["UID"], full["UID"]);
    // One pack a reward of the normal list: a gold pack's cards, then the coins.
    ASSERT_EQ(next["CardPacks"].size(), full["Rewards"].size());
    EXPECT_EQ(next["CardPacks"][1]["Content"], Json::array({full["Rewards"][1]}));

    // The packs open once each, and the bank's own packs do not fill the next bank.
    const int64_t coins = Balance("CN");
    const Answer opened = Function("CardPackRedeem", RedeemArgument(next["CardPacks"][1]));
    ASSERT_TRUE(Data(opened).is_object()) << opened.body;
    EXPECT_FALSE(Data(opened).contains("UpdatePiggyBank"));
    EXPECT_EQ(Balance("CN"), coins + 1000);
    EXPECT_EQ(Bank()["CardPacks"].size(), 1u);
    EXPECT_FALSE(Data(Function("CardPackRedeem", RedeemArgument(next["CardPacks"][1]))).is_object());
}

// The first bank priced past the player's gems.
class PiggyBankPricedPastTheBalance : public PiggyBankFunctions {
protected:
    PiggyBankPricedPastTheBalance() { extraEdits = {{"piggybank.json", "/Banks/0/Price/Amount", "1000000"}}; }
};

// The store's list is not for the asking: a bank paid from the balance pays its normal list.
TEST_F(PiggyBankFunctions, ABankPaidFromTheBalancePaysTheNormalListWhenTheStoresIsNamed) {
    Fill();
    const Json full = Bank();
    ASSERT_NE(full["Rewards"], full["RewardsIap"]);
    const Json reply = Data(Function("PiggyBankRedeem", {{"Rewards", "Iap"}}));
    ASSERT_EQ(reply.value("Success", false), true);
    ASSERT_EQ(reply["UserData"]["CardPacks"].size(), full["Rewards"].size());
    for (size_t i = 0; i < full["Rewards"].size(); ++i) {
        if (full["Rewards"][i].value("Type", "") != "Currency") continue;
        EXPECT_EQ(reply["UserData"]["CardPacks"][i]["Content"], Json::array({full["Rewards"][i]}));
    }
}

TEST_F(PiggyBankPricedPastTheBalance, AShortBalanceAndAnUnknownRewardsTypeChangeNothing) {
    Fill();
    ExpectRefusedUnchanged("PiggyBankRedeem", {{"Rewards", "Normal"}}, 1059);
    ExpectRefusedUnchanged("PiggyBankRedeem", {{"Rewards", "Everything"}}, 1000);
    ExpectRefusedUnchanged("PiggyBankRedeem", {{"Rewards", 2}}, 1000);
}

TEST_F(PiggyBankFunctions, AStorePurchaseOpensTheFullBankOnceForAnIapRedeem) {
    ASSERT_EQ(Client("ValidateGooglePlayPurchase", Receipt(kTier1, "piggy-1")).status, 200);
    const std::string instance = InstanceOf(kTier1);
    ASSERT_FALSE(instance.empty());
    const Json purchase = {{"ItemInstanceId", instance}, {"CanConsume", true}};
    // Not while the bank is not full: the purchase stays unspent.
    EXPECT_EQ(Data(Function("PiggyBankPurchase", purchase)), (Json{{"IsSuccess", false}}));
    EXPECT_EQ(InstanceOf(kTier1), instance);
    Fill();
    // Another product's instance opens nothing.
    ASSERT_EQ(Client("ValidateGooglePlayPurchase", Receipt("courtrover.iap.promo.tier1", "promo-1")).status,
              200);
    EXPECT_EQ(
        Data(Function("PiggyBankPurchase",
                      {{"ItemInstanceId", InstanceOf("courtrover.iap.promo.tier1")}, {"CanConsume", true}})),
        (Json{{"IsSuccess", false}}));

    EXPECT_EQ(Data(Function("PiggyBankPurchase", purchase)), (Json{{"IsSuccess", true}}));
    EXPECT_EQ(Data(Function("PiggyBankPurchase", purchase)), (Json{{"IsSuccess", false}}));
    EXPECT_TRUE(InstanceOf(kTier1).empty());
    EXPECT_EQ(Bank()["IsPurchaseOpen"], true);

    const Json full = Bank();
    const int64_t gems = Balance("GM");
    const Json reply = Data(Function("PiggyBankRedeem", {{"Rewards", "Iap"}, {"Context", "Shop"}}));
    ASSERT_EQ(reply.value("Success", false), true);
    EXPECT_EQ(Balance("GM"), gems);
    EXPECT_EQ(reply["UserData"]["CardPacks"].size(), full["RewardsIap"].size());
    EXPECT_EQ(reply["UserData"]["IsPurchaseOpen"], false);
}

TEST_F(PiggyBankFunctions, ABankBoughtInTheStoreIsNotChargedWhicheverListTheRedeemNames) {
    Fill();
    ASSERT_EQ(Client("ValidateGooglePlayPurchase", Receipt(kTier1, "piggy-2")).status, 200);
    ASSERT_EQ(
        Data(Function("PiggyBankPurchase", {{"ItemInstanceId", InstanceOf(kTier1)}, {"CanConsume", true}})),
        (Json{{"IsSuccess", true}}));
    const Json full = Bank();
    const int64_t gems = Balance("GM");
    const Json reply = Data(Function("PiggyBankRedeem", {{"Rewards", "Normal"}}));
    ASSERT_EQ(reply.value("Success", false), true);
    EXPECT_EQ(Balance("GM"), gems);
    EXPECT_EQ(reply["UserData"]["CardPacks"].size(), full["Rewards"].size());
}

TEST_F(PiggyBankFunctions, OnlyAnExpiredFullBankIsForfeitedAndOnlyTestUsersSimulate) {
    ExpectRefusedUnchanged("PiggyBankForfeit", Json::object(), 1000);
    Fill();
    ExpectRefusedUnchanged("PiggyBankForfeit", Json::object(), 1000);
    clock->AdvanceSeconds(48 * 3600);
    const Json reply = Data(Function("PiggyBankForfeit", Json::object()));
    ASSERT_EQ(reply.value("Success", false), true);
    EXPECT_EQ(reply["UserData"]["Grade"], 2);
    EXPECT_EQ(reply["UserData"]["Points"], 0);

    ExpectRefusedUnchanged("PiggyBankSimulate", {{"Action", "Complete"}}, 0);
    MakeTestUser(player);
    EXPECT_EQ(Data(Function("PiggyBankSimulate", {{"Action", "Complete"}}))["UserData"]["Points"], 200);
    ASSERT_TRUE(Data(Function("PiggyBankSimulate", {{"Action", "Expire"}})).is_object());
    EXPECT_EQ(Bank()["ExpireDate"], backend::FormatUtc(clock->NowMilliseconds()));
    ExpectRefusedUnchanged("PiggyBankSimulate", {{"Action", "Explode"}}, 1000);
}

}  // namespace
