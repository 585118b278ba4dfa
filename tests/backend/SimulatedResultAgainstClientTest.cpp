// The back end pays the result the testers' result cheat leaves in the game as a match it could have had:
// the cheat settles the match for either side by 1 to 4, from the tip-off or from a score already standing,
// with a box score that agrees with the score, and "FinishMatch" takes what the result screen would send
// from it and pays the side it settled for as the winner.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "MatchClockFixture.h"
#include "account/FinishMatchRequest.h"
#include "account/ServerFunctions.h"
#include "engine/core/SceneObject.h"
#include "engine/data/CompactJsonWriter.h"
#include "engine/data/JsonMapping.h"
#include "kit/CaseNames.h"
#include "kit/EngineHarness.h"
#include "match/Game.h"
#include "match/Team.h"
#include "match/TeamManager.h"

using backendtest::Answer;
using backendtest::Json;
using courtrover::Game;
using courtrover::TeamResult;

namespace {

// THE BLOCK: 30 XP for a win, 10 for a loss, its two periods 180 s on the match clock.
constexpr const char* kBlock = "stadium_block";
constexpr double kBlockSeconds = 180;

// A side's made shots before the cheat, booked as the match books them.
struct Baskets {
    int threes = 0;
    int twos = 0;
    int freeThrows = 0;
};

void Book(const Baskets& made, TeamResult& result) {
    result.FieldGoalCount = made.threes + made.twos;
    result.FieldGoalAttempts = result.FieldGoalCount + 3;
    result.FieldGoalPoints = 3 * made.threes + 2 * made.twos;
    result.ThreePointerCount = made.threes;
    result.ThreePointerAttempts = made.threes + 2;
    result.ThreePointerPoints = 3 * made.threes;
    result.FreeThrowCount = result.FreeThrowAttempts = result.FreeThrowPoints = made.freeThrows;
    result.SetScore(result.FieldGoalPoints + result.FreeThrowPoints);
}

// What in the box score disagrees with the score; empty when it all agrees.
std::string BoxScoreFault(const TeamResult& result) {
    if (result.FieldGoalPoints + result.FreeThrowPoints != result.Score())
        return "field goals and free throws make " +
               std::to_string(result.FieldGoalPoints + result.FreeThrowPoints) + ", the score is " +
               std::to_string(result.Score());
    if (result.ThreePointerPoints != 3 * result.ThreePointerCount)
        return "three-pointers' points of " + std::to_string(result.ThreePointerCount) + " made";
    const int twos = result.FieldGoalCount - result.ThreePointerCount;
    if (twos < 0 || result.FieldGoalPoints != result.ThreePointerPoints + 2 * twos)
        return "field goals' points of " + std::to_string(result.FieldGoalCount) + " made";
    if (result.FieldGoalAttempts < result.FieldGoalCount ||
        result.ThreePointerAttempts < result.ThreePointerCount)
        return "fewer attempts than made shots";
    return "";
}

struct SettledCase {
    const char* name;
    bool userWins;
    Baskets own;
    Baskets opponent;
};

// The mid-match cases hold three-pointers that a small score drawn anew could not: 12 and 17 points.
const SettledCase kSettled[] = {
    {"AWinFromTheTipOff", true, {}, {}},
    {"ALossFromTheTipOff", false, {}, {}},
    {"AWinFromBehind", true, {2, 2, 2}, {3, 4, 0}},
    {"ALossFromAhead", false, {3, 4, 0}, {2, 2, 2}},
    // The side to lose closes up to the lead.
    {"AWinAlreadyFarAhead", true, {3, 4, 0}, {0, 1, 0}},
};

class SimulatedResult : public backendtest::MatchClockFixture,
                        public testing::WithParamInterface<SettledCase> {
protected:
    void SetUp() override {
        MatchClockFixture::SetUp();
        game = &engine::SceneObject::Create("Game").AddComponent<Game>();
        courtrover::TeamManager& teams = *courtrover::TeamManager::Instance();
        teams.teamOwn = std::make_shared<courtrover::Team>();
        teams.teamOpponent = std::make_shared<courtrover::Team>();
    }

    static TeamResult& Own() { return courtrover::TeamManager::Instance()->teamOwn->teamResult; }
    static TeamResult& Opponent() { return courtrover::TeamManager::Instance()->teamOpponent->teamResult; }

    // The argument the result screen sends for the match, gathered from the teams as it gathers it.
    static Json FinishArgument(const std::string& matchId) {
        courtrover::FinishMatchRequest::State state;
        state.matchID = matchId;
        state.teamResult = engine::ToJson(Own());
        state.scoreOpponent = Opponent().Score();
        state.scoreOpponentShootout = Opponent().ShootoutPoints();
        const courtrover::FinishMatchRequest request("", 1, "menu", true, false, state);
        return Json::parse(engine::SerializeCompact(engine::ToJson(request)));
    }

    testkit::EngineHarness run;
    Game* game = nullptr;
};

TEST_P(SimulatedResult, IsAMatchTheBackEndPaysForTheSideItWasSettledFor) {
    const SettledCase& settled = GetParam();
    Book(settled.own, Own());
    Book(settled.opponent, Opponent());
    const int ownBefore = Own().Score();
    const int opponentBefore = Opponent().Score();

    game->CheatSimulateResult(settled.userWins);

    EXPECT_EQ(game->period, 2);
    EXPECT_LE(game->TimeLeftThisPeriod(), 0) << "the match ends at the next clock check";
    const int lead = (Own().Score() - Opponent().Score()) * (settled.userWins ? 1 : -1);
    EXPECT_GE(lead, 1) << Own().Score() << ":" << Opponent().Score();
    EXPECT_LE(lead, 4) << Own().Score() << ":" << Opponent().Score();
    EXPECT_GE(Own().Score(), ownBefore) << "points scored stay scored";
    EXPECT_GE(Opponent().Score(), opponentBefore) << "points scored stay scored";
    if (ownBefore + opponentBefore == 0) {
        EXPECT_LE(std::min(Own().Score(), Opponent().Score()), 4) << "a loser's score drawn from 0 to 4";
    }
    EXPECT_EQ(BoxScoreFault(Own()), "");
    EXPECT_EQ(BoxScoreFault(Opponent()), "");

    const Answer started = Function(courtrover::ServerFunctions::StartMatch.name, {{"TierID", kBlock}});
    const std::string matchId =
        Data(started)["MatchConfiguration"].value("MatchID", "(" + started.body + ")");
    matchClock->AdvanceSeconds(kBlockSeconds);
    const Answer finished = Function(courtrover::ServerFunctions::FinishMatch.name, FinishArgument(matchId));
    const Json reply = Data(finished);
    ASSERT_TRUE(reply.is_object()) << finished.body;
    EXPECT_EQ(reply["XP"], settled.userWins ? 30 : 10);
    EXPECT_EQ(reply.contains("RewardedVictoryCardPackUID"), settled.userWins);
}

INSTANTIATE_TEST_SUITE_P(Settled, SimulatedResult, testing::ValuesIn(kSettled), testkit::CaseName());

}  // namespace
