/*
 * Runs the watchdog for hangs and crashes in two stages and feeds it a heartbeat on each Update.
 * Init starts it and leaves a listener with GameEngineFirebase; that listener leads to
 * StartNightjar, which hands over the title data's configuration or shuts the watchdog down. A
 * platform has to be set before Init, or nothing starts. Standard exceptions from either stage end
 * in the log.
 */
#include "services/GameEngineNightjar.h"

#include <exception>
#include <memory>

#include "account/PlayerAccount.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"
#include "sdk/watchdog/PlatformWatcher.h"
#include "services/watchdog/ANRNightjar.h"

namespace courtrover {

using watchdog::ANRNightjar;

void GameEngineNightjar::UseDesktopWatcher() {
    ANRNightjar::SetPlatform(std::make_shared<watchdog_platform::LocalPlatformWatcher>());
}

void GameEngineNightjar::Init() {
    if (initialized) return;
    if (!ANRNightjar::HasPlatform()) {
        engine::Log::Info("GameEngineNightjar: this device has no watchdog");
        return;
    }
    try {
        ANRNightjar::Init();
        GameEngineFirebase* firebase = GameEngineFirebase::Instance();
        if (firebase) {
            // initialized is public, so Init can run twice on one instance; dropping the earlier
            // listener keeps StartNightjar from being called twice.
            if (lateStart_) firebase->RemoveOnInitialized(*lateStart_);
            lateStart_ = firebase->AddOnInitialized([] {
                if (GameEngineNightjar* watchdog = InstanceIfAwake()) watchdog->StartNightjar();
            });
        }
        // Set last, so an exception above leaves it false: StartNightjar then does nothing and a
        // later Init tries again.
        initialized = true;
    } catch (const std::exception& failure) {
        engine::Log::Error("GameEngineNightjar: Failed to initialize Nightjar " +
                           std::string(failure.what()) + " " + engine::ExceptionText(failure));
    }
}

void GameEngineNightjar::StartNightjar() {
    if (!initialized) return;
    try {
        const std::optional<std::string> configuration = settings();
        if (!configuration) {
            ANRNightjar::Shutdown();
            return;
        }
        ANRNightjar::LateInit(*configuration);
        ANRNightjar::PostFBInit();
    } catch (const std::exception& failure) {
        engine::Log::Error("GameEngineNightjar: Failed to start Nightjar " + std::string(failure.what()) +
                           " " + engine::ExceptionText(failure));
    }
}

std::optional<std::string> GameEngineNightjar::settings() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || !account->titleData || !account->titleData->GameSettings_) return std::nullopt;
    const auto& nightjar = account->titleData->GameSettings_->Nightjar;
    // A JSON null would dump as the text null, which the empty check below would let through.
    if (!nightjar || !nightjar->Enabled || nightjar->NightjarSettings.is_null()) return std::nullopt;
    std::string text = nightjar->NightjarSettings.dump();
    if (text.empty()) return std::nullopt;
    return text;
}

void GameEngineNightjar::Update() {
    ANRNightjar::Heartbeat();
}

}  // namespace courtrover
