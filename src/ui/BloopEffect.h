#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"

namespace engine {
class Image;
struct Template;
}  // namespace engine

namespace courtrover {

// One bubble of a bloop effect; it goes when its animation signals its end ("OnBloopFinished").
class Bloop : public engine::Component, public engine::IAnimationEventReceiver {
public:
    engine::Ref<engine::Image> image;

    void SetColor(engine::Color color);
    void OnBloopFinished();
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

// Small animated bubbles popping up under it at random intervals.
class BloopEffect : public engine::Component {
public:
    // The bubble to copy; its root carries a Bloop (and the animator whose speed follows `speed`).
    const engine::Template* templateBloop = nullptr;
    bool playOnAwake = false;
    float timeUntilNextBloopMin = 0.2f;
    float timeUntilNextBloopMax = 0.6f;
    float speed = 1;
    bool isPlaying = false;
    float timeSinceLastBloop = 0;
    float timeUntilNextBloop = 0;

    void Play() { isPlaying = true; }
    void Stop() { isPlaying = false; }
    // Stops and destroys every bubble.
    void Reset();

    void Awake() override;
    void Update() override;
};

}  // namespace courtrover
