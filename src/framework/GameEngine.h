#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Screen.h"
#include "framework/GameEngineBuildConfiguration.h"
#include "framework/GameEngineBuildSettings.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// One service the root brings up when it wakes: its name for the log, and what brings it up.
struct GameEngineService {
    const char* name;
    void (*bringUp)();
};

// The framework root: the first manager the boot screen makes. Its creation brings the services up in the
// order the game handed over and makes the build available to everyone; it keeps the current location,
// watches the screen for size and orientation changes, and records that the application quits.
class GameEngine : public GameEngineSingleton<GameEngine> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    // How often the screen is looked at for changes, in scaled seconds of the root's timed calls.
    static constexpr float kScreenPollSeconds = 0.1f;
    static constexpr int kTargetFrameRate = 60;

    // The build settings, loaded from the build data on first use in each run; nothing (with the error in
    // the log, at every ask) when the build has none.
    static const GameEngineBuildSettings* buildSettings();
    // The active configuration, chosen on first use in each run. When the settings name no configuration
    // the build has, the error is logged at every ask and the answer is an empty configuration.
    static const GameEngineBuildConfiguration& buildConfiguration();
    // Whether this is a Production build; a build that cannot say what it is counts as one.
    static bool IsProductionBuild();

    // Raised with the new location whenever it is set, also to the same value.
    static engine::Event<GameEngine, const std::string&>& locationChangedEvent();
    // Raised when the screen's width, height or orientation changed since the last poll.
    static engine::Event<GameEngine>& screenPropertiesChanged();
    // True once the application quits; asset releases and focus handling skip their work then.
    static bool isQuitting();

    // The services the root brings up when it wakes, in this order, each noted in the log ("GameEngine:
    // Started <name>"). The game hands them over at boot, for the engine run: most of them belong to layers
    // above the framework.
    static void SetServices(std::vector<GameEngineService> services);

    const std::string& location() const { return _location; }
    void setLocation(std::string location);

    // Logs the link and answers it unchanged.
    static std::string MakeAffiliateLink(const std::string& url);
    static void Quit();

    void OnApplicationQuit() override;

public:
    void Awake() override;
    // Runs what other threads (the analytics client's senders, the advertising id) handed to the main thread.
    void Update() override;

private:
    void StartServices();
    void PollScreen();

    int prevScreenWidth = 0;
    int prevScreenHeight = 0;
    engine::ScreenOrientation prevScreenOrientation = engine::ScreenOrientation::LandscapeLeft;
    std::string _location;
};

}  // namespace courtrover
