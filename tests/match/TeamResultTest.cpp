// Match statistics and results: the wire form the account writes, the players' shared statistics, the
// forfeit scores and the profile's averages.

#include <gtest/gtest.h>

#include <vector>

#include "TeamsFixture.h"
#include "account/GameEnginePlayerAccountJson.h"
#include "engine/data/JsonMapping.h"
#include "kit/CaseNames.h"
#include "kit/LogCapture.h"
#include "match/TeamResult.h"

namespace courtrover::testing {
namespace {

using engine::Json;

class Results : public TeamsFixture {};

// Key order is part of the check: the keys are compared as a list, so adding, renaming or moving a
// member in the written form means changing this list too.
TEST_F(Results, TheAccountWritesEveryMemberInOrderAndTheAbortReasonByName) {
    TeamResult result;
    result.SetScore(42);
    result.SetShootoutPoints(3);
    result.FieldGoalAttempts = 30;
    result.abortReason = AbortReason::Disconnect;
    result.ScoredFirstGoalMinutes = 0.5f;
    const Json written = PlayerAccount::ToJson(result);
    EXPECT_EQ(Keys(written), (std::vector<std::string>{"Score",
                                                       "ShootoutPoints",
                                                       "FieldGoalAttempts",
                                                       "FieldGoalCount",
                                                       "FieldGoalPoints",
                                                       "ThreePointerAttempts",
                                                       "ThreePointerCount",
                                                       "ThreePointerPoints",
                                                       "FreeThrowAttempts",
                                                       "FreeThrowCount",
                                                       "FreeThrowPoints",
                                                       "ShootoutAttempts",
                                                       "ShootoutCount",
                                                       "ReboundOffensiveCount",
                                                       "ReboundDefensiveCount",
                                                       "PassAttempts",
                                                       "PassCount",
                                                       "DunkAttempts",
                                                       "DunkCount",
                                                       "AlleyOopCount",
                                                       "ThrowinCount",
                                                       "StealCount",
                                                       "BlockCount",
                                                       "FoulCount",
                                                       "AssistCount",
                                                       "BallPossession",
                                                       "ballPossessionTicks",
                                                       "biggestScoreDeficit",
                                                       "abortReason",
                                                       "wasOvertime",
                                                       "wasShootout",
                                                       "ScoredFirstGoalMinutes",
                                                       "ScoredLastGoalMinutes",
                                                       "ScoredOnExtraTime",
                                                       "ScoredPost",
                                                       "ScoredWing",
                                                       "ScoredGuard",
                                                       "resultPlayer"}));
    EXPECT_EQ(written["Score"], 42);
    EXPECT_EQ(written["ShootoutPoints"], 3);
    EXPECT_EQ(written["abortReason"], "Disconnect");
    EXPECT_EQ(written["ScoredFirstGoalMinutes"].dump(), "0.5");
    EXPECT_TRUE(written["resultPlayer"].is_null()) << "no players attached yet";

    // The trip goes through text and back, so the reader has to accept the reason's name as the
    // writer puts it. The check with 3 shows that it takes the number as well.
    const auto read = engine::FromJsonText<TeamResult>(PlayerAccount::SerializeObject(result));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Score(), 42);
    EXPECT_EQ(read->abortReason, AbortReason::Disconnect);
    EXPECT_EQ(engine::FromJson<TeamResult>(Json{{"abortReason", 3}}).abortReason, AbortReason::Background);
}

TEST_F(Results, AttachedPlayerStatisticsAreThePlayersOwnRecords) {
    auto first = MakeCard(MakeCharacter("Scorer", PlayerRole::Guard, {LevelWithTotal(300)}));
    auto second = MakeCard(MakeCharacter("Passer", PlayerRole::Wing, {LevelWithTotal(300)}));
    TeamResult result;
    const std::vector<std::shared_ptr<Player>> lineUp = {first, nullptr, second};
    // Attached before any statistic is set: the points and assists given below can show up in the
    // JSON only if the result refers to the players' own records.
    result.SetPlayerResults(lineUp);
    first->playerResult.points = 12;
    second->playerResult.assists = 4;
    const Json written = PlayerAccount::ToJson(result)["resultPlayer"];
    // Null slots are skipped and the entries close up, so the player in the third slot is written
    // at index 1.
    ASSERT_EQ(written.size(), 2u) << "an empty slot has no entry";
    EXPECT_EQ(written[0]["playerID"], "Scorer");
    EXPECT_EQ(written[0]["playerResult"]["points"], 12) << "shared, not copied";
    EXPECT_EQ(written[1]["playerID"], "Passer");
    EXPECT_EQ(Keys(written[1]["playerResult"]),
              (std::vector<std::string>{"points", "shots", "passes", "steals", "fouls", "blocks", "assists",
                                        "threepointers", "freethrows", "matches"}));
    EXPECT_EQ(written[1]["playerResult"]["assists"], 4);

    first.reset();
    EXPECT_EQ(result.resultPlayer->at(0).playerResult->points, 12)
        << "the entry keeps the player's record alive";
    // Clearing leaves no list at all rather than an empty one, the same state that is written as
    // null.
    result.ClearPlayerResults();
    EXPECT_FALSE(result.resultPlayer);

    // Score, overtime, reason and players are moved off their defaults first, as Reset() on an
    // untouched result would prove nothing. Comparing the JSON with that of a fresh result then
    // covers each written member without naming it.
    result.SetScore(9);
    result.wasOvertime = true;
    result.abortReason = AbortReason::GiveUp;
    result.SetPlayerResults(lineUp);
    result.Reset();
    EXPECT_EQ(PlayerAccount::ToJson(result), PlayerAccount::ToJson(TeamResult{}));
}

struct NormalizedCase {
    int32_t own;
    AbortReason ownReason;
    int32_t opponent;
    AbortReason opponentReason;
    int32_t scoreOwn;
    int32_t scoreOpponent;
    bool win;
};

// The own reason is decided first: GiveUp, Disconnect or Background gives 0 to 30, even when the
// opponent gave up too. Otherwise an opponent's GiveUp gives 30 to 0, so 3 against 50 becomes a
// win, but his Disconnect leaves 3 to 50 as played. The value 7 is no handled reason: the scores
// stand, unless the opponent gave up. Equal scores such as 45 to 45 are no win.
const NormalizedCase kNormalized[] = {
    {40, AbortReason::None, 12, AbortReason::None, 40, 12, true},
    {45, AbortReason::None, 45, AbortReason::None, 45, 45, false},
    {40, AbortReason::GiveUp, 12, AbortReason::None, 0, 30, false},
    {40, AbortReason::Disconnect, 12, AbortReason::None, 0, 30, false},
    {40, AbortReason::Background, 12, AbortReason::None, 0, 30, false},
    {3, AbortReason::None, 50, AbortReason::GiveUp, 30, 0, true},
    {40, AbortReason::GiveUp, 12, AbortReason::GiveUp, 0, 30, false},
    {3, AbortReason::None, 50, AbortReason::Disconnect, 3, 50, false},
    {40, static_cast<AbortReason>(7), 12, AbortReason::None, 40, 12, true},
    {40, static_cast<AbortReason>(7), 12, AbortReason::GiveUp, 30, 0, true},
};

class Normalized : public Results, public ::testing::WithParamInterface<NormalizedCase> {};

TEST_P(Normalized, TurnsForfeitsIntoAFixedScore) {
    const NormalizedCase c = GetParam();
    TeamResult own, opponent;
    own.SetScore(c.own);
    own.abortReason = c.ownReason;
    opponent.SetScore(c.opponent);
    opponent.abortReason = c.opponentReason;
    // Has to exist before the result is constructed, as the forfeit is worked out and the error
    // logged in that constructor.
    testkit::LogCapture log;
    const NormalizedMatchResult result(own, opponent);
    EXPECT_EQ(result.ScoreOwn, c.scoreOwn);
    EXPECT_EQ(result.ScoreOpponent, c.scoreOpponent);
    EXPECT_EQ(result.IsWin(), c.win);
    // Reason 7 is reported only when the result falls back to the played scores; an opponent's
    // GiveUp settles the match before that. Comparing with a bool also checks that the other rows
    // log no such error.
    const bool unhandled = static_cast<int32_t>(c.ownReason) == 7 && c.opponentReason != AbortReason::GiveUp;
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "Unhandled abortReason"), unhandled);
}

INSTANTIATE_TEST_SUITE_P(Table, Normalized, ::testing::ValuesIn(kNormalized), testkit::CaseIndex());

TEST_F(Results, TheAveragesTakeTheFirstEntriesWithAResultUpToTheMaximum) {
    const auto entry = [](int32_t possession, int32_t attempts, int32_t dunks, int32_t passes) {
        TeamResult result;
        result.BallPossession = possession;
        result.FieldGoalAttempts = attempts;
        result.DunkCount = dunks;
        result.PassCount = passes;
        return std::optional<TeamResult>(result);
    };
    // The second entry has no result, and the fourth is so far off the others that it would show
    // in an average if it were taken.
    const std::vector<std::optional<TeamResult>> history = {entry(40, 20, 2, 31), std::nullopt,
                                                            entry(61, 25, 5, 40), entry(99, 99, 99, 99)};
    // A span only views the vector, so history has to outlive it.
    const std::span<const std::optional<TeamResult>> all(history);
    // The empty entry counts neither in the sum nor in the divisor: possession is (40 + 61) / 2 =
    // 50.5, not 101 / 3. The maximum of 5 is an upper limit, and fewer results are simply averaged
    // over their own number.
    const TeamResultAverage two(all.first(3), 5);
    EXPECT_FLOAT_EQ(two.ballPossession, 50.5f);
    EXPECT_FLOAT_EQ(two.attemptFieldGoals, 22.5f);
    EXPECT_FLOAT_EQ(two.dunksCompleted, 3.5f);
    EXPECT_FLOAT_EQ(two.passesCompleted, 35.5f);
    // The maximum counts results, not positions. With 2, the entries 40 and 61 are taken across
    // the gap; counting the empty one would leave 40 alone.
    const TeamResultAverage capped(history, 2);
    EXPECT_FLOAT_EQ(capped.ballPossession, 50.5f) << "the fourth entry is past the maximum";
    // A span holding just the empty entry: with no result to divide by, the averages are 0 instead
    // of the NaN that 0 / 0 gives.
    const TeamResultAverage none(all.subspan(1, 1), 5);
    EXPECT_EQ(none.ballPossession, 0);
    EXPECT_EQ(none.passesCompleted, 0);
}

}  // namespace
}  // namespace courtrover::testing
