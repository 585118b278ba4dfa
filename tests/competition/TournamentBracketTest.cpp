// The bracket of a knock-out tournament: who plays whom in each round, and the player's next opponent.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "competition/TournamentsManager.h"
#include "engine/data/JsonMapping.h"
#include "kit/EngineHarness.h"

namespace {

using courtrover::Tournament;
using courtrover::TournamentsManager;
using WinEvaluation = TournamentsManager::WinEvaluation;

// Eight slots, the player in slot 5; the goals of rounds 1 and 2 decide the others' pairs: slot 1 beats
// slot 0, slots 2 and 3 draw (the lower slot, 3, goes on), slot 6 beats 7; in round 2 slot 1 beats 3.
Tournament Bracket(int32_t round, int playerSlot = 5) {
    Tournament tournament;
    tournament.UID = "t-1";
    tournament.TitleID = "cup";
    tournament.Round = round;
    const std::vector<std::vector<int32_t>> goals = {{1}, {2, 4}, {3}, {3, 1}, {0}, {0}, {5}, {4}};
    for (size_t slot = 0; slot < goals.size(); ++slot) {
        courtrover::TournamentPlayer player;
        player.Name = "slot" + std::to_string(slot);
        player.Goals = goals[slot];
        player.IsPlayer = static_cast<int>(slot) == playerSlot;
        tournament.Players.push_back(player);
    }
    return tournament;
}

TEST(TournamentBracket, TheRoundsSlotsAreTheWinnersPairByPairUnderEachEvaluation) {
    struct Case {
        int32_t round;
        WinEvaluation evaluation;
        std::vector<size_t> slots;
    };
    const std::vector<Case> cases = {
        {1, WinEvaluation::PlayerWins, {0, 1, 2, 3, 4, 5, 6, 7}},
        {2, WinEvaluation::PlayerWins, {1, 3, 5, 6}},
        {2, WinEvaluation::PlayerLooses, {1, 3, 4, 6}},
        // By goals the player's 0 against slot 4's 0 is a draw: the lower slot, the player, goes on.
        {2, WinEvaluation::Score, {1, 3, 5, 6}},
        {3, WinEvaluation::PlayerWins, {1, 5}},
        {4, WinEvaluation::PlayerWins, {5}},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        const Case& c = cases[index];
        EXPECT_EQ(TournamentsManager::GetTournamentPlayersForRound(Bracket(c.round), c.round, c.evaluation),
                  c.slots);
    }
}

TEST(TournamentBracket, TheNextOpponentIsThePlayersPartnerInTheCurrentRound) {
    struct Case {
        int32_t round;
        int playerSlot;
        std::optional<size_t> opponent;
    };
    const std::vector<Case> cases = {
        {1, 5, 4},
        {2, 5, 6},
        {3, 5, 1},
        // The player in an even slot meets the next one.
        {1, 2, 3},
        // No slot is the player; the final has no partner left.
        {1, -1, std::nullopt},
        {4, 5, std::nullopt},
    };
    for (size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(index);
        const Case& c = cases[index];
        const Tournament tournament = Bracket(c.round, c.playerSlot);
        EXPECT_EQ(TournamentsManager::GetNextOpponentIndex(tournament), c.opponent);
        const courtrover::TournamentPlayer* opponent = TournamentsManager::GetNextOpponent(tournament);
        EXPECT_EQ(
            opponent ? std::optional<std::string>(opponent->Name) : std::nullopt,
            c.opponent ? std::optional<std::string>("slot" + std::to_string(*c.opponent)) : std::nullopt);
    }
}

TEST(TournamentBracket, TheRoundsPrizeIsThePrizeAtTheRound) {
    testkit::EngineHarness harness;
    TournamentsManager& manager = *TournamentsManager::Instance();
    manager.userConfiguration = engine::FromJson<courtrover::TournamentsConfiguration>(engine::Json::parse(
        R"({"Tournaments":[{"UID":"t-1","Round":2,"Started":true,"Prizes":[{"UID":"r1"},{"UID":"r2"}]}]})"));
    EXPECT_FALSE(manager.GetNextPrizeForActiveTournament()) << "no running tournament";
    manager.runningTournamentUID = "t-1";
    ASSERT_TRUE(manager.GetNextPrizeForActiveTournament());
    EXPECT_EQ(manager.GetNextPrizeForActiveTournament()->UID, "r2");
    manager.userConfiguration->Tournaments[0].Round = 3;
    EXPECT_FALSE(manager.GetNextPrizeForActiveTournament()) << "past the last prize";
}

}  // namespace
