#pragma once

#include "framework/GameEngineBuildConfiguration.h"
#include "framework/GameEngineBuildSettings.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The framework root. For now it hands out which build this is; the start-up of the services, the location
// and the screen poll join it later.
class GameEngine : public GameEngineSingleton<GameEngine> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    // The build settings, loaded from the build data on first use in each run; nothing (with the error in
    // the log, at every ask) when the build has none.
    static const GameEngineBuildSettings* buildSettings();
    // The active configuration, chosen on first use in each run. When the settings name no configuration
    // the build has, the error is logged at every ask and the answer is an empty configuration.
    static const GameEngineBuildConfiguration& buildConfiguration();
};

}  // namespace courtrover
