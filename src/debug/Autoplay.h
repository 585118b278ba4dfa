#pragma once

#include <string_view>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAutoplayBase.h"
#include "framework/GameEngineSingleton.h"
#include "sdk/playfab/PlayFabHttp.h"

namespace courtrover {

// Automated random play for tests; the generic base carries what every game's automated player has, and
// what the services and screens read through GameEngineAutoplayBase. It never runs in a Production build.
template <class T>
class GameEngineAutoplay : public GameEngineSingleton<T>, public GameEngineAutoplayBase {
public:
    static constexpr TemplateAttribute templateAttribute{};
    // The command-line argument that starts automated play, exactly so.
    static constexpr std::string_view kArgument = "AutoPlay";

    GameEngineAutoplay() : GameEngineAutoplayBase(static_cast<engine::Component&>(*this)) {}

    // The time scale automated play sets every frame, and the one the match applies while it runs.
    float timeScaleMenu = 20;
    float timeScaleIngame = 20;
    // A percentage: the chance that a back-end call fails unsent while automated play runs.
    float playfabCallSimulateFailChance = 0;

    // Starts automated play; refused in a Production build.
    bool EnableAutoplay() {
        if (GameEngine::IsProductionBuild()) return false;
        playfab::PlayFabHttp::simulateFailChance = playfabCallSimulateFailChance;
        IsAutoplayActive = true;
        return true;
    }
    void DisableAutoplay() {
        IsAutoplayActive = false;
        engine::Time::SetTimeScale(1);
    }

    void Awake() override {
        IsLogEnabled = false;
        IsAnalyticsEnabled = false;
        if (GameEngine::IsProductionBuild()) return;
        for (const std::string& argument : engine::Application::CommandLineArgs()) {
            if (argument == kArgument) EnableAutoplay();
        }
    }
    void Update() override {
        playfab::PlayFabHttp::simulateFailChance = IsAutoplayActive ? playfabCallSimulateFailChance : 0;
        if (!IsAutoplayActive) return;
        engine::Time::SetTimeScale(timeScaleMenu);
    }
};

// The game's automated player, made from the "Autoplay" template and its build data; it comes up last at
// start-up.
class Autoplay : public GameEngineAutoplay<Autoplay> {
public:
    static constexpr TemplateAttribute templateAttribute{"Autoplay"};
    // Registers the "Autoplay" template, whose values come from the build data's "Autoplay" resource.
    static void RegisterTemplate();
};

}  // namespace courtrover
