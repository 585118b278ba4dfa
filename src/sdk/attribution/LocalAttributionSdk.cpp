/*
 * Queues attribution and conversion reports under pendingLock_ and hands them out in order from
 * Update. The configuration passed to start decides which callbacks exist and which object name
 * they need. startedWith and trackedEvents are used without the lock, unlike the queue.
 */
#include "sdk/attribution/LocalAttributionSdk.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace attribution {

void LocalAttributionSdk::start(const AdjustConfig& config) {
    // A second start keeps the first configuration and its callbacks.
    if (startedWith) return engine::Log::Warning("Adjust: already started");
    startedWith = config;
}

void LocalAttributionSdk::trackEvent(const AdjustEvent& event) {
    // The service counts nothing before it was started.
    if (!startedWith) return engine::Log::Warning("Adjust: event before the start, dropped");
    trackedEvents.push_back(event);
}

void LocalAttributionSdk::ChangeAttribution(const AdjustAttribution& attribution) {
    const std::lock_guard lock(pendingLock_);
    pending_.emplace_back(attribution);
}

void LocalAttributionSdk::UpdateConversionValue(int32_t value) {
    const std::lock_guard lock(pendingLock_);
    pending_.emplace_back(value);
}

void LocalAttributionSdk::Update() {
    std::vector<std::variant<AdjustAttribution, int32_t>> reports;
    {
        const std::lock_guard lock(pendingLock_);
        // Taking the whole queue frees the lock before the callbacks run. A callback may therefore
        // queue a new report without deadlock, and it goes out at the next Update.
        reports.swap(pending_);
    }
    // The queue is already emptied here, so reports that came before the start are dropped, not
    // held back.
    if (!startedWith) return;
    // A callback is delivered only to a receiver that is the object this service lives on.
    const std::string& here = Owner().Name();
    for (const auto& report : reports) {
        if (const auto* attribution = std::get_if<AdjustAttribution>(&report)) {
            if (startedWith->attributionChanged && startedWith->attributionReceiver == here)
                startedWith->attributionChanged(*attribution);
        } else if (startedWith->conversionValueUpdated && startedWith->conversionValueReceiver == here) {
            startedWith->conversionValueUpdated(std::get<int32_t>(report));
        }
    }
}

}  // namespace attribution
