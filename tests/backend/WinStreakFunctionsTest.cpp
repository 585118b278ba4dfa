// The win-streak event and the priced stadiums against a running back end: an event opened on the back
// end's clock, the play price charged on the first match alone, wins and losses counted from the matches the
// back end started, milestone packs held until opened once, keeps priced from the title data, and the league
// and session-tier arenas priced from the player's stored league and login tier. Every refusal changes
// nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "MatchClockFixture.h"
#include "backend/Clock.h"
#include "backend/Statistics.h"
#include "kit/BackendContentFolder.h"
#include "kit/CaseNames.h"
#include "kit/StoredReadOnly.h"

using backendtest::Answer;
using backendtest::Json;
namespace backend = courtrover::backend;

namespace {

// The shipped events: the first (winstreak_weekend) runs 72 hours, 12 wins, 3 losses, three matches at THE
// BLOCK (10 leader points) then HARBOR COURT (20), milestones at 3 (500 CN), 6 and 12 wins; the play price is
// 300 CN, a keep 10 GM, a keep with the losses removed 25 GM.
constexpr int64_t kEventMs = 72LL * 3600 * 1000;
constexpr double kMatchSeconds = 210;

Json StartArgument(const std::string& tierId, const std::string& requestId, bool winStreak = true) {
    return {{"TierID", tierId}, {"IsWinStreak", winStreak}, {"Debug", {{"CreateRequestUID", requestId}}}};
}

Json FinishArgument(const std::string& matchId, int score, int opponentScore) {
    return {{"MatchID", matchId},
            {"TeamResult", {{"Score", score}, {"ShootoutPoints", 0}, {"abortReason", 0}}},
            {"ScoreOpponent", opponentScore},
            {"ScoreOpponentShootout", 0}};
}

class WinStreakFunctions : public backendtest::MatchClockFixture {
protected:
    void SetStatistic(const char* name, int32_t value) {
        auto store = server->GetStore().Begin();
        ASSERT_TRUE(
            backend::WriteStatistic(store, server->GetStatisticSettings(), player.playFabId, name, value));
        ASSERT_TRUE(store.Commit());
    }
    Json Event() { return Stored("WinStreak")["Event"]; }
    // The record as the reply shows it to the client.
    static Json Shown(const Json& reply) {
        const Json entry = reply.value("UserReadOnlyData", Json::object())
                               .value("Data", Json::object())
                               .value("WinStreak", Json::object());
        return backend::ParseJson(entry.value("Value", "")).value_or(Json());
    }
    Json Refreshed() { return Data(Function("WinStreakRefresh", Json::object())); }
    // The back end's clock moved on; the player signs in again, as his session has run out by then.
    void Later(double seconds) {
        clock->AdvanceSeconds(seconds);
        player = SignIn("economy-player");
    }
    // A win-streak match started, played on the match clock and finished with that score.
    Json Play(int score, int opponentScore) {
        const std::string stadium = Event()["NextMatch"]["StadiumID"];
        const Json started =
            Data(Function("StartMatch", StartArgument(stadium, "r-" + std::to_string(++starts))));
        const std::string matchId = started["MatchConfiguration"].value("MatchID", "");
        EXPECT_FALSE(matchId.empty()) << started;
        matchClock->AdvanceSeconds(kMatchSeconds);
        return Data(Function("FinishMatch", FinishArgument(matchId, score, opponentScore)));
    }
    // An event of the first kind as the back end keeps it, with these counts.
    Json SeededEvent(int wins, int losses, int matchesStarted, int64_t endMs) {
        Refreshed();
        Json record = Stored("WinStreak");
        record["Event"]["Wins"] = wins;
        record["Event"]["Losses"] = losses;
        record["Event"]["MatchesStarted"] = matchesStarted;
        record["Event"]["EndDate"] = backend::FormatUtc(endMs);
        Seed("WinStreak", record);
        return record;
    }

    int starts = 0;
};

TEST_F(WinStreakFunctions, ARefreshOpensAnEventOnTheBackEndsClockOnlyOnceTheLastHasEnded) {
    const int64_t now = clock->NowMilliseconds();
    const Json reply = Refreshed();
    EXPECT_EQ(reply["Dirty"], true);
    const Json shown = Shown(reply);
    EXPECT_EQ(shown, Stored("WinStreak"));
    const Json event = Event();
    EXPECT_EQ(event["TitleID"], "winstreak_weekend");
    EXPECT_EQ(event["MaxWins"], 12);
    EXPECT_EQ(event["MaxLosses"], 3);
    EXPECT_EQ(event["NextMatch"], Json({{"StadiumID", "stadium_block"}, {"LeaderPoints", 10}}));
    EXPECT_EQ(event["EndDate"], backend::FormatUtc(now + kEventMs));
    EXPECT_EQ(Stored("WinStreak")["RefreshTime"], backend::FormatUtc(now + kEventMs));
    EXPECT_EQ(event["MileStones"].size(), 3u);

    // While it runs, and even when the client's clock says otherwise, nothing changes.
    Later(72 * 3600 - 1);
    EXPECT_EQ(Refreshed()["Dirty"], false);
    EXPECT_EQ(Event()["ID"], event["ID"]);
    Later(1);
    EXPECT_EQ(Refreshed()["Dirty"], true);
    EXPECT_NE(Event()["ID"], event["ID"]);
    EXPECT_EQ(Event()["TitleID"], "winstreak_week");
}

TEST_F(WinStreakFunctions, ARefreshTimeInTheFutureKeepsTheNextEventBack) {
    Seed("WinStreak", {{"RefreshTime", backend::FormatUtc(clock->NowMilliseconds() + 60'000)}});
    EXPECT_EQ(Refreshed()["Dirty"], false);
    EXPECT_FALSE(Stored("WinStreak").contains("Event"));
    clock->AdvanceSeconds(60);
    EXPECT_EQ(Refreshed()["Dirty"], true);
}

TEST_F(WinStreakFunctions, OnlyTheFirstMatchPaysThePlayPriceAndNoStadiumFee) {
    Refreshed();
    const Json first = Data(Function("StartMatch", StartArgument("stadium_block", "r-1")));
    EXPECT_EQ(first["VirtualCurrency"]["CN"], 700);
    EXPECT_EQ(Event()["MatchesStarted"], 1);
    const Json shown = Shown(first);
    EXPECT_EQ(shown["Event"]["MatchesStarted"], 1);
    // The same start sent again is the same match, paid once.
    EXPECT_EQ(Function("StartMatch", StartArgument("stadium_block", "r-1")).body,
              Function("StartMatch", StartArgument("stadium_block", "r-1")).body);
    EXPECT_EQ(Data(Function("StartMatch", StartArgument("stadium_block", "r-2")))["VirtualCurrency"]["CN"],
              700);
    EXPECT_EQ(Balance("CN"), 700);
    EXPECT_EQ(Event()["MatchesStarted"], 2);
}

TEST_F(WinStreakFunctions, WinsAndLossesAreCountedAndAWinPaysTheLeaderPointsItsMatchPromised) {
    Refreshed();
    const Json won = Play(30, 10);
    EXPECT_EQ(won["LeaderPointsWon"], 10);
    // A win-streak match pays no stadium prize; its milestones are its prizes.
    EXPECT_EQ(won["CoinsWon"], 0);
    EXPECT_EQ(Balance("CN"), 700);
    EXPECT_EQ(Event()["Wins"], 1);
    EXPECT_EQ(Event()["LastGoalDifference"], 20);
    const Json lost = Play(10, 30);
    EXPECT_EQ(lost["LeaderPointsWon"], 0);
    EXPECT_EQ(Event()["Wins"], 1);
    EXPECT_EQ(Event()["Losses"], 1);
    Play(30, 10);
    Play(30, 10);
    // Three wins: the fourth match is at HARBOR COURT and pays its leader points.
    EXPECT_EQ(Event()["NextMatch"], Json({{"StadiumID", "stadium_harbor"}, {"LeaderPoints", 20}}));
    EXPECT_EQ(Event()["MatchesStarted"], 4);
}

TEST_F(WinStreakFunctions, AMilestonePackIsHeldInTheRecordAndOpensOnce) {
    Refreshed();
    Play(30, 10);
    Play(30, 10);
    EXPECT_TRUE(Stored("WinStreak")["CardPacks"].empty());
    const Json third = Play(30, 10);
    const Json packs = Stored("WinStreak")["CardPacks"];
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0]["Content"], Json::parse(R"([{"Type":"Currency","Currency":"CN","Amount":500}])"));
    const Json shown = Shown(third);
    EXPECT_EQ(shown["CardPacks"], packs);
    const std::string uid = packs[0]["UID"];

    EXPECT_EQ(Balance("CN"), 700);
    EXPECT_EQ(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", uid}, {"ExecuteID", "open-1"}})), 0);
    EXPECT_EQ(Balance("CN"), 1200);
    EXPECT_TRUE(Stored("WinStreak")["CardPacks"].empty());
    EXPECT_EQ(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", uid}, {"ExecuteID", "open-2"}})),
              1000);
    EXPECT_EQ(Balance("CN"), 1200);
}

TEST_F(WinStreakFunctions, AKeepIsPaidOnlyOutOfLossesAndGivesOneLossOrAllOfThemBack) {
    SeededEvent(2, 3, 5, clock->NowMilliseconds() + 60'000);
    const Json kept = Data(Function("WinStreakKeep", {{"ResetLosses", false}, {"ExecuteID", "keep-1"}}));
    EXPECT_EQ(kept["VirtualCurrency"]["GM"], 40);
    EXPECT_EQ(Event()["Losses"], 2);
    EXPECT_EQ(Event()["Retries"], 1);
    // Not out of losses now: a second keep is refused.
    EXPECT_EQ(FunctionErrorCode(Function("WinStreakKeep", {{"ResetLosses", true}, {"ExecuteID", "keep-2"}})),
              1000);
    Play(10, 30);
    Data(Function("WinStreakKeep", {{"ResetLosses", true}, {"ExecuteID", "keep-3"}}));
    EXPECT_EQ(Balance("GM"), 15);
    EXPECT_EQ(Event()["Losses"], 0);
    EXPECT_EQ(Event()["Retries"], 2);
}

// Each: how to set the player up (an event of these counts, or none), the call, and the error's code.
struct Refusal {
    const char* name;
    // -1: no event.
    int wins, losses, matchesStarted;
    // The event's end from now, in seconds.
    int endsIn;
    const char* function;
    const char* argument;
    int errorCode;
};

const Refusal kRefusals[] = {
    {"StartWithoutEvent", -1, 0, 0, 0, "StartMatch", R"({"TierID":"stadium_block","IsWinStreak":true})",
     1000},
    {"StartElsewhere", 0, 0, 0, 60, "StartMatch", R"({"TierID":"stadium_harbor","IsWinStreak":true})", 1000},
    {"StartOutOfLosses", 1, 3, 4, 60, "StartMatch", R"({"TierID":"stadium_block","IsWinStreak":true})", 1000},
    {"StartComplete", 12, 0, 12, 60, "StartMatch", R"({"TierID":"stadium_block","IsWinStreak":true})", 1000},
    {"StartEnded", 1, 0, 1, 0, "StartMatch", R"({"TierID":"stadium_block","IsWinStreak":true})", 1000},
    {"StartFlagNotABoolean", 0, 0, 0, 60, "StartMatch", R"({"TierID":"stadium_block","IsWinStreak":1})",
     1000},
    {"KeepWithoutEvent", -1, 0, 0, 0, "WinStreakKeep", R"({"ResetLosses":false})", 1000},
    {"KeepWithLossesLeft", 1, 2, 3, 60, "WinStreakKeep", R"({"ResetLosses":false})", 1000},
    {"KeepEnded", 1, 3, 4, 0, "WinStreakKeep", R"({"ResetLosses":false})", 1000},
    {"KeepComplete", 12, 3, 15, 60, "WinStreakKeep", R"({"ResetLosses":false})", 1000},
    {"KeepFlagNotABoolean", 1, 3, 4, 60, "WinStreakKeep", R"({"ResetLosses":"yes"})", 1000},
    // The registry refuses a test function to a player without a code of the service.
    {"DebugForAPlayer", 1, 0, 1, 60, "WinStreakSimulateWin", R"({})", 0},
};

class WinStreakRefusals : public WinStreakFunctions, public testing::WithParamInterface<Refusal> {};

TEST_P(WinStreakRefusals, ChangeNeitherTheStoreNorTheBalances) {
    const Refusal& refusal = GetParam();
    if (refusal.wins >= 0)
        SeededEvent(refusal.wins, refusal.losses, refusal.matchesStarted,
                    clock->NowMilliseconds() + refusal.endsIn * 1000LL);
    const uint32_t version = testkit::ReadOnlyVersion(server->GetStore(), player.playFabId);
    const Json inventory = Inventory();
    const Answer answer = Function(refusal.function, Json::parse(refusal.argument));
    EXPECT_TRUE(answer.json.contains("Error") && !answer.json.contains("ResponseData")) << answer.body;
    EXPECT_EQ(FunctionErrorCode(answer), refusal.errorCode) << answer.body;
    EXPECT_EQ(testkit::ReadOnlyVersion(server->GetStore(), player.playFabId), version);
    EXPECT_EQ(Inventory(), inventory);
}
INSTANTIATE_TEST_SUITE_P(Calls, WinStreakRefusals, testing::ValuesIn(kRefusals),
                         [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

TEST_F(WinStreakFunctions, ShortBalancesRefuseTheFirstMatchAndTheKeepAndChangeNothing) {
    // Four matches at HARBOR COURT leave 200 CN, short of the 300 CN play price.
    Seed("Team", {{"TeamStrength", 75}});
    for (int i = 0; i < 4; ++i)
        Data(Function("StartMatch", StartArgument("stadium_harbor", "h-" + std::to_string(i), false)));
    ASSERT_EQ(Balance("CN"), 200);
    SeededEvent(0, 0, 0, clock->NowMilliseconds() + 60'000);
    EXPECT_EQ(Data(Function("StartMatch", StartArgument("stadium_block", "w-1"))),
              Json({{"InsufficientFunds", true},
                    {"InsufficentFundsCurrency", "CN"},
                    {"InsufficientFundsAmount", 300}}));
    EXPECT_EQ(Event()["MatchesStarted"], 0);
    EXPECT_EQ(Balance("CN"), 200);

    // Two keeps leave 15 GM, short of a keep with the losses removed; the refusal is the service's.
    SeededEvent(1, 3, 4, clock->NowMilliseconds() + 60'000);
    Data(Function("WinStreakKeep", {{"ResetLosses", true}, {"ExecuteID", "k-1"}}));
    SeededEvent(1, 3, 4, clock->NowMilliseconds() + 60'000);
    Data(Function("WinStreakKeep", {{"ResetLosses", false}, {"ExecuteID", "k-2"}}));
    ASSERT_EQ(Balance("GM"), 15);
    const Json seeded = SeededEvent(1, 3, 4, clock->NowMilliseconds() + 60'000);
    const Answer refused = Function("WinStreakKeep", {{"ResetLosses", true}, {"ExecuteID", "k-3"}});
    EXPECT_EQ(FunctionErrorCode(refused), 1059) << refused.body;
    EXPECT_EQ(Balance("GM"), 15);
    EXPECT_EQ(Stored("WinStreak"), seeded);
}

TEST_F(WinStreakFunctions, ForATestUserTheDebugFunctionsCountStartOverAndEndTheEvent) {
    MakeTestUser();
    Data(Function("WinStreakDebugStart", Json::object()));
    Data(Function("WinStreakSimulateWin", Json::object()));
    Data(Function("WinStreakSimulateWin", Json::object()));
    Data(Function("WinStreakSimulateWin", Json::object()));
    EXPECT_EQ(Stored("WinStreak")["CardPacks"].size(), 1u);
    Data(Function("WinStreakSimulateLoss", Json::object()));
    EXPECT_EQ(Event()["Wins"], 3);
    EXPECT_EQ(Event()["Losses"], 1);
    Data(Function("WinStreakSimulateReset", Json::object()));
    EXPECT_EQ(Event()["Wins"], 0);
    EXPECT_EQ(Event()["NextMatch"]["StadiumID"], "stadium_block");
    Data(Function("WinStreakSimulateEnd", Json::object()));
    EXPECT_EQ(Refreshed()["Dirty"], true);
}

// ---- stadiums priced by league and session tier ----

struct PricedCase {
    const char* name;
    const char* stadium;
    int league;
    // The login session's tier; -1 without a login session.
    int sessionTier;
    int64_t fee;
    // Coins a win pays after the rent, and its leader points.
    int64_t coinsWon;
    int64_t leaderPoints;
};

const PricedCase kPriced[] = {
    {"LeagueArenaInTheFirstLeague", "stadium_league", 0, -1, 300, 540, 25},
    {"LeagueArenaInTheSecondLeague", "stadium_league", 1, -1, 600, 1080, 35},
    // A league the arena has no row for keeps its own values.
    {"LeagueArenaWithoutItsLeaguesRow", "stadium_league", 7, -1, 500, 900, 30},
    {"PinnacleArenaInTheFirstLeague", "stadium_pinnacle", 0, -1, 1000, 1800, 60},
    {"SessionArenaAtTierTwo", "stadium_rooftop", 0, 2, 250, 495, 18},
    // No tier: its own fee and prize, no leader points and no rent.
    {"SessionArenaWithoutTier", "stadium_rooftop", 0, 0, 150, 300, 0},
    {"SessionArenaPastTheRows", "stadium_rooftop", 0, 4, 150, 300, 0},
    {"NormalArenaWhateverTheLeague", "stadium_block", 3, 3, 50, 90, 10},
};

class PricedStadiums : public WinStreakFunctions, public testing::WithParamInterface<PricedCase> {};

TEST_P(PricedStadiums, ChargeAndPayByTheStoredLeagueAndTheLoginsTier) {
    const PricedCase& priced = GetParam();
    Seed("Team", {{"TeamStrength", 250}});
    SetStatistic("League", priced.league);
    if (priced.sessionTier >= 0) Seed("LoginSession", {{"SessionTier", priced.sessionTier}});
    const Json started = Data(Function("StartMatch", StartArgument(priced.stadium, "p-1", false)));
    EXPECT_EQ(Balance("CN"), 1000 - priced.fee) << started;
    matchClock->AdvanceSeconds(kMatchSeconds);
    const std::string matchId = started["MatchConfiguration"].value("MatchID", "");
    const Json finished = Data(Function("FinishMatch", FinishArgument(matchId, 30, 10)));
    EXPECT_EQ(finished["CoinsWon"], priced.coinsWon);
    EXPECT_EQ(finished["LeaderPointsWon"], priced.leaderPoints);
    EXPECT_EQ(Balance("CN"), 1000 - priced.fee + priced.coinsWon);
}
INSTANTIATE_TEST_SUITE_P(Stadiums, PricedStadiums, testing::ValuesIn(kPriced),
                         [](const testing::TestParamInfo<PricedCase>& info) { return info.param.name; });

// The strength each arena takes is its tier's: 75 for tier 2, 125 for tier 3, 250 for a league arena,
// whatever its "MinTeamStrength" says.
TEST_F(WinStreakFunctions, ArenasLockByTheStrengthTheirTierTakes) {
    const struct {
        const char* stadium;
        int strength;
    } kLocks[] = {
        {"stadium_harbor", 75}, {"stadium_skyline", 125}, {"stadium_pinnacle", 125}, {"stadium_league", 250}};
    int request = 0;
    for (const auto& lock : kLocks) {
        Seed("Team", {{"TeamStrength", lock.strength - 1}});
        const Answer refused =
            Function("StartMatch", StartArgument(lock.stadium, "l-" + std::to_string(++request), false));
        EXPECT_EQ(FunctionErrorCode(refused), 1000) << lock.stadium;
        Seed("Team", {{"TeamStrength", lock.strength}});
        // Unlocked, the start is not refused (it may still be short of the fee).
        const Answer started =
            Function("StartMatch", StartArgument(lock.stadium, "l-" + std::to_string(++request), false));
        EXPECT_EQ(FunctionErrorCode(started), 0) << lock.stadium << started.body;
    }
}

// ---- content ----

const testkit::BrokenBackendContent kBrokenContent[] = {
    {"title/WinStreak.json", [](Json& w) { w["Events"][0]["Stadiums"][1] = "stadium_nowhere"; },
     "WinStreak.json: Events[0].Stadiums[1]: not a match stadium of Stadiums.json"},
    {"title/WinStreak.json", [](Json& w) { w["Events"][0]["Stadiums"][0] = "stadium_slamdunk"; },
     "WinStreak.json: Events[0].Stadiums[0]: not a match stadium of Stadiums.json"},
    {"title/WinStreak.json", [](Json& w) { w["Events"][1]["MileStones"][1]["Wins"] = 2; },
     "WinStreak.json: Events[1].MileStones[1].Wins: expected more wins than the milestone before"},
    {"title/WinStreak.json", [](Json& w) { w["Events"][0]["MileStones"][2]["Wins"] = 13; },
     "WinStreak.json: Events[0].MileStones[2].Wins: expected a number from 1 to 12"},
    {"title/WinStreak.json", [](Json& w) { w["Prices"]["KeepStreak"]["Currency"] = "XX"; },
     "WinStreak.json: Prices.KeepStreak.Currency: not a currency of currencies.json"},
    {"title/WinStreak.json", [](Json& w) { w["Events"] = Json::array(); },
     "WinStreak.json: Events: expected at least one event"},
    {"title/Stadiums.json", [](Json& s) { s["Stadiums"][3].erase("LeagueProgression"); },
     "Stadiums.json: Stadiums[3].LeagueProgression: a league or pinnacle arena needs a row per league"},
    {"title/Stadiums.json", [](Json& s) { s["SessionTiers"][1]["RakePercentage"] = 120; },
     "Stadiums.json: SessionTiers[1].RakePercentage: expected a number from 0 to 100"},
    {"matches.json", [](Json& m) { m["TeamStrengthByTier"] = Json::array(); },
     "matches.json: TeamStrengthByTier: expected at least one entry"},
};

class WinStreakContentChecks : public testing::TestWithParam<testkit::BrokenBackendContent> {};

TEST_P(WinStreakContentChecks, ABrokenFileStopsTheStartNamingTheFileAndTheField) {
    EXPECT_THAT(testkit::StartErrorWith(GetParam()), testing::EndsWith(GetParam().problem));
}
INSTANTIATE_TEST_SUITE_P(Files, WinStreakContentChecks, testing::ValuesIn(kBrokenContent),
                         testkit::CaseIndex());

}  // namespace
