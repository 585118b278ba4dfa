#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace courtrover {

// The glowing picture of an earned achievement: its earning animation drives the glow and, at its impact,
// bursts the dots once.
class EarnedBadge : public engine::Component {
public:
    engine::Ref<engine::Image> badge;
    engine::Ref<engine::ParticleSystem> particleDots;
    float glowIntensity = 0;

    void Set(std::shared_ptr<engine::Sprite> sprite);
    // The earning animation's event.
    void OnAnimationImpact();
    void Update() override;
};

}  // namespace courtrover
