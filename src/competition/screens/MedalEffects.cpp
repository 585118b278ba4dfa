/*
 * Turns the values an intro keys each frame into pictures, whitening and background hue. PlayFrame
 * compares each keyed value with the last one applied and touches sprites and material only on a
 * change, while the hue falls by itself from the boost SetColorScheme gave it. ResetEffects
 * forgets the applied values, so it belongs before an intro starts.
 */
#include "competition/screens/MedalEffects.h"

#include <string>

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"

namespace courtrover {

namespace {

// Shows the sheet's frame of that index (the sprite named name + index) when it is a new one the sheet
// holds; -1 is none. Answers whether it showed a new frame; `shown` keeps the last one.
bool ShowSheetFrame(engine::Image* image, const engine::SpriteAtlas* atlas, const char* name, int32_t index,
                    int32_t& shown) {
    // The same index on later frames is no new frame, which is what ends a flash after one call.
    if (!image || index == -1 || index == shown || !atlas || index > atlas->SpriteCount()) return false;
    // Index 7 of the shine's sheet, for example, is looked up as "VFX_Glow_Badge_Export_7".
    image->SetSprite(atlas->GetSprite(name + std::to_string(index)));
    shown = index;
    return true;
}

void PlaySheet(engine::Image* image, const engine::SpriteAtlas* atlas, const char* name, int32_t index,
               int32_t& shown, MedalEffects::Showing showing) {
    const bool fresh = ShowSheetFrame(image, atlas, name, index, shown);
    if (!image) return;
    const bool hasFrame = image->GetSprite() != nullptr;
    switch (showing) {
        case MedalEffects::Showing::Held:
            image->SetEnabled(hasFrame);
            break;
        case MedalEffects::Showing::WhileKeyed:
            image->SetEnabled(hasFrame && index >= 0);
            break;
        case MedalEffects::Showing::Flash:
            image->SetEnabled(fresh && hasFrame);
            break;
    }
}

}  // namespace

void MedalEffects::NoFrameYet(engine::Image& image) {
    image.SetSprite(nullptr);
    image.SetEnabled(false);
}

void MedalEffects::PlayFrame(Showing shine, Showing lightning, engine::Material* whitened, float frameTime) {
    PlaySheet(imageStarShine.Get(), medalShineAtlas.get(), kMedalShineSprite, medalShineAnimationIndex,
              prevMedalShineAnimationIndex, shine);
    PlaySheet(imageLightning.Get(), lightningAtlas.get(), kLightningSprite, lightningAnimationIndex,
              prevLightningAnimationIndex, lightning);
    // The value counts as applied even when there is no material to whiten.
    if (medalWhitenValue >= 0 && medalWhitenValue != prevMedalWhitenValue) {
        if (whitened) whitened->SetFloat(kStarBlend, medalWhitenValue);
        prevMedalWhitenValue = medalWhitenValue;
    }
    FadeHue(frameTime);
}

void MedalEffects::FadeHue(float frameTime) {
    if (!hueUp || !activeColorScheme) return;
    // The fall follows frame time: from 2, half a second takes off 0.675 and leaves 1.325, if the
    // scheme's own hue lies lower.
    hsvBright -= kHueFallPerSecond * frameTime;
    // The last step lands exactly on the scheme's own hue and is still written to the material
    // below before the fall stops.
    if (hsvBright <= activeColorScheme->initialHueBright) {
        hsvBright = activeColorScheme->initialHueBright;
        hueUp = false;
    }
    if (activeColorScheme->materialWork)
        activeColorScheme->materialWork->SetFloat(PackOpenColorScheme::kBrightness, hsvBright);
}

void MedalEffects::SetColorScheme(PackOpenColorScheme& colorScheme, bool boostHue) {
    activeColorScheme = &colorScheme;
    colorScheme.Initialize();
    // The reset comes before the boost, since it would otherwise undo the brightness written
    // below.
    colorScheme.Reset();
    if (boostHue) {
        hsvBright = kBoostedHue;
        if (colorScheme.materialWork)
            colorScheme.materialWork->SetFloat(PackOpenColorScheme::kBrightness, hsvBright);
    }
    hueUp = boostHue;
}

void MedalEffects::ResetEffects() {
    // With -1 as the last index, an intro that keys the same frame again still gets it shown.
    prevMedalShineAnimationIndex = prevLightningAnimationIndex = -1;
    prevMedalWhitenValue = -1;
    hueUp = false;
    StopParticles();
}

void MedalEffects::StopParticles() {
    for (engine::ParticleSystem* particles :
         {dotParticlesBig.Get(), dotParticlesSmall.Get(), sprinkleParticles.Get()})
        if (particles) particles->Stop();
}

}  // namespace courtrover
