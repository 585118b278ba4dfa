// How defenders win the ball: catching a ball in flight that was not passed to them, rebound jumps, and the
// start and the moment of steals and blocks, which end in a clean steal or block, a foul or nothing.

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "framework/Defs.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "match/Ball.h"
#include "match/FakeUser.h"
#include "match/Joypad.h"
#include "match/Player.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/Team.h"

namespace courtrover {

namespace {

using engine::Vector3;

// The predicted ball points a player tries when he runs to intercept, in this order.
constexpr int32_t kInterceptPoints[] = {10, 8, 6, 4, 2};
// An index into the ball's preview points, not a time or a distance; ReboundJump measures its
// reach to this point and also runs to it.
constexpr size_t kReboundPoint = 10;

// The character's point seen from the holder: z along his facing, x to his right.
Vector3 InFrameOf(const Stick& holder, Vector3 point) {
    // A negative z in the result is what StealEnd and BlockJumpEnd read as standing behind the
    // holder.
    return holder.GetTransform().InverseTransformPoint(point);
}

// A hand of the character's model; his position without one.
Vector3 HandPosition(const Stick& who, bool right) {
    const GameEngineAnimatedCharacter* model = who.animatedCharacter.Get();
    const engine::Ref<engine::Transform>& hand =
        model ? (right ? model->transformRightHand : model->transformLeftHand)
              : engine::Ref<engine::Transform>{};
    // The fallback height is the constant HAND_Y, so without a hand transform a jump does not
    // raise the hand that BlockJumpEnd compares with the ball.
    return hand ? hand->Position() : Vector3{who.pos3d.x, Game::HAND_Y, who.pos3d.z};
}

}  // namespace

// Adds a head's diameter to the head transform's height, or to HEADY above the character's
// position without one. Intercept uses the result as the ceiling for a catch.
float Game::HeadTop(const Stick& who) {
    const GameEngineAnimatedCharacter* model = who.animatedCharacter.Get();
    const float head =
        model && model->transformHead ? model->transformHead->Position().y : who.pos3d.y + HEADY;
    return head + 2 * HEAD_R;
}

// Works in two stages within one call: first it steers the catcher towards a predicted point, then
// it hands him the ball if that is already close enough. A call that only steers leaves possession
// unchanged, so the catch can come from a later call.
void Game::Intercept(int32_t who) {
    Stick* catcher = StickAt(who);
    if (!catcher || !ball) return;
    // A ball in its first quarter second of flight cannot be caught. A player who is already
    // receiving passes even when he cannot run, so a catch he has begun can be completed.
    if (hasBall != -1 || ball->flyTime <= 0.25f || !(catcher->CanRun() || catcher->receive != 0) ||
        ball->isShotOnGoal || ball->isGoal)
        return;
    const Stick* passer = HadBall();
    // A ball on its way to a receiver is left to him by the rest of the passer's side; only
    // opponents go on from here.
    if (getBall != -1 && passer && passer->teamSide == catcher->teamSide) return;
    if (!(HasCtrl(who) ? catcher->UserDoIntercept() : catcher->AIDoIntercept())) return;

    // The reach falls from 0.4 to 0.2 BLOCKX against an opponent's ball when NeedsHelpToWin holds
    // for the player who last had it, which makes the interception harder.
    float reach = 0.4f * BLOCKX;
    if (passer && passer->teamSide != catcher->teamSide && NeedsHelpToWin(hadBall, false))
        reach = 0.2f * BLOCKX;

    // The first point within twice the reach wins, so the order of the list decides and not the
    // nearest point. The target is put on the floor, and the point's height only sets the flag for
    // doReceive.
    for (const int32_t k : kInterceptPoints) {
        const Vector3& point = ball->preview[static_cast<size_t>(k)];
        if (distToPos(*catcher, point.x, point.y, point.z) < 2 * reach) {
            catcher->runTo = {point.x, 0, point.z};
            catcher->doReceive(point.y > 1.2f * HEADY);
            break;
        }
    }

    // A ball without a receiver uses a fixed limit of 0.5 BLOCKX, whatever the reach above. A ball
    // with one needs the reach, and its distance must not be growing, so a ball that has already
    // gone past is not pulled back.
    const float d = catcher->distanceToBall;
    const bool inReach = getBall == -1 ? d < 0.5f * BLOCKX : d < reach && d <= catcher->distanceToBallPrev;
    if (!inReach || ball->y() >= HeadTop(*catcher)) return;

    if (catcher->receive == 0) catcher->doReceive(ball->y() > 1.2f * HEADY);
    ball->SetAcceleration(0, 0, 0);
    ball->SetX(engine::Mathf::Clamp(ball->x(), -0.99f * HALFX, 0.99f * HALFX));
    CountRebound(*catcher);
    PlayRecordableAudioClip(ball->audioClipStop, ball->Position(), Defs::kVolumeBallStop);
    // Read before the next line clears lastShot; a shot takes precedence over a pass as the source
    // of the ball.
    const int32_t previous = lastShot != -1 ? lastShot : lastPass;
    getBall = lastShot = -1;
    hasBall = hadBall = who;
    catcher->holdingBall = Stick::Hands::Both;
    SetCtrl(who, true);
    // Tested after SetCtrl, so it sees the new control. A button held while defending against the
    // other side's ball is thus not carried over into possession.
    if (const Stick* from = StickAt(previous);
        from && HasCtrl(who) && from->teamSide != TeamSide::Team1 && joypad)
        joypad->ButtonReset(0);
    timeBall = 0;
    catcher->timerEvalRun = 1;
    catcher->defend = 0;
}

// Keeps the closeness timer up to date on each call with a valid defender and ball, then may start
// one attempt. The avoid flags drawn here belong to the game and not to the defender, so StealEnd
// and BlockJumpEnd use those of the latest start.
void Game::BlockJumpOrStealOrCollision(int32_t who) {
    Stick* defender = StickAt(who);
    if (!defender || !ball) return;
    Stick* holder = HasBall();
    // Time near an opposing holder adds up and drains again when apart. With updates of 0.02
    // seconds, two give 0.04, still under the 0.05 that a steal needs below, and the third gives
    // 0.06.
    if (holder && holder->teamSide != defender->teamSide && dist2Sticks(*defender, *holder) < DISTSTEALOK) {
        defender->timerSteal += deltaTime();
    } else if (defender->timerSteal > 0) {
        defender->timerSteal -= deltaTime();
    }

    // The last holder is used here because a released shot has no holder but can still be blocked.
    const Stick* lastHolder = HadBall();
    if (!lastHolder || lastHolder->teamSide == defender->teamSide) return;
    if (!(HasCtrl(who) ? defender->UserDoBlockJumpOrSteal() : defender->AIDoBlockJumpOrSteal())) return;

    bool canSteal = holder && holder->shot == 0 && holder->dunk == 0 && holder->receive == 0;
    bool canBlock = ball->isShotOnGoal || lastHolder->shot != 0 || lastHolder->dunk != 0;
    if (TutorStepIs(static_cast<int32_t>(TutorialView::TutorStep::Dribble))) canSteal = canBlock = false;

    // A block is tested first, so it wins if both are possible.
    if (canBlock) {
        const int32_t guarded = hasBall != -1 ? hasBall : hadBall;
        avoidBlock = guarded != -1 ? NeedsHelpToWin(guarded, true) : false;
        avoidFoul = RandomValue() < ScaleValue(false, defender->attributeJumping(), 0, 1, 0.3f, 0.6f);
        if (isTutor) {
            avoidBlock = false;
            avoidFoul = true;
        }
        defender->runTo = lastHolder->pos3d;
        defender->doBlockJump();
        // Only the user's own attempt brings in a second player; computer players decide each for
        // himself.
        if (HasCtrl(who)) BlockJumpOrStealSecondPlayer(who, true);
    } else if (canSteal) {
        avoidSteal = NeedsHelpToWin(hasBall, true) || defender->timerSteal < 0.05f;
        avoidFoul = RandomValue() < ScaleValue(false, defender->attributeAgility(), 0, 1, 0.3f, 0.6f);
        if ((fakeUser && fakeUser->attackPlayerPassingAround) || isTutor) {
            avoidSteal = false;
            avoidFoul = true;
        }
        defender->doSteal();
        if (HasCtrl(who)) BlockJumpOrStealSecondPlayer(who, false);
        // Lets StealEnd count this attempt once. The second player shares the flag, so the pair
        // adds at most one.
        teamStealSuccessCounted = false;
    }
}

// Sends along the runnable mate nearest to the ball, but only if he is strictly nearer than the
// first player. The search covers indices below stickCountTeam, the half of the line-up that
// PreparePenalty treats as Team1.
void Game::BlockJumpOrStealSecondPlayer(int32_t who, bool blockjump) {
    const Stick* first = StickAt(who);
    if (!first) return;
    Stick* second = nullptr;
    float best = 999;
    for (int32_t i = 0; i < stickCountTeam; ++i) {
        Stick* mate = StickAt(i);
        if (!mate || i == who || !mate->active || !mate->CanRun()) continue;
        const float d = distToBall(*mate);
        if (d < best) {
            best = d;
            second = mate;
        }
    }
    if (!second || best >= distToBall(*first)) return;
    if (blockjump) {
        second->doBlockJump();
    } else {
        second->doSteal();
    }
}

void Game::ReboundJump(int32_t who) {
    Stick* jumper = StickAt(who);
    if (!jumper || !ball || jumper->blockJump != 0 || ball->y() < BASKETY) return;
    const Vector3 point = ball->preview[kReboundPoint];
    if (distToPos(*jumper, point.x, point.y, point.z) >= 0.8f * BLOCKX) return;
    // The checks in this block hold back computer players only; the user may jump in these cases
    // too.
    if (!HasCtrl(who)) {
        if (ball->isGoal || ball->isOverRing) return;
        const float ringX = BASKETX * (ball->x() < 0 ? -1.0f : 1.0f);
        // A predicted point within BALL_D of the ring's centre, with the ball still above basket
        // height, suggests a ball dropping in, so nobody jumps for it.
        if (distance(point.x, point.z, ringX, 0) < BALL_D && ball->y() > BASKETY) return;
        for (int32_t i = 0; i < stickCount; ++i) {
            const Stick* mate = StickAt(i);
            // A mate less than a third of a second into his block jump keeps this player down, so
            // that two of one side do not go up together.
            if (mate && i != who && mate->teamSide == jumper->teamSide && mate->isBlockJump() &&
                mate->timer < 0.333f)
                return;
        }
    }
    if (!(HasCtrl(who) ? jumper->UserReboundJump() : jumper->AIReboundJump())) return;
    jumper->runTo = point;
    jumper->doReboundJump();
}

// Resolves a steal while the stealer's timer is between 0.1 and 0.35 seconds. From behind it can
// end only in a foul or nothing; otherwise a hand near the ball counts towards the side's success
// limit, and reaching that limit wins the ball.
void Game::StealEnd(int32_t who) {
    Stick* stealer = StickAt(who);
    Stick* holder = HasBall();
    if (!stealer || !ball || avoidSteal || !holder || holder->shot != 0 || holder->dunk != 0) return;
    if (!(stealer->timer > 0.1f && stealer->timer < 0.35f) || holder->spin != 0) return;

    float reach = ScaleValue(false, stealer->attributeAgility(), 0, 1, DISTSTEALMIN, DISTSTEALMAX);
    const Vector3 seen = InFrameOf(*holder, stealer->pos3d);
    // Behind means a quarter turn centred on the holder's back, slightly widened. A stealer at z
    // -2 and x 1 is behind because 1 is less than 2; one at z 2 is not, whatever his x.
    const bool fromBehind = seen.z < 0 && std::abs(seen.x) < std::abs(seen.z) + 0.1f * BLOCKX;
    Team* team = stealer->team();
    const bool in2 = IsIn2PointArea(holder->KI);

    if (fakeUser && fakeUser->attackPlayerPassingAround) {
        reach = DISTSTEALOK;
        // Meets the limit in advance, so the first touch wins the ball; this branch also bypasses
        // the foul from behind.
        teamStealSuccessCount = teamStealSuccessLimit;
    } else if (fromBehind) {
        // A reach from behind is a foul once the side has stolen often enough, never a steal.
        const float apart = dist2Sticks(*stealer, *holder);
        if (apart >= reach || !team) return;
        int32_t& steals = in2 ? team->teamSteals2pointArea : team->teamSteals;
        const bool tutorSteal = TutorStepIs(static_cast<int32_t>(TutorialView::TutorStep::Steal));
        // Undoes the true value that a tutorial start gives avoidFoul, so this step can show the
        // foul. It also skips the closeness and steal-count conditions below.
        if (tutorSteal) avoidFoul = false;
        const bool foulable = holder->teamSide != stealer->teamSide && holder->shot == 0 && holder->dunk == 0;
        // With a limit of 3, a side with two steals in this area gets nothing from behind; with
        // three it fouls, its count returns to 0 and the limit rises for the next time.
        if (!foulable || avoidFoul ||
            (!tutorSteal && (apart >= 0.6f * BLOCKX || steals < GetStealFoulLimit(in2))))
            return;
        steals = 0;
        IncreaseStealFoulLimit(in2);
        const bool nearBasket = IsNear3PointLine(holder->KI, 1);
        CommitFoul(*stealer, *holder, nearBasket, nearBasket ? 1 : 0);
        KnockBallAway();
        hadBall = holder->KI;
        hasBall = getBall = -1;
        return;
    }

    const Vector3 at = ball->Position();
    // Only the horizontal distance counts; the heights of hand and ball are ignored.
    const auto connects = [&](Vector3 hand) {
        return engine::Mathf::Sqrt((hand.x - at.x) * (hand.x - at.x) + (hand.z - at.z) * (hand.z - at.z)) <
               reach;
    };
    if (!connects(HandPosition(*stealer, false)) && !connects(HandPosition(*stealer, true))) return;
    if (!teamStealSuccessCounted) {
        ++teamStealSuccessCount;
        teamStealSuccessCounted = true;
    }
    // With a limit of 2, the first attempt that touches the ball raises the count to 1 and stops
    // here, and stays stopped for its remaining time. The next start clears the flag, and its
    // touch makes 2 and wins the ball.
    if (teamStealSuccessCount < teamStealSuccessLimit) return;

    holder->doTrip(true);
    if (team) ++(in2 ? team->teamSteals2pointArea : team->teamSteals);
    lastPass = -1;
    TakeBall(*stealer);
    if (stealer->player) ++stealer->player->playerResult.steals;
    if (team) ++team->teamResult.StealCount;
}

// Serves block jumps and other jumps alike. The avoidBlock flag, the time window and the block
// statistics apply only where isBlockJump holds; reach, height and possession rules are shared.
void Game::BlockJumpEnd(int32_t who) {
    Stick* blocker = StickAt(who);
    if (!blocker || !ball) return;
    if ((blocker->isBlockJump() && avoidBlock) || kickoff != 0) return;
    Stick* holder = HasBall();
    if (holder && holder->shot == 0 && holder->dunk == 0) return;
    if (ball->isGoal || ball->isOverRing) return;
    // A shot above basket height for more than half a second of flight is out of the blocker's
    // hands.
    if (ball->isShotOnGoal && ball->y() > BASKETY && ball->flyTime > 0.5f) return;
    if (blocker->isBlockJump() && !(blocker->timer > 0.3f && blocker->timer < 0.6f)) return;

    const float jumping = blocker->attributeJumping();
    if (distToBall(*blocker) > ScaleValue(false, jumping, 0, 1, DISTBLOCKMIN, DISTBLOCKMAX)) return;
    if (std::abs(HandPosition(*blocker, true).y - ball->y()) >=
        ScaleValue(false, jumping, 0, 1, 1.5f, 2.5f) * BALL_D)
        return;

    // Needs a current holder, so a ball already released is never a foul here, only a block or
    // nothing.
    const bool fromBehind = holder && InFrameOf(*holder, blocker->pos3d).z < 0;
    const float foulChance = ScaleValue(false, jumping, 0, 1, 0.2f, 0.02f);
    const int32_t protectedIndex = hasBall != -1 ? hasBall : hadBall;
    Stick* shooter = StickAt(protectedIndex);
    const bool foulPossible = shooter && !isTutor && shooter->teamSide != blocker->teamSide &&
                              shooter->shot >= 1 && dist2Sticks(*blocker, *shooter) < DISTBLOCKFOUL &&
                              IsNear3PointLine(protectedIndex, 1);

    // The random draw comes first, so it is used up even when no foul is possible; reordering the
    // conditions would shift later draws.
    if (RandomValue() < foulChance && fromBehind && foulPossible && !avoidFoul) {
        CommitFoul(*blocker, *shooter, true, IsIn2PointArea(protectedIndex) ? 2 : 3);
        KnockBallAway();
        // Must come before the next line clears hasBall, or the fouled shooter would be lost as
        // the last holder.
        hadBall = hasBall;
        hasBall = getBall = -1;
        return;
    }
    // A reach from behind fails unless it meets a dunk and NeedsHelpToWin holds for the blocker.
    if (fromBehind && !(IsDunking() && NeedsHelpToWin(who, true))) return;

    if (blocker->isBlockJump()) {
        if (blocker->player) ++blocker->player->playerResult.blocks;
        if (Team* team = blocker->team()) ++team->teamResult.BlockCount;
        if (shooter && shooter != blocker && ball->flyTime < 0.5f) shooter->doFaint(true);
    }
    CountRebound(*blocker);
    lastPass = -1;
    TakeBall(*blocker);
}

// Gives possession to the winner of a steal or block. Pending receiver and shot are cleared first,
// then control and the timers are set for the new holder.
void Game::TakeBall(Stick& taker) {
    getBall = lastShot = -1;
    hasBall = hadBall = taker.KI;
    taker.holdingBall = Stick::Hands::Both;
    timerPreventShot = 0;
    SetCtrl(taker.KI, true);
    timeBall = 0;
    taker.timerEvalRun = 1;
    if (ball) PlayRecordableAudioClip(ball->audioClipStop, ball->Position(), 1);
}

// Statistics and the fall happen in tutorials too, but play is not stopped there. Otherwise the
// fields set here are the input for HandleFoul and PrepareFreekick; foul names the side that
// committed it.
void Game::CommitFoul(Stick& fouler, Stick& fouled, bool isPenalty, int32_t freeThrows) {
    fouled.doFaint(true);
    if (fouler.player) ++fouler.player->playerResult.fouls;
    if (Team* team = fouler.team()) ++team->teamResult.FoulCount;
    if (AtmosphereView* atmosphere = Atmosphere()) atmosphere->OnFoulsChanged();
    if (isTutor) return;
    foulStick = fouler.KI;
    fouledStick = fouled.KI;
    foul = fouler.teamSide;
    foulPos = fouled.pos3d;
    foulIsPenalty = isPenalty;
    penaltyCount = freeThrows;
    // HandleFoul's steps at 0.5 and 1.25 seconds count from here.
    timer = 0;
}

void Game::KnockBallAway() {
    if (!ball) return;
    // Drawn one after the other: x, then y, then z.
    const float x = RandomRange(-15, 15);
    // Not negative, unlike x and z, so the ball is not driven downwards.
    const float y = RandomRange(0, 10);
    const float z = RandomRange(-15, 15);
    ball->SetAcceleration(x, y, z);
}

}  // namespace courtrover
