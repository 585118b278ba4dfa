#pragma once

#include <mutex>
#include <optional>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "sdk/attribution/AttributionSdk.h"

namespace attribution {

// Our attribution service: it keeps the events it was given, in order, and answers as the service would when
// told to: an attribution or a conversion value set from any thread reaches the game's callbacks on the main
// thread, at the frame after, as the service's answers reach the object they are addressed to.
class LocalAttributionSdk : public engine::Component, public AttributionSdk {
public:
    void start(const AdjustConfig& config) override;
    void trackEvent(const AdjustEvent& event) override;

    // What the service would report; safe from any thread.
    void ChangeAttribution(const AdjustAttribution& attribution);
    void UpdateConversionValue(int32_t value);

    // Hands the reports waiting since the last frame to the callbacks.
    void Update() override;

    std::optional<AdjustConfig> startedWith;
    std::vector<AdjustEvent> trackedEvents;

private:
    std::mutex pendingLock_;
    std::vector<std::variant<AdjustAttribution, int32_t>> pending_;
};

}  // namespace attribution
