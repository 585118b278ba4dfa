// The character's animation step: run every physics step, it carries the current action through (moving,
// jumping, holding the ball), watches the animator to end it, and otherwise walks, runs or stands toward the
// target. Also the requests of animation states and the animator queries.

#include "collection/ClothDefinition.h"
#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "match/Ball.h"
#include "match/Global.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"

namespace courtrover {

namespace {

using engine::Vector3;
using engine::Mathf::Abs;

constexpr float kPi = engine::Mathf::PI;
constexpr float kStepOf60 = 1.0f / 60.0f;

// How many 1/60 s the frame has started, at least one.
int StartedSixtieths(float dt) {
    int count = 1;
    // The 0.001 s tolerance keeps rounding from counting a step that has barely begun. A frame of
    // 1/60 s gives 1, since 0.0167 is not below 0.0157; 0.02 s gives 2 and 1/30 s also gives 2. A
    // zero dt still gives 1.
    for (float a = kStepOf60; a < dt - 0.001f; a += kStepOf60)
        ++count;
    return count;
}

}  // namespace

// A value without a name yields an empty view, so callers that pass the name to the animator test
// for that first.
std::string_view Stick::AnimationStateName(AnimationState state) {
    return engine::EnumToName(state).value_or(std::string_view());
}

// Clamping lets Anim subtract a fixed amount at every step without tracking when the layer has
// reached zero.
void Stick::SetLayerWeight(AnimLayers layer, float weight) {
    if (animator) animator->SetLayerWeight(static_cast<int>(layer), engine::Mathf::Clamp01(weight));
}

float Stick::LayerWeight(AnimLayers layer) const {
    return animator ? animator->GetLayerWeight(static_cast<int>(layer)) : 0;
}

// Asking for the state already recorded does nothing, so a caller that wants a clip started again
// must first set animationState to None, as doStand and RequestMoving do. The dance, emotion, dunk
// and celebration cases read their choice from members, which therefore have to be set before this
// call.
void Stick::SetAnimationState(AnimationState newState, [[maybe_unused]] int32_t param) {
    if (newState == animationState || !animator) return;
    animationState = newState;
    // A trigger the animator has not used yet would otherwise stay set and could fire after the
    // new state has begun.
    ResetTriggers();
    auto crossFade = [&](AnimationState state, float seconds) {
        const std::string_view name = AnimationStateName(state);
        if (!name.empty()) animator->CrossFadeInFixedTime(name, seconds, 0);
    };
    // An index outside the table, negative ones included, gives None instead of reading past the
    // vector.
    auto entry = [](const std::vector<AnimationState>& table, int32_t index) {
        return index >= 0 && index < static_cast<int32_t>(table.size()) ? table[static_cast<size_t>(index)]
                                                                        : AnimationState::None;
    };
    switch (newState) {
        case AnimationState::Dunk:
            if (dunkDefinition) {
                animator->SetFloat("DunkAnimMultiplier", dunkDefinition->dunkAnimMultiplier);
                animator->CrossFadeInFixedTime(dunkDefinition->animationName, 0.1f, 0);
            }
            break;
        case AnimationState::Dancing:
            crossFade(entry(danceAnims, dance), 0.1f);
            break;
        case AnimationState::CheerleaderDance:
            crossFade(entry(cheerleaderAnims, dance), 0.1f);
            break;
        case AnimationState::Emotion:
            if (celebrationDefinition && !celebrationDefinition->animationName.empty()) {
                animator->CrossFadeInFixedTime(celebrationDefinition->animationName, 0.2f, 0);
            } else {
                crossFade(entry(emotionAnims, emotion), 0.2f);
            }
            break;
        case AnimationState::StandUpBack:
        case AnimationState::StandUpFront:
            // Getting up starts at once from the clip's first frame, with no blend out of the
            // lying pose.
            animator->Play(GetHash(newState), 0, 0.0f);
            break;
        case AnimationState::RefWhistle:
        case AnimationState::RefThrowUpIdle:
        case AnimationState::RefThrowUp:
            crossFade(newState, 0.1f);
            break;
        default:
            if (const std::string_view name = AnimationStateName(newState); !name.empty())
                animator->SetTrigger(name);
            break;
    }
}

// Hashes are cached in global by the state's integer value, and a stored 0 counts as not yet
// computed. Without global the name is hashed at every call.
int Stick::GetHash(AnimationState anim) const {
    const int key = static_cast<int>(anim);
    if (global) {
        auto& hashes = global->animationHashes;
        if (const auto found = hashes.find(key); found != hashes.end() && found->second != 0)
            return found->second;
        const int hash = engine::AnimatorHash(AnimationStateName(anim));
        hashes[key] = hash;
        return hash;
    }
    return engine::AnimatorHash(AnimationStateName(anim));
}

bool Stick::IsAnimationRunning(AnimationState state, bool checkAnimationState, AnimLayers layer) const {
    return IsAnimationRunning(GetHash(state), checkAnimationState, layer);
}

// Tells whether the clip is playing or may still be about to start. With checkAnimationState, a
// clip other than the requested one is ruled out at once unless the layer is blending. After that,
// any timer below 0.3 answers true without looking at the animator, so callers can't use this to
// detect a late start in that time.
bool Stick::IsAnimationRunning(int animHash, bool checkAnimationState, AnimLayers layer) const {
    if (!animator) return false;
    const int layerIndex = static_cast<int>(layer);
    if (checkAnimationState && !animator->IsInTransition(layerIndex) && animHash != GetHash(animationState))
        return false;
    // A requested clip may not have started yet.
    if (timer < 0.3f) return true;
    return animator->GetCurrentAnimatorStateInfo(layerIndex).shortNameHash == animHash;
}

// Unlike IsAnimationRunning, this ignores timer and animationState: a blend on layer 0 counts as
// running, otherwise the clip itself must be current. That makes it usable in the first 0.3 s of
// an action.
bool Stick::IsAnimationRunningAfterTransition(AnimationState state) const {
    if (!animator) return false;
    if (animator->IsInTransition(0)) return true;
    return animator->GetCurrentAnimatorStateInfo(0).shortNameHash == GetHash(state);
}

bool Stick::IsAnimationRunningAfterTransition(std::string_view animation) const {
    if (!animator) return false;
    if (animator->IsInTransition(0)) return true;
    return animator->GetCurrentAnimatorStateInfo(0).shortNameHash == engine::AnimatorHash(animation);
}

float Stick::AnimatorGetCurrentAnimatorStateInfoNormalizedTime() const {
    return animator ? animator->GetCurrentAnimatorStateInfo(0).normalizedTime : 0;
}

bool Stick::AnimatorIsInTransition() const {
    return animator && animator->IsInTransition(0);
}

void Stick::ResetTriggers() {
    // Mostly the animator has used up the last trigger already.
    if (!animator || !animator->HasSetTriggers()) return;
    // Walks the enum by integer value, so the states that use triggers have to stay between Stand
    // and StandDribble, both included. A state placed outside that range would keep its trigger
    // set.
    for (int state = static_cast<int>(AnimationState::Stand);
         state <= static_cast<int>(AnimationState::StandDribble); ++state)
        animator->ResetTrigger(GetHash(static_cast<AnimationState>(state)));
}

// Raises a per-1/60 s factor to the number of sixtieths started, so damping stays about the same
// at different frame rates. With 0.92, a 1/60 s frame gives 0.92 and a 1/30 s frame gives 0.92 *
// 0.92 = 0.8464.
float Stick::CalcFactorWithDeltaTime(float value) {
    float result = value;
    for (int i = 1; i < StartedSixtieths(Game::deltaTime()); ++i)
        result *= value;
    return result;
}

// The common way out of most actions. It does nothing while faint is set, so a knocked-down
// character can't be stood up by another action ending.
void Stick::doStand() {
    if (faint != 0) return;
    if (sitting != 0) doWaitIdle();
    resetStats(true);
    EnsureAnimated();
    if (active && !hasBall()) holdingBall = Hands::None;
    // Clearing the state first makes the Stand request go through even when Stand was already the
    // recorded state.
    animationState = AnimationState::None;
    SetAnimationState(AnimationState::Stand);
}

// Called at every step of a walk or run. While the clip plays and is the recorded state, the
// request falls through SetAnimationState without effect, so the clip is not restarted.
void Stick::RequestMoving(AnimationState state) {
    // Clearing the request lets the trigger be set again when the clip does not run.
    if (!IsAnimationRunning(state, true, AnimLayers::Default)) animationState = AnimationState::None;
    SetAnimationState(state);
}

// Gives the ball's centre for a hold: for one hand, half a ball radius along the fingers' up axis
// and a full radius sideways, mirrored for the left; for other values, the midpoint between both
// hands. If either finger bone is missing, the character's own position is used, even for a
// one-handed hold.
Vector3 Stick::HoldPoint(Hands hands) const {
    const engine::Transform* right = transformRightHandFingers.Get();
    const engine::Transform* left = transformLeftHandFingers.Get();
    if (!right || !left) return pos3d;
    switch (hands) {
        case Hands::Right:
            return right->Position() + right->Up() * (Game::BALL_R * 0.5f) + right->Right() * Game::BALL_R;
        case Hands::Left:
            return left->Position() + left->Up() * (Game::BALL_R * 0.5f) - left->Right() * Game::BALL_R;
        default:
            return (right->Position() + left->Position()) * 0.5f;
    }
}

// The null test on game here covers the action methods below, which use game without testing it
// again. The order matters too: correctionY must be fresh before the actions lift the body with
// it, and isSprinting must be settled before the run clip's speed is chosen.
void Stick::Anim() {
    if (!game) return;
    AnimBallInHands();
    AnimCorrectionY();
    if (!CanRun()) isSprinting = false;
    static constexpr int kRunAnimMultiplier = engine::AnimatorHash("RunAnimMultiplier");
    if (animator) animator->SetFloat(kRunAnimMultiplier, isJogging ? 0.9f : isSprinting ? 1.2f : 1.0f);
    // The upper-body layer is faded rather than cut, losing 0.1 per unit of deltaTimeFactor, so
    // full weight is gone after ten units. AnimPass and AnimSteal put it back to 1 while they run.
    if (steal == 0 && pass == 0)
        SetLayerWeight(AnimLayers::PassAndSteal,
                       LayerWeight(AnimLayers::PassAndSteal) - 0.1f * Game::deltaTimeFactor());
    // Reset at every step; only AnimWalkRunStand can set it again, so no other action inherits a
    // backward run.
    backwards = false;
    if (faint == 0) {
        AnimActions();
    } else if (faint >= 1 && faint <= 3) {
        AnimKnockDown();
    }
}

void Stick::AnimBallInHands() {
    if (holdingBall == Hands::None || !ball) return;
    // A player who no longer has the ball lets go here, whatever took it. The referee is exempt,
    // because he can hold the ball without hasBall being true.
    if (characterType != CharacterType::Referee && !hasBall()) {
        holdingBall = Hands::None;
        return;
    }
    const Vector3 target = HoldPoint(holdingBall);
    // The lead sets how far the ball jumps toward the hand at once. At timer 0 it covers 75% of
    // the gap during a shot, pass or receive and 50% otherwise; it sits fully in the hand from
    // 0.25 s or 0.5 s on.
    const float lead = shot != 0 || pass != 0 || receive != 0 ? 0.75f : 0.5f;
    const float blend = engine::Mathf::Clamp01(timer + lead);
    const Vector3 ballPosition = ball->Position();
    ball->fixedPos = ballPosition + (target - ballPosition) * blend;
    ball->fixedPosRotateSpeed = 0;
}

// Works out how far to raise or lower the body so that the lower foot is at height 0.1: a foot at
// 0.04 gives +0.06, one at 0.3 gives -0.2. A head below 0.5 takes precedence, so at 0.2 the result
// is +0.3. Without a model or feet the previous value remains.
void Stick::AnimCorrectionY() {
    const GameEngineAnimatedCharacter* model = animatedCharacter.Get();
    if (!model || !model->transformLeftFoot || !model->transformRightFoot) return;
    // Only heights are needed; the bones' world placements are stale here after the animator's step.
    correctionY = 0.1f - engine::Mathf::Min(model->transformLeftFoot->PositionY(),
                                            model->transformRightFoot->PositionY());
    if (model->bodyHead) {
        const float head = model->bodyHead->GetTransform().PositionY();
        if (head < 0.5f) correctionY = 0.5f - head;
    }
}

// The order of these tests is the priority of the actions: the first non-zero one takes the whole
// step and the rest wait. Walking is reached only when none is set, so an action that never clears
// its field would hold the character in place. Court limits are applied here only after walking;
// spin, steal and pass call them on their own.
void Stick::AnimActions() {
    if (trip >= 1) return AnimTrip();
    if (standup != 0) return AnimStandUp();
    if (receive != 0) return AnimReceive();
    if (shot != 0) return AnimShot();
    if (pass != 0) return AnimPass();
    if (spin != 0) return AnimSpin();
    if (chearJump != 0) return AnimChearJump();
    if (kickoffJump != 0) return AnimKickoffJump();
    if (dance != 0) return AnimDance();
    if (throwin != 0) return AnimThrowin();
    if (dunk != 0) return AnimDunk();
    if (blockJump != 0) return AnimBlockJump();
    if (steal != 0) return AnimSteal();
    if (waitSeconds != 0) {
        // The step that ends the wait still returns, so movement resumes on the following one.
        if (timer > waitSeconds) waitSeconds = 0;
        return;
    }
    if (emotion != 0) return AnimEmotion();
    if (referee != 0) return AnimReferee();
    AnimWalkRunStand();
    AnimCourtLimits();
}

void Stick::AnimTrip() {
    if (trip == 3 || trip == 4) {
        // Half a sine wave, from the ground at 0 s to half of HEADY at 0.25 s and back down at 0.5
        // s. Past that the sine would turn negative and sink the body, hence the time limit.
        if (timer <= 0.5f) pos3d.y = Game::HEADY * 0.5f * engine::Mathf::Sin(2 * kPi * timer);
        curSpeed *= CalcFactorWithDeltaTime(0.92f);
    } else if (trip == 2) {
        pos3d.y = 0;
    }
    MoveAlongRunDir(curSpeed * Game::deltaTimeFactor());
    // Only the fall that was requested counts, apart from blends and because of the state check,
    // so testing all three clips covers every kind of trip.
    if (IsAnimationRunning(AnimationState::Stumble, true, AnimLayers::Default) ||
        IsAnimationRunning(AnimationState::FallFront, true, AnimLayers::Default) ||
        IsAnimationRunning(AnimationState::FallBack, true, AnimLayers::Default))
        return;
    // Moving the target to the spot of the fall keeps the character from setting off to its old
    // target once it stands.
    runTo = pos3d;
    doStand();
}

void Stick::AnimStandUp() {
    if (timer > 0.15f) pos3d.y = engine::Mathf::Max(pos3d.y + correctionY * 0.5f, 0.1f);
    if (timer <= 0.5f) return;
    const bool stillUp = IsAnimationRunning(AnimationState::StandUpBack, true, AnimLayers::Default) ||
                         IsAnimationRunning(AnimationState::StandUpFront, true, AnimLayers::Default);
    // The 2 s limit ends the action even if the animator stays in a stand-up clip.
    if (!stillUp || timer > 2) doStand();
}

void Stick::AnimSpin() {
    pos3d.y = 0;
    MoveAlongRunDir(curSpeed * Game::deltaTimeFactor());
    isSprinting = true;
    if (timer > 0.5f && !IsAnimationRunning(AnimationState::Spin, true, AnimLayers::Default)) doStand();
    AnimCourtLimits();
}

void Stick::AnimChearJump() {
    // While the blend into the clip lasts, timer is held near 0.05, so the 0.5 s minimum below
    // runs from about the end of the blend.
    if (timer < 0.1f && AnimatorIsInTransition()) timer = 0.05f;
    if (timer > 0.5f && !IsAnimationRunning(AnimationState::ChearJump, true, AnimLayers::Default)) doStand();
}

void Stick::AnimKickoffJump() {
    if (timer <= 0.5f) {
        pos3d.y = Game::HEADY * 0.5f * engine::Mathf::Sin(2 * kPi * timer);
        HeadToward(runTo);
        curSpeed = 0.025f;
        MoveAlongRunDir(0.025f * Game::deltaTimeFactor());
    } else {
        pos3d.y = 0;
    }
    if (timer > 0.75f && !IsAnimationRunning(AnimationState::KickoffJump, true, AnimLayers::Default))
        doStand();
}

void Stick::AnimDance() {
    if (!heightFixed) pos3d.y = 0;
    if (timer <= 0.5f) return;
    // The state check is off because animationState holds Dancing or CheerleaderDance, not the
    // table entry whose clip is playing. With the check on, the dance would end as soon as the
    // blend did.
    for (const auto* table : {&danceAnims, &cheerleaderAnims}) {
        for (AnimationState state : *table) {
            if (state != AnimationState::None && IsAnimationRunning(state, false, AnimLayers::Default))
                return;
        }
    }
    doStand();
}

void Stick::AnimThrowin() {
    if (throwin == 1) {
        // If the trigger has not led to the clip after 0.1 s, it is played directly. The
        // after-transition query is needed here, since IsAnimationRunning could answer true below
        // 0.3 s without the clip playing.
        if (timer > 0.1f && timer < 0.3f && !IsAnimationRunningAfterTransition(AnimationState::ThrowIn) &&
            animator)
            animator->Play(GetHash(AnimationState::ThrowIn), 0, 0.0f);
    } else if (throwin == 2) {
        // The thrower stays put until the ball is more than BLOCKZ away, and then ordinary walking
        // takes over at the next step.
        if (game->distToBall(*this) > Game::BLOCKZ) throwin = 0;
    }
}

void Stick::AnimBlockJump() {
    if (timer <= 0.6f) {
        // The sine spans exactly 0.6 s: the peak, half of HEADY, comes at 0.3 s and the feet are
        // back down at 0.6 s.
        pos3d.y = Game::HEADY * 0.5f * engine::Mathf::Sin(kPi * timer / 0.6f);
        MoveAlongRunDir(curSpeed * Game::deltaTimeFactor());
        return;
    }
    if (IsAnimationRunning(AnimationState::BlockJump, true, AnimLayers::Default)) return;
    timerDribble = 0;
    dribbleState = DribbleState::HoldingBall;
    holdingBall = Hands::None;
    doStand();
}

void Stick::AnimSteal() {
    SetLayerWeight(AnimLayers::PassAndSteal, 1);
    pos3d.y = engine::Mathf::Max(0.0f, pos3d.y + correctionY * 0.5f);
    if (Game::distToRunTo(*this) > 0.1f * Game::BLOCKX) {
        HeadToward(runTo);
        MoveAlongRunDir(curSpeed * Game::deltaTimeFactor());
    }
    // Only steal is cleared, without doStand, so whatever the legs are doing goes on while Anim
    // fades the upper-body layer. Having the ball in hand ends the reach early, after 0.25 s.
    if ((holdingBall != Hands::None && timer > 0.25f) ||
        !IsAnimationRunning(AnimationState::Steal, false, AnimLayers::PassAndSteal))
        steal = 0;
    AnimCourtLimits();
}

void Stick::AnimEmotion() {
    pos3d.y = 0;
    runTo = pos3d;
    const AnimationState state = emotion > 0 && emotion < static_cast<int32_t>(emotionAnims.size())
                                     ? emotionAnims[static_cast<size_t>(emotion)]
                                     : AnimationState::None;
    const bool running = IsAnimationRunning(state, false, AnimLayers::Default);
    // IsAnimationRunning answers true below 0.3 s, so in practice this direct start can happen
    // only from 0.3 s to 1 s. If the clip is still not running after that, the emotion ends.
    if (timer > 0.1f && timer < 1 && !running && animator) animator->Play(GetHash(state), 0, 0.0f);
    if (timer > 1 && !running) doStand();
}

void Stick::AnimReferee() {
    pos3d.y = 0;
    runTo = pos3d;
    if (referee == 1 && !IsAnimationRunning(AnimationState::RefWhistle, false, AnimLayers::Default)) {
        doStand();
    } else if (referee == 5 && !IsAnimationRunning(AnimationState::RefThrowUp, false, AnimLayers::Default)) {
        doStand();
    }
}

// Lets the receiver wait for a moving ball or go to meet a slow one, and ends in doStand once the
// catch time is over: 0.3 s, or 0.5 s with a jump.
void Stick::AnimReceive() {
    const float dtf = Game::deltaTimeFactor();
    if (game->hasBall != KI && ball) {
        const float v = ball->speed / 70;
        // Ball speed is scaled to compare with curSpeed. A ball at 14 gives v = 0.2, so a receiver
        // moving at 0.25 stops and lets it come; with v below 0.1 a standing receiver walks to the
        // ball instead. A jumping receiver heads for it in either case.
        if (v > 0.1f && curSpeed > v && jump == 0) {
            curSpeed = 0;
        } else if ((v < 0.1f && curSpeed == 0) || jump != 0) {
            curSpeed = attributeSpeed() * 0.3f;
            runTo = {ball->x(), 0, ball->z()};
            HeadToward(runTo);
        }
    }
    const bool rising = jump != 0 && timer >= 0 && timer <= 0.5f;
    pos3d.y = rising ? Game::HEADY * 0.25f * engine::Mathf::Sin(2 * kPi * timer) : 0;
    const bool runs = IsAnimationRunning(AnimationState::Run, true, AnimLayers::Default);
    if (Game::distToRunTo(*this) > 0.25f * Game::BLOCKX &&
        (runs || IsAnimationRunning(AnimationState::JogBackward, true, AnimLayers::Default) || jump != 0)) {
        // The axes are tested separately, so reaching the limit on one still lets the receiver
        // slide along the other. runDir is two-dimensional, and its y component is movement along
        // the court's z.
        if (Abs(pos3d.x) < 0.975f * Game::HALFX) pos3d.x += curSpeed * dtf * runDir.x;
        if (Abs(pos3d.z) < 0.975f * Game::HALFZ) pos3d.z += curSpeed * dtf * runDir.y;
    }
    if (runs) {
        if (jump != 0) {
            if (timer <= 0.5f) return;
        } else if ((GetTransform().Forward().x >= 0) != (runDir.x >= 0)) {
            SetAnimationState(AnimationState::JogBackward);
        }
    }
    if (timer <= (jump != 0 ? 0.5f : 0.3f)) return;
    timerDribble = 0;
    dribbleState = DribbleState::HoldingBall;
    holdingBall = Hands::None;
    doStand();
}

// Runs a shot by timer: take-off and flight up to 0.9 s, then a lay-up ends, while another shot
// has until 1.3 s for its release clip before standing.
void Stick::AnimShot() {
    const float dtf = Game::deltaTimeFactor();
    if (timer <= 0.9f) {
        if (jump != 0) {
            if (timer < 0.25f) {
                MoveAlongRunDir(dtf * curSpeed * (shotLayUp ? 1.0f : 0.25f));
            } else {
                MoveAlongRunDir(dtf * curSpeed);
                // The flight fills the 0.65 s between 0.25 s and 0.9 s, with its peak at 0.575 s,
                // and returns to the ground just as this branch ends. A lay-up rises to 0.6 of
                // HEADY, other shots to 0.5.
                pos3d.y = engine::Mathf::Sin(kPi * (timer - 0.25f) / 0.65f) * Game::HEADY *
                          (shotLayUp ? 0.6f : 0.5f);
            }
        }
    } else if (shotLayUp) {
        pos3d.y = 0;
        doStand();
        return;
    } else if (timer <= 1.3f) {
        // Not released by the driver: the shot leaves the hands by itself.
        shot = 2;
        pos3d.y = 0;
        SetAnimationState(AnimationState::ShootRelease);
    } else {
        doStand();
        return;
    }
    // Also serves a release that set shot to 2 before 0.9 s. holdingBall must be cleared along
    // with fixedPos, or AnimBallInHands could pull the ball back to the hand on the next step; the
    // test makes this happen once per hold.
    if (shot == 2 && holdingBall != Hands::None) {
        holdingBall = Hands::None;
        if (ball) {
            ball->fixedPos = Vector3::Zero();
            ball->fixedPosRotateSpeed = 1;
        }
    }
}

void Stick::AnimPass() {
    SetLayerWeight(AnimLayers::PassAndSteal, 1);
    bool moved = false;
    if (Game::distToRunTo(*this) > 0.1f * Game::BLOCKX) {
        // Once the ball has left the passer, the target follows the ball instead of the old run
        // target.
        if (!hasBall() && ball) {
            runTo = {ball->x(), 0, ball->z()};
            HeadToward(runTo);
        }
        isSprinting = false;
        MoveAlongRunDir(curSpeed * Game::deltaTimeFactor());
        moved = true;
    }
    timerEvalRun = 0;
    static constexpr AnimationState kPassStates[] = {
        AnimationState::Pass, AnimationState::PassBounce, AnimationState::PassOverhead,
        AnimationState::PassSingleArm, AnimationState::PassBehindBack};
    // Pass kinds count from 1, so 3 selects index 2, PassOverhead; a value outside 1 to 5 falls
    // back to the plain pass.
    const AnimationState state = pass >= 1 && pass <= 5 ? kPassStates[pass - 1] : AnimationState::Pass;
    if (!IsAnimationRunning(state, true, AnimLayers::PassAndSteal)) doStand();
    if (moved) AnimCourtLimits();
}

void Stick::AnimWalkRunStand() {
    // Taking half the correction at each step eases the feet to the ground instead of snapping
    // them, and the height never goes below zero.
    if (!heightFixed) pos3d.y = engine::Mathf::Max(0.0f, pos3d.y + correctionY * 0.5f);
    HeadToward(runTo);
    const float distance = Game::distToRunTo(*this);
    const bool live = IsLivePlay();
    // In live play the character must come within 0.025 of BLOCKX to count as arrived, otherwise
    // 0.1 is enough. dontMove takes this branch at any distance, but then an active character
    // without a live ball keeps its current animation.
    if (distance <= Game::BLOCKX * (live ? 0.025f : 0.1f) || dontMove) {
        if (hasBall() && live) {
            doStandDribble();
        } else if (!active) {
            doSitting();
        } else if (!dontMove) {
            doStand();
        }
        run = 0;
        curSpeed = 0;
        return;
    }
    // g scales the target speed g * attributeSpeed() * 0.3. Jogging wins over sprinting, the
    // referee's 0.9 replaces either, and the walking branch below sets 0.4 for everyone.
    float g = isJogging             ? 0.8f
              : isSprinting         ? (game->isTutor ? 1.6f : 1.2f)
              : AINeedsSprintHelp() ? 1.15f
                                    : 1.0f;
    if (characterType == CharacterType::Referee) g = 0.9f;
    const bool nearWalk = (hasBall() || game->HasCtrl(KI)) && distance < 0.5f * Game::BLOCKX && !dontRun;
    // dontWalk overrides dontRun: with both set, the character runs.
    const bool running = !dontRun || dontWalk;
    if (running) {
        const float ballX = ball ? ball->x() : 0;
        // Backward running needs a nearly straight run along x with the ball on the other side.
        // The team tests below narrow it further: Team1 keeps it only when running toward negative
        // x with the ball at a larger x.
        backwards = !hasBall() && !isSprinting && game->end == 0 && live && Abs(runDir.x) > 0.9f &&
                    (runDir.x >= 0) != (ballX - pos3d.x >= 0);
        if (game->isTutor && game->tutorial) {
            const auto step = game->tutorial->CurrentStepEnum();
            if (step == TutorialView::TutorStep::Run || step == TutorialView::TutorStep::Sprint)
                backwards = false;
        }
        if (characterType != CharacterType::Referee) {
            if (teamSide == TeamSide::Team1 && ballX < pos3d.x) backwards = false;
            if (teamSide == TeamSide::Team2 && ballX > pos3d.x) backwards = false;
        }
        if (!nearWalk) {
            RequestMoving(backwards ? AnimationState::JogBackward : AnimationState::Run);
            if (isRunningRotationMode) {
                const float heading = rot3dnow * engine::Mathf::Deg2Rad;
                // Here the character runs where its body is turned rather than straight at the
                // target. A heading of 0 degrees gives +x and 90 degrees gives -z.
                runDir = {engine::Mathf::Cos(heading), -engine::Mathf::Sin(heading)};
            }
        } else if (curSpeed > g * attributeSpeed() * 0.3f * 0.5f) {
            curSpeed *= CalcFactorWithDeltaTime(0.9f);
        } else if (curSpeed > 0.01f) {
            SetAnimationState(AnimationState::Walk);
        } else if (hasBall() && live) {
            doStandDribble();
        } else {
            doStand();
        }
    } else {
        backwards = false;
        sideStep = false;
        RequestMoving(AnimationState::Walk);
        isSprinting = false;
        g = 0.4f;
    }
    // Braking near the target sets curSpeed itself; easing here as well would speed the character
    // up again. Each pass closes a fifteenth of the gap: from 0 toward 0.3 the speed goes to 0.02,
    // then to about 0.0387.
    if (!(running && nearWalk)) {
        // The speed eases toward its target once per started 1/60 s.
        const float target = g * attributeSpeed() * 0.3f;
        for (int i = StartedSixtieths(Game::deltaTime()); i > 0; --i)
            curSpeed = (target + 14 * curSpeed) / 15;
    }
    MoveAlongRunDir(curSpeed * Game::deltaTimeFactor());
    // The distance was measured before the move. When less than a step was left, landing exactly
    // on the target prevents overshooting and turning back at the next step. Height is left alone.
    if (distance < curSpeed) {
        pos3d.x = runTo.x;
        pos3d.z = runTo.z;
    }
    doRun();
}

// Applies only to active players in a started, unfinished game outside the tutorial; for others
// dontRun and the target stay as they were.
void Stick::AnimCourtLimits() {
    if (characterType != CharacterType::Player || !active || game->start == 0 || game->end != 0 ||
        game->isTutor)
        return;
    if (IsLivePlay() && (hasBall() || game->HasCtrl(KI))) {
        // dontRun is worked out anew here and read by the next walking step. It is set when the
        // player is within 5% of the edge and the target lies beyond it nearly straight ahead,
        // less than two blocks off sideways, so he walks at the line instead of running against
        // it. The x test comes last and can replace the z result.
        dontRun = false;
        if (Abs(pos3d.z) > 0.95f * Game::RUNMAXZ && Abs(runTo.z) > Game::RUNMAXZ)
            dontRun = Abs(pos3d.x - runTo.x) < 2 * Game::BLOCKX;
        if (Abs(pos3d.x) > 0.95f * Game::RUNMAXX && Abs(runTo.x) > Game::RUNMAXX)
            dontRun = Abs(pos3d.z - runTo.z) < 2 * Game::BLOCKZ;
        pos3d.x = engine::Mathf::Clamp(pos3d.x, -Game::RUNMAXX, Game::RUNMAXX);
        pos3d.z = engine::Mathf::Clamp(pos3d.z, -Game::RUNMAXZ, Game::RUNMAXZ);
    } else {
        // Without the ball only the target is limited, not the position, so a player who is
        // outside walks back in instead of being moved there at once.
        runTo.x = engine::Mathf::Clamp(runTo.x, -Game::MAXX, Game::MAXX);
        runTo.z = engine::Mathf::Clamp(runTo.z, -Game::MAXZ, Game::MAXZ);
    }
}

}  // namespace courtrover
