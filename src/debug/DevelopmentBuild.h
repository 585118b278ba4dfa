#pragma once

#include "framework/GameEngine.h"

namespace courtrover {

// Whether the build is a development one (not staging, not production); a build that cannot say is not.
inline bool IsDevelopmentBuild() {
    const GameEngineBuildSettings* settings = GameEngine::buildSettings();
    return settings && settings->buildType == GameEngineBuildSettings::BuildType::Development;
}

}  // namespace courtrover
