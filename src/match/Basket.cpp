#include "match/Basket.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/SameBits.h"
#include "engine/physics/Cloth.h"
#include "engine/physics/SphereCollider.h"
#include "match/Ball.h"
#include "match/Game.h"

namespace courtrover {

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.14159265f;
constexpr float kNetPushSeconds = 0.1f;
constexpr float kNetPush = 1000.0f;
constexpr float kTimeTolerance = 1e-6f;
// The phase the wobble picks up when a goal swings the net.
constexpr float kGoalPhase = 1.0367256f;
}  // namespace

void Basket::Start() {
    maxAmplitude = 3;
    amplitude = 0;
    angle = 0;
}

void Basket::Reset() {
    amplitude = 0;
    angle = 0;
    hanging = false;
}

void Basket::AssignBall(Ball& ball) {
    auto* ballCollider = ball.GetComponent<engine::SphereCollider>();
    if (net && ballCollider)
        net->SetSphereColliders({{engine::Ref<engine::SphereCollider>(ballCollider), nullptr}});
}

void Basket::Hit(float strength, float restartPhase) {
    if (amplitude < 0.1f) angle = restartPhase;
    amplitude = strength > amplitude ? strength : amplitude + 0.1f;
    amplitude = std::clamp(amplitude, 0.0f, maxAmplitude);
}

void Basket::RingHit(const Ball& ball) {
    Hit(0.75f * ball.speed, 0);
}

void Basket::BoardHit(const Ball& ball) {
    Hit(0.25f * ball.speed, kPi);
}

void Basket::MoveNet() {
    if (amplitude < 0.75f) {
        amplitude = 0.75f;
        angle = kGoalPhase;
    }
    netTimer = kNetPushSeconds;
}

void Basket::DunkRing() {
    amplitude = 3;
    angle = 0;
}

void Basket::HangingOnRing() {
    if (amplitude < 2) angle = 0;
    amplitude = Game::DUNKHANGAMP;
    if (angle < kHalfPi) angle = std::min(kHalfPi, angle + 0.1f * Game::deltaTimeFactor());
    hanging = true;
}

void Basket::LetGoRing() {
    hanging = false;
}

void Basket::FixedUpdate() {
    if (const Game* game = Game::Current(); game && game->playbackModeActive) return;
    const float f = Game::deltaTimeFactor();
    if (!hanging) {
        // Decays to rest and stays there: a step never leaves the amplitude below zero, which would flip the
        // wobble for a step.
        amplitude = amplitude > 0 ? std::max(0.0f, amplitude - 0.1f * f) : 0.0f;
        wobble_ = std::sin(angle) * amplitude;
        angle += 0.25f * f;
    } else {
        wobble_ = std::sin(angle) * amplitude;
    }
    if (basketTop) {
        engine::Vector3 euler = basketTop->LocalEulerAngles();
        euler.z = -wobble_;
        // At rest the step works out the rotation the top already holds: it stays unmarked then, so that
        // the board's, the ring's and the net's colliders below it keep their shapes.
        const engine::Quaternion rotation = engine::Quaternion::Euler(euler);
        const engine::Quaternion stored = rotation.Normalized();
        const engine::Quaternion held = basketTop->LocalRotation();
        if (!engine::SameBits(stored, held)) basketTop->SetLocalRotation(rotation);
    }
    if (net) {
        // Summed frame times round: a timer within 1 µs of zero has run out.
        if (netTimer > kTimeTolerance) {
            net->SetExternalAcceleration({0, kNetPush, 0});
            netTimer -= Game::deltaTime();
        } else {
            net->SetExternalAcceleration({0, 0, 0});
            netTimer = 0;
        }
    }
}

}  // namespace courtrover
