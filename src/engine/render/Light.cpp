/*
 * Holds a light in the current render system's list from OnEnable to OnDisable, which is where
 * GetLights looks, and clamps its angle and strength.
 */
#include "engine/render/Light.h"

#include "engine/math/Mathf.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Light::SetSpotAngle(float degrees) {
    spotAngle_ = Mathf::Clamp(degrees, 1.0f, 179.0f);
}

void Light::SetShadowStrength(float strength) {
    shadowStrength_ = Mathf::Clamp01(strength);
}

std::vector<Light*> Light::GetLights(LightType type, int layer) {
    std::vector<Light*> found;
    for (Light* light : RenderSystem::Current().Lights()) {
        // The range test comes first because a shift by a negative count or by 32 is undefined;
        // layer 3 then reads bit 3.
        const bool lightsLayer =
            layer >= 0 && layer < 32 && (static_cast<unsigned>(light->cullingMask_) >> layer & 1u) != 0;
        if (light->type_ == type && lightsLayer) found.push_back(light);
    }
    return found;
}

void Light::OnEnable() {
    RenderSystem::Current().Add(*this);
}

void Light::OnDisable() {
    RenderSystem::Current().Remove(*this);
}

}  // namespace engine
