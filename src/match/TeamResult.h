#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "collection/PlayerResult.h"
#include "engine/data/EnumNames.h"
#include "engine/data/JsonRecord.h"

namespace courtrover {

// Why a match ended early.
enum class AbortReason : int32_t { None = 0, GiveUp = 1, Disconnect = 2, Background = 3 };
ENGINE_ENUM_NAMES(AbortReason, None, GiveUp, Disconnect, Background);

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

    // Both scores and every counter to 0, no abort reason, both flags and minutes cleared, no player
    // statistics.
    void Reset() { *this = TeamResult{}; }

private:
    int32_t score_ = 0;
    int32_t shootoutPoints_ = 0;
};

}  // namespace courtrover
