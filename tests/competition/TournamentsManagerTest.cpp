// The player's tournaments as the manager keeps them: the rules of one tournament against its definition,
// when the list is due again, and the tournament server calls as the back end receives them and as their
// callers are told, the busy flag holding until each caller has heard.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/EconomyFixture.h"
#include "account/PlayerAccountLoginHooks.h"
#include "competition/StadiumManager.h"
#include "competition/TournamentRules.h"
#include "competition/TournamentsManager.h"
#include "competition/TrophyManager.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {
namespace {

using engine::Json;

// "cup": three rounds, first-chance points 50 and second-chance 100. "slam": an event of two rounds ending
// ten seconds after the engine clock's start, taking fees and points from the session tiers (its own leader
// points are never read). "locked": above the new player's rank.
constexpr const char* kTournaments = R"({
  "MinRank": 0,
  "PointMultipliers": {"First": [1.0, 1.1, 1.25], "Second": [1.1]},
  "SessionTiers": [
    {"EntryFee": {"Currency": "CN", "Amount": 400}, "LeaderPoints": 15},
    {"EntryFeeSecondChance": {"Currency": "GM", "Amount": 8}}],
  "Tournaments": [
    {"ID": "cup", "Enabled": true, "Rounds": 3, "Trophy": "TrophyRookie", "StadiumID": "block",
     "EntryFee": {"Currency": "CN", "Amount": 500}, "EntryFeeSecondChance": {"Currency": "GM", "Amount": 10},
     "Leaderpoints": 50, "LeaderpointsSecondChance": 100},
    {"ID": "slam", "Enabled": true, "Rounds": 2, "Trophy": "TrophyWeekend", "StadiumID": "block",
     "IsEvent": true, "EndDate": "2026-01-01T00:00:10Z", "UseSessionTier": true, "Leaderpoints": 99,
     "EntryFee": {"Currency": "GM", "Amount": 20}, "EntryFeeSecondChance": {"Currency": "GM", "Amount": 15}},
    {"ID": "locked", "Enabled": true, "Rounds": 3, "Trophy": "TrophyRookie", "StadiumID": "block",
     "MinRank": 99}]
})";

// Every test starts signed in, on a small set of title data and with the manager reset. The
// managers are reached through Instance(), so whatever one test leaves in them would otherwise
// reach the next. Tests put tournaments in with Hold, script the back end with Answer and read
// what was sent with Arguments.
class Tournaments : public accounttest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SignIn();
        // Starts from an empty block after the sign-in, so the rules see just the tournaments,
        // trophies and stadiums set below.
        account->titleData = PlayerAccountTitleData{};
        account->titleData->Debugging.SendEventOnClientError = true;
        account->titleData->Tournaments = Json::parse(kTournaments);
        account->titleData->Trophies = Json::parse(
            R"({"Trophies":[{"ID":"TrophyRookie"},{"ID":"TrophyWeekend"},{"ID":"TrophyOff","Disabled":true}]})");
        account->titleData->Stadiums = Json::parse(R"({"Stadiums":[{"ID":"block","Stadium":"TheBlock"}]})");
        // The trophy and stadium managers are told after their blocks are in place; told earlier,
        // they would find neither the trophies nor the arena that the listing rules ask for.
        TrophyManager::Instance()->OnTitleDataReceived();
        StadiumManager::Instance()->OnTitleDataReceived();
        manager = TournamentsManager::Instance();
        manager->Reset();
    }

    // A tournament of that definition in round 1 of its first chance, the player in slot 1 of two.
    static Tournament Offer(const std::string& uid, const std::string& titleID = "cup") {
        // Started, Won, Lost and Playing keep their defaults, so a test sets just the flags it is
        // about. With two slots and the player in slot 1, the opponent in round 1 is slot 0.
        Tournament tournament;
        tournament.UID = uid;
        tournament.TitleID = titleID;
        tournament.Round = 1;
        tournament.Mode = "First";
        tournament.Players.resize(2);
        tournament.Players[1].IsPlayer = true;
        return tournament;
    }
    // Puts a list in the manager as a full delivery: the true passed below replaces what is held,
    // where the default merges. The default refresh time is six hours after the clock's start, so
    // the list is not due unless a test asks for that; nullopt stands for a list without a refresh
    // time. The manager gets copies, so later changes go through manager->userConfiguration and
    // not through the test's own objects.
    void Hold(std::vector<Tournament> list, std::optional<std::string> refreshTime = "2026-01-01T06:00:00Z") {
        TournamentsConfiguration configuration;
        configuration.Tournaments = std::move(list);
        configuration.RefreshTime = std::move(refreshTime);
        manager->UpdateTournaments(configuration, true);
    }
    // Builds the tournament as a reply would carry it. The parameter is a copy, so the caller's
    // offer stays unstarted and can be used again for the next case.
    static Json Started(Tournament tournament, bool started = true) {
        tournament.Started = started;
        return engine::ToJson(tournament);
    }

    // The caller's own keys of each call of that name, the account's standard keys left out.
    std::vector<Json> Arguments(const std::string& name) const {
        std::vector<Json> arguments;
        for (Json body : Sent(name)) {
            // The standard keys follow the caller's, from the platform on.
            Json own = Json::object();
            // Stopping at the first standard key works because the object keeps its keys in the
            // order they were written. In a sorted object "UID" would come after "Platform" and be
            // lost from the result.
            for (const auto& [key, value] : body["FunctionArgument"].items()) {
                if (key == "Platform") break;
                own[key] = value;
            }
            arguments.push_back(own);
        }
        return arguments;
    }

    // Borrowed from Instance() in SetUp; the fixture does not own it.
    TournamentsManager* manager = nullptr;
};

// The points are a base times the multiplier of the round, rounded up. The list for the mode is
// read at round - 1, held within its ends: "cup" in round 3 takes the third entry, 1.25. Rounding
// up is what makes the precision matter: in double, 50 x 1.1 lands a hair above 55 and would
// become 56, while single precision gives exactly 55.
TEST_F(Tournaments, LeaderPointsAndFeesFollowTheModeTheSessionTierAndSinglePrecision) {
    struct Case {
        const char* titleID;
        const char* mode;
        int32_t sessionTier;
        int32_t round;
        int32_t leaderPoints;
        int32_t fee;
    };
    // Session tiers count from 1, so tier 0 and tier 3 match neither of the two rows and fall back
    // to the definition. "slam" in its second chance shows the mix: tier 1 has no second-chance
    // fee, so the fee is the definition's 15, and the points are the row's first-chance 400 x 1.1
    // = 440. Tier 2 has its own second-chance fee of 8 but no first-chance fee, so the points are
    // the definition's 20 x 1.1 = 22.
    const Case cases[] = {
        // 50 x 1.25 = 62.5 -> 63; 50 x 1.1 is 55 in single precision (56 in double).
        {"cup", "First", 0, 3, 63, 500},
        {"cup", "First", 0, 2, 55, 500},
        // Past the list: its last entry; round 0: its first.
        {"cup", "First", 0, 7, 63, 500},
        {"cup", "First", 0, 0, 50, 500},
        // 100 x 1.1 -> 110 in single precision (111 in double).
        {"cup", "Second", 0, 1, 110, 10},
        // The session tier's row: its fee and points; without them in the row, the definition's fee and
        // the first-chance fee's amount as points, never the definition's own points.
        {"slam", "First", 1, 1, 15, 400},
        {"slam", "Second", 1, 1, 440, 15},
        {"slam", "Second", 2, 1, 22, 8},
        {"slam", "First", 0, 1, 20, 20},
        {"slam", "First", 3, 1, 20, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.titleID) + " " + c.mode + " tier " + std::to_string(c.sessionTier) +
                     " round " + std::to_string(c.round));
        // The tier is not an argument of the calls below; they take it from the login session, so
        // it has to be set before them.
        account->loginSession.SessionTier = c.sessionTier;
        Tournament tournament = Offer("t", c.titleID);
        tournament.Mode = c.mode;
        EXPECT_EQ(TournamentsManager::GetLeaderPointsForRound(&tournament, c.round), c.leaderPoints);
        EXPECT_EQ(TournamentRules::GetEntryFee(tournament)->Amount, c.fee);
    }
}

// The name depends on how many rounds are left, not on the round's number: none left is the final,
// one the semi-final, two the quarter-final, and anything earlier is numbered from the start.
// Round 1 is therefore the semi-final of "slam" but "ROUND 1" of the four-round "grand", which is
// added here because the shared block has no definition that long.
TEST_F(Tournaments, TheRoundsAreNamedFromTheFinalBackwards) {
    (*account->titleData->Tournaments)["Tournaments"].push_back({{"ID", "grand"},
                                                                 {"Enabled", true},
                                                                 {"Rounds", 4},
                                                                 {"Trophy", "TrophyRookie"},
                                                                 {"StadiumID", "block"}});
    struct Case {
        const char* titleID;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {"slam", {"SEMI-FINAL", "FINAL"}},
        {"cup", {"QUARTER-FINAL", "SEMI-FINAL", "FINAL"}},
        {"grand", {"ROUND 1", "QUARTER-FINAL", "SEMI-FINAL", "FINAL"}},
    };
    for (const Case& c : cases) {
        Tournament tournament = Offer("t", c.titleID);
        std::vector<std::string> names;
        // The tournament's own Round is the loop counter, so each pass asks for the name of the
        // round the tournament is then in.
        for (tournament.Round = 1; tournament.Round <= static_cast<int32_t>(c.names.size());
             ++tournament.Round)
            names.push_back(TournamentsManager::GetRoundDescription(tournament));
        EXPECT_EQ(names, c.names) << c.titleID;
    }
}

// Each case changes one plain offer of "cup", so a difference from the first row comes from that
// change alone. Starting needs an unstarted tournament, while upgrading needs a started one; a
// lost one can still be upgraded, but not once its mode is "Sealed".
TEST_F(Tournaments, WhatATournamentAllowsFollowsItsFlagsRankAndEnd) {
    struct Case {
        const char* name;
        void (*change)(Tournament&);
        bool canStart, canPlay, canUpgrade;
        const char* stateLine;
    };
    // Two rows reach their result without a flag of their own. Round 4 is past the three rounds of
    // "cup" and counts as won although Won is false. "locked" asks for rank 99, and that bars
    // playing and upgrading even though the tournament has already been started.
    const Case cases[] = {
        {"offered", [](Tournament&) {}, true, true, false, ""},
        {"running", [](Tournament& t) { t.Started = true; }, false, true, true, "TOURNAMENT HAS ENDED"},
        {"lost", [](Tournament& t) { t.Started = t.Lost = true; }, false, false, true,
         "TOURNAMENT HAS ENDED"},
        {"sealed", [](Tournament& t) { t.Started = t.Lost = true, t.Mode = "Sealed"; }, false, false, false,
         "TOURNAMENT HAS ENDED"},
        {"won", [](Tournament& t) { t.Won = true; }, false, false, false, "YOU WON THE TOURNAMENT"},
        {"past the rounds", [](Tournament& t) { t.Round = 4; }, false, false, false,
         "YOU WON THE TOURNAMENT"},
        {"playing", [](Tournament& t) { t.Playing = true; }, false, false, false, "TOURNAMENT HAS ENDED"},
        {"below its rank", [](Tournament& t) { t.Started = true, t.TitleID = "locked"; }, false, false, false,
         "TOURNAMENT HAS ENDED"},
        {"no definition", [](Tournament& t) { t.TitleID = "gone"; }, false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tournament tournament = Offer("t");
        c.change(tournament);
        EXPECT_EQ(TournamentRules::CanStart(tournament), c.canStart);
        EXPECT_EQ(TournamentRules::CanPlayNextMatch(tournament), c.canPlay);
        EXPECT_EQ(TournamentRules::CanUpgrade(tournament), c.canUpgrade);
        EXPECT_EQ(TournamentRules::GetNextRoundDescription(tournament), c.stateLine);
    }
}

// The time left is cut down to whole seconds, and zero already means ended. "slam" ends at second
// 10: after 8.5 seconds the remaining 1.5 reads as 1 and it can still be started; one second later
// the remaining 0.5 reads as 0 and it is outdated.
TEST_F(Tournaments, AnEventEndsWhenLessThanAWholeSecondIsLeft) {
    const Tournament slam = Offer("t", "slam");
    harness.Advance(8.5);
    EXPECT_EQ(TournamentRules::GetEventTimeRemaining(slam), 1);
    EXPECT_TRUE(TournamentRules::CanStart(slam));
    harness.Advance(1.0);
    EXPECT_EQ(TournamentRules::GetEventTimeRemaining(slam), 0);
    EXPECT_TRUE(TournamentRules::IsOutdated(slam));
    EXPECT_FALSE(TournamentRules::CanStart(slam));
}

// Four of the six held tournaments each fail for one reason: a disabled definition, a disabled
// trophy, an unknown stadium, or no definition at all. The other two must come back in the order
// in which they are held.
TEST_F(Tournaments, OnlyTournamentsWithAnEnabledDefinitionAnAvailableTrophyAndAKnownArenaAreListed) {
    Json block = Json::parse(kTournaments);
    block["Tournaments"].push_back(
        {{"ID", "off"}, {"Enabled", false}, {"Trophy", "TrophyRookie"}, {"StadiumID", "block"}});
    block["Tournaments"].push_back(
        {{"ID", "untrophied"}, {"Enabled", true}, {"Trophy", "TrophyOff"}, {"StadiumID", "block"}});
    block["Tournaments"].push_back(
        {{"ID", "nowhere"}, {"Enabled", true}, {"Trophy", "TrophyRookie"}, {"StadiumID", "stadium_nowhere"}});
    account->titleData->Tournaments = block;
    Hold({Offer("a", "off"), Offer("b", "cup"), Offer("c", "untrophied"), Offer("d", "nowhere"),
          Offer("e", "gone"), Offer("f", "slam")});
    std::vector<std::string> listed;
    for (const Tournament* tournament : manager->GetEligibleTournaments())
        listed.push_back(tournament->UID);
    EXPECT_EQ(listed, (std::vector<std::string>{"b", "f"}));
}

// Three conditions have to hold together: the tournament is the running one, it is started, and
// its round equals the definition's Rounds, here 3. The test meets them one after another and then
// takes Started away again.
TEST_F(Tournaments, TheMatchTrophyIsTheDefinitionsAndOnlyInTheFinalOfTheRunningTournament) {
    Tournament cup = Offer("t-1");
    cup.Started = true;
    cup.Prizes.resize(1);  // fewer prizes than rounds: the rounds are the definition's
    Hold({cup});
    EXPECT_FALSE(manager->GetMatchTrophy()) << "not running";
    manager->runningTournamentUID = "t-1";
    for (int32_t round : {1, 2}) {
        // The manager holds its own copy, so the round is changed there; changing the local cup
        // would have no effect.
        manager->userConfiguration->Tournaments[0].Round = round;
        EXPECT_FALSE(manager->GetMatchTrophy()) << round;
    }
    manager->userConfiguration->Tournaments[0].Round = 3;
    EXPECT_EQ(manager->GetMatchTrophy(), "TrophyRookie");
    manager->userConfiguration->Tournaments[0].Started = false;
    EXPECT_FALSE(manager->GetMatchTrophy()) << "no longer started";
}

// The badge has two sources. While the list is due it counts the tournaments held, otherwise it
// shows refreshedTournamentsCount. The test holds two and sets the stored count to 1, so the
// number tells which source was used. A call in progress makes the list not due, whatever its
// refresh time says.
TEST_F(Tournaments, TheListIsDueAtItsRefreshTimeAndTheBadgeCountsItThenOnlyWhenUnlocked) {
    Hold({Offer("a"), Offer("b")}, std::nullopt);
    manager->refreshedTournamentsCount = 1;
    // -1 marks a missing refresh time and keeps it apart from 0, which means that the time has
    // come. Both make the list due.
    EXPECT_EQ(manager->GetRefreshTimeRemaining(), -1);
    EXPECT_TRUE(manager->NeedsRefresh()) << "no refresh time";
    EXPECT_EQ(manager->GetRefreshedCount(), 2);
    manager->isUpdating = true;
    EXPECT_FALSE(manager->NeedsRefresh()) << "a call runs";
    EXPECT_EQ(manager->GetRefreshedCount(), 1);
    manager->isUpdating = false;

    Hold({Offer("a"), Offer("b")}, "2026-01-01T00:00:10Z");
    manager->refreshedTournamentsCount = 1;
    EXPECT_FALSE(manager->NeedsRefresh());
    EXPECT_EQ(manager->GetRefreshedCount(), 1);
    // Half a second is left of the ten, which is cut to 0, so the list is due slightly before its
    // refresh time.
    harness.Advance(9.5);
    EXPECT_EQ(manager->GetRefreshTimeRemaining(), 0);
    EXPECT_TRUE(manager->NeedsRefresh());
    EXPECT_EQ(manager->GetRefreshedCount(), 2);
    // The list is still due with two tournaments held, so without the checks on the whole
    // tournaments block the badge would go on showing 2. The block is swapped without notifying
    // the manager, so the count has to follow the title data as it now stands.
    Json block = Json::parse(kTournaments);
    block["MinRank"] = 99;
    account->titleData->Tournaments = block;
    EXPECT_EQ(manager->GetRefreshedCount(), 0) << "locked by rank";
    block["MinRank"] = 0;
    block["Disabled"] = true;
    account->titleData->Tournaments = block;
    EXPECT_EQ(manager->GetRefreshedCount(), 0) << "not eligible";
}

// A merge, the default of UpdateTournaments, touches just the tournaments whose UID is already
// held. "b" is replaced by its round 2 version, "stranger" is not added, and the pushed refresh
// time is ignored.
TEST_F(Tournaments, AMergeReplacesHeldTournamentsOnlyAndTheSelectionFollowsByUID) {
    Hold({Offer("a"), Offer("b")});
    // Gives the held configuration something the pushed one lacks, so replacing it whole would
    // show up as an empty CardPacks.
    manager->userConfiguration->CardPacks.resize(1);
    manager->selectedTournamentUID = "b";
    TournamentsConfiguration pushed;
    Tournament b = Offer("b");
    b.Round = 2;
    pushed.Tournaments = {b, Offer("stranger")};
    pushed.RefreshTime = "2027-01-01T00:00:00Z";
    manager->UpdateTournaments(pushed);
    ASSERT_EQ(manager->GetTournaments()->size(), 2u);
    // The selection is kept as a UID and looked up again at each request, so it finds the new "b"
    // without being set again. After the full replacement below no tournament has that UID, and
    // the lookup gives null.
    EXPECT_EQ(manager->GetSelectedTournament()->Round, 2);
    EXPECT_EQ(manager->userConfiguration->RefreshTime, "2026-01-01T06:00:00Z");
    EXPECT_EQ(manager->userConfiguration->CardPacks.size(), 1u);
    Hold({Offer("c")});
    EXPECT_EQ(manager->GetSelectedTournament(), nullptr);
}

// ---- server calls ----

struct StartCase {
    const char* name;
    std::optional<Json> reply;  // none: the call fails
    // Whether the success callback is expected; otherwise it is the error callback, with rebuild
    // true in each of these cases.
    bool succeeds;
    // The client error event's "Success", when one is written.
    std::optional<bool> errorEventSuccess;
};

// Whatever the reply, one of the two callbacks runs, once, and isUpdating stays set until it has
// returned. For a reply without a tournament a client error event is written as well, and its
// "Success" repeats the reply's own flag: false for "refused", true for "no tournament". A
// tournament that comes back unstarted and a failed call write no such event.
TEST_F(Tournaments, AStartTellsItsCallerOnceAndOnlyAfterTheCallbackFreesTheManager) {
    const Tournament offer = Offer("t-1");
    const StartCase cases[] = {
        {"started", Json{{"Success", true}, {"Tournament", Started(offer)}}, true, std::nullopt},
        {"refused", Json{{"Success", false}}, false, false},
        {"no tournament", Json{{"Success", true}}, false, true},
        // Back but not started: the caller is told to rebuild instead of waiting for ever.
        {"not started", Json{{"Success", true}, {"Tournament", Started(offer, false)}}, false, std::nullopt},
        {"error", std::nullopt, false, std::nullopt},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager and the transport live on through the loop. Holding the offer afresh drops
        // the started copy left by an earlier case, and clearing the requests lets the counts
        // below cover this case alone.
        Hold({offer});
        transport->ClearRequests();
        Answer("StartTournament",
               c.reply ? Reply(*c.reply) : ServiceError(1000, "InvalidParams", "The tournament is over"));
        std::vector<std::string> heard;
        // Leftovers of an earlier match. They are given values that differ from the cleared ones,
        // so the checks right after the call prove that starting resets both before any reply is
        // in.
        manager->secondsInLastMatchResult = 45;
        manager->runningTournamentUID = "older";
        const auto nested = [&] {
            // A call from inside the callback still finds the manager busy: dropped, nothing sent.
            manager->RefreshTournaments([&](bool) { heard.push_back("nested"); },
                                        [&] { heard.push_back("nested"); });
        };
        manager->StartTournament(
            offer,
            [&] {
                heard.push_back("success");
                nested();
            },
            [&](bool rebuild) {
                heard.push_back(rebuild ? "rebuild" : "no rebuild");
                nested();
            });
        EXPECT_EQ(manager->secondsInLastMatchResult, 0);
        EXPECT_EQ(manager->runningTournamentUID, "");
        ASSERT_TRUE(harness.StepUntil([&] { return !manager->isUpdating; }, 600));
        // Steps on after the manager is free, so that a second answer or a nested request arriving
        // late would still be caught.
        harness.StepFrames(5);
        EXPECT_EQ(heard, (std::vector<std::string>{c.succeeds ? "success" : "rebuild"}));
        EXPECT_TRUE(Arguments("RefreshTournaments").empty());
        EXPECT_EQ(Arguments("StartTournament"), (std::vector<Json>{Json{{"UID", "t-1"}}}));
        // The UID was cleared when the start was sent and is set again just on success, so after a
        // failure no tournament runs, not even the "older" one.
        EXPECT_EQ(manager->runningTournamentUID, c.succeeds ? "t-1" : "");
        EXPECT_EQ(manager->GetRunningTournament() != nullptr, c.succeeds);
        std::vector<Json> errors;
        // Picks the events by their error text, so other client errors written during the case are
        // not counted.
        for (const Json& event : accounttest::PlayerEventsNamed(*transport, "player_client_error"))
            if (event["Error"] == "No tournament returned from StartTournament") errors.push_back(event);
        if (c.errorEventSuccess) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0]["Success"], *c.errorEventSuccess);
        } else {
            EXPECT_TRUE(errors.empty());
        }
    }
}

// Both refusals reach the error callback before StartTournament returns; the answers are compared
// before a frame is stepped. The flag tells them apart: true for a tournament that is already
// started, where the caller's view is out of date, and false when the manager is merely busy.
TEST_F(Tournaments, AStartOfAStartedTournamentOrDuringACallAnswersAtOnceAndSendsNothing) {
    Tournament running = Offer("t-1");
    running.Started = true;
    Hold({running, Offer("t-2")});
    std::vector<bool> rebuilds;
    manager->StartTournament(
        running, [] { ADD_FAILURE(); }, [&](bool rebuild) { rebuilds.push_back(rebuild); });
    // Stands in for a running call. "t-2" is held and not started, so being busy is the one reason
    // left to refuse it.
    manager->isUpdating = true;
    manager->StartTournament(
        Offer("t-2"), [] { ADD_FAILURE(); }, [&](bool rebuild) { rebuilds.push_back(rebuild); });
    EXPECT_EQ(rebuilds, (std::vector<bool>{true, false}));
    harness.StepFrames(5);
    EXPECT_TRUE(Arguments("StartTournament").empty());
}

// The new list is in place before the callback runs and the busy flag falls after it, so a caller
// can read the list at once but cannot begin another call from inside. The second refresh is
// dropped silently: neither of its callbacks is ever heard.
TEST_F(Tournaments, ARefreshTakesTheListWholeAndASecondOneWhileItRunsIsDropped) {
    Hold({Offer("old")});
    auto& count = PlayerAccountLoginHooks::Current().userPicsCount;
    // The hook is shared with the rest of the test program, so its earlier value is kept here and
    // put back once the request has been checked.
    const auto kept = count;
    count = [](const std::string& gender) { return gender == "Male" ? 12 : 7; };
    TournamentsConfiguration fresh;
    // Three tournaments against the one held, so the size alone shows that the list was replaced;
    // a merge would have left it at 1.
    fresh.Tournaments = {Offer("a"), Offer("b"), Offer("c")};
    fresh.RefreshTime = "2026-01-02T00:00:00Z";
    Answer("RefreshTournaments", Reply(Json{{"Dirty", true}, {"Tournaments", engine::ToJson(fresh)}}));
    std::vector<std::string> heard;
    manager->RefreshTournaments(
        [&](bool dirty) {
            heard.push_back(dirty ? "dirty" : "clean");
            EXPECT_TRUE(manager->isUpdating) << "cleared only after the callback";
            EXPECT_EQ(manager->GetTournaments()->size(), 3u) << "applied before the callback";
        },
        [&] { heard.push_back("error"); });
    manager->RefreshTournaments([&](bool) { heard.push_back("second"); }, [&] { heard.push_back("second"); });
    EXPECT_FALSE(manager->NeedsRefresh()) << "a call runs";
    ASSERT_TRUE(harness.StepUntil([&] { return !manager->isUpdating; }, 600));
    EXPECT_EQ(heard, std::vector<std::string>{"dirty"});
    EXPECT_EQ(Arguments("RefreshTournaments"),
              (std::vector<Json>{Json{{"CountUserPicsMale", 12}, {"CountUserPicsFemale", 7}}}));
    count = kept;
    // The size of the delivered list is stored as the count that the badge shows until the list is
    // due again.
    EXPECT_EQ(manager->refreshedTournamentsCount, 3);
    EXPECT_EQ(manager->userConfiguration->RefreshTime, "2026-01-02T00:00:00Z");
}

// After a failure the held list stays as it was, and one event without any fields of its own is
// written. Just the error callback runs.
TEST_F(Tournaments, AFailedRefreshKeepsTheListWritesItsEventAndTellsTheErrorOnly) {
    Hold({Offer("old")});
    Answer("RefreshTournaments", ServiceError(1000, "InvalidParams", "no"));
    std::vector<std::string> heard;
    manager->RefreshTournaments([&](bool) { heard.push_back("finished"); },
                                [&] { heard.push_back("error"); });
    ASSERT_TRUE(harness.StepUntil([&] { return !manager->isUpdating; }, 600));
    harness.StepFrames(5);
    EXPECT_EQ(heard, std::vector<std::string>{"error"});
    EXPECT_EQ(manager->GetTournaments()->at(0).UID, "old");
    EXPECT_EQ(accounttest::PlayerEventsNamed(*transport, "player_tournament_refresh_error"),
              std::vector<Json>{Json::object()});
}

// There is a single callback, and false covers both refusals: nothing to upgrade, and a call
// already running. In either case it comes at once and nothing is sent.
TEST_F(Tournaments, AnUpgradeIsSentOnlyWhenATournamentCanUpgradeAndForgetsTheRunningOne) {
    Hold({Offer("offered")});
    std::vector<bool> heard;
    manager->UpgradeTournaments([&](bool dirty) { heard.push_back(dirty); });
    EXPECT_EQ(heard, std::vector<bool>{false});
    harness.StepFrames(5);
    EXPECT_TRUE(Arguments("UpgradeTournaments").empty()) << "nothing to upgrade";

    Tournament lost = Offer("lost");
    // A lost tournament can be upgraded only if it was started, so both flags are needed to get
    // past the first check.
    lost.Started = lost.Lost = true;
    Hold({lost});
    manager->runningTournamentUID = "lost";
    Answer("UpgradeTournaments", Reply(Json{{"Dirty", true}}));
    manager->UpgradeTournaments([&](bool dirty) {
        heard.push_back(dirty);
        EXPECT_TRUE(manager->isUpdating);
    });
    // The running tournament is forgotten when the call goes out, not when its reply comes; no
    // frame has been stepped yet.
    EXPECT_EQ(manager->runningTournamentUID, "");
    manager->UpgradeTournaments([&](bool dirty) { heard.push_back(dirty); });  // busy: false at once
    ASSERT_TRUE(harness.StepUntil([&] { return !manager->isUpdating; }, 600));
    // The order shows the timing: the first false had nothing to upgrade, the second came from the
    // busy manager, and the true of the earlier call arrives last, with its reply.
    EXPECT_EQ(heard, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Arguments("UpgradeTournaments").size(), 1u);
}

// No tournament is running here, so the request has to be built from the tournament passed in. Its
// OpponentIndex of 0 follows from the bracket: in round 1 the player in slot 1 is paired with slot
// 0.
TEST_F(Tournaments, ASimulationSendsTheSelectedTournamentsInfoWhenNoneRuns) {
    Tournament cup = Offer("t-1");
    cup.Started = true;
    Hold({cup});
    manager->selectedTournamentUID = "t-1";
    Answer("TournamentSimulateLoose", Reply(Json::object()));
    int finished = 0;
    manager->SimulateLoose(manager->GetSelectedTournament(), [&] { ++finished; });
    // Waits for the callback instead of the busy flag, because the flag must already be down by
    // the time this wait ends.
    ASSERT_TRUE(harness.StepUntil([&] { return finished == 1; }, 600));
    EXPECT_FALSE(manager->isUpdating);
    EXPECT_EQ(Arguments("TournamentSimulateLoose"),
              (std::vector<Json>{Json{{"UID", "t-1"}, {"TitleID", "cup"}, {"OpponentIndex", 0}}}));
    EXPECT_FALSE(manager->GetTournamentInfo()) << "the match requests carry none";
}

}  // namespace
}  // namespace courtrover
