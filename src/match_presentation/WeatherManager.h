#pragma once

#include <cstdint>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The weather of the coming match, which the stadium's weather shows.
class WeatherManager : public GameEngineSingleton<WeatherManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    enum class WeatherStrength : int32_t { No = 0, Light = 1, Heavy = 2 };
    enum class DayTime : int32_t { Day = 0, Night = 1, Morning = 2 };

    WeatherStrength isRaining = WeatherStrength::No;
    WeatherStrength isSnowing = WeatherStrength::No;
    DayTime daytime = DayTime::Day;

    // A dry day: no rain, no snow.
    void ResetWeather() {
        isRaining = WeatherStrength::No;
        isSnowing = WeatherStrength::No;
        daytime = DayTime::Day;
    }
};

}  // namespace courtrover
