// The testers' cheats: each sets the match state the match's own frame then picks up (the clock, the
// period, the foul record, the ball in flight), so the match ends, fouls and scores by its own rules.

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/core/Random.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/Player.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/Team.h"

namespace courtrover {

namespace {

// The clock of a period's end: past the period's last game minute, so the next check ends it.
float PastTheEndOf(float minutes) {
    // With 12 minutes this gives 46440, past the limit of 43200 that UpdateTime compares with. The
    // fraction stays under one, so the minute, cut to a whole number, is still 12.
    return (minutes + 0.9f) * 3600;
}

}  // namespace

// The cheats that need a holder return silently without one, so this tells a caller beforehand
// whether they can do anything.
bool Game::CheatCanActOnPlay() const {
    return HadBall() && isGameRunning() && !isSpecial();
}

void Game::CheatEndPeriod() {
    // timeTable[period] is the minute at which the period ends. The clamp keeps the index inside
    // the table, which must not be empty.
    const int32_t index = std::clamp(period, 0, static_cast<int32_t>(timeTable.size()) - 1);
    time = PastTheEndOf(static_cast<float>(timeTable[static_cast<size_t>(index)]));
}

// Period 3 is the overtime, so this puts the clock past its end. If the score is level UpdateTime
// leaves endMatch at 0, otherwise it starts the end of the match.
void Game::CheatShootout() {
    period = 3;
    time = PastTheEndOf(static_cast<float>(timeTable[3]));
}

void Game::CheatSimulateResult(bool userWins) {
    period = 2;
    const TeamSide winning = userWins ? TeamSide::Team1 : TeamSide::Team2;
    const TeamSide losing = userWins ? TeamSide::Team2 : TeamSide::Team1;
    // Points already scored stay scored: a side already past its drawn score keeps its own.
    const int32_t loser = std::max(TeamScore(losing), engine::Random::Range(0, 5));
    const int32_t lead = engine::Random::Range(1, 5);
    // The final margin equals lead in every case. At 2:7 with a loser's draw of 3 and a lead of 4
    // the winner needs 11 and gets 9 points. At 30:10 with a lead of 3 the winner stays at 30 and
    // the loser is raised to 27, so neither call is given a negative number.
    const int32_t winner = std::max(TeamScore(winning), loser + lead);
    CheatScore(losing, winner - lead - TeamScore(losing));
    CheatScore(winning, winner - TeamScore(winning));
    time = PastTheEndOf(2.0f * static_cast<float>(timeTable[2]));
}

void Game::CheatScore(TeamSide scoring, int32_t points) {
    // Players of Team1 have the indices from 0, those of Team2 follow from stickCountTeam. The
    // baskets go round the team from there.
    const int32_t firstShooter = scoring == TeamSide::Team1 ? 0 : stickCountTeam;
    for (int32_t basket = 0; points > 0; ++basket) {
        // A three is drawn only while at least 3 points remain. 5 points may become 3 + 2, 2 + 3
        // or 2 + 2 + 1, where the last single point is booked as a free throw.
        const int32_t shot = points >= 3 && engine::Random::Range(0, 2) == 1 ? 3 : std::min(points, 2);
        CheatBasket(scoring, StickAt(firstShooter + basket % stickCountTeam), shot);
        points -= shot;
    }
}

// The booking methods read the basket from the match's members. This fills them as a real basket
// would, calls the methods and puts the old values back.
void Game::CheatBasket(TeamSide scoring, Stick* shooter, int32_t points) {
    Team* team = TeamOf(scoring);
    if (!team) return;
    // A shooter from the other team is dropped, so the team still gets its points but no player is
    // credited.
    if (shooter && shooter->teamSide != scoring) shooter = nullptr;
    // The play the basket interrupts goes on as it was.
    const auto play =
        std::tuple{goal, penalty, shotPoints, lastShot, lastPass, dunkReleased, alleyOopReleased};
    const bool freeThrow = points == 1;
    TeamResult& result = team->teamResult;
    // CountGoalInTeamResult counts only made baskets, so the attempts must be added here to keep
    // made shots from exceeding them.
    ++(freeThrow ? result.FreeThrowAttempts : result.FieldGoalAttempts);
    if (points == 3) ++result.ThreePointerAttempts;
    goal = scoring;
    // penalty is what makes CountGoalInTeamResult book a free throw instead of a field goal.
    penalty = freeThrow ? scoring : TeamSide::NotSet;
    shotPoints = points;
    lastShot = shooter ? shooter->KI : -1;
    // No passer means no assist.
    lastPass = -1;
    dunkReleased = alleyOopReleased = false;
    if (shooter && shooter->player) CountGoalInPlayerResult(shooter->player->playerResult);
    CountGoalInTeamResult();
    std::tie(goal, penalty, shotPoints, lastShot, lastPass, dunkReleased, alleyOopReleased) = play;
}

void Game::CheatFoul() {
    Stick* fouled = HadBall();
    if (!fouled) return;
    const bool ownTeam = fouled->KI < stickCountTeam;
    // The fouler is simply the first player of the other team.
    Stick* fouler = StickAt(ownTeam ? stickCountTeam : 0);
    if (!fouler) return;
    CommitFoul(*fouler, *fouled, false, 0);
    if (ball) foulPos = ball->Position();
    timer = 0;
}

void Game::CheatFreeThrows(bool foulerNearest) {
    Stick* fouled = HadBall();
    if (!fouled) return;
    const bool ownTeam = fouled->KI < stickCountTeam;
    const int32_t first = ownTeam ? stickCountTeam : 0;
    // The first opponent is the fallback; it stays the fouler when nearest is not asked for or no
    // active opponent is found.
    Stick* fouler = StickAt(first);
    if (foulerNearest) {
        float best = std::numeric_limits<float>::max();
        for (int32_t i = first; i < first + stickCountTeam; ++i) {
            Stick* candidate = StickAt(i);
            if (!candidate || !candidate->active) continue;
            // The first found wins a tie.
            if (const float d = distToBall(*candidate); d < best) {
                best = d;
                fouler = candidate;
            }
        }
    }
    if (!fouler) return;
    const int32_t freeThrows = IsIn2PointArea(fouled->KI) ? 2 : 3;
    CommitFoul(*fouler, *fouled, true, freeThrows);
    // The spot lies eight blocks from the middle and is mirrored for the fouled team: with side -1
    // it is +8 blocks for the own team and -8 for the opponent.
    const float spot = BLOCKX * 8 * static_cast<float>(-side);
    foulPos = {ownTeam ? spot : -spot, 0, 0};
    // MoveCamera's foul view waits until timer is above 1, so the restart gives it its full delay.
    timer = 0;
}

void Game::CheatShootTwo() {
    Stick* shooter = HadBall();
    if (!shooter || !ball) return;
    const float toward = AttackSign(*shooter);
    shooter->doShot(true, true);
    // The ball is moved after doShot, so the flight starts four blocks from the middle on the
    // attacked side, at the ball's current height, wherever the shooter stands.
    ball->Reset(4 * BLOCKX * toward, ball->y(), 0);
    ball->ShotTo(BASKETX * toward, 0, false);
    shotPoints = 2;
    // Otherwise IsLastAttackAndReplayFinished could still be waiting for the replay of an earlier
    // score.
    replayLastScore = false;
    dunkReleased = alleyOopReleased = false;
    lastShot = hadBall = shooter->KI;
    // Nobody holds the ball or goes for it while it flies; only hadBall and lastShot still name
    // the shooter.
    hasBall = getBall = -1;
}

void Game::CheatPassTo(float x, float z, float power, bool countsAsShot) {
    Stick* passer = HadBall();
    if (!passer || !ball) return;
    ball->PassTo(x, z, power, false, true);
    hadBall = passer->KI;
    // With this set, a pass that drops in is credited to the passer as the shooter.
    if (countsAsShot) lastShot = passer->KI;
    hasBall = getBall = -1;
}

void Game::CheatFaint() {
    Stick* fainting = HadBall();
    if (!fainting) return;
    fainting->doFaint(false);
    hadBall = hasBall;
    hasBall = getBall = -1;
    timer = 0;
}

}  // namespace courtrover
