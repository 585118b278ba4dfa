#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/data/JsonFwd.h"
#include "engine/net/Net.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// Whether the device has a way to the internet, and the last ping times to the title data's ping host, kept
// for the diagnostic events.
class GameEngineInternetReachability : public GameEngineSingleton<GameEngineInternetReachability> {
public:
    static constexpr size_t kMaxPings = 5;
    // A ping that got no answer within its time-out.
    static constexpr int32_t kLostPing = 9999;
    static constexpr float kPingPollSeconds = 0.1f;

    std::string debugIP;
    // Milliseconds, oldest first.
    std::vector<int32_t> listPings;

    // The platform reports mobile data or a local network; no request is made.
    static bool IsReachable() {
        return engine::Net::InternetReachability() != engine::NetworkReachability::NotReachable;
    }

    // Adds "Pings", the last ping times, to a diagnostic event's body when at least one is kept.
    static void AddPings(engine::Json& body);

    void Awake() override;

private:
    engine::Routine PingRoutine();
    void AddPing(int32_t milliseconds);
};

}  // namespace courtrover
