/*
 * Drives the ball through shots, passes, dunks and bounces, and decides when it has gone through a
 * ring. Each launch goes through SetAcceleration, which wipes the state of the last flight, so
 * launchers set their own flags after that call. FixedUpdate then runs FreeStep or HeldStep,
 * depending on whether fixedPos is the zero vector, and stores the velocity in accPrev for the
 * next collision. The collision handlers play sounds and update the flags that BasketEntry reads
 * to accept or refuse a basket. While the game replays, the physics step does nothing but remember
 * the position.
 */
#include "match/Ball.h"

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"
#include "framework/Defs.h"
#include "framework/GameProfile.h"
#include "match/Basket.h"
#include "match/Game.h"
#include "match/GameStadium.h"
#include "match/Global.h"
#include "match/PresentationViews.h"
#include "match/Stick.h"
#include "match/TutorialTrigger.h"

namespace courtrover {

namespace {

using engine::Vector3;
using engine::Mathf::Abs;
using engine::Mathf::Clamp;

// CalcPreviews also uses a plain 60 to turn the fall of one step back into a speed, so the two
// must change together.
constexpr float kPreviewStep = 1.0f / 60.0f;
// A prediction follows the curve this many steps at most, past the kept points.
constexpr int kPreviewReach = 99;
// Least time in seconds between two fence or net sounds, which share one timer.
constexpr float kSoundGap = 0.05f;

// Positive, so the flight formulas subtract it.
float Gravity() {
    return Abs(engine::Physics::Gravity().y);
}

Vector3 Horizontal(Vector3 v) {
    return {v.x, 0, v.z};
}

// The velocity that takes a body from one point to another in the given time under gravity.
Vector3 VelocityToReach(Vector3 from, Vector3 to, float time) {
    // Solves to = from + v * t - g * t * t / 2 for v, with gravity in y alone. With g = 10, a rise
    // of 2 in 1 second needs 2 + 5 = 7 upward. The time must be above zero.
    const Vector3 delta = to - from;
    return {delta.x / time, (delta.y + 0.5f * Gravity() * time * time) / time, delta.z / time};
}

}  // namespace

float Ball::x() const {
    return GetTransform().Position().x;
}
float Ball::y() const {
    return GetTransform().Position().y;
}
float Ball::z() const {
    return GetTransform().Position().z;
}
Vector3 Ball::Position() const {
    return GetTransform().Position();
}

// The position setters move only the transform. Callers that need the physics body to follow at
// once also call its SetPosition, as DunkMiss does.
void Ball::SetX(float value) {
    Vector3 p = Position();
    p.x = value;
    GetTransform().SetPosition(p);
}
void Ball::SetY(float value) {
    Vector3 p = Position();
    p.y = value;
    GetTransform().SetPosition(p);
}
void Ball::SetZ(float value) {
    Vector3 p = Position();
    p.z = value;
    GetTransform().SetPosition(p);
}

// Despite the names, accX, accY and accZ read and write the body's velocity. Without a body they
// read 0 and the setters do nothing.
float Ball::accX() const {
    return rigid ? rigid->Velocity().x : 0;
}
float Ball::accY() const {
    return rigid ? rigid->Velocity().y : 0;
}
float Ball::accZ() const {
    return rigid ? rigid->Velocity().z : 0;
}
void Ball::SetAccX(float value) {
    if (!rigid) return;
    Vector3 v = rigid->Velocity();
    v.x = value;
    rigid->SetVelocity(v);
}
void Ball::SetAccY(float value) {
    if (!rigid) return;
    Vector3 v = rigid->Velocity();
    v.y = value;
    rigid->SetVelocity(v);
}
void Ball::SetAccZ(float value) {
    if (!rigid) return;
    Vector3 v = rigid->Velocity();
    v.z = value;
    rigid->SetVelocity(v);
}

void Ball::Awake() {
    rigid = GetComponent<engine::Rigidbody>();
    if (rigid) rigid->SetMaxAngularVelocity(20);
    if (shadow1) {
        // The shadows lie on the floor, unturned by the ball's spin.
        shadow1->SetParent(nullptr, true);
        // Read after the shadow has left its parent, so that the local scale no longer depends on
        // the ball's.
        shadowRotation = shadow1->Rotation();
        shadowScale = shadow1->LocalScale();
        shadowScaleNight = Vector3::Scale(shadowScale, {1.2f, 0.8f, 1});
    }
    if (ballMaterial) ballMaterial->SetTexture("_BaseMap", ballDefaultTexture);
    if (auto* collider = GetComponent<engine::SphereCollider>(); collider && ballPhysic)
        collider->SetSharedMaterial(ballPhysic);
    // Gives the first step a previous position to measure from.
    pos3dPrev = Position();
}

// The game can still be null after this, for instance without a Global, which is why the other
// methods test it before use.
void Ball::Start() {
    if (Global* root = Global::global()) game = root->game;
    gp = GameProfile::Instance();
    InitShadows();
}

bool Ball::Replaying() const {
    return game && game->playbackModeActive;
}

float Ball::FrameTime() const {
    return Game::deltaTime();
}

void Ball::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volume) const {
    if (game) {
        game->PlayRecordableAudioClip(clip, Position(), volume);
    } else if (clip) {
        engine::AudioSource::PlayClipAtPoint(clip, Position(), volume);
    }
}

// Zeroing fixedPos also lets go of a held ball: the next FixedUpdate takes the free path. The
// target for after a board hit is not cleared here but in SetAcceleration.
void Ball::ClearFlight() {
    flyTime = 0;
    lastBounce = 0;
    bounce = 0;
    fixedPos = Vector3::Zero();
    dunking = false;
    isGoal = false;
    isShotOnGoal = false;
    ensureShotIsMiss = false;
    wasOverRing = false;
    hitRing = false;
    hitBoard = false;
    netSoundPlayed = false;
}

// A kinematic body is not moved by its velocity, so this has to run before a launch sets one.
// Continuous detection keeps a fast ball from passing through thin parts such as the ring between
// two steps.
void Ball::MakeFree() {
    if (!rigid) return;
    rigid->SetIsKinematic(false);
    rigid->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
}

void Ball::Reset(float x_, float y_, float z_) {
    // The centre is kept at least one radius up, so the ball does not start inside the floor.
    const Vector3 at{x_, engine::Mathf::Max(y_, Game::BALL_R), z_};
    GetTransform().SetPosition(at);
    ClearFlight();
    speed = 0;
    if (rigid) {
        rigid->SetPosition(at);
        rigid->SetVelocity(Vector3::Zero());
        rigid->SetAngularVelocity(Vector3::Zero());
    }
    // Without this the jump to the new place would look like movement to HeldStep, which derives
    // its rolling direction from the previous position.
    pos3dPrev = at;
}

// Takes a velocity. A flag or board target set before this call is lost, so set those afterwards.
void Ball::SetAcceleration(float vx, float vy, float vz) {
    ClearFlight();
    shotTargetAfterBoardHit = Vector3::Zero();
    MakeFree();
    if (rigid) rigid->SetVelocity({vx, vy, vz});
    // Refreshed at once, so the preview matches the new flight before the next physics step.
    CalcPreviews();
}

void Ball::DoKickOff() {
    // Straight up at 25 to 28.
    SetAcceleration(0, 25 + engine::Random::Range(0.0f, 3.0f), 0);
    if (!rigid) return;
    // The random spin mostly exceeds the limit of 20 set in Awake, so the limit decides its
    // strength and the draw mainly its axis.
    const float ax = engine::Random::Range(-100.0f, 100.0f);
    const float ay = engine::Random::Range(-100.0f, 100.0f);
    const float az = engine::Random::Range(-100.0f, 100.0f);
    rigid->SetAngularVelocity({ax, ay, az});
}

void Ball::ShotTo(float xx, float zz, bool ensureMiss) {
    const Vector3 from = Position();
    dir = Horizontal(Vector3{xx, 0, zz} - from).Normalized();
    // Aims half a ring radius past the given point, seen from the thrower, at ring height.
    const Vector3 aim = Vector3{xx, Game::BASKETY, zz} + dir * (0.5f * Game::BASKETRING_R);
    // Longer shots get more time and so a higher arc: from 0.75 seconds at a distance of BLOCKX up
    // to 1.1 at HALFX.
    const float time =
        Game::ScaleValue(true, Vector3::Distance(from, aim), Game::BLOCKX, Game::HALFX, 0.75f, 1.1f);
    const Vector3 v = VelocityToReach(from, aim, time);
    SetAcceleration(v.x, v.y, v.z);
    // Only now, because SetAcceleration has just cleared these flags. BasketEntry refuses a ball
    // without isShotOnGoal unless it is a dunk.
    isShotOnGoal = true;
    ensureShotIsMiss = ensureMiss;
    wasOverRing = false;
    PlaySound(audioClipStop, 0.5f);
}

// Hits exactly the given point after the given time, which must be above zero. BoardContact uses
// it to send the ball on from the board.
void Ball::ShotTo(float xx, float yy, float zz, float time, bool playSound) {
    const Vector3 v = VelocityToReach(Position(), {xx, yy, zz}, time);
    SetAcceleration(v.x, v.y, v.z);
    isShotOnGoal = true;
    ensureShotIsMiss = false;
    wasOverRing = false;
    if (playSound) PlaySound(audioClipStop, 0.5f);
}

void Ball::PassTo(float xx, float zz, float power, bool passBounce, bool playSound) {
    const Vector3 toPoint = Horizontal(Vector3{xx, 0, zz} - Position());
    const float d = toPoint.Magnitude();
    dir = toPoint.Normalized();
    const Vector3 horizontal = dir * (30 * power);
    // With power 1 over a distance of 10, a direct pass rises at 4 - 0.5 + 7.5 = 11, while a
    // bounce pass starts at 5 + 5 - 15 = -5, down toward the floor. At a distance of 20 the direct
    // pass would get 18.5 and is held to 15.
    const float vy =
        passBounce ? 5 * power + 0.5f * d - 15 : Clamp(4 - 0.5f * power + 0.75f * d, 5.0f, 15.0f);
    SetAcceleration(horizontal.x, vy, horizontal.z);
    if (playSound) PlaySound(audioClipStop, Defs::kVolumeBallThrow);
}

// Here the time is fixed and the speed follows from it, the reverse of PassTo. The ball arrives at
// half of CHESTY.
void Ball::PassToWithTime(float xx, float zz, float time, bool playSound) {
    const Vector3 v = VelocityToReach(Position(), {xx, 0.5f * Game::CHESTY, zz}, time);
    SetAcceleration(v.x, v.y, v.z);
    if (playSound) PlaySound(audioClipStop, 0.5f);
}

void Ball::PassToKickoff(float xx, float zz, float power) {
    dir = Horizontal(Vector3{xx, 0, zz} - Position()).Normalized();
    const Vector3 horizontal = dir * (30 * power);
    // A flat throw: the upward speed is 1 whatever the distance.
    SetAcceleration(horizontal.x, 1, horizontal.z);
    PlaySound(audioClipStop, Defs::kVolumeBallThrow);
}

void Ball::DunkIntoRing() {
    const Basket* basket = game && game->stadium ? game->stadium->BasketForSide(x()) : nullptr;
    // Without a basket or its ring, the nominal ring position on the ball's side of the court
    // serves.
    const float ringX =
        basket && basket->ring ? basket->ring->Position().x : Game::BASKETX * (x() > 0 ? 1 : -1);
    // One ball radius above the ring's plane, so the ball falls through the zone that BasketEntry
    // checks.
    const Vector3 at{ringX, Game::BASKETY + Game::BALL_R, 0};
    GetTransform().SetPosition(at);
    if (rigid) rigid->SetPosition(at);
    PlaySound(audioClipRing, 0.5f);
    const float vx = engine::Random::Range(-1.0f, 1.0f);
    const float vz = engine::Random::Range(-1.0f, 1.0f);
    SetAcceleration(vx, -10, vz);
    // Set after the launch has cleared it. It lets BasketEntry accept the ball without
    // isShotOnGoal and without a pass over the ring.
    dunking = true;
    fixedPos = Vector3::Zero();
    fixedPosRotateSpeed = 1;
}

// The launch leaves both isShotOnGoal and dunking false, so the ball cannot score even if it drops
// through the ring.
void Ball::DunkMiss() {
    PlaySound(audioClipRing, 0.5f);
    SetY(Game::BASKETY + Game::BALL_R);
    if (rigid) rigid->SetPosition(Position());
    const float towardCentre = x() > 0 ? -1.0f : 1.0f;
    const float draw = engine::Random::Value();
    float vx = 0, vz = 0;
    // Three about equally likely rebounds: back toward the centre of the court, or sideways to
    // negative or positive z. A draw of 0.5 goes to negative z, one of 0.8 to positive.
    if (draw < 0.333f) {
        vx = towardCentre * engine::Random::Range(7.0f, 8.0f);
        vz = engine::Random::Range(-3.0f, 3.0f);
    } else {
        vx = towardCentre * engine::Random::Range(1.0f, 2.0f);
        vz = engine::Random::Range(7.0f, 8.0f) * (draw < 0.666f ? -1.0f : 1.0f);
    }
    const float vy = engine::Random::Range(5.0f, 7.0f);
    SetAcceleration(vx, vy, vz);
    fixedPos = Vector3::Zero();
    fixedPosRotateSpeed = 1;
}

void Ball::FixedUpdate() {
    if (Replaying()) {
        pos3dPrev = Position();
        return;
    }
    const float dt = FrameTime();
    flyTime += dt;
    lastBounce += dt;
    audioNetTimer -= dt;
    // A shot is over once the ball has bounced, someone has it (-1 means nobody) or it is held in
    // place. A later drop through the ring then does not count.
    if (bounce > 0 || (game && game->hasBall != -1) || fixedPos != Vector3::Zero()) {
        hitRing = false;
        isShotOnGoal = false;
    }
    if (fixedPos == Vector3::Zero()) {
        FreeStep();
    } else {
        HeldStep();
    }
    // Read after the step, which may have changed the velocity. Code that runs during the step
    // therefore still sees the speed of the step before.
    const Vector3 velocity = rigid ? rigid->Velocity() : Vector3::Zero();
    speed = Horizontal(velocity).Magnitude();

    if (trail) {
        // The trail starts to show at a speed of 2 and is fully opaque from 22 on: 0.05 * 22 - 0.1
        // = 1.
        float opacity = Clamp(0.05f * speed - 0.1f, 0.0f, 1.0f);
        if (game) {
            const Stick* holder = game->HasBall();
            // An out ball or a dunk hides the trail even after a goal, because this case is tested
            // first.
            if ((game->out != Game::Out::NotSet && game->timer > 0.75f) || (holder && holder->dunk != 0)) {
                opacity = 0;
            } else if (game->goal != Game::TeamSide::NotSet) {
                opacity = 1;
            }
        }
        engine::Color color = trail->StartColor();
        color.a = opacity;
        trail->SetStartColor(color);
    }

    CalcPreviews();
    pos3dPrev = Position();
    // By the time a collision is reported the solver has already altered the body's velocity, so
    // FloorContact works from this copy.
    accPrev = velocity;
    // Ends the tiny hops of a ball that has nearly come to rest: almost no floor speed, close to
    // the floor and a vertical speed between 0.01 and 2.
    if (rigid && speed < 0.2f && y() < 1.1f * Game::BALL_R && Abs(velocity.y) > 0.01f && Abs(velocity.y) < 2)
        SetAccY(0);
}

void Ball::FreeStep() {
    if (rigid) {
        // Repeated each step because HeldStep leaves the body kinematic. Clearing fixedPos is
        // therefore enough to release the ball.
        rigid->SetIsKinematic(false);
        rigid->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    }
    // Makes the next hold start its approach afresh.
    fixedPosLerpTime = 0;
    const float height = y();
    // Spin is added only to a fast ball well off the floor, or after a goal until the first
    // bounce.
    if ((speed > 5 && height > 2 * Game::BALL_D) || (isGoal && bounce == 0)) {
        float factor = 1;
        if (isGoal) {
            // A positive factor rolls the ball forward along its way, a negative one spins it
            // backward. An untouched shot gets full backspin, which ends once it meets ring, board
            // or floor.
            factor = -0.5f;
        } else if (isShotOnGoal && !hitRing && !hitBoard && bounce == 0) {
            factor = -1;
        }
        if (rigid) {
            // The axis lies flat and across the flight. Moving along x at 10 adds -5 * 10 * 7 =
            // -350 around z for factor 1, so the body's spin limit is soon what counts.
            const Vector3 change{factor * 5 * accZ() * (speed - 3), 0, factor * -5 * accX() * (speed - 3)};
            rigid->SetAngularVelocity(rigid->AngularVelocity() + change);
        }
    }
    // A faster ball grips more: friction goes from 0.2 at speed 10 to 1.5 at 20.
    if (ballPhysic) ballPhysic->dynamicFriction = Game::ScaleValue(true, speed, 10, 20, 0.2f, 1.5f);
    if (height < 0) {
        SetY(0);
        if (rigid) rigid->SetPosition(Position());
    }
    const Vector3 p = Position();
    const float ringX = Game::BASKETX * (p.x > 0 ? 1.0f : -1.0f);
    // Abs folds both ends of the court onto one basket, so a single distance serves either ring.
    const float r = engine::Vector2(Abs(p.x) - Game::BASKETX, p.z).Magnitude();
    // Over the ring includes a margin of one ball radius, so a ball that only overlaps the rim
    // counts. wasOverRing then stays set until the next launch.
    isOverRing = (r < Game::BASKETRING_R + Game::BALL_R && p.y > Game::BASKETY) || dunking;
    if (isOverRing) wasOverRing = true;
    BasketEntry(r, {ringX, Game::BASKETY, 0});
}

void Ball::BasketEntry(float ringDistance, Vector3 ringCentre) {
    const float height = y();
    // The scoring zone is a cylinder of the ring's radius, from the ring's plane down by
    // BASKETNET_DY. The direction of travel is not tested here; wasOverRing tells a ball from
    // above from one from below.
    if (!(ringDistance < Game::BASKETRING_R && height > Game::BASKETY - Game::BASKETNET_DY &&
          height < Game::BASKETY && (isShotOnGoal || dunking)))
        return;
    if (!dunking && !wasOverRing) {
        // Through the ring from below: never a basket.
        SetAccY(-10);
        isShotOnGoal = false;
        PlaySound(audioClipRing, 0.5f);
        return;
    }
    isGoal = true;
    if (dunking) {
        // A dunk keeps its fall and only gets a little sideways scatter.
        const float vx = engine::Random::Range(-3.0f, 3.0f);
        const float vz = engine::Random::Range(-3.0f, 3.0f);
        if (rigid) rigid->SetVelocity({vx, accY(), vz});
    } else {
        // A shot is slowed to a gentle fall, as if the net had caught it.
        const float vx = engine::Random::Range(-1.0f, 1.0f);
        const float vy = engine::Random::Range(-4.0f, -2.0f);
        const float vz = engine::Random::Range(-1.0f, 1.0f);
        if (rigid) rigid->SetVelocity({vx, vy, vz});
        Vector3 p = Position();
        // Pulls the ball a quarter of the way to the ring's axis: 0.4 off centre becomes 0.3.
        p.x += (ringCentre.x - p.x) * 0.25f;
        p.z += (ringCentre.z - p.z) * 0.25f;
        GetTransform().SetPosition(p);
        if (rigid) rigid->SetPosition(p);
        if (game && game->stadium) {
            if (Basket* basket = game->stadium->BasketForSide(p.x)) basket->MoveNet();
        }
    }
    // Closes the test at the top, so the steps the ball still spends inside the zone do not count
    // it again.
    isShotOnGoal = false;
    dunking = false;
    // One net sound from here per flight; the next floor bounce or launch allows another.
    if (!netSoundPlayed) {
        netSoundPlayed = true;
        PlaySound(audioClipNet, Clamp(0.5f * speed, 0.0f, 1.0f));
    }
}

void Ball::HeldStep() {
    flyTime = 0;
    fixedPosLerpTime += FrameTime();
    if (rigid) {
        // Keeps gravity and contacts from moving the ball while its place is set by hand.
        rigid->SetIsKinematic(true);
        rigid->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
    }
    engine::Transform& transform = GetTransform();
    const Vector3 p = transform.Position();
    // The ball covers a growing share of the remaining way: just over half in the first step, 0.75
    // after a quarter of a second, and all of it from half a second on.
    const float share = Clamp(fixedPosLerpTime + 0.5f, 0.5f, 1.0f);
    transform.SetPosition(p + (fixedPos - p) * share);
    // Measured from the last step's position to the hold point, so it is the way the holder
    // carries the ball.
    dir = Horizontal(fixedPos - pos3dPrev).Normalized();
    if (transform.Position().y > Game::CHESTY && accY() > 0) SetAccY(-1);
    // The held ball rolls along its way.
    transform.Rotate({10 * fixedPosRotateSpeed * dir.z, 0, -10 * fixedPosRotateSpeed * dir.x},
                     engine::Space::World);
    if (rigid) {
        // The body gets the same pose, or physics would carry on from the old one.
        rigid->SetPosition(transform.Position());
        rigid->SetRotation(transform.Rotation());
    }
}

// Steps the ball's path ahead without touching the body. It knows only the floor, so ring, board
// and fences do not bend the prediction.
void Ball::CalcPreviews() {
    if (!rigid) return;
    const float g = Gravity();
    Vector3 point = Position();
    Vector3 step = Horizontal(rigid->Velocity()) * kPreviewStep;
    float y0 = point.y;
    float vy = rigid->Velocity().y;
    float t = 0;
    float lastY = point.y;
    int bounces = 0;
    bool landed = false;
    preview[0] = point;
    // The kept points, then the curve on until it first lands, within reach.
    for (int i = 1; i <= kPreviewReach; ++i) {
        t += kPreviewStep;
        point.x += step.x;
        point.z += step.z;
        // Computed from the start of the current arc and not added up step by step, so errors do
        // not build up. y0, vy and t describe that arc and are renewed together at each bounce.
        point.y = y0 + vy * t - 0.5f * g * t * t;
        if (point.y < Game::BALL_R) {
            // Later bounces must not move the first landing spot.
            if (!landed) previewFirstLandSpot = point;
            landed = true;
            // Beyond the kept points the loop runs only to find the landing, so there is nothing
            // left to do.
            if (i >= kPreviewPoints) break;
            // A predicted bounce keeps 65 % of the fall and, at the first two, of the floor speed.
            vy = -0.65f * 60 * (point.y - lastY);
            // The new arc starts with the ball resting on the floor and with its own clock.
            y0 = Game::BALL_R;
            t = 0;
            if (bounces < 2) step *= 0.65f;
            ++bounces;
        }
        lastY = point.y;
        if (i < kPreviewPoints) {
            preview[static_cast<size_t>(i)] = point;
        } else if (landed) {
            break;
        }
    }
    // A ball that stays up for all 99 steps, about 1.65 seconds, has no landing to report, so the
    // last kept point stands in.
    if (!landed) previewFirstLandSpot = preview[kPreviewPoints - 1];
}

// Compares by prefix, so a material whose name extends the surface's, such as "Wood 2" for "Wood",
// still matches. An empty surface name would match any material.
bool Ball::Named(const engine::Collider& collider, const std::shared_ptr<engine::PhysicMaterial>& surface) {
    const auto& material = collider.SharedMaterial();
    if (!material || !surface) return false;
    return std::string_view(material->name).starts_with(surface->name);
}

void Ball::OnCollisionEnter(const engine::Collision& collision) {
    const engine::Collider* other = collision.collider.Get();
    if (!other) return;
    // The first match wins, so the order matters if one surface's name begins with another's.
    if (Named(*other, physicFloor)) {
        FloorContact();
    } else if (Named(*other, physicFence)) {
        // Runs down in FixedUpdate and is shared with the net trigger, so a sound from one briefly
        // silences the other.
        if (audioNetTimer < 0) {
            audioNetTimer = kSoundGap;
            PlaySound(audioClipFence, Clamp(0.1f * speed, 0.0f, 1.0f));
        }
    } else if (Named(*other, physicBande)) {
        PlaySound(audioClipMetal, Clamp(0.1f * speed, 0.3f, 1.0f));
    } else if (Named(*other, physicBasketBody)) {
        PlaySound(audioClipBasketBody, Clamp(0.1f * speed, 0.3f, 1.0f));
        // Unlike the ring and the board, the basket's body ends the shot: the ball can no longer
        // score from it.
        isShotOnGoal = false;
    } else if (Named(*other, physicBasketRing)) {
        RingContact();
    } else if (Named(*other, physicBasketBoard)) {
        BoardContact();
    }
}

void Ball::FloorContact() {
    // Contacts within 0.1 seconds belong to the same bounce. As a launch also zeroes lastBounce,
    // the floor is ignored just after one too.
    if (lastBounce <= 0.1f) return;
    // Loudness follows the fall before the impact: 8 gives 0.5, and from about 15 on it stays at
    // 0.925.
    PlaySound(audioClipBounce, engine::Mathf::Min(Abs(accPrev.y) / 16, 0.925f));
    lastBounce = 0;
    isShotOnGoal = false;
    bounce += 1;
    netSoundPlayed = false;
    if (!rigid) return;
    float keep = 1;
    if (bounce == 1) {
        // The first bounce keeps 60 percent of the floor speed. Later ones brake only a ball
        // faster than 10, and a slower one is left to the physics.
        keep = 0.6f;
    } else if (speed > 10) {
        keep = Game::ScaleValue(true, Abs(accPrev.y), 5, 20, 0.8f, 0.6f);
    } else {
        return;
    }
    // Floor speed comes from before the impact, replacing what friction made of it; the vertical
    // speed is the solver's own rebound.
    rigid->SetVelocity({accPrev.x * keep, rigid->Velocity().y, accPrev.z * keep});
}

void Ball::RingContact() {
    PlaySound(audioClipRing, Clamp(0.05f * speed, 0.0f, 0.5f));
    if (game && game->stadium) {
        if (Basket* basket = game->stadium->BasketForSide(x())) basket->RingHit(*this);
    }
    hitRing = true;
    // Only a shot that must miss is steered away; others bounce as physics has it.
    if (!ensureShotIsMiss || !rigid) return;
    // Off the ring toward the half-court line and away from the long axis.
    const Vector3 p = Position();
    // Abs drops the old direction, so the result depends only on the ball's place. At positive x
    // and z, a velocity of (3, -2) in x and z becomes (-3, 2).
    Vector3 v = rigid->Velocity();
    v.x = Abs(v.x) * (p.x > 0 ? -1.0f : 1.0f);
    v.z = Abs(v.z) * (p.z >= 0 ? 1.0f : -1.0f);
    rigid->SetVelocity(v);
}

void Ball::BoardContact() {
    PlaySound(audioClipBoard, Clamp(0.1f * speed, 0.0f, 1.0f));
    if (game && game->stadium) {
        if (Basket* basket = game->stadium->BasketForSide(x())) basket->BoardHit(*this);
    }
    hitBoard = true;
    // The zero vector means no target. The launch inside ShotTo clears the target, so the ball is
    // redirected once, and it also resets wasOverRing, so the ball has to come over the ring again
    // to score.
    if (shotTargetAfterBoardHit != Vector3::Zero()) {
        const Vector3 target = shotTargetAfterBoardHit;
        ShotTo(target.x, target.y, target.z, 0.2f, false);
    }
}

void Ball::OnTriggerEnter(engine::Collider& other) {
    if (Named(other, physicNet)) {
        if (audioNetTimer < 0) {
            audioNetTimer = kSoundGap;
            PlaySound(audioClipNet, Clamp(0.1f * speed, 0.0f, 1.0f));
        }
        return;
    }
    if (game && game->isTutor) CountTutorialTrigger(other, tutorTrigger);
}

void Ball::InitShadows() {
    if (!shadow1) return;
    const Global* root = Global::global();
    const WeatherView* weather = root ? root->weather.Get() : nullptr;
    // Night is recognised by the weather having spot lights, not by a setting.
    const bool night = weather && !weather->NightSpotLights().empty();
    if (night) {
        // The night copies are made once; later calls only switch between the two sets.
        if (!shadowsInitialised_) {
            shadowsInitialised_ = true;
            const auto* day = shadow1->Owner().GetComponent<engine::SpriteRenderer>();
            for (size_t i = 0; i < shadowsNight.size(); ++i) {
                engine::SceneObject& copy = engine::SceneObject::Create(shadow1->Owner().Name() + "Night");
                copy.GetTransform().SetRotation(shadowRotation);
                copy.GetTransform().SetLocalScale(shadowScaleNight);
                if (day) {
                    auto& renderer = copy.AddComponent<engine::SpriteRenderer>();
                    renderer.SetSpriteName(day->SpriteName());
                    renderer.SetSharedMaterial(day->SharedMaterial());
                    engine::Color color = day->GetColor();
                    // Several night shadows can overlap, and at half the opacity each stays
                    // fainter than the single day shadow.
                    color.a *= 0.5f;
                    renderer.SetColor(color);
                }
                shadowsNight[i] = &copy.GetTransform();
            }
        }
        for (const auto& shadow : shadowsNight)
            if (shadow) shadow->Owner().SetActive(true);
        shadow1->Owner().SetActive(false);
        return;
    }
    const GameStadium* stadium = game ? game->stadium.Get() : nullptr;
    // The result is the shadow's shift per unit of height: a forward x of 0.5 gives 0.4, so a ball
    // 2 up throws its shadow 0.8 to the side. Without a light the former direction stays.
    if (stadium && stadium->realtimeLight)
        shadowDirection = stadium->realtimeLight->GetTransform().Forward() * 0.8f;
    shadow1->Owner().SetActive(true);
    for (const auto& shadow : shadowsNight)
        if (shadow) shadow->Owner().SetActive(false);
}

// Runs after the frame's other updates, so the shadows follow the ball's final position.
void Ball::LateUpdate() {
    UpdateShadows();
}

// The shadows are not children of the ball, so they would outlive it if not destroyed here.
void Ball::OnDestroy() {
    if (shadow1) engine::Destroy(shadow1->Owner());
    for (const auto& shadow : shadowsNight)
        if (shadow) engine::Destroy(shadow->Owner());
}

void Ball::UpdateShadows() {
    if (!shadow1) return;
    const Vector3 ballPosition = Position();
    // InitShadows keeps this shadow active by day only, so its state also tells which set to
    // place.
    if (shadow1->Owner().ActiveSelf()) {
        // Slightly above the floor and the court lines, so that they do not cover the shadow.
        const Vector3 ground{ballPosition.x + ballPosition.y * shadowDirection.x, 0.05f,
                             ballPosition.z + ballPosition.y * shadowDirection.z};
        shadow1->SetPosition(ground);
        shadow1->SetRotation(shadowRotation);
        // The day shadow shrinks as the ball rises, from full size on the floor to 75 percent at a
        // height of 8.
        Vector3 scale = shadowScale * Game::ScaleValue(true, ballPosition.y, 0, 8, 1, 0.75f);
        if (!Replaying()) scale.y *= 0.8f;
        shadow1->SetLocalScale(scale);
        return;
    }
    const Global* root = Global::global();
    const WeatherView* weather = root ? root->weather.Get() : nullptr;
    if (!weather) return;
    const auto& lights = weather->NightSpotLights();
    for (size_t i = 0; i < shadowsNight.size() && i < lights.size(); ++i) {
        if (!shadowsNight[i] || !lights[i]) continue;
        // Each shadow falls on the side away from its own lamp, by 0.8 of the ball's height.
        const Vector3 away = Horizontal(ballPosition - lights[i]->Position()).Normalized();
        const Vector3 ground{ballPosition.x + away.x * 0.8f * ballPosition.y, 0.05f,
                             ballPosition.z + away.z * 0.8f * ballPosition.y};
        shadowsNight[i]->SetPosition(ground);
        shadowsNight[i]->SetRotation(shadowRotation);
        // Opposite to the day shadow, these grow with height, from 0.75 to 1.2.
        shadowsNight[i]->SetLocalScale(shadowScaleNight *
                                       Game::ScaleValue(true, ballPosition.y, 0, 8, 0.75f, 1.2f));
    }
}

// The call with true stores what the call with false restores, so they must come in pairs; a
// second true in a row would store the replay's own settings.
void Ball::OnPlayback(bool playbackMode) {
    if (playbackMode) {
        playbackTrailWasEnabled = trail && trail->Enabled();
        playbackWasKinematic = rigid && rigid->IsKinematic();
        if (trail) trail->SetEnabled(false);
        if (rigid) {
            rigid->SetIsKinematic(true);
            rigid->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
        }
        return;
    }
    if (trail) trail->SetEnabled(playbackTrailWasEnabled);
    if (rigid) {
        rigid->SetIsKinematic(playbackWasKinematic);
        // A ball that was held stays kinematic and keeps the speculative mode, as HeldStep would
        // set it.
        if (!playbackWasKinematic)
            rigid->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    }
}

}  // namespace courtrover
