#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "shop/screens/PackOpenVisuals.h"

namespace engine {
class Image;
class Material;
class ParticleSystem;
class SpriteAtlas;
}  // namespace engine

namespace courtrover {

// What a landing medal (or the level-up's star) plays from the values its intro keys each frame: the frames
// of its shine's and its lightning's sprite sheets (-1 for none), its whitening (negative for none), and the
// background's hue that the impact boosts and that then falls back to the colour scheme's own. The popups'
// effect drivers carry it and add their own parts of the impact.
struct MedalEffects {
    static constexpr const char* kMedalShineSprite = "VFX_Glow_Badge_Export_";
    static constexpr const char* kLightningSprite = "Export_fx_light_vs_";
    static constexpr const char* kStarBlend = "_GradBlend";
    // Of the hue's brightness, per second of frame time, after the impact boosted it.
    static constexpr float kHueFallPerSecond = 1.35f;
    static constexpr float kBoostedHue = 2;
    static constexpr float kImpactStripeSpeed = 500;

    // How a sheet's image shows its frames: on while it has one; on while it has one and the index keys a
    // frame; or as a flash, on only in the frames in which a new frame comes.
    enum class Showing { Held, WhileKeyed, Flash };

    engine::Ref<engine::Image> imageStarShine;
    engine::Ref<engine::Image> imageLightning;
    std::shared_ptr<engine::SpriteAtlas> medalShineAtlas;
    std::shared_ptr<engine::SpriteAtlas> lightningAtlas;
    engine::Ref<engine::ParticleSystem> dotParticlesBig;
    engine::Ref<engine::ParticleSystem> dotParticlesSmall;
    engine::Ref<engine::ParticleSystem> sprinkleParticles;

    // Keyed by the intro.
    int32_t medalShineAnimationIndex = -1;
    int32_t lightningAnimationIndex = -1;
    float medalWhitenValue = -1;

    // What was last applied.
    int32_t prevMedalShineAnimationIndex = -1;
    int32_t prevLightningAnimationIndex = -1;
    float prevMedalWhitenValue = -1;

    PackOpenColorScheme* activeColorScheme = nullptr;
    bool hueUp = false;
    float hsvBright = 0;

    // An image of a sheet's frames as a layout makes it: nothing is drawn until the effects give it a frame.
    static void NoFrameYet(engine::Image& image);

    // The frame's part: both sheets' new frames, the whitening on that material (none skips it), the hue's
    // fall.
    void PlayFrame(Showing shine, Showing lightning, engine::Material* whitened, float frameTime);
    // The scheme becomes the active one, back at its own hue, or boosted to fall back from there.
    void SetColorScheme(PackOpenColorScheme& colorScheme, bool boostHue);
    // The start of an intro: the next keyed values are all applied anew, the hue stops falling, the
    // particles stop.
    void ResetEffects();

private:
    void FadeHue(float frameTime);
    void StopParticles();
};

}  // namespace courtrover
