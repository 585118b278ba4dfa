// Victory-pack timers against a running back end with its store clock driven by hand: unlocking runs on the
// back end's clock whatever the client sends, one pack at a time; gems open a pack for the time it still
// has; a refusal changes nothing.

#include <gtest/gtest.h>

#include <string>

#include "EconomyFixture.h"
#include "backend/Clock.h"
#include "kit/CaseNames.h"
#include "kit/StoredReadOnly.h"

using backendtest::Answer;
using backendtest::Json;
namespace backend = courtrover::backend;

namespace {

// A held pack as a match win leaves it: locked, three hours to unlock, 15 minutes off per video.
Json LockedPack(const std::string& uid, int slot, int unlockSeconds = 10800, int secondsPerGem = 0) {
    return {{"UID", uid},
            {"Type", "VictoryCardPack"},
            {"SubType", "Gold"},
            {"Tier", 3},
            {"State", "Locked"},
            {"SlotIndex", slot},
            {"UnlockTime", unlockSeconds},
            {"ReduceTime", 900},
            {"TimePerCost", secondsPerGem},
            {"IsFree", false},
            {"Content", Json::array({{{"Type", "Currency"}, {"Currency", "CN"}, {"Amount", 60}}})}};
}

class VictoryPackFunctions : public backendtest::EconomyFixture {
protected:
    void Hold(const Json& packs) {
        ASSERT_TRUE(testkit::SeedReadOnly(server->GetStore(), player.playFabId, "VictoryPacks",
                                          Json{{"CardPacks", packs}}.dump()));
    }
    Json Held() { return testkit::StoredReadOnly(server->GetStore(), player.playFabId, "VictoryPacks"); }
    Json HeldPack(const std::string& uid) {
        const Json held = Held();
        for (const Json& pack : held["CardPacks"])
            if (pack["UID"] == uid) return pack;
        return Json();
    }
    Answer OnPack(const char* function, const std::string& uid, Json argument = Json::object()) {
        argument["CardUID"] = uid;
        return Function(function, argument);
    }
    // The pack a successful call pushed.
    Json Pushed(const Answer& answer) {
        const Json data = Data(answer);
        return data.is_object() ? data.value("UpdateVictoryPack", Json()) : Json();
    }
    std::string Now() const { return backend::FormatUtc(clock->NowMilliseconds()); }
    void ExpectRefusedUnchanged(const Answer& answer, const Json& before) {
        EXPECT_EQ(FunctionErrorCode(answer), 1000) << answer.body;
        EXPECT_FALSE(answer.json.contains("ResponseData")) << answer.body;
        EXPECT_EQ(Held(), before);
        EXPECT_EQ(Balance("GM"), 50);
    }
};

TEST_F(VictoryPackFunctions, UnlockingRunsOnTheStoreClockAndTheSlotIsReadyAtZero) {
    Hold(Json::array({LockedPack("pack-a", 0), LockedPack("pack-b", 1)}));
    const std::string started = Now();
    // The client's own start time, a day earlier, is not read.
    const Answer start =
        OnPack("CardPackStartUnlocking", "pack-a", {{"StartUnlock", "2025-12-31T00:00:00Z"}});
    EXPECT_EQ(Pushed(start)["State"], "Unlocking") << start.body;
    EXPECT_EQ(Pushed(start)["StartUnlock"], started);
    EXPECT_EQ(HeldPack("pack-a"), Pushed(start));

    // A second of the three hours left: the other pack waits, and opening now costs a gem.
    clock->AdvanceSeconds(10799);
    const Json before = Held();
    ExpectRefusedUnchanged(OnPack("CardPackStartUnlocking", "pack-b"), before);

    // At 0 the pack is ready: the next may start, and opening it costs nothing.
    clock->AdvanceSeconds(1);
    EXPECT_EQ(Pushed(OnPack("CardPackStartUnlocking", "pack-b"))["State"], "Unlocking");
    const Answer open = OnPack("CardPackPurchaseVictoryCardPack", "pack-a");
    EXPECT_EQ(Pushed(open)["State"], "Unlocked") << open.body;
    EXPECT_EQ(Balance("GM"), 50);
}

struct StartRefusal {
    const char* name;
    const char* argument;
};

// Beside two held packs, pack-a unlocking and pack-b locked.
constexpr StartRefusal kStartRefusals[] = {
    {"NoUid", R"({})"},
    {"UidOfAnotherType", R"({"CardUID":7})"},
    {"UnknownUid", R"({"CardUID":"pack-z"})"},
    {"AlreadyUnlocking", R"({"CardUID":"pack-a"})"},
    {"WhileAnotherUnlocks", R"({"CardUID":"pack-b"})"},
};

class UnlockStartRefusals : public VictoryPackFunctions, public testing::WithParamInterface<StartRefusal> {};

TEST_P(UnlockStartRefusals, AreErrorsThatChangeNothing) {
    Hold(Json::array({LockedPack("pack-a", 0), LockedPack("pack-b", 1)}));
    ASSERT_EQ(Pushed(OnPack("CardPackStartUnlocking", "pack-a"))["State"], "Unlocking");
    clock->AdvanceSeconds(60);
    const Json before = Held();
    ExpectRefusedUnchanged(Function("CardPackStartUnlocking", Json::parse(GetParam().argument)), before);
}
INSTANTIATE_TEST_SUITE_P(Table, UnlockStartRefusals, testing::ValuesIn(kStartRefusals), testkit::CaseName());

struct PriceCase {
    const char* name;
    int unlockSeconds;
    int secondsPerGem;
    bool isFree;
    // Seconds unlocking has run before the purchase; -1: never started.
    int unlockedFor;
    int gems;
};

// Gems by the time the back end counts as left, rounded up, 600 s a gem unless the pack says otherwise.
constexpr PriceCase kPrices[] = {
    {"LockedThreeHours", 10800, 0, false, -1, 18},
    {"OneHourAndASecondLeft", 10800, 0, false, 10800 - 3601, 7},
    {"JustUnderOneHourLeft", 10800, 0, false, 10800 - 3600, 6},
    {"OwnSecondsPerGem", 900, 60, false, 30, 15},
    {"FreePack", 10800, 0, true, -1, 0},
};

class VictoryPackPrices : public VictoryPackFunctions, public testing::WithParamInterface<PriceCase> {};

TEST_P(VictoryPackPrices, OpenThePackForTheGemsOfItsRemainingTime) {
    const PriceCase& price = GetParam();
    Json pack = LockedPack("pack-a", 0, price.unlockSeconds, price.secondsPerGem);
    pack["IsFree"] = price.isFree;
    Hold(Json::array({pack}));
    if (price.unlockedFor >= 0) {
        ASSERT_EQ(Pushed(OnPack("CardPackStartUnlocking", "pack-a"))["State"], "Unlocking");
        clock->AdvanceSeconds(price.unlockedFor);
    }
    // What the client claims the pack costs is not read.
    const Answer answer = OnPack("CardPackPurchaseVictoryCardPack", "pack-a", {{"Price", 1}, {"Amount", 1}});
    EXPECT_EQ(Balance("GM"), 50 - price.gems) << answer.body;
    EXPECT_EQ(Data(answer)["VirtualCurrency"]["GM"], 50 - price.gems);
    EXPECT_EQ(Pushed(answer)["State"], "Unlocked");
    EXPECT_EQ(HeldPack("pack-a")["State"], "Unlocked");
}
INSTANTIATE_TEST_SUITE_P(Table, VictoryPackPrices, testing::ValuesIn(kPrices), testkit::CaseName());

TEST_F(VictoryPackFunctions, APurchaseShortOfGemsAnswersTheShortfallAndChangesNothing) {
    // Three hours at a minute a gem: 180 gems against the 50 held.
    Hold(Json::array({LockedPack("pack-a", 0, 10800, 60)}));
    const Json before = Held();
    const Answer answer = OnPack("CardPackPurchaseVictoryCardPack", "pack-a");
    EXPECT_EQ(Data(answer), Json({{"InsufficientFunds", true},
                                  {"InsufficientFundsCurrency", "GM"},
                                  {"InsufficientFundsPrice", "180"},
                                  {"Success", false}}))
        << answer.body;
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(Balance("GM"), 50);
}

TEST_F(VictoryPackFunctions, AResentPurchaseIsChargedOnce) {
    Hold(Json::array({LockedPack("pack-a", 0)}));
    const Json argument = {{"CardUID", "pack-a"}, {"ExecuteID", "execute-1"}};
    const Answer first = Function("CardPackPurchaseVictoryCardPack", argument);
    const Answer again = Function("CardPackPurchaseVictoryCardPack", argument);
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(Balance("GM"), 32);
}

TEST_F(VictoryPackFunctions, ASpeedUpWithoutAWatchedVideoIsRefused) {
    Hold(Json::array({LockedPack("pack-a", 0)}));
    ASSERT_EQ(Pushed(OnPack("CardPackStartUnlocking", "pack-a"))["State"], "Unlocking");
    const Json before = Held();
    ExpectRefusedUnchanged(OnPack("CardPackSpeedUp", "pack-a", {{"RefId", "ref00001"}}), before);
    ExpectRefusedUnchanged(OnPack("CardPackSpeedUp", "pack-a"), before);
}

}  // namespace
