/*
 * Plays the lightning by swapping atlas sprites against a clock, and fades the coin pile's glow
 * through its material. StartLightning rewinds the clock, and Update then runs until the frames
 * are used up and stops the lightning itself.
 */
#include "match_screens/screens/MatchMakingEffects.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"

namespace courtrover {

void MatchMakingEffects::Reset() {
    if (imageLightning) imageLightning->Owner().SetActive(false);
}

void MatchMakingEffects::StartLightning() {
    if (imageLightning) imageLightning->Owner().SetActive(true);
    doLightning = true;
    // -1 differs from frame 0, so the first Update already counts as a change.
    lightningAnimationIndex = -1;
    lightningTime = 0;
}

void MatchMakingEffects::StopLightning() {
    doLightning = false;
    if (imageLightning) imageLightning->Owner().SetActive(false);
}

void MatchMakingEffects::DoExplode() {
    if (particlesExplode) particlesExplode->Play();
}

void MatchMakingEffects::StartEffects() {
    DoExplode();
}

void MatchMakingEffects::Update() {
    if (!doLightning) return;
    lightningTime += engine::Time::DeltaTime();
    const int32_t frame = static_cast<int32_t>(lightningTime * static_cast<float>(lightningAnimationFPS));
    if (frame != lightningAnimationIndex) {
        // The index reaches 25 as sprite 24 is put in, so the next change ends the run. At 30
        // frames a second that is frame 26, after about 0.87 seconds. A long delta can skip
        // sprites.
        if (lightningAnimationIndex >= kLightningFrames) {
            StopLightning();
            return;
        }
        if (imageLightning && lightningAtlas) {
            imageLightning->SetSprite(
                lightningAtlas->GetSprite("Export_fx_light_vs_" + std::to_string(lightningAnimationIndex)));
        }
        lightningAnimationIndex = frame;
    }
    // An image without a sprite is switched off rather than drawn blank.
    if (imageLightning) imageLightning->SetEnabled(imageLightning->GetSprite() != nullptr);
}

void MatchMakingCoinPile::Update() {
    if (glow <= 0) return;
    // The glow falls by 1 a second, so 0.6 lasts 0.6 seconds. Clamping to 0 lets the material
    // receive a final 0 before the early return takes over.
    glow = std::max(0.0f, glow - engine::Time::DeltaTime());
    if (!image) return;
    if (const auto& material = image->AssignedMaterial()) material->SetFloat("_Glow", glow);
}

}  // namespace courtrover
