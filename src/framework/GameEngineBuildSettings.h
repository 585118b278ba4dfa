#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/EnumNames.h"
#include "engine/data/JsonRecord.h"
#include "framework/GameEngineBuildConfiguration.h"

namespace courtrover {

// How the build pipeline builds and bundles one platform at one stage.
struct BatchBuildSettings {
    std::string buildMode;
    std::string bundleMode;
};
ENGINE_RECORD(BatchBuildSettings, buildMode, bundleMode);

// Which build this is: the kind of build and the configuration it uses, with every configuration of the
// project. The build data holds it as the resource "GameEngineBuildSettings" (a JSON text of this record);
// the framework root loads it once and hands it out (GameEngine::buildSettings()).
class GameEngineBuildSettings {
public:
    enum class BuildType : int32_t { Development = 0, Staging = 1, Production = 2 };

    static constexpr const char* kResourceName = "GameEngineBuildSettings";

    std::string activeConfigurationName;
    std::vector<GameEngineBuildConfiguration> configurations;
    BuildType buildType = BuildType::Development;

    // The build pipeline's own fields; the game does not read them.
    int32_t activeConfiguration = 0;
    BatchBuildSettings build_AndroidDevelopment;
    BatchBuildSettings build_AndroidLiveTest;
    BatchBuildSettings build_AndroidProduction;
    BatchBuildSettings build_iOSDevelopment;
    BatchBuildSettings build_iOSLiveTest;
    BatchBuildSettings build_iOSProduction;
    std::string finalPath;
    std::string buildTag;
    bool reportBuild = false;

    // Loads the resource afresh on every call; nothing when the build has none or it cannot be read (the
    // reason is logged).
    static std::optional<GameEngineBuildSettings> getTemplate();
    // The first configuration named activeConfigurationName (exact comparison), or nothing.
    const GameEngineBuildConfiguration* GetActiveConfiguration() const;
};

ENGINE_ENUM_NAMES(GameEngineBuildSettings::BuildType, Development, Staging, Production);
ENGINE_RECORD(GameEngineBuildSettings, activeConfigurationName, configurations, buildType,
              activeConfiguration, build_AndroidDevelopment, build_AndroidLiveTest, build_AndroidProduction,
              build_iOSDevelopment, build_iOSLiveTest, build_iOSProduction, finalPath, buildTag, reportBuild);

}  // namespace courtrover
