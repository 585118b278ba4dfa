/*
 * Reads the build settings from their JSON resource and finds the active configuration among them
 * by name.
 */
#include "framework/GameEngineBuildSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/data/JsonMapping.h"

namespace courtrover {

std::optional<GameEngineBuildSettings> GameEngineBuildSettings::getTemplate() {
    const std::optional<std::string> text = engine::Resources::LoadText(kResourceName);
    if (!text) return std::nullopt;
    engine::MappingProblems problems;
    auto settings = engine::FromJsonText<GameEngineBuildSettings>(*text, &problems);
    // Mapping problems are only logged; they do not by themselves turn the result into nothing.
    for (const auto& problem : problems)
        engine::Log::Warning("GameEngineBuildSettings: " + problem.ToString());
    return settings;
}

const GameEngineBuildConfiguration* GameEngineBuildSettings::GetActiveConfiguration() const {
    for (const auto& configuration : configurations) {
        // The pointer leads into this object's own vector, so it holds only while the object lives
        // and the vector is unchanged.
        if (configuration.configurationName == activeConfigurationName) return &configuration;
    }
    return nullptr;
}

}  // namespace courtrover
