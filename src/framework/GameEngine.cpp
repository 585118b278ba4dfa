/*
 * Keeps the run-wide state behind the static accessors in one RootState taken from the engine's
 * run service, and drives the start-up of the framework root. Awake loads settings and
 * configuration, brings the services up and only then begins to poll the screen. SetServices has
 * to come before Awake, because the list is walked just once there.
 */
#include "framework/GameEngine.h"

#include <optional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RunService.h"
#include "engine/render/FrameRate.h"
#include "framework/MainThreadDispatcher.h"

namespace courtrover {

namespace {

// What the root keeps for the run. It belongs to the running engine, so every run (every test) starts
// afresh.
struct RootState {
    std::optional<GameEngineBuildSettings> settings;
    std::optional<GameEngineBuildConfiguration> configuration;
    engine::Event<GameEngine, const std::string&> locationChanged;
    engine::Event<GameEngine> screenPropertiesChanged;
    bool quitting = false;
    std::vector<GameEngineService> services;
};

RootState& CurrentRootState() {
    return engine::RunService<RootState>();
}

// A local static outlives the call, so the reference stays valid. It is never stored in the run
// state, so a later call can still find a real configuration.
const GameEngineBuildConfiguration& EmptyConfiguration() {
    static const GameEngineBuildConfiguration empty;
    return empty;
}

}  // namespace

const GameEngineBuildSettings* GameEngine::buildSettings() {
    RootState& state = CurrentRootState();
    if (!state.settings) {
        // A failed load leaves the optional empty, so the next call tries again. On success the
        // returned pointer leads into the run state and must not be kept past the run.
        state.settings = GameEngineBuildSettings::getTemplate();
        if (!state.settings) {
            engine::Log::Error("GameEngine: Build error. No build settings found");
            return nullptr;
        }
    }
    return &*state.settings;
}

bool GameEngine::IsProductionBuild() {
    const GameEngineBuildSettings* settings = buildSettings();
    return !settings || settings->buildType == GameEngineBuildSettings::BuildType::Production;
}

const GameEngineBuildConfiguration& GameEngine::buildConfiguration() {
    RootState& state = CurrentRootState();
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

engine::Event<GameEngine, const std::string&>& GameEngine::locationChangedEvent() {
    return CurrentRootState().locationChanged;
}

engine::Event<GameEngine>& GameEngine::screenPropertiesChanged() {
    return CurrentRootState().screenPropertiesChanged;
}

bool GameEngine::isQuitting() {
    return CurrentRootState().quitting;
}

void GameEngine::setLocation(std::string location) {
    _location = std::move(location);
    locationChangedEvent().Raise(_location);
}

std::string GameEngine::MakeAffiliateLink(const std::string& url) {
    engine::Log::Info("GameEngine: Affiliate link '" + url + "'");
    return url;
}

void GameEngine::Quit() {
    engine::Application::Quit();
}

void GameEngine::OnApplicationQuit() {
    // Set before the base class handles the quit, so code running from there already sees
    // isQuitting() as true.
    CurrentRootState().quitting = true;
    GameEngineSingleton<GameEngine>::OnApplicationQuit();
}

void GameEngine::Update() {
    Tallpine::Core::MainThreadDispatcher::Instance().Update();
}

void GameEngine::Awake() {
    engine::FrameRate::SetTarget(kTargetFrameRate);
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    // Our own date formatting carries every calendar the game shows, so no calendar needs making available.
    buildSettings();
    // Called for the effect: a missing configuration is logged before any service comes up.
    buildConfiguration();
    StartServices();

    prevScreenWidth = engine::Screen::Width();
    prevScreenHeight = engine::Screen::Height();
    prevScreenOrientation = engine::Screen::Orientation();
    BindInvoke("PollScreen", [this] { PollScreen(); });
    InvokeRepeating("PollScreen", kScreenPollSeconds, kScreenPollSeconds);
}

void GameEngine::SetServices(std::vector<GameEngineService> services) {
    CurrentRootState().services = std::move(services);
}

void GameEngine::StartServices() {
    // The loop walks the stored list itself, so a bringUp must not call SetServices, which would
    // replace the list under it.
    for (const GameEngineService& service : CurrentRootState().services) {
        service.bringUp();
        // Noted once it is up, so the start-up order can be read back.
        engine::Log::Info(std::string("GameEngine: Started ") + service.name);
    }
}

void GameEngine::PollScreen() {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    const engine::ScreenOrientation orientation = engine::Screen::Orientation();
    if (width == prevScreenWidth && height == prevScreenHeight && orientation == prevScreenOrientation)
        return;
    screenPropertiesChanged().Raise();
    // Replaced after the event and from the values read before it, so a change a listener makes to
    // the screen is still found by the next poll.
    prevScreenWidth = width;
    prevScreenHeight = height;
    prevScreenOrientation = orientation;
}

}  // namespace courtrover
