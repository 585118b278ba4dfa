// The leagues against a running back end: a group of the player and simulated members ranked by the leader
// points of the cycle, a cycle that only the back end's clock ends, evaluated by its league's zones into the
// "League" statistic and prize packs collected once; what the client says of itself is not believed.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchClockFixture.h"
#include "backend/Clock.h"
#include "backend/Statistics.h"
#include "kit/CaseNames.h"
#include "kit/StoredReadOnly.h"

using backendtest::Json;
namespace backend = courtrover::backend;

namespace {

// The shipped leagues: weekly cycles from Monday 2026-01-05, groups of 100, 5 % promoted and 3 % demoted;
// places 1 to 3 win a pack of 10 GM per league above the first, places 4 to 10 250 CN likewise. Simulated
// members score 0 to 6 leader points an hour.
constexpr int64_t kCycleStartMs = 1767571200000LL;
constexpr double kWeekSeconds = 7 * 24 * 3600;

class LeagueFunctions : public backendtest::MatchClockFixture {
protected:
    void SetUp() override {
        clock->Set(kCycleStartMs + 3600'000);
        EconomyFixture::SetUp();
    }
    backend::BackendOptions Options() override {
        backend::BackendOptions options = MatchClockFixture::Options();
        options.drawSeed = 44;
        return options;
    }
    void SetStatistic(const char* name, int32_t value) {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(
            backend::WriteStatistic(store, server->GetStatisticSettings(), player.playFabId, name, value));
        ASSERT_TRUE(store.Commit());
    }
    int64_t StatisticOf(const char* name) {
        auto store = server->GetStore().Begin();
        return backend::ReadStatistic(store, server->GetStatisticSettings(), player.playFabId, name)
            .value_or(-1);
    }
    Json Query(const Json& request = Json::object()) {
        return Data(Function("QueryLeague", {{"Request", request}}))["League"];
    }
    void WeekLater() {
        clock->AdvanceSeconds(kWeekSeconds);
        player = SignIn("economy-player");
    }
    Json Stored() { return testkit::StoredReadOnly(server->GetStore(), player.playFabId, "League"); }
    // A won match at THE BLOCK: 10 leader points.
    Json Won() {
        const Json started = Data(Function("StartMatch", {{"TierID", "stadium_block"}}));
        matchClock->AdvanceSeconds(210);
        return Data(Function("FinishMatch", {{"MatchID", started["MatchConfiguration"]["MatchID"]},
                                             {"TeamResult", {{"Score", 30}, {"abortReason", 0}}},
                                             {"ScoreOpponent", 10}}));
    }
};

class LeagueOfIdleMembers : public LeagueFunctions {
protected:
    std::vector<backendtest::ContentEdit> ContentEdits() override {
        return {{"leagues.json", "/Members/PointsPerHourMax", "0"}};
    }
};

TEST_F(LeagueOfIdleMembers, ACycleEndedOnTheBackEndsClockPromotesByTheZonesAndItsPrizeIsCollectedOnce) {
    const Json league = Query();
    ASSERT_EQ(league["leagueEntries"].size(), 100u);
    EXPECT_EQ(league["leagueEntries"][0]["PlayFabId"], player.playFabId);
    EXPECT_EQ(league["leagueEntrySelf"], league["leagueEntries"][0]);
    EXPECT_EQ(league["leagueUser"]["ActiveLeague"], 0);
    EXPECT_EQ(league["leagueActive"]["LeagueEnds"], "2026-01-12T00:00:00.000Z");
    EXPECT_FALSE(league["leagueUser"].contains("Results"));

    // The player's win of the cycle puts him first.
    EXPECT_EQ(Won()["LeaderPointsWon"], 10);
    EXPECT_EQ(Query()["leagueEntries"][0]["Score"], 10);
    WeekLater();
    const Json reply = Data(Function("QueryLeague", {{"Request", Json::object()}}));
    EXPECT_EQ(reply["UserStatistics"], Json::parse(R"([{"StatisticName":"League","Value":1}])"))
        << "the game reads the league from the service's statistic";
    const Json next = reply["League"];
    const Json results = next["leagueUser"]["Results"];
    EXPECT_EQ(results["WasPromoted"], true);
    EXPECT_EQ(results["WasDemoted"], false);
    EXPECT_EQ(results["Position"], 1);
    EXPECT_EQ(results["Score"], 10);
    EXPECT_EQ(results["ResultsLeague"], 0);
    EXPECT_EQ(results["ShowLeagueEnd"], true);
    ASSERT_EQ(results["CardPacks"].size(), 1u);
    EXPECT_EQ(next["leagueUser"]["ActiveLeague"], 1);
    EXPECT_EQ(StatisticOf("League"), 1);
    EXPECT_EQ(next["leagueActive"]["Current"], 1);
    EXPECT_EQ(next["leagueEntries"][0]["Score"], 0);
    // The finished group is kept, ranked.
    const Json kept = Data(Function("GetLeagueEntries", {{"PreviousLeagueOffset", 1}}))["LeagueEntries"];
    ASSERT_EQ(kept.size(), 100u);
    EXPECT_EQ(kept[0]["PlayFabId"], player.playFabId);
    EXPECT_EQ(kept[0]["Position"], 1);
    EXPECT_FALSE(Data(Function("GetLeagueEntries", {{"PreviousLeagueOffset", 2}})).contains("LeagueEntries"));

    // Collecting holds the pack once; it opens once.
    Function("LeagueRedeem", Json::object());
    Function("LeagueRedeem", Json::object());
    EXPECT_EQ(Stored()["Results"]["ShowLeagueEnd"], false);
    const Json packs = Stored()["CardPacks"];
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", packs[0]["UID"]}})), 0);
    EXPECT_EQ(Balance("GM"), 60);
    EXPECT_EQ(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", packs[0]["UID"]}})), 1000);
    EXPECT_EQ(Balance("GM"), 60);
    EXPECT_TRUE(Stored()["CardPacks"].empty());
}

class LeagueOfBusyMembers : public LeagueFunctions {
protected:
    std::vector<backendtest::ContentEdit> ContentEdits() override {
        return {{"leagues.json", "/Members/PointsPerHourMin", "1"}};
    }
};

TEST_F(LeagueOfBusyMembers, TheLastPlaceIsDemotedWithoutAPrize) {
    SetStatistic("League", 2);
    Query();
    WeekLater();
    const Json results = Query()["leagueUser"]["Results"];
    EXPECT_EQ(results["WasDemoted"], true);
    EXPECT_EQ(results["Position"], 100);
    EXPECT_TRUE(results["CardPacks"].empty());
    EXPECT_EQ(StatisticOf("League"), 1);
    Function("LeagueRedeem", Json::object());
    EXPECT_EQ(Data(Function("GetLeaderboardResult", Json::object())), Json::object())
        << "a finished group without a prize is no board result";
}

// The leaderboard popup's debug buttons: a test account's place set in a zone, then the group ended by it
// and evaluated as any ended group; a league up and down; nobody else changes anything.
TEST_F(LeagueOfBusyMembers, ADebugActionPlacesATestAccountInAZoneEndsTheGroupOrMovesItsLeague) {
    SetStatistic("League", 1);
    Query();
    const Json before = Stored();
    EXPECT_TRUE(Function("LeagueDebugAction", {{"Action", "Promote"}}).json.contains("Error"));
    EXPECT_EQ(Stored(), before) << "not a test account";
    MakeTestUser();
    for (const Json& action : {Json("Sideways"), Json(3), Json()})
        EXPECT_NE(FunctionErrorCode(Function("LeagueDebugAction", {{"Action", action}})), 0) << action;
    EXPECT_EQ(Stored(), before);

    struct Case {
        const char* place;
        bool promoted;
        bool demoted;
        int64_t leagueAfter;
    };
    for (const Case& c :
         {Case{"Promote", true, false, 2}, Case{"Stay", false, false, 2}, Case{"Demote", false, true, 1}}) {
        SCOPED_TRACE(c.place);
        Data(Function("LeagueDebugAction", {{"Action", c.place}}));
        const Json ended = Data(Function("LeagueDebugAction", {{"Action", "End"}}))["League"];
        const Json results = ended["leagueUser"]["Results"];
        EXPECT_EQ(results["WasPromoted"], c.promoted);
        EXPECT_EQ(results["WasDemoted"], c.demoted);
        if (c.promoted) {
            EXPECT_EQ(results["Position"], 1);
        }
        if (c.demoted) {
            EXPECT_EQ(results["Position"], 100);
        }
        EXPECT_EQ(ended["leagueUser"]["ActiveLeague"], c.leagueAfter);
        EXPECT_EQ(StatisticOf("League"), c.leagueAfter);
    }
    EXPECT_EQ(Data(Function("LeagueDebugAction", {{"Action", "Up"}}))["League"]["leagueUser"]["ActiveLeague"],
              2);
    EXPECT_EQ(StatisticOf("League"), 2);
    EXPECT_EQ(Stored()["Previous"].size(), 3u) << "a move of league ends no group";
}

TEST_F(LeagueFunctions, WhatTheRequestSaysOfThePlayerCountsOnlyForATestAccountsPoints) {
    const Json forged = {
        {"XP", 99999}, {"Rank", 50}, {"League", 3}, {"LeaderPointsWon", 5000}, {"Set", true}};
    const Json league = Query(forged);
    EXPECT_EQ(league["leagueEntries"][0]["Score"], 0);
    EXPECT_EQ(league["leagueEntries"][0]["XP"], 0);
    EXPECT_EQ(league["leagueUser"]["ActiveLeague"], 0);
    EXPECT_EQ(StatisticOf("League"), -1);
    MakeTestUser();
    EXPECT_EQ(Query(forged)["leagueEntries"][0]["Score"], 5000);
    EXPECT_EQ(Query({{"LeaderPointsWon", 20}})["leagueEntries"][0]["Score"], 5020);
    EXPECT_EQ(Query(forged)["leagueUser"]["ActiveLeague"], 0);
}

// The zones of the player's league at the cycle's end, for a first or a last place: promotion takes at least
// one place, demotion none below one place, and a promoted place is never demoted.
struct ZoneCase {
    const char* groupSize;
    const char* promote;
    const char* demote;
    bool first;
    bool promoted;
    bool demoted;
};

const ZoneCase kZoneCases[] = {
    {"100", "10", "10", true, true, false},
    {"100", "10", "10", false, false, true},
    // 5 x 10 % is half a place: one is promoted, none demoted.
    {"5", "10", "10", true, true, false},
    {"5", "10", "10", false, false, false},
    // Every place of 10 is promoted; the last is not demoted as well.
    {"10", "100", "50", false, true, false},
};

class LeagueZones : public LeagueFunctions, public testing::WithParamInterface<ZoneCase> {
protected:
    std::vector<backendtest::ContentEdit> ContentEdits() override {
        return {{"title/GameSettings.json", "/LeagueSize", GetParam().groupSize},
                {"title/Leagues.json", "/LeagueConfigurations/1/Promote", GetParam().promote},
                {"title/Leagues.json", "/LeagueConfigurations/1/Demote", GetParam().demote},
                GetParam().first
                    ? backendtest::ContentEdit{"leagues.json", "/Members/PointsPerHourMax", "0"}
                    : backendtest::ContentEdit{"leagues.json", "/Members/PointsPerHourMin", "1"}};
    }
};

TEST_P(LeagueZones, MoveThePlayerAtTheCyclesEnd) {
    SetStatistic("League", 1);
    ASSERT_EQ(Query()["leagueEntries"].size(), std::stoul(GetParam().groupSize));
    if (GetParam().first) Won();
    WeekLater();
    const Json results = Query()["leagueUser"]["Results"];
    EXPECT_EQ(results["Position"], GetParam().first ? 1 : std::stoi(GetParam().groupSize));
    EXPECT_EQ(results["WasPromoted"], GetParam().promoted);
    EXPECT_EQ(results["WasDemoted"], GetParam().demoted);
    EXPECT_EQ(StatisticOf("League"), 1 + (GetParam().promoted ? 1 : 0) - (GetParam().demoted ? 1 : 0));
}
INSTANTIATE_TEST_SUITE_P(Table, LeagueZones, testing::ValuesIn(kZoneCases), testkit::CaseIndex());

// The last finished group is a board result exactly while its collected prize pack waits to be opened;
// asking only reads the store.
TEST_F(LeagueOfIdleMembers, TheFinishedGroupIsTheBoardResultWhileItsCollectedPrizeWaitsToBeOpened) {
    const auto result = [this] { return Data(Function("GetLeaderboardResult", Json::object())); };
    EXPECT_EQ(result(), Json::object()) << "no group yet";
    Query();
    EXPECT_EQ(Won()["LeaderPointsWon"], 10);
    EXPECT_EQ(result(), Json::object()) << "the group runs";

    WeekLater();
    const Json ended = Stored();
    EXPECT_EQ(result(), Json::object()) << "ended on the clock, not evaluated yet";
    EXPECT_EQ(Stored(), ended) << "asking evaluates nothing";
    ASSERT_EQ(Query()["leagueUser"]["Results"]["CardPacks"].size(), 1u);
    EXPECT_EQ(result(), Json::object()) << "the league's end is shown first, and its prize is not held yet";

    Function("LeagueRedeem", Json::object());
    const Json prize = Stored()["Results"]["CardPacks"][0];
    const Json board = result();
    EXPECT_EQ(board, (Json{{"Leaderboard", "League"},
                           {"Version", 0},
                           {"Rank", 1},
                           {"Score", 10},
                           {"Name", "STREET"},
                           {"CardPack", prize}}));
    EXPECT_EQ(result(), board) << "asked again, the same";

    EXPECT_EQ(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", prize["UID"]}})), 0);
    EXPECT_EQ(result(), Json::object()) << "opened";
}

// A repeated collect is answered as the first and holds the prize no second time, even once the prize was
// opened; a new collect of the same result finds nothing left to hold.
TEST_F(LeagueOfIdleMembers, ARepeatedCollectIsAnsweredAsTheFirstAndHoldsNoSecondPrize) {
    Query();
    EXPECT_EQ(Won()["LeaderPointsWon"], 10);
    WeekLater();
    Query();
    const Json argument = {{"ExecuteID", "collect-1"}};
    const Json first = Data(Function("LeagueRedeem", argument));
    const Json prize = Stored()["CardPacks"][0];
    EXPECT_EQ(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", prize["UID"]}})), 0);
    const int64_t gems = Balance("GM");

    EXPECT_EQ(Data(Function("LeagueRedeem", argument)), first) << "the stored reply";
    Function("LeagueRedeem", {{"ExecuteID", "collect-2"}});
    EXPECT_TRUE(Stored()["CardPacks"].empty());
    EXPECT_EQ(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", prize["UID"]}})), 1000);
    EXPECT_EQ(Balance("GM"), gems);
}

}  // namespace

namespace {

// A test account's short league: the group of now is evaluated at once, and the next ends after the seconds
// asked, on the back end's clock, whatever the weekly cycle says.
TEST_F(LeagueOfIdleMembers, ATestAccountsNewLeagueEndsTheGroupNowAndTheNextAfterItsSeconds) {
    MakeTestUser();
    Won();
    const Json started = Data(Function("StartNewLeague", {{"LeagueTimeInSeconds", 60}}))["League"];
    EXPECT_EQ(started["leagueUser"]["Results"]["Position"], 1);
    EXPECT_EQ(started["leagueUser"]["Results"]["WasPromoted"], true);
    EXPECT_EQ(started["leagueUser"]["ActiveLeague"], 1);
    EXPECT_EQ(started["leagueActive"]["LeagueEnds"], backend::FormatUtc(clock->NowMilliseconds() + 60'000));
    EXPECT_EQ(started["leagueEntries"][0]["Score"], 0);

    clock->AdvanceSeconds(59);
    EXPECT_EQ(Query()["leagueUser"]["ActiveLeague"], 1);
    EXPECT_EQ(Stored()["Previous"].size(), 1u);
    clock->AdvanceSeconds(1);
    // The short league ended: evaluated like a cycle, the group back on the weekly cycle.
    const Json next = Query();
    EXPECT_EQ(Stored()["Previous"].size(), 2u);
    EXPECT_EQ(next["leagueActive"]["LeagueEnds"], "2026-01-12T00:00:00.000Z");
}

TEST_F(LeagueFunctions, ANewLeagueIsForTestAccountsOnlyAndOfOneToThreeThousandSixHundredSeconds) {
    Query();
    const Json before = Stored();
    EXPECT_TRUE(Function("StartNewLeague", {{"LeagueTimeInSeconds", 60}}).json.contains("Error"));
    MakeTestUser();
    for (const Json& seconds : {Json(0), Json(3601), Json("60"), Json()})
        EXPECT_NE(FunctionErrorCode(Function("StartNewLeague", {{"LeagueTimeInSeconds", seconds}})), 0)
            << seconds;
    EXPECT_EQ(Stored(), before);
}

}  // namespace
