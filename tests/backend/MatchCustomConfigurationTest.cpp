// A tester's opponent for the match about to be played: the player's last started, unfinished match gets the
// asked-for opponent, rebuilt from the content near the asked strength, and keeps its id, stadium, fee and
// prize. Test accounts only; every refusal changes nothing the store holds.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "MatchClockFixture.h"
#include "kit/CaseNames.h"
#include "kit/DatabaseRows.h"

using backendtest::Answer;
using backendtest::Json;
using testing::HasSubstr;
namespace backend = courtrover::backend;

namespace {

// THE BLOCK: tier 1, fee 50 CN, a win pays 90 CN; its two periods last 180 s on the match clock.
constexpr const char* kBlock = "stadium_block";
constexpr double kBlockSeconds = 180;
constexpr const char* kFunction = "MatchGetCustomConfiguration";

// The panel's request, as the game writes it.
Json Wanted(int strength = 150, int tier = 2, const char* formation = "formation_1_3_1", double skill = 0.8) {
    return {{"behaviourDefending", 0.25},
            {"behaviourRunning", 0.5},
            {"behaviourPassing", 0.75},
            {"behaviourShooting", 1},
            {"opponentFormation", formation},
            {"opponentTargetStrength", strength},
            {"opponentSkill", skill},
            {"PlayerTeamStrength", 60},
            {"PlayerPlayersStrengths", {12, 12, 12, 12, 12}},
            {"opponentTier", tier},
            {"Segment", ""}};
}

class CustomMatchConfiguration : public backendtest::MatchClockFixture {
protected:
    backend::BackendOptions Options() override {
        backend::BackendOptions options = MatchClockFixture::Options();
        options.databasePath = file.Path();
        return options;
    }
    void SetUp() override {
        MatchClockFixture::SetUp();
        MakeTestUser();
    }
    Json Start(const std::string& requestId = "request-1") {
        return Data(Function(
            "StartMatch",
            {{"TierID", kBlock}, {"Debug", {{"CreateRequestUID", requestId}}}}))["MatchConfiguration"];
    }
    // Everything the store holds of the player: his kept records and replies, his data and his balances.
    std::vector<std::vector<std::string>> Rows() {
        return testkit::DatabaseRows(
            file.Path(),
            "SELECT 'reply', execute_id, reply FROM function_replies WHERE player_id = ?1"
            " UNION ALL SELECT 'data', key, value FROM user_data WHERE player_id = ?1"
            " UNION ALL SELECT 'balance', currency, amount FROM balances"
            " WHERE player_id = ?1 ORDER BY 1, 2",
            player.playFabId, 3);
    }
    // The match record the back end keeps for the match.
    Json KeptMatch(const std::string& matchId) {
        for (const auto& row : Rows())
            if (row[0] == "reply" && row[1] == "#Match/" + matchId) return Json::parse(row[2]);
        return Json();
    }
    void ExpectRefusedNamingAndUnchanged(const Json& argument, const std::string& field) {
        const auto before = Rows();
        const Answer answer = Function(kFunction, argument);
        EXPECT_EQ(FunctionErrorCode(answer), 1000) << answer.body;
        EXPECT_TRUE(answer.json["Error"]["PlayFabError"]["ErrorDetails"].contains(field)) << answer.body;
        EXPECT_FALSE(answer.json.contains("ResponseData")) << answer.body;
        EXPECT_EQ(Rows(), before) << "a refusal changes nothing";
    }

    backendtest::TemporaryFile file{"custom-match.db"};
};

TEST_F(CustomMatchConfiguration, RebuildsTheStartedMatchsOpponentAndKeepsItsIdFeeAndPrize) {
    const Json started = Start();
    const std::string matchId = started["MatchID"];
    ASSERT_FALSE(matchId.empty());
    ASSERT_EQ(Balance("CN"), 950);

    const Json reply = Data(Function(kFunction, Wanted(150, 2, "formation_1_3_1", 0.8)));
    EXPECT_EQ(reply["MatchID"], matchId);
    EXPECT_EQ(reply["TierID"], kBlock);
    EXPECT_EQ(reply["Tier"], 1) << "the stadium's tier is the match's";
    EXPECT_EQ(reply["WeatherConfiguration"], started["WeatherConfiguration"]);
    const Json& opponent = reply["Opponent"];
    EXPECT_EQ(opponent["Tier"], 2);
    EXPECT_DOUBLE_EQ(opponent["SkillWin"].get<double>(), 0.8);
    EXPECT_DOUBLE_EQ(opponent["BehaviorDefending"].get<double>(), 0.25);
    EXPECT_DOUBLE_EQ(opponent["BehaviorRunning"].get<double>(), 0.5);
    EXPECT_DOUBLE_EQ(opponent["BehaviorPassing"].get<double>(), 0.75);
    EXPECT_DOUBLE_EQ(opponent["BehaviorShooting"].get<double>(), 1);
    EXPECT_EQ(opponent["Name"], "MARCO SWISH") << "the tier's one opponent of the content";
    EXPECT_EQ(reply["OpponentTeamConfiguration"]["Formation"]["ItemID"], "formation_1_3_1");
    EXPECT_EQ(reply["OpponentTeamConfiguration"]["Players"].size(), 5u);
    EXPECT_EQ(reply["MatchMakingDebugInfo"]["TargetTeamStrength"], 150);
    EXPECT_EQ(Balance("CN"), 950) << "nothing charged again";
    // The match keeps the new set-up.
    EXPECT_EQ(KeptMatch(matchId)["MatchConfiguration"], reply);

    // It is still the match started, paid as THE BLOCK pays.
    matchClock->AdvanceSeconds(kBlockSeconds);
    const Json finished = Data(Function(
        "FinishMatch",
        {{"MatchID", matchId}, {"TeamResult", {{"Score", 21}, {"abortReason", 0}}}, {"ScoreOpponent", 14}}));
    EXPECT_EQ(finished["CoinsWon"], 90) << finished.dump();
    EXPECT_EQ(Balance("CN"), 1040);
}

// The line-up is levelled to come as near the asked strength as the tier's content allows: a strength it
// can reach is met exactly, and a stronger ask never gives a weaker team.
TEST_F(CustomMatchConfiguration, TheRebuiltTeamComesNearestTheAskedStrength) {
    Start();
    const auto strengthFor = [&](int asked) {
        const Json reply = Data(Function(kFunction, Wanted(asked)));
        const int64_t strength = reply["MatchMakingDebugInfo"].value("TeamStrength", int64_t{-1});
        return std::pair{strength, reply["OpponentTeamConfiguration"]["Players"]};
    };
    const auto [weakest, weakLineUp] = strengthFor(40);
    const auto [strongest, strongLineUp] = strengthFor(500);
    ASSERT_GT(strongest, weakest);
    EXPECT_NE(weakLineUp, strongLineUp) << "the players' levels differ";
    const auto [middle, middleLineUp] = strengthFor(static_cast<int>((weakest + strongest) / 2));
    EXPECT_GE(middle, weakest);
    EXPECT_LE(middle, strongest);
    EXPECT_EQ(strengthFor(static_cast<int>(strongest)).first, strongest);
    EXPECT_EQ(strengthFor(static_cast<int>(weakest)).first, weakest);
}

TEST_F(CustomMatchConfiguration, ARepeatedExecuteIdAnswersTheStoredReplyAndChangesNothingMore) {
    const std::string matchId = Start()["MatchID"];
    Json first = Wanted(150);
    first["ExecuteID"] = "custom-1";
    const Answer answer = Function(kFunction, first);
    ASSERT_TRUE(Data(answer).contains("MatchID")) << answer.body;
    const auto after = Rows();
    // The same call sent again, whatever it now says, gets the first reply.
    Json again = Wanted(400, 3, "formation_2_2_1", 0.1);
    again["ExecuteID"] = "custom-1";
    EXPECT_EQ(Function(kFunction, again).body, answer.body);
    EXPECT_EQ(Rows(), after);
    EXPECT_EQ(KeptMatch(matchId)["MatchConfiguration"]["Opponent"]["Tier"], 2);
}

struct BadRequest {
    const char* name;
    const char* key;
    Json value;  // null: the key left out
};

const BadRequest kBadRequests[] = {
    {"SkillAboveOne", "opponentSkill", 1.5},
    {"DefendingBelowZero", "behaviourDefending", -0.1},
    {"RunningAsText", "behaviourRunning", "0.5"},
    {"PassingLeftOut", "behaviourPassing", nullptr},
    {"ShootingAboveOne", "behaviourShooting", 2},
    {"StrengthBelowForty", "opponentTargetStrength", 39},
    {"StrengthAboveFiveHundred", "opponentTargetStrength", 501},
    {"StrengthNotWhole", "opponentTargetStrength", 150.5},
    // The panel's slider goes to 5; the content's stadiums offer tiers 1 to 3.
    {"TierNoStadiumOffers", "opponentTier", 5},
    {"TierZero", "opponentTier", 0},
    {"UnknownFormation", "opponentFormation", "formation_9_9_9"},
    {"FormationLeftOut", "opponentFormation", nullptr},
    {"PlayersStrengthsNotNumbers", "PlayerPlayersStrengths", Json::array({"12"})},
    {"SegmentNotText", "Segment", 3},
};

class CustomMatchRefusals : public CustomMatchConfiguration,
                            public testing::WithParamInterface<BadRequest> {};

TEST_P(CustomMatchRefusals, NameTheKeyAndChangeNothing) {
    Start();
    Json argument = Wanted();
    if (GetParam().value.is_null()) {
        argument.erase(GetParam().key);
    } else {
        argument[GetParam().key] = GetParam().value;
    }
    ExpectRefusedNamingAndUnchanged(argument, GetParam().key);
}
INSTANTIATE_TEST_SUITE_P(Keys, CustomMatchRefusals, testing::ValuesIn(kBadRequests), testkit::CaseName());

TEST_F(CustomMatchConfiguration, WithoutAnUnfinishedStartedMatchThereIsNothingToSetUp) {
    ExpectRefusedNamingAndUnchanged(Wanted(), "MatchID");

    const std::string matchId = Start()["MatchID"];
    matchClock->AdvanceSeconds(kBlockSeconds);
    ASSERT_TRUE(Data(Function("FinishMatch", {{"MatchID", matchId},
                                              {"TeamResult", {{"Score", 21}, {"abortReason", 0}}},
                                              {"ScoreOpponent", 14}}))
                    .contains("MatchID"));
    ExpectRefusedNamingAndUnchanged(Wanted(), "MatchID");

    // The next match started is the one set up.
    const std::string next = Start("request-2")["MatchID"];
    EXPECT_EQ(Data(Function(kFunction, Wanted()))["MatchID"], next);
}

TEST_F(CustomMatchConfiguration, APlayerOfNoTestAccountIsRefusedAndHisMatchStaysAsStarted) {
    auto store = server->GetStore().Begin();
    ASSERT_TRUE(store.SetTestUser(player.playFabId, false));
    ASSERT_TRUE(store.Commit());
    const Json started = Start();
    EXPECT_FALSE(started.contains("MatchMakingDebugInfo")) << "a player's set-up carries no diagnostics";
    const auto before = Rows();
    const Answer answer = Function(kFunction, Wanted());
    EXPECT_THAT(answer.body, HasSubstr("answers test accounts only"));
    EXPECT_FALSE(answer.json.contains("ResponseData")) << answer.body;
    EXPECT_EQ(Rows(), before);
}

TEST_F(CustomMatchConfiguration, ATestAccountsStartCarriesTheDiagnosticsThePanelShows) {
    const Json started = Start();
    const Json& info = started["MatchMakingDebugInfo"];
    EXPECT_EQ(info["Tier"], 1);
    EXPECT_EQ(info["GamesPlayed"], 0);
    EXPECT_GT(info["TeamStrength"].get<int64_t>(), 0);
    EXPECT_LE(info["TargetTeamStrengthMin"].get<int64_t>(), info["TeamStrength"].get<int64_t>());
    EXPECT_GE(info["TargetTeamStrengthMax"].get<int64_t>(), info["TeamStrength"].get<int64_t>());
}

}  // namespace
