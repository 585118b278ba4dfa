#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "collection/PlayerResult.h"
#include "engine/data/EnumNames.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

class Player;

// Why a match ended early.
enum class AbortReason : int32_t { None = 0, GiveUp = 1, Disconnect = 2, Background = 3 };
ENGINE_ENUM_NAMES(AbortReason, None, GiveUp, Disconnect, Background);

// One player's statistics in his side's results: his character's item id and his own record, shared.
struct TeamResultPlayer {
    std::string playerID;
    std::shared_ptr<PlayerResult> playerResult;
};
ENGINE_RECORD(TeamResultPlayer, playerID, playerResult);

// One side's match statistics. The match driver counts them while the match runs; the result screen
// attaches the players' statistics and sends the own side's with "FinishMatch".
class TeamResult {
public:
    int32_t Score() const { return score_; }
    void SetScore(int32_t score) { score_ = score; }
    // Points of the free-throw shoot-out.
    int32_t ShootoutPoints() const { return shootoutPoints_; }
    void SetShootoutPoints(int32_t points) { shootoutPoints_ = points; }

    // Field goals are two- and three-point shots; each made three-pointer adds 1 and 3, each made free throw
    // 1 and 1.
    int32_t FieldGoalAttempts = 0;
    int32_t FieldGoalCount = 0;
    int32_t FieldGoalPoints = 0;
    int32_t ThreePointerAttempts = 0;
    int32_t ThreePointerCount = 0;
    int32_t ThreePointerPoints = 0;
    int32_t FreeThrowAttempts = 0;
    int32_t FreeThrowCount = 0;
    int32_t FreeThrowPoints = 0;
    int32_t ShootoutAttempts = 0;
    int32_t ShootoutCount = 0;
    // Rebounds won after an own or an opponent shot.
    int32_t ReboundOffensiveCount = 0;
    int32_t ReboundDefensiveCount = 0;
    // Passes played (tip-off and inbound passes included) and passes received.
    int32_t PassAttempts = 0;
    int32_t PassCount = 0;
    // An alley-oop score counts under AlleyOopCount, not as a dunk.
    int32_t DunkAttempts = 0;
    int32_t DunkCount = 0;
    int32_t AlleyOopCount = 0;
    // Sideline inbounds.
    int32_t ThrowinCount = 0;
    int32_t StealCount = 0;
    int32_t BlockCount = 0;
    int32_t FoulCount = 0;
    int32_t AssistCount = 0;
    // Share of ball possession in percent, filled after the match from the ticks.
    int32_t BallPossession = 0;
    // Match-clock steps in which the side had the ball.
    int32_t ballPossessionTicks = 0;
    // The largest lead the opponent ever had over the user; kept on the user's side only.
    int32_t biggestScoreDeficit = 0;
    AbortReason abortReason = AbortReason::None;
    bool wasOvertime = false;
    // Declared for a shoot-out; the match does not set it.
    bool wasShootout = false;
    // Game minutes of the side's first and latest score; 0 before the first.
    float ScoredFirstGoalMinutes = 0;
    float ScoredLastGoalMinutes = 0;
    int32_t ScoredOnExtraTime = 0;
    // Scores by the role of the scorer.
    int32_t ScoredPost = 0;
    int32_t ScoredWing = 0;
    int32_t ScoredGuard = 0;
    // The players' statistics, attached when the result screen opens; none before.
    std::optional<std::vector<TeamResultPlayer>> resultPlayer;

    // Both scores and every counter to 0, no abort reason, both flags and minutes cleared, no player
    // statistics.
    void Reset() { *this = TeamResult{}; }
    // One entry per player of the line-up, in order, holding the player's own record (an empty slot has
    // none).
    void SetPlayerResults(std::span<const std::shared_ptr<Player>> players);
    void ClearPlayerResults() { resultPlayer.reset(); }

private:
    int32_t score_ = 0;
    int32_t shootoutPoints_ = 0;

    friend constexpr auto EngineJsonRecord(engine::JsonRecordTag<TeamResult>);
};

// The wire form of "FinishMatch" and of the game history: the two scores, then the counters in their order.
ENGINE_RECORD_FIELDS(TeamResult, engine::JsonFlags::None, ENGINE_FIELD_KEY(score_, "Score"),
                     ENGINE_FIELD_KEY(shootoutPoints_, "ShootoutPoints"), ENGINE_FIELD(FieldGoalAttempts),
                     ENGINE_FIELD(FieldGoalCount), ENGINE_FIELD(FieldGoalPoints),
                     ENGINE_FIELD(ThreePointerAttempts), ENGINE_FIELD(ThreePointerCount),
                     ENGINE_FIELD(ThreePointerPoints), ENGINE_FIELD(FreeThrowAttempts),
                     ENGINE_FIELD(FreeThrowCount), ENGINE_FIELD(FreeThrowPoints),
                     ENGINE_FIELD(ShootoutAttempts), ENGINE_FIELD(ShootoutCount),
                     ENGINE_FIELD(ReboundOffensiveCount), ENGINE_FIELD(ReboundDefensiveCount),
                     ENGINE_FIELD(PassAttempts), ENGINE_FIELD(PassCount), ENGINE_FIELD(DunkAttempts),
                     ENGINE_FIELD(DunkCount), ENGINE_FIELD(AlleyOopCount), ENGINE_FIELD(ThrowinCount),
                     ENGINE_FIELD(StealCount), ENGINE_FIELD(BlockCount), ENGINE_FIELD(FoulCount),
                     ENGINE_FIELD(AssistCount), ENGINE_FIELD(BallPossession),
                     ENGINE_FIELD(ballPossessionTicks), ENGINE_FIELD(biggestScoreDeficit),
                     ENGINE_FIELD(abortReason), ENGINE_FIELD(wasOvertime), ENGINE_FIELD(wasShootout),
                     ENGINE_FIELD(ScoredFirstGoalMinutes), ENGINE_FIELD(ScoredLastGoalMinutes),
                     ENGINE_FIELD(ScoredOnExtraTime), ENGINE_FIELD(ScoredPost), ENGINE_FIELD(ScoredWing),
                     ENGINE_FIELD(ScoredGuard), ENGINE_FIELD(resultPlayer));

// The final score as the result screen and the analytics see it: a forfeit is a fixed 0:30 or 30:0.
struct NormalizedMatchResult {
    int32_t ScoreOwn = 0;
    int32_t ScoreOpponent = 0;

    // The user's own abort reason wins over the opponent's giving up.
    NormalizedMatchResult(const TeamResult& teamResultOwn, const TeamResult& teamResultOpponent);
    // A draw is not a win.
    bool IsWin() const { return ScoreOwn > ScoreOpponent; }
};

// The profile screen's averages over the player's last matches.
struct TeamResultAverage {
    float ballPossession = 0;
    float attemptFieldGoals = 0;
    float dunksCompleted = 0;
    float passesCompleted = 0;

    TeamResultAverage() = default;
    // Over the first `max` entries of the history, in stored order, that carry a result; all 0 without any.
    TeamResultAverage(std::span<const std::optional<TeamResult>> gameHistory, int32_t max);
};

}  // namespace courtrover
