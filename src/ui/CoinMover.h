#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class Graphic;
class RectTransform;
class Transform;
struct Template;
}  // namespace engine

namespace courtrover {

class CoinMover;

// One pooled coin of a coin mover: its place along the line, its speed and its wave.
class Coin : public engine::Component {
public:
    // 0 at the start of the line, 1 at its end.
    float t = 0;
    float speed = 1;
    float amplitude = 20;
    // Radians.
    float phase = 0;
    engine::Ref<engine::Graphic> image;
    bool flying = false;
};

// An older coin flight: a pool of 100 coins that fly one after another along a straight wavy line between
// two ends, fading in and out. No screen of the game uses it.
class CoinMover : public engine::Component {
public:
    static constexpr int kPoolSize = 100;

    // The coin to copy; its root carries a Coin and a graphic.
    const engine::Template* templateCoin = nullptr;
    // The pool lives under it (placed at the mover), else under the mover itself.
    engine::Ref<engine::RectTransform> targetRectangle;
    float speedMin = 1;
    float speedMax = 1.2f;
    float amplitudeMin = 20;
    float amplitudeMax = 40;
    // Seconds between releases.
    float rateMin = 0;
    float rateMax = 0.1f;
    // The release sound plays at most every audioDelay seconds.
    std::shared_ptr<engine::AudioClip> audioClip;
    float audioDelay = 1;
    // Releases left before the last (silent) one; -1 for no limit.
    int count = -1;
    engine::Ref<engine::Transform> from_;
    engine::Ref<engine::Transform> to_;
    std::vector<engine::Ref<Coin>> coins;

    // Starts releasing from `from_` to `to_`; an end not given stays as it was.
    void Spawn(engine::Transform* from, engine::Transform* to);
    void Stop() { releasing_ = false; }
    // Every coin back to the pool.
    void Reset();
    // Releasing, or coins in flight.
    bool IsActive() const;

    void Start() override;
    void Update() override;

private:
    void Release();
    void Randomize(Coin& coin) const;
    void Advance(Coin& coin, float dt) const;
    void ReturnToPool(Coin& coin) const;

    bool releasing_ = false;
    float releaseTimer_ = 0;
    float sinceSound_ = 0;
    bool soundPlayed_ = false;
};

}  // namespace courtrover
