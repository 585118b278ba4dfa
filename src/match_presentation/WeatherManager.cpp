/*
 * Keeps the weather of the coming match and loads the sky that suits it. The sky is chosen at the
 * moment LoadSkyBoxAsync is called, so the match configuration has to be applied first. The
 * reference of the last sky that loaded stays in toRelease, which both the next successful load
 * and ReleaseUnusedAddressables use to give it back.
 */
#include "match_presentation/WeatherManager.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/data/JsonMapping.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "framework/DataTemplate.h"
#include "framework/GameEngineAddressables.h"
#include "framework/GameEngineAddressablesAssetReference.h"
#include "match/MatchConfiguration.h"

namespace courtrover {

namespace {

struct WeatherManagerData {
    std::string skyBoxSunny;
    std::string skyBoxNight;
    std::string skyBoxRain;
};
ENGINE_RECORD(WeatherManagerData, skyBoxSunny, skyBoxNight, skyBoxRain);

}  // namespace

void WeatherManager::RegisterTemplate() {
    RegisterDataTemplate<WeatherManager, WeatherManagerData>(kResourceName, [](auto& manager, auto& data) {
        manager.skyBoxSunny = engine::AssetReference(data.skyBoxSunny);
        manager.skyBoxNight = engine::AssetReference(data.skyBoxNight);
        manager.skyBoxRain = engine::AssetReference(data.skyBoxRain);
    });
}

void WeatherManager::ResetWeather() {
    isRaining = WeatherStrength::No;
    isSnowing = WeatherStrength::No;
    daytime = DayTime::Day;
}

void WeatherManager::SetWeatherFromMatchConfig(const WeatherConfiguration* weatherConfiguration) {
    // Resetting first means that the early return, and a weather name matched by none of the tests
    // below, leave no rain or snow from the previous match.
    ResetWeather();
    if (!weatherConfiguration || weatherConfiguration->DayTime.empty() ||
        weatherConfiguration->Weather.empty())
        return;
    // The comparison is exact: any other text, "Morning" included, gives Day. The time of day
    // holds even if the weather name is unknown.
    daytime = weatherConfiguration->DayTime == "Night" ? DayTime::Night : DayTime::Day;
    const std::string& weather = weatherConfiguration->Weather;
    if (weather == "LightRain") isRaining = WeatherStrength::Light;
    if (weather == "HeavyRain") isRaining = WeatherStrength::Heavy;
    if (weather == "LightSnow") isSnowing = WeatherStrength::Light;
    if (weather == "HeavySnow") isSnowing = WeatherStrength::Heavy;
}

const engine::AssetReference& WeatherManager::SkyBox() const {
    // Night is tested before wetness, so a rainy night gets the night sky.
    if (daytime == DayTime::Night) return skyBoxNight;
    return IsWet() ? skyBoxRain : skyBoxSunny;
}

void WeatherManager::LoadSkyBoxAsync(std::function<void()> onFinished) {
    // A copy, because the weather may change while the load runs, and the callback must record the
    // sky that was requested, not the one SkyBox would name by then.
    const engine::AssetReference sky = SkyBox();
    auto reference = std::make_shared<GameEngineAddressablesAssetReferenceMaterial>(sky);
    GameEngineAddressables::Instance()->LoadAsync<engine::Material>(
        reference,
        [this, sky, onFinished = std::move(onFinished)](std::shared_ptr<engine::Material> material) {
            // A failed load leaves the present sky and its reference untouched, yet onFinished
            // still runs, so a waiting caller is not held up.
            if (material) {
                engine::RenderSystem::Current().skybox = std::move(material);
                // The previous sky is released only after the new one has taken its place in the
                // render system.
                if (toRelease.RuntimeKeyIsValid()) GameEngineAddressables::Instance()->Release(toRelease);
                toRelease = sky;
            }
            if (onFinished) onFinished();
        });
}

void WeatherManager::ReleaseUnusedAddressables() {
    if (toRelease.RuntimeKeyIsValid()) GameEngineAddressables::Instance()->Release(toRelease, true);
    // Cleared so that the next load does not release the same sky a second time.
    toRelease = engine::AssetReference();
}

}  // namespace courtrover
