/*
 * Turns the state held by WeatherManager into what the match scene shows. WeatherChanged applies
 * it in one go to emitters, night lights, ball shadows and lawn, so the manager must hold the new
 * weather before that call. Update then only moves and scales the emitter for the active weather,
 * using the placement worked out from the game's camera. The night flag set in WeatherChanged also
 * decides what NightSpotLights hands out.
 */
#include "match_presentation/Weather.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "match/Ball.h"
#include "match/Game.h"
#include "match/Global.h"
#include "match_presentation/WeatherManager.h"

namespace courtrover {

namespace {

using Strength = WeatherManager::WeatherStrength;

void SetActive(const engine::Ref<engine::ParticleSystem>& particles, bool active) {
    if (particles) particles->Owner().SetActive(active);
}

}  // namespace

void Weather::Awake() {
    for (const auto* particles :
         {&lightRainParticles, &heavyRainParticles, &lightSnowParticles, &heavySnowParticles})
        SetActive(*particles, false);
}

const std::vector<engine::Ref<engine::Transform>>& Weather::NightSpotLights() const {
    // The function returns a reference, so the unlit case needs an empty list that outlives the
    // call.
    static const std::vector<engine::Ref<engine::Transform>> none;
    return nightLit_ ? nightSpotLights : none;
}

void Weather::WeatherChanged(Ball* ball, engine::Renderer* lawnMeshRenderer) {
    const WeatherManager& manager = *WeatherManager::Instance();
    // Each emitter is set either on or off, so one left running by the previous weather stops
    // here.
    SetActive(lightRainParticles, manager.isRaining == Strength::Light);
    SetActive(heavyRainParticles, manager.isRaining == Strength::Heavy);
    SetActive(lightSnowParticles, manager.isSnowing == Strength::Light);
    SetActive(heavySnowParticles, manager.isSnowing == Strength::Heavy);
    const bool raining = manager.isRaining != Strength::No;
    const bool snowing = manager.isSnowing != Strength::No;
    // Rain or snow lights the court even by day. The flag is settled before InitShadows so that
    // NightSpotLights already answers for the new weather.
    nightLit_ = raining || snowing || manager.daytime == WeatherManager::DayTime::Night;
    if (nightLights) nightLights->Owner().SetActive(nightLit_);
    if (ball) ball->InitShadows();
    if (!lawnMeshRenderer) return;
    // A weather whose wet material is not set yields null, which leads to the court's own
    // material, just as dry weather does.
    const std::shared_ptr<engine::Material> wet = raining && lawnRain   ? lawnRain
                                                  : snowing && lawnSnow ? lawnSnow
                                                                        : nullptr;
    if (wet) {
        // Stored only once: on a change from rain to snow the renderer already carries the rain
        // material, which would otherwise be remembered as the court's own.
        if (!lawnMaterialOrig) lawnMaterialOrig = lawnMeshRenderer->SharedMaterial();
        lawnMeshRenderer->SetSharedMaterial(wet);
    } else if (lawnMaterialOrig) {
        lawnMeshRenderer->SetSharedMaterial(lawnMaterialOrig);
    }
}

void Weather::LoadSkyBox() {
    WeatherManager::Instance()->LoadSkyBoxAsync();
}

void Weather::ReleaseUnusedAddressables() {
    WeatherManager::Instance()->ReleaseUnusedAddressables();
}

void Weather::MoveShape(engine::ParticleSystem& shape, float newX, float newY, float newZ) {
    shape.Shape().position = {newX, newZ, newY};
}

engine::ParticleSystem* Weather::Emitter() const {
    const WeatherManager& manager = *WeatherManager::Instance();
    if (manager.isRaining == Strength::Heavy) return heavyRainParticles.Get();
    if (manager.isRaining == Strength::Light) return lightRainParticles.Get();
    if (manager.isSnowing == Strength::Heavy) return heavySnowParticles.Get();
    if (manager.isSnowing == Strength::Light) return lightSnowParticles.Get();
    return nullptr;
}

Weather::Placement Weather::PlaceEmitter(const Game& game) {
    const engine::Vector3 target = game.CloseUpCamTarget();
    // A target of exactly zero counts as no close-up. The coordinates are doubled to match the
    // scale of 0.5: a target x of 3 becomes 6, and 6 * 0.5 is 3 again. The second component takes
    // the target's z, not its height.
    if (target != engine::Vector3::Zero())
        return {{2 * target.x, 2 * target.z + 2 * Game::BLOCKZ, -10}, 0.5f};
    const engine::Transform& camera = game.cameraMain->GetTransform();
    const engine::Vector3 at = camera.Position();
    const engine::Vector3 forward = camera.Forward();
    // How far along the view the ground lies below the camera, at most four heights.
    const float k = forward.y == 0 ? 1 : std::min(std::abs(1 / forward.y), 4.0f);
    // From height 10 with forward.y -0.5, k is 2, so a forward.x of 0.6 moves the point 0.6 * 2 *
    // 10 = 12 sideways. At forward.y -0.1 the cap makes k 4 instead of 10, and a level view uses 1
    // to avoid dividing by zero. The clamp keeps the result over the court.
    const float x = engine::Mathf::Clamp(at.x + forward.x * k * at.y, -Game::HALFX, Game::HALFX);
    if (game.intro > 0 || game.endMatch != 0) return {{x, -Game::BLOCKZ, -35}, 1};
    const bool close = game.IsFirstPersonCamActive() || game.playbackModeActive;
    const float offset = close ? 0 : Game::HALFZ * -0.5f;
    // Wider views shift the point by half of HALFZ toward negative z. The clamp comes after the
    // shift, so a shifted point cannot leave the range either.
    const float y = engine::Mathf::Clamp(at.z + forward.z * k * at.y + offset, -Game::HALFZ, Game::HALFZ);
    return {{x, y, close ? -15.0f : -25.0f}, 1};
}

void Weather::Update() {
    if (!WeatherManager::Instance()->IsWet()) return;
    const Global* root = Global::global();
    const Game* game = root ? root->game.Get() : nullptr;
    // PlaceEmitter dereferences cameraMain without a check of its own, so a frame without a camera
    // has to stop here.
    if (!game || !game->cameraMain) return;
    engine::ParticleSystem* emitter = Emitter();
    if (!emitter) return;
    const Placement placement = PlaceEmitter(*game);
    emitter->GetTransform().SetLocalScale(engine::Vector3::One() * placement.scale);
    emitter->Shape().position = placement.position;
}

}  // namespace courtrover
