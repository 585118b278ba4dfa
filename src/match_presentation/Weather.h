#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "match/PresentationViews.h"

namespace engine {
class Material;
class ParticleSystem;
}  // namespace engine

namespace courtrover {

class Game;

// The weather of the match scene: the rain or snow emitter of the coming match's weather, placed every
// frame where the current camera looks, the court's wet material, the night lighting, and at night (or in
// rain or snow) the spot lights whose shadows the ball draws.
class Weather : public WeatherView {
public:
    engine::Ref<engine::ParticleSystem> lightRainParticles;
    engine::Ref<engine::ParticleSystem> heavyRainParticles;
    engine::Ref<engine::ParticleSystem> lightSnowParticles;
    engine::Ref<engine::ParticleSystem> heavySnowParticles;
    std::shared_ptr<engine::Material> lawnRain;
    std::shared_ptr<engine::Material> lawnSnow;
    std::vector<engine::Ref<engine::Transform>> nightSpotLights;
    engine::Ref<engine::Transform> nightLights;
    // The court's own material, remembered when a wet one first replaces it.
    std::shared_ptr<engine::Material> lawnMaterialOrig;

    // The spot lights shine while the night lighting is on.
    const std::vector<engine::Ref<engine::Transform>>& NightSpotLights() const override;
    void WeatherChanged(Ball* ball, engine::Renderer* lawnMeshRenderer) override;
    void LoadSkyBox() override;
    void ReleaseUnusedAddressables() override;
    // Sets a shape's position with the second and third values swapped: (x, z, y).
    static void MoveShape(engine::ParticleSystem& shape, float newX, float newY, float newZ);

    // The emitter of the weather: heavy rain, light rain, heavy snow, light snow, rain first; nothing when
    // it is dry or the scene lacks it.
    engine::ParticleSystem* Emitter() const;
    // Where the emitter's shape goes and its scale for the frame of the match.
    struct Placement {
        engine::Vector3 position;
        float scale = 1;
    };
    static Placement PlaceEmitter(const Game& game);

    void Awake() override;
    void Update() override;

private:
    bool nightLit_ = false;
};

}  // namespace courtrover
