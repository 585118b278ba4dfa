/*
 * On Awake, copies the active build configuration out of the build settings template, so later
 * readers use this object's own copy.
 */
#include "framework/GameEngineConfiguration.h"

#include "engine/core/Log.h"
#include "framework/GameEngineBuildSettings.h"

namespace courtrover {

void GameEngineConfiguration::Awake() {
    const auto settings = GameEngineBuildSettings::getTemplate();
    if (const GameEngineBuildConfiguration* active =
            settings ? settings->GetActiveConfiguration() : nullptr) {
        buildConfiguration = *active;
        engine::Log::Info("GameEngineConfiguration: Active build configuration: " +
                          buildConfiguration.configurationName);
        return;
    }
    // Reached when the template is missing or has no active configuration; buildConfiguration then
    // keeps its default contents.
    engine::Log::Error(
        "GameEngineConfiguration: Build error. No configuration active or missing. Built with: '" +
        (settings ? settings->activeConfigurationName : std::string()) + "'");
}

}  // namespace courtrover
