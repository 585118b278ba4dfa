#pragma once

#include <cstdint>
#include <functional>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The tracking permission the login screen asks for. This platform has no such prompt: tracking is
// allowed, and the answer comes at once.
class GameEngineAppTrackingTransparency : public GameEngineSingleton<GameEngineAppTrackingTransparency> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    enum class TrackingStatus : int32_t {
        NotDetermined = 0,
        Restricted = 1,
        Denied = 2,
        Authorized = 3,
        NotAvailable = -1
    };

    TrackingStatus trackingStatusEditor = TrackingStatus::NotDetermined;
    TrackingStatus trackingStatusNonIOS = TrackingStatus::Authorized;

    // The analytics hub is there before anybody asks.
    void Awake() override;

    static bool IsATTSupported() { return false; }
    TrackingStatus GetTrackingStatus() const { return trackingStatusNonIOS; }
    // Answers within the call; nothing is shown to the player.
    void RequestTrackingAuthorization(const std::function<void(TrackingStatus)>& onAnswered) {
        if (onAnswered) onAnswered(trackingStatusNonIOS);
    }
};

}  // namespace courtrover
