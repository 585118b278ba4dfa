#pragma once

#include <cstdint>
#include <functional>

#include "engine/assets/AssetReference.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

struct WeatherConfiguration;

// The weather of the coming match, which the stadium's weather shows, and the sky that goes with it.
class WeatherManager : public GameEngineSingleton<WeatherManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    // The build data resource of the sky materials.
    static constexpr const char* kResourceName = "WeatherManager";

    enum class WeatherStrength : int32_t { No = 0, Light = 1, Heavy = 2 };
    enum class DayTime : int32_t { Day = 0, Night = 1, Morning = 2 };

    WeatherStrength isRaining = WeatherStrength::No;
    WeatherStrength isSnowing = WeatherStrength::No;
    DayTime daytime = DayTime::Day;
    engine::AssetReference skyBoxSunny;
    engine::AssetReference skyBoxNight;
    engine::AssetReference skyBoxRain;
    // The sky now loaded, released when the menu loads; none when nothing is kept.
    engine::AssetReference toRelease;

    // The template with the sky materials of the build data.
    static void RegisterTemplate();

    // A dry day: no rain, no snow.
    void ResetWeather();
    // The back end's match set-up: night only for "Night", rain or snow by the weather's name. Both texts
    // must be given, else the match is a dry day.
    void SetWeatherFromMatchConfig(const WeatherConfiguration* weatherConfiguration);
    // Loads the sky of the weather (night, else rain for rain or snow, else sunny) through the asset cache;
    // once loaded it becomes the scene's sky, the sky kept before is released, and onFinished runs.
    void LoadSkyBoxAsync(std::function<void()> onFinished = {});
    // The kept sky is released at once.
    void ReleaseUnusedAddressables();

    bool IsWet() const { return isRaining != WeatherStrength::No || isSnowing != WeatherStrength::No; }
    // The sky the weather asks for.
    const engine::AssetReference& SkyBox() const;
};

}  // namespace courtrover
