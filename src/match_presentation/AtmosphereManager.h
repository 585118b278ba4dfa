#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "match/PresentationViews.h"

namespace engine {
class AudioSource;
class Material;
class Transform;
}  // namespace engine

namespace courtrover {

class DisplayScreenProvider;
class Global;
class LeagueTier;
class Perimeters;
class Weather;

// The stands of a stadium scene: an animated crowd drawn from strips of frames in a few shared materials,
// crowd flags with the user team's logo, camera flashes, fires in the user team's shirt colour, the crowd's
// ambience, the big and the small stadium screen and the perimeter boards. Every piece may be missing.
class AtmosphereManager : public AtmosphereView {
public:
    // The crowd's fire colours: a random blend from one to the other per particle.
    struct FireColors {
        engine::Color from;
        engine::Color to;
    };

    // Each a vertical strip of the crowd's animation frames.
    std::vector<std::shared_ptr<engine::Material>> materials;
    int32_t materialCountToBeUsedRandomly = 0;
    engine::Ref<Global> global;
    int32_t fps = 30;
    int32_t rowCount = 30;
    int32_t totalCells = 30;
    // One frame's size in texture coordinates.
    engine::Vector2 size;
    std::vector<engine::Vector2> baseOffset;
    // One animation clock per material.
    std::vector<float> timing;
    engine::Ref<engine::AudioSource> audioSourceAmbience;
    engine::Ref<DisplayScreenProvider> displayScreenProviderBig;
    engine::Ref<DisplayScreenProvider> displayScreenProviderSmall;
    engine::Ref<engine::Transform> spectatorsRoot;
    engine::Ref<engine::Transform> flashlights;
    engine::Ref<engine::Transform> flags;
    engine::Ref<engine::Transform> fires;
    engine::Ref<Perimeters> perimeters;
    engine::Ref<Weather> weather;
    std::shared_ptr<engine::Material> materialSpectatorsFlags;
    engine::Ref<LeagueTier> leagueTier;

    // The fire colours for a shirt's first colour name (any letter case); "black" for a shirt without one.
    static FireColors FireColorsOf(const std::string& shirtColor);

    void SetupIntroAtmosphere(bool isSpectate) override;
    void OnScoreChanged() override;
    void OnFoulsChanged() override;
    void OnClockChanged() override;
    void OnTeamFlagLoaded() override;
    void EnableSpectators(bool enable) override;
    void EnableFlashlights(bool enable) override;
    void EnableFlags(bool enable) override;
    void EnableFires(bool enable) override;
    void SetFlagsOffscreenUpdating(bool updateOffScreen) override;
    void SetPerimetersPaused(bool paused) override;
    void SwitchOffSmallScreen() override;
    void EnableUnimportantAssets(bool enable);
    // Every crowd material back to the first frame of its strip.
    void ResetMaterials();

    void Awake() override;
    void Update() override;

private:
    void SetupSpectators();
    void AnimateSpectators();
    bool IsPreview() const;
};

}  // namespace courtrover
