/*
 * Runs one endless coroutine, started by Awake, that pings the configured host and keeps the
 * latest results in listPings, which AddPings copies into an event body. The settings are looked
 * up again on every round, so a missing or disabled monitor only idles the loop for a second.
 */
#include "account/GameEngineInternetReachability.h"

#include "account/GameSettings.h"
#include "engine/data/Json.h"

namespace courtrover {

void GameEngineInternetReachability::AddPings(engine::Json& body) {
    const GameEngineInternetReachability* reachability = InstanceIfAwake();
    if (reachability && !reachability->listPings.empty()) body["Pings"] = reachability->listPings;
}

void GameEngineInternetReachability::Awake() {
    listPings.clear();
    StartRoutine(PingRoutine());
}

engine::Routine GameEngineInternetReachability::PingRoutine() {
    while (true) {
        const GameSettings* settings = GameSettings::Loaded();
        const GameSettingsPingMonitor* monitor =
            settings && settings->PingMonitor ? &*settings->PingMonitor : nullptr;
        if (!monitor || !monitor->Enabled || monitor->Host.empty()) {
            co_await engine::WaitRealSeconds(1);
            continue;
        }
        std::shared_ptr<engine::Ping> ping = engine::Net::StartPing(monitor->Host);
        // Counted down in poll steps: a time-out of 0.25 goes 0.15, 0.05, -0.05, so the ping is
        // recorded as lost after three polls.
        float remaining = monitor->Timeout;
        while (!ping->IsDone()) {
            co_await engine::WaitRealSeconds(kPingPollSeconds);
            remaining -= kPingPollSeconds;
            if (remaining <= 0) break;
        }
        AddPing(remaining <= 0 ? kLostPing : ping->Time());
        co_await engine::WaitRealSeconds(monitor->DelayBetweenPings);
    }
}

void GameEngineInternetReachability::AddPing(int32_t milliseconds) {
    listPings.push_back(milliseconds);
    // The sixth entry pushes out the oldest.
    if (listPings.size() > kMaxPings) listPings.erase(listPings.begin());
}

}  // namespace courtrover
