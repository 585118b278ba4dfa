// The player's league as the manager keeps it: the zones of a group in single precision, the group sorted and
// numbered with the own entry found again, what waits to be shown, the time to the next league and the
// leagues' configurations.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "account/EconomyFixture.h"
#include "account/GameEnginePlayerAccountError.h"
#include "competition/LeagueManager.h"
#include "engine/core/Time.h"
#include "engine/data/JsonMapping.h"
#include "engine/net/ScriptedHttpTransport.h"

namespace courtrover {
namespace {

using engine::Json;

// Five leagues from lowest to highest, numbered by their place in the list: STREET is 0 and LEGEND
// is 4. Some leave out the image or the bonus, so parsing has to accept missing fields.
constexpr const char* kLeagues = R"({"LeagueCycleInDays":7,"LeagueConfigurations":[
  {"Name":"STREET","Image":"Street","CardPackBonus":0},{"Name":"COLLEGE","Image":"College","CardPackBonus":5},
  {"Name":"PRO"},{"Name":"ALL-STAR"},{"Name":"LEGEND","CardPackBonus":25}]})";

// A signed-in account whose title data holds just the leagues above and default game settings.
// Tests script the back end's answers by function name and then look at what was sent and what the
// manager kept.
class Leagues : public accounttest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SignIn();
        account->titleData = PlayerAccountTitleData{};
        account->titleData->Leagues = Json::parse(kLeagues);
        // Tests write through GameSettings_ directly, which needs a value to be present.
        account->titleData->GameSettings_.emplace();
        manager = LeagueManager::Instance();
        // The manager is a shared instance that outlives a single test, so it is reset here
        // instead of being created anew.
        manager->Reset();
    }
    // A group as the back end answers it, the player's own entry first.
    static Json Group(const std::vector<int>& scores, const std::string& ends = "2026-01-01T01:00:00Z") {
        Json entries = Json::array();
        for (size_t i = 0; i < scores.size(); ++i)
            entries.push_back({{"PlayFabId", i == 0 ? "me" : "p" + std::to_string(i)}, {"Score", scores[i]}});
        // Tests that need a group still running pass an end far ahead; the others leave the
        // default or set the end themselves.
        return {{"leagueUser", {{"ActiveLeague", 1}}},
                {"leagueActive", {{"Current", 4}, {"LeagueEnds", ends}}},
                {"leagueEntries", entries}};
    }

    LeagueManager* manager = nullptr;
};

TEST(LeagueZones, PromotionAndDemotionWorkInSinglePrecision) {
    struct Case {
        // Promote and demote are percentages of the group's size. With 100 players and 10 percent
        // each, ranks 1 to 10 go up and 91 to 100 go down. The lists name the first and last rank
        // of each zone, where a rounding slip would show.
        int32_t count, promote, demote;
        std::vector<int32_t> promoted, demoted, stay;
    };
    const Case cases[] = {
        {100, 10, 10, {1, 10}, {91, 100}, {11, 90}},
        // Half a place promotes one, demotes none.
        {5, 10, 10, {1}, {}, {2, 5}},
        // 84 / 100 * 75 is 62.999996 in single precision: 62 places, not 63.
        {84, 75, 0, {1, 62}, {}, {63, 84}},
        // Promotion is asked first: all go up, none down.
        {10, 100, 50, {1, 10}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " / " + std::to_string(c.promote) + " / " +
                     std::to_string(c.demote));
        LeagueConfiguration league;
        league.Promote = c.promote;
        league.Demote = c.demote;
        for (int32_t rank : c.promoted)
            EXPECT_TRUE(league.WillPromote(rank, c.count)) << rank;
        for (int32_t rank : c.demoted)
            EXPECT_TRUE(league.WillDemote(rank, c.count)) << rank;
        for (int32_t rank : c.stay) {
            EXPECT_FALSE(league.WillPromote(rank, c.count)) << rank;
            EXPECT_FALSE(league.WillDemote(rank, c.count)) << rank;
        }
    }
}

TEST(LeagueEntries, TheGroupIsSortedByScoreAndTheOwnEntryKeepsItsNewPosition) {
    std::vector<LeaderboardEntry> entries(4);
    // p0 and p2 tie at 30, so the order within a tie is tested as well.
    const int scores[] = {30, 50, 30, 10};
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].PlayFabId = "p" + std::to_string(i);
        entries[i].Score = scores[i];
    }
    // No player id is passed in: the own entry is the one standing first in the list as received.
    // A list already sorted must not go through again, or its leader would be taken for the
    // player.
    const std::optional<LeaderboardEntry> own = LeagueManager::SortLeagueEntries(&entries);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->PlayFabId, "p0");
    EXPECT_EQ(own->Position, 2) << "a tie keeps the own entry ahead, as received";
    std::vector<std::string> order;
    for (const LeaderboardEntry& entry : entries)
        order.push_back(entry.PlayFabId + "#" + std::to_string(entry.Position));
    // Positions count from 1, and tied entries get different ones: both scores of 30 are numbered,
    // 2 and 3.
    EXPECT_EQ(order, (std::vector<std::string>{"p1#1", "p0#2", "p2#3", "p3#4"}));
    // An empty list and a null pointer both give no own entry.
    std::vector<LeaderboardEntry> none;
    EXPECT_FALSE(LeagueManager::SortLeagueEntries(&none));
    EXPECT_FALSE(LeagueManager::SortLeagueEntries(nullptr));
}

TEST_F(Leagues, TheLeagueEndAndAClimbInTheGroupAreWhatWaitsToBeShown) {
    EXPECT_FALSE(manager->ShouldShowAnyResults());
    // The own entry comes first in Group(), so 40 against 60 is second place here and 70 against
    // 60 below is first. The climb is found by comparing the own position in the last shown league
    // with the one in the current league.
    League shown = engine::FromJson<League>(Group({40, 60}));
    shown.leagueEntrySelf = LeagueManager::SortLeagueEntries(&*shown.leagueEntries);
    League now = engine::FromJson<League>(Group({70, 60}));
    now.leagueEntrySelf = LeagueManager::SortLeagueEntries(&*now.leagueEntries);
    manager->lastShownLeague = shown;
    manager->league = now;
    EXPECT_TRUE(manager->DidRankUpInLeague()) << "from second to first";
    // A climb within the group does not count as a result waiting to be shown; the league end flag
    // set below does.
    EXPECT_FALSE(manager->ShouldShowAnyResults());
    std::swap(*manager->league, *manager->lastShownLeague);
    EXPECT_FALSE(manager->DidRankUpInLeague()) << "a fall is no climb";
    manager->league->leagueUser.Results.emplace().ShowLeagueEnd = true;
    EXPECT_TRUE(manager->ShouldShowLeagueResults());
    EXPECT_TRUE(manager->ShouldShowAnyResults());
    account->titleData->GameSettings_->DisableLeagues = true;
    // Swapping back restores the climb from second to first, so only the switch that turns leagues
    // off can make the answer false.
    std::swap(*manager->league, *manager->lastShownLeague);
    EXPECT_FALSE(manager->DidRankUpInLeague()) << "not while leagues are off";
}

TEST_F(Leagues, TheNextLeagueStartsWhenTheCycleEndsByTheDevicesClock) {
    const auto endingIn = [this](double seconds) {
        manager->league = engine::FromJson<League>(Group({1}));
        // The end is set relative to the engine's clock and no frame is stepped before the
        // question, so the seconds come out exact: 3600 left plus an offset of 120 gives 3720.
        manager->league->leagueActive->LeagueEnds = engine::Time::UtcNow().AddSeconds(seconds);
    };
    endingIn(3600);
    EXPECT_EQ(manager->GetNextLeagueStartTimeInSeconds(120), 3720);
    endingIn(-10);
    EXPECT_EQ(manager->GetNextLeagueStartTimeInSeconds(120), -10) << "past the end, without the offset";
    // Without a league the answer is 0, and the offset is not added either.
    manager->league.reset();
    EXPECT_EQ(manager->GetNextLeagueStartTimeInSeconds(120), 0);
}

TEST_F(Leagues, ConfigurationsAreFoundByClampedNumberOrByName) {
    // Numbers outside 0 to 4 are clamped to the nearest end, so 7 finds the last league and -1 the
    // first. An unknown name falls back to the first league too.
    EXPECT_EQ(manager->GetLeagueConfiguration(7)->Name, "LEGEND");
    EXPECT_EQ(manager->GetLeagueConfiguration(-1)->Name, "STREET");
    EXPECT_EQ(manager->GetLeagueConfiguration(std::string("PRO"))->Name, "PRO");
    EXPECT_EQ(manager->GetLeagueConfiguration(std::string("NONE"))->Name, "STREET");
    // The highest league is answered as 5, while the numbers taken by GetLeagueConfiguration() and
    // IsLastLeague() run from 0 to 4.
    EXPECT_EQ(manager->GetHighestLeague(), 5);
    EXPECT_TRUE(manager->IsLastLeague(4));
    EXPECT_FALSE(manager->IsLastLeague(3));
    EXPECT_EQ(manager->GetLeagueConfiguration(0)->TextBonus(), "STARTING LEAGUE");
    EXPECT_EQ(manager->GetLeagueConfiguration(1)->TextBonus(), "+5% IN ALL CARD PACKS!");
}

// ---- what the manager asks of the back end ----

constexpr const char* kLater = "2099-01-01T00:00:00Z";

TEST_F(Leagues, QueriesGoOutOneAtATimeAndEveryCallerIsAnsweredOnceInTheOrderAsked) {
    // The first answer takes a second, so that the next ones are queued behind it; the second fails.
    Answer("QueryLeague", [](const Json& body) {
        // The tag decides the answer, so each caller can be matched to its own reply: A gets 10
        // against 15 and is second, B fails, and C and D get 20 against 15 and are first.
        const std::string tag = body["FunctionArgument"]["Request"]["Tag"];
        if (tag == "B") return ServiceError(1000, "InvalidArgs", "no league");
        engine::ScriptedAnswer answer = Reply({{"League", Group({tag == "A" ? 10 : 20, 15}, kLater)}});
        if (tag == "A") answer.AfterSeconds(1);
        return answer;
    });
    std::vector<std::string> answered;
    const auto ask = [&](const std::string& tag, std::function<void()> then = {}) {
        QueryLeagueRequest request;
        request.Tag = tag;
        manager->QueryLeague(request, [&answered, tag, then](std::optional<League> league) {
            answered.push_back(tag +
                               (league ? ":" + std::to_string(league->leagueEntrySelf->Position) : ":none"));
            // Runs inside the callback, which lets a caller ask again while its own answer is
            // still being delivered.
            if (then) then();
        });
    };
    // D is asked only from within A's callback, when B and C are already waiting, so it has to go
    // to the end of the queue.
    ask("A", [&] { ask("D"); });
    ask("B");
    ask("C");
    // Far less than the second the first answer takes, so B and C must still be held back.
    harness.StepFrames(5);
    EXPECT_EQ(Sent("QueryLeague").size(), 1u) << "one query in flight while the first waits";
    EXPECT_TRUE(answered.empty());
    harness.Advance(2);
    harness.StepFrames(20);
    // B's failure reaches its caller as an empty league and does not stop the queue behind it.
    EXPECT_EQ(answered, (std::vector<std::string>{"A:2", "B:none", "C:1", "D:1"}));
    std::vector<std::string> sentTags;
    for (const Json& body : Sent("QueryLeague"))
        sentTags.push_back(body["FunctionArgument"]["Request"]["Tag"]);
    EXPECT_EQ(sentTags, (std::vector<std::string>{"A", "B", "C", "D"}));
    ASSERT_TRUE(manager->lastShownLeague) << "the first league received is the last shown";
    // C and D brought a score of 20 later, but the last shown league keeps the 10 of the first
    // answer.
    EXPECT_EQ(manager->lastShownLeague->leagueEntrySelf->Score, 10);
}

TEST_F(Leagues, AnUpdateAsksOnlyWithoutAFullRunningGroupAndKeepsTheAnswerAsTheLeague) {
    // Two entries make a group full, which the scripted answer below provides together with an end
    // far ahead.
    account->titleData->GameSettings_->LeagueSize = 2;
    Answer("QueryLeague", Reply({{"League", Group({40, 60}, kLater)}}));
    int done = 0;
    // The arguments after the callback are the force flag, the points won and the set flag; the
    // last two travel in the request.
    manager->UpdateLeague(
        "FinishMatch", [&done] { ++done; }, false, 25, true);
    harness.StepFrames(10);
    ASSERT_EQ(done, 1);
    ASSERT_EQ(Sent("QueryLeague").size(), 1u);
    const Json request = Sent("QueryLeague")[0]["FunctionArgument"]["Request"];
    EXPECT_EQ(request["Tag"], "FinishMatch");
    EXPECT_EQ(request["LeaderPointsWon"], 25);
    EXPECT_EQ(request["Set"], true);
    ASSERT_TRUE(manager->IsUserLeagueValid());
    EXPECT_EQ(manager->league->leagueEntrySelf->Position, 2);

    // No frame is stepped before the check: when nothing has to be asked, the callback runs inside
    // the call.
    manager->UpdateLeague(
        "MenuMain", [&done] { ++done; }, false);
    EXPECT_EQ(done, 2) << "a full running group answers at once";
    EXPECT_EQ(Sent("QueryLeague").size(), 1u);

    manager->UpdateLeague(
        "PopupLeaderboard", [&done] { ++done; }, true);
    harness.StepFrames(10);
    EXPECT_EQ(done, 3);
    ASSERT_EQ(Sent("QueryLeague").size(), 2u) << "forced";
    // Points that were not given are left out of the request altogether, not sent as a zero.
    EXPECT_FALSE(Sent("QueryLeague")[1]["FunctionArgument"]["Request"].contains("LeaderPointsWon"));

    Answer("QueryLeague", Reply(Json::object()));
    manager->UpdateLeague(
        "MenuTier", [&done] { ++done; }, true);
    harness.StepFrames(10);
    EXPECT_EQ(done, 4);
    EXPECT_FALSE(manager->league) << "a reply without a league leaves none";

    // Even a forced update sends nothing while leagues are off. It drops the league it held and
    // runs the callback inside the call, so the count of queries stays at 3.
    account->titleData->GameSettings_->DisableLeagues = true;
    manager->league = engine::FromJson<League>(Group({1}, kLater));
    manager->UpdateLeague(
        "MenuTier", [&done] { ++done; }, true);
    EXPECT_EQ(done, 5);
    EXPECT_FALSE(manager->league) << "leagues off";
    EXPECT_EQ(Sent("QueryLeague").size(), 3u);
}

TEST_F(Leagues, AnEarlierGroupComesSortedWithTheOwnEntryAndAFailureReachesTheCaller) {
    // The own entry has the lowest score of the three, so sorting has to move it from first to
    // third: 50, 30, 20 gives p1, p2, me.
    Json kept = Group({20, 50, 30})["leagueEntries"];
    Answer("GetLeagueEntries", [&kept](const Json& body) {
        return body["FunctionArgument"]["PreviousLeagueOffset"] == 1 ? Reply({{"LeagueEntries", kept}})
                                                                     : Reply(Json::object());
    });
    std::vector<std::string> seen;
    const auto ask = [&](int offset) {
        manager->GetLeagueEntries(
            offset,
            [&seen](const std::vector<LeaderboardEntry>& entries,
                    const std::optional<LeaderboardEntry>& own) {
                std::string line = own ? own->PlayFabId + "#" + std::to_string(own->Position) : "none";
                for (const LeaderboardEntry& entry : entries)
                    line += " " + entry.PlayFabId;
                seen.push_back(line);
            },
            [&seen](const GameEnginePlayerAccountErrorExecute&) { seen.push_back("error"); });
        harness.StepFrames(10);
    };
    // Offset 1 has a group. Offset 2 gets a reply without entries, which still counts as success:
    // the caller receives an empty list and no own entry.
    ask(1);
    ask(2);
    // Takes the place of the earlier script for this function, so the same offset now fails and
    // reaches the error callback instead.
    Answer("GetLeagueEntries", ServiceError(1000, "InvalidArgs", "bad offset"));
    ask(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"me#3 p1 p2 me", "none", "error"}));
    EXPECT_FALSE(manager->league) << "an earlier group is not the league";
}

TEST_F(Leagues, TheLeaderboardResultIsFetchedAtMostOncePerDelayUnlessForced) {
    int asked = 0;
    Answer("GetLeaderboardResult", [&asked](const Json&) {
        // Only the first answer names a board, so ShouldShowLeaderboardResults() tells which of
        // the two answers the manager holds.
        ++asked;
        return Reply({{"Leaderboard", asked == 1 ? "World" : ""}, {"Rank", 4}, {"Name", "World"}});
    });
    struct Case {
        float delay;
        bool force;
        int asks;
    };
    // Each case calls twice, ten frames apart. With a delay of 60 the second call falls inside it
    // and sends nothing; a delay of 0 or the force flag lets it through.
    for (const Case c : {Case{60, false, 1}, Case{0, false, 2}, Case{60, true, 2}}) {
        SCOPED_TRACE(std::to_string(c.delay) + (c.force ? " forced" : ""));
        asked = 0;
        // Puts the last update as far back as possible, so the first call of every case is past
        // its delay whatever the case before left behind.
        manager->lastLeaderboardResultsUpdate = engine::DateTime::MinValue();
        account->titleData->GameSettings_->LeaderboardResultsUpdateDelay = c.delay;
        int done = 0;
        for (int i = 0; i < 2; ++i) {
            manager->UpdateLastLeaderboardResults([&done] { ++done; }, c.force);
            harness.StepFrames(10);
        }
        // The caller is answered both times, also when the delay kept the request from going out.
        EXPECT_EQ(done, 2);
        EXPECT_EQ(asked, c.asks);
        // The second answer names no board: there is no result to show.
        EXPECT_EQ(manager->ShouldShowLeaderboardResults(), c.asks == 1);
    }
}

TEST_F(Leagues, RedeemAndDebugActionsRunTheirCallerOnAnswerAndOnFailure) {
    int done = 0;
    Answer("LeagueRedeem", Reply(Json::object()));
    manager->LeagueRedeem([&done] { ++done; });
    EXPECT_EQ(done, 0) << "not before the answer";
    harness.StepFrames(10);
    EXPECT_EQ(done, 1);
    ASSERT_EQ(Sent("LeagueRedeem").size(), 1u);
    // The redeem callback takes no result, so a caller cannot tell this failure from the success
    // above; it only learns that the call is over.
    Answer("LeagueRedeem", ServiceError(1000, "InvalidArgs", "no"));
    manager->LeagueRedeem([&done] { ++done; });
    harness.StepFrames(10);
    EXPECT_EQ(done, 2);

    // The league in this reply is handled like a queried one: sorted, kept as the current league,
    // and kept as the last shown one, since there was none before. 90 against 10 puts the own
    // entry first.
    Answer("LeagueDebugAction", Reply({{"League", Group({90, 10}, kLater)}}));
    manager->LeagueDebugAction("Promote", [&done] { ++done; });
    harness.StepFrames(10);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(Sent("LeagueDebugAction")[0]["FunctionArgument"]["Action"], "Promote");
    ASSERT_TRUE(manager->IsUserLeagueValid());
    EXPECT_EQ(manager->league->leagueEntrySelf->Position, 1);
    EXPECT_TRUE(manager->lastShownLeague);
    // The caller still runs after a failed action, and the league from the successful one stays in
    // place.
    Answer("LeagueDebugAction", ServiceError(1000, "InvalidArgs", "no"));
    manager->LeagueDebugAction("End", [&done] { ++done; });
    harness.StepFrames(10);
    EXPECT_EQ(done, 4);
    EXPECT_TRUE(manager->IsUserLeagueValid()) << "a failure changes nothing";
}

}  // namespace
}  // namespace courtrover
