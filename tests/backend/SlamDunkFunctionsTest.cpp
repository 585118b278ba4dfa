// The slam-dunk game against a running back end: an attempt costs one free or golden attempt and is kept
// with its set-up; its reward comes from the kept attempt and the title data's prize tables, once, whatever
// the reward call says of gold and variants, and only for a slot the attempt could have reached by then.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "EconomyFixture.h"
#include "kit/BackendContentFolder.h"
#include "kit/CaseNames.h"
#include "kit/StoredReadOnly.h"

using backendtest::Answer;
using backendtest::Json;
using backendtest::Player;
namespace backend = courtrover::backend;

namespace {

// The shipped prize tables: slots Basic (100 CN), Super (250 CN), Gold (5 GM) in the normal table, three
// times that in the golden one; each variant adds a quarter.
// The dunks are the client's animation states, which lie below 0.
// The shipped round: five dunks, 1 s before each after the first, 2 s after a landed one and 1.2 s after a
// miss, 2 s before the result. From the report of the first dunk, the lowest slot (3 landed) is reached after
// 14.4 s at the soonest and the top one (5 landed) after 16 s; the back end grants a second of grace.
constexpr double kAttemptSeconds = 16;

Json DunkSetUp(int prizeIndex) {
    return {{"tier", 2}, {"prizeIndex", prizeIndex}, {"dunkAnimations", {-997, -996, -995, -997, -996}}};
}

class SlamDunkFunctions : public backendtest::EconomyFixture {
protected:
    Json Stored(const std::string& key) {
        return testkit::StoredReadOnly(server->GetStore(), player.playFabId, key);
    }
    uint32_t ReadOnlyVersion() { return testkit::ReadOnlyVersion(server->GetStore(), player.playFabId); }
    Json StartAttempt(bool golden, int prizeIndex) {
        return Data(
            Function("SlamDunkStarted", {{"Golden", golden}, {"Setup", DunkSetUp(prizeIndex)}}))["Attempt"];
    }
    // An attempt started and played to its end.
    Json PlayedAttempt(bool golden, int prizeIndex) {
        const Json attempt = StartAttempt(golden, prizeIndex);
        clock->AdvanceSeconds(kAttemptSeconds);
        return attempt;
    }
    Answer Reward(const Json& attempt, int result, const std::string& executeId) {
        // What the call says of gold, variant and tier is not read.
        return Function("SlamDunkReward", {{"Golden", true},
                                           {"Result", result},
                                           {"Index", 3},
                                           {"Tier", 9},
                                           {"UID", "client-attempt"},
                                           {"Attempt", attempt},
                                           {"ExecuteID", executeId}});
    }
    void ExpectRefused(const std::string& name, const Json& argument, const std::string& field) {
        const uint32_t version = ReadOnlyVersion();
        const int64_t attempts = Balance("SD");
        const Answer answer = Function(name, argument);
        EXPECT_EQ(FunctionErrorCode(answer), 1000) << answer.body;
        EXPECT_TRUE(answer.json["Error"]["PlayFabError"]["ErrorDetails"].contains(field)) << answer.body;
        EXPECT_EQ(ReadOnlyVersion(), version);
        EXPECT_EQ(Balance("SD"), attempts);
    }
};

TEST_F(SlamDunkFunctions, AnAttemptIsPaidOnceFromItsKeptSetUp) {
    ASSERT_EQ(Balance("SD"), 3);
    const Json attempt = PlayedAttempt(false, 1);
    EXPECT_EQ(attempt["Golden"], false);
    EXPECT_EQ(Balance("SD"), 2);
    EXPECT_EQ(Stored("SlamDunk"), Json({{"Setup", DunkSetUp(1)}}));

    const Answer first = Reward(attempt, 2, "reward-1");
    const Json packs = Data(first)["CardPacks"];
    ASSERT_EQ(packs.size(), 1u) << first.body;
    EXPECT_EQ(packs[0]["SubType"], "Gold");
    EXPECT_EQ(packs[0]["Type"], "SlamDunkCardPack");
    EXPECT_EQ(packs[0]["Content"][0], Json({{"Type", "Currency"}, {"Currency", "GM"}, {"Amount", 6}}));
    EXPECT_EQ(Stored("CardPacks")["CardPacks"], packs);

    // Sent again, as the same call or a new one: the same packs, none stored twice.
    EXPECT_EQ(Reward(attempt, 2, "reward-1").body, first.body);
    EXPECT_EQ(Data(Reward(attempt, 0, "reward-2")), Data(first));
    EXPECT_EQ(Stored("CardPacks")["CardPacks"].size(), 1u);
}

TEST_F(SlamDunkFunctions, AttemptsRunOutAndAGoldenOneNeedsAGoldenDunk) {
    ExpectRefused("SlamDunkStarted", {{"Golden", true}, {"Setup", DunkSetUp(0)}}, "Golden");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(StartAttempt(false, 0).contains("UID"));
    ExpectRefused("SlamDunkStarted", {{"Golden", false}, {"Setup", DunkSetUp(0)}}, "Golden");
    // Attempts recharge on the back end's clock.
    clock->AdvanceSeconds(3600);
    EXPECT_TRUE(StartAttempt(false, 0).contains("UID"));
}

TEST_F(SlamDunkFunctions, ASetUpIsStoredOnlyWhenItIsOne) {
    ASSERT_TRUE(Data(Function("UpdateSlamDunkSetup", {{"Setup", DunkSetUp(3)}})).is_object());
    EXPECT_EQ(Stored("SlamDunk"), Json({{"Setup", DunkSetUp(3)}}));
    for (const auto& [setup, field] :
         {std::pair{Json{{"prizeIndex", 4}}, "Setup.prizeIndex"},
          std::pair{Json{{"dunkAnimations", "41"}}, "Setup.dunkAnimations"},
          std::pair{Json{{"dunkAnimations", {41, 1.5}}}, "Setup.dunkAnimations"},
          std::pair{Json{{"dunkAnimations", {-2147483649LL}}}, "Setup.dunkAnimations"},
          std::pair{Json{{"tier", "2"}}, "Setup.tier"}}) {
        SCOPED_TRACE(setup.dump());
        ExpectRefused("UpdateSlamDunkSetup", {{"Setup", setup}}, field);
        ExpectRefused("SlamDunkStarted", {{"Golden", false}, {"Setup", setup}}, field);
    }
    ExpectRefused("UpdateSlamDunkSetup", Json::object(), "Setup");
    EXPECT_EQ(Stored("SlamDunk"), Json({{"Setup", DunkSetUp(3)}}));
}

TEST_F(SlamDunkFunctions, ARewardOfNoKeptAttemptOrSlotIsRefused) {
    const Json attempt = StartAttempt(false, 0);
    const Player other = SignIn("other-player");
    const Json foreign =
        Data(Function("SlamDunkStarted", {{"Golden", false}, {"Setup", DunkSetUp(0)}}, other))["Attempt"];
    for (const auto& [argument, field] :
         {std::pair{Json{{"Result", 1}, {"Attempt", nullptr}}, "Attempt"},
          std::pair{Json{{"Result", 1}, {"Attempt", {{"UID", "no-such-attempt"}, {"Golden", false}}}},
                    "Attempt"},
          std::pair{Json{{"Result", 1}, {"Attempt", foreign}}, "Attempt"},
          std::pair{Json{{"Result", 3}, {"Attempt", attempt}}, "Result"},
          std::pair{Json{{"Attempt", attempt}}, "Result"}}) {
        SCOPED_TRACE(argument.dump());
        ExpectRefused("SlamDunkReward", argument, field);
    }
    EXPECT_TRUE(Stored("CardPacks").is_null());
}

struct SlotClaim {
    const char* name;
    double secondsIn;  // after the attempt's start
    int slot;
    bool paid;
};

const SlotClaim kSlotClaims[] = {
    {"TheTopSlotAMillisecondIn", 0.001, 2, false},
    {"TheTopSlotBeforeItsLastPause", 14.9, 2, false},
    {"TheLowestSlotBeforeItsPauses", 13, 0, false},
    {"TheLowestSlotOnceItsPausesPassed", 14, 0, true},
    {"TheTopSlotOnceItsPausesPassed", kAttemptSeconds - 1, 2, true},
};

class SlotClaims : public SlamDunkFunctions, public testing::WithParamInterface<SlotClaim> {};

TEST_P(SlotClaims, ArePaidOnlyOnceTheAttemptCanHaveReachedThemAndARefusalLeavesTheAttemptOpen) {
    const SlotClaim& claim = GetParam();
    const Json attempt = StartAttempt(false, 0);
    clock->AdvanceSeconds(claim.secondsIn);
    if (claim.paid) {
        EXPECT_EQ(Data(Reward(attempt, claim.slot, "reward-1"))["CardPacks"].size(), 1u);
        EXPECT_EQ(Stored("CardPacks")["CardPacks"].size(), 1u);
        return;
    }
    ExpectRefused("SlamDunkReward", {{"Result", claim.slot}, {"Attempt", attempt}, {"ExecuteID", "reward-1"}},
                  "Result");
    EXPECT_TRUE(Stored("CardPacks").is_null());
    // Once the attempt can have reached it, the same call is paid.
    clock->AdvanceSeconds(kAttemptSeconds);
    EXPECT_EQ(Data(Reward(attempt, claim.slot, "reward-1"))["CardPacks"].size(), 1u);
}
INSTANTIATE_TEST_SUITE_P(Rewards, SlotClaims, testing::ValuesIn(kSlotClaims),
                         [](const testing::TestParamInfo<SlotClaim>& info) { return info.param.name; });

// For games that play unattended faster than real time, every attempt has reached every slot.
using UnattendedSlamDunk = backendtest::ForUnattendedClients<SlamDunkFunctions>;

TEST_F(UnattendedSlamDunk, TheTopSlotIsPaidAtOnce) {
    const Json attempt = StartAttempt(false, 0);
    clock->AdvanceSeconds(0.001);
    EXPECT_EQ(Data(Reward(attempt, 2, "reward-1"))["CardPacks"][0]["SubType"], "Gold");
}

// The shipped content with a golden dunk to start with.
class GoldenSlamDunk : public SlamDunkFunctions {
protected:
    GoldenSlamDunk() {
        Json currencies = content.Read("currencies.json");
        for (Json& currency : currencies["Currencies"])
            if (currency["Code"] == "GD") currency["StartAmount"] = 1;
        content.Write("currencies.json", currencies.dump());
    }
    backend::BackendOptions Options() override {
        backend::BackendOptions options = SlamDunkFunctions::Options();
        options.dataDirectory = content.DataDirectory();
        return options;
    }
    testkit::BackendContentFolder content;
};

TEST_F(GoldenSlamDunk, AGoldenAttemptTakesItsDunkAndPaysFromTheGoldenTable) {
    const Json attempt = PlayedAttempt(true, 0);
    EXPECT_EQ(attempt["Golden"], true);
    EXPECT_EQ(Balance("GD"), 0);
    EXPECT_EQ(Balance("SD"), 3);
    const Json packs = Data(Reward(attempt, 0, "reward-1"))["CardPacks"];
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0]["Content"][0], Json({{"Type", "Currency"}, {"Currency", "CN"}, {"Amount", 300}}));
}

}  // namespace

namespace {

TEST_F(SlamDunkFunctions, PreparingAndFinishingAVisitChangeNothingOwned) {
    const Json before = Inventory();
    EXPECT_EQ(Data(Function("PrepareSlamDunk", Json::object()))["VirtualCurrency"],
              before["VirtualCurrency"]);
    EXPECT_TRUE(Data(Function("SlamDunkFinished", {{"Dunks", 7}})).is_object());
    const uint32_t version = ReadOnlyVersion();
    for (const Json& dunks : {Json(-1), Json("7"), Json(100001), Json()}) {
        SCOPED_TRACE(dunks.dump());
        const Answer refused = Function("SlamDunkFinished", {{"Dunks", dunks}});
        EXPECT_EQ(FunctionErrorCode(refused), 1000) << refused.body;
        EXPECT_TRUE(refused.json["Error"]["PlayFabError"]["ErrorDetails"].contains("Dunks")) << refused.body;
    }
    EXPECT_EQ(ReadOnlyVersion(), version);
    EXPECT_EQ(Inventory(), before);
}

TEST_F(SlamDunkFunctions, AGoldenDunkPurchaseCreditsItsDunksOncePerValidatedReceipt) {
    // Without a purchase, or with a receipt of another product, the call is refused.
    EXPECT_EQ(FunctionErrorCode(Function("PurchasedGoldenDunk", Json::object())), 1021);
    ASSERT_EQ(Client("ValidateGooglePlayPurchase", Receipt("courtrover.iap.gems_small", "gems-1")).status,
              200);
    EXPECT_EQ(FunctionErrorCode(Function("PurchasedGoldenDunk", Json::object())), 1021);
    ASSERT_EQ(Balance("GD"), 0);

    // The validated receipt grants the bundle's golden dunks; the call credits none on top.
    ASSERT_EQ(Client("ValidateGooglePlayPurchase", Receipt("courtrover.iap.goldendunks", "dunks-1")).status,
              200);
    EXPECT_EQ(Balance("GD"), 3);
    const Answer acknowledged = Function("PurchasedGoldenDunk", {{"ExecuteID", "golden-1"}});
    EXPECT_EQ(Data(acknowledged)["VirtualCurrency"]["GD"], 3) << acknowledged.body;
    EXPECT_EQ(Function("PurchasedGoldenDunk", {{"ExecuteID", "golden-1"}}).body, acknowledged.body)
        << "a repeat gets the stored reply";
    EXPECT_EQ(FunctionErrorCode(Function("PurchasedGoldenDunk", {{"ExecuteID", "golden-2"}})), 1021)
        << "one acknowledgement per receipt";
    EXPECT_EQ(Data(Function("GrantItem", {{"Item", "courtrover.iap.goldendunks"}}))["GrantedItems"],
              Json::array())
        << "the receipt taken by the acknowledgement grants nothing more";
    EXPECT_EQ(Balance("GD"), 3);

    // Whichever server function takes a receipt first, the other finds nothing left of it, and neither
    // credits the dunks again.
    ASSERT_EQ(Client("ValidateGooglePlayPurchase", Receipt("courtrover.iap.goldendunks", "dunks-2")).status,
              200);
    EXPECT_EQ(Balance("GD"), 6);
    ASSERT_EQ(Data(Function("GrantItem", {{"Item", "courtrover.iap.goldendunks"}}))["GrantedItems"].size(),
              1u);
    EXPECT_EQ(FunctionErrorCode(Function("PurchasedGoldenDunk", Json::object())), 1021);
    EXPECT_EQ(Balance("GD"), 6);
}

}  // namespace

namespace {

const testkit::BrokenBackendContent kBrokenRounds[] = {
    {"title/SlamDunk.json", [](Json& d) { d["DelayAfterDunkFail"] = "1.2"; },
     "SlamDunk.json: DelayAfterDunkFail: expected a number from 0 to 60"},
    {"title/SlamDunk.json", [](Json& d) { d["Dunks"] = -1; },
     "SlamDunk.json: Dunks: expected a number from 0 to 64"},
    {"title/SlamDunk.json",
     [](Json& d) {
         d["SlamDunkConfigurations"][0]["Tiers"][0]["PrizeConfiguration"][1]["SlotPrizes"][2]
          ["DunksRequired"] = 2.5;
     },
     "SlamDunk.json: SlamDunkConfigurations[0].Tiers[0].PrizeConfiguration[1].SlotPrizes[2].DunksRequired: "
     "expected a whole number"},
};

class SlamDunkRoundChecks : public testing::TestWithParam<testkit::BrokenBackendContent> {};

TEST_P(SlamDunkRoundChecks, ABrokenRoundStopsTheStartNamingTheField) {
    EXPECT_THAT(testkit::StartErrorWith(GetParam()), testing::EndsWith(GetParam().problem));
}
INSTANTIATE_TEST_SUITE_P(Files, SlamDunkRoundChecks, testing::ValuesIn(kBrokenRounds), testkit::CaseIndex());

}  // namespace
