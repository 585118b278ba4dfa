// The experience switches of test accounts against a running back end: the player names the experience, the
// rank table caps it at the next rank, a reset sets it to 0, and every other account is refused with
// nothing changed. The shipped rank table starts its levels at 0, 100, 240, 420, ...

#include <gtest/gtest.h>

#include <string>

#include "EconomyFixture.h"
#include "backend/Statistics.h"

using backendtest::Answer;
using backendtest::Json;
namespace backend = courtrover::backend;

namespace {

class RankDebugFunctions : public backendtest::EconomyFixture {
protected:
    int32_t StoredXp() {
        auto store = server->GetStore().Begin();
        const backend::StatisticNow now =
            backend::CurrentStatistic(store, server->GetStatisticSettings(), "XP");
        return now.version ? store.Statistic(player.playFabId, "XP", *now.version).value_or(-1) : -1;
    }
    static Json Evaluation(int before, int after) {
        return {{"RankBefore", before}, {"RankAfter", after}, {"RankUp", after > before}};
    }
};

struct AddCase {
    int32_t stored;
    int64_t asked;
    int32_t expectedXp;
    int expectedRankBefore;
    int expectedRankAfter;
};

// The asked amount, capped at what the next rank lacks; at the last rank nothing more.
constexpr AddCase kAdds[] = {
    {150, 90, 240, 1, 2},    // exactly what rank 2 lacks: a rank-up
    {150, 5000, 240, 1, 2},  // far more: still one rank only
    {150, 30, 180, 1, 1},    // less: no rank-up
    {0, 100, 100, 1, 1},     // from nothing to the first level, both shown as rank 1
};

TEST_F(RankDebugFunctions, AddingExperienceStopsAtTheNextRankAndAnswersTheMoveAndTheStatistic) {
    MakeTestUser();
    for (const AddCase& add : kAdds) {
        SetXp(add.stored);
        const Answer answer = Function("DebugAddXP", {{"XP", add.asked}});
        const Json reply = Data(answer);
        ASSERT_TRUE(reply.is_object()) << answer.body;
        EXPECT_EQ(reply["RankEvaluation"], Evaluation(add.expectedRankBefore, add.expectedRankAfter))
            << add.stored << " + " << add.asked;
        EXPECT_EQ(reply["UpdatePlayerStatistics"], (Json{{"XP", add.expectedXp}}));
        EXPECT_EQ(reply["UserStatistics"],
                  Json::parse(R"([{"StatisticName":"XP","Value":)" + std::to_string(add.expectedXp) + "}]"));
        EXPECT_EQ(StoredXp(), add.expectedXp) << add.stored << " + " << add.asked;
    }
}

TEST_F(RankDebugFunctions, AtTheLastRankExperienceStaysWhereItIs) {
    MakeTestUser();
    SetXp(100000000);
    const Json reply = Data(Function("DebugAddXP", {{"XP", 10}}));
    EXPECT_EQ(reply["RankEvaluation"]["RankUp"], false);
    EXPECT_EQ(StoredXp(), 100000000);
}

TEST_F(RankDebugFunctions, AnAskedAmountThatIsNoPositiveWholeNumberIsRefusedAndChangesNothing) {
    MakeTestUser();
    SetXp(150);
    for (const char* argument : {R"({})", R"({"XP":0})", R"({"XP":-5})", R"({"XP":2.5})", R"({"XP":"90"})",
                                 R"({"XP":null})", R"({"XP":true})"}) {
        const Answer answer = Function("DebugAddXP", Json::parse(argument));
        EXPECT_EQ(FunctionErrorCode(answer), 1000) << argument << ": " << answer.body;
        EXPECT_FALSE(answer.json.contains("ResponseData")) << argument;
        EXPECT_EQ(StoredXp(), 150) << argument;
    }
}

TEST_F(RankDebugFunctions, OtherAccountsAreRefusedAndKeepTheirExperience) {
    SetXp(150);
    for (const auto& [name, argument] :
         {std::pair{"DebugAddXP", Json{{"XP", 90}}}, std::pair{"DebugResetXP", Json::object()}}) {
        const Answer answer = Function(name, argument);
        EXPECT_TRUE(answer.json.contains("Error")) << name << ": " << answer.body;
        EXPECT_FALSE(answer.json.contains("ResponseData")) << name;
        EXPECT_EQ(StoredXp(), 150) << name;
    }
}

TEST_F(RankDebugFunctions, AResetSetsTheExperienceToNothing) {
    MakeTestUser();
    SetXp(1000);
    const Json reply = Data(Function("DebugResetXP", Json::object()));
    EXPECT_EQ(reply["UpdatePlayerStatistics"], (Json{{"XP", 0}}));
    EXPECT_EQ(StoredXp(), 0);
}

TEST_F(RankDebugFunctions, ACallSentAgainGetsTheFirstReplyAndAddsNothingMore) {
    MakeTestUser();
    SetXp(150);
    const Json argument = {{"XP", 40}, {"ExecuteID", "add-once"}};
    const Json first = Data(Function("DebugAddXP", argument));
    const Json again = Data(Function("DebugAddXP", argument));
    EXPECT_EQ(first["UpdatePlayerStatistics"]["XP"], 190);
    EXPECT_EQ(again, first);
    EXPECT_EQ(StoredXp(), 190);
}

}  // namespace
