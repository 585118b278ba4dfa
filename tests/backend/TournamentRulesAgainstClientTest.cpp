// The back end pays and pairs a tournament by the rules the game shows: the leader points a won round pays
// are the game's leader points for that round (single precision, rounded up), and the opponent a match is
// started against is the game's next opponent of the bracket the back end drew, round after round.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "TournamentFixture.h"
#include "account/PlayerAccount.h"
#include "competition/TournamentsManager.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "kit/StoredReadOnly.h"

using backendtest::Answer;
using backendtest::Json;

namespace {

struct PointsCase {
    const char* leaderPoints;
    const char* multipliers;
    int round;
    int64_t expected;
};

const PointsCase kPointsCases[] = {
    {"50", "[1.0,1.25]", 2, 63},
    // 1.1 is 1.10000002 in single precision: 110.0000024 rounds to 110 as a float, up to 111 as a double.
    {"100", "[1.1]", 1, 110},
    // The last multiplier stands for every later round.
    {"20", "[1.0,1.5]", 3, 30},
    {"20", "[]", 2, 20},
    // Without leader points the base is the first chance's fee.
    {"null", "[1.0,2.0]", 2, 1000},
};

class TournamentLeaderPoints : public backendtest::TournamentFixture,
                               public testing::WithParamInterface<PointsCase> {
protected:
    std::vector<backendtest::ContentEdit> ContentEdits() override {
        return {{"title/Tournaments.json", "/Tournaments/0/Leaderpoints", GetParam().leaderPoints},
                {"title/Tournaments.json", "/PointMultipliers/First", GetParam().multipliers}};
    }
    // The title data as the game reads it from this back end.
    void GiveTheGameTheTitleData() {
        const Answer answer =
            Client("GetPlayerCombinedInfo",
                   {{"InfoRequestParameters", {{"GetTitleData", true}, {"TitleDataKeys", {"Tournaments"}}}}});
        courtrover::PlayerAccount* account = courtrover::PlayerAccount::Instance();
        account->titleData.emplace();
        account->titleData->Tournaments = engine::Json::parse(
            answer.json["data"]["InfoResultPayload"]["TitleData"]["Tournaments"].get<std::string>());
    }
    static courtrover::Tournament AsTheGameReadsIt(const Json& tournament) {
        return engine::FromJson<courtrover::Tournament>(engine::Json::parse(tournament.dump()));
    }

    testkit::EngineHarness harness;
};

TEST_P(TournamentLeaderPoints, AreTheGamesForTheRoundTheMatchWon) {
    GiveTheGameTheTitleData();
    Refreshed();
    ASSERT_EQ(Started()["Success"], true);
    int64_t paid = 0;
    for (int round = 1; round <= GetParam().round; ++round) {
        SCOPED_TRACE(round);
        const courtrover::Tournament before = AsTheGameReadsIt(Cup());
        // The bracket the back end drew, as the game pairs it.
        const auto opponent = courtrover::TournamentsManager::GetNextOpponentIndex(before);
        ASSERT_TRUE(opponent);
        EXPECT_EQ(*opponent, backendtest::ExpectedOpponent(Cup()["Players"], round));
        const Answer started = StartMatch(static_cast<int64_t>(*opponent));
        ASSERT_TRUE(Data(started).contains("MatchConfiguration")) << started.body;
        matchClock->AdvanceSeconds(backendtest::kMatchSeconds);
        const Json finished =
            Data(Function("FinishMatch", backendtest::FinishArgument(
                                             Data(started)["MatchConfiguration"]["MatchID"], 40, 30)));
        paid = finished["LeaderPointsWon"];
        EXPECT_EQ(paid, courtrover::TournamentsManager::GetLeaderPointsForRound(&before, round));
    }
    EXPECT_EQ(paid, GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Table, TournamentLeaderPoints, testing::ValuesIn(kPointsCases),
                         testkit::CaseIndex());

class TournamentBracket : public backendtest::TournamentFixture {
protected:
    testkit::EngineHarness harness;
};

// Eight slots, the player in slot 5 at round 2: slot 1 beat 0, 2 and 3 drew (the lower slot, 3, went on),
// 6 and 7 drew as well (7 went on); in round 2 slot 3 beats slot 1.
TEST_F(TournamentBracket, ADrawGoesToTheLowerSlotOnTheBackEndAsInTheGame) {
    Refreshed();
    Started();
    Json record = Stored("Tournaments");
    Json& cup = record["Tournaments"][0];
    ASSERT_EQ(cup["TitleID"], "RookieCup");
    const std::vector<std::vector<int>> goals = {{30, 0}, {40, 20}, {35, 0}, {35, 25},
                                                 {10, 0}, {0, 0},   {33, 0}, {33, 0}};
    for (size_t slot = 0; slot < goals.size(); ++slot) {
        cup["Players"][slot]["Goals"] = goals[slot];
        cup["Players"][slot]["Goals"].push_back(0);
        cup["Players"][slot]["IsPlayer"] = slot == 5;
    }
    cup["Round"] = 2;
    ASSERT_TRUE(testkit::SeedReadOnly(server->GetStore(), player.playFabId, "Tournaments", record.dump()));

    for (const auto& [round, refused, opponent] : {std::tuple{2, 6, 7}, std::tuple{3, 1, 3}}) {
        SCOPED_TRACE(round);
        EXPECT_EQ(courtrover::TournamentsManager::GetNextOpponentIndex(
                      engine::FromJson<courtrover::Tournament>(engine::Json::parse(Cup().dump()))),
                  static_cast<size_t>(opponent));
        EXPECT_EQ(FunctionErrorCode(StartMatch(refused)), 1000);
        const Json started = Data(StartMatch(opponent));
        ASSERT_TRUE(started.contains("MatchConfiguration")) << started;
        matchClock->AdvanceSeconds(backendtest::kMatchSeconds);
        Function("FinishMatch",
                 backendtest::FinishArgument(started["MatchConfiguration"]["MatchID"], 40, 30));
        EXPECT_EQ(Cup()["Round"], round + 1);
    }
}

}  // namespace
