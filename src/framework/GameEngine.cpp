#include "framework/GameEngine.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace courtrover {

namespace {

// What the root has loaded. It belongs to the running engine, so every run (every test) loads afresh.
struct BuildState {
    std::optional<GameEngineBuildSettings> settings;
    std::optional<GameEngineBuildConfiguration> configuration;
};

BuildState& CurrentBuildState() {
    if (engine::Engine::HasCurrent()) return engine::Engine::Current().Service<BuildState>();
    static BuildState withoutEngine;
    return withoutEngine;
}

const GameEngineBuildConfiguration& EmptyConfiguration() {
    static const GameEngineBuildConfiguration empty;
    return empty;
}

}  // namespace

const GameEngineBuildSettings* GameEngine::buildSettings() {
    BuildState& state = CurrentBuildState();
    if (!state.settings) {
        state.settings = GameEngineBuildSettings::getTemplate();
        if (!state.settings) {
            engine::Log::Error("GameEngine: Build error. No build settings found");
            return nullptr;
        }
    }
    return &*state.settings;
}

const GameEngineBuildConfiguration& GameEngine::buildConfiguration() {
    BuildState& state = CurrentBuildState();
    if (state.configuration) return *state.configuration;
    const GameEngineBuildSettings* settings = buildSettings();
    if (const GameEngineBuildConfiguration* active =
            settings ? settings->GetActiveConfiguration() : nullptr) {
        state.configuration = *active;
        return *state.configuration;
    }
    engine::Log::Error("GameEngine: Build error. No configuration active or missing. Built with: '" +
                       (settings ? settings->activeConfigurationName : std::string()) + "'");
    return EmptyConfiguration();
}

}  // namespace courtrover
