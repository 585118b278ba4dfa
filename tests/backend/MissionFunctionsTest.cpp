// The missions against a running back end: a set drawn at login from the pool, finished matches advancing
// the missions they count, claims paid once from the stored mission, replaces free then priced, refreshes on
// the back end's clock, the master pack bought with mission points, packs opened once through
// "CardPackRedeem", and the test users' simulations. Every refusal and every replayed ExecuteID changes
// nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "MatchClockFixture.h"
#include "backend/Clock.h"
#include "kit/StoredReadOnly.h"

using backendtest::Answer;
using backendtest::Json;
namespace backend = courtrover::backend;

namespace {

// The shipped content: sets of 3 missions for 24 hours, drawn from 7 missions outside seasons and one of the
// season that runs on the test's clock (2026-01-01, in the season of 2025-12-29 to 2026-01-24); the master
// pack is a Super pack for 40 mission points; a new mission costs 15 GM, a replace after the first 5 GM. The
// player starts with 1,000 CN and 50 GM.
constexpr int64_t kSetMs = 24LL * 3600 * 1000;
constexpr double kMatchSeconds = 210;
const std::set<std::string> kPool = {"Play3",   "Play5",    "Win2",    "Win4",
                                     "Score40", "Score100", "Avatar1", "SeasonWin3"};

Json Mission(const std::string& uid, const std::string& type, int value, int requested, int points,
             bool redeemed = false, Json prizes = Json::array()) {
    return {{"UID", uid},
            {"PoolID", uid},
            {"Type", type},
            {"Rarity", "Common"},
            {"Redeemed", redeemed},
            {"PrevValue", 0},
            {"Value", value},
            {"Points", points},
            {"SeasonPoints", 0},
            {"RequestedValue", requested},
            {"Description", "PLAY {0} MATCHES"},
            {"DescriptionParams", {requested}},
            {"Prizes", std::move(prizes)}};
}

// A mission of the season of that id.
Json SeasonMission(const std::string& uid, const std::string& season) {
    Json mission = Mission(uid, "WinMatches", 0, 3, 20);
    mission["Season"] = season;
    return mission;
}

class MissionFunctions : public backendtest::MatchClockFixture {
protected:
    backend::BackendOptions Options() override {
        backend::BackendOptions options = MatchClockFixture::Options();
        options.drawSeed = 45;
        return options;
    }
    Json Login() { return Data(Function("PlayerLogin", {{"GameVersion", "1.0.0"}})); }
    Json Missions() { return Stored("Missions"); }
    // The back end's clock moved on; the player signs in again, as his session may have run out by then.
    void Later(double seconds) {
        clock->AdvanceSeconds(seconds);
        player = SignIn("economy-player");
    }
    // The player's record as the login drew it, with these missions instead.
    void SeedMissions(const Json& missions, int64_t points = 0) {
        Login();
        Json record = Missions();
        record["Missions"] = missions;
        record["MissionPoints"] = points;
        Seed("Missions", record);
    }
    // The record as a reply shows it to the client.
    static Json Shown(const Json& reply) {
        const Json entry = reply.value("UserReadOnlyData", Json::object())
                               .value("Data", Json::object())
                               .value("Missions", Json::object());
        return backend::ParseJson(entry.value("Value", "")).value_or(Json());
    }
    Answer Redeem(const std::string& uid, const std::string& executeId = "") {
        Json argument = {{"MissionUID", uid}};
        if (!executeId.empty()) argument["ExecuteID"] = executeId;
        return Function("MissionsRedeem", argument);
    }
    Answer Replace(const std::string& uid, bool getNow) {
        return Function("MissionsReplace", {{"MissionUID", uid}, {"IsGetNow", getNow}});
    }
    // A match started at THE BLOCK, played on the match clock and finished with that team result.
    Json Play(const Json& teamResult, int opponentScore) {
        const Json started = Data(
            Function("StartMatch", {{"TierID", "stadium_block"},
                                    {"Debug", {{"CreateRequestUID", "m-" + std::to_string(++matches)}}}}));
        lastMatchId = started["MatchConfiguration"].value("MatchID", "");
        EXPECT_FALSE(lastMatchId.empty()) << started;
        matchClock->AdvanceSeconds(kMatchSeconds);
        return Data(Function("FinishMatch", FinishArgument(lastMatchId, teamResult, opponentScore)));
    }
    static Json FinishArgument(const std::string& matchId, const Json& teamResult, int opponentScore) {
        return {{"MatchID", matchId},
                {"TeamResult", teamResult},
                {"ScoreOpponent", opponentScore},
                {"ScoreOpponentShootout", 0}};
    }
    static Json Result(int score, int abortReason = 0) {
        return {{"Score", score}, {"ShootoutPoints", 0}, {"abortReason", abortReason}};
    }
    // Everything a refused call must leave as it was.
    Json Everything() { return {{"Missions", Missions()}, {"CN", Balance("CN")}, {"GM", Balance("GM")}}; }
    static std::set<std::string> PoolIds(const Json& record) {
        std::set<std::string> ids;
        for (const Json& mission : record["Missions"])
            ids.insert(mission.value("PoolID", ""));
        return ids;
    }

    int matches = 0;
    std::string lastMatchId;
};

TEST_F(MissionFunctions, TheFirstLoginDrawsASetFromThePoolAndLaterLoginsKeepIt) {
    EXPECT_TRUE(Missions().empty());
    Login();
    const Json record = Missions();
    ASSERT_EQ(record["Missions"].size(), 3u) << record;
    const std::set<std::string> ids = PoolIds(record);
    EXPECT_EQ(ids.size(), 3u);
    std::set<std::string> uids;
    for (const Json& mission : record["Missions"]) {
        EXPECT_TRUE(kPool.count(mission["PoolID"])) << mission;
        EXPECT_EQ(mission["Value"], 0);
        EXPECT_EQ(mission["Redeemed"], false);
        EXPECT_EQ(mission["DescriptionParams"], Json::array({mission["RequestedValue"]}));
        // The season mission belongs to the season that runs, the others to none.
        EXPECT_EQ(mission.contains("Season"), mission["PoolID"] == "SeasonWin3") << mission;
        uids.insert(mission["UID"]);
    }
    EXPECT_EQ(uids.size(), 3u);
    EXPECT_EQ(record["MasterPack"]["SubType"], "Super");
    EXPECT_EQ(record["MasterPack"]["Cards"], 6);  // five cards and the bonus card
    EXPECT_EQ(record["MissionPoints"], 0);
    EXPECT_EQ(record["ReplacesDone"], 0);
    EXPECT_EQ(record["RefreshTime"], backend::FormatUtc(clock->NowMilliseconds() + kSetMs));
    EXPECT_EQ(record["CardPacks"], Json::array());

    Later(3600);
    Login();
    EXPECT_EQ(Missions(), record);
}

// What one finished match makes of a set holding each kind of mission.
struct MatchCase {
    const char* name;
    int score;
    int opponentScore;
    int abortReason;
    // Play 0/3, Win 0/2, Score 0/40, Score 35/40 afterwards.
    int play, win, score40, score35;
};

const MatchCase kMatches[] = {
    {"Won", 30, 20, 0, 1, 1, 30, 40},
    {"Lost", 12, 20, 0, 1, 0, 12, 40},
    // An abandoned match plays no mission's match and scores nothing.
    {"Abandoned", 0, 0, 1, 0, 0, 0, 35},
};

class MissionsFromMatches : public MissionFunctions, public testing::WithParamInterface<MatchCase> {};

TEST_P(MissionsFromMatches, AdvanceWhatTheMatchCountsUpToTheGoalAndOnlyOnce) {
    const MatchCase& match = GetParam();
    SeedMissions({Mission("play", "PlayMatches", 0, 3, 10), Mission("win", "WinMatches", 0, 2, 10),
                  Mission("score", "ScorePoints", 0, 40, 10), Mission("near", "ScorePoints", 35, 40, 10),
                  Mission("avatar", "ChangeAvatar", 0, 1, 5),
                  Mission("done", "PlayMatches", 3, 3, 10, true)});
    const Json finished = Play(Result(match.score, match.abortReason), match.opponentScore);

    const Json record = Missions();
    const int expected[] = {match.play, match.win, match.score40, match.score35, 0, 3};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(record["Missions"][i]["Value"], expected[i]) << record["Missions"][i];
    // The reply pushes exactly the missions that gained, as they are stored now.
    Json gained = Json::array();
    for (size_t i = 0; i < 4; ++i)
        if (record["Missions"][i]["Value"] != (i == 3 ? 35 : 0)) gained.push_back(record["Missions"][i]);
    if (gained.empty()) {
        EXPECT_FALSE(finished.contains("UpdateMissions")) << finished;
    } else {
        EXPECT_EQ(finished["UpdateMissions"], Json({{"Missions", gained}}));
        EXPECT_FALSE(finished["UpdateMissions"].contains("MissionPoints"));
    }
    // The same finish sent again gets the same reply and counts nothing more.
    EXPECT_EQ(Data(Function("FinishMatch", FinishArgument(lastMatchId, Result(match.score, match.abortReason),
                                                          match.opponentScore))),
              finished);
    EXPECT_EQ(Missions(), record);
}

INSTANTIATE_TEST_SUITE_P(Matches, MissionsFromMatches, testing::ValuesIn(kMatches),
                         [](const testing::TestParamInfo<MatchCase>& info) { return info.param.name; });

TEST_F(MissionFunctions, AClaimPaysTheStoredMissionOnceAndItsPrizePackOpensOnce) {
    const Json prizes = {{{"Type", "Currency"}, {"Currency", "CN"}, {"Amount", 100}}};
    SeedMissions(
        {Mission("won", "WinMatches", 2, 2, 15, false, prizes), Mission("open", "PlayMatches", 1, 3, 10)}, 7);
    const Json claimed = Data(Redeem("won", "claim-1"));
    const Json record = Missions();
    EXPECT_EQ(Shown(claimed), record);
    EXPECT_EQ(record["Missions"][0]["Redeemed"], true);
    EXPECT_EQ(record["MissionPoints"], 22);
    ASSERT_EQ(record["CardPacks"].size(), 1u);
    const Json pack = record["CardPacks"][0];
    EXPECT_EQ(pack["IsMaster"], false);
    EXPECT_EQ(pack["SubTypeIntern"], "Basic");
    EXPECT_EQ(pack["Content"], prizes);

    // The claim sent again is answered as before and pays nothing more; a new claim of it is refused.
    EXPECT_EQ(Data(Redeem("won", "claim-1")), claimed);
    EXPECT_NE(FunctionErrorCode(Redeem("won", "claim-2")), 0);
    EXPECT_EQ(Missions(), record);

    const int64_t coins = Balance("CN");
    EXPECT_EQ(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", pack["UID"]}})), 0);
    EXPECT_EQ(Balance("CN"), coins + 100);
    EXPECT_EQ(Missions()["CardPacks"], Json::array());
    EXPECT_NE(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", pack["UID"]}})), 0);
    EXPECT_EQ(Balance("CN"), coins + 100);
}

TEST_F(MissionFunctions, AClaimPaysTheMissionsSeasonPointsOnlyInASeasonThePlayerPlays) {
    Json mission = Mission("won", "WinMatches", 2, 2, 15);
    mission["SeasonPoints"] = 30;
    SeedMissions(Json::array({mission}));
    const Json claimed = Data(Redeem("won"));
    EXPECT_EQ(claimed["SeasonPoints"], 30);
    // No season is joined: "SP" stays as it was.
    EXPECT_FALSE(claimed.contains("UpdatePlayerStatistics")) << claimed;

    // In the season S0 the player joined, the points go into "SP".
    Json record = Missions();
    record["Missions"].push_back(mission);
    record["Missions"][1]["UID"] = "season";
    Seed("Missions", record);
    SetXp(100);  // rank 1, which the shipped seasons open at
    ASSERT_TRUE(Data(Function("SeasonJoin", {{"SeasonID", "S0"}})).contains("Season"));
    EXPECT_EQ(Data(Redeem("season"))["UpdatePlayerStatistics"], Json({{"SP", 30}}));
}

struct ForgedCall {
    const char* name;
    const char* function;
    Json argument;
};

const ForgedCall kForged[] = {
    {"RedeemUnknown", "MissionsRedeem", {{"MissionUID", "nobody"}}},
    {"RedeemOpen", "MissionsRedeem", {{"MissionUID", "open"}}},
    {"RedeemClaimed", "MissionsRedeem", {{"MissionUID", "claimed"}}},
    {"RedeemWithoutUid", "MissionsRedeem", Json::object()},
    {"RedeemUidNoText", "MissionsRedeem", {{"MissionUID", 7}}},
    {"ReplaceCompleted", "MissionsReplace", {{"MissionUID", "done"}, {"IsGetNow", false}}},
    {"ReplaceClaimed", "MissionsReplace", {{"MissionUID", "claimed"}, {"IsGetNow", false}}},
    {"GetNowForOpen", "MissionsReplace", {{"MissionUID", "open"}, {"IsGetNow", true}}},
    {"GetNowNoBool", "MissionsReplace", {{"MissionUID", "claimed"}, {"IsGetNow", "true"}}},
    {"ReplaceUnknown", "MissionsReplace", {{"MissionUID", "nobody"}, {"IsGetNow", false}}},
    // 30 of the master pack's 40 points.
    {"MasterPackShort", "MissionsRedeemMasterPack", Json::object()},
    {"SimulateCompleteAsPlayer", "MissionsSimulateComplete", {{"MissionUID", "open"}}},
    {"SimulateGetAllAsPlayer", "MissionsSimulateGetAll", Json::object()},
    {"SimulateRefreshAsPlayer", "MissionsSimulateRefresh", Json::object()},
};

class MissionRefusals : public MissionFunctions, public testing::WithParamInterface<ForgedCall> {};

TEST_P(MissionRefusals, ChangeNeitherTheMissionsNorTheBalances) {
    SeedMissions({Mission("open", "PlayMatches", 1, 3, 10), Mission("done", "WinMatches", 2, 2, 10),
                  Mission("claimed", "ScorePoints", 40, 40, 10, true)},
                 30);
    const Json before = Everything();
    const Answer answer = Function(GetParam().function, GetParam().argument);
    EXPECT_TRUE(answer.json.contains("Error")) << answer.body;
    EXPECT_FALSE(answer.json.contains("ResponseData")) << answer.body;
    EXPECT_EQ(Everything(), before);
}

INSTANTIATE_TEST_SUITE_P(Calls, MissionRefusals, testing::ValuesIn(kForged),
                         [](const testing::TestParamInfo<ForgedCall>& info) { return info.param.name; });

TEST_F(MissionFunctions, TheFirstReplaceIsFreeTheNextArePricedAndANewMissionTakesAClaimedOnesPlace) {
    SeedMissions({Mission("Play3", "PlayMatches", 1, 3, 10), Mission("Win2", "WinMatches", 0, 2, 10),
                  Mission("Score40", "ScorePoints", 40, 40, 10, true)});
    const int64_t gems = Balance("GM");

    const Json first = Data(Replace("Play3", false));
    Json record = Missions();
    EXPECT_EQ(Shown(first), record);
    EXPECT_EQ(Balance("GM"), gems);
    EXPECT_EQ(record["ReplacesDone"], 1);
    const Json drawn = record["Missions"][0];
    EXPECT_NE(drawn["UID"], "Play3");
    EXPECT_EQ(drawn["Value"], 0);
    // The new mission is one of the pool the set did not hold.
    EXPECT_EQ(PoolIds(record).size(), 3u);
    EXPECT_TRUE(kPool.count(drawn["PoolID"]));

    Data(Replace("Win2", false));
    EXPECT_EQ(Balance("GM"), gems - 5);
    EXPECT_EQ(Missions()["ReplacesDone"], 2);

    // A new mission in the claimed one's place costs its own price and is no replace.
    const Json gotNow = Data(Replace("Score40", true));
    record = Missions();
    EXPECT_EQ(Balance("GM"), gems - 5 - 15);
    EXPECT_EQ(gotNow["VirtualCurrency"]["GM"], gems - 20);
    EXPECT_EQ(record["ReplacesDone"], 2);
    EXPECT_EQ(record["Missions"][2]["Redeemed"], false);
    EXPECT_EQ(PoolIds(record).size(), 3u);
}

TEST_F(MissionFunctions, AReplaceSentAgainUnderItsExecuteIdChargesOnce) {
    SeedMissions({Mission("a", "PlayMatches", 0, 3, 10), Mission("b", "WinMatches", 0, 2, 10)});
    Json record = Missions();
    record["ReplacesDone"] = 1;
    Seed("Missions", record);
    const int64_t gems = Balance("GM");
    const Answer first =
        Function("MissionsReplace", {{"MissionUID", "a"}, {"IsGetNow", false}, {"ExecuteID", "r-1"}});
    const Json after = Missions();
    const Answer again =
        Function("MissionsReplace", {{"MissionUID", "a"}, {"IsGetNow", false}, {"ExecuteID", "r-1"}});
    EXPECT_EQ(again.body, first.body);
    EXPECT_EQ(Balance("GM"), gems - 5);
    EXPECT_EQ(Missions(), after);
}

class ExpensiveMissions : public MissionFunctions {
protected:
    std::vector<backendtest::ContentEdit> ContentEdits() override {
        return {{"title/Missions.json", "/PriceReplace/Amount", "5000"},
                {"title/Missions.json", "/PriceGetNow", R"({"Currency":"CN","Amount":90000})"}};
    }
};

TEST_F(ExpensiveMissions, AReplaceShortOfThePriceAnswersTheShortfallAndChangesNothing) {
    SeedMissions(
        {Mission("open", "PlayMatches", 1, 3, 10), Mission("claimed", "WinMatches", 2, 2, 10, true)});
    // The first replace is free whatever it would cost.
    Data(Replace("open", false));
    const Json missions = Missions();
    const Json before = Everything();
    const std::string open = missions["Missions"][0]["UID"];
    const struct {
        std::string uid;
        bool getNow;
        const char* currency;
        const char* price;
    } cases[] = {{open, false, "GM", "5000"}, {"claimed", true, "CN", "90000"}};
    for (const auto& c : cases) {
        const Json refused = Data(Replace(c.uid, c.getNow));
        EXPECT_EQ(refused, Json({{"InsufficientFunds", true},
                                 {"InsufficientFundsCurrency", c.currency},
                                 {"InsufficientFundsPrice", c.price}}));
        EXPECT_EQ(Everything(), before) << c.uid;
    }
}

TEST_F(MissionFunctions, ARefreshDrawsANewSetOnlyOnceItIsDue) {
    Login();
    Json record = Missions();
    record["MissionPoints"] = 12;
    record["ReplacesDone"] = 2;
    Seed("Missions", record);

    // Before the refresh time on the back end's clock the set stays.
    Later(kSetMs / 1000.0 - 1);
    const Json early = Data(Function("MissionsRefresh", Json::object()));
    EXPECT_EQ(early["Dirty"], false);
    EXPECT_EQ(Shown(early), record);
    EXPECT_EQ(Missions(), record);

    Later(1);
    const Json due = Data(Function("MissionsRefresh", Json::object()));
    const Json renewed = Missions();
    EXPECT_EQ(due["Dirty"], true);
    EXPECT_EQ(Shown(due), renewed);
    ASSERT_EQ(renewed["Missions"].size(), 3u);
    for (const Json& mission : renewed["Missions"])
        for (const Json& old : record["Missions"])
            EXPECT_NE(mission["UID"], old["UID"]);
    EXPECT_EQ(renewed["ReplacesDone"], 0);
    EXPECT_EQ(renewed["MissionPoints"], 12);
    EXPECT_EQ(renewed["MasterPack"], record["MasterPack"]);
    EXPECT_EQ(renewed["RefreshTime"], backend::FormatUtc(clock->NowMilliseconds() + kSetMs));

    // A second refresh right after finds nothing due.
    EXPECT_EQ(Data(Function("MissionsRefresh", Json::object()))["Dirty"], false);
    EXPECT_EQ(Missions(), renewed);
}

TEST_F(MissionFunctions, ARefreshIsDueWithoutMissionsOrWithAMissionOfASeasonThatEnded) {
    const struct {
        const char* name;
        Json missions;
    } cases[] = {
        {"none", Json::array()},
        {"ended season", Json::array({SeasonMission("s", "Gone0"), Mission("p", "PlayMatches", 0, 3, 10)})},
    };
    for (const auto& c : cases) {
        SeedMissions(c.missions);
        const Json due = Data(Function("MissionsRefresh", Json::object()));
        EXPECT_EQ(due["Dirty"], true) << c.name;
        EXPECT_EQ(Missions()["Missions"].size(), 3u) << c.name;
    }
}

TEST_F(MissionFunctions, TheMasterPackCostsItsKindsPointsAndOpensOnce) {
    SeedMissions(Json::array({Mission("a", "PlayMatches", 0, 3, 10)}), 45);
    const Json redeemed = Data(Function("MissionsRedeemMasterPack", {{"ExecuteID", "master-1"}}));
    const Json record = Missions();
    EXPECT_EQ(Shown(redeemed), record);
    EXPECT_EQ(record["MissionPoints"], 5);
    ASSERT_EQ(record["CardPacks"].size(), 1u);
    const Json pack = record["CardPacks"][0];
    EXPECT_EQ(pack["IsMaster"], true);
    EXPECT_EQ(pack["SubType"], "Super");
    EXPECT_EQ(pack["SubTypeIntern"], "Super");
    EXPECT_FALSE(pack["Content"].empty());
    // Sent again under its ExecuteID: the same answer, no second pack; 5 points buy no other.
    EXPECT_EQ(Data(Function("MissionsRedeemMasterPack", {{"ExecuteID", "master-1"}})), redeemed);
    EXPECT_NE(FunctionErrorCode(Function("MissionsRedeemMasterPack", {{"ExecuteID", "master-2"}})), 0);
    EXPECT_EQ(Missions(), record);

    EXPECT_EQ(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", pack["UID"]}})), 0);
    EXPECT_EQ(Missions()["CardPacks"], Json::array());
}

TEST_F(MissionFunctions, AMasterPackOfAKindWithoutACostIsNeverRedeemed) {
    SeedMissions(Json::array({Mission("a", "PlayMatches", 0, 3, 10)}), 1000);
    Json record = Missions();
    record["MasterPack"]["SubType"] = "Mega";
    Seed("Missions", record);
    EXPECT_NE(FunctionErrorCode(Function("MissionsRedeemMasterPack", Json::object())), 0);
    EXPECT_EQ(Missions(), record);
}

TEST_F(MissionFunctions, TestUsersCompleteAMissionGetThePoolOrRefreshAtOnce) {
    MakeTestUser();
    SeedMissions({Mission("open", "PlayMatches", 1, 3, 10), Mission("b", "WinMatches", 0, 2, 10)});

    Data(Function("MissionsSimulateComplete", {{"MissionUID", "open"}}));
    EXPECT_EQ(Missions()["Missions"][0]["Value"], 3);
    EXPECT_EQ(Missions()["Missions"][0]["PrevValue"], 1);
    EXPECT_EQ(Data(Redeem("open"))["UserReadOnlyData"].is_object(), true);

    Data(Function("MissionsSimulateGetAll", Json::object()));
    EXPECT_EQ(PoolIds(Missions()), kPool);

    const Json before = Missions();
    Data(Function("MissionsSimulateRefresh", Json::object()));
    const Json after = Missions();
    EXPECT_EQ(after["Missions"].size(), 3u);
    EXPECT_NE(after["Missions"][0]["UID"], before["Missions"][0]["UID"]);
    EXPECT_EQ(after["MissionPoints"], before["MissionPoints"]);
}

}  // namespace
