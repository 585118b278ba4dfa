// The court distances, the guard pairs, the path defender, the separation of players, the return to base,
// the set-piece step of a player and the once-only test of the state timer.

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/Mathf.h"
#include "match/Ball.h"
#include "match/FakeUser.h"
#include "match/Game.h"
#include "match/Stick.h"

namespace courtrover {

namespace {

constexpr int32_t kLastCell = Game::kDistanceTableSize - 1;

// The length of (0.1 i, 0.1 j), in single precision: what the court's distances are measured in. Worked out
// on each call, in the same operations a table of the cells would hold: a table of every cell is larger than
// the caches keep beside the match, and a miss costs more than the square root.
float CellLength(int32_t i, int32_t j) {
    const float a = static_cast<float>(i) * 0.1f;
    const float b = static_cast<float>(j) * 0.1f;
    return engine::Mathf::Sqrt(a * a + b * b);
}

// The cell of a gap along one axis: tenths of a metre, cut to whole cells, at most the last one (also for
// a gap that is no number).
int32_t Cell(float gap) {
    // The range is tested before the cast because converting a float too large for int32_t is
    // undefined in C++.
    const float tenths = std::abs(gap) * 10;
    return tenths < static_cast<float>(kLastCell) ? static_cast<int32_t>(tenths) : kLastCell;
}

// +1 for 0 and above.
float SignOf(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

}  // namespace

// Distances are cut down to tenths per axis, so they come out slightly short and nearby players
// can tie. Gaps of 3.27 and 4.08 become cells 32 and 40, which gives about 5.12 where the exact
// length is about 5.23.
float Game::distance(float x1, float z1, float x2, float z2) {
    const int32_t i = Cell(x1 - x2);
    // Once the x gap reaches the last cell, z is set to the last cell too, so all such pairs get
    // the same largest distance whatever their z gap is.
    const int32_t j = i >= kLastCell ? kLastCell : Cell(z1 - z2);
    return CellLength(i, j);
}

// An index without a player gives 0, which reads the same as standing at the ball, so callers need
// a valid index when they look for the nearest.
float Game::distToBall(int32_t who) const {
    const Stick* character = StickAt(who);
    return character ? distToBall(*character) : 0;
}

float Game::distToPos(int32_t who, float x, float y, float z) const {
    const Stick* character = StickAt(who);
    return character ? distToPos(*character, x, y, z) : 0;
}

float Game::distToPos(const Stick& who, float x, float /*y*/, float z) {
    return distance(who.pos3d.x, who.pos3d.z, x, z);
}

float Game::distToBasket(int32_t who, float x, float y, float z) const {
    const Stick* character = StickAt(who);
    float dir = 1;
    // Team1 attacks the basket at -side and Team2 the one at +side. In a shootout both use the
    // basket at positive x, whatever side says.
    if (shootout == 0) {
        const bool teamOne = character && character->teamSide == TeamSide::Team1;
        dir = teamOne ? static_cast<float>(-side) : static_cast<float>(side);
    }
    return distToBasket(dir, x, y, z);
}

float Game::distToBasket(float dir, float x, float /*y*/, float z) {
    // Past the basket's x only the sideways offset counts: one unit behind it with z = 2 gives 2,
    // not the diagonal of about 2.24. This branch is not cut to tenths.
    if (x * dir > BASKETX) return std::abs(z);
    return distance(x, z, BASKETX * dir, 0);
}

float Game::distToOwnBasket(int32_t who) const {
    const Stick* character = StickAt(who);
    return character ? distToOwnBasket(who, character->pos3d.x, character->pos3d.y, character->pos3d.z) : 0;
}

// Uses the opposite sign to distToBasket and has no shootout case, so the result follows side at
// all times.
float Game::distToOwnBasket(int32_t who, float x, float y, float z) const {
    const Stick* character = StickAt(who);
    const bool teamOne = character && character->teamSide == TeamSide::Team1;
    return distToBasket(teamOne ? static_cast<float>(side) : static_cast<float>(-side), x, y, z);
}

// One player's step in open play. hasBall and getBall are read again after each action because an
// action can change them, so the order of the blocks decides what else he may do in the same
// frame.
void Game::GameplayStandard(int32_t who) {
    Stick* player = StickAt(who);
    if (!player || !isGameRunning() || goal != TeamSide::NotSet) return;
    if (hasBall == who) {
        UpdateBrainPassTo(who);
    } else if (getBall != who) {
        RunNoBall(who);
        if (hasBall == who) UpdateBrainPassTo(who);
    }
    // Not an else of the block above: a player who gained the ball in RunNoBall decides on a pass
    // or shot in this same frame.
    if (hasBall == who) {
        const PassOrShot decision = RunWithBall(who);
        if (hasBall == who) DoShotPass(who, decision);
    }
    if (player->alleyOop == 1) DoAlleyOop(who);
    if (getBall == who) RunReceive(who);
    // Tested anew after RunReceive, so a player whom getBall no longer names by then can still
    // intercept in this frame.
    if (getBall != who) Intercept(who);
    if (player->CanRun() && player->steal == 0) BlockJumpOrStealOrCollision(who);
    if (hasBall == -1 && ball && ball->hitRing) ReboundJump(who);
    if (hasBall != who) {
        if (player->steal != 0) StealEnd(who);
        // hasBall is checked again since StealEnd may have given him the ball, in which case the
        // block jump is not ended here.
        if (hasBall != who && player->blockJump != 0) BlockJumpEnd(who);
    }
    if (player->CanRun()) DoSprintOrSpin(who);
}

// The set-piece counterpart of GameplayStandard. Only one state is served per call, with kickoff
// ahead of throw-in and throw-in ahead of penalty.
void Game::GameplaySpecial(Stick& who) {
    who.isSprinting = false;
    if (kickoff != 0) {
        if (who.KI == kickoffJumpTeam1 || who.KI == kickoffJumpTeam2)
            Kickoff(who, who.teamSide == TeamSide::Team1);
    } else if (throwin != Out::NotSet) {
        if (who.KI == hasBall) {
            Throwin();
            // If Throwin has itself cleared the state, ThrowinEnd must not run on top of it. The
            // penalty branch follows the same pattern.
            if (throwin != Out::NotSet) ThrowinEnd();
        } else {
            ThrowinEnd();
        }
    } else if (penalty != TeamSide::NotSet) {
        if (who.KI == hasBall) {
            Penalty();
            if (penalty != TeamSide::NotSet) PenaltyEnd();
        } else {
            PenaltyEnd();
        }
    }
}

// guarding and guardedFrom are two ends of one link, so both are cleared together. A link left at
// one end would keep that player out of the pairing in CalcGuard.
void Game::ResetGuards() {
    for (const auto& character : stick) {
        if (!character) continue;
        character->guarding = nullptr;
        character->guardedFrom = nullptr;
    }
}

// The pairs are dissolved when evalGuard has run down from 1 and then rebuilt at one pair per
// call, so a full set takes several frames. While hadBall is -1 they are cleared on every call and
// none are made.
void Game::CalcGuards() {
    evalGuard -= deltaTime();
    if (evalGuard <= 0 || hadBall == -1) {
        ResetGuards();
        if (hasBall == -1) {
            for (const auto& character : stick) {
                if (character) character->timerGuard = 0;
            }
        }
        evalGuard = 1;
        if (hadBall == -1) return;
    }
    CalcGuard();
}

// The attacking side is that of hadBall, not hasBall, so marking goes on while a pass is in the
// air. A call makes at most one new pair.
void Game::CalcGuard() {
    const Stick* lastHolder = StickAt(hadBall);
    if (!lastHolder) return;
    const TeamSide attackers = lastHolder->teamSide;
    const auto defender = [&](const Stick& character) {
        return character.active && character.teamSide != attackers;
    };
    const auto attacker = [&](const Stick& character) {
        return character.active && character.teamSide == attackers;
    };

    // An unguarded ball holder comes before all other pairs and may take a defender who already
    // marks someone else. That attacker becomes free and waits for a later call.
    if (Stick* holder = HasBall(); holder && !holder->guardedFrom) {
        Stick* nearest = nullptr;
        float best = 999;
        for (int32_t i = 0; i < stickCount; ++i) {
            Stick* character = StickAt(i);
            if (!character || !defender(*character)) continue;
            const float d = dist2Sticks(*character, *holder);
            if (d < best) {
                best = d;
                nearest = character;
            }
        }
        if (nearest) {
            // He leaves the attacker he marked.
            if (nearest->guarding && nearest->guarding.Get() != holder)
                nearest->guarding->guardedFrom = nullptr;
            nearest->guarding = holder;
            holder->guardedFrom = nearest;
        }
        return;
    }

    // The closest free pair wins. With guard A at 2 from X and 3 from Y, and guard B at 1 from X
    // and 5 from Y, this call pairs B with X and the next one A with Y.
    Stick* bestDefender = nullptr;
    Stick* bestAttacker = nullptr;
    float best = 999;
    for (int32_t i = 0; i < stickCount; ++i) {
        Stick* guard = StickAt(i);
        if (!guard || !defender(*guard) || guard->guarding || guard->defend != 0 || !guard->CanRun())
            continue;
        for (int32_t j = 0; j < stickCount; ++j) {
            Stick* marked = StickAt(j);
            if (!marked || !attacker(*marked) || marked->guardedFrom || !marked->CanRun()) continue;
            const float d = dist2Sticks(*guard, *marked);
            if (d < best) {
                best = d;
                bestDefender = guard;
                bestAttacker = marked;
            }
        }
    }
    if (bestDefender) {
        bestDefender->guarding = bestAttacker;
        bestAttacker->guardedFrom = bestDefender;
    }
}

// Keeps one defender between the ball holder and the basket. defend serves as both flag and clock:
// 0 means not defending, and above 0 it grows by the frame time.
void Game::DefendBasketPath() {
    Stick* holder = HasBall();
    if (!holder) return;
    holder->defend = 0;
    const float holderToBasket = distToBasket(holder->KI);
    Stick* chosen = nullptr;
    float best = 999;
    for (int32_t i = 0; i < stickCount; ++i) {
        Stick* character = StickAt(i);
        if (!character || !character->active || character->teamSide == holder->teamSide ||
            !character->CanRun())
            continue;
        // Only a player strictly nearer to that basket than the holder can stand in his path.
        if (distToOwnBasket(i) >= holderToBasket) continue;
        float score = dist2Sticks(*character, *holder);
        // The current defender gets a bonus of half a BLOCKX, so another player must be closer by
        // more than that to take over. Without it two defenders at similar distances could swap
        // from frame to frame.
        if (character->defend != 0) score -= 0.5f * BLOCKX;
        if (score < best) {
            best = score;
            chosen = character;
        }
    }
    if (!chosen || HasCtrl(chosen)) return;
    if (chosen->defend == 0) {
        // Clears everyone before the new defender starts, so two players do not hold the role
        // together. If AIDoDefend refuses, nobody defends until a later call.
        for (const auto& character : stick) {
            if (!character) continue;
            character->defend = 0;
            character->dontRun = false;
        }
        if (!chosen->AIDoDefend()) return;
    }
    chosen->defend += deltaTime();
}

// Compares where players are heading, not where they stand, and moves the targets apart along x
// only. Later pairs see targets that earlier pairs have already moved.
void Game::AvoidDoublePositions() {
    if (isTutor || intro != 0 || isTrophyAwardVisible || kickoff != 0 || penalty != TeamSide::NotSet) return;
    const bool passingAround = fakeUser && fakeUser->attackPlayerPassingAround;
    const float reach = BLOCKX * (isGameRunningCached ? 0.65f : 0.75f);
    const float shift = isGameRunningCached ? 1.0f : -1.0f;
    const auto isKey = [&](const Stick& character) {
        return character.KI == hasBall || character.KI == getBall || HasCtrl(&character);
    };
    const int32_t count = std::min(stickCount, static_cast<int32_t>(stick.size()));
    for (int32_t i = 0; i < count; ++i) {
        Stick* first = StickAt(i);
        if (!first || !first->active || first->throwin != 0) continue;
        for (int32_t j = i + 1; j < count; ++j) {
            Stick* second = StickAt(j);
            if (!second || !second->active || second->throwin != 0) continue;
            if (passingAround && (i == hasBall || j == hasBall)) continue;
            if (distance(first->runTo.x, first->runTo.z, second->runTo.x, second->runTo.z) >= reach) continue;
            // Between two ordinary players, those on the defense side each give way by a quarter
            // of BLOCKX in opposite directions, half a BLOCKX in total if both move. The direction
            // flips outside open play.
            if (!isKey(*first) && !isKey(*second)) {
                if (first->IsOnDefenseSide()) first->runTo.x -= 0.25f * BLOCKX * shift;
                if (second->IsOnDefenseSide()) second->runTo.x += 0.25f * BLOCKX * shift;
                continue;
            }
            // The player with the ball, due to receive it or under control keeps his target. If
            // both qualify, the one with the lower index keeps it and the other is placed half a
            // BLOCKX toward the side of his own base.
            Stick& keeps = isKey(*first) ? *first : *second;
            Stick& moves = isKey(*first) ? *second : *first;
            moves.runTo.x = keeps.runTo.x + 0.5f * BLOCKX * SignOf(moves.basePos.x);
        }
    }
}

// Unless forced, the target is the base plus a random offset of up to a fifth of BLOCKX per axis.
// A present target within BLOCKX on both axes stays, which keeps repeated calls from making the
// player twitch. Forced calls set the exact base position.
void Game::RunToBase(int32_t who, bool forceSet) {
    Stick* character = StickAt(who);
    if (!character) return;
    const float jitter = forceSet ? 0 : 0.2f * BLOCKX;
    const float x = character->basePos.x + RandomRange(-jitter, jitter);
    const float z = character->basePos.z + RandomRange(-jitter, jitter);
    if (!forceSet && std::abs(character->runTo.x - x) <= BLOCKX && std::abs(character->runTo.z - z) <= BLOCKX)
        return;
    character->runTo = {x, 0, z};
}

// Answers true once per check time, on the first call at or after it, so a frame that jumps past
// the exact moment still fires. Resetting timer alone does not rearm it; ResetCheckedTimes does.
bool Game::TimerReached(float check) {
    // Times are told apart by hundredths: 1.501 and 1.504 both become 150, so the second would
    // count as already done.
    const auto key = static_cast<int32_t>(std::nearbyint(check * 100));
    if (std::find(timeChecked.begin(), timeChecked.end(), key) != timeChecked.end() || check > timer)
        return false;
    timeChecked.push_back(key);
    return true;
}

}  // namespace courtrover
