// Victory-pack timers against a running back end with its store clock driven by hand: unlocking runs on the
// back end's clock whatever the client sends, one pack at a time; gems open a pack for the time it still
// has; a refusal changes nothing.

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <string>

#include "EconomyFixture.h"
#include "backend/Clock.h"
#include "kit/CaseNames.h"
#include "kit/StoredReadOnly.h"
#include "kit/VictoryPackRecords.h"

using backendtest::Answer;
using backendtest::Json;
namespace backend = courtrover::backend;

namespace {

using testkit::LockedVictoryPack;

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
    // The ads network's signed report of a video the player watched, as it sends it to the back end.
    void ReportVideo(const std::string& placement, const std::string& refId, const std::string& reportId) {
        const std::string body = Json{
            {"ReportId", reportId},
            {"PlayerId", player.playFabId},
            {"Placement", placement},
            {"RefId", refId}}.dump();
        const Answer answer = Post("/Ads/VideoWatched", body, {{"X-Report-Signature", Signature(body)}});
        ASSERT_EQ(answer.status, 200) << answer.body;
    }
    std::string Signature(const std::string& body) const {
        const std::string hexKey = server->VideoReportKeyHex();
        std::string key;
        for (size_t i = 0; i + 1 < hexKey.size(); i += 2)
            key.push_back(static_cast<char>(std::stoi(hexKey.substr(i, 2), nullptr, 16)));
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
             reinterpret_cast<const unsigned char*>(body.data()), body.size(), digest, &length);
        static const char* kHex = "0123456789abcdef";
        std::string hex;
        for (unsigned int i = 0; i < length; ++i) {
            hex.push_back(kHex[digest[i] >> 4]);
            hex.push_back(kHex[digest[i] & 15]);
        }
        return hex;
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
    Hold(Json::array({LockedVictoryPack("pack-a", 0), LockedVictoryPack("pack-b", 1)}));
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
    Hold(Json::array({LockedVictoryPack("pack-a", 0), LockedVictoryPack("pack-b", 1)}));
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
    Json pack = LockedVictoryPack("pack-a", 0, price.unlockSeconds, price.secondsPerGem);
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
    Hold(Json::array({LockedVictoryPack("pack-a", 0, 10800, 60)}));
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
    Hold(Json::array({LockedVictoryPack("pack-a", 0)}));
    const Json argument = {{"CardUID", "pack-a"}, {"ExecuteID", "execute-1"}};
    const Answer first = Function("CardPackPurchaseVictoryCardPack", argument);
    const Answer again = Function("CardPackPurchaseVictoryCardPack", argument);
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(Balance("GM"), 32);
}

TEST_F(VictoryPackFunctions, AWatchedVideoTakesTheReduceTimeOffOncePerSpan) {
    Hold(Json::array({LockedVictoryPack("pack-a", 0)}));
    const int64_t started = clock->NowMilliseconds();
    ASSERT_EQ(Pushed(OnPack("CardPackStartUnlocking", "pack-a"))["State"], "Unlocking");
    clock->AdvanceSeconds(60);
    ReportVideo("PackSpeedUp", "ref-1", "report-1");
    ReportVideo("PackSpeedUp", "ref-2", "report-2");
    const Answer first = OnPack("CardPackSpeedUp", "pack-a", {{"RefId", "ref-1"}});
    // Fifteen minutes off the wait.
    EXPECT_EQ(Pushed(first)["StartUnlock"], backend::FormatUtc(started - 900 * 1000)) << first.body;
    EXPECT_EQ(Pushed(first)["NextReduceTime"], backend::FormatUtc(clock->NowMilliseconds() + 900 * 1000));
    EXPECT_EQ(HeldPack("pack-a"), Pushed(first));

    // The next video counts only from NextReduceTime; the one watched before stays unspent until then.
    clock->AdvanceSeconds(899);
    const Json before = Held();
    ExpectRefusedUnchanged(OnPack("CardPackSpeedUp", "pack-a", {{"RefId", "ref-2"}}), before);
    clock->AdvanceSeconds(1);
    // A spent report does not count again.
    ExpectRefusedUnchanged(OnPack("CardPackSpeedUp", "pack-a", {{"RefId", "ref-1"}}), before);
    EXPECT_EQ(Pushed(OnPack("CardPackSpeedUp", "pack-a", {{"RefId", "ref-2"}}))["StartUnlock"],
              backend::FormatUtc(started - 1800 * 1000));
    // And off the price: 10,800 s less 960 run and 1,800 taken off leave 8,040 s, 14 gems.
    const Answer open = OnPack("CardPackPurchaseVictoryCardPack", "pack-a");
    EXPECT_EQ(Data(open)["VirtualCurrency"]["GM"], 50 - 14) << open.body;
}

TEST_F(VictoryPackFunctions, ASpeedUpWithoutAWatchedVideoIsRefused) {
    Hold(Json::array({LockedVictoryPack("pack-a", 0)}));
    ASSERT_EQ(Pushed(OnPack("CardPackStartUnlocking", "pack-a"))["State"], "Unlocking");
    const Json before = Held();
    ExpectRefusedUnchanged(OnPack("CardPackSpeedUp", "pack-a", {{"RefId", "ref00001"}}), before);
    ExpectRefusedUnchanged(OnPack("CardPackSpeedUp", "pack-a"), before);
    // A video of another placement, or watched for another pack, pays for nothing here.
    ReportVideo("ExtraCard", "ref00001", "report-1");
    ReportVideo("PackSpeedUp", "ref00002", "report-2");
    ExpectRefusedUnchanged(OnPack("CardPackSpeedUp", "pack-a", {{"RefId", "ref00001"}}), before);
}

TEST_F(VictoryPackFunctions, OnlyAnUnlockingPackThatVideosSpeedUpIsSpedUp) {
    Json free = LockedVictoryPack("pack-free", 1);
    free["IsFree"] = true;
    Hold(Json::array({LockedVictoryPack("pack-a", 0), free}));
    ReportVideo("PackSpeedUp", "ref-1", "report-1");
    const Json before = Held();
    // Locked, not unlocking.
    ExpectRefusedUnchanged(OnPack("CardPackSpeedUp", "pack-a", {{"RefId", "ref-1"}}), before);
    ASSERT_EQ(Pushed(OnPack("CardPackStartUnlocking", "pack-free"))["State"], "Unlocking");
    const Json unlocking = Held();
    ExpectRefusedUnchanged(OnPack("CardPackSpeedUp", "pack-free", {{"RefId", "ref-1"}}), unlocking);
    // The report was not spent by the refusals.
    clock->AdvanceSeconds(10800);
    ASSERT_EQ(Pushed(OnPack("CardPackStartUnlocking", "pack-a"))["State"], "Unlocking");
    EXPECT_EQ(Pushed(OnPack("CardPackSpeedUp", "pack-a", {{"RefId", "ref-1"}}))["NextReduceTime"],
              backend::FormatUtc(clock->NowMilliseconds() + 900 * 1000));
}

// Packs won in matches, opened through the card packs' redeem.
class WonVictoryPacks : public VictoryPackFunctions {
protected:
    backend::BackendOptions Options() override {
        backend::BackendOptions options = VictoryPackFunctions::Options();
        // Every match counts as played out when it finishes.
        options.unattendedClients = true;
        return options;
    }
    // The UID of the victory pack a won match of THE BLOCK adds.
    std::string Win() {
        const Answer start = Function("StartMatch", {{"TierID", "stadium_block"}});
        const std::string matchId = Data(start)["MatchConfiguration"].value("MatchID", "");
        const Answer finish = Function("FinishMatch", {{"MatchID", matchId},
                                                       {"TeamResult", {{"Score", 20}, {"abortReason", 0}}},
                                                       {"ScoreOpponent", 10}});
        return Data(finish).value("RewardedVictoryCardPackUID", "(" + finish.body + ")");
    }
    bool Opens(const std::string& uid) {
        const Answer answer = OnPack("CardPackRedeem", uid);
        return answer.json.contains("ResponseData") && !answer.json.contains("Error");
    }
};

TEST_F(WonVictoryPacks, AWonPackOpensOnlyOnceItsTimerHasRunOutOnTheStoreClock) {
    Win();  // the first, free to open
    const std::string uid = Win();
    const int64_t unlockSeconds = HeldPack(uid)["UnlockTime"].get<int64_t>();
    ASSERT_GT(unlockSeconds, 1);
    EXPECT_FALSE(Opens(uid));
    ASSERT_EQ(Pushed(OnPack("CardPackStartUnlocking", uid))["State"], "Unlocking");
    clock->AdvanceSeconds(static_cast<double>(unlockSeconds - 1));
    EXPECT_FALSE(Opens(uid));
    clock->AdvanceSeconds(1);
    EXPECT_TRUE(Opens(uid));
    EXPECT_TRUE(HeldPack(uid).is_null());
}

}  // namespace
