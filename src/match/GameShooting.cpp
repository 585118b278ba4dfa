// The ball holder's shots, lay-ups, dunks, alley-oops and passes, the pass receiver's run and catch, and the
// sprint and spin of every player.

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "framework/Defs.h"
#include "match/Ball.h"
#include "match/Basket.h"
#include "match/GameStadium.h"
#include "match/Joypad.h"
#include "match/Player.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/Team.h"

namespace courtrover {

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kTwoPi = 6.2831855f;
constexpr float kDegreesPerRadian = 57.29578f;
// The dunk lane is blocked by an opponent nearer the basket within this many degrees of the shooter's line.
constexpr float kDunkLaneDegrees = 45;
// Full pass power is 0.666; the receiver's speed is metres per 1/60 s.
constexpr float kFullPower = 0.666f;
constexpr float kFramesPerSecond = 60;
// The receiver looks ahead this many predicted points for where he meets the ball.
constexpr int32_t kMeetingPoints = 60;

}  // namespace

// Result is in degrees with the sign of atan2 turned round: a point straight along +z from the
// stick gives -90, one along +x gives 0. StartShot compares two of these, which works because both
// aim at the same basket.
float Game::angle(const Stick& stick, float x, float z) {
    return std::atan2(z - stick.pos3d.z, x - stick.pos3d.x) * -kDegreesPerRadian;
}

// Sign of the x half that the stick's team attacks. With side at 1, Team1 gets -1 and shoots at
// -BASKETX, the other team at +BASKETX. Later code tests it for equality with Mathf::Sign, so side
// has to be 1 or -1 in play.
float Game::AttackSign(const Stick& who) const {
    return who.teamSide == TeamSide::Team1 ? static_cast<float>(-side) : static_cast<float>(side);
}

bool Game::TutorStepIs(int32_t step) const {
    return isTutor && tutorial && static_cast<int32_t>(tutorial->CurrentStepEnum()) == step;
}

void Game::PlayCrowdExcite() const {
    if (!isTutor && stadium) PlayRecordableAudioClip(stadium->audioClipCrowdExcite, Vector3::Zero(), 1);
}

// In the tutorial only the controlled stick moves here. While kickoff is not 0, even a controlled
// stick takes the AI branch.
void Game::RunNoBall(int32_t who) {
    Stick* player = StickAt(who);
    if (!player || (isTutor && !HasCtrl(who))) return;
    const Stick* holder = HasBall();
    if (!holder || holder->teamSide == player->teamSide) player->defend = 0;
    if (HasCtrl(who) && kickoff == 0) {
        player->UserRunNoBall();
    } else {
        player->AIRunNoBall();
    }
}

void Game::UpdateBrainPassTo(int32_t who) {
    if (Stick* holder = StickAt(who)) holder->AIPassTo();
}

Game::PassOrShot Game::RunWithBall(int32_t who) {
    Stick* holder = StickAt(who);
    if (!holder || (isTutor && !HasCtrl(who))) return PassOrShot::None;
    // Counted before the busy check below, so time spent receiving, shooting or dunking is
    // included. RunReceive sets it back to 0 on a catch.
    timeBall += deltaTime();
    holder->runFreeCorrectionZ = 0;
    if (holder->receive != 0 || holder->shot != 0 || holder->dunk != 0 || holder->kickoffJump != 0)
        return PassOrShot::None;
    return HasCtrl(who) ? holder->UserRunWithBall() : holder->AIRunWithBall();
}

// Start and release are separate steps joined by the player's own state. Each test reads that
// state afresh, so a shot begun here can be asked for its release in the same call, and a refused
// release is asked for again on later calls while the state lasts.
void Game::DoShotPass(int32_t who, PassOrShot doPass) {
    Stick* player = StickAt(who);
    if (!player || !ball) return;
    if (doPass == PassOrShot::Shot && player->CanRun()) StartShot(*player);
    if (player->shot != 0) ReleaseShot(*player);
    // DoAlleyOop sets dunkReleased when it clears alleyOop, so an alley-oop finish skips
    // ReleaseDunk and its draw for a miss.
    if (player->dunk != 0 && player->alleyOop == 0 && !dunkReleased) ReleaseDunk(*player);
    if (doPass == PassOrShot::Pass && player->CanRun()) StartPass(*player);
    if (player->pass != 0 && player->releaseBall) ReleasePass(*player);
}

void Game::StartShot(Stick& shooter) {
    const int32_t who = shooter.KI;
    const float a = AttackSign(shooter);
    const float basketX = BASKETX * a;
    const float d = distToBasket(who);

    // Too close under the ring, too far out, or beyond the ring's far edge in x all rule out a
    // dunk and leave a lay-up or jump shot.
    bool dunk = BLOCKX * 0.25f < d && d < DISTDUNK && std::abs(shooter.pos3d.x) < BASKETX + BASKETRING_R;
    if (dunk) {
        const float shooterAngle = angle(shooter, basketX, 0);
        for (int32_t i = 0; i < stickCount && dunk; ++i) {
            const Stick* opponent = StickAt(i);
            if (!opponent || !opponent->active || opponent->teamSide == shooter.teamSide) continue;
            // Both angles run from the player to the basket. A shooter at 10 degrees and a nearer
            // opponent at -20 differ by 30, less than 45, so the lane is blocked and the loop
            // ends.
            if (distance(opponent->pos3d.x, opponent->pos3d.z, basketX, 0) < d &&
                std::abs(shooterAngle - angle(*opponent, basketX, 0)) < kDunkLaneDegrees)
                dunk = false;
        }
    }
    // Fixed at take-off. The release may happen at another distance, yet the statistics and the
    // choice of chance band still go by this value.
    shotPoints = d >= DIST3POINTER ? 3 : 2;

    if (dunk) {
        shooter.runTo = {basketX, 0, 0};
        if (HasCtrl(who)) {
            shooter.UserDunkStart();
        } else {
            shooter.AIDunkStart();
        }
        shooter.doDunk(isTutor ? Stick::AnimationState::DunkSlamdunk : Stick::AnimationState::None);
        // Cleared for the new attempt; with dunkReleased left true from an earlier dunk,
        // DoShotPass would not call ReleaseDunk.
        dunkReleased = alleyOopReleased = false;
        replayLastScore = true;
        lastShot = who;
        PlayCrowdExcite();
        return;
    }

    // Close in, the shooter drifts to one BLOCKX short of the basket and to twice his sideways
    // offset: z of 0.8 becomes 1.6, and a z of 0 stays in the middle.
    if (d < 1.25f * BLOCKX) shooter.runTo = {(BASKETX - BLOCKX) * a, 0, 2 * shooter.pos3d.z};
    if (HasCtrl(who)) {
        shooter.UserShotStart();
    } else {
        shooter.AIShotStart();
    }
    // A lay-up needs a sideways offset of more than 1.1 ring radii, so a shooter straight in front
    // of the ring takes a jump shot however near he is.
    if (d < DISTLAYUP && std::abs(shooter.pos3d.z) > 1.1f * BASKETRING_R &&
        std::abs(shooter.pos3d.x) < BASKETX + 0.5f * BASKETRING_R) {
        shooter.doShotLayUp();
    } else {
        shooter.doShot(true, true);
    }
    dunkReleased = alleyOopReleased = false;
    replayLastScore = true;
    lastShot = who;
}

void Game::ReleaseShot(Stick& shooter) {
    const int32_t who = shooter.KI;
    if (shooter.shotLayUp) {
        if (!(HasCtrl(who) ? shooter.UserLayUpRelease() : shooter.AILayUpRelease())) return;
        const float a = AttackSign(shooter);
        bool success = false;
        // Only the drawn success matters for a lay-up; the returned miss distance is dropped
        // because the board targets below are fixed.
        GetShotMissValue(who, success, false);
        // The ball meets the board on the side of the court it is on now, a quarter of BLOCKZ from
        // the middle for a hit and half for a miss. A z of exactly 0 counts as positive.
        const float zz = (success ? 0.25f : 0.5f) * BLOCKZ * (ball->z() >= 0 ? 1.0f : -1.0f);
        ball->ShotTo(BOARDX * a, BASKETY + 2 * BALL_D, zz, 0.2f, true);
        // Second leg of the flight: a hit drops to the ring's centre, a miss stays out at zz and
        // one BALL_D above the ring.
        ball->shotTargetAfterBoardHit =
            success ? Vector3{BASKETX * a, BASKETY, 0} : Vector3{BASKETX * a, BASKETY + BALL_D, zz};
        if (Team* team = shooter.team()) ++team->teamResult.FieldGoalAttempts;
        ShotReleased(shooter);
        return;
    }
    if (!(HasCtrl(who) ? shooter.UserShotRelease() : shooter.AIShotRelease())) return;
    ReleaseJumpShot(shooter);
    ShotReleased(shooter);
}

void Game::ReleaseJumpShot(Stick& shooter) {
    const int32_t who = shooter.KI;
    const float a = AttackSign(shooter);
    const float r = RandomValue();
    bool success = false;
    // GetShotMissValue answers in ring radii: up to 0.5 for a hit, 1 or more for a miss. The
    // random angle r then spreads that distance around the ring.
    const float miss = GetShotMissValue(who, success, false) * BASKETRING_R;
    float dx = std::sin(kTwoPi * r) * miss;
    float dz = std::cos(kTwoPi * r) * miss;
    // Applies only when the miss falls beyond the ring. With a = 1, r = 0.25, a miss of 1.2 radii
    // and the ball at negative z, dx grows to 2.4 radii, and dz, close to 0, is pushed out to
    // about one radius on the positive side.
    if (!success && engine::Mathf::Sign(dx) == a) {
        // A long miss goes off the far side of the ring, away from where the ball comes from across the
        // court.
        const float away = ball->z() < 0 ? 1.0f : -1.0f;
        dz = std::abs(dz) * away;
        dx = 2 * dx;
        if (std::abs(dz) < 1.25f * BASKETRING_R) dz += BASKETRING_R * away;
    }

    const float d = distToBasket(who);
    // A mate is looked for only after the shot was drawn as a hit, so a toss to him stands for a
    // basket already won and DoAlleyOop draws nothing more.
    Stick* mate = success && DISTLAYUP < d && d < DIST3POINTER ? FindAlleyOopStick(who) : nullptr;
    if (mate) {
        mate->runTo = {BASKETX * a, 0, 0};
        mate->doAlleyOop();
        mate->Anim();
        const Basket* basket = stadium ? stadium->baskets[mate->pos3d.x >= 0 ? 1 : 0].Get() : nullptr;
        const Vector3 ring = basket && basket->ring
                                 ? basket->ring->Position()
                                 : Vector3{BASKETX * engine::Mathf::Sign(mate->pos3d.x), BASKETY, 0};
        // Aims one BLOCKX out from the ring along the mate's hanging direction. DoAlleyOop waits
        // for the same DUNKFLYTIME * 0.5, so change both together.
        ball->ShotTo(ring.x + BLOCKX * mate->hangingOnRingDir.x, BASKETY,
                     ring.z + BLOCKX * mate->hangingOnRingDir.y, DUNKFLYTIME * 0.5f, true);
    } else {
        ball->ShotTo(BASKETX * a + dx, dz, EnsureBotMisses(static_cast<int32_t>(shooter.teamSide)));
    }
    if (Team* team = shooter.team()) {
        ++team->teamResult.FieldGoalAttempts;
        if (shotPoints == 3) ++team->teamResult.ThreePointerAttempts;
    }
    shooter.doShotRelease();
}

void Game::ShotReleased(const Stick& shooter) {
    lastShot = shooter.KI;
    PlayCrowdExcite();
    // Must be saved before hasBall is cleared: DoAlleyOop later reads hadBall to credit the
    // passer.
    hadBall = hasBall;
    hasBall = getBall = -1;
}

// A refused release leaves dunkReleased false, so DoShotPass tries again. Once it is true the
// outcome is drawn a single time, and a failure is handed on through missed. Unlike ShotReleased,
// this leaves hasBall alone.
void Game::ReleaseDunk(Stick& shooter) {
    const int32_t who = shooter.KI;
    dunkReleased = HasCtrl(who) ? shooter.UserDunkRelease() : shooter.AIDunkRelease();
    if (!dunkReleased) return;
    if (Team* team = shooter.team()) {
        ++team->teamResult.FieldGoalAttempts;
        ++team->teamResult.DunkAttempts;
    }
    lastShot = who;
    bool success = false;
    GetShotMissValue(who, success, false);
    if (!success) {
        shooter.missed = true;
        PlayCrowdExcite();
    }
}

void Game::StartPass(Stick& passer) {
    const int32_t who = passer.KI;
    // The user's or AI's own choice comes first and the closest mate is the fallback. If both give
    // -1, no pass starts and passTarget keeps its old value.
    int32_t target = HasCtrl(who) ? passer.UserStickOnPassline() : passer.GetPassTargetFromBrain();
    if (target == -1) target = GetClosestPassTarget(who);
    if (target == -1) return;
    passTarget = target;
    if (passer.player) ++passer.player->playerResult.passes;
    passer.doPass(dist2Sticks(who, target));
}

void Game::ReleasePass(Stick& passer) {
    const int32_t who = passer.KI;
    Stick* receiver = StickAt(passTarget);
    if (!receiver) return;
    const float power = HasCtrl(who) ? passer.UserActionPower() : passer.AIActionPower();
    lastActionPower = power;
    // Full power of 0.666 gives q = 0.75 and a throw of 1.25; half power, 0.333, gives 0.375 and
    // 0.875. Below q = 0.25 the throw stays at 0.75, which is also where the formula starts, so
    // there is no jump.
    const float q = power / kFullPower * 0.75f;
    float throwPower = q < 0.25f ? 0.75f : std::min(q, 0.75f) + 0.5f;
    // Passing skill caps the throw: an attribute of 0.5 allows at most 0.95, even at full power.
    throwPower = std::min(throwPower, 0.75f + 0.4f * passer.attributePassing());

    const float t = ScaleValue(true, dist2Sticks(passer, *receiver), BLOCKX, HALFX, 0.2f, 1);
    const Vector2 run = receiver->runDir;
    // A run mostly across the court is led less: a direction of (0.6, 0.8) gives 0.6 in place of
    // 1.2.
    float lead = std::abs(run.y) <= std::abs(run.x) ? 1.2f : std::abs(run.x);
    // No lead toward a receiver running back, nor in the tutorial.
    if (engine::Mathf::Sign(run.x) != AttackSign(passer) || isTutor) lead = 0;

    // At 0.1 metres per frame straight along x, with t = 0.5 and lead = 1.2, the target lies 3.6
    // metres ahead of the receiver.
    float x = receiver->pos3d.x + lead * t * run.x * receiver->curSpeed * kFramesPerSecond;
    float z = receiver->pos3d.z;
    // A lead that would leave the court in either axis is dropped in both, so the ball goes to
    // where the receiver stands now.
    if (std::abs(x) > HALFX) {
        x = receiver->pos3d.x;
    } else {
        z = receiver->pos3d.z + lead * t * receiver->curSpeed * run.y * kFramesPerSecond;
        if (std::abs(z) > HALFZ) {
            x = receiver->pos3d.x;
            z = receiver->pos3d.z;
        }
    }
    // A pass without lead is thrown by power; a led one is timed by t instead, so that ball and
    // runner arrive together.
    if (lead == 0) {
        ball->PassTo(x, z, throwPower, passer.pass == 2, true);
    } else {
        ball->PassToWithTime(x, z, t, true);
    }
    if (Team* team = passer.team()) ++team->teamResult.PassAttempts;
    // From here the ball belongs to nobody: getBall names the receiver until RunReceive gives him
    // hasBall, and control moves to him at once.
    getBall = passTarget;
    hasBall = -1;
    lastPass = hadBall = who;
    SetCtrl(passTarget, true);
}

int32_t Game::GetClosestPassTarget(int32_t who) {
    const Stick* passer = StickAt(who);
    if (!passer) return -1;
    int32_t target = -1;
    float best = 999;
    for (int32_t i = 0; i < stickCount; ++i) {
        const Stick* mate = StickAt(i);
        if (!mate || i == who || i == hasCtrl || !mate->active || mate->teamSide != passer->teamSide ||
            !mate->CanRun())
            continue;
        const float d = dist2Sticks(*passer, *mate);
        // Mates within BLOCKX are passed over as too close. On equal distances the lower index
        // wins, and -1 means nobody qualifies.
        if (d > BLOCKX && d < best) {
            best = d;
            target = i;
        }
    }
    return target;
}

// Takes the first suitable mate in index order, not the one nearest the basket.
Stick* Game::FindAlleyOopStick(int32_t who) const {
    const Stick* shooter = StickAt(who);
    if (!shooter) return nullptr;
    for (int32_t i = 0; i < stickCount; ++i) {
        Stick* mate = StickAt(i);
        if (mate && i != who && mate->active && mate->teamSide == shooter->teamSide && mate->CanRun() &&
            distToBasket(i) < 1.5f * BLOCKX)
            return mate;
    }
    return nullptr;
}

void Game::DoAlleyOop(int32_t who) {
    Stick* catcher = StickAt(who);
    if (!catcher || !ball) return;
    // Somebody else took the toss, so the jump is called off. A hasBall of -1 means it is still in
    // the air.
    if (hasBall != -1 && hasBall != who) {
        catcher->doStand();
        return;
    }
    if (ball->flyTime < DUNKFLYTIME * 0.5f) return;
    catcher->dunkHand = Stick::Hands::Both;
    catcher->alleyOop = 0;
    catcher->missed = false;
    ball->fixedPos = ball->Position();
    dunkReleased = alleyOopReleased = true;
    replayLastScore = true;
    shotPoints = 2;
    getBall = -1;
    lastShot = who;
    // Read hadBall before the next line overwrites it; it still names the shooter who tossed the
    // ball.
    lastPass = hadBall;
    hasBall = hadBall = who;
    PlayCrowdExcite();
}

void Game::RunReceive(int32_t who) {
    Stick* receiver = StickAt(who);
    if (!receiver || !ball || out != Out::NotSet) return;
    const float a = AttackSign(*receiver);
    const auto& preview = ball->preview;

    const bool behindAndFast =
        ball->x() * a < receiver->pos3d.x * a && ball->dir.x > ball->dir.z && ball->speed > 15;
    // A fast ball coming from behind the receiver leaves his runTo as it was.
    if (!behindAndFast) {
        int32_t meet = -1;
        float best = 999;
        for (int32_t k = 0; k < kMeetingPoints && k < static_cast<int32_t>(preview.size()); ++k) {
            // The k-th predicted point is matched with the receiver's place after k steps at his
            // present speed and direction, so the smallest gap is where both meet.
            const float ahead = static_cast<float>(k) * receiver->curSpeed;
            const Vector3& point = preview[static_cast<size_t>(k)];
            float d = distance(receiver->pos3d.x + receiver->runDir.x * ahead,
                               receiver->pos3d.z + receiver->runDir.y * ahead, point.x, point.z);
            // A point too high to reach costs one BLOCKX extra, so a lower point is preferred
            // unless it is farther off by more than that.
            if (point.y > 1.5f * HEADY) d += BLOCKX;
            if (d < best) {
                best = d;
                meet = k;
            }
        }
        if (meet >= 0) {
            const Vector3& point = preview[static_cast<size_t>(meet)];
            receiver->runTo = {point.x, 0, point.z};
            receiver->LimitRunTo();
            if (meet < 20) receiver->dontWalk = true;
        }
    }

    if (receiver->receive == 0 && receiver->shot == 0) {
        bool near = false;
        float height = 0;
        const auto within = [&](int32_t k, float reach) {
            const Vector3& point = preview[static_cast<size_t>(k)];
            return distToPos(*receiver, point.x, point.y, point.z) < reach;
        };
        // Only these three points can start the catch. The height comes from the first one within
        // BLOCKX, then from any very close point, later writes winning; the loop from 20 down to
        // 15 can change the height but not near.
        for (const int32_t k : {6, 4, 2}) {
            if (within(k, BLOCKX) && !near) {
                near = true;
                height = preview[static_cast<size_t>(k)].y;
            }
            if (within(k, 0.2f * BLOCKX)) height = preview[static_cast<size_t>(k)].y;
        }
        for (int32_t k = 20; k >= 15; --k) {
            if (within(k, 0.2f * BLOCKX)) height = preview[static_cast<size_t>(k)].y;
        }
        if (near) {
            // Catching height grows with the player: 1.85 metres gives 1.1 * HEADY, 2.125 gives
            // 1.3 and 2.4 gives 1.5. A ball above it asks for the high catch.
            const float reach =
                ScaleValue(true, receiver->GetCharacterHeight(), 1.85f, 2.4f, 1.1f * HEADY, 1.5f * HEADY);
            receiver->doReceive(height > reach);
        }
    }

    // While the ball still approaches, the catch waits until it is within half a BLOCKX. Once the
    // gap grows, the ball is passing him and a full BLOCKX is enough.
    const bool closing = receiver->distanceToBall <= receiver->distanceToBallPrev;
    if (!((closing && receiver->distanceToBall < 0.5f * BLOCKX) ||
          (!closing && receiver->distanceToBall < BLOCKX)))
        return;

    if (receiver->jump < 1) {
        ball->SetAcceleration(ball->accX() * -0.1f, 0, ball->accZ() * -0.1f);
    } else {
        ball->SetAcceleration(0, 0, 0);
    }
    Team* team = receiver->team();
    if (team && hadBall != -1) ++team->teamResult.PassCount;
    // Has to run before lastShot is cleared below, since that is how it tells a rebound from a
    // caught pass. The same holds for previous.
    CountRebound(*receiver);
    PlayRecordableAudioClip(ball->audioClipStop, ball->Position(), Defs::kVolumeBallStop);
    const int32_t previous = lastShot != -1 ? lastShot : lastPass;
    getBall = lastShot = -1;
    hasBall = hadBall = who;
    receiver->holdingBall = Stick::Hands::Both;
    receiver->runTo.x += receiver->runDir.x;
    SetCtrl(who, true);
    if (const Stick* from = StickAt(previous); from && from->teamSide == TeamSide::Team2) {
        // A button held for defence neither passes nor shoots with the ball just won.
        evalCtrl = 0.999f;
        if (HasCtrl(who) && joypad) joypad->ButtonReset(0);
    }
    timeBall = 0;
    receiver->timerEvalRun = 1;
}

void Game::CountRebound(const Stick& catcher) {
    if (lastShot == -1) return;
    Team* team = catcher.team();
    if (!team) return;
    // The split depends on where the catcher stands, not on which team took the shot.
    if (catcher.IsOnDefenseSide()) {
        ++team->teamResult.ReboundDefensiveCount;
    } else {
        ++team->teamResult.ReboundOffensiveCount;
    }
}

void Game::DoSprintOrSpin(int32_t who) {
    Stick* player = StickAt(who);
    if (!player) return;
    // The sprint call runs in the tutorial as well; only its request for a spin is dropped outside
    // the Dribble step.
    bool spin = HasCtrl(who) ? player->UserDoSprint() : player->AIDoSprint();
    if (isTutor) spin = spin && TutorStepIs(static_cast<int32_t>(TutorialView::TutorStep::Dribble));
    if (!spin) return;
    player->doSpin();
    // The guard trips only if he is able to run and within BLOCKX at the moment of the spin.
    Stick* guard = player->guardedFrom.Get();
    if (guard && guard->CanRun() && dist2Sticks(*player, *guard) < BLOCKX) guard->doTrip(true);
}

}  // namespace courtrover
