// The community challenge and the global statistics against a running back end: the title data served with
// the run of the moment, the player's record of the run from his login on, matches adding their dunks to
// the community's counter only while the run runs, the run's start and end values kept once for everyone,
// grades redeemed in order once the community reached them, and the statistics answered as 64-bit values.
// Every refusal and every replayed ExecuteID changes nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <string>

#include "MatchClockFixture.h"
#include "backend/Clock.h"
#include "kit/StoredReadOnly.h"

using backendtest::Answer;
using backendtest::Json;
namespace backend = courtrover::backend;

namespace {

// The shipped challenge DunkDrive, iteration 2, counts the dunks of the community's matches from
// 2026-01-05 to 01-19 and comes again every 21 days; the tests lower its grades' targets to 3, 6 and 9
// dunks (500 CN, 20 GM, a Gold pack).
constexpr const char* kStatistic = "CommunityDunks";
constexpr const char* kRun = "DunkDrive_2";
constexpr double kMatchSeconds = 210;

// Midnight UTC of the day, in milliseconds.
int64_t Day(int year, unsigned month, unsigned day) {
    const std::chrono::sys_days date{std::chrono::year(year) / std::chrono::month(month) /
                                     std::chrono::day(day)};
    return std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
}

class ChallengeFunctions : public backendtest::MatchClockFixture {
protected:
    std::vector<backendtest::ContentEdit> ContentEdits() override {
        return {{"title/CommunityChallenges.json", "/ActiveChallenge/Grades/0/Target", "3"},
                {"title/CommunityChallenges.json", "/ActiveChallenge/Grades/1/Target", "6"},
                {"title/CommunityChallenges.json", "/ActiveChallenge/Grades/2/Target", "9"}};
    }
    backend::BackendOptions Options() override {
        backend::BackendOptions options = MatchClockFixture::Options();
        options.drawSeed = 129;
        return options;
    }
    // The back end's clock set to the time; the player signs in again, as his session may have run out.
    void SetTime(int64_t milliseconds) {
        clock->Set(milliseconds);
        player = SignIn("economy-player");
    }
    Json Login(const backendtest::Player& as) {
        return Data(Function("PlayerLogin", {{"GameVersion", "1.0.0"}}, as));
    }
    Json Login() { return Login(player); }
    Json Record(const backendtest::Player& of) { return Stored("CommunityChallenges", of); }
    Json Record() { return Record(player); }
    Json Active() { return Record()["ActiveChallenge"]; }
    Json Values(bool withStatistic, const backendtest::Player& as) {
        Json argument = {{"ChallengeUID", kRun}};
        if (withStatistic) argument["GetStatistic"] = true;
        return Data(Function("CommunityChallengesGetValues", argument, as));
    }
    Json Values(bool withStatistic) { return Values(withStatistic, player); }
    Answer Redeem(int gradeIndex, const std::string& uid = kRun, const std::string& executeId = "") {
        Json argument = {{"ChallengeUID", uid}, {"GradeIndex", gradeIndex}};
        if (!executeId.empty()) argument["ExecuteID"] = executeId;
        return Function("CommunityChallengesRedeem", argument);
    }
    Answer Statistics(const Json& names) { return Function("GetGlobalStatistics", {{"Statistics", names}}); }
    int64_t Counter() { return Data(Statistics({kStatistic}))["Statistics"].value(kStatistic, int64_t{-1}); }
    // A won match at THE BLOCK with that many dunks among its ten two-pointers.
    Json Play(int dunks, const backendtest::Player& as) {
        const Json started =
            Data(Function("StartMatch",
                          {{"TierID", "stadium_block"},
                           {"Debug", {{"CreateRequestUID", "c-" + std::to_string(++matches)}}}},
                          as));
        lastMatchId = started["MatchConfiguration"].value("MatchID", "");
        EXPECT_FALSE(lastMatchId.empty()) << started;
        matchClock->AdvanceSeconds(kMatchSeconds);
        return Data(Function("FinishMatch", Finish(lastMatchId, dunks), as));
    }
    Json Play(int dunks) { return Play(dunks, player); }
    static Json Finish(const std::string& matchId, int dunks) {
        return {{"MatchID", matchId},
                {"TeamResult",
                 {{"Score", 30},
                  {"ShootoutPoints", 0},
                  {"abortReason", 0},
                  {"FieldGoalCount", 10},
                  {"ThreePointerCount", 2},
                  {"FreeThrowCount", 4},
                  {"DunkCount", dunks}}},
                {"ScoreOpponent", 20},
                {"ScoreOpponentShootout", 0}};
    }
    Json ServedChallenge() {
        const Json parameters = {{"GetTitleData", true}, {"TitleDataKeys", {"CommunityChallenges"}}};
        const Json data = Client("GetPlayerCombinedInfo",
                                 {{"PlayFabId", player.playFabId}, {"InfoRequestParameters", parameters}})
                              .json["data"];
        const std::string text = data["InfoResultPayload"]["TitleData"].value("CommunityChallenges", "");
        return backend::ParseJson(text).value_or(Json())["ActiveChallenge"];
    }
    // Everything a refused call must leave as it was.
    Json Everything() {
        return {{"Record", Record()}, {"Counter", Counter()}, {"CN", Balance("CN")}, {"GM", Balance("GM")}};
    }

    int matches = 0;
    std::string lastMatchId;
};

TEST_F(ChallengeFunctions, TheTitleDataServesTheRunOfTheMomentWithoutValuesKnownAhead) {
    const struct {
        int64_t now;
        int iteration;
        const char* start;
        const char* end;
    } cases[] = {
        {Day(2026, 1, 1), 2, "2026-01-05T00:00:00.000Z", "2026-01-19T00:00:00.000Z"},
        // Between its end and the next run the ended run is still the one served.
        {Day(2026, 1, 26) - 1000, 2, "2026-01-05T00:00:00.000Z", "2026-01-19T00:00:00.000Z"},
        {Day(2026, 1, 26), 3, "2026-01-26T00:00:00.000Z", "2026-02-09T00:00:00.000Z"},
    };
    for (const auto& c : cases) {
        SetTime(c.now);
        const Json served = ServedChallenge();
        EXPECT_EQ(served["TitleID"], "DunkDrive") << c.now;
        EXPECT_EQ(served["Iteration"], c.iteration) << c.now;
        EXPECT_EQ(served["StartDate"], c.start) << c.now;
        EXPECT_EQ(served["EndDate"], c.end) << c.now;
        EXPECT_FALSE(served.contains("StartValue")) << c.now;
        EXPECT_FALSE(served.contains("EndValue")) << c.now;
    }
}

TEST_F(ChallengeFunctions, TheLoginGivesTheRecordOfTheRunAndReachingTheFeaturesRankAsksForItsIntroduction) {
    SetXp(620);  // rank 3; a win at THE BLOCK brings 30 XP and rank 4, the feature's
    Login();
    EXPECT_EQ(Record(), Json({{"ActiveChallenge",
                               {{"TitleID", "DunkDrive"},
                                {"ID", kRun},
                                {"Contributed", false},
                                {"IsNew", true},
                                {"RedeemedGradeIndexes", Json::array()}}},
                              {"CardPacks", Json::array()}}));
    // A match before the run contributes nothing, but the rank it reaches asks for the introduction.
    const Json finished = Play(0);
    EXPECT_EQ(finished["RankEvaluation"]["RankAfter"], 4);
    EXPECT_EQ(finished["CommunityChallengeContributed"], 0);
    EXPECT_EQ(finished["UpdateCommunityChallenges"], Record());
    EXPECT_EQ(Record()["IntroduceFeature"], true);
    EXPECT_EQ(Active()["Contributed"], false);
    // A later match at the same rank asks for nothing.
    EXPECT_FALSE(Play(0).contains("UpdateCommunityChallenges"));

    const Json marked = Data(Function("CommunityChallengesMarkIntroduced", Json::object()));
    EXPECT_EQ(marked["UpdateCommunityChallenges"], Record());
    EXPECT_EQ(Record()["IntroduceFeature"], false);

    // The next run is a new record, new to the player, and asks for no introduction again.
    SetTime(Day(2026, 1, 27));
    Login();
    EXPECT_EQ(Record()["IntroduceFeature"], false);
    EXPECT_EQ(Active()["ID"], "DunkDrive_3");
    EXPECT_EQ(Active()["IsNew"], true);
    EXPECT_EQ(Active()["StartValue"], 0);
}

TEST_F(ChallengeFunctions, MatchesAddTheirDunksOnlyWhileTheRunRunsAndOnlyOnce) {
    Login();
    const Json early = Play(5);
    EXPECT_EQ(early["CommunityChallengeContributed"], 0);
    EXPECT_FALSE(early.contains("UpdateCommunityChallenges"));
    EXPECT_EQ(Counter(), 0);

    SetTime(Day(2026, 1, 6));
    const Json counted = Play(5);
    EXPECT_EQ(counted["CommunityChallengeContributed"], 5);
    EXPECT_EQ(counted["UpdateCommunityChallenges"], Record());
    EXPECT_EQ(Active()["Contributed"], true);
    // The run's start value was kept before the match added to the counter.
    EXPECT_EQ(Active()["StartValue"], 0);
    EXPECT_EQ(Counter(), 5);
    // The same finish sent again counts nothing more.
    EXPECT_EQ(Data(Function("FinishMatch", Finish(lastMatchId, 5))), counted);
    EXPECT_EQ(Counter(), 5);

    // A match without dunks contributes nothing: another player stays out of the challenge.
    const backendtest::Player other = SignIn("challenge-other");
    Login(other);
    EXPECT_EQ(Play(0, other)["CommunityChallengeContributed"], 0);
    EXPECT_EQ(Record(other)["ActiveChallenge"]["Contributed"], false);

    SetTime(Day(2026, 1, 19));
    EXPECT_EQ(Play(4)["CommunityChallengeContributed"], 0);
    EXPECT_EQ(Counter(), 5);
}

TEST_F(ChallengeFunctions, TheRunsStartAndEndValuesAreKeptOnceForEveryone) {
    // The counter stands at 7 from the run before when the next one starts.
    SetTime(Day(2026, 1, 6));
    Login();
    Play(7);
    SetTime(Day(2026, 1, 26));
    EXPECT_EQ(Values(false)["UpdateCommunityChallenges"]["ActiveChallenge"]["StartValue"], 7);
    Play(4);

    // A player who comes later counts from the same start.
    const backendtest::Player later = SignIn("challenge-later");
    Login(later);
    const Json values = Values(true, later);
    const Json active = values["UpdateCommunityChallenges"]["ActiveChallenge"];
    EXPECT_EQ(active["ID"], "DunkDrive_3");
    EXPECT_EQ(active["StartValue"], 7);
    EXPECT_FALSE(active.contains("EndValue"));
    EXPECT_EQ(values["Value"], 11);
    EXPECT_FALSE(Values(false, later).contains("Value"));

    // After its end the run is still the player's, now with its end value.
    SetTime(Day(2026, 2, 10));
    const Json ended = Values(true)["UpdateCommunityChallenges"]["ActiveChallenge"];
    EXPECT_EQ(ended["ID"], "DunkDrive_3");
    EXPECT_EQ(ended["StartValue"], 7);
    EXPECT_EQ(ended["EndValue"], 11);
}

TEST_F(ChallengeFunctions, GradesAreRedeemedInOrderOnceTheCommunityReachedThem) {
    SetTime(Day(2026, 1, 6));
    Login();
    Play(4);
    Play(3);  // 7 of the targets 3, 6 and 9

    const Json first = Data(Redeem(0, kRun, "grade-0"));
    const Json record = Record();
    EXPECT_EQ(first["UpdateCommunityChallenges"], record);
    EXPECT_EQ(first["Value"], 7);
    EXPECT_EQ(record["ActiveChallenge"]["RedeemedGradeIndexes"], Json::array({0}));
    ASSERT_EQ(record["CardPacks"].size(), 1u);
    const Json pack = record["CardPacks"][0];
    EXPECT_EQ(pack["Content"], Json::array({{{"Type", "Currency"}, {"Currency", "CN"}, {"Amount", 500}}}));
    // Sent again under its ExecuteID: the same answer and no second pack.
    EXPECT_EQ(Data(Redeem(0, kRun, "grade-0")), first);
    EXPECT_EQ(Record(), record);

    const int64_t coins = Balance("CN");
    EXPECT_EQ(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", pack["UID"]}})), 0);
    EXPECT_EQ(Balance("CN"), coins + 500);
    EXPECT_EQ(Record()["CardPacks"], Json::array());

    Data(Redeem(1));
    EXPECT_EQ(Active()["RedeemedGradeIndexes"], Json::array({0, 1}));
    EXPECT_EQ(Record()["CardPacks"][0]["Content"][0]["Currency"], "GM");
}

struct ForgedRedeem {
    const char* name;
    Json argument;
    // The player of the call contributed.
    bool contributed = true;
};

const ForgedRedeem kForged[] = {
    {"TargetNotReached", {{"ChallengeUID", kRun}, {"GradeIndex", 1}}},
    {"GradeRedeemedBefore", {{"ChallengeUID", kRun}, {"GradeIndex", 0}}},
    {"GradeSkipped", {{"ChallengeUID", kRun}, {"GradeIndex", 2}}},
    {"GradeBeyondTheLast", {{"ChallengeUID", kRun}, {"GradeIndex", 3}}},
    {"GradeIndexNoNumber", {{"ChallengeUID", kRun}, {"GradeIndex", "1"}}},
    {"WithoutGradeIndex", {{"ChallengeUID", kRun}}},
    {"AnotherRun", {{"ChallengeUID", "DunkDrive_1"}, {"GradeIndex", 1}}},
    {"NotContributed", {{"ChallengeUID", kRun}, {"GradeIndex", 0}}, false},
};

class ChallengeRefusals : public ChallengeFunctions, public testing::WithParamInterface<ForgedRedeem> {};

TEST_P(ChallengeRefusals, ChangeNeitherTheRecordNorTheCounterNorTheBalances) {
    SetTime(Day(2026, 1, 6));
    Login();
    Play(5);  // grade 0 of 3 reached, grade 1 of 6 not
    Data(Redeem(0));
    if (!GetParam().contributed) {
        player = SignIn("challenge-bystander");
        Login();
    }
    const Json before = Everything();
    const Answer answer = Function("CommunityChallengesRedeem", GetParam().argument);
    EXPECT_NE(FunctionErrorCode(answer), 0) << answer.body;
    EXPECT_EQ(Everything(), before);
}

INSTANTIATE_TEST_SUITE_P(Calls, ChallengeRefusals, testing::ValuesIn(kForged),
                         [](const testing::TestParamInfo<ForgedRedeem>& info) { return info.param.name; });

TEST_F(ChallengeFunctions, GlobalStatisticsAnswerAtMostSixteenKnownNames) {
    Login();
    EXPECT_EQ(Data(Statistics({kStatistic})), Json({{"Statistics", {{kStatistic, 0}}}}));
    const Json sixteen = Json(std::vector<std::string>(16, kStatistic));
    EXPECT_EQ(Data(Statistics(sixteen))["Statistics"].size(), 1u);
    const Json refused[] = {Json(std::vector<std::string>(17, kStatistic)),
                            Json::array(),
                            {kStatistic, "XP"},
                            Json::array({"#Start/DunkDrive_2"}),
                            {kStatistic, 3}};
    for (const Json& names : refused)
        EXPECT_NE(FunctionErrorCode(Statistics(names)), 0) << names;
}

class ChallengeFunctionsOnFile : public backendtest::OnFileStore<ChallengeFunctions> {};

TEST_F(ChallengeFunctionsOnFile, TheCounterTravelsAs64BitsAndMatchesAddToItBeyond32) {
    SetTime(Day(2026, 1, 6));
    Login();
    Play(1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.Path().c_str(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 2000);
    EXPECT_EQ(
        sqlite3_exec(db, "UPDATE global_statistics SET value = 4294967296 WHERE name = 'CommunityDunks'",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    Play(3);
    const Answer answer = Statistics({kStatistic});
    EXPECT_THAT(answer.body, testing::HasSubstr("\"CommunityDunks\":4294967299"));
    EXPECT_EQ(Values(true)["Value"], 4294967299LL);
}

}  // namespace
