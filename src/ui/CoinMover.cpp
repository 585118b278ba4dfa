/*
 * Builds a fixed pool of hidden coins at Start and reuses them for every flight. Spawn only sets
 * the ends and opens the release; Update then releases at most one coin a frame and moves those in
 * flight, and a coin that reaches the end returns to the pool by itself. Stop ends the releases
 * but lets flying coins land, while Reset hides the coins and leaves releasing as it was.
 */
#include "ui/CoinMover.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Graphic.h"
#include "framework/GameEngineAudio.h"

namespace courtrover {

void CoinMover::Start() {
    if (!templateCoin) return;
    engine::Transform* parent =
        targetRectangle ? static_cast<engine::Transform*>(targetRectangle.Get()) : &GetTransform();
    for (int i = 0; i < kPoolSize; ++i) {
        engine::SceneObject& copy = engine::Instantiate(*templateCoin, parent);
        if (targetRectangle) copy.GetTransform().SetPosition(GetTransform().Position());
        Coin* coin = copy.GetComponent<Coin>();
        if (!coin) coin = &copy.AddComponent<Coin>();
        if (!coin->image) coin->image = copy.GetComponent<engine::Graphic>();
        // Hides the new copy and draws its first speed and wave, so Release can use any idle coin
        // as it is.
        ReturnToPool(*coin);
        coins.emplace_back(coin);
    }
}

void CoinMover::Spawn(engine::Transform* from, engine::Transform* to) {
    if (from) from_ = from;
    if (to) to_ = to;
    releasing_ = true;
}

void CoinMover::Reset() {
    for (const auto& coin : coins) {
        if (coin) ReturnToPool(*coin);
    }
}

bool CoinMover::IsActive() const {
    if (releasing_) return true;
    for (const auto& coin : coins) {
        if (coin && coin->flying) return true;
    }
    return false;
}

void CoinMover::Update() {
    const float dt = engine::Time::DeltaTime();
    sinceSound_ += dt;
    if (releasing_) {
        releaseTimer_ -= dt;
        if (releaseTimer_ <= 0) {
            Release();
            releaseTimer_ = engine::Random::Range(rateMin, rateMax);
        }
    }
    for (const auto& coin : coins) {
        if (coin && coin->flying) Advance(*coin, dt);
    }
}

void CoinMover::Release() {
    Coin* idle = nullptr;
    for (const auto& coin : coins) {
        if (coin && !coin->flying) {
            idle = coin.Get();
            break;
        }
    }
    // With the whole pool in flight nothing is released and `count` is not spent; the next try
    // follows after another random wait.
    if (!idle) return;
    idle->flying = true;
    idle->t = 0;
    idle->Owner().SetActive(true);
    // A step of 0 puts the coin at its starting place with alpha 0, so it does not flash where its
    // last flight ended.
    Advance(*idle, 0);
    // A count of 2 gives three coins: two releases lower it to 1 and 0, and the third finds 0 and
    // ends the run. A negative count never gets here.
    if (count == 0) {
        // The last coin flies without a sound.
        releasing_ = false;
        return;
    }
    if (count > 0) --count;
    // soundPlayed_ lets the very first sound play without waiting for audioDelay to pass.
    if (audioClip && (!soundPlayed_ || sinceSound_ >= audioDelay)) {
        if (GameEngineAudio* audio = GameEngineAudio::Instance()) audio->PlayOneShot(audioClip, true, 1);
        soundPlayed_ = true;
        sinceSound_ = 0;
    }
}

void CoinMover::Randomize(Coin& coin) const {
    coin.speed = engine::Random::Range(speedMin, speedMax);
    coin.amplitude = engine::Random::Range(amplitudeMin, amplitudeMax);
    coin.phase = engine::Random::Range(0.0f, engine::Mathf::PI);
}

void CoinMover::Advance(Coin& coin, float dt) const {
    coin.t += dt * coin.speed;
    if (coin.t >= 1) {
        ReturnToPool(coin);
        return;
    }
    // The ends are read anew at every step, so the line follows ends that move during the flight.
    const engine::Vector3 from = from_ ? from_->Position() : engine::Vector3::Zero();
    const engine::Vector3 to = to_ ? to_->Position() : engine::Vector3::Zero();
    engine::Vector3 position = engine::Vector3::Lerp(from, to, coin.t);
    position.y += coin.amplitude * engine::Mathf::Sin((coin.t + coin.phase) * 2 * engine::Mathf::PI);
    coin.GetTransform().SetPosition(position);
    float alpha = 1;
    // Fades in over the first fifth and out over the last: t = 0.1 gives 0.5, t = 0.5 gives 1 and
    // t = 0.9 gives 0.5 again.
    if (coin.t < 0.2f) {
        alpha = 5 * coin.t;
    } else if (coin.t > 0.8f) {
        alpha = 1 - 5 * (coin.t - 0.8f);
    }
    if (coin.image) coin.image->SetColor(coin.image->GetColor().WithAlpha(alpha));
}

void CoinMover::ReturnToPool(Coin& coin) const {
    coin.flying = false;
    coin.t = 0;
    Randomize(coin);
    if (coin.image) coin.image->SetColor(engine::Color(1, 1, 1, 0));
    coin.Owner().SetActive(false);
}

}  // namespace courtrover
