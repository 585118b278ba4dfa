#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class ParticleSystem;
class SpriteAtlas;
}  // namespace engine

namespace courtrover {

// The match-making screen's lightning between the players and the explosion of the opponent's reveal.
class MatchMakingEffects : public engine::Component {
public:
    static constexpr int32_t kLightningFrames = 25;

    engine::Ref<engine::ParticleSystem> particlesExplode;
    engine::Ref<engine::Image> imageLightning;
    // "Export_fx_light_vs_0" to "Export_fx_light_vs_24".
    std::shared_ptr<engine::SpriteAtlas> lightningAtlas;
    float lightningTime = 0;
    int32_t lightningAnimationFPS = 30;
    int32_t lightningAnimationIndex = -1;
    bool doLightning = false;

    void Reset();
    void StartLightning();
    void StopLightning();
    void DoExplode();
    void StartEffects();
    // The lightning's frames show one step behind its clock, so frame 0 appears on the first change.
    void Update() override;
};

// The pot between the players; it glows as a coin lands and fades back.
class MatchMakingCoinPile : public engine::Component {
public:
    static constexpr float kGlow = 0.6f;

    // Its material's "_Glow" follows the glow.
    engine::Ref<engine::Image> image;
    float glow = 0;

    void GlowEffect() { glow = kGlow; }
    void Update() override;
};

}  // namespace courtrover
