// The team AI: the decisions of every character the user does not control.

#include <array>

#include "engine/core/Random.h"
#include "engine/core/ScratchVector.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "framework/GameProfile.h"
#include "match/Ball.h"
#include "match/BrainCanvas.h"
#include "match/FakeUser.h"
#include "match/Stick.h"

namespace courtrover {

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Mathf::Abs;
// Positions are measured in these units: x runs from basket to basket in BLOCKX, z runs across the
// court in BLOCKZ. Weights, timers and chances below are plain numbers without these units.
constexpr float BLOCKX = Game::BLOCKX;
constexpr float BLOCKZ = Game::BLOCKZ;
// Random picks of a team-mate give up after this many draws (a team without one).
constexpr int32_t kMaxDraws = 1000;

// The ball holder's dribble directions (toward the attacked basket, sideways), tried in this order.
constexpr std::array<Vector2, 16> kDribbleCandidates{{{30, 0},
                                                      {29, 5},
                                                      {29, -5},
                                                      {26, 10},
                                                      {26, -10},
                                                      {22, 15},
                                                      {22, -15},
                                                      {17, 21},
                                                      {17, -21},
                                                      {10, 27},
                                                      {10, -27},
                                                      {0, 30},
                                                      {0, -30},
                                                      {-22, 15},
                                                      {-22, -15},
                                                      {-30, 0}}};

// The bot's behaviour values; the middle of their range without a bot.
struct Behaviour {
    // BehaviourOf fills this struct by position, so a field moved or inserted here must be moved
    // or inserted in its return list too.
    float defending = 0.5f, running = 0.5f, passing = 0.5f, shooting = 0.5f;
    bool offensivePass = false, checkPassPath = true, pressing = false;
};

// Takes a snapshot of the bot's values at the time of the call. A null game or a game without a
// bot gives the defaults, so callers need no check of their own.
Behaviour BehaviourOf(const Game* game) {
    const FakeUser* bot = game ? game->fakeUser.Get() : nullptr;
    if (!bot) return {};
    return {bot->behaviourDefending,       bot->behaviourRunning,  bot->behaviourPassing,
            bot->behaviourShooting,        bot->NextPassOffensive, bot->NextPassCheckPassPath,
            bot->attackPlayerPassingAround};
}

// The point d from p toward q; q itself when it is nearer than d.
Vector3 Toward(Vector3 p, Vector3 q, float d) {
    // The distance is taken on x and z alone; returning q here keeps a short way from being
    // overshot.
    if (Game::distance(p.x, p.z, q.x, q.z) <= d) return q;
    return Game::MoveDirection(p, q, d);
}

// Zero counts as positive, so the result is never 0 and a player exactly on the centre line still
// gets a side.
float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

// Demo mode lets Team1 defend closely in RunDefender and try steals and blocks in
// AIDoBlockJumpOrSteal; otherwise those are left to Team2.
bool DemoMode(const Stick& who) {
    return who.gp && who.gp->demo;
}

}  // namespace

// The sign of x toward the attacked basket. Multiplying an x by it gives progress up the court for
// either team: with side 1, Team1 attacks toward -x, so x = -3 becomes +3. Without a game the side
// counts as -1.
float Stick::AttackDirection() const {
    const float side = game ? static_cast<float>(game->side) : -1.0f;
    return teamSide == TeamSide::Team1 ? -side : side;
}

Vector3 Stick::OwnBasket() const {
    return {-Game::BASKETX * AttackDirection(), 0, 0};
}

// Visits the filled slots of one team, the caller himself included when it is his own; visitors
// that mean team-mates must skip "this".
template <class Visit>
void Stick::ForEachOnCourt(bool ownTeam, Visit visit) const {
    if (!game) return;
    // Team1 holds the slots from 0 and Team2 those from stickCountTeam. The comparison picks the
    // first block for Team1 asking for its own side and for Team2 asking for its opponents.
    const bool firstTeam = (teamSide == TeamSide::Team1) == ownTeam;
    const int32_t first = firstTeam ? 0 : game->stickCountTeam;
    for (int32_t i = first; i < first + game->stickCountTeam; ++i) {
        if (Stick* other = game->StickAt(i)) visit(*other);
    }
}

// ---- running without the ball ----

bool Stick::RunDefender() {
    // Places an active defender on the line from the ball holder to the own basket. False means
    // that he has no such duty or nobody holds the ball, and AIRunNoBall goes on with its other
    // cases. The game must exist, which AIRunNoBall checks first.
    const Stick* holder = game->HasBall();
    if (defend <= 0 || !holder) return false;
    const float w = CalcWinFactor();
    // A low win factor slows the defender down, most of all early in a possession. With agility
    // 0.25 and a win factor of 0, reaction is 0.5 and extra is 4, so the threshold is 4.5 until
    // teamWithBallTimer reaches 4 and 0.5 from then on. A win factor of 1 brings both down to 0.
    const float reaction = Game::ScaleValue(true, attributeAgility(), 0.25f, 0.75f, 0.5f, 0) * (1 - w);
    const float extra = Game::ScaleValue(true, w, 0, 1, 4, 0);
    const float threshold = game->teamWithBallTimer < extra ? reaction + extra : reaction;
    Vector3 target;
    // Team1 outside demo mode always keeps the looser distance of 2 BLOCKX below, however long it
    // has defended.
    if ((teamSide == TeamSide::Team2 || DemoMode(*this)) && defend > threshold) {
        const bool heldLong = game->timeBall > Game::ScaleValue(true, attributeAgility(), 0, 1, 2, 1);
        target = Toward(holder->pos3d, OwnBasket(), heldLong ? Game::DISTDEFEND : BLOCKX);
    } else {
        target = Toward(holder->pos3d, OwnBasket(), 2 * BLOCKX);
    }
    // Only x is limited; z stays on the line between the holder and the basket.
    target.x = engine::Mathf::Clamp(target.x, -Game::RUNMAXX, Game::RUNMAXX);
    runTo = target;
    return true;
}

// Moves runTo to the player's base position, shifted along the court with the ball. The shift is
// at most half of 10 BLOCKX: with the ball at the far end of the attacking half, a defending team
// stands 5 BLOCKX further up.
void Stick::RunToFormation(bool offence) {
    const float a = AttackDirection();
    const float ballAhead = (ball ? ball->x() : 0) * a;
    const Vector3 base = offence ? basePosOff : basePos;
    // On defence the team moves up as the ball goes into its attacking half; on offence it drops back
    // while the ball is in its own half.
    const float shift = offence ? Game::ScaleValue(true, ballAhead, -Game::HALFX, 0, -0.5f, 0)
                                : Game::ScaleValue(true, ballAhead, 0, Game::HALFX, 0, 0.5f);
    const float x = base.x + BLOCKX * 10 * shift * a;
    // Small changes are ignored on each axis separately, so the target doesn't creep with every
    // movement of the ball.
    if (Abs(x - runTo.x) > 0.2f * BLOCKX) runTo.x = x;
    if (Abs(base.z - runTo.z) > 0.2f * BLOCKZ) runTo.z = base.z;
}

// A cycle driven by timerRunFree: up to 1 it picks a point, from 1 to 2.5 it runs there, after
// that it starts over. With an interval of 0.4 from 0, the timer reaches 1.2 on the third call,
// the next four calls run, and the one after them resets.
void Stick::RunFree(float interval) {
    const float a = AttackDirection();
    int32_t running = 0;
    // The count includes the player himself. No new run starts while two or more of the team are
    // already under way, which keeps the others in formation.
    ForEachOnCourt(true, [&](const Stick& mate) {
        if (mate.timerRunFree >= 1 || Game::distToRunTo(mate) > BLOCKX) ++running;
    });
    if (running <= 1 && timerRunFree <= 1 && Game::distToPos(*this, basePosOff) < BLOCKX) {
        timerRunFree += interval;
        const float h = game->distToBasket(KI);
        Vector3 point;
        // The point depends on where the ball holder's team stands: a central player whose base is
        // near midcourt cuts in on the holder's side while this player is still outside the arc,
        // and inside the arc he moves along his own base's side.
        if (h > Game::DIST3POINTER && Abs(basePosOff.x) < 4 * BLOCKX && basePosOff.z == 0) {
            const Stick* holder = game->HasBall();
            point = {7 * BLOCKX * a, 0,
                     BLOCKZ * Game::RandomRange(0, 2) * Sign(holder ? holder->pos3d.z : 0)};
        } else if (h < Game::DIST3POINTER) {
            point = {4 * BLOCKX * a, 0, BLOCKZ * Game::RandomRange(1, 2) * Sign(basePosOff.z)};
        } else {
            point = {basePosOff.x - 2 * BLOCKX * a, 0, 0.75f * basePosOff.z};
        }
        // Keeps the point at least 2.5 BLOCKX inside the attacking half. It therefore never equals
        // Vector3::Zero(), which AIRunNoBall reads as "no free run chosen".
        if (point.x * a < 2.5f * BLOCKX) point.x = 2.5f * BLOCKX * a;
        point.x = engine::Mathf::Clamp(point.x, -Game::HALFX, Game::HALFX);
        point.z = engine::Mathf::Clamp(point.z, -Game::HALFZ, Game::HALFZ);
        runFreeTo = point;
    } else if (timerRunFree >= 1 && timerRunFree < 2.5f) {
        timerRunFree += interval;
        // RunToFormation has just written the formation target, so the free point has to be set
        // again on each call of this phase.
        runTo = runFreeTo;
    } else if (timerRunFree >= 2.5f) {
        // The random restart value keeps team-mates from beginning their next runs in step.
        timerRunFree = Game::RandomRange(-0.5f, 0.5f);
        runFreeTo = Vector3::Zero();
    }
}

// Picks runTo for a player without the ball. Pressing and active defending are handled on every
// call; marking, formation and free runs wait for the evaluation interval.
void Stick::AIRunNoBall() {
    if (!game) return;
    const Behaviour bot = BehaviourOf(game.Get());
    // True only with a guarded opponent, so the later uses of "guarding" behind this flag need no
    // null check. Agility 0.25 needs a timerGuard above 0.5, agility 0.7 only one above 0.1.
    const bool reacted = guarding && defend == 0 &&
                         timerGuard > Game::ScaleValue(true, attributeAgility(), 0.25f, 0.7f, 0.5f, 0.1f);
    if (bot.pressing && guarding && guarding->hasBall() && ball) {
        runTo = {ball->x(), 0, ball->z()};
        return;
    }
    if (RunDefender()) return;

    const float interval = Game::ScaleValue(false, attributeSpeed(), 0, 1, 0.4f, 0.2f);
    // Speed 0 decides every 0.4, speed 1 every 0.2. A guard who has reacted to an opponent with
    // the ball skips the wait.
    if (!(timerEvalRun > interval || (reacted && guarding->hasBall()))) return;
    // Clearing the sprint timer as well opens the next decision window of AIDoSprint.
    timerEvalRun = timerEvalSprint = 0;
    dontWalk = false;
    const Stick* lastHolder = game->HadBall();
    if (!lastHolder) return;
    // The side is judged by HadBall and not by HasBall, so the formation can still be chosen when
    // nobody holds the ball.
    const bool offence = lastHolder->teamSide == teamSide;

    // Personal marking applies once the guarded opponent stands in the other half than his
    // defensive base position; until then the formation covers him.
    if (!offence && reacted && (guarding->pos3d.x < 0) != (guarding->basePos.x < 0)) {
        Vector3 target =
            Toward(guarding->pos3d, OwnBasket(), guarding->hasBall() ? Game::DISTDEFEND : BLOCKX);
        // Already beside the opponent, the player aims 0.3 BLOCKZ nearer to the middle of the
        // court than he is, instead of running onto the same spot.
        if (Abs(pos3d.x - guarding->pos3d.x) < 0.2f * BLOCKX &&
            Abs(pos3d.z - guarding->pos3d.z) < 0.3f * BLOCKZ)
            target.z = guarding->pos3d.z - Sign(guarding->pos3d.z) * 0.3f * BLOCKZ;
        runTo = target;
        return;
    }

    RunToFormation(offence);
    if (!offence) {
        runFreeCorrectionZ = 0;
        return;
    }
    // Evades opponents only while no free run is chosen and the player is not yet deep in the
    // attacking half.
    if (runFreeTo == Vector3::Zero() && pos3d.x * AttackDirection() <= 2.5f * BLOCKX) {
        runFreeCorrectionZ = 0;
        const Stick* above = nullptr;
        const Stick* below = nullptr;
        float closeAbove = 0, closeBelow = 0;
        ForEachOnCourt(false, [&](const Stick& opponent) {
            // An opponent matters within 1 BLOCKX along the court and 2 BLOCKZ across it. The
            // nearest across on each side wins, and one at exactly the same z counts for neither
            // side.
            if (!opponent.CanRun() || Abs(opponent.pos3d.x - pos3d.x) >= BLOCKX) return;
            const float dz = opponent.pos3d.z - pos3d.z;
            const float closeness = 2 * BLOCKZ - Abs(dz);
            if (dz > 0 && dz < 2 * BLOCKZ && closeness > closeAbove)
                above = &opponent, closeAbove = closeness;
            if (dz < 0 && dz > -2 * BLOCKZ && closeness > closeBelow)
                below = &opponent, closeBelow = closeness;
        });
        // Between two opponents he takes the middle: with them at z of 3 and 1 BLOCKZ the target
        // is 2, and a formation z of 1.5 leaves a correction of 0.5.
        if (above && below) {
            const float z = (above->pos3d.z + below->pos3d.z) / 2;
            runFreeCorrectionZ = z - runTo.z;
            runTo.z = z;
        } else if (above) {
            runTo.z = above->pos3d.z - closeAbove;
            runFreeCorrectionZ = -closeAbove;
        } else if (below) {
            runTo.z = below->pos3d.z + closeBelow;
            runFreeCorrectionZ = closeBelow;
        }
        runTo.z = engine::Mathf::Clamp(runTo.z, -0.98f * Game::HALFZ, 0.98f * Game::HALFZ);
    } else if (game->HasBall()) {
        RunFree(interval);
    }
}

// ---- running with the ball ----

float Stick::RunWithBallInterval() const {
    // Running 0 gives 0.8 and running 0.75 gives 0.3. AIDoSprint sets timerEvalRun relative to
    // this value, so both must use the same function.
    return Game::ScaleValue(true, BehaviourOf(game.Get()).running, 0, 0.75f, 0.8f, 0.3f);
}

// Decides between shot, pass and dribble. The random draws and the brain weights are renewed on
// each call, but a result other than None needs timerEvalRun to have reached the interval.
Stick::PassOrShot Stick::AIRunWithBall() {
    if (!game || !ball) return PassOrShot::None;
    const Behaviour bot = BehaviourOf(game.Get());
    const float a = AttackDirection();
    const float h = game->distToBasket(KI);
    const float r1 = Game::RandomValue();
    const float r2 = Game::RandomValue();
    // With shooting 0.5 this holds in 37.5% of the calls. Keen players, and anyone within 3 BLOCKX
    // of the basket, may shoot in half of the calls, others in a fifth.
    const bool keen = r1 <= 0.75f * bot.shooting;
    bool shootAllowed = (keen || h < 3 * BLOCKX) ? r2 <= 0.5f : r2 <= 0.2f;
    // No shot from level with or behind the basket, nor from almost under it.
    shootAllowed = shootAllowed && Abs(ball->x()) < Game::BASKETX + Game::BALL_D && h > 0.75f * BLOCKX;
    bool threeOption =
        Game::RandomValue() < 0.5f && h > Game::DIST3POINTER && h < Game::DIST3POINTER + BLOCKX;
    bool standStill = Game::RandomValue() <= 0.2f;
    const float interval = RunWithBallInterval();

    bool laneClear = Abs(pos3d.z) < 4 * BLOCKZ;
    ForEachOnCourt(true, [&](const Stick& mate) {
        if (&mate != this && mate.CanRun() && (mate.pos3d.x - pos3d.x) * a > BLOCKX &&
            Abs(mate.pos3d.z) < 2.5f * BLOCKZ)
            laneClear = false;
    });
    int32_t ahead = 0;
    ForEachOnCourt(false, [&](const Stick& opponent) {
        if ((opponent.pos3d.x - pos3d.x) * a > 0) ++ahead;
    });
    // A free drive needs a central position, no team-mate waiting ahead in the middle and at most
    // one opponent further up the court.
    const bool freeDrive = laneClear && ahead <= 1;
    bool longShot = false;
    if (!freeDrive) {
        if (keen) {
            // Raising the timer to half the interval brings the decision forward without forcing
            // it at once.
            timerEvalRun = engine::Mathf::Max(timerEvalRun, interval / 2);
            longShot = true;
        }
    } else {
        // On a free drive he goes for the basket: no pause, no waiting for a three, and a shot
        // only from dunking distance.
        timerEvalRun = engine::Mathf::Max(timerEvalRun, interval / 2);
        standStill = threeOption = false;
        shootAllowed = h < Game::DISTDUNK;
    }

    bool passAhead = false;
    // Stuck in his own half, he marks reachable team-mates ahead with the full weight. A weight of
    // 0, as AIPassTo gives for a blocked path, rules a team-mate out here, so this builds on the
    // weights set before.
    if (pos3d.x * a < 0 && game->timeBall > 0.75f) {
        ForEachOnCourt(true, [&](const Stick& mate) {
            if (&mate == this || !mate.CanRun() || GetBrainWeight(mate.KI) == 0) return;
            if ((mate.pos3d.x - pos3d.x) * a > BLOCKX && Game::dist2Sticks(*this, mate) < 4 * BLOCKX) {
                SetBrainWeight(mate, 1);
                passAhead = true;
            }
        });
    }
    bool passArc = false;
    // Under pressure near the arc, team-mates in the ring up to 1 BLOCKX outside the three-point
    // line get the full weight.
    if ((!laneClear || ahead >= 1) && h < BLOCKX + Game::DIST3POINTER) {
        ForEachOnCourt(true, [&](const Stick& mate) {
            if (&mate == this || !mate.CanRun() || GetBrainWeight(mate.KI) == 0) return;
            const float mateH = game->distToBasket(mate.KI);
            if (mateH > Game::DIST3POINTER && mateH < Game::DIST3POINTER + BLOCKX) {
                SetBrainWeight(mate, 1);
                passArc = true;
            }
        });
    }

    // The order below is the priority: a pass out of the own half, a shot at the end of the
    // period, a normal shot, a pass to the arc, waiting for a three, then dribbling.
    const bool due = timerEvalRun >= interval;
    if (due && passAhead) return PassOrShot::Pass;
    if (due && game->TimeLeftThisPeriod() < 1.5f * game->timeStep && h < 6 * BLOCKX &&
        Game::RandomValue() < 0.5f)
        return PassOrShot::Shot;
    const float shotRange = longShot ? BLOCKX + Game::DIST3POINTER : 3 * BLOCKX;
    if (due && shootAllowed && h < shotRange) {
        if (laneClear && ahead < 2) return PassOrShot::Shot;
        // The pass instead of a contested shot is taken only when the brain offers a target.
        if (game->timeShot > 12 && Game::RandomValue() < 0.75f * bot.shooting &&
            GetPassTargetFromBrain() != -1)
            return PassOrShot::Pass;
        return PassOrShot::Shot;
    }
    if (!freeDrive && passArc && due && game->timeBall > 0.5f + Game::RandomValue()) return PassOrShot::Pass;
    if (!freeDrive && due && threeOption) {
        // Keeps the current run for another half interval and then decides again.
        timerEvalRun = interval / 2;
        return PassOrShot::None;
    }
    // With no open direction left, the ball is passed.
    if (due) return DribbleDirection(standStill) ? PassOrShot::None : PassOrShot::Pass;
    return PassOrShot::None;
}

// Tries the fan of directions in order and takes the first one with enough room. On success runTo,
// shiftZ and dontRun are set; on failure runTo stays as it was. The timers restart either way.
bool Stick::DribbleDirection(bool standStill) {
    timerEvalRun = timerEvalSprint = 0;
    const float a = AttackDirection();
    const float running = BehaviourOf(game.Get()).running;
    std::array<Vector2, kDribbleCandidates.size()> candidates = kDribbleCandidates;
    if (pos3d.x * a > 4.5f * BLOCKX && Abs(pos3d.z) > BLOCKZ) {
        // Deep and wide: the fan turns toward the middle.
        float angle = (pos3d.x * a > 7 * BLOCKX ? 60.0f : 30.0f) * engine::Mathf::Deg2Rad;
        // On the positive side the angle is turned, so the straight candidate (30, 0) at 30
        // degrees becomes about (26, -15), toward the middle.
        if (pos3d.z > 0) angle = -angle;
        const float c = engine::Mathf::Cos(angle), s = engine::Mathf::Sin(angle);
        for (Vector2& candidate : candidates)
            candidate = {candidate.x * c + candidate.y * s, candidate.x * s - candidate.y * c};
    } else {
        // The present sideways movement tilts the fan, which avoids abrupt turns. The sideways
        // sign is flipped for z above 0, so of each pair the direction toward the middle is tried
        // first.
        const float g = 0.25f * BLOCKZ * runDir.y;
        for (Vector2& candidate : candidates)
            candidate.y = pos3d.z > 0 ? g - candidate.y : candidate.y + g;
    }

    const Vector2* chosen = nullptr;
    for (const Vector2& candidate : candidates) {
        // The probe for (30, 0) lies 1.5 BLOCKX ahead, half as far as the run target set at the
        // end.
        const Vector3 step{0.05f * BLOCKX * candidate.x * a, 0, 0.05f * BLOCKZ * candidate.y};
        if ((pos3d.x + 0.8f * step.x) * a > 8.5f * BLOCKX || Abs(pos3d.z + step.z) > 4.5f * BLOCKZ) continue;
        float clearance = 999;
        for (const float part : {0.6f, 1.0f}) {
            const Vector3 probe = pos3d + step * part;
            ForEachOnCourt(false, [&](const Stick& opponent) {
                if (!opponent.CanRun()) return;
                const float toProbe = Game::distToPos(opponent, probe);
                // Opponents he would move away from don't count, even when close. If none counts,
                // clearance stays at 999 and the direction is open.
                if (toProbe < Game::dist2Sticks(opponent, *this))
                    clearance = engine::Mathf::Min(clearance, toProbe);
            });
        }
        if (clearance > 0.7f * BLOCKX) {
            chosen = &candidate;
            break;
        }
    }
    if (!chosen) return false;

    // Sideways past the nearest defender just ahead.
    float below = 999, above = 999;
    ForEachOnCourt(false, [&](const Stick& opponent) {
        const float inFront = (opponent.pos3d.x - pos3d.x) * a;
        // With running at 0.5 this covers defenders from just behind him to 0.75 BLOCKX ahead.
        if (!opponent.CanRun() || inFront <= -0.1f * BLOCKX || inFront >= BLOCKX * (running + 0.25f)) return;
        const float d = Game::dist2Sticks(opponent, *this);
        if (opponent.pos3d.z < pos3d.z)
            below = engine::Mathf::Min(below, d);
        else
            above = engine::Mathf::Min(above, d);
    });
    const float reach = BLOCKZ * Game::ScaleValue(false, running, 0, 1, 1, 2);
    // Steps away from the nearer side; defenders equally near on both sides cancel the shift.
    shiftZ = above < below && above < reach ? -BLOCKZ : below < above && below < reach ? BLOCKZ : 0;
    shiftZ *= Game::ScaleValue(false, running, 0, 1, 0.5f, 1.5f);
    // A shift against the chosen direction is dropped, as it would undo the side just found open.
    if (shiftZ != 0 && Sign(shiftZ) != Sign(chosen->y)) shiftZ = 0;

    runTo = {pos3d.x + BLOCKX * chosen->x * a * 0.1f, 0, pos3d.z + BLOCKZ * chosen->y * 0.1f + shiftZ};
    dontRun = standStill;
    return true;
}

// ---- passing ----

void Stick::AIPassTo() {
    if (!game) return;
    const Behaviour bot = BehaviourOf(game.Get());
    const float a = AttackDirection();
    // Only opponents block the probes.
    thread_local engine::ScratchVector<engine::SphereCollider*> switchedOffKept;
    auto switchedOff = switchedOffKept.Borrow();
    // The passer's and team-mates' colliders are switched off for the probes. Only those that were
    // enabled are noted, so the loop at the end doesn't enable others; a return before that loop
    // would leave them off.
    ForEachOnCourt(true, [&](Stick& mate) {
        if (mate.basicCollider && mate.basicCollider->Enabled()) {
            mate.basicCollider->SetEnabled(false);
            switchedOff->push_back(mate.basicCollider.Get());
        }
    });
    const bool nearArc = game->IsNear3PointLine(KI, 2);
    ForEachOnCourt(true, [&](Stick& mate) {
        if (&mate == this || !mate.CanRun()) return;
        const float d = Game::dist2Sticks(*this, mate);
        const bool behind = (mate.pos3d.x - pos3d.x) * a < 0;
        float weight = 0;
        if (IsPassPathFree(mate.KI)) {
            // A free path starts at 0.5, or 0.6 from a guard to another role; a blocked one stays
            // at 0. Example: away from the arc, a team-mate 2 BLOCKX behind a passer moving mostly
            // sideways gets 0.5 - 0.2 = 0.3, halved by the distance to 0.15.
            weight = role() == PlayerRole::Guard && mate.role() != PlayerRole::Guard ? 0.6f : 0.5f;
            if (!nearArc) {
                if (!behind) {
                    weight += 0.1f;
                } else {
                    weight -= 0.2f;
                    if (Abs(runDir.x) > Abs(runDir.y)) weight -= 0.2f;
                }
            }
            if (d < BLOCKX)
                weight = 0;
            else if (d < 1.5f * BLOCKX)
                weight -= 0.3f;
            if (behind) weight *= 1 - d / (4 * BLOCKX);
        }
        // An offensive pass favours far team-mates ahead, otherwise near ones are favoured. Values
        // outside 0 to 1 are cut by SetBrainWeight.
        if (!behind) weight *= bot.offensivePass ? d / Game::HALFX : 1 - d / Game::HALFX;
        SetBrainWeight(mate, weight);
    });
    for (engine::SphereCollider* collider : switchedOff)
        collider->SetEnabled(true);
}

// Probes a capsule along the pass and a sphere around the landing point. It expects the own team's
// colliders to be off, as AIPassTo arranges; otherwise they can block the path too.
bool Stick::IsPassPathFree(int32_t passTo) {
    const Stick* receiver = game ? game->StickAt(passTo) : nullptr;
    if (!receiver) return false;
    const float a = AttackDirection();
    const float d = Game::dist2Sticks(*this, *receiver);
    const float radius = basicCollider ? basicCollider->Radius() : 0;
    const float y =
        basicCollider ? basicCollider->GetTransform().TransformPoint(basicCollider->Center()).y : pos3d.y;
    Vector3 start = Game::MoveDirection(pos3d, receiver->pos3d, radius);
    Vector3 end = Game::MoveDirection(receiver->pos3d, pos3d, radius);
    start.y = end.y = y;
    Vector3 landing = receiver->pos3d;
    // The landing point leads the receiver toward the attacked basket: nothing at 1 BLOCKX, up to
    // 0.2 BLOCKX for a pass of 5 BLOCKX.
    landing.x += Game::ScaleValue(true, d, BLOCKX, 5 * BLOCKX, 0, 0.2f * BLOCKX) * a;
    landing.y = y;

    // A Team2 bot that doesn't check its passes treats the path to any existing receiver as free.
    const bool unchecked = teamSide == TeamSide::Team2 && !BehaviourOf(game.Get()).checkPassPath;
    bool free = true;
    if (!unchecked) {
        // Brings the physics scene up to date with the moved transforms before it is queried.
        engine::Physics::SyncTransforms();
        const auto triggers = engine::QueryTriggerInteraction::Collide;
        free = !engine::Physics::CheckCapsule(start, end, 0.2f * BLOCKX, basicColliderLayerMask, triggers) &&
               !engine::Physics::CheckSphere(landing, 0.6f * BLOCKX, basicColliderLayerMask, triggers);
    }
    if (passTo >= 0 && static_cast<size_t>(passTo) < debugLinesStart.size()) {
        const auto slot = static_cast<size_t>(passTo);
        debugLinesStart[slot] = {Vector3(start.x, 0.1f, start.z),
                                 Vector3(receiver->pos3d.x, 0.1f, receiver->pos3d.z)};
        debugLinesEnd[slot] = {Vector3(end.x, 0.1f, end.z), Vector3(landing.x, 0.1f, landing.z)};
        debugLineWidth1 = unchecked ? 0.1f : 0.2f * BLOCKX;
        debugLineWidth2 = unchecked ? 0.1f : 0.6f * BLOCKX;
    }
    return free;
}

float Stick::GetBrainWeight(int32_t forStick) const {
    for (const BrainBehaviour& option : brainBehaviours)
        if (option.stickChild && option.stickChild->KI == forStick) return option.weight;
    // A stick without an option gives the same 0 as one that was ruled out.
    return 0;
}

// Limits the weight to 0 to 1, clears the selection and refreshes the node if there is one. A
// stick without an option is ignored.
void Stick::SetBrainWeight(const Stick& forStick, float weight) {
    for (BrainBehaviour& option : brainBehaviours) {
        if (option.stickChild.Get() != &forStick) continue;
        option.weight = engine::Mathf::Clamp01(weight);
        option.selected = false;
        if (option.node) option.node->UpdateBehaviourNode(option);
    }
}

void Stick::AIPassNoTarget(float& x, float& z, [[maybe_unused]] float dir) const {
    // The passer's own position is the fallback when no team-mate is found.
    x = pos3d.x;
    z = pos3d.z;
    if (!game) return;
    const int32_t first = teamSide == TeamSide::Team1 ? 0 : game->stickCountTeam;
    if (game->stickCountTeam < 2) return;
    for (int32_t draw = 0; draw < kMaxDraws; ++draw) {
        const Stick* mate = game->StickAt(engine::Random::Range(first, first + game->stickCountTeam));
        if (!mate || mate == this) continue;
        x = mate->pos3d.x;
        z = mate->pos3d.z;
        return;
    }
}

float Stick::AIActionPower() const {
    return game ? 0.25f * game->timeBall : 0;
}

// ---- shots and free throws ----

void Stick::AIShotStart() {
    // The timing error is drawn once per shot and then kept. With shooting 0.5 and a win factor of
    // 0 it lies within 0.75 * 0.25 = 0.1875 either way; better shooters and a higher win factor
    // narrow it.
    AIshotDelay = Game::RandomRange(-1, 1) * (1.25f - BehaviourOf(game.Get()).shooting) *
                  (0.1f + 0.15f * (1 - CalcWinFactor()));
}

void Stick::AIDunkStart() {
    AIShotStart();
}

bool Stick::AIShotRelease() const {
    // A positive AIshotDelay releases early, a negative one late. The 0.25 minimum stops a large
    // error from releasing at once, and shot above 1 releases regardless.
    return (timer > 0.25f && timer + AIshotDelay > Game::BALLBESTSHOT_TIMER) || shot > 1;
}

bool Stick::AIDunkRelease() const {
    // The second condition is the latest moment, so a strongly negative delay can't hold the ball
    // past it.
    return (timer > 0.25f && timer + AIshotDelay > Game::BALLBESTDUNK_TIMER) ||
           timer > Game::BALLDUNKRELEASE_TIMER;
}

bool Stick::AILayUpRelease() const {
    return (timer > 0.25f && timer + AIshotDelay > Game::BALLBESTLAYUP_TIMER) ||
           timer > Game::BALLLAYUPRELEASE_TIMER;
}

Stick::ActionSelected Stick::AIPenaltyStarted() {
    if (!game || !game->fakeUser || game->timer <= game->fakeUser->randomPenalty) return ActionSelected::None;
    // The spread is wider than in AIShotStart: shooting 0.5 and a win factor of 0 give up to 0.3
    // either way.
    AIshotDelay = Game::RandomRange(-1, 1) * (1.5f - BehaviourOf(game.Get()).shooting) *
                  (0.1f + 0.2f * (1 - CalcWinFactor()));
    return ActionSelected::Penalty;
}

int32_t Stick::AIPenaltyRelease() const {
    return timer + AIshotDelay > Game::BALLBESTSHOT_TIMER ? 2 : 0;
}

// ---- tip-off, rebounds and inbounds ----

bool Stick::JumpWhenBallFlew(float minimum, float maximum, float earlyFrom, float lateFrom) {
    if (!game || !ball) return false;
    // An AIJumpDelay of 0 means "not drawn yet". The value is kept over the calls until the ball
    // has flown long enough, then cleared for the next jump.
    if (AIJumpDelay == 0) {
        AIJumpDelay = Game::RandomRange(minimum, maximum);
        const int32_t otherFirst = teamSide == TeamSide::Team1 ? game->stickCountTeam : 0;
        // When the other team needs help, the jump is moved to a 0.1 wide window at the early or
        // late start, in place of the normal range.
        if (game->NeedsHelpToWin(otherFirst, true)) {
            const float from = Game::RandomValue() < 0.5f ? earlyFrom : lateFrom;
            AIJumpDelay = Game::RandomRange(from, from + 0.1f);
        }
    }
    if (ball->flyTime <= AIJumpDelay) return false;
    AIJumpDelay = 0;
    return true;
}

bool Stick::AIKickoffJump() {
    // A win factor of 1 jumps between 0.4 and 0.6, a factor of 0 between 0.3 and 0.7.
    const float loose = 0.1f * (1 - CalcWinFactor());
    return JumpWhenBallFlew(0.4f - loose, 0.6f + loose, 0.3f, 0.6f);
}

bool Stick::AIReboundJump() {
    // A win factor of 1 jumps between 0.1 and 0.2, a factor of 0 between 0 and 0.4.
    const float loose = 1 - CalcWinFactor();
    return JumpWhenBallFlew(0.1f - 0.1f * loose, 0.2f + 0.2f * loose, 0, 0.3f);
}

int32_t Stick::AIKickoffPassTo() const {
    if (!game) return -1;
    const bool first = teamSide == TeamSide::Team1;
    const int32_t one = first ? game->kickoffJumpTeam1PassTo1 : game->kickoffJumpTeam2PassTo1;
    const int32_t two = first ? game->kickoffJumpTeam1PassTo2 : game->kickoffJumpTeam2PassTo2;
    // Must come before the loop, which could never end if both choices equalled KI.
    if (one == KI && two == KI) return -1;
    for (;;) {
        const int32_t pick = Game::RandomValue() < 0.5f ? one : two;
        if (pick != KI) return pick;
    }
}

Stick::ActionSelected Stick::AIThrowinStarted() const {
    if (!game || !game->fakeUser) return ActionSelected::None;
    return game->timer > game->fakeUser->randomThrowin ? ActionSelected::Throwin : ActionSelected::None;
}

int32_t Stick::AIThrowinPassTo() const {
    if (!game || game->stickCountTeam < 2) return -1;
    // The team is taken from the kind of throw-in and not from teamSide.
    const int32_t first = game->throwin == Game::Out::Throwin1 ? 0 : game->stickCountTeam;
    // The accepted distance grows with every draw: 1000 draws reach across the court.
    for (int32_t draws = 1; draws <= kMaxDraws; ++draws) {
        const int32_t pick = engine::Random::Range(first, first + game->stickCountTeam);
        const Stick* mate = game->StickAt(pick);
        if (!mate || mate == this) continue;
        // The first draw accepts up to 4.1 BLOCKZ and the hundredth up to 14, so near team-mates
        // are preferred without being required.
        if (Game::dist2Sticks(*this, *mate) < (4 + 0.1f * static_cast<float>(draws)) * BLOCKZ) return pick;
    }
    return -1;
}

void Stick::AIThrowinNoTarget(float& x, float& z) const {
    const float ballX = ball ? ball->x() : pos3d.x;
    const float ballZ = ball ? ball->z() : pos3d.z;
    x = ballX + 2 * BLOCKX;
    // Aims 1 to 2 BLOCKZ back toward the middle from the side the ball is on.
    z = ballZ + BLOCKZ * Game::RandomRange(1, 2) * (ballZ <= 0 ? 1.0f : -1.0f);
    if (Abs(x) > Game::HALFX) x = 0;
}

// ---- defence and sprints ----

bool Stick::AIDoBlockJumpOrSteal() {
    // True asks for a block jump or a steal and also sends the player at the holder. The cheap
    // exclusions come first, then a random draw, then the reach.
    if (!game) return false;
    if (teamSide == TeamSide::Team1 && !DemoMode(*this)) return false;
    if (teamSide == TeamSide::Team2 && gp && gp->testDontSteal) return false;
    Stick* holder = game->HasBall();
    if (!holder || !CanRun() || poseMode) return false;
    const bool shooting = holder->shot != 0;
    if (shooting) {
        // Gives the shooter a short head start; after that only one player of the team may be in a
        // block jump at a time.
        if (holder->timer < 0.2f) return false;
        bool teamBlocking = false;
        ForEachOnCourt(true, [&](const Stick& mate) { teamBlocking = teamBlocking || mate.isBlockJump(); });
        if (teamBlocking) return false;
    }
    const Behaviour bot = BehaviourOf(game.Get());
    // Defending 0 waits until the ball has been held for 5, defending 0.5 and above shorten this
    // toward 0.5.
    if (game->timeBall <= Game::ScaleValue(false, bot.defending, 0, 0.5f, 5, 0.5f)) return false;
    const float top = game->IsNear3PointLine(holder->KI, 1)
                          ? game->gamePlay.StealBlockMaxProbabilityNear3PointLineInUse()
                          : game->gamePlay.StealBlockMaxProbabilityInUse();
    // The chance applies to each call: 0.01 at defending 0, rising to the configured maximum at
    // defending 1.
    if (Game::RandomValue() >= Game::ScaleValue(false, bot.defending, 0, 1, 0.01f, top)) return false;
    const float reach = shooting ? Game::DISTBLOCKSTART : Game::DISTSTEALSTART;
    if (Game::dist2Sticks(*this, *holder) >= reach) return false;
    runTo = holder->pos3d;
    return true;
}

// Returns true only for the burst near the three-point line; the other sprints just set
// isSprinting.
bool Stick::AIDoSprint() {
    if (!game) return false;
    if (curSpeed == 0) isSprinting = false;
    // Setting timerEvalSprint to 1 below closes this window, so one decision is made until
    // AIRunNoBall or DribbleDirection resets the timer.
    if (isSprinting || sprint < 0.5f || !(timerEvalSprint > 0.1f && timerEvalSprint < 0.999f)) return false;
    const Behaviour bot = BehaviourOf(game.Get());
    const Stick* holder = game->HasBall();
    if (!hasBall() && holder && holder->teamSide != teamSide && (defend > 0 || guarding)) {
        timerEvalSprint = 1;
        if (Game::RandomValue() < Game::ScaleValue(false, attributeAgility(), 0, 1, 0.1f, 0.5f))
            isSprinting = true;
        // Team2 gets a second, independent draw: with agility and defending both 1, the chance of
        // a sprint is 1 - 0.5 * 0.5 = 0.75.
        if (teamSide == TeamSide::Team2 &&
            Game::RandomValue() < Game::ScaleValue(false, bot.defending, 0, 1, 0, 0.5f))
            isSprinting = true;
        return false;
    }
    if (!hasBall()) return false;
    timerEvalSprint = 1;
    if (curSpeed > 0.05f && game->IsNear3PointLine(KI, 1) && sprint > 0.8f &&
        Game::RandomValue() < Game::ScaleValue(false, bot.running, 0, 1, 0, 0.25f)) {
        isSprinting = true;
        return true;
    }
    if (Game::RandomValue() < Game::ScaleValue(false, bot.running, 0, 1, 0, 0.5f)) {
        isSprinting = true;
        // The next run decision after a short while rather than at once.
        timerEvalRun = RunWithBallInterval() - Game::ScaleValue(false, bot.running, 0, 1, 0.4f, 0.05f);
    }
    return false;
}

bool Stick::AINeedsSprintHelp() const {
    if (!game || !hasBall() || hasCtrl() || !game->NeedsHelpToWin(KI, false)) return false;
    const Stick* controlled = game->StickAt(game->hasCtrl);
    return controlled && Game::dist2Sticks(*this, *controlled) < 1.5f * BLOCKX;
}

}  // namespace courtrover
