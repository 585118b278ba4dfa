// One-against-one matches against a running back end: the stadium's fee charged once per start request, an
// opponent of the stadium's tier, and a finish paid once from the content whatever the call claims, for a
// result the match could have had by then on the back end's match clock. Every refusal is an error that
// changes nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "MatchClockFixture.h"
#include "backend/Statistics.h"
#include "kit/BackendContentFolder.h"
#include "kit/CaseNames.h"
#include "kit/StoredReadOnly.h"

using backendtest::Answer;
using backendtest::Json;
using backendtest::Player;
namespace backend = courtrover::backend;

namespace {

// The shipped stadiums: THE BLOCK (tier 1, fee 50 CN, prize 100 CN less 10 %, 10 leader points, 30/10 XP) and
// HARBOR COURT (tier 2, fee 200 CN, from the team strength 75 its tier takes).
constexpr const char* kBlock = "stadium_block";
// Costs four times THE BLOCK's fee, so a new player's 1000 CN pays for five starts here. Tests
// that start here with success first seed a Team record that meets the strength of 75.
constexpr const char* kHarbor = "stadium_harbor";
// THE BLOCK's two periods, on the match clock.
constexpr double kBlockSeconds = 180;

// The request id is what makes a start new or repeated: two calls with the default id ask for one
// and the same match. A test that needs a second match has to pass another id. TournamentInfo
// stays null and IsWinStreak false because kStartRefusals shows a tournament or a win streak being
// refused.
Json StartArgument(const std::string& tierId, const std::string& requestId = "request-1",
                   bool stamina = false) {
    return {{"TierID", tierId},
            {"TournamentInfo", nullptr},
            {"DoRematch", false},
            {"IsWinStreak", false},
            {"Segment", ""},
            {"Meta",
             {{"DidPurchaseBeforeMatch", false},
              {"TeamStrengthUpgradeBeforeMatch", 0},
              {"StaminaEnabled", stamina},
              {"PlayerTeamStrength", 60},
              {"PlayerPlayersStrengths", {12, 12, 12, 12, 12}}}},
            {"UserPics", {{"CountMale", 4}, {"CountFemale", 4}}},
            {"Debug", {{"CreateRequestUID", requestId}}}};
}

// Reports a match played to its end, since abortReason is 0. Tests of an abandoned match overwrite
// that key afterwards, with text such as GiveUp or with a number, as the back end takes either.
// The clock is not touched here: whether the score is accepted depends on the time the test let
// pass since the start.
Json FinishArgument(const std::string& matchId, int score, int opponentScore, const std::string& step = "") {
    return {
        {"MatchID", matchId},
        {"TournamentInfo", nullptr},
        {"TeamResult", {{"Score", score}, {"ShootoutPoints", 0}, {"abortReason", 0}}},
        {"ScoreOpponent", opponentScore},
        {"ScoreOpponentShootout", 0},
        {"AllowRematch", true},
        {"Meta", {{"TutorialStepCompleted", step}}},
        {"UserPics", {{"CountMale", 4}, {"CountFemale", 4}}},
        {"Debug", {{"Executes", 1}, {"MenuUID", "menu"}, {"CallUID", "call"}, {"SimulateErrors", false}}}};
}

// The signed-in player begins with 1000 CN, and the balances expected below are counted from
// there: 950 after one start at THE BLOCK, 1040 once that match is won. A won match there nets 40
// CN, so a test can play many in a row without running short.
class MatchFunctions : public backendtest::MatchClockFixture {
protected:
    // A statistic is kept per version, so the current version is looked up first and the player's
    // value is read for that one. Both reads go through the same store reader. No current version
    // and no value yet both give 0, so a 0 does not tell a statistic never written from one
    // written as zero.
    int32_t StatisticOf(const char* name) {
        auto store = server->GetStore().BeginRead();
        const backend::StatisticNow now =
            backend::CurrentStatistic(store, server->GetStatisticSettings(), name);
        return now.version ? store.Statistic(player.playFabId, name, *now.version).value_or(0) : 0;
    }
    // A started match's id.
    std::string Start(const std::string& tierId = kBlock, const std::string& requestId = "request-1",
                      bool stamina = false) {
        const Answer answer = Function("StartMatch", StartArgument(tierId, requestId, stamina));
        // If the configuration holds no MatchID, the whole answer comes back in parentheses in
        // place of an id. A test that then compares or finishes the match fails with the back
        // end's own words in its message.
        return Data(answer)["MatchConfiguration"].value("MatchID", "(" + answer.body + ")");
    }
    // A match started and played to its end on the match clock.
    std::string Played(const std::string& tierId = kBlock, const std::string& requestId = "request-1",
                       bool stamina = false) {
        const std::string matchId = Start(tierId, requestId, stamina);
        // Exactly the stadium's length, so a finish sent right after is on time. The clock is
        // shared by the matches of a test: one started earlier and still open grows older by the
        // same 180 s.
        matchClock->AdvanceSeconds(kBlockSeconds);
        return matchId;
    }
    // Taken before a call and compared after it, this number shows whether the call wrote to the
    // player's read-only records, without naming the records one by one. It does not cover
    // balances or statistics, which tests check separately.
    uint32_t ReadOnlyVersion() { return testkit::ReadOnlyVersion(server->GetStore(), player.playFabId); }
    // Checks the shape of the refusal only: the error code and the absence of any reply data. That
    // nothing was charged or paid is left to the caller, who knows what the balance was.
    void ExpectRefused(const char* name, const Json& argument, const Player& as) {
        const Answer answer = Function(name, argument, as);
        EXPECT_EQ(FunctionErrorCode(answer), 1000) << answer.body;
        EXPECT_FALSE(answer.json.contains("ResponseData")) << answer.body;
    }

    // Matches are judged by this clock alone; the back end's own clock keeps sessions and dates.
};

// ---- StartMatch ----

TEST_F(MatchFunctions, AStartChargesTheStadiumsFeeAndSetsUpAnOpponentOfItsTier) {
    Json argument = StartArgument(kBlock);
    // What the call claims of prices and strength is not read.
    argument["Price"] = 0;
    // A free entry is claimed twice over, as a price and as an entry fee. The balance of 950 below
    // shows that the 50 CN came from the content.
    argument["EntryFee"] = {{"Currency", "CN"}, {"Amount", 0}};
    const Json reply = Data(Function("StartMatch", argument));
    EXPECT_EQ(Balance("CN"), 950);
    EXPECT_EQ(reply["VirtualCurrency"]["CN"], 950);
    const Json& configuration = reply["MatchConfiguration"];
    EXPECT_THAT(configuration["MatchID"].get<std::string>(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_EQ(configuration["TierID"], kBlock);
    EXPECT_EQ(configuration["Tier"], 1);
    EXPECT_EQ(configuration["CreateRequestUID"], "request-1");
    EXPECT_EQ(configuration["Opponent"]["Tier"], 1);
    // The opponent is drawn from several of tier 1, so either of their two skills may come up. A
    // tier 1 opponent added to the content with another SkillWin has to be added here too, or this
    // test fails whenever the draw picks it.
    EXPECT_THAT(configuration["Opponent"]["SkillWin"].get<double>(), testing::AnyOf(0.3, 0.35));
    EXPECT_EQ(configuration["OpponentTeamConfiguration"]["Players"].size(), 5u);
    EXPECT_TRUE(configuration["WeatherConfiguration"].contains("DayTime"));
    EXPECT_EQ(configuration["FirstMatch"], true);
}

// The bodies are compared whole, so the repeat has to give the first match id and the first
// balance again, not merely avoid a second fee. The balance then falls to 900 because request-8 is
// a new start, charged its own 50 CN.
TEST_F(MatchFunctions, ARepeatedStartRequestGetsTheSameMatchPaidOnce) {
    const Answer first = Function("StartMatch", StartArgument(kBlock, "request-7"));
    const Answer again = Function("StartMatch", StartArgument(kBlock, "request-7"));
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(Balance("CN"), 950);
    // Another request is another match.
    EXPECT_NE(Start(kBlock, "request-8"), Data(first)["MatchConfiguration"]["MatchID"]);
    EXPECT_EQ(Balance("CN"), 900);
}

TEST_F(MatchFunctions, AStartShortOfTheFeeAnswersTheShortfallAndChargesNothing) {
    // A strength of 300 is well above the 75 HARBOR COURT takes, so that money alone can stop a
    // start in this test.
    Seed("Team", {{"TeamStrength", 300}});
    for (int i = 0; i < 4; ++i)
        Start(kHarbor, "request-" + std::to_string(i));
    // Four starts at 200 CN leave 200 of the 1000. The fifth, below, spends the last of it, so a
    // balance equal to the fee is enough, and the sixth meets an empty purse.
    ASSERT_EQ(Balance("CN"), 200);
    Start(kHarbor, "request-4");
    const Json reply = Data(Function("StartMatch", StartArgument(kHarbor, "request-5")));
    // Too little money is an ordinary reply and not a function error, which is why it is read
    // through Data. The object is compared exactly, so an added key fails the test, and the
    // spelling InsufficentFundsCurrency is part of what the back end sends and has to stay. With 0
    // CN left, the amount missing is the full fee of 200.
    EXPECT_EQ(reply, Json({{"InsufficientFunds", true},
                           {"InsufficentFundsCurrency", "CN"},
                           {"InsufficientFundsAmount", 200}}));
    EXPECT_EQ(Balance("CN"), 0);
}

TEST_F(MatchFunctions, AStadiumIsUnlockedByTheStoredTeamStrengthNotTheSentOne) {
    Json argument = StartArgument(kHarbor);
    argument["Meta"]["PlayerTeamStrength"] = 9999;
    // One below the limit of 75. The 9999 sent in Meta stays in the argument for both calls, so
    // the stored value is the only thing that changes between the refusal and the success.
    Seed("Team", {{"TeamStrength", 74}});
    ExpectRefused("StartMatch", argument, player);
    EXPECT_EQ(Balance("CN"), 1000);
    Seed("Team", {{"TeamStrength", 75}});
    // The argument still carries request-1, the id of the refused call. That it now starts a match
    // shows that a refusal does not use up a request id.
    EXPECT_TRUE(Data(Function("StartMatch", argument)).contains("MatchConfiguration"));
    EXPECT_EQ(Balance("CN"), 800);
}

// A new player's start record as the shipped content gives it.
Json ShippedStart(const std::string& key) {
    // Read from the shipped data directory, so the test follows the real start records when they
    // change. Text that does not parse gives a null Json, which the caller's check for Players
    // turns into a failure at once.
    std::ifstream in(backend::BackendServer::DefaultDataDirectory() + "/player/" + key + ".json");
    std::ostringstream text;
    text << in.rdbuf();
    return backend::ParseJson(text.str()).value_or(Json());
}

// A new player's start team carries no kept strength until a call changes it: its line-up's own sum
// unlocks the stadium, and a line-up too weak for it does not.
TEST_F(MatchFunctions, AStartTeamNoCallChangedIsJudgedByItsLineUp) {
    Json team = ShippedStart("Team");
    ASSERT_TRUE(team.contains("Players"));
    // Guards the point of the test: with a TeamStrength in the record, the stadium would be judged
    // by that number and the line-up's sum would go untested.
    ASSERT_FALSE(team.contains("TeamStrength")) << "the start team keeps no strength";
    Seed("Players", ShippedStart("Players"));
    Seed("Team", team);
    EXPECT_TRUE(Data(Function("StartMatch", StartArgument(kHarbor))).contains("MatchConfiguration"));
    EXPECT_EQ(Balance("CN"), 800);

    // Leaves the first player alone in the line-up, whose own strength falls short of 75. The call
    // below needs a new request id, because repeating request-1 would get the stored reply of the
    // match already started.
    team["Players"] = Json::array({team["Players"][0]});
    Seed("Team", team);
    ExpectRefused("StartMatch", StartArgument(kHarbor, "request-2"), player);
    EXPECT_EQ(Balance("CN"), 800);
}

// Each pair holds the argument as sent and the key expected under ErrorDetails. A nested argument
// is named by its dotted path as one single key, such as Meta.StaminaEnabled, and not by nested
// objects.
const std::pair<const char*, const char*> kStartRefusals[] = {
    {R"({})", "TierID"},
    {R"({"TierID":"stadium_nowhere"})", "TierID"},
    {R"({"TierID":"stadium_slamdunk"})", "TierID"},
    {R"({"TierID":7})", "TierID"},
    {R"({"TierID":"stadium_block","IsWinStreak":true})", "IsWinStreak"},
    {R"({"TierID":"stadium_block","TournamentInfo":{"UID":"t-1","TitleID":"x","OpponentIndex":0}})",
     "TournamentInfo"},
    {R"({"TierID":"stadium_block","Meta":{"StaminaEnabled":"yes"}})", "Meta.StaminaEnabled"},
    {R"({"TierID":"stadium_block","Debug":{"CreateRequestUID":5}})", "Debug.CreateRequestUID"},
};

class StartRefusals : public MatchFunctions,
                      public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(StartRefusals, AreErrorsNamingTheArgumentThatChargeNothing) {
    // The text is sent as it stands, without the defaults of StartArgument, so the cases also show
    // which keys a start can do without before the fault in question is found.
    const Answer answer = Function("StartMatch", Json::parse(GetParam().first));
    EXPECT_EQ(FunctionErrorCode(answer), 1000) << answer.body;
    EXPECT_TRUE(answer.json["Error"]["PlayFabError"]["ErrorDetails"].contains(GetParam().second))
        << answer.body;
    // The starting balance in CN, untouched. It has nothing to do with the error code checked
    // above, which happens to be the same number.
    EXPECT_EQ(Balance("CN"), 1000);
}
INSTANTIATE_TEST_SUITE_P(Arguments, StartRefusals, testing::ValuesIn(kStartRefusals), testkit::CaseIndex());

// What a new player meets on a fresh back end: his ids and tickets, and his first three matches' set-ups.
struct NewPlayersRoad {
    std::string playerId;
    std::string sessionTicket;
    std::string entityToken;
    std::vector<Json> matches;
};

class SeededMatchFunctions : public MatchFunctions {
protected:
    // Reads drawSeed at the moment of the call, so the seed has to be set before the server is
    // built. Setting it on a running server changes nothing.
    backend::BackendOptions Options() override {
        backend::BackendOptions options = MatchFunctions::Options();
        options.drawSeed = drawSeed;
        return options;
    }
    // The road on a back end of its own with the draw seed.
    NewPlayersRoad Road(std::optional<uint32_t> seed) {
        // The test's own SetUp has already built a back end, so it is dropped here, the client
        // before the server it talks to, and SetUp is run again by hand to build a new one with
        // the new seed and a newly signed-in player.
        http.reset();
        server.reset();
        drawSeed = seed;
        MatchFunctions::SetUp();
        // Plain copies, so a road can still be compared after the next one has torn down its back
        // end.
        NewPlayersRoad road{player.playFabId, player.sessionTicket, player.entityToken, {}};
        // The request ids are the same on every road because the configuration repeats its
        // CreateRequestUID. Other ids would make two roads differ whatever was drawn, and the
        // comparison between seeds would prove nothing.
        for (const char* request : {"request-1", "request-2", "request-3"})
            road.matches.push_back(
                Data(Function("StartMatch", StartArgument(kBlock, request)))["MatchConfiguration"]);
        return road;
    }

    // No value means that the back end draws without a seed. This is also the state in which the
    // fixture's first SetUp runs.
    std::optional<uint32_t> drawSeed;
};

// Ids, opponents, weather and match ids follow the seed, while the session ticket and the entity
// token must not: two back ends with one seed still have to hand out different ones. New random
// values have to be put on the right side of this line.
TEST_F(SeededMatchFunctions, OneSeedGivesTheSamePlayerIdsOpponentsAndMatchIdsButNeverTheSameTickets) {
    const NewPlayersRoad one = Road(2);
    const NewPlayersRoad two = Road(2);
    EXPECT_EQ(one.playerId, two.playerId);
    EXPECT_EQ(one.matches, two.matches) << "opponents, their teams, the weather and the match ids";
    EXPECT_NE(one.sessionTicket, two.sessionTicket);
    EXPECT_NE(one.entityToken, two.entityToken);
    // Collects the distinct opponents of six matches, three for seed 2 and three for seed 3. The
    // check for more than one depends on what these two seeds happen to draw, so a change to the
    // opponents or to the order of draws may call for other seeds.
    std::set<std::string> opponents;
    for (const Json& match : one.matches)
        opponents.insert(match["Opponent"].dump());
    const NewPlayersRoad other = Road(3);
    EXPECT_NE(other.playerId, one.playerId);
    EXPECT_NE(other.matches, one.matches);
    for (const Json& match : other.matches)
        opponents.insert(match["Opponent"].dump());
    EXPECT_GT(opponents.size(), 1u) << "the seed picks the opponent";

    // Unseeded, every back end draws its own.
    EXPECT_NE(Road(std::nullopt).playerId, Road(std::nullopt).playerId);
}

// ---- FinishMatch ----

TEST_F(MatchFunctions, AWinPaysThePrizeLessTheRakeAndAVictoryPackOnce) {
    const std::string matchId = Played();
    Json argument = FinishArgument(matchId, 21, 14, "FirstMatch");
    // Rewards the call names are not read.
    argument["CoinsWon"] = 5000;
    argument["XP"] = 5000;
    argument["ExecuteID"] = "finish-1";
    const Answer answer = Function("FinishMatch", argument);
    const Json reply = Data(answer);
    EXPECT_EQ(reply["MatchID"], matchId);
    // The prize of 100 CN less 10 % is 90. With the fee already taken, the balance runs 1000, 950,
    // 1040, and the 5000 claimed above appears nowhere.
    EXPECT_EQ(reply["CoinsWon"], 90);
    EXPECT_EQ(reply["LeaderPointsWon"], 10);
    EXPECT_EQ(reply["XP"], 30);
    EXPECT_EQ(reply["SeasonPoints"], 30);
    EXPECT_EQ(reply["RankEvaluation"], Json({{"RankBefore", 1}, {"RankAfter", 1}, {"RankUp", false}}));
    EXPECT_EQ(Balance("CN"), 1040);
    EXPECT_EQ(StatisticOf("XP"), 30);
    EXPECT_EQ(StatisticOf("SeasonPoints"), 30);
    EXPECT_EQ(StatisticOf("LeaderPoints"), 10);
    const Json packs = Stored("VictoryPacks")["CardPacks"];
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0]["UID"], reply["RewardedVictoryCardPackUID"]);
    EXPECT_EQ(packs[0]["SlotIndex"], 0);
    EXPECT_EQ(packs[0]["State"], "Locked");
    EXPECT_EQ(packs[0]["SubType"], "Basic");
    EXPECT_EQ(Stored("Tutorial"), Json({{"StepsCompleted", {"FirstMatch"}}}));
    // The client's copy follows from the reply's keys.
    EXPECT_EQ(reply["VirtualCurrency"]["CN"], 1040);
    EXPECT_EQ(reply["UpdatePlayerStatistics"]["XP"], 30);
    // XP has to be the first entry of the list, as the test looks at index 0 and does not search
    // by name.
    EXPECT_EQ(reply["UserStatistics"].at(0), (Json{{"StatisticName", "XP"}, {"Value", 30}}));
    // Value is a string that itself holds JSON, so it is parsed before the comparison. Comparing
    // the text would make the test depend on the order and spacing of its keys.
    EXPECT_EQ(Json::parse(reply["UserReadOnlyData"]["Data"]["VictoryPacks"]["Value"].get<std::string>()),
              Stored("VictoryPacks"));

    // Sent again, with the same ExecuteID or as a new call: the same reply, nothing paid.
    const uint32_t version = ReadOnlyVersion();
    // Two kinds of repeat are told apart. The same ExecuteID gets the stored answer back, equal to
    // the last byte. A new ExecuteID is a new call, and there it is the finished match that gives
    // its reply again, so only the data is compared.
    EXPECT_EQ(Function("FinishMatch", argument).body, answer.body);
    argument["ExecuteID"] = "finish-2";
    EXPECT_EQ(Data(Function("FinishMatch", argument)), reply);
    EXPECT_EQ(Balance("CN"), 1040);
    EXPECT_EQ(StatisticOf("XP"), 30);
    EXPECT_EQ(ReadOnlyVersion(), version);
}

TEST_F(MatchFunctions, ALossAndAnAbortedMatchPayOnlyTheExperienceOfALoss) {
    struct Result {
        int score;
        int opponentScore;
        Json abortReason;
    };
    // A plain loss, a lead of 40 to 12 given up, and a draw left with a numeric reason. The second
    // case shows that leaving early outweighs the score. The player's score doubles as the request
    // id, so the three scores must stay different, or two cases would share one match.
    for (const Result& result : {Result{10, 12, 0}, Result{40, 12, "GiveUp"}, Result{12, 12, 2}}) {
        SCOPED_TRACE(result.score);
        const std::string matchId = Played(kBlock, "request-" + std::to_string(result.score));
        Json argument = FinishArgument(matchId, result.score, result.opponentScore);
        argument["TeamResult"]["abortReason"] = result.abortReason;
        // Read after the start, so the fee is already gone and the finish alone is measured.
        const int64_t coins = Balance("CN");
        const Json reply = Data(Function("FinishMatch", argument));
        EXPECT_EQ(reply["CoinsWon"], 0);
        EXPECT_EQ(reply["LeaderPointsWon"], 0);
        EXPECT_EQ(reply["XP"], 10);
        EXPECT_EQ(reply["SeasonPoints"], 10);
        EXPECT_FALSE(reply.contains("RewardedVictoryCardPackUID"));
        EXPECT_EQ(Balance("CN"), coins);
    }
    // Three matches at 10 each. The packs record is null rather than empty, since no win has ever
    // created it.
    EXPECT_EQ(StatisticOf("XP"), 30);
    EXPECT_TRUE(Stored("VictoryPacks").is_null());
}

// Games won and lost are the game's own statistics: kept where the profile and the promotions' pop-up
// triggers read them, a match left early counted lost, a repeated finish counted once, other statistics of
// the record kept.
TEST_F(MatchFunctions, AFinishCountsTheGameWonOrLostOnceWhereProfilesReadIt) {
    // Starts from 4 wins and no GamesLost at all, so the test covers both adding to a count and
    // creating one. FreeThrows stands for the statistics a finish must leave alone.
    Seed("Statistics", {{"GamesWon", 4}, {"FreeThrows", 9}});
    struct Game {
        int score;
        int opponentScore;
        Json abortReason;
        // Totals expected after the game, not what the game adds.
        Json counts;
        // The Facebook offer's wins since it was last shown.
        int offerWins;
    };
    // The win takes GamesWon from 4 to 5 and the two others raise GamesLost to 1 and then 2, the
    // 40 to 12 lead included because it was given up. The offer keeps a count of its own: it reads
    // 1 after the win, not 5, and losses neither raise nor reset it.
    const Game games[] = {{21, 14, 0, {{"GamesWon", 5}, {"GamesLost", 0}}, 1},
                          {10, 12, 0, {{"GamesWon", 5}, {"GamesLost", 1}}, 1},
                          {40, 12, "GiveUp", {{"GamesWon", 5}, {"GamesLost", 2}}, 1}};
    for (const Game& game : games) {
        SCOPED_TRACE(game.score);
        const std::string matchId = Played(kBlock, "request-" + std::to_string(game.score));
        Json argument = FinishArgument(matchId, game.score, game.opponentScore);
        argument["TeamResult"]["abortReason"] = game.abortReason;
        const Json reply = Data(Function("FinishMatch", argument));
        for (const char* name : {"GamesWon", "GamesLost"}) {
            EXPECT_EQ(reply["UpdatePlayerStatistics"][name], game.counts[name]) << reply.dump();
            // Not a statistic of the service: its list would make the client hold it twice.
            for (const Json& statistic : reply["UserStatistics"])
                EXPECT_NE(statistic["StatisticName"], name);
        }
        // The same finish sent again counts nothing more.
        argument["ExecuteID"] = "again";
        Function("FinishMatch", argument);
        const Json stored = Stored("Statistics");
        // The fallback of -1 can never match, so GamesWon has to be in the record. GamesLost falls
        // back to 0, because after the first win the record may do without it.
        EXPECT_EQ(stored.value("GamesWon", -1), game.counts["GamesWon"]) << stored.dump();
        EXPECT_EQ(stored.value("GamesLost", 0), game.counts["GamesLost"]) << stored.dump();
        EXPECT_EQ(stored["FreeThrows"], 9);
        EXPECT_EQ(Stored("Facebook")["FacebookLogin"].value("WonGamesSinceLastShow", -1), game.offerWins);
        // The client's copy of the offer follows a win at once.
        EXPECT_EQ(reply["UserReadOnlyData"]["Data"].contains("Facebook"), game.counts["GamesLost"] == 0);
    }
    // Another player asks, so this goes through what a profile shows to others and not through the
    // player's own records.
    const Player other = SignIn("other-player");
    const Answer stats = CallFunction("GetPlayerStats", {{"PlayerID", player.playFabId}}, other.entityToken);
    const Json shown = Data(stats)["PlayerStatistics"];
    EXPECT_EQ(shown["GamesWon"], 5) << stats.body;
    EXPECT_EQ(shown["GamesLost"], 2) << stats.body;
}

// The back end knows the first match from its own record of the tutorial, not from what the call says.
TEST_F(MatchFunctions, OnlyThePackOfThePlayersFirstMatchIsFree) {
    // Both finishes report the FirstMatch step, so the second pack would be free as well if the
    // call's word counted.
    for (const char* request : {"r0", "r1"})
        ASSERT_TRUE(Data(Function("FinishMatch", FinishArgument(Played(kBlock, request), 2, 0, "FirstMatch")))
                        .contains("RewardedVictoryCardPackUID"));
    const Json packs = Stored("VictoryPacks")["CardPacks"];
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0]["IsFree"], true);
    EXPECT_EQ(packs[1]["IsFree"], false);
}

// A client that never reports its tutorial's first match gets no more free packs for it.
TEST_F(MatchFunctions, OnlyTheAccountsFirstVictoryPackIsFreeWhateverTheTutorialSays) {
    // Here neither finish reports the step, unlike the test above, and the outcome has to be the
    // same: the first pack free, the second not.
    for (const char* request : {"r0", "r1"})
        ASSERT_TRUE(Data(Function("FinishMatch", FinishArgument(Played(kBlock, request), 2, 0)))
                        .contains("RewardedVictoryCardPackUID"));
    const Json packs = Stored("VictoryPacks")["CardPacks"];
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0]["IsFree"], true);
    EXPECT_EQ(packs[1]["IsFree"], false);
}

TEST_F(MatchFunctions, AWinWithFourPacksHeldDiscardsItsPack) {
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(
            Data(Function("FinishMatch", FinishArgument(Played(kBlock, "r" + std::to_string(i)), 2, 0)))
                .contains("RewardedVictoryCardPackUID"));
    // Four packs fill slots 0 to 3, so the fifth win finds no place. Its reply names the type of
    // the lost pack in place of a pack id, and the four held packs keep their slots.
    const Json reply = Data(Function("FinishMatch", FinishArgument(Played(kBlock, "r4"), 2, 0)));
    EXPECT_FALSE(reply.contains("RewardedVictoryCardPackUID"));
    EXPECT_EQ(reply["DiscardedVictoryPack"], "Basic");
    const Json packs = Stored("VictoryPacks")["CardPacks"];
    ASSERT_EQ(packs.size(), 4u);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_EQ(packs[slot]["SlotIndex"], slot);
}

// Stamina is spent when the match starts, a unit of what each lined-up player has now (the stored value
// capped at his maximum of 5, a long bench's refill counted), and only then: the finish and a repeated
// start tire nobody again.
TEST_F(MatchFunctions, AMatchStartedWithStaminaTiresTheLineUpOnceFromWhatItHasNow) {
    Seed("Players", Json::parse(R"({"Players":[{"ItemID":"CharacterPlayer01","Level":0,"Stamina":100},
        {"ItemID":"CharacterPlayer02","Level":0,"Stamina":0},{"ItemID":"CharacterPlayer03","Level":0,"Stamina":2},
        {"ItemID":"CharacterPlayer04","Level":0,"Stamina":1,"TimeBenched":"2000-01-01T00:00:00Z"}]})"));
    // The third player is left out of the line-up, so his stamina of 2 must never move.
    Seed("Team", Json::parse(
                     R"({"Players":[{"ItemID":"CharacterPlayer01"},{"ItemID":"CharacterPlayer02"},
                         {"ItemID":"CharacterPlayer04"}]})"));
    const auto stamina = [&](const char* itemId) {
        // A player who is gone or has no Stamina reads as -1, which keeps him apart from one who
        // is worn down to 0.
        return testkit::StoredPlayer(server->GetStore(), player.playFabId, itemId).value("Stamina", -1);
    };
    const auto staminas = [&] {
        return std::vector<int>{stamina("CharacterPlayer01"), stamina("CharacterPlayer02"),
                                stamina("CharacterPlayer03"), stamina("CharacterPlayer04")};
    };
    const Json started = Data(Function("StartMatch", StartArgument(kBlock, "tired", true)));
    // The first player's 100 is capped at 5 and loses 1, giving 4. The second has 0 and stays
    // there, never below. The third does not play and keeps 2. The fourth has 1 stored, but his
    // bench time since the year 2000 fills him up to 5, and the match takes him to 4.
    EXPECT_EQ(staminas(), (std::vector<int>{4, 0, 2, 4}));
    const Json& tired = started["UpdatePlayers"]["Players"];
    // The lined-up players are listed, including the one whose stamina stayed at 0, and the one
    // left out is not.
    ASSERT_EQ(tired.size(), 3u) << started.dump();
    EXPECT_EQ(tired[0]["ItemID"], "CharacterPlayer01");
    EXPECT_EQ(tired[0]["Stamina"], 4);
    EXPECT_EQ(tired[1]["Stamina"], 0);
    EXPECT_EQ(tired[2]["Stamina"], 4);
    EXPECT_FALSE(tired[2].contains("TimeBenched")) << "a lined-up player regains nothing";

    // The whole reply has to match, its UpdatePlayers included, so a repeat shows the stamina
    // after the first start and does not take another unit.
    EXPECT_EQ(Data(Function("StartMatch", StartArgument(kBlock, "tired", true))), started);
    matchClock->AdvanceSeconds(kBlockSeconds);
    const Json finished = Data(Function(
        "FinishMatch", FinishArgument(started["MatchConfiguration"]["MatchID"].get<std::string>(), 2, 0)));
    EXPECT_FALSE(finished.contains("UpdatePlayers"));
    EXPECT_EQ(staminas(), (std::vector<int>{4, 0, 2, 4}));

    // Without stamina, nobody tires.
    EXPECT_FALSE(
        Data(Function("StartMatch", StartArgument(kBlock, "rested", false))).contains("UpdatePlayers"));
    EXPECT_EQ(staminas(), (std::vector<int>{4, 0, 2, 4}));
}

TEST_F(MatchFunctions, AnotherPlayersMatchIsRefusedAndStaysHisToFinish) {
    const Player other = SignIn("other-player");
    const Answer started = Function("StartMatch", StartArgument(kBlock), other);
    const std::string matchId = Data(started)["MatchConfiguration"]["MatchID"];
    matchClock->AdvanceSeconds(kBlockSeconds);
    // This is the version of the signed-in player, who sends the finish, and not of the other
    // player, who owns the match.
    const uint32_t version = ReadOnlyVersion();
    const Answer refused = Function("FinishMatch", FinishArgument(matchId, 30, 0));
    EXPECT_EQ(FunctionErrorCode(refused), 1000);
    EXPECT_THAT(refused.json["Error"].value("ErrorMessage", refused.body),
                testing::HasSubstr("invalid match ID"));
    EXPECT_EQ(StatisticOf("XP"), 0);
    EXPECT_EQ(ReadOnlyVersion(), version);
    // The same claim, 30 to 0 after the full length, pays its owner. The refusal above therefore
    // came from who was asking, not from the score or the time.
    EXPECT_EQ(Data(Function("FinishMatch", FinishArgument(matchId, 30, 0), other))["CoinsWon"], 90);
}

// ---- what a match can have played by then ----

struct Claim {
    const char* name;
    double secondsIn;  // after the start, on the match clock
    int score;
    int opponentScore;
    // Either the number 0 for a match played to its end, or the reason it was left, here as text.
    Json abortReason;
    const char* refusedField;  // nullptr: paid
};

// A full match is refused 178 s in and paid at 179 s, which is the one second of grace. An
// abandoned one may end sooner, but its points must fit the time played. Waiting a day does not
// help 999 points, as the length that counts is capped. The two scores are added up: 280 and 270
// make 550, too many even for the longest match, while 250 and 248 make 498 and fit into 270 s.
const Claim kClaims[] = {
    {"AWinOneSecondIn", 1, 1, 0, 0, "TeamResult.Score"},
    {"ALossASecondBeforeTheEnd", kBlockSeconds - 2, 10, 12, 0, "TeamResult.Score"},
    {"AWinAtTheStadiumsLength", kBlockSeconds, 1, 0, 0, nullptr},
    {"AWinWithinTheOneSecondOfGrace", kBlockSeconds - 1, 21, 14, 0, nullptr},
    {"AMatchAbandonedAMinuteIn", 60, 0, 2, "GiveUp", nullptr},
    {"MorePointsThanAnAbandonedMinuteAllows", 60, 0, 130, "GiveUp", "ScoreOpponent"},
    {"NineHundredNinetyNineAtTheLength", kBlockSeconds, 999, 0, 0, "TeamResult.Score"},
    {"NineHundredNinetyNineADayLater", 24 * 3600, 999, 0, 0, "TeamResult.Score"},
    {"BothSidesPointsTogetherPastTheLongestMatch", 24 * 3600, 280, 270, 0, "TeamResult.Score"},
    {"ABigScoreAfterOvertimes", kBlockSeconds + 90, 250, 248, 0, nullptr},
};

class Claims : public MatchFunctions, public testing::WithParamInterface<Claim> {};

TEST_P(Claims, ArePaidOnlyWhenTheMatchCouldHavePlayedThemAndARefusalLeavesTheMatchOpen) {
    const Claim& claim = GetParam();
    const std::string matchId = Start();
    matchClock->AdvanceSeconds(claim.secondsIn);
    Json argument = FinishArgument(matchId, claim.score, claim.opponentScore);
    argument["TeamResult"]["abortReason"] = claim.abortReason;
    // Taken after the start, so that whatever the start wrote is not counted against the finish.
    const uint32_t version = ReadOnlyVersion();
    const Answer answer = Function("FinishMatch", argument);
    if (!claim.refusedField) {
        EXPECT_EQ(Data(answer)["MatchID"], matchId) << answer.body;
        // Greater than 0 fits wins, which give 30, and the abandoned match, which gives 10. The
        // early return matters, as the checks below hold for refused claims only.
        EXPECT_GT(StatisticOf("XP"), 0);
        EXPECT_EQ(Function("FinishMatch", argument).body, answer.body) << "a repeat gets the stored reply";
        return;
    }
    EXPECT_EQ(FunctionErrorCode(answer), 1000) << answer.body;
    EXPECT_TRUE(answer.json["Error"]["PlayFabError"]["ErrorDetails"].contains(claim.refusedField))
        << answer.body;
    EXPECT_EQ(Balance("CN"), 950);
    EXPECT_EQ(StatisticOf("XP"), 0);
    EXPECT_EQ(StatisticOf("SeasonPoints"), 0);
    EXPECT_EQ(ReadOnlyVersion(), version);
    // The match stays open: the real result, sent once it can have been played, is paid once.
    matchClock->AdvanceSeconds(kBlockSeconds);
    // Another 180 s have passed, so even the claim refused one second in now belongs to a match of
    // full length. No ExecuteID is sent, which shows that the match itself keeps a second finish
    // from being paid.
    const Answer paid = Function("FinishMatch", FinishArgument(matchId, 21, 14));
    EXPECT_EQ(Data(paid)["CoinsWon"], 90) << paid.body;
    EXPECT_EQ(Function("FinishMatch", FinishArgument(matchId, 21, 14)).body, paid.body);
    EXPECT_EQ(Balance("CN"), 1040);
    EXPECT_EQ(StatisticOf("XP"), 30);
}
// Google Test builds the test names from these, so a claim's name has to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Finishes, Claims, testing::ValuesIn(kClaims),
                         [](const testing::TestParamInfo<Claim>& info) { return info.param.name; });

TEST_F(MatchFunctions, AMatchIsTimedOnTheMatchClockAloneTheBackEndsOwnClockKeepsSessions) {
    const std::string matchId = Start();
    // An hour of real time is no match played when the game's clock stood still.
    clock->AdvanceSeconds(3600);
    // The claim of 1 to 0 is the same one paid two lines below, so the time missing on the match
    // clock is the only thing that stands against it.
    ExpectRefused("FinishMatch", FinishArgument(matchId, 1, 0), player);
    matchClock->AdvanceSeconds(kBlockSeconds);
    EXPECT_EQ(Data(Function("FinishMatch", FinishArgument(matchId, 1, 0)))["CoinsWon"], 90);
}

// For games that play unattended faster than real time, every match counts as played to its longest length,
// and no more.
using UnattendedMatches = backendtest::ForUnattendedClients<MatchFunctions>;

// A win of 1 to 0 is refused one second after the start in kClaims, yet is paid here after a
// thousandth of a second. The limit on points stays in force, so 999 is still refused, and that
// refusal leaves the match open for the real result.
TEST_F(UnattendedMatches, APlausibleResultIsPaidAtOnceButNoMorePointsThanTheLongestMatchAllows) {
    const std::string matchId = Start();
    matchClock->AdvanceSeconds(0.001);
    ExpectRefused("FinishMatch", FinishArgument(matchId, 999, 0), player);
    EXPECT_EQ(StatisticOf("XP"), 0);
    EXPECT_EQ(Data(Function("FinishMatch", FinishArgument(matchId, 1, 0)))["CoinsWon"], 90);
}

// The match records are kept beside the calls' stored replies: no call's ExecuteID takes their place.
TEST_F(MatchFunctions, AnExecuteIdOfTheMatchRecordsIsRefused) {
    const std::string matchId = Played();
    // The prefix followed by an id is how the records are keyed. The first case aims at the very
    // match that is finished below, the second at a record that does not exist.
    for (const std::string& executeId : {"#FinishMatch/" + matchId, std::string("#Match/planted")}) {
        const Answer answer = Function("UpdateTeamConfiguration", {{"TeamName", "Bay Runners"},
                                                                   {"TeamNameShort", "BAY"},
                                                                   {"TeamCountryCode", "US"},
                                                                   {"ExecuteID", executeId}});
        // The refusal has to come before the call does its work: the Team record is still null, so
        // the new name was not stored either.
        EXPECT_EQ(FunctionErrorCode(answer), 1000) << answer.body;
        EXPECT_TRUE(Stored("Team").is_null());
    }
    EXPECT_EQ(Data(Function("FinishMatch", FinishArgument(matchId, 2, 0)))["CoinsWon"], 90);
    // Had the second call left a record behind, this id would now name a match.
    ExpectRefused("FinishMatch", FinishArgument("planted", 2, 0), player);
}

// The mark {match} is replaced by the id of a match played to its end, so each fault is met on a
// match that could otherwise be paid. Three three-pointers are worth 9 points and cannot be part
// of a score of 8, which is why that case names the count and not the score.
const std::pair<const char*, const char*> kFinishRefusals[] = {
    {R"({"TeamResult":{"Score":1},"ScoreOpponent":0})", "MatchID"},
    {R"({"MatchID":"no-such-match","TeamResult":{"Score":1},"ScoreOpponent":0})", "MatchID"},
    {R"({"MatchID":"{match}","ScoreOpponent":0})", "TeamResult"},
    {R"({"MatchID":"{match}","TeamResult":{"Score":1000},"ScoreOpponent":0})", "TeamResult.Score"},
    {R"({"MatchID":"{match}","TeamResult":{"Score":-1},"ScoreOpponent":0})", "TeamResult.Score"},
    {R"({"MatchID":"{match}","TeamResult":{"Score":"21"},"ScoreOpponent":0})", "TeamResult.Score"},
    {R"({"MatchID":"{match}","TeamResult":{"Score":21}})", "ScoreOpponent"},
    {R"({"MatchID":"{match}","TeamResult":{"Score":8,"ThreePointerCount":3},"ScoreOpponent":0})",
     "TeamResult.ThreePointerCount"},
    {R"({"MatchID":"{match}","TeamResult":{"Score":8,"ThreePointerCount":-1},"ScoreOpponent":0})",
     "TeamResult.ThreePointerCount"},
    {R"({"MatchID":"{match}","TeamResult":{"Score":21,"abortReason":[1]},"ScoreOpponent":0})",
     "TeamResult.abortReason"},
    {R"({"MatchID":"{match}","TeamResult":{"Score":21},"ScoreOpponent":0,"Meta":{"TutorialStepCompleted":"GameTutorial"}})",
     "Meta.TutorialStepCompleted"},
    {R"({"MatchID":"{match}","TeamResult":{"Score":21},"ScoreOpponent":0,"TournamentInfo":{"UID":"t-1"}})",
     "TournamentInfo"},
};

class FinishRefusals : public MatchFunctions,
                       public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(FinishRefusals, AreErrorsNamingTheArgumentThatPayNothingAndKeepTheMatch) {
    const std::string matchId = Played();
    std::string text = GetParam().first;
    // Replaces the first mark only, 7 being its length; a text without one is sent unchanged. A
    // mark left in place would still be valid JSON, but the call would then be refused for its
    // MatchID and not for the key the case is about.
    if (const size_t at = text.find("{match}"); at != std::string::npos) text.replace(at, 7, matchId);
    const uint32_t version = ReadOnlyVersion();
    const Answer answer = Function("FinishMatch", Json::parse(text));
    EXPECT_EQ(FunctionErrorCode(answer), 1000) << answer.body;
    EXPECT_TRUE(answer.json["Error"]["PlayFabError"]["ErrorDetails"].contains(GetParam().second))
        << answer.body;
    EXPECT_EQ(ReadOnlyVersion(), version);
    EXPECT_EQ(Balance("CN"), 950);
    // The match is still there to finish.
    EXPECT_EQ(Data(Function("FinishMatch", FinishArgument(matchId, 2, 0)))["CoinsWon"], 90);
}
INSTANTIATE_TEST_SUITE_P(Arguments, FinishRefusals, testing::ValuesIn(kFinishRefusals), testkit::CaseIndex());

// ---- content ----

const testkit::BrokenBackendContent kBrokenContent[] = {
    {"title/Stadiums.json", [](Json& s) { s["Stadiums"][1]["EntryFee"]["Currency"] = "XX"; },
     "Stadiums.json: Stadiums[1].EntryFee.Currency: not a currency of currencies.json"},
    {"title/Stadiums.json", [](Json& s) { s["Stadiums"][2]["RakePercentage"] = 101; },
     "Stadiums.json: Stadiums[2].RakePercentage: expected a number from 0 to 100"},
    {"title/Stadiums.json", [](Json& s) { s["Stadiums"][1]["ID"] = "stadium_block"; },
     "Stadiums.json: Stadiums[1].ID: named twice"},
    {"title/Stadiums.json", [](Json& s) { s["Stadiums"][0]["Duration"] = "180"; },
     "Stadiums.json: Stadiums[0].Duration: expected a whole number"},
    {"title/Stadiums.json", [](Json& s) { s["Stadiums"][0]["DurationOvertime"] = -30; },
     "Stadiums.json: Stadiums[0].DurationOvertime: expected a number from 0 to 3600"},
    {"matches.json", [](Json& m) { m["Opponents"].erase(2); },
     "matches.json: Opponents: no opponent of tier 2 (stadium stadium_harbor)"},
    {"matches.json", [](Json& m) { m["Opponents"][0]["Opponent"]["SkillWin"] = 2; },
     "matches.json: Opponents[0].Opponent.SkillWin: expected a number from 0 to 1"},
};

// Needs no running back end from a fixture: each case edits the shipped content, and the start
// itself is what has to fail. The edits go by position, so reordering Stadiums.json or
// matches.json breaks them. Erasing opponent 2, for example, works because he is the one opponent
// of tier 2.
class MatchContentChecks : public testing::TestWithParam<testkit::BrokenBackendContent> {};

TEST_P(MatchContentChecks, ABrokenFileStopsTheStartNamingTheFileAndTheField) {
    // Only the end of the message is compared, so text in front of the file's name may vary.
    EXPECT_THAT(testkit::StartErrorWith(GetParam()), testing::EndsWith(GetParam().problem));
}
INSTANTIATE_TEST_SUITE_P(Files, MatchContentChecks, testing::ValuesIn(kBrokenContent), testkit::CaseIndex());

}  // namespace
