/*
 * Gives the computer opponent its random timing values and adjusts how strongly its team plays.
 * Update redraws the timing values periodically. SetSkillWinValue saves the starting skill,
 * behaviours and upgrade levels; the adjustments after goals and in defence start from or return
 * to these, so it has to run before them.
 */
#include "match/FakeUser.h"

#include <algorithm>

#include "collection/CharacterDefinition.h"
#include "framework/Defs.h"
#include "match/Player.h"
#include "match/Stick.h"

namespace courtrover {

const GamePlay& FakeUser::Tuning() const {
    // Built once and shared, as the fallback while no game is set.
    static const GamePlay built = GamePlay::Built();
    return game ? game->gamePlay : built;
}

void FakeUser::SetRandomValues() {
    // Restarting the timer here means that a direct call also postpones the next periodic redraw.
    timer = 0;
    const GamePlay& tuning = Tuning();
    randomStartNextPeriod = tuning.StartPeriod.OpponentTimeRangeRandom();
    randomStartReplays = tuning.StartReplay.OpponentTimeRangeRandom();
    // The drawn value is a factor of the replay's length, unlike its neighbours, which are used as
    // drawn.
    randomEndReplays = tuning.EndReplay.OpponentTimeRangeRandom() * Defs::replayTimeInSeconds;
    randomStartSpecial = tuning.StartSpecial.OpponentTimeRangeRandom();
    randomStartAfterFoul = tuning.StartAfterFoul.OpponentTimeRangeRandom();
    randomThrowin = tuning.ThrowIn.OpponentTimeRangeRandom();
    randomPenalty = tuning.Penalty.OpponentTimeRangeRandom();
}

void FakeUser::Update() {
    timer += Game::deltaTime();
    if (timer > kRedrawSeconds) SetRandomValues();
}

template <class Visit>
void FakeUser::ForEachOpponentPlayer(Visit visit) const {
    if (!game) return;
    // Opponents follow the first team in the character list: with three per team, slot 0 is
    // character 3. The size check keeps slots within the saved levels.
    for (int32_t i = 0; i < game->stickCountTeam && i < static_cast<int32_t>(upgradeLevelsOrig.size()); ++i) {
        const Stick* character = game->StickAt(game->stickCountTeam + i);
        if (character && character->player) visit(static_cast<size_t>(i), *character->player);
    }
}

void FakeUser::SetSkillWinValue(float value) {
    skillWin = skillWinOrig = value;
    behaviourDefendingOrig = behaviourDefending;
    behaviourRunningOrig = behaviourRunning;
    ForEachOpponentPlayer(
        [&](size_t slot, const Player& player) { upgradeLevelsOrig[slot] = player.upgradeLevel; });
    passingAroundTimerStart = static_cast<int32_t>(Game::ScaleValue(false, skillWin, 0, 1, 8, 5));
}

int32_t FakeUser::ScoreDifference() const {
    return game ? game->TeamScore(Game::TeamSide::Team1) - game->TeamScore(Game::TeamSide::Team2) : 0;
}

void FakeUser::AdjustSkillWinAfterGoal() {
    // Starting from the saved skill keeps adjustments from piling up goal after goal.
    skillWin = skillWinOrig;
    const int32_t difference = ScoreDifference();
    // Reached steps add up: a lead of 3 collects the steps for both 1 and 2. A draw reaches none.
    for (const GamePlay::AIIngameAdjustment& step : Tuning().AIIngameAdjustments) {
        const bool reached = difference > 0   ? step.GoalDifference > 0 && difference >= step.GoalDifference
                             : difference < 0 ? step.GoalDifference < 0 && difference <= step.GoalDifference
                                              : false;
        if (reached) skillWin += step.Adjustment;
    }
    if (skillWin >= 0 && skillWin <= kSkillWinTop) return;

    // Levels go back to their saved values first, so the change below is not added to an earlier
    // one.
    ResetOpponentTeamAttributes();
    int32_t levelChange = 0;
    // Skill beyond the range is traded for whole upgrade levels, up or down.
    while (skillWin > kSkillWinTop) {
        ++levelChange;
        skillWin -= kSkillWinPerLevel;
    }
    while (skillWin < 0) {
        --levelChange;
        skillWin += kSkillWinPerLevel;
    }
    ForEachOpponentPlayer([&](size_t, Player& player) {
        // A character without an upgrade table has only its first level.
        const int32_t top = player.characterDefinition
                                ? player.characterDefinition->characterConfiguration.UpgradeLevelsMax() - 1
                                : 0;
        // The level stays between 0 and the table's last index: with five levels, 3 plus 2 gives
        // 4.
        player.upgradeLevel = std::max(0, std::min(player.upgradeLevel + levelChange, top));
        player.UpdateAttributes();
    });
}

void FakeUser::AdjustDefense(Game::TeamSide side, float withBallTimer, bool onDefenseSide) {
    // Each pressing call shortens the next wait by 1, down to 3: a start of 8 gives 8, then 7.
    const float pressAfter = static_cast<float>(std::max(3, passingAroundTimerStart - passingAroundCount));
    if (side != Game::TeamSide::Team2 && withBallTimer >= pressAfter && onDefenseSide) {
        ++passingAroundCount;
        behaviourDefending = behaviourRunning = 1;
        skillWin = 1;
        attackPlayerPassingAround = true;
        return;
    }
    behaviourDefending = behaviourDefendingOrig;
    behaviourRunning = behaviourRunningOrig;
    skillWin = skillWinOrig;
    attackPlayerPassingAround = false;
}

void FakeUser::ResetOpponentTeamAttributes() {
    ForEachOpponentPlayer([&](size_t slot, Player& player) {
        // Slots match the order in which SetSkillWinValue saved them; attributes are updated after
        // the level they depend on.
        player.upgradeLevel = upgradeLevelsOrig[slot];
        player.UpdateAttributes();
    });
}

}  // namespace courtrover
