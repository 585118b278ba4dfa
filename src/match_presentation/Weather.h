#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "match/PresentationViews.h"

namespace courtrover {

// The weather of the match scene; at night its spot lights cast the ball's shadows.
class Weather : public WeatherView {
public:
    std::vector<engine::Ref<engine::Transform>> nightSpotLights;

    const std::vector<engine::Ref<engine::Transform>>& NightSpotLights() const override {
        return nightSpotLights;
    }
};

}  // namespace courtrover
