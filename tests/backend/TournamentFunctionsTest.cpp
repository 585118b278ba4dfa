// The tournaments against a running back end: offers drawn on the back end's clock, the fee paid once from
// the title data whatever the client says, matches that count only against the opponent the bracket gives
// and only once, round prizes held until opened, the final's trophy, the second chance after a loss, and
// debug functions that answer test accounts alone. Every refusal changes nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TournamentFixture.h"
#include "backend/Clock.h"
#include "kit/BackendContentFolder.h"
#include "kit/CaseNames.h"
#include "kit/StoredReadOnly.h"

using backendtest::Answer;
using backendtest::Json;
using backendtest::Player;
namespace backend = courtrover::backend;

namespace {

using TournamentFunctions = backendtest::TournamentFixture;
using backendtest::ExpectedOpponent;
using backendtest::FinishArgument;
using backendtest::kDayMs;
using backendtest::kMatchSeconds;
using backendtest::kRank6Xp;

TEST_F(TournamentFunctions, ARefreshOffersEachOpenTournamentWithADrawnBracketUntilTheNextRefreshTime) {
    // The back end reads the same clock, which moves only when the test moves it, so the refresh
    // time can be compared exactly.
    const int64_t now = clock->NowMilliseconds();
    const Json reply = Refreshed();
    EXPECT_EQ(reply["Dirty"], true);
    EXPECT_EQ(reply["Tournaments"], Stored("Tournaments"));
    EXPECT_EQ(reply["Tournaments"]["RefreshTime"], backend::FormatUtc(now + kDayMs));
    const Json list = reply["Tournaments"]["Tournaments"];
    ASSERT_EQ(list.size(), 2u);
    for (const Json& tournament : list) {
        SCOPED_TRACE(tournament["TitleID"].dump());
        // The bracket has two to the power of the rounds as slots: 8 for the cup's 3 rounds, 4 for
        // the slam's 2.
        const size_t rounds = tournament["TitleID"] == "RookieCup" ? 3 : 2;
        EXPECT_EQ(tournament["Round"], 1);
        EXPECT_EQ(tournament["Started"], false);
        EXPECT_EQ(tournament["Mode"], "First");
        ASSERT_EQ(tournament["Players"].size(), size_t{1} << rounds);
        EXPECT_EQ(tournament["Prizes"].size(), rounds);
        int players = 0;
        for (const Json& slot : tournament["Players"]) {
            ASSERT_EQ(slot["Goals"].size(), rounds);
            players += slot["IsPlayer"] == true;
            // The ranges below are those of drawn opponents, so the player's own slot is left out.
            if (slot["IsPlayer"] == true) continue;
            for (const Json& goals : slot["Goals"])
                EXPECT_THAT(goals.get<int>(), testing::AllOf(testing::Ge(20), testing::Le(60)));
            // The fixture's refresh says the client has 3 male and 2 female pictures, so valid
            // indexes are 0 to 2 and 0 to 1.
            EXPECT_LT(slot["AvatarModulo"].get<int>(), slot["Gender"] == "Male" ? 3 : 2);
            // Opponents are drawn within two ranks of the player's rank 6.
            EXPECT_THAT(slot["Rank"].get<int>(), testing::AllOf(testing::Ge(4), testing::Le(8)));
        }
        EXPECT_EQ(players, 1);
    }
    // Prizes are in round order, so index 2 is the final's.
    EXPECT_EQ(
        list[0]["Prizes"][2]["Content"],
        Json::parse(
            R"([{"Type":"Currency","Currency":"CN","Amount":600},{"Type":"Currency","Currency":"GM","Amount":5}])"));
    EXPECT_FALSE(list[0].contains("EventPrize"));
    EXPECT_EQ(list[1]["EventPrize"]["Content"],
              Json::parse(R"([{"Type":"Currency","Currency":"GM","Amount":30}])"));
    EXPECT_TRUE(list[1].contains("SessionTier"));

    // Until the refresh time the offer stands, whatever the client's clock says.
    clock->AdvanceSeconds(24 * 3600 - 1);
    // The same name signs in to the same account, so the offer looked at next is the stored one
    // and not a new player's.
    player = SignIn("economy-player");
    const Json same = Refreshed();
    EXPECT_EQ(same["Dirty"], false);
    EXPECT_EQ(same["Tournaments"]["Tournaments"][0]["UID"], list[0]["UID"]);
    // This second brings the clock exactly to the refresh time, which already counts as due: after
    // 86399 seconds the offer stands, after 86400 it is replaced.
    clock->AdvanceSeconds(1);
    player = SignIn("economy-player");
    EXPECT_NE(Refreshed()["Tournaments"]["Tournaments"][0]["UID"], list[0]["UID"]);
}

TEST_F(TournamentFunctions, TheEventIsServedWithItsRunOfTheMomentAndOfferedUntilItEnds) {
    // Gives the start and end that a client sees at this moment for the second tournament,
    // WeekendSlam.
    const auto served = [this] {
        const Answer answer =
            Client("GetPlayerCombinedInfo",
                   {{"InfoRequestParameters", {{"GetTitleData", true}, {"TitleDataKeys", {"Tournaments"}}}}});
        // The title data value is a string holding JSON, so it needs a parse of its own after the
        // answer's.
        const Json value = Json::parse(
            answer.json["data"]["InfoResultPayload"]["TitleData"]["Tournaments"].get<std::string>());
        return value["Tournaments"][1]["StartDate"].get<std::string>() + " " +
               value["Tournaments"][1]["EndDate"].get<std::string>();
    };
    EXPECT_EQ(served(), "2026-01-09T18:00:00.000Z 2026-01-11T22:00:00.000Z");
    // The event has not begun: it is offered, yet cannot be started.
    Refreshed();
    Json slam = Stored("Tournaments")["Tournaments"][1];
    // The player has the rank for it, so the date is what stands in the way. Such a refusal is a
    // normal answer with Success false, not a function error.
    EXPECT_EQ(Data(Function("StartTournament", {{"UID", slam["UID"]}}))["Success"], false);
    // 2026-01-11 22:00 UTC: the first run has ended.
    clock->Set(1768168800000LL);
    player = SignIn("economy-player");
    // The end itself is no longer part of a run: at 22:00 sharp the dates served are already those
    // of a week later.
    EXPECT_EQ(served(), "2026-01-16T18:00:00.000Z 2026-01-18T22:00:00.000Z");
}

TEST_F(TournamentFunctions, AStartPaysTheTitleDatasFeeOnceWhateverTheClientSends) {
    Refreshed();
    // The client claims a fee of 0, which must have no effect: the balance still falls from 1000
    // to 500.
    const Json reply = Data(
        Function("StartTournament", {{"UID", CupUid()}, {"EntryFee", {{"Currency", "CN"}, {"Amount", 0}}}}));
    EXPECT_EQ(reply["Success"], true);
    EXPECT_EQ(reply["Tournament"]["Started"], true);
    EXPECT_EQ(reply["Tournament"]["Round"], 1);
    EXPECT_EQ(reply["Tournament"], Cup());
    EXPECT_EQ(reply["VirtualCurrency"]["CN"], 500);
    EXPECT_EQ(Balance("CN"), 500);
    // Taken after the first start, so a second fee or a reset bracket would show as a difference.
    const Json before = Everything();
    EXPECT_EQ(Started()["Success"], false);
    EXPECT_EQ(Everything(), before);
}

TEST_F(TournamentFunctions, AStartBelowTheRankOrOfAnotherPlayersTournamentChargesNothing) {
    const Player other = SignIn("other-player");
    Refreshed(other);
    // The other player needs a refresh of their own first, because a UID belongs to one player's
    // stored offer.
    const std::string foreign = Stored("Tournaments", other)["Tournaments"][0]["UID"];
    Refreshed();
    const struct Case {
        const char* name;
        // One XP below the 1200 of rank 6 tests the limit itself. The second case has the full
        // rank, so only the foreign UID can be the reason for its refusal.
        int32_t xp;
        bool foreignUid;
    } cases[] = {{"below rank 6", kRank6Xp - 1, false}, {"another player's tournament", kRank6Xp, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetXp(c.xp);
        // The snapshot is taken anew for each case, after the XP is set, so it compares only what
        // the start call does.
        const Json before = Everything();
        const Json reply = Data(Function("StartTournament", {{"UID", c.foreignUid ? foreign : CupUid()}}));
        EXPECT_EQ(reply["Success"], false) << reply;
        EXPECT_EQ(Everything(), before);
    }
    // The refused call must not have started the tournament for its owner either.
    EXPECT_EQ(Stored("Tournaments", other)["Tournaments"][0]["Started"], false);
    // A UID that is not a text is a malformed call and gets error 1000, unlike the refusals above,
    // which answer with Success false.
    EXPECT_EQ(FunctionErrorCode(Function("StartTournament", {{"UID", 7}})), 1000);
}

// Raises the cup's fee to 1001 CN, one more than the 1000 the player begins with. An edit names
// the file, the path of the value inside it and the new value as JSON text.
class ExpensiveTournament : public TournamentFunctions {
protected:
    std::vector<backendtest::ContentEdit> ContentEdits() override {
        return {{"title/Tournaments.json", "/Tournaments/0/EntryFee/Amount", "1001"}};
    }
};

TEST_F(ExpensiveTournament, AStartTheBalanceCannotPayChargesNothingAndSaysWhatIsMissing) {
    Refreshed();
    const Json before = Everything();
    const Json reply = Started();
    EXPECT_EQ(reply["Success"], false);
    // The amount reported is the whole fee of 1001, not the 1 CN by which the balance falls short.
    EXPECT_EQ(reply["InsufficientFundsAmount"], 1001);
    EXPECT_EQ(Everything(), before);
}

TEST_F(TournamentFunctions, ThreeWonRoundsPayEachRoundOnceHoldThePrizesAndAwardTheTrophy) {
    Refreshed();
    Started();
    // Matches run on matchClock, so this clock stands still through all three rounds and the
    // trophy's dates can be compared exactly.
    const int64_t startedAt = clock->NowMilliseconds();
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const Json cup = Cup();
        // Worked out from the bracket as it stands before the match, because the pairing in round
        // 3 depends on the goals of rounds 1 and 2.
        const size_t opponent = ExpectedOpponent(cup["Players"], round);
        // A forged opponent is refused and changes nothing.
        const Json before = Everything();
        // The neighbouring slot is always a wrong one, and the remainder keeps it inside the
        // bracket: after slot 7 comes slot 0.
        EXPECT_EQ(FunctionErrorCode(StartMatch((opponent + 1) % 8)), 1000);
        EXPECT_EQ(Everything(), before);

        const Json started = Data(StartMatch(opponent));
        ASSERT_TRUE(started.contains("MatchConfiguration")) << started;
        // No fee: the tournament's was paid at its start.
        EXPECT_EQ(Balance("CN"), 500);
        // The opponent met in the match looks like the one shown in that slot of the bracket.
        EXPECT_EQ(started["MatchConfiguration"]["Opponent"]["AvatarModulo"],
                  cup["Players"][opponent]["AvatarModulo"]);
        EXPECT_EQ(Cup()["Playing"], true);
        EXPECT_EQ(started["UpdateTournaments"]["Tournaments"][0], Cup());
        lastMatchId = started["MatchConfiguration"]["MatchID"];
        matchClock->AdvanceSeconds(kMatchSeconds);
        const Json finished = Data(Function("FinishMatch", FinishArgument(lastMatchId, 40, 30)));
        // The base of 20 times 1.0, 1.5 and 2.0 gives 20, 30 and 40, which add up to the 90
        // checked after the loop.
        EXPECT_EQ(finished["LeaderPointsWon"], std::vector<int>({20, 30, 40})[round - 1]);
        // No coins are paid by the match itself, as the round's prize waits in a card pack.
        EXPECT_EQ(finished["CoinsWon"], 0);
        const Json after = Cup();
        EXPECT_EQ(finished["UpdateTournaments"]["Tournaments"][0], after);
        // The round moves on after the final too, ending at 4, so Won is what marks a finished
        // tournament.
        EXPECT_EQ(after["Round"], round + 1);
        EXPECT_EQ(after["Playing"], false);
        EXPECT_EQ(after["Won"], round == 3);
        for (const Json& slot : after["Players"])
            if (slot["IsPlayer"] == true) {
                EXPECT_EQ(slot["Goals"][round - 1], 40);
            }
        // The result played replaces the goals drawn for the opponent, so the bracket shows the
        // real score of 30.
        EXPECT_EQ(after["Players"][opponent]["Goals"][round - 1], 30);
        // The round's prize is held, under a UID of its own, until it is opened.
        const Json packs = Stored("Tournaments")["CardPacks"];
        // Packs pile up while unopened, the newest last: one after round 1, three after the final.
        ASSERT_EQ(packs.size(), static_cast<size_t>(round));
        EXPECT_EQ(packs.back()["Content"], cup["Prizes"][round - 1]["Content"]);
        EXPECT_NE(packs.back()["UID"], cup["Prizes"][round - 1]["UID"]);
    }
    const Json held = Stored("Tournaments")["CardPacks"];
    for (const Json& pack : held) {
        ASSERT_EQ(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", pack["UID"]}})), 0);
        // A pack can be opened once; the second attempt fails because its UID is no longer held.
        EXPECT_EQ(FunctionErrorCode(Function("CardPackRedeem", {{"CardUID", pack["UID"]}})), 1000);
    }
    EXPECT_TRUE(Stored("Tournaments")["CardPacks"].empty());
    // The 500 left after the fee plus the three prizes makes 1550 CN. The gems rise from 50 to 55
    // through the final's prize.
    EXPECT_EQ(Balance("CN"), 500 + 150 + 300 + 600);
    EXPECT_EQ(Balance("GM"), 55);
    EXPECT_EQ(LeaderPoints(), 90);
    const Json trophies = Stored("Trophies")["Trophies"];
    ASSERT_EQ(trophies.size(), 1u);
    EXPECT_EQ(trophies[0]["TrophyID"], "TrophyRookie");
    EXPECT_EQ(trophies[0]["Amount"], 1);
    EXPECT_EQ(trophies[0]["IsNew"], true);
    EXPECT_EQ(trophies[0]["First"], backend::FormatUtc(startedAt));
    // First and Last are the same because the trophy has been won only once.
    EXPECT_EQ(trophies[0]["Last"], backend::FormatUtc(startedAt));

    // The final finished again answers what it answered and pays nothing more.
    const Json before = Everything();
    // Sends the same match id again, as a client would that missed the first answer.
    const Json again = Data(Function("FinishMatch", FinishArgument(lastMatchId, 40, 30)));
    EXPECT_EQ(again["LeaderPointsWon"], 40);
    EXPECT_EQ(Everything(), before);
    // The won tournament plays no more.
    EXPECT_EQ(FunctionErrorCode(StartMatch(0)), 1000);

    // Seeing the trophy clears its mark, on the back end.
    const Json viewed = Data(Function("ThrophiesMarkViewed", Json::object()));
    EXPECT_EQ(Stored("Trophies")["Trophies"][0]["IsNew"], false);
    EXPECT_EQ(Stored("Trophies")["Trophies"][0]["Amount"], 1);
    // The trophies travel as JSON text inside the JSON reply, so their quotes appear with a
    // backslash in the dump. The literal stands for IsNew\":false.
    EXPECT_THAT(viewed.dump(), testing::HasSubstr("IsNew\\\":false"));
}

TEST_F(TournamentFunctions, ALossEndsTheAttemptAndTheUpgradeOffersTheSecondChanceAtItsOwnFee) {
    Refreshed();
    Started();
    const std::string uid = CupUid();
    EXPECT_EQ(Play(20, 30)["LeaderPointsWon"], 0);
    Json cup = Cup();
    EXPECT_EQ(cup["Lost"], true);
    // The round moves on after a loss as well, so Round alone does not tell whether the player is
    // still in.
    EXPECT_EQ(cup["Round"], 2);
    EXPECT_TRUE(Stored("Tournaments")["CardPacks"].empty());
    // This is the opponent the bracket would give in round 2, so the refusal comes from the loss
    // and not from a wrong index.
    EXPECT_EQ(FunctionErrorCode(StartMatch(ExpectedOpponent(cup["Players"], 2))), 1000);

    const Json upgraded = Data(Function("UpgradeTournaments", Json::object()));
    EXPECT_EQ(upgraded["Dirty"], true);
    cup = Cup();
    // An upgrade keeps the tournament and its UID, while a refresh that redraws it gives a new
    // one.
    EXPECT_EQ(cup["UID"], uid);
    EXPECT_EQ(cup["Mode"], "Second");
    EXPECT_EQ(cup["Attempt"], 2);
    EXPECT_EQ(cup["Started"], false);
    EXPECT_EQ(cup["Lost"], false);
    EXPECT_EQ(cup["Round"], 1);
    // Nothing more to upgrade until the second chance is played.
    EXPECT_EQ(Data(Function("UpgradeTournaments", Json::object()))["Dirty"], false);

    EXPECT_EQ(Started()["Success"], true);
    // The second chance costs 10 GM in place of coins: CN stays at 500 and GM falls from 50 to 40.
    EXPECT_EQ(Balance("CN"), 500);
    EXPECT_EQ(Balance("GM"), 40);
    // A won round of the second chance pays its leader points: 10 times 0.5.
    EXPECT_EQ(Play(40, 30)["LeaderPointsWon"], 5);
    // Loses round 2 of the second chance. No third attempt follows, and the next upgrade seals the
    // tournament.
    Play(20, 30);
    EXPECT_EQ(Data(Function("UpgradeTournaments", Json::object()))["Dirty"], true);
    EXPECT_EQ(Cup()["Mode"], "Sealed");
    const Json before = Everything();
    EXPECT_EQ(Started()["Success"], false);
    EXPECT_EQ(Everything(), before);
}

TEST_F(TournamentFunctions, TheDebugFunctionsAnswerTestAccountsAloneAndCountARoundForThem) {
    Refreshed();
    Started();
    // Built while the cup is in round 1 and with the right opponent, so the calls below are
    // refused for the account alone.
    const Json info = Info(ExpectedOpponent(Cup()["Players"], 1));
    const Json before = Everything();
    for (const char* name : {"TournamentSimulateWin", "TournamentSimulateLoose", "DebugTournaments"}) {
        SCOPED_TRACE(name);
        // An answer without an Error falls back to a null value, which dumps as "null"; anything
        // else means an error was reported.
        EXPECT_NE(Function(name, info).json.value("Error", Json()).dump(), "null");
        EXPECT_EQ(Everything(), before);
    }
    // From here on the same account counts as a test account, and the same arguments are accepted.
    MakeTestUser();
    const Json won = Data(Function("TournamentSimulateWin", info));
    EXPECT_EQ(won["UpdateTournaments"]["Tournaments"][0], Cup());
    EXPECT_EQ(Cup()["Round"], 2);
    // A simulated win counts like a played one: the round moves on and its prize is held.
    EXPECT_EQ(Stored("Tournaments")["CardPacks"].size(), 1u);
    // The simulated round is the bracket's: the player beats the opponent's drawn goals.
    const Json cup = Cup();
    const size_t opponent = info["OpponentIndex"];
    for (const Json& slot : cup["Players"])
        if (slot["IsPlayer"] == true) {
            EXPECT_GT(slot["Goals"][0], cup["Players"][opponent]["Goals"][0]);
        }
    // The cup is in round 2 now, so the opponent has to be worked out again from the updated
    // bracket.
    Data(Function("TournamentSimulateLoose", Info(ExpectedOpponent(cup["Players"], 2))));
    EXPECT_EQ(Cup()["Lost"], true);
    const Json offered = Data(Function("DebugTournaments", Json::object()));
    EXPECT_EQ(offered["Dirty"], true);
    // A new offer is drawn at once, though the clock has not moved and the old one was not due.
    EXPECT_NE(CupUid(), cup["UID"]);
    // The pack won in the first round outlives the new offer, so drawing again must not clear
    // unopened prizes.
    EXPECT_EQ(Stored("Tournaments")["CardPacks"].size(), 1u);
}

TEST_F(TournamentFunctions, ARefreshKeepsATournamentThePlayerIsPlayingThrough) {
    Refreshed();
    Started();
    Play(40, 30);
    const Json running = Cup();
    // A full day reaches the refresh time, at which a cup not yet started would be replaced.
    clock->AdvanceSeconds(24 * 3600);
    player = SignIn("economy-player");
    // Dirty speaks for the refresh as a whole, so it is true even though the cup is left alone.
    EXPECT_EQ(Refreshed()["Dirty"], true);
    // Compares the whole cup, so its UID, round and goals must all be unchanged.
    EXPECT_EQ(Cup(), running);
}

// Each row names a file, a change that breaks it and the error expected. Two files differ only in
// case: title/Tournaments.json is the title data sent to clients, while tournaments.json holds the
// prizes and the opponents' ranges. Several rows break a reference from one file to another, so
// renaming an id in one place can stop the back end from starting.
const testkit::BrokenBackendContent kBrokenContent[] = {
    {"title/Tournaments.json", [](Json& t) { t["Tournaments"][0]["StadiumID"] = "StadiumTheBlock"; },
     "Tournaments.json: Tournaments[0].StadiumID: not a match stadium of Stadiums.json"},
    {"title/Tournaments.json", [](Json& t) { t["Tournaments"][0]["Trophy"] = "TrophyNowhere"; },
     "Tournaments.json: Tournaments[0].Trophy: not a trophy of the title data's Trophies"},
    {"title/Tournaments.json", [](Json& t) { t["Tournaments"][1]["EntryFee"]["Currency"] = "XX"; },
     "Tournaments.json: Tournaments[1].EntryFee.Currency: not a currency of currencies.json"},
    {"tournaments.json", [](Json& t) { t["Tournaments"][0]["Prizes"].erase(0); },
     "tournaments.json: Tournaments[0].Prizes: expected one prize for each of the 3 rounds"},
    {"tournaments.json", [](Json& t) { t["Tournaments"].erase(1); },
     "tournaments.json: Tournaments: no prizes for the title data's tournament WeekendSlam"},
    {"tournaments.json", [](Json& t) { t["Opponents"]["GoalsMax"] = 10; },
     "tournaments.json: Opponents.GoalsMax: expected a number from 20 to 999"},
};

class BrokenTournamentContent : public testing::TestWithParam<testkit::BrokenBackendContent> {};

// Looks for the problem as part of the error, so text around it may change without breaking the
// test.
TEST_P(BrokenTournamentContent, StopsTheBackEndNamingTheFileAndTheField) {
    EXPECT_THAT(testkit::StartErrorWith(GetParam()), testing::HasSubstr(GetParam().problem));
}
// A row added to kBrokenContent becomes a test of its own with no change here.
INSTANTIATE_TEST_SUITE_P(Content, BrokenTournamentContent, testing::ValuesIn(kBrokenContent),
                         testkit::CaseIndex());

}  // namespace
