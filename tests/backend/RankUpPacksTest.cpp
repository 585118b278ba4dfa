// Rank-up packs against a running back end: experience that passes ranks holds the pack of each rank the
// title data pays, once per rank however often the rank is reached, listed in "RankUp" and opened once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchClockFixture.h"
#include "backend/Clock.h"
#include "kit/StoredReadOnly.h"

using backendtest::Json;
namespace backend = courtrover::backend;

namespace {

// A won match at THE BLOCK pays 1000 XP here: from 0 it passes ranks 1 to 5 (900 XP), of which rank 2 pays
// 300 CN and rank 5 a Super pack.
class RankUpPacks : public backendtest::MatchClockFixture {
protected:
    backend::BackendOptions Options() override {
        backend::BackendOptions options = MatchClockFixture::Options();
        options.drawSeed = 7;
        return options;
    }
    std::vector<backendtest::ContentEdit> ContentEdits() override {
        return {{"title/Stadiums.json", "/Stadiums/0/XPWin", "1000"}};
    }
    Json Won() {
        const Json started = Data(Function("StartMatch", {{"TierID", "stadium_block"}}));
        matchClock->AdvanceSeconds(210);
        return Data(Function("FinishMatch", {{"MatchID", started["MatchConfiguration"]["MatchID"]},
                                             {"TeamResult", {{"Score", 30}, {"abortReason", 0}}},
                                             {"ScoreOpponent", 10}}));
    }
    Json RankUp() { return testkit::StoredReadOnly(server->GetStore(), player.playFabId, "RankUp"); }
};

TEST_F(RankUpPacks, EachRankPassedThatPaysHoldsItsPackOnceAndItOpensOnce) {
    const Json reply = Won();
    EXPECT_EQ(reply["UpdatePlayerStatistics"]["XP"], 1000);
    const Json record = RankUp();
    EXPECT_EQ(record["LastRankHandled"], 5);
    const Json packs = record["CardPacks"];
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0]["PlayerRank"], 2);
    EXPECT_EQ(packs[0]["Type"], "RankUpCardPack");
    EXPECT_EQ(packs[0]["Content"], Json::parse(R"([{"Type":"Currency","Currency":"CN","Amount":300}])"));
    EXPECT_EQ(packs[1]["PlayerRank"], 5);
    // The Super pack is dealt as a Super pack deals: its cards and coins, no pack prize left.
    EXPECT_GE(packs[1]["Content"].size(), 5u);
    for (const Json& prize : packs[1]["Content"])
        EXPECT_NE(prize["Type"], "CardPack") << prize;
    const Json shown =
        backend::ParseJson(reply["UserReadOnlyData"]["Data"]["RankUp"]["Value"].get<std::string>()).value();
    EXPECT_EQ(shown, record);

    const int64_t coins = Balance("CN");
    const std::string uid = packs[0]["UID"];
    EXPECT_EQ(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", uid}})), 0);
    EXPECT_EQ(Balance("CN"), coins + 300);
    EXPECT_EQ(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", uid}})), 1000);
    EXPECT_EQ(Balance("CN"), coins + 300);
    ASSERT_EQ(RankUp()["CardPacks"].size(), 1u);

    // The ranks reached again after the experience was reset pay nothing more.
    MakeTestUser();
    Function("DebugResetXP", Json::object());
    const Json again = Won();
    EXPECT_FALSE(again["UserReadOnlyData"]["Data"].contains("RankUp"));
    EXPECT_EQ(RankUp()["CardPacks"].size(), 1u);
}

TEST_F(RankUpPacks, TheDebugSwitchPaysTheRankItReaches) {
    MakeTestUser();
    SetXp(200);
    const Json reply = Data(Function("DebugAddXP", {{"XP", 1000}}));
    EXPECT_EQ(reply["RankEvaluation"]["RankAfter"], 2);
    ASSERT_EQ(RankUp()["CardPacks"].size(), 1u);
    EXPECT_EQ(RankUp()["CardPacks"][0]["PlayerRank"], 2);
}

}  // namespace
