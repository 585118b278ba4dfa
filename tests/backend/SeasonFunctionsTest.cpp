// The season pass against a running back end: the season that runs on its clock is joined, its road's
// rewards are made once each as held packs of the season, the premium lane opens only against a validated
// purchase of the pass, a skip costs the step's gems, matches feed "SP" times the running multiplier event,
// and every refusal leaves the store and the balances as they were.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SeasonFixture.h"
#include "backend/Statistics.h"
#include "kit/StoredReadOnly.h"

using backendtest::Answer;
using backendtest::ContentEdit;
using backendtest::EditedContent;
using backendtest::Json;
namespace backend = courtrover::backend;

namespace {

using backendtest::kDay;
using backendtest::kHour;
using backendtest::kPass;
using backendtest::kSeason;

class SeasonFunctions : public backendtest::SeasonFixture {};

std::vector<std::string> SeasonIds(const Json& seasons) {
    std::vector<std::string> ids;
    for (const Json& season : seasons["Seasons"])
        ids.push_back(season["ID"].get<std::string>() + " " + season["StartDate"].get<std::string>() + " " +
                      season["EndDate"].get<std::string>() + " " + season["ExpireDate"].get<std::string>());
    return ids;
}

TEST_F(SeasonFunctions, TheTitleDataServesTheRunsOfTheMomentOnTheRollingSchedule) {
    const auto served = [this] { return ServedSeasons(); };
    Json now = served();
    EXPECT_THAT(SeasonIds(now),
                testing::ElementsAre(
                    "S0 2025-12-29T00:00:00.000Z 2026-01-24T00:00:00.000Z 2026-01-26T00:00:00.000Z",
                    "S1 2026-01-26T00:00:00.000Z 2026-02-21T00:00:00.000Z 2026-02-23T00:00:00.000Z"));
    EXPECT_EQ(now["Seasons"][0]["Rewards"].size(), 10u);
    EXPECT_EQ(now["Seasons"][0]["PremiumInApp"], kPass);
    // The moment S0 expires S1 is the current run, S2 the next.
    DaysLater(25);
    now = served();
    EXPECT_THAT(SeasonIds(now),
                testing::ElementsAre(
                    "S1 2026-01-26T00:00:00.000Z 2026-02-21T00:00:00.000Z 2026-02-23T00:00:00.000Z",
                    "S2 2026-02-23T00:00:00.000Z 2026-03-21T00:00:00.000Z 2026-03-23T00:00:00.000Z"));
}

struct BrokenSeason {
    ContentEdit edit;
    const char* field;
};

TEST(SeasonContent, ABrokenSeasonStopsTheStartNamingFileAndField) {
    const std::string packs17 = [] {
        Json lane = Json::array();
        for (int i = 0; i < 17; ++i)
            lane.push_back({{"Content", {{{"Type", "Currency"}, {"Currency", "CN"}, {"Amount", 1}}}}});
        return lane.dump();
    }();
    const std::vector<BrokenSeason> cases = {
        {{"title/Seasons.json", "/Seasons/0/Rewards/3/Points", "0"}, "Seasons[0].Rewards[3].Points"},
        {{"title/Seasons.json", "/Seasons/0/Rewards/2/Lanes/0/CardPacks", packs17.c_str()},
         "Seasons[0].Rewards[2].Lanes[0].CardPacks[16]"},
        {{"title/Seasons.json", "/Seasons/0/EndDate", "\"2025-12-28T00:00:00Z\""}, "Seasons[0].EndDate"},
        {{"title/Seasons.json", "/Seasons/0/ExpireDate", "\"2026-01-23T00:00:00Z\""},
         "Seasons[0].ExpireDate"},
        {{"title/Seasons.json", "/Seasons/0/ExpireDate", "\"2026-02-23T00:00:00Z\""},
         "Seasons[0].ExpireDate"},
        {{"title/Seasons.json", "/Seasons/0/Rewards/9/EndOfRoad", "false"},
         "Seasons[0].Rewards[9].EndOfRoad"},
        {{"title/Seasons.json", "/Seasons/0/Rewards/4/EndOfRoad", "true"}, "Seasons[0].Rewards[4].EndOfRoad"},
        {{"title/Seasons.json", "/Seasons/0/PremiumInApp", "\"courtrover.iap.seasonpass.none\""},
         "Seasons[0].PremiumInApp"},
        {{"title/Seasons.json", "/Seasons/0/Rewards/1/Lanes/1/CardPacks/0/Content/0/ItemID", "\"Nobody\""},
         "Seasons[0].Rewards[1].Lanes[1].CardPacks[0].Content[0].ItemID"},
        {{"multiplier_events.json", "/Events/0/EndDate", "\"2026-01-01T17:00:00Z\""}, "Events[0].EndDate"},
    };
    for (const BrokenSeason& broken : cases) {
        SCOPED_TRACE(broken.field);
        const EditedContent content({broken.edit});
        backend::BackendOptions options;
        options.dataDirectory = content.Directory();
        options.log = [](std::string_view) {};
        std::string error;
        EXPECT_FALSE(backend::BackendServer::Start(options, &error));
        EXPECT_THAT(error, testing::HasSubstr(broken.edit.file));
        EXPECT_THAT(error, testing::HasSubstr(std::string(broken.field) + ":"));
    }
}

TEST_F(SeasonFunctions, AFirstJoinOfTheRunningSeasonStartsItsPointsARepeatChangesNothing) {
    SetSeasonPoints(480);
    const Answer first = Function("SeasonJoin", {{"SeasonID", kSeason}, {"ExecuteID", "join-1"}});
    EXPECT_EQ(Data(first)["UpdateSeason"], true) << "the game reads the record beside its key";
    const Json season = Data(first)["Season"];
    EXPECT_EQ(season["SeasonID"], kSeason);
    EXPECT_EQ(season["JoinedDate"], "2026-01-01T00:00:00.000Z");
    EXPECT_EQ(season["IsPremium"], false);
    EXPECT_EQ(season["Redeemed"], Json::array());
    EXPECT_EQ(season["CardPacks"], Json::array());
    EXPECT_EQ(Stored("Season"), season);
    EXPECT_EQ(StatisticOf("SP"), 0);
    EXPECT_EQ(Data(first)["UpdatePlayerStatistics"], Json({{"SP", 0}}));

    SetSeasonPoints(120);
    clock->AdvanceSeconds(kHour);
    // The same call again gets its stored reply; a new join of the same season keeps points and record.
    EXPECT_EQ(Function("SeasonJoin", {{"SeasonID", kSeason}, {"ExecuteID", "join-1"}}).body, first.body);
    EXPECT_EQ(Join(), season);
    EXPECT_EQ(StatisticOf("SP"), 120);
}

TEST_F(SeasonFunctions, OnlyTheSeasonRunningNowIsJoinedAndDebugDatesAreForTestAccounts) {
    ExpectRefused("SeasonJoin", {{"SeasonID", "S1"}}, "SeasonID");
    ExpectRefused("SeasonJoin", {{"SeasonID", "X0"}}, "SeasonID");
    ExpectRefused("SeasonJoin", Json::object(), "SeasonID");
    ExpectRefused("SeasonJoin", {{"SeasonID", 0}}, "SeasonID");
    const Json debug = {{"SeasonID", "S1"},
                        {"StartDate", "2026-01-01T00:00:05Z"},
                        {"EndDate", "2026-01-01T00:02:05Z"},
                        {"ExpireDate", "2026-01-01T00:03:05Z"},
                        {"Debug", true}};
    ExpectRefused("SeasonJoin", debug, "Debug");
    MakeTestUser();
    Json backwards = debug;
    backwards["EndDate"] = "2026-01-01T00:00:01Z";
    ExpectRefused("SeasonJoin", backwards, "EndDate");

    const Json season = Data(Function("SeasonJoin", debug))["Season"];
    EXPECT_EQ(season["SeasonID"], "S1");
    EXPECT_EQ(season["Debug"]["EndDate"], "2026-01-01T00:02:05.000Z");
    // The debug season ends on its own dates: two minutes on, a skip is refused as after the end.
    clock->AdvanceSeconds(130);
    ExpectRefused("SeasonSkip", {{"SeasonID", "S1"}, {"Rank", 0}}, "SeasonID");
}

// A tester's shortcuts: points by rank, to the end of the road and back to 0, the pass revoked, the season's
// end moved (the road then ends on it) and the season left; another player's call changes nothing.
TEST_F(SeasonFunctions, ATestersDebugActionsMoveHisPointsPassDatesAndSeason) {
    Join();
    const uint32_t version = ReadOnlyVersion();
    const Answer refused = Function("SeasonDebug", {{"Action", "Max"}});
    EXPECT_TRUE(refused.json.contains("Error") && !refused.json.contains("ResponseData"))
        << "testers only: " << refused.body;
    EXPECT_EQ(StatisticOf("SP"), 0);
    EXPECT_EQ(ReadOnlyVersion(), version);
    MakeTestUser();

    const struct {
        const char* action;
        int32_t points;
    } kSteps[] = {
        {"Add", 100},   // rank 1 from the free step
        {"Add", 200},   // rank 2
        {"Max", 950},   // eight ranks of 100 and the end of the road's 150
        {"Add", 1100},  // the end of the road's own 150 once there
        {"Reset", 0},
    };
    for (const auto& step : kSteps) {
        const Json reply = Data(Function("SeasonDebug", {{"Action", step.action}}));
        EXPECT_EQ(StatisticOf("SP"), step.points) << step.action;
        EXPECT_EQ(reply.dump().find(std::to_string(step.points)) != std::string::npos, true)
            << "the reply carries the points: " << reply;
    }

    BuyPass("pass-debug");
    ASSERT_TRUE(Data(Function("SeasonPurchasedPass", {{"SeasonID", kSeason}})).is_object());
    ASSERT_EQ(Stored("Season")["IsPremium"], true);
    EXPECT_EQ(Data(Function("SeasonDebug", {{"Action", "Revoke"}}))["Season"]["IsPremium"], false);
    EXPECT_EQ(Stored("Season")["IsPremium"], false);

    ExpectRefused("SeasonDebug", {{"Action", "Jump"}}, "Action");
    ExpectRefused("SeasonDebug", {{"Action", "SetTime"}}, "Expire");
    ExpectRefused(
        "SeasonDebug",
        {{"Action", "SetTime"}, {"End", "2026-01-01T00:10:00Z"}, {"Expire", "2026-01-01T00:05:00Z"}},
        "Expire");
    // Ended in 5 s, collected for 5 minutes: a skip 6 s on is refused as after the end.
    ASSERT_TRUE(Data(Function("SeasonDebug", {{"Action", "SetTime"},
                                              {"End", "2026-01-01T00:00:05Z"},
                                              {"Expire", "2026-01-01T00:05:00Z"}}))
                    .is_object());
    EXPECT_EQ(Stored("Season")["Debug"]["EndDate"], "2026-01-01T00:00:05.000Z");
    EXPECT_EQ(Stored("Season")["Debug"]["ExpireDate"], "2026-01-01T00:05:00.000Z");
    EXPECT_TRUE(Data(Function("SeasonSkip", {{"SeasonID", kSeason}, {"Rank", 0}})).is_object())
        << "still running";
    clock->AdvanceSeconds(6);
    ExpectRefused("SeasonSkip", {{"SeasonID", kSeason}, {"Rank", 1}}, "SeasonID");
    // Without "End" only the collect window moves.
    ASSERT_TRUE(Data(Function("SeasonDebug", {{"Action", "SetTime"}, {"Expire", "2026-01-01T00:00:11Z"}}))
                    .is_object());
    EXPECT_EQ(Stored("Season")["Debug"]["EndDate"], "2026-01-01T00:00:05.000Z");

    ASSERT_TRUE(Data(Function("SeasonDebug", {{"Action", "Close"}})).is_object());
    EXPECT_TRUE(Stored("Season").is_null() || Stored("Season").empty()) << Stored("Season");
    ExpectRefused("SeasonDebug", {{"Action", "Add"}}, "Action");
}

TEST_F(SeasonFunctions, AReachedRewardIsMadeOnceAsAHeldPackOfTheSeasonAndOpensOnce) {
    Join();
    const Answer made = Collect(0, 0, 0, false, "collect-1");
    const Json pack = Data(made)["cardPack"];
    EXPECT_EQ(pack["Type"], "SeasonCardPack");
    EXPECT_EQ(pack["SeasonId"], kSeason);
    EXPECT_EQ(pack["Content"], Json::parse(R"([{"Type":"Currency","Currency":"CN","Amount":200}])"));
    Json season = Stored("Season");
    EXPECT_EQ(season["CardPacks"], Json::array({pack}));
    EXPECT_EQ(Redeemed(season), std::vector<int64_t>{0});
    EXPECT_EQ(Data(made)["Season"], season);
    EXPECT_EQ(Collect(0, 0, 0, false, "collect-1").body, made.body);
    EXPECT_EQ(Stored("Season"), season);
    EXPECT_EQ(Balance("CN"), 1000);

    const Answer opened = Function("CardPackRedeem", {{"CardUID", pack["UID"]}});
    ASSERT_TRUE(Data(opened).is_object()) << opened.body;
    EXPECT_EQ(Balance("CN"), 1200);
    EXPECT_EQ(Stored("Season")["CardPacks"], Json::array());
    EXPECT_EQ(Redeemed(Stored("Season")), std::vector<int64_t>{0});
    EXPECT_NE(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", pack["UID"]}})), 0);
    EXPECT_EQ(Balance("CN"), 1200);
}

TEST_F(SeasonFunctions, ARewardNotReachedNotOpenOrTakenIsRefused) {
    const auto argument = [](int rank, int lane, int pack, const char* seasonId = kSeason) {
        return Json{{"Rank", rank}, {"LaneIndex", lane}, {"CardPackIndex", pack}, {"SeasonID", seasonId}};
    };
    ExpectRefused("SeasonCreateCardPack", argument(0, 0, 0), "SeasonID");
    Join();
    SetSeasonPoints(1020);  // rank 9, the end of the road
    ASSERT_TRUE(Data(Collect(2, 0, 0)).is_object());
    for (const auto& [call, field] : std::vector<std::pair<Json, const char*>>{
             {argument(0, 0, 0, "S1"), "SeasonID"},
             {argument(10, 1, 0), "Rank"},
             {argument(3, 1, 0), "LaneIndex"},       // the premium lane without the pass
             {argument(9, 0, 0), "LaneIndex"},       // the end of the road's free lane
             {argument(3, 2, 0), "LaneIndex"},       // no such lane
             {argument(3, 0, 1), "CardPackIndex"},   // no such pack
             {argument(2, 0, 0), "CardPackIndex"},   // taken
             {argument(3, 0, 16), "CardPackIndex"},  // past any index
             {argument(-1, 0, 0), "Rank"},
             {{{"SeasonID", kSeason}, {"LaneIndex", 0}, {"CardPackIndex", 0}}, "Rank"}}) {
        SCOPED_TRACE(call.dump());
        ExpectRefused("SeasonCreateCardPack", call, field);
    }
    // Past its expiry nothing of the season is collected any more.
    DaysLater(25);
    ExpectRefused("SeasonCreateCardPack", argument(3, 0, 0), "SeasonID");
}

TEST_F(SeasonFunctions, ThePassOpensThePremiumLaneAndEveryEndOfRoadRankRepeatsItsPack) {
    Join();
    // No validated purchase of the pass, or one of another product: no pass.
    ASSERT_EQ(Client("ValidateGooglePlayPurchase", Receipt("courtrover.iap.gems_small", "gems-1")).status,
              200);
    ExpectRefused("SeasonPurchasedPass", {{"SeasonID", kSeason}, {"EndDate", "2099-01-01T00:00:00Z"}},
                  "SeasonID");
    EXPECT_EQ(Stored("Season")["IsPremium"], false);

    BuyPass("pass-1");
    const Json season =
        Data(Function("SeasonPurchasedPass", {{"SeasonID", kSeason}, {"EndDate", "whenever"}}))["Season"];
    EXPECT_EQ(season["IsPremium"], true);
    EXPECT_EQ(Stored("Season")["IsPremium"], true);
    // The purchase is spent: "GrantItem" finds no validated purchase of the pass left to answer.
    EXPECT_EQ(Data(Function("GrantItem", {{"Item", kPass}}))["GrantedItems"], Json::array());

    SetSeasonPoints(950 + 150);  // ranks 9, 10 and 11 on the end of the road
    for (int rank : {9, 10, 11})
        ASSERT_TRUE(Data(Collect(rank, 1, 0)).is_object()) << rank;
    ExpectRefused("SeasonCreateCardPack",
                  {{"Rank", 12}, {"LaneIndex", 1}, {"CardPackIndex", 0}, {"SeasonID", kSeason}}, "Rank");
    ExpectRefused("SeasonCreateCardPack",
                  {{"Rank", 10}, {"LaneIndex", 1}, {"CardPackIndex", 0}, {"SeasonID", kSeason}},
                  "CardPackIndex");
    // A full kit is collected as one: every pack of its lane, each under its own index.
    const Json kit = Data(Collect(4, 1, 1, true));
    EXPECT_EQ(kit["CardPacks"].size(), 3u);
    EXPECT_THAT(Redeemed(Stored("Season")), testing::ElementsAre(9 * 256 + 16, 10 * 256 + 16, 11 * 256 + 16,
                                                                 4 * 256 + 16, 4 * 256 + 17, 4 * 256 + 18));
    EXPECT_EQ(Stored("Season")["CardPacks"].size(), 6u);
    ExpectRefused("SeasonCreateCardPack",
                  {{"Rank", 4}, {"LaneIndex", 1}, {"CardPackIndex", 2}, {"SeasonID", kSeason}},
                  "CardPackIndex");
}

TEST_F(SeasonFunctions, ASkipCostsTheStepsGemsAndRaisesThePointsToTheNextRank) {
    Join();
    SetSeasonPoints(150);  // rank 1, 50 of 100 towards rank 2
    ExpectRefused("SeasonSkip", {{"SeasonID", kSeason}, {"Rank", 2}}, "Rank");
    ExpectRefused("SeasonSkip", {{"SeasonID", "S1"}, {"Rank", 1}}, "SeasonID");
    const Answer skipped =
        Function("SeasonSkip", {{"SeasonID", kSeason}, {"Rank", 1}, {"ExecuteID", "skip-1"}});
    EXPECT_EQ(Data(skipped)["UpdatePlayerStatistics"], Json({{"SP", 200}}));
    EXPECT_EQ(Data(skipped)["VirtualCurrency"]["GM"], 30);
    EXPECT_EQ(StatisticOf("SP"), 200);
    EXPECT_EQ(Balance("GM"), 30);
    EXPECT_EQ(Function("SeasonSkip", {{"SeasonID", kSeason}, {"Rank", 1}, {"ExecuteID", "skip-1"}}).body,
              skipped.body);
    EXPECT_EQ(Balance("GM"), 30);

    SetSeasonPoints(800);  // rank 8: the skip to the end of the road costs 55 gems
    const Json short_ = Data(Function("SeasonSkip", {{"SeasonID", kSeason}, {"Rank", 8}}));
    EXPECT_EQ(short_, Json({{"InsufficientFunds", true},
                            {"InsufficientFundsCurrency", "GM"},
                            {"InsufficientFundsPrice", "55"}}));
    EXPECT_EQ(StatisticOf("SP"), 800);
    EXPECT_EQ(Balance("GM"), 30);

    SetSeasonPoints(950);
    ExpectRefused("SeasonSkip", {{"SeasonID", kSeason}, {"Rank", 9}}, "Rank");
    SetSeasonPoints(150);
    DaysLater(23);  // S0 has ended, not expired
    ExpectRefused("SeasonSkip", {{"SeasonID", kSeason}, {"Rank", 1}}, "SeasonID");
}

TEST_F(SeasonFunctions, ThePopupFlagsAreKeptOnTheJoinedSeason) {
    ExpectRefused("SeasonStarted", Json::object(), "SeasonID");
    Join();
    EXPECT_EQ(Data(Function("SeasonStarted", Json::object()))["Season"]["DidShowStartOfSeason"], true);
    EXPECT_EQ(Stored("Season")["DidShowEndOfSeason"], false);
    ASSERT_TRUE(Data(Function("SeasonEnded", Json::object())).is_object());
    EXPECT_EQ(Stored("Season")["DidShowEndOfSeason"], true);
    EXPECT_EQ(Stored("Season")["DidShowStartOfSeason"], true);
}

// ---- matches and multiplier events ----

class SeasonPointsOfMatches : public SeasonFunctions {
protected:
    // A match of THE BLOCK won 21:14, played to its end: 30 season points at the base.
    Json WonMatch() {
        const Json start = {{"TierID", "stadium_block"},
                            {"Debug", {{"CreateRequestUID", "r" + std::to_string(++matches)}}}};
        const std::string matchId =
            Data(Function("StartMatch", start))["MatchConfiguration"].value("MatchID", "");
        clock->AdvanceSeconds(180);
        return Data(Function("FinishMatch",
                             {{"MatchID", matchId},
                              {"TeamResult", {{"Score", 21}, {"ShootoutPoints", 0}, {"abortReason", 0}}},
                              {"ScoreOpponent", 14}}));
    }
    Json Login() { return Data(Function("PlayerLogin", {{"GameVersion", "1.0.0"}})); }
    int matches = 0;
};

TEST_F(SeasonPointsOfMatches, AMatchFeedsTheJoinedRunningSeasonOnly) {
    Json reply = WonMatch();
    EXPECT_EQ(reply["SeasonPoints"], 30);
    EXPECT_FALSE(reply["UpdatePlayerStatistics"].contains("SP"));
    EXPECT_EQ(StatisticOf("SP"), 0);
    Join();
    SetSeasonPoints(40);
    reply = WonMatch();
    EXPECT_EQ(reply["UpdatePlayerStatistics"]["SP"], 70);
    EXPECT_EQ(StatisticOf("SP"), 70);
    EXPECT_EQ(StatisticOf("SeasonPoints"), 60);
    // After the season's end its road stays where it is.
    DaysLater(23);
    reply = WonMatch();
    EXPECT_EQ(reply["SeasonPoints"], 30);
    EXPECT_EQ(StatisticOf("SP"), 70);
}

TEST_F(SeasonPointsOfMatches, TheRunningMultiplierEventMultipliesTheMatchsPoints) {
    Login();
    // The shipped event: x2 every day from 18:00 to 20:00.
    EXPECT_EQ(Stored("MultiplierEvent"), Json({{"Id", "EveningX2-0"},
                                               {"StartDate", "2026-01-01T18:00:00.000Z"},
                                               {"EndDate", "2026-01-01T20:00:00.000Z"},
                                               {"SeasonPassPointsMultiplier", 2}}));
    Join();
    EXPECT_EQ(WonMatch()["SeasonPoints"], 30);
    clock->AdvanceSeconds(18 * kHour);
    const Json reply = WonMatch();
    EXPECT_EQ(reply["SeasonPoints"], 60);
    EXPECT_EQ(StatisticOf("SP"), 90);

    // Removed only once it has ended.
    ExpectRefused("MultiplierEvents_RemoveExpiredEvent", Json::object(), "EndDate");
    clock->AdvanceSeconds(2 * kHour);
    EXPECT_EQ(WonMatch()["SeasonPoints"], 30);
    ASSERT_TRUE(Data(Function("MultiplierEvents_RemoveExpiredEvent", Json::object())).is_object());
    EXPECT_TRUE(Stored("MultiplierEvent").is_null());
    EXPECT_TRUE(Data(Function("MultiplierEvents_RemoveExpiredEvent", Json::object())).is_object());
    // The next login brings the next day's run.
    Login();
    EXPECT_EQ(Stored("MultiplierEvent")["Id"], "EveningX2-1");
    EXPECT_EQ(Stored("MultiplierEvent")["StartDate"], "2026-01-02T18:00:00.000Z");
}

}  // namespace

TEST_F(SeasonPointsOfMatches, ThePremiumSeasonsSpeedUpOpensAVictoryPackSooner) {
    Join();
    WonMatch();  // the first victory pack opens free
    const std::string uid = WonMatch().value("RewardedVictoryCardPackUID", "");
    ASSERT_FALSE(uid.empty());
    ASSERT_TRUE(Data(Function("CardPackStartUnlocking", {{"CardUID", uid}})).is_object());
    // A basic pack unlocks in 900 s; the shipped pass's 150 % takes 600 s.
    clock->AdvanceSeconds(601);
    EXPECT_NE(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", uid}})), 0);
    BuyPass("pass-1");
    ASSERT_TRUE(Data(Function("SeasonPurchasedPass", {{"SeasonID", kSeason}})).is_object());
    const Answer opened = Function("CardPackRedeem", {{"CardUID", uid}});
    EXPECT_TRUE(Data(opened).contains("PacksOpened")) << opened.body;
}

namespace {

// A player of rank 1 against the season's eligibility fields and the block's rank floor, as the game's
// badge judges them: joined where the game would join him, refused where it shows no season.
struct EligibilityCase {
    const char* name;
    ContentEdit edit;
    bool joins;
};

const EligibilityCase kEligibility[] = {
    {"AsShipped", {"title/Seasons.json", "/MinRank", "1"}, true},
    {"SwitchedOff", {"title/Seasons.json", "/Seasons/0/Disabled", "true"}, false},
    {"AboveTheSeasonsRankFloor", {"title/Seasons.json", "/Seasons/0/MinRank", "1"}, true},
    {"BelowTheSeasonsRankFloor", {"title/Seasons.json", "/Seasons/0/MinRank", "2"}, false},
    {"AtTheSeasonsRankCeiling", {"title/Seasons.json", "/Seasons/0/MaxRank", "1"}, true},
    {"ForOtherTestAccountsOnly", {"title/Seasons.json", "/Seasons/0/TestUsers", "[\"someone-else\"]"}, false},
    {"BelowTheBadgesRankFloor", {"title/Seasons.json", "/MinRank", "2"}, false},
};

class SeasonEligibility : public SeasonFunctions, public testing::WithParamInterface<EligibilityCase> {
protected:
    std::vector<ContentEdit> ContentEdits() override { return {GetParam().edit}; }
};

TEST_P(SeasonEligibility, DecidesWhetherTheRunningSeasonCanBeJoined) {
    if (GetParam().joins) {
        EXPECT_EQ(Join()["SeasonID"], kSeason);
        EXPECT_EQ(Stored("Season")["SeasonID"], kSeason);
    } else {
        ExpectRefused("SeasonJoin", {{"SeasonID", kSeason}}, "SeasonID");
        EXPECT_TRUE(Stored("Season").is_null() || !Stored("Season").contains("SeasonID"));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SeasonEligibility, testing::ValuesIn(kEligibility),
                         [](const testing::TestParamInfo<EligibilityCase>& info) { return info.param.name; });

TEST(SeasonContent, AWronglyTypedEligibilityFieldStopsTheStart) {
    const EditedContent content({{"title/Seasons.json", "/Seasons/0/MinRank", "\"two\""}});
    backend::BackendOptions options;
    options.dataDirectory = content.Directory();
    options.log = [](std::string_view) {};
    std::string error;
    EXPECT_FALSE(backend::BackendServer::Start(options, &error));
    EXPECT_THAT(error, testing::HasSubstr("Seasons[0]"));
}

}  // namespace
