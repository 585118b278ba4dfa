// The character's movement: the physics step (timers, position, animation step, dribble), the per-frame
// step (animator and skinning, stamina, heading, look point) and the after-frame step.

#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAnimatedCharacter.h"
#include "match/Ball.h"
#include "match/Basket.h"
#include "match/GameStadium.h"
#include "match/Global.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/StickArrow.h"
#include "match/TransformPlacement.h"
#include "match/TutorialTrigger.h"

namespace courtrover {

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::Mathf::Abs;

constexpr float kPi = engine::Mathf::PI;

// Missing settings count as not being a production build, which leaves pose mode available.
bool IsProductionBuild() {
    const GameEngineBuildSettings* settings = GameEngine::buildSettings();
    return settings && settings->buildType == GameEngineBuildSettings::BuildType::Production;
}

engine::Quaternion Yaw(float degrees) {
    return engine::Quaternion::Euler(0, degrees, 0);
}

}  // namespace

float Stick::DeltaTime() const {
    return Game::deltaTime();
}

bool Stick::IsLivePlay() const {
    return game && game->isGameRunningCached;
}

// runDir is flat: its y holds the world's z. MoveAlongRunDir reads it the same way and leaves the
// height alone.
void Stick::HeadToward(Vector3 point) {
    runDir = Vector2(point.x - pos3d.x, point.z - pos3d.z).Normalized();
}

void Stick::MoveAlongRunDir(float step) {
    pos3d.x += step * runDir.x;
    pos3d.z += step * runDir.y;
}

// The clocks advance before Position and Anim, so a state whose timer was reset sees one dt at its
// first step. Dribble runs last because it reads the holding state and run that the animation step
// may change. Playback and the debug display stop the clocks as well as the movement.
void Stick::FixedUpdate() {
    if (!animatedCharacter || !game) return;
    if (game->playbackModeActive) return;
    if (global && global->IsDebugHudOpen()) return;
    if (poseMode && !IsProductionBuild()) {
        // The target is the character's own position, so it stands still. The clocks above the
        // normal step are not advanced in this mode.
        runTo = pos3d;
        doStand();
        Position();
        Anim();
        return;
    }
    const float dt = DeltaTime();
    timer += dt;
    timerEvalRun += dt;
    timerEvalSprint += dt;
    timerGuard += dt;
    life += dt;
    Position();
    Anim();
    Dribble();
}

// During live play outside the tutorial, characters are moved by code alone; otherwise physics may
// hold them apart. Scenes with fixed places, seated or inactive characters and a referee with z
// below HALFZ are left out.
bool Stick::IsPhysical() const {
    const bool physical = !game->isGameRunningCached || game->isTutor;
    if (!physical) return false;
    if (game->intro != 0 || game->shootout != 0 || game->isTrophyAwardVisible || sitting != 0 || !active)
        return false;
    return !(characterType == CharacterType::Referee && pos3d.z < Game::HALFZ);
}

// Carries positions between pos3d and the physics body. A ragdoll leads pos3d; a physical
// character asks the body to move to pos3d and then reads the body back; any other is simply
// placed at pos3d.
void Stick::Position() {
    isColliding = false;
    if (!basicRigidbody || !basicCollider) return;
    engine::Transform& sphere = basicCollider->GetTransform();
    if (animatedCharacter->isRagdoll) {
        // While the ragdoll moves the body, the sphere is a small kinematic trigger at the head,
        // so it neither blocks others nor is pushed.
        basicCollider->SetIsTrigger(true);
        basicCollider->SetRadius(0.5f);
        if (animatedCharacter->bodyHead)
            PlaceAt(sphere, animatedCharacter->bodyHead->GetTransform().Position());
        basicRigidbody->SetIsKinematic(true);
        if (animatedCharacter->bodyPelvis) pos3d = animatedCharacter->bodyPelvis->GetTransform().Position();
        return;
    }
    const bool physical = IsPhysical();
    basicCollider->SetIsTrigger(!physical);
    basicCollider->SetRadius(0.9f);
    basicRigidbody->SetIsKinematic(!physical);
    // The tutorial sets the sphere's centre one radius high, so that it rests on the floor;
    // elsewhere it follows the spine's height.
    const float sphereHeight = game->isTutor || !animatedCharacter->boneMiddleSpine
                                   ? basicCollider->Radius()
                                   : animatedCharacter->boneMiddleSpine->Position().y;
    // The body's pose as the last step left it or code put it.
    const Vector3 bodyPosition = basicRigidbody->GetTransform().Position();
    PlaceAt(sphere, {bodyPosition.x, sphereHeight, bodyPosition.z});
    basicRigidbody->SetAngularVelocity(Vector3::Zero());

    engine::Transform& transform = GetTransform();
    if (physical) {
        Vector2 target{pos3d.x, pos3d.z};
        // This has to run before pos3d is put back to the body's place below, because it compares
        // the two to see where the character is heading.
        if (IsMovingIntoCollidingStick()) {
            if (isCollidingWithOpponent && IsLivePlay()) {
                // Against an opponent in live play the character pushes on at half speed, measured
                // from the body's real place.
                const float step = curSpeed * Game::deltaTimeFactor() * 0.5f;
                target = Vector2{bodyPosition.x, bodyPosition.z} + runDir * step;
            } else {
                // Slide to the right past the other character.
                const Vector3 right = transform.Right() * (basicCollider->Radius() * 0.15f);
                // Three quarters of the planned move remain, plus a sideways shift of 0.135 at the
                // radius of 0.9.
                target = {bodyPosition.x + (pos3d.x - bodyPosition.x) * 0.75f + right.x,
                          bodyPosition.z + (pos3d.z - bodyPosition.z) * 0.75f + right.z};
            }
        }
        if (IsLivePlay() && (hasBall() || game->HasCtrl(KI))) {
            target.x = engine::Mathf::Clamp(target.x, -Game::RUNMAXX, Game::RUNMAXX);
            target.y = engine::Mathf::Clamp(target.y, -Game::RUNMAXZ, Game::RUNMAXZ);
        }
        basicRigidbody->MovePosition({target.x, pos3d.y, target.y});
        // pos3d restarts from where the body really was, so movement that was blocked does not
        // pile up over the steps.
        pos3d.x = bodyPosition.x;
        pos3d.z = bodyPosition.z;
    } else {
        // The transform still holds the previous step's place, so the statistics have to be taken
        // before it is moved. The distance adds both axes: 3 across and 4 along count as 7.
        const Vector3 scenePosition = transform.Position();
        if (IsLivePlay()) {
            totalRunDistance += Abs(scenePosition.x - pos3d.x) + Abs(scenePosition.z - pos3d.z);
            if (Game::distance(scenePosition.x, scenePosition.z, pos3d.x, pos3d.z) < 0.01f)
                totalIdleTime += DeltaTime();
        }
        PlaceAt(transform, pos3d);
    }
    basicRigidbody->SetAngularVelocity(Vector3::Zero());
    // Movement comes from pos3d, so speed left over from contacts is removed or it would make the
    // character drift.
    basicRigidbody->SetVelocity(Vector3::Zero());
}

// Steers the ball through `fixedPos`. `timerDribble` is the phase of a cosine that gives the
// height, and the state records whether the ball is on its way down or up, so that each bounce is
// handled once.
void Stick::Dribble() {
    if (!ball) return;
    if (game->hasBall == KI) ball->fixedPosRotateSpeed = 0;
    if (faint != 0) {
        dribbleState = DribbleState::NotDribbling;
        SetLayerWeight(AnimLayers::Dribble, 0);
        return;
    }
    const float dtf = Game::deltaTimeFactor();
    // The hand bone belongs to the condition because it is used unchecked below. A spin and trip
    // stage 2 may keep the dribble going even when CanRun says no.
    const bool dribbling = active && hasBall() && (CanRun() || spin != 0 || trip == 2) &&
                           holdingBall == Hands::None && game->throwin == Game::Out::NotSet && IsLivePlay() &&
                           transformRightHandFingers;
    if (!dribbling) {
        dribbleState = DribbleState::NotDribbling;
        // The dribble layer fades here over about ten sixtieths, whereas a faint above cuts it at
        // once.
        SetLayerWeight(AnimLayers::Dribble, LayerWeight(AnimLayers::Dribble) - 0.1f * dtf);
        return;
    }
    float clipLength = 1;
    if (animator) {
        const auto info = animator->GetCurrentAnimatorStateInfo(static_cast<int>(AnimLayers::Dribble));
        if (info.length > 0) clipLength = info.length;
    }
    // Each step adds a sixtieth of half a turn, divided by the clip's length. As the bounce below
    // skips the other half, one bounce takes one clip length at 60 steps a second.
    timerDribble += kPi / (clipLength * 60);
    const engine::Transform& fingers = *transformRightHandFingers;
    const Vector3 hand = fingers.Position() + fingers.Up() * (Game::BALL_R * 0.33f);
    // This lowest height lies under BALL_R, so the bounce test below can be met.
    const float floorBall = 0.8f * Game::BALL_R;
    const float curve =
        engine::Mathf::Max(floorBall, floorBall + Game::HAND_Y * engine::Mathf::Cos(timerDribble + 0.1f));
    const bool running = run != 0;
    const float handHeight = hand.y - Game::BALL_R * (running ? 1.5f : 1.1f);
    float ballHeight = curve;
    // Where the hand is lower than the curve, the ball stays under the hand instead of passing up
    // through it.
    if (handHeight < curve || dribbleState == DribbleState::HoldingBall) {
        ballHeight = handHeight;
        ball->fixedPosRotateSpeed = 0.75f;
    } else {
        ball->fixedPosRotateSpeed = running ? 2.0f : 1.0f;
    }
    // The lower the ball, the further it runs ahead of the hand, by half the height lost since
    // HAND_Y. Standing or restricted dribbles keep a lead of 0.1.
    float lead = (Game::HAND_Y - ballHeight) * 0.5f;
    if (lead < 0.1f || !running || dribbleAnimation == 0 || dontRun) lead = 0.1f;
    const Vector3 ballPosition = ball->Position();
    const Vector2 toward{hand.x + lead * runDir.x, hand.z + lead * runDir.y};
    // Closes nine tenths of the horizontal gap each step, which smooths the hand's jitter.
    ball->fixedPos = {ballPosition.x + (toward.x - ballPosition.x) * 0.9f, Abs(ballHeight),
                      ballPosition.z + (toward.y - ballPosition.z) * 0.9f};
    if (dribbleState == DribbleState::BallMovingDown && ballHeight < Game::BALL_R) {
        const float volume = dribbleAnimation != 0 ? engine::Random::Range(0.5f, 1.0f) : 0.5f;
        game->PlayRecordableAudioClip(ball->audioClipBounce, ballPosition, volume);
        dribbleState = DribbleState::BallMovingUp;
        // Skips the half of the cycle in which the cosine is negative and the ball would lie on
        // the floor. From about a quarter turn the phase jumps to about three quarters, where the
        // curve rises again.
        timerDribble += kPi;
    }
    if (timerDribble > 2 * kPi) {
        dribbleState = DribbleState::BallMovingDown;
        timerDribble -= 2 * kPi;
    }
    SetLayerWeight(AnimLayers::Dribble, LayerWeight(AnimLayers::Dribble) + 0.1f * dtf);
}

// LookAt runs last and sets just the wanted heading, so Rotations starts turning towards it in the
// next frame.
void Stick::Update() {
    if (!animatedCharacter || !game) return;
    if (game->playbackModeActive) {
        if (skinnedMeshRenderer) skinnedMeshRenderer->SetEnabled(true);
        if (basicCollider) basicCollider->SetIsTrigger(true);
        return;
    }
    const bool ragdoll = animatedCharacter->isRagdoll;
    if (animator) {
        // An enabled animator would overwrite the bones that physics poses during a ragdoll.
        animator->SetEnabled(!ragdoll);
        if (animator->Enabled() && !animatorWasEnabled_) {
            // Re-bound to the model; the state asked for since (the stand-up clip) is asked for again.
            animator->Rebind();
            const AnimationState requested = animationState;
            // Clearing the stored state first makes the request below count as a change from it.
            animationState = AnimationState::Unknown;
            SetAnimationState(requested);
        }
        animatorWasEnabled_ = animator->Enabled();
    }
    if (skinnedMeshRenderer) {
        // With neither the animator nor the ragdoll posing the bones, the mesh is hidden.
        skinnedMeshRenderer->SetEnabled((animator && animator->Enabled()) || ragdoll);
        const bool closeUp = global && global->cameras && global->cameras->IsCloseUpOrFoulCameraEnabled();
        if (game->intro != 0 || closeUp || game->isSlamDunk || game->isTrophyAwardVisible) {
            skinnedMeshRenderer->SetQuality(engine::SkinQuality::Auto);
            skinnedMeshRenderer->SetShadowCasting(engine::ShadowCastingMode::On);
        } else if (skinnedMeshRenderer->Quality() != engine::SkinQuality::Bone1) {
            skinnedMeshRenderer->SetQuality(engine::SkinQuality::Bone1);
            skinnedMeshRenderer->SetShadowCasting(engine::ShadowCastingMode::Off);
        }
    }
    Player();
    Rotations();
    LookAt();
}

void Stick::Player() {
    if (characterType == CharacterType::Referee) {
        pos3d.x = engine::Mathf::Clamp(pos3d.x, -Game::MAXX, Game::MAXX);
        runTo.x = engine::Mathf::Clamp(runTo.x, -Game::MAXX, Game::MAXX);
    }
    const float dtf = Game::deltaTimeFactor();
    if (isSprinting && curSpeed > 0.05f) {
        // With an agility of 0.5 the drain is 0.015 per sixtieth, so full stamina lasts a little
        // over a second; an agility of 1 doubles that.
        const float drain = dtf * 0.015f * (1.5f - attributeAgility());
        sprint -= drain;
        if (game->HasCtrl(KI)) {
            // This second stamina value drains only under the user's control, and
            // SetSprintValueForUser later copies it into sprint.
            sprintByUser -= drain;
            currentSprint += engine::Time::DeltaTime();
        }
        sprintByUser = engine::Mathf::Max(0.0f, sprintByUser);
        if (sprint <= 0) {
            sprint = 0;
            isSprinting = false;
            timerEvalSprint = 0;
        }
    } else {
        // A refill of 0.00375 per sixtieth takes about four and a half seconds from empty to full,
        // and half of that in the tutorial.
        const float refill = dtf * 0.005f * 0.75f * (game->isTutor ? 2.0f : 1.0f);
        sprint = engine::Mathf::Min(1.0f, sprint + refill);
        sprintByUser = engine::Mathf::Min(1.0f, sprintByUser + refill);
    }
    if (!isSprinting && currentSprint != 0) {
        // The run's length is recorded once it ends, then cleared for the next run.
        longestSprint = engine::Mathf::Max(longestSprint, currentSprint);
        currentSprint = 0;
    }
}

void Stick::ApplyModelRotation() {
    // The model turns with the character; it stays unturned under it.
    if (rot3dnow != appliedHeading_) {
        // The rotation is rebuilt only when the heading changes, but it is applied on every call.
        // The 90 degrees make heading 0 face along positive x, as SetRot3d computes it.
        appliedHeading_ = rot3dnow;
        headingRotation_ = Yaw(rot3dnow + 90);
    }
    TurnTo(GetTransform(), headingRotation_);
    if (animatedCharacter) TurnLocallyTo(animatedCharacter->GetTransform(), engine::Quaternion::Identity());
}

void Stick::Rotations() {
    // Moves the current heading to within half a turn of the wanted one, so the character turns
    // the short way: from 350 towards 10 it continues as -10 and turns 20 degrees.
    while (rot3dnow - rot3d > 180)
        rot3dnow -= 360;
    while (rot3dnow - rot3d < -180)
        rot3dnow += 360;
    const float dt = DeltaTime();
    const float previous = rot3dnow;
    const float step = rot3dspeed * Game::deltaTimeFactor();
    // Less than a step away, the heading is set exactly, so it does not swing about the target.
    if (Abs(rot3dnow - rot3d) >= step) {
        rot3dnow += rot3d > rot3dnow ? step : -step;
    } else {
        rot3dnow = rot3d;
    }
    // These moves turn more gently: at 60 frames a second half of this frame's step is taken.
    if (guarding || sideStep || steal != 0 || blockJump != 0)
        rot3dnow = engine::Mathf::LerpAngle(previous, rot3dnow, engine::Mathf::Min(1.0f, 30 * dt));
    if (!animatedCharacter->isRagdoll) {
        ApplyModelRotation();
        float lean = 0;
        if ((isSprinting && spin == 0) || (steal != 0 && timer < 0.2f)) lean = 15;
        // The lean closes a share of the gap given by 10 * dt, a fifth at 0.02 seconds. The limit
        // of 1 prevents overshooting in long frames.
        leanXnow += (lean - leanXnow) * engine::Mathf::Min(1.0f, 10 * dt);
        // The model leans forward about its own x axis.
        if (leanXnow != appliedLean_) {
            appliedLean_ = leanXnow;
            leanRotation_ = engine::Quaternion::Euler(leanXnow, 0, 0);
        }
        // ApplyModelRotation has just set the model upright, so the lean has to be applied after
        // it.
        TurnLocallyTo(animatedCharacter->GetTransform(), leanRotation_);
    }
    if (visualParts) {
        // The markers get a fixed rotation in each camera mode, or they would turn with the
        // character.
        TurnTo(*visualParts, game->IsFirstPersonCamActive() ? Yaw(90) : engine::Quaternion::Identity());
    }
    if (arrows) PlaceLocallyAt(arrows->GetTransform(), {0, 0.01f, 0});
}

void Stick::SetRot3d(Vector3 lookAt) {
    if (rotationFixed) return;
    const float dx = lookAt.x - pos3d.x;
    const float dz = lookAt.z - pos3d.z;
    // A point this close gives no steady direction, so the old heading is kept.
    if (Abs(dx) < 0.1f && Abs(dz) < 0.1f) return;
    // A point along positive x gives 0, one along positive z gives -90.
    rot3d = -engine::Mathf::Atan2(dz, dx) * engine::Mathf::Rad2Deg;
}

// Chosen by where the character stands, not by team. The result is null without a game or stadium,
// so callers have to check it.
Basket* Stick::BasketOnSide() const {
    const GameStadium* stadium = game ? game->stadium.Get() : nullptr;
    return stadium ? stadium->BasketForSide(pos3d.x) : nullptr;
}

// The first case that applies sets the heading, so the order of the tests is their priority. The
// early return leaves the heading to states that hold or control it themselves.
void Stick::LookAt() {
    runTo.y = 0;
    const bool dribblingInPlace =
        hasBall() && run == 0 && shot == 0 && dribbleState != DribbleState::NotDribbling;
    if (dribblingInPlace || faint != 0 || standup != 0 || chearJump != 0 || kickoffJump != 0 || trip != 0 ||
        referee > 1 || dunk != 0 || (receive != 0 && hasBall()))
        return;
    const Vector3 ballPosition = ball ? ball->Position() : Vector3::Zero();
    const GameStadium* stadium = game->stadium.Get();
    // Picks by team: Team1 looks at basket 1, the others at basket 0.
    auto attackedBasket = [&]() -> const Basket* {
        return stadium ? stadium->baskets[teamSide == TeamSide::Team1 ? 1 : 0].Get() : nullptr;
    };
    if (game->penalty != TeamSide::NotSet) {
        if (emotion != 0) {
            SetRot3d(Vector3::Zero());
        } else if (game->shootout != 0) {
            SetRot3d({Game::BASKETX, 0, 0});
        } else {
            const float side = static_cast<float>(game->side);
            // The two teams look at opposite ends: with a side of 1, Team1 gets -BASKETX and the
            // other team BASKETX.
            SetRot3d({Game::BASKETX * (game->penalty == TeamSide::Team1 ? -side : side), 0, 0});
        }
        return;
    }
    if (shot != 0 || hangingOnRing) {
        const Basket* basket = attackedBasket();
        if (basket && basket->ring) SetRot3d({basket->ring->Position().x, 0, 0});
        return;
    }
    if (pass != 0) {
        // The passer looks at the receiver for the first 0.3 seconds and then turns towards his
        // own running target.
        if (timer > 0.3f) {
            SetRot3d(runTo);
        } else if (const Stick* target = game->StickAt(game->passTarget)) {
            SetRot3d(target->pos3d);
        }
        return;
    }
    if (sitting != 0) {
        SetRot3d({pos3d.x, 0, 0});
        return;
    }
    if (holdingBall != Hands::None && throwin == 0) {
        // Outside a line with the ball in hand, the character faces straight back over that line;
        // the long axis is tested first.
        if (Abs(pos3d.x) > Game::HALFX) {
            SetRot3d({0, 0, pos3d.z});
            return;
        }
        if (Abs(pos3d.z) > Game::HALFZ) {
            SetRot3d({pos3d.x, 0, 0});
            return;
        }
    }
    if (game->isSlamDunk) {
        if (emotion != 0) {
            if (global && global->cameras) SetRot3d(global->cameras->SlamDunkCameraPosition());
        } else if (const Basket* basket = attackedBasket()) {
            SetRot3d(basket->GetTransform().Position());
        }
        return;
    }
    if (dance != 0 || emotion != 0) {
        SetRot3d({0, 0, -90});
    } else if (backwards) {
        // The point lies behind the run direction, so the character faces away from where it is
        // going.
        SetRot3d({pos3d.x - runDir.x, 0, pos3d.z - runDir.y});
    } else if (steal != 0) {
        SetRot3d(ballPosition);
    } else if (run != 0 || throwin != 0 || faint != 0) {
        SetRot3d(runTo);
    } else {
        SetRot3d(ballPosition);
    }
}

// Runs after the frame's animation, so the turn and head scale applied here are not overwritten by
// it. Playback still draws the markers but skips the rest.
void Stick::LateUpdate() {
    if (!animatedCharacter || !game) return;
    DrawShadowsArrows();
    if (game->playbackModeActive) return;
    if (standup != 0) FixStandUpRotation();
    UpdateBrainDebug();
    SetCharacterHeadScale();
}

void Stick::FixStandUpRotation() {
    // Current and wanted headings are set together, so that Rotations finds nothing left to turn.
    rot3dnow = rot3d = ragdoll2AnimRot3d;
    ApplyModelRotation();
    if (timer < 0.3f) {
        // Early in the clip the body may not yet point the way the ragdoll lay. The difference is
        // measured after the heading is applied and then turned away about the vertical.
        const float turn = engine::Mathf::DeltaAngle(CalcBodyAngle(), ragdoll2AnimRot3d);
        GetTransform().Rotate({0, turn, 0}, engine::Space::World);
    }
    if (visualParts) TurnTo(*visualParts, engine::Quaternion::Identity());
}

void Stick::OnTriggerEnter(engine::Collider& other) {
    if (game && game->isTutor) CountTutorialTrigger(other, tutorTrigger);
}

// Reports another character that is near, ahead and being approached. Position uses the result to
// slow the move or lead it aside.
bool Stick::IsMovingIntoCollidingStick() {
    if (dunk != 0) return false;
    isColliding = false;
    isCollidingWithOpponent = false;
    if (!basicCollider || !basicRigidbody) return false;
    const float radius = basicCollider->Radius();
    const Vector3 bodyPosition = basicRigidbody->GetTransform().Position();
    const int32_t count = game->stickCount;
    for (int32_t i = 0; i < count; ++i) {
        if (i == KI) continue;
        const Stick* other = game->StickAt(i);
        // At the radius of 0.9, characters 1.8 or more apart are ignored.
        if (!other || Game::dist2Sticks(*this, *other) >= 2 * radius) continue;
        const float toLogical = Game::distance(other->pos3d.x, other->pos3d.z, pos3d.x, pos3d.z);
        const float toBody = Game::distance(other->pos3d.x, other->pos3d.z, bodyPosition.x, bodyPosition.z);
        // If the planned place is no nearer to the other than the body is, the character is moving
        // away and must not be held back.
        if (toLogical >= toBody) continue;
        if (GetTransform().InverseTransformPoint(other->pos3d).z <= 0.2f * radius) continue;
        isColliding = true;
        // One standing opponent is enough, and later team-mates do not clear the flag. A tripped
        // or fainted opponent counts as a collision but not as an opponent's.
        if (!isCollidingWithOpponent)
            isCollidingWithOpponent = other->teamSide != teamSide && other->trip == 0 && other->faint == 0;
    }
    return isColliding;
}

void Stick::SetSprintValueForUser() {
    currentSprint = 0;
    sprint = sprintByUser;
}

void Stick::OnPlayback(bool playbackMode) {
    if (!animatedCharacter) return;
    if (playbackMode) {
        // The state is saved before anything is switched, because EnableAnimation ends the ragdoll
        // that has to be restored afterwards.
        playbackWasRagdoll = animatedCharacter->isRagdoll;
        playbackAnimatorWasEnabled = animator && animator->Enabled();
        if (playbackWasRagdoll) animatedCharacter->EnableAnimation();
        if (animator) animator->SetEnabled(false);
        return;
    }
    if (playbackWasRagdoll) animatedCharacter->EnableRagdoll();
    // The animator's saved state is set last, so it holds whatever the ragdoll switch did.
    if (animator) animator->SetEnabled(playbackAnimatorWasEnabled);
}

// Gives a point 0.2 ahead of the middle of the hands, or the character's own position when a hand
// is missing.
Vector3 Stick::PositionBetweenHands() const {
    if (!animatedCharacter || !animatedCharacter->transformLeftHand || !animatedCharacter->transformRightHand)
        return pos3d;
    const Vector3 middle = (animatedCharacter->transformLeftHand->Position() +
                            animatedCharacter->transformRightHand->Position()) *
                           0.5f;
    return middle + GetTransform().Forward() * 0.2f;
}

bool Stick::IsOnDefenseSide(Vector3 checkPosition) const {
    // The centre line, x = 0, belongs to the positive side for both positions.
    const float checkSign = checkPosition.x >= 0 ? 1.0f : -1.0f;
    const float baseSign = basePos.x >= 0 ? 1.0f : -1.0f;
    return checkSign == baseSign;
}

}  // namespace courtrover
