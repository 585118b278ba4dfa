#pragma once

#include <optional>
#include <string>

#include "framework/GameEngineSingleton.h"
#include "services/GameEngineFirebase.h"

namespace courtrover {

// The crash and app-not-responding watchdog of the game (services/watchdog/ANRNightjar.h). The boot screen
// starts it with the configuration the last run stored; once crash reporting is ready the title data's
// configuration takes over and the last runs' reports are sent.
class GameEngineNightjar : public GameEngineSingleton<GameEngineNightjar> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    bool initialized = false;

    // The desktop's own watcher and native half, for a run a person plays. Without them (tests, headless
    // runs) the watchdog stays off.
    static void UseDesktopWatcher();

    // Once per instance: the boot start, then the late start waits for crash reporting.
    void Init();
    // Crash reporting is ready: the title data's configuration, or off for the run when it has none.
    void StartNightjar();
    // The title data's watchdog configuration as compact JSON, when it is there and enabled.
    static std::optional<std::string> settings();

    // The main loop ran: the platform's watcher measures hangs from it.
    void Update() override;

private:
    std::optional<GameEngineFirebase::ListenerId> lateStart_;
};

}  // namespace courtrover
