#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace courtrover {

// Fits a particle system shown inside a scaled canvas to that canvas whenever it is enabled: the emission
// shape covers the element's rect at the canvas's scale, and the particle size and gravity given for scale 1
// are scaled with it.
class UIParticleScaler : public engine::Component {
public:
    // The scaled canvas (or another ancestor) whose local scale applies; without it nothing happens.
    engine::Ref<engine::RectTransform> parentCanvasRectTransform;
    // The values at canvas scale 1; 0 leaves the system's own alone.
    float particleSizeOriginal = 0;
    float gravityModifierOriginal = 0;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Vector2 _shapeSize;
    engine::Vector2 _scaleParent;

    void ScaleParticleSystem();
    void OnEnable() override { ScaleParticleSystem(); }

private:
    engine::Vector2 GetRectTransformSize() const;
    void ChangeParticleSystemShape();
    void ChangeParticleSystemAnimationCurve();
};

// Scales only the gravity of a particle system inside a scaled canvas, whenever it is enabled.
class UIParticleGravityModifier : public engine::Component {
public:
    engine::Ref<engine::RectTransform> parentCanvasRectTransform;
    float gravityModifierOriginal = 0;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::ParticleSystem> _particleSystem;
    engine::Vector2 _scaleParent;

    void ScaleParticleSystem();
    void OnEnable() override { ScaleParticleSystem(); }
};

}  // namespace courtrover
