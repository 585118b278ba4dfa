#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/GameEngineSingleton.h"

namespace firebase {
class FirebaseSdk;
}

namespace courtrover {

// Crash reporting, analytics and messaging of the platform. Creating the manager starts nothing: the loading
// screen starts the services once the player is ready, and what waits for them (the watchdog's late start,
// the messaging token) hears OnInitialized on the main thread.
class GameEngineFirebase : public GameEngineSingleton<GameEngineFirebase> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    using Listener = std::function<void()>;
    using ListenerId = uint64_t;

    // The platform's services for every run (a device without them gets the local stand-in).
    static void SetSdk(std::shared_ptr<firebase::FirebaseSdk> sdk);
    static firebase::FirebaseSdk& Sdk();

    // The dependency check found the services available; false until then and for a run whose check failed.
    std::atomic<bool> isInitialized = false;
    // The loading screen has started the services in this run.
    bool initialized = false;

    // Every login puts the player's id into the crash reports (once the services are ready).
    void Awake() override;

    // Nothing once the services are ready; otherwise makes sure the notification manager exists and starts
    // the dependency check, whose completion continues on the main thread.
    void Init();

    // Safe from any thread; the listeners run on the main thread, once, when the services become ready.
    ListenerId AddOnInitialized(Listener listener);
    void RemoveOnInitialized(ListenerId id);

    // Crash reports carry these once the services are ready; before that they go nowhere.
    void SetUserID(const std::string& userId);
    void SetCustomKey(const std::string& key, const std::string& value);

private:
    void OnDependencyCheck(bool available);

    std::mutex listenersMutex_;
    std::vector<std::pair<ListenerId, Listener>> listeners_;
    ListenerId nextListenerId_ = 1;
};

}  // namespace courtrover
