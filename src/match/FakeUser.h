#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "match/Game.h"

namespace courtrover {

// The opponent bot's profile: its behaviour values from the match set-up, the skill-win value that decides
// how much the match leans toward one side, and its reaction delays at stoppages. The team AI reads the
// behaviour values; the driver adjusts the skill-win value after each score and switches pressing on while
// the user's team passes the ball around in its own half.
class FakeUser : public engine::Component {
public:
    // Delays are drawn again after this long.
    static constexpr float kRedrawSeconds = 10;
    // A skill-win above this (or below 0) turns into upgrade levels of the bot's field players.
    static constexpr float kSkillWinTop = 1.0001f;
    static constexpr float kSkillWinPerLevel = 0.1f;

    engine::Ref<Game> game;

    float behaviourDefending = 0.5f;
    float behaviourRunning = 0.5f;
    float behaviourPassing = 0.5f;
    float behaviourShooting = 0.5f;
    // 0 favours the user, 1 the bot.
    float skillWin = 0;
    // Pressing: the bot's defender of the ball holder runs at the ball.
    bool attackPlayerPassingAround = false;
    // The values before pressing and the in-match adjustment.
    float behaviourDefendingOrig = 0.5f;
    float behaviourRunningOrig = 0.5f;
    float skillWinOrig = 0;
    // The bot's field players' upgrade levels at set-up, by court index from the first opponent.
    std::array<int32_t, 10> upgradeLevelsOrig{};
    // Seconds of passing around in the own half before pressing, and frames spent pressing so far.
    int32_t passingAroundTimerStart = 0;
    int32_t passingAroundCount = 0;
    // The next AI pass prefers far receivers; the next opponent pass checks its path for defenders.
    bool NextPassOffensive = false;
    bool NextPassCheckPassPath = false;

    // Seconds since the delays were drawn, and the drawn delays (seconds).
    float timer = 0;
    float randomStartNextPeriod = 0;
    float randomStartReplays = 0;
    float randomEndReplays = 0;
    float randomStartSpecial = 0;
    float randomStartAfterFoul = 0;
    float randomThrowin = 0;
    float randomPenalty = 0;

    // Draws every delay from its timing of the driver's tuning record.
    void SetRandomValues();
    // The bot's first delays.
    void Start() override { SetRandomValues(); }
    // Counts the match frame time and draws the delays again every 10 s.
    void Update() override;

    // The set-up's skill-win value; saves the behaviour values and the bot's upgrade levels it may change.
    void SetSkillWinValue(float value);
    // After a score: the set-up value plus the steps the score difference reaches; beyond 0..1 the bot's
    // field players gain (or lose) a level per 0.1.
    void AdjustSkillWinAfterGoal();
    // Every running frame: pressing while the user's team has held the ball long enough in its own half.
    void AdjustDefense(Game::TeamSide side, float withBallTimer, bool onDefenseSide);
    // The bot's field players take their set-up levels back.
    void ResetOpponentTeamAttributes();

private:
    const GamePlay& Tuning() const;
    // The bot's field players on court, in court order.
    template <class Visit>
    void ForEachOpponentPlayer(Visit visit) const;
    int32_t ScoreDifference() const;
};

}  // namespace courtrover
