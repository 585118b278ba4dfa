// The character's actions: each clears the previous action, writes its counter and targets and requests an
// animation state; the animation step carries it on and ends it. Also the clips' animation events and the
// AI debug display's pass options.

#include <set>
#include <string>

#include "collection/ClothDefinition.h"
#include "collection/ClothManager.h"
#include "debug/Autoplay.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "framework/GameProfile.h"
#include "match/Ball.h"
#include "match/BrainCanvas.h"
#include "match/FakeUser.h"
#include "match/Player.h"
#include "match/Stick.h"
#include "match/Team.h"

namespace courtrover {

namespace {

using engine::Vector3;
using engine::Mathf::Abs;

// Without build settings the answer is as for a Development build, so a query for Production is
// then false.
bool IsBuild(GameEngineBuildSettings::BuildType type) {
    const GameEngineBuildSettings* settings = GameEngine::buildSettings();
    const auto buildType = settings ? settings->buildType : GameEngineBuildSettings::BuildType::Development;
    return buildType == type;
}

// Dunk animations already reported as having no definition in this run.
struct MissingDunkDefinitions {
    // Keyed by state name. doDunk warns only when its insert adds a new entry, so a dunk that is
    // played again and again is reported once.
    std::set<std::string, std::less<>> names;
};

// A random index 1..length - 1 of an animation table, whose entry 0 is None.
int RandomTableIndex(size_t length) {
    // The upper bound is exclusive and index 0 is skipped, so the table needs at least one entry
    // besides None. A table of 4 entries gives 1, 2 or 3.
    return engine::Random::Range(1, static_cast<int>(length));
}

}  // namespace

// True when no listed action holds the character. Steal, kick-off jump, dance, cheer jump, sitting
// and the referee's actions are not in the list, so they do not stop him from running or from
// starting a jump that asks here first.
bool Stick::CanRun() const {
    if (faint != 0 || standup != 0 || receive != 0 || jump != 0 || pass != 0 || shot != 0 || trip != 0 ||
        throwin != 0 || dunk != 0 || blockJump != 0 || emotion != 0)
        return false;
    // The controlled character keeps running through its spin.
    if (spin != 0 && !(game && game->HasCtrl(KI))) return false;
    return active;
}

// Puts the global time scale back to 1, or to the autoplay's in-game scale when autoplay is active
// outside a Production build, so that a dunk does not reset a sped-up test run to normal speed.
void Stick::RestoreTimeScaleAfterDunk() const {
    float scale = 1;
    if (!IsBuild(GameEngineBuildSettings::BuildType::Production) && Autoplay::IsAwake()) {
        const Autoplay* autoplay = Autoplay::Instance();
        if (autoplay && autoplay->IsAutoplayActive) scale = autoplay->timeScaleIngame;
    }
    engine::Time::SetTimeScale(scale);
}

// Ends whatever the character was doing. Each action calls this before writing its own counter, as
// a counter written earlier would be wiped. curSpeed, runTo, holdingBall, shotLayUp and
// animationState are left as they are, so an action that needs other values sets them itself.
void Stick::resetStats(bool resetRot3dSpeed) {
    // Must run while dunk still holds its old value. A time scale of 0 is left alone, so a paused
    // match stays paused, and the tutorial keeps its own time scale.
    if (dunk != 0 && engine::Time::TimeScale() > 0 && !(game && game->isTutor)) RestoreTimeScaleAfterDunk();
    blockJump = steal = sitting = emotion = referee = 0;
    hangingOnRing = false;
    timer = waitSeconds = 0;
    trip = pass = shot = run = faint = standup = chearJump = spin = kickoffJump = dance = jump = throwin =
        receive = dunk = alleyOop = 0;
    missed = false;
    if (resetRot3dSpeed) rot3dspeed = 10;
}

void Stick::EnsureAnimated() {
    if (animatedCharacter && animatedCharacter->isRagdoll) animatedCharacter->EnableAnimation();
}

// Safe to call repeatedly: the turn speed is worked out on every call, while the counters, the
// hands and the model change only when the run begins.
void Stick::doRun() {
    rot3dspeed = 10;
    const bool demo = gp && gp->demo;
    // Only a ball holder of Team2, or of either team in demo mode, gets the bot's turning
    // behaviour; everyone else turns at the full 10 degrees per 1/60 s.
    if (game && game->isGameRunningCached && hasBall() && (teamSide == TeamSide::Team2 || demo)) {
        isRunningRotationMode = game->timeBall > 0.5f;
        // The bot's own turn speed applies only away from the ends of the court and for turns
        // under 90 degrees. A sharper turn, say from 0 to 120, keeps the speed of 10 so that he
        // does not run a wide arc.
        if (isRunningRotationMode && Abs(pos3d.x) < 8.5f * Game::BLOCKX &&
            Abs(engine::Mathf::DeltaAngle(rot3dnow, rot3d)) < 90) {
            const float running = game->fakeUser ? game->fakeUser->behaviourRunning : 0;
            rot3dspeed = Game::ScaleValue(false, running, 0, 0.75f, 3, 7);
        }
    } else {
        isRunningRotationMode = false;
    }
    if (run != 0) return;
    // Passes false because the turn speed has just been chosen above and a full reset would put it
    // back to 10.
    resetStats(false);
    run = 1;
    holdingBall = Hands::None;
    EnsureAnimated();
}

// Heading of the lying body, from the midpoint of the feet to the head, in degrees. With the head
// toward +x of the feet the angle is 0, toward +z it is -90. When a bone is missing the current
// heading is returned. The result is not wrapped: with the half turn added it can reach 360.
float Stick::CalcBodyAngle() const {
    const GameEngineAnimatedCharacter* model = animatedCharacter.Get();
    if (!model || !model->boneHead || !model->boneLeftFoot || !model->boneRightFoot) return rot3dnow;
    // The head bone's first child is preferred as the measuring point; the bone itself serves when
    // it has no child.
    const engine::Transform* headPoint =
        model->boneHead->ChildCount() > 0 ? model->boneHead->GetChild(0) : model->boneHead.Get();
    const Vector3 head = headPoint->Position();
    const Vector3 feet = (model->boneLeftFoot->Position() + model->boneRightFoot->Position()) * 0.5f;
    const float angle = engine::Mathf::Atan2(head.z - feet.z, head.x - feet.x) * -57.29578f;
    // Lying on the back, he rises facing away from where his head lay, hence the half turn: a body
    // angle of -90 becomes a heading of 90.
    return standup == 1 ? angle + 180 : angle;
}

// Starts getting up: standup 1 is from the back, 2 from the front. A disabled animator means that
// physics holds the body, so side and heading are read from the bones; otherwise the back version
// plays without measuring anything.
void Stick::doStandUp() {
    if (standup > 0) return;
    resetStats(true);
    switchedFromPhysicToRagdoll = true;
    if (animator && !animator->Enabled() && animatedCharacter) {
        // The side the body lies on, read before the model is posed again.
        const auto* pelvis = animatedCharacter->bodyPelvis.Get();
        // The pelvis' forward axis pointing up or level counts as lying on the back, and so does a
        // missing pelvis. A forward y of -0.3 means face down and gives standup 2.
        const bool onBack = !pelvis || pelvis->GetTransform().Forward().y >= 0;
        standup = onBack ? 1 : 2;
        // standup has to be written first, because CalcBodyAngle reads it to decide on the half
        // turn.
        ragdoll2AnimRot3d = CalcBodyAngle();
        animatedCharacter->EnableAnimation();
        // The ragdoll may have moved away from the object, so the transform is set to pos3d once
        // animation has taken over.
        GetTransform().SetPosition(pos3d);
        SetAnimationState(onBack ? AnimationState::StandUpBack : AnimationState::StandUpFront);
        return;
    }
    standup = 1;
    SetAnimationState(AnimationState::StandUpBack);
}

// Jumps straight to the first frame of the standing clip with no transition and puts the character
// on the floor, whatever action or ragdoll state he was in.
void Stick::doStandInstant() {
    resetStats(true);
    EnsureAnimated();
    if (animator) animator->Play(GetHash(AnimationState::StandDribble), 0, 0.0f);
    pos3d.y = 0;
}

// Refused while knocked down, since the reset would clear faint and cut the fall short. A
// two-handed hold is given up here; a one-handed hold stays.
void Stick::doStandDribble() {
    if (faint != 0) return;
    resetStats(true);
    if (holdingBall == Hands::Both) holdingBall = Hands::None;
    SetAnimationState(AnimationState::StandDribble);
}

void Stick::doWaitIdle() {
    // A sitting clip may still be waiting for its delay; without the cancel it would start later
    // and replace the idle pose.
    CancelInvoke("doSittingStart");
    if (!IsAnimationRunningAfterTransition(AnimationState::WaitIdle))
        SetAnimationState(AnimationState::WaitIdle);
    if (animator) animator->CrossFadeInFixedTime("WaitIdle", 0.2f, 0);
}

// Does nothing once one of the five sitting clips plays. Until then, each call drops the pending
// start and draws a new delay of 0 to 2 s, so at most one start is pending and neighbours do not
// sit down in step.
void Stick::doSitting() {
    for (const char* name : {"Sitting1", "Sitting2", "Sitting3", "Sitting4", "Sitting5"}) {
        if (IsAnimationRunning(engine::AnimatorHash(name), false, AnimLayers::Default)) return;
    }
    resetStats(true);
    sitting = 1;
    CancelInvoke("doSittingStart");
    Invoke("doSittingStart", engine::Random::Range(0.0f, 2.0f));
}

// The clip depends on KI alone, so a character keeps the same pose each time: KI 7 gives 7 % 5 + 1
// = 3, Sitting3.
void Stick::doSittingStart() {
    if (animator) animator->CrossFadeInFixedTime("Sitting" + std::to_string(KI % 5 + 1), 0.1f, 0);
}

// Clamps the run target to the court in x and z; the height is not touched.
void Stick::LimitRunTo() {
    runTo.x = engine::Mathf::Clamp(runTo.x, -Game::HALFX, Game::HALFX);
    runTo.z = engine::Mathf::Clamp(runTo.z, -Game::HALFZ, Game::HALFZ);
}

void Stick::doKickoffJump() {
    if (kickoffJump != 0) return;
    resetStats(true);
    kickoffJump = 1;
    // Turns him by 70 to 100 degrees during the jump. At 5 degrees per 1/60 s, a 90 degree turn
    // takes 18 steps, about 0.3 s.
    rot3d -= engine::Random::Range(70.0f, 100.0f);
    rot3dspeed = 5;
    HeadToward(runTo);
    SetAnimationState(AnimationState::KickoffJump);
}

// Can be called repeatedly: the state is requested only when it is not already running or being
// entered, and no counter is reset.
void Stick::doThrowinIdle() {
    if (!IsAnimationRunningAfterTransition(AnimationState::ThrowInIdle))
        SetAnimationState(AnimationState::ThrowInIdle);
}

void Stick::doThrowin() {
    if (throwin != 0) return;
    resetStats(true);
    // Stays 1 through the wind-up; the clip's ThrowInReleaseBallEvent raises it to 2.
    throwin = 1;
    holdingBall = Hands::None;
    HeadToward(runTo);
    SetAnimationState(AnimationState::ThrowIn);
}

// Picks the pass by distance in units of BLOCKX: under 3 a bounce pass, over 5 an overhead or
// single-arm pass at even odds, and from 3 to 5 an ordinary pass or now and then one behind the
// back. The variant is kept in pass as 1 to 5, and holdingBall says which hands carry the ball
// until it leaves.
void Stick::doPass(float distance) {
    if (pass != 0) return;
    resetStats(true);
    // Cleared so that a release left over from an earlier pass or referee throw does not let the
    // ball go at once; PassReleaseBallEvent sets it again at the right frame.
    releaseBall = false;
    curSpeed *= 0.75f;
    AnimationState state = AnimationState::Pass;
    if (distance < 3 * Game::BLOCKX) {
        state = AnimationState::PassBounce;
        pass = 2;
        holdingBall = Hands::Both;
    } else if (distance > 5 * Game::BLOCKX) {
        const bool overhead = engine::Random::Value() < 0.5f;
        state = overhead ? AnimationState::PassOverhead : AnimationState::PassSingleArm;
        pass = overhead ? 3 : 4;
        holdingBall = overhead ? Hands::Both : Hands::Right;
    } else if (engine::Random::Value() < Game::ScaleValue(true, attributePassing(), 0.1f, 1, 0.05f, 0.2f)) {
        state = AnimationState::PassBehindBack;
        pass = 5;
        holdingBall = Hands::Right;
    } else {
        pass = 1;
        holdingBall = Hands::Both;
    }
    if (game && game->fakeUser) {
        // Every pass, by whichever team, redraws how the bot will play its next one. With
        // behaviourPassing at 0.8 the next pass is offensive with a chance of 60 % and checks its
        // path with a chance of 80 %.
        FakeUser& bot = *game->fakeUser;
        bot.NextPassOffensive = engine::Random::Value() < 0.75f * bot.behaviourPassing;
        bot.NextPassCheckPassPath = engine::Random::Value() < bot.behaviourPassing;
    }
    SetAnimationState(state);
}

// A catch without a jump requests no animation here; it only marks receive and raises the turn
// speed to 15 so that he faces the ball sooner.
void Stick::doReceive(bool dojump) {
    if (receive != 0) return;
    resetStats(true);
    receive = 1;
    rot3dspeed = 15;
    if (dojump) {
        jump = 1;
        SetAnimationState(AnimationState::ReceiveJump);
    }
}

// First half of a shot: shot is 1 until doShotRelease makes it 2. Without jumpHigh it plays as a
// free throw from the floor.
void Stick::doShot(bool moveFast, bool jumpHigh) {
    if (shot != 0) return;
    resetStats(true);
    HeadToward(runTo);
    // A moving shot gets a fixed 0.08 m per 1/60 s, which is 4.8 m/s; otherwise a quarter of the
    // speed he had before the shot remains, as resetStats does not change curSpeed.
    curSpeed = moveFast ? 0.08f : curSpeed * 0.25f;
    shotLayUp = false;
    shot = 1;
    jump = jumpHigh ? 1 : 0;
    holdingBall = Hands::Right;
    SetAnimationState(jumpHigh ? AnimationState::ShootJump : AnimationState::ShootFreethrow);
}

// A shot on the run to the basket the team attacks. Target, speed and hand are all derived from
// where he starts, so runTo must be written before the heading and the speed are worked out.
void Stick::doShotLayUp() {
    if (shot != 0) return;
    resetStats(true);
    const float direction =
        teamSide == TeamSide::Team1 ? static_cast<float>(-game->side) : static_cast<float>(game->side);
    // The spot lies half a ring radius beyond BASKETX and a quarter block to the side he comes
    // from, so he passes beside the ring and does not cross under it. A start at exactly z = 0
    // counts as the positive side.
    const Vector3 target{(Game::BASKETX + 0.5f * Game::BASKETRING_R) * direction, 0,
                         0.25f * Game::BLOCKZ * (pos3d.z >= 0 ? 1.0f : -1.0f)};
    runTo = target;
    HeadToward(runTo);
    shot = 1;
    jump = 1;
    // Speed that covers the way in 65 % of the flight time. If DUNKFLYTIME were 1 s, that would be
    // 39 steps of 1/60 s, and 3.9 m would give 0.1 m per step.
    curSpeed = Game::distToRunTo(*this) / (0.65f * Game::DUNKFLYTIME * 60);
    shotLayUp = true;
    // The clip is mirrored and the left hand used when x and z have the same sign. For example, x
    // > 0 with z < 0 plays unmirrored with the right hand.
    const bool mirrored = (target.x > 0 && target.z > 0) || (target.x < 0 && target.z < 0);
    if (animator) animator->SetBool("MirrorShotLayUp", mirrored);
    holdingBall = mirrored ? Hands::Left : Hands::Right;
    SetAnimationState(AnimationState::ShootLayUp);
}

// Goes on from the shot in progress, so it does not call resetStats: jump, shotLayUp and curSpeed
// must survive until he lands.
void Stick::doShotRelease() {
    if (shot == 2) return;
    shot = 2;
    holdingBall = Hands::None;
    SetAnimationState(AnimationState::ShootRelease);
}

// The index is what the dunk counter stores. 0 means not found, which agrees with entry 0 being
// None and with a counter of 0 meaning no dunk.
int Stick::GetDunkIndex(AnimationState state) const {
    for (size_t i = 1; i < dunkAnims.size(); ++i)
        if (dunkAnims[i] == state) return static_cast<int>(i);
    return 0;
}

int Stick::GetDunkIndex(std::string_view name) const {
    const auto state = engine::EnumFromName<AnimationState>(name);
    return state ? GetDunkIndex(*state) : 0;
}

// Same convention as for dunks: the index goes into the emotion counter, and 0 means that the
// state is not in the table.
int Stick::GetEmotionIndex(AnimationState state) const {
    for (size_t i = 1; i < emotionAnims.size(); ++i)
        if (emotionAnims[i] == state) return static_cast<int>(i);
    return 0;
}

int Stick::GetEmotionIndex(std::string_view name) const {
    const auto state = engine::EnumFromName<AnimationState>(name);
    return state ? GetEmotionIndex(*state) : 0;
}

// Matches by the animator's state name. Null when the state has no name, the cloth manager is not
// awake or nothing matches; doDunk copes with all three.
std::shared_ptr<ClothDunkDefinition> Stick::GetDunkDefinition(AnimationState dunkAnimation) const {
    const std::string_view name = AnimationStateName(dunkAnimation);
    if (name.empty() || !ClothManager::IsAwake()) return nullptr;
    return ClothManager::Instance()->FindFirst<ClothDunkDefinition>(
        [&](const ClothDunkDefinition& definition) { return definition.animationName == name; });
}

// Chooses the dunk in the order requested, equipped, standard, then sets speed and turn so that
// the flight to runTo fits DUNKFLYTIME. The caller must have put the target in runTo beforehand.
void Stick::doDunk(AnimationState dunkAnimation) {
    if (dunk != 0) return;
    resetStats(true);
    HeadToward(runTo);
    const float distance = Game::distToRunTo(*this);
    SetRot3d(runTo);
    // Snaps to the target heading with no gradual turn, so that a spin added below starts from
    // facing the basket.
    rot3dnow = rot3d;
    if (animatedCharacter) ApplyModelRotation();

    auto standardIndex = [&] {
        return GetDunkIndex(
            standardDunkAnims[static_cast<size_t>(RandomTableIndex(standardDunkAnims.size()))]);
    };
    // 0 stands for nothing chosen yet. A requested or equipped dunk that is not in dunkAnims also
    // leaves 0 and ends up as a random standard dunk.
    int index = 0;
    if (dunkAnimation != AnimationState::None) {
        index = GetDunkIndex(dunkAnimation);
    } else if (const Team* ownTeam = team(); ownTeam && !ownTeam->clothDefinitionsDunks.empty()) {
        const auto& equipped = ownTeam->clothDefinitionsDunks;
        std::shared_ptr<ClothDefinition> chosen;
        // A single equipped dunk is used only half of the time, leaving room for standard ones;
        // with two or more, one of them is drawn each time.
        if (equipped.size() == 1) {
            if (engine::Random::Value() < 0.5f) chosen = equipped.front();
        } else {
            chosen =
                equipped[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(equipped.size())))];
        }
        if (const auto* dunkCloth = dynamic_cast<const ClothDunkDefinition*>(chosen.get()))
            index = GetDunkIndex(dunkCloth->animationName);
    }
    if (index == 0) index = standardIndex();

    dunkDefinition = GetDunkDefinition(dunkAnims[static_cast<size_t>(index)]);
    if (!dunkDefinition) {
        // A dunk without a definition plays as the standard dunk, or with neutral values.
        const std::string_view name = AnimationStateName(dunkAnims[static_cast<size_t>(index)]);
        auto& reported = engine::Engine::Current().Service<MissingDunkDefinitions>().names;
        if (reported.insert(std::string(name)).second)
            engine::Log::Warning("Stick: no dunk definition for \"" + std::string(name) + "\"");
        // The last standard dunk replaces one without a definition. If that has none either, the
        // chosen dunk is kept with a default-constructed definition, so dunkDefinition is never
        // null from here on.
        const int standard = GetDunkIndex(standardDunkAnims.back());
        if (auto fallback = GetDunkDefinition(dunkAnims[static_cast<size_t>(standard)])) {
            index = standard;
            dunkDefinition = std::move(fallback);
        } else {
            dunkDefinition = std::make_shared<ClothDunkDefinition>();
            dunkDefinition->animationName = std::string(name);
        }
    }
    dunk = index;
    missed = false;
    dunkHand = Hands::Both;
    hangingOnRing = false;
    slowmoPlayed = false;
    hangingOnRingDir = engine::Vector2::Zero();
    hangingOnRingMoveX = 2.5f * Game::BALL_R;
    // The ring radius is taken off so that he arrives at the ring's edge and not at its centre,
    // after 65 % of the flight time.
    curSpeed = (distance - Game::BASKETRING_R) / (0.65f * Game::DUNKFLYTIME * 60);
    dunkHangTimer = dunkDefinition->hangTime;
    if (dunkDefinition->jumpRotate != 0) {
        // The extra turn goes away from zero, so its direction follows the sign of the heading:
        // -90 with a jumpRotate of 360 becomes -450.
        const float turned =
            rot3d < 0 ? rot3d - dunkDefinition->jumpRotate : rot3d + dunkDefinition->jumpRotate;
        // Completes the turn in half the flight time. If DUNKFLYTIME were 1 s, 360 degrees would
        // be spread over 30 steps, 12 degrees each.
        rot3dspeed = Abs(rot3dnow - turned) / (0.5f * Game::DUNKFLYTIME * 60);
        rot3d = turned;
    } else {
        rot3dspeed = 5;
    }
    SetAnimationState(AnimationState::Dunk);
}

// The marks come after doDunk because it clears alleyOop and sets dunkHand to both hands. The hand
// stays None until one of the clip's DunkBall events names the hand that takes the ball.
void Stick::doAlleyOop() {
    doDunk(AnimationState::DunkTomahawk);
    alleyOop = 1;
    dunkHand = Hands::None;
}

// CanRun keeps this from interrupting a shot, pass, dunk or fall. The value 1 tells it from a
// rebound jump, and isBlockJump tests for it.
void Stick::doBlockJump() {
    if (blockJump != 0 || faint != 0 || !CanRun()) return;
    resetStats(true);
    blockJump = 1;
    curSpeed = 0.08f;
    HeadToward(runTo);
    SetAnimationState(AnimationState::BlockJump);
}

void Stick::doReboundJump() {
    if (blockJump != 0 || faint != 0 || !CanRun()) return;
    resetStats(true);
    // Shares counter and animation with the block jump; the value 2 and the lower forward speed
    // are what set it apart.
    blockJump = 2;
    curSpeed = 0.05f;
    HeadToward(runTo);
    SetAnimationState(AnimationState::BlockJump);
}

void Stick::doSteal() {
    if (steal != 0) return;
    resetStats(true);
    steal = 1;
    if (animator) animator->SetBool("MirrorSteal", engine::Random::Value() < 0.5f);
    HeadToward(runTo);
    // Forgets the last requested state, so that Steal counts as a change even right after another
    // steal.
    animationState = AnimationState::None;
    SetAnimationState(AnimationState::Steal);
}

// Slows him to a fifth of his speed attribute. The clip is mirrored at random, so he turns either
// way.
void Stick::doSpin() {
    if (spin != 0) return;
    resetStats(true);
    spin = 1;
    if (animator) animator->SetBool("MirrorSpin", engine::Random::Value() < 0.5f);
    HeadToward(runTo);
    curSpeed = 0.2f * attributeSpeed();
    SetAnimationState(AnimationState::Spin);
}

// One draw splits into thirds: below 0.33 he falls forward, below 0.66 backward, otherwise he
// stumbles. With stumble set, the draw is ignored and he stays on his feet. A fall stops him at
// once.
void Stick::doTrip(bool stumble) {
    if (trip != 0) return;
    resetStats(true);
    const float draw = engine::Random::Value();
    if (draw < 0.33f && !stumble) {
        trip = 3;
        curSpeed = 0;
        SetAnimationState(AnimationState::FallFront);
    } else if (draw < 0.66f && !stumble) {
        trip = 4;
        curSpeed = 0;
        SetAnimationState(AnimationState::FallBack);
    } else {
        trip = 2;
        curSpeed = 0.05f;
        // The target is one block against the running direction, so he staggers back the way he
        // came. runDir.y is the z part: a runDir of (0, 1) moves only z.
        runTo = {pos3d.x - runDir.x * Game::BLOCKX, 0, pos3d.z - runDir.y * Game::BLOCKZ};
        HeadToward(runTo);
        SetAnimationState(AnimationState::Stumble);
    }
}

// Hands the body to the ragdoll. faint marks him as physics-driven, and most actions that ask
// CanRun are refused until it is cleared.
void Stick::doFaint(bool loudPain) {
    if (faint != 0) return;
    resetStats(true);
    faint = 1;
    holdingBall = Hands::None;
    if (game)
        game->PlayRecordableAudioClip(isWoman ? audioClipPaingirl : audioClipPain, pos3d,
                                      loudPain ? 1.0f : 0.5f);
    if (ball) {
        const Vector3 at = ball->Position();
        const Vector3 velocity{ball->accX(), ball->accY(), ball->accZ()};
        // Aims at the ball plus one step of its motion, with the lead limited to one block per
        // axis so that a fast ball cannot send the target far away.
        runTo = {at.x + engine::Mathf::Clamp(velocity.x, -Game::BLOCKX, Game::BLOCKX), 0,
                 at.z + engine::Mathf::Clamp(velocity.z, -Game::BLOCKZ, Game::BLOCKZ)};
        HeadToward(runTo);
        // Faces the point the ball came from, ten steps back along its velocity.
        SetRot3d(at - velocity * 10);
    }
    rot3dnow = rot3d;
    if (animatedCharacter) animatedCharacter->EnableRagdoll();
    curSpeed = 0.3f * attributeSpeed();
    // The push needs the ragdoll enabled first. It throws the pelvis upward and along the running
    // direction.
    if (animatedCharacter && animatedCharacter->bodyPelvis)
        animatedCharacter->bodyPelvis->SetVelocity({25 * runDir.x, 120, 25 * runDir.y});
}

// Has no guard, so a second whistle restarts the action even while the first still plays.
void Stick::doRefWhistle() {
    resetStats(true);
    referee = 1;
    SetAnimationState(AnimationState::RefWhistle);
}

void Stick::doRefThrowUpIdle() {
    // Each throw-up action blocks only its own repeat, so the idle (4) can go straight over into
    // the throw (5).
    if (referee == 4) return;
    resetStats(true);
    referee = 4;
    SetAnimationState(AnimationState::RefThrowUpIdle);
}

void Stick::doRefThrowUp() {
    if (referee == 5) return;
    resetStats(true);
    releaseBall = false;
    referee = 5;
    SetAnimationState(AnimationState::RefThrowUp);
}

// An angry emotion is drawn from its own table. A celebration prefers what the team has equipped
// and must differ from avoidCelebration. Either way the index into emotionAnims is kept in
// emotion.
void Stick::doEmotion(bool celebration, int32_t avoidCelebration) {
    if (emotion != 0) return;
    resetStats(true);
    celebrationDefinition.reset();
    if (!celebration) {
        emotion = GetEmotionIndex(
            angryEmotionAnims[static_cast<size_t>(RandomTableIndex(angryEmotionAnims.size()))]);
        SetAnimationState(AnimationState::Emotion);
        return;
    }
    std::shared_ptr<ClothDefinition> chosen;
    if (const Team* ownTeam = team()) {
        const auto& equipped = ownTeam->clothDefinitionsCelebration;
        if (equipped.size() > 1) {
            chosen =
                equipped[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(equipped.size())))];
        } else if (equipped.size() == 1 && engine::Random::Value() < 0.5f) {
            chosen = equipped.front();
        }
    }
    int index = 0;
    if (chosen) {
        std::string name = chosen->itemID;
        static constexpr std::string_view kPrefix = "ClothCelebration";
        // Turns the item's ID into a state name: ClothCelebrationArcher becomes
        // Celebration_Archer.
        if (const auto at = name.find(kPrefix); at != std::string::npos)
            name.replace(at, kPrefix.size(), "Celebration_");
        index = GetEmotionIndex(name);
    }
    // Also replaces an equipped celebration that is unknown or is the one to avoid. The loop ends
    // only if the standard table holds at least one other celebration that is listed in
    // emotionAnims.
    while (index == 0 || index == avoidCelebration)
        index = GetEmotionIndex(
            standardCelebrationAnims[static_cast<size_t>(RandomTableIndex(standardCelebrationAnims.size()))]);
    emotion = index;
    const std::string_view entryName = AnimationStateName(emotionAnims[static_cast<size_t>(index)]);
    if (ClothManager::IsAwake()) {
        celebrationDefinition = ClothManager::Instance()->FindFirst<ClothCelebrationDefinition>(
            [&](const ClothCelebrationDefinition& definition) {
                return definition.itemID.ends_with(entryName);
            });
    }
    SetAnimationState(AnimationState::Emotion);
}

void Stick::doDance(bool forceSetNewDance) {
    if (dance != 0 && !forceSetNewDance) return;
    int next = dance;
    // Redraws until the dance differs from the current one, so switching needs at least two dances
    // in the table. With no dance running, the first draw is always accepted.
    while (next == dance)
        next = RandomTableIndex(danceAnims.size());
    resetStats(true);
    dance = next;
    // The state is Dancing for every variant, so the last request is forgotten to make the new
    // dance count as a change.
    if (forceSetNewDance) animationState = AnimationState::None;
    SetAnimationState(AnimationState::Dancing);
}

void Stick::doCheerleaderDance(int32_t setDance) {
    if (dance != 0) return;
    resetStats(true);
    // -1 asks for a random dance; other values are used as the index as given. The counter is set
    // before the delay, so a second call during the wait is ignored.
    dance = setDance == -1 ? RandomTableIndex(cheerleaderAnims.size()) : setDance;
    Invoke("doCheerleaderDanceStart", engine::Random::Range(0.0f, 0.1f));
}

void Stick::doCheerleaderDanceStart() {
    SetAnimationState(AnimationState::CheerleaderDance);
}

void Stick::doChearJump() {
    if (chearJump != 0 || faint != 0 || !CanRun()) return;
    resetStats(true);
    chearJump = 1;
    // Turns by up to a full circle either way; at 5 degrees per 1/60 s a whole turn takes 72
    // steps, 1.2 s.
    rot3d += engine::Random::Range(-360.0f, 360.0f);
    rot3dspeed = 5;
    SetAnimationState(AnimationState::ChearJump);
}

void Stick::doChearTrophy() {
    resetStats(true);
    Invoke("doChearTrophyStart", engine::Random::Range(0.0f, 0.5f));
}

// Runs up to half a second after doChearTrophy, so a team does not move in unison. Neighbouring KI
// values get different clips: 5 plays ChearVictory1, 6 plays ChearTrophy2.
void Stick::doChearTrophyStart() {
    static constexpr const char* kStates[] = {"ChearTrophy1", "ChearVictory1", "ChearTrophy2",
                                              "ChearVictory2"};
    if (animator) animator->CrossFadeInFixedTime(kStates[KI % 4], 0.1f, 0);
}

void Stick::doChearLiftTrophy() {
    resetStats(true);
    if (animator) animator->CrossFadeInFixedTime("ChearLiftTrophy", 0.1f, 0);
}

// The clips decide the exact frame at which the ball is released, held or changes hands. The
// handlers only write flags and phases for the other steps to read; unknown event names are
// ignored.
void Stick::OnAnimationEvent(const engine::AnimationEvent& event) {
    const std::string& name = event.functionName;
    if (name == "PassReleaseBallEvent" || name == "RefThrowUpReleaseEvent") {
        releaseBall = true;
    } else if (name == "ThrowInReleaseBallEvent") {
        throwin = 2;
    } else if (name == "DribbleHoldEvent") {
        // The dribble clip may still be playing after the ball is lost; without this check it
        // would put a lost ball back into the dribble.
        if (!hasBall()) return;
        dribbleState = DribbleState::HoldingBall;
        // Running uses variant 1 throughout; otherwise 0, 1 or 2 is drawn anew at each hold.
        dribbleAnimation = run != 0 ? 1 : engine::Random::Range(0, 3);
        if (animator) animator->SetInteger("DribbleAnimation", dribbleAnimation);
    } else if (name == "DribbleReleaseEvent" || name == "DribbleReleaseFastEvent") {
        if (!hasBall()) return;
        dribbleState = DribbleState::BallMovingDown;
        // The start phase in radians; the fast release begins its cycle at a smaller phase.
        timerDribble = name == "DribbleReleaseEvent" ? 1.0f : 0.75f;
    } else if (name == "DunkBallBothHandsEvent") {
        dunkHand = Hands::Both;
    } else if (name == "DunkBallRightHandEvent") {
        dunkHand = Hands::Right;
    } else if (name == "DunkBallLeftHandEvent") {
        dunkHand = Hands::Left;
    }
}

// Without the debug display its objects are destroyed, but the pass options are still built,
// because GetPassTargetFromBrain chooses from them. With it, the canvas starts hidden.
void Stick::BrainInitialize() {
    brainBehaviours.clear();
    const bool brainDebug =
        gp && gp->enableBrainDebug && IsBuild(GameEngineBuildSettings::BuildType::Development);
    if (!brainDebug) BrainDestroy();
    BrainEnable();
    if (canvasBrain) canvasBrain->Owner().SetActive(false);
}

void Stick::BrainEnable() {
    if (canvasBrain) canvasBrain->Reset();
    brainBehaviours.clear();
    if (!game) return;
    // Expects the characters team by team, the second line after all of the first. With 5 per team
    // and a stickCount of 10, Team2's second line starts at 5 + 10 = 15 and ends at 19.
    int32_t first = teamSide == TeamSide::Team1 ? 0 : game->stickCountTeam;
    if (line == 2) first += game->stickCount;
    for (int32_t i = first; i < first + game->stickCountTeam; ++i) {
        Stick* mate = game->StickAt(i);
        if (!mate || mate == this) continue;
        const std::string roleName(engine::EnumToName(mate->role()).value_or(""));
        brainBehaviours.emplace_back(*this, std::to_string(i) + ":" + roleName, *mate, false, true);
    }
}

void Stick::BrainDestroy() {
    for (engine::Component* part :
         std::initializer_list<engine::Component*>{canvasBrain.Get(), debugLine1.Get(), debugLine2.Get()}) {
        if (part) engine::Destroy(part->Owner());
    }
    // The references are cleared after their owners are destroyed, so later checks such as the one
    // in BrainEnable find no canvas.
    canvasBrain.Reset();
    debugLine1.Reset();
    debugLine2.Reset();
}

// Clears the old selection while searching, so at most one option stays marked. On equal weights
// the earlier one wins: 0.1, 0.6, 0.6 selects the second, as 0.1 is not above the threshold.
int32_t Stick::GetPassTargetFromBrain() {
    BrainBehaviour* best = nullptr;
    for (BrainBehaviour& option : brainBehaviours) {
        option.selected = false;
        if (option.weight > 0.1f && (!best || option.weight > best->weight)) best = &option;
    }
    if (!best || !best->stickChild) return -1;
    best->selected = true;
    return best->stickChild->KI;
}

}  // namespace courtrover
