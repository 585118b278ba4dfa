/*
 * Probes the back end through two server functions that re-arm themselves, and logs what comes
 * back. Awake ties each timed-call name to its method; a method sends its request through the
 * logged-in account, and whichever callback answers schedules the next round. Nothing is scheduled
 * while a request is under way, so a slow back end stretches a loop instead of piling up calls.
 * Without a login, both methods end up in the statistics loop, which keeps asking until an account
 * is there.
 */
#include "account/GameEngineServerMonitor.h"

#include <algorithm>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "framework/GameEngine.h"

namespace courtrover {

namespace {

// Counted from the reply, not from the send: a probe answered after 0.4 seconds is followed by the
// next about 1.4 seconds after it began.
constexpr float kStatsRepeatSeconds = 1.0f;
constexpr float kDeleteRepeatSeconds = 3.0f;
// Both limits are exclusive: a round trip of exactly 2 seconds is still logged as info, 2.5 as a
// warning and 10.5 as an error.
constexpr double kErrorSeconds = 10;
constexpr double kWarningSeconds = 2;

// Two decimals with a point, whatever the culture.
std::string TwoDecimals(double value) {
    std::string text = engine::Format("{0:0.00}", value);
    // The pattern has no group separator, so a comma can only be the decimal mark: "1,50" becomes
    // "1.50".
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

}  // namespace

void GameEngineServerMonitor::Awake() {
    BindInvoke(kServerStats, [this] { ServerStats(); });
    BindInvoke(kDeleteAccount, [this] { DeleteAccount(); });
}

bool GameEngineServerMonitor::Inert() {
    return GameEngine::IsProductionBuild();
}

std::string GameEngineServerMonitor::StatsLine(const ServerStatsReply& reply, double roundTripSeconds) {
    // The share of token requests served from the cache: 200 requests with 150 hits give 100.0 /
    // 200 * 150 = 75.00. Testing the hits first yields 0.00 for counters still at zero, without
    // dividing.
    const double cache = reply.entityTokenCacheHit > 0
                             ? 100.0 / reply.entityTokenCacheRequest * reply.entityTokenCacheHit
                             : 0.0;
    const auto number = [](int32_t value) { return std::to_string(value); };
    return "ServerStats: roundtrip " + TwoDecimals(roundTripSeconds) + ", workers " +
           number(reply.OccupiedThreads) + "/" + number(reply.AvailableWorkerThreads) + ", io " +
           number(reply.availableIO) + "/" + number(reply.maxIO) + ", cache " + TwoDecimals(cache) + "% @ " +
           number(reply.entityTokenCacheRequest) + "/" + number(reply.entityTokenCacheHit) + "/" +
           number(reply.entityTokenCacheMiss) + "/" + number(reply.entityTokenCacheInvalid) + "/" +
           number(reply.entityTokenCacheExpired) + ", tr " + number(reply.titleTokenRequests);
}

void GameEngineServerMonitor::ServerStats() {
    if (Inert()) return;
    // One start time serves the whole monitor, so the round trip holds only while a single
    // statistics request is under way.
    start_ = engine::Time::UtcNow();
    PlayerAccount* account = PlayerAccount::Instance();
    if (!account || !account->IsUserLoggedIn()) {
        Invoke(kServerStats, kStatsRepeatSeconds);
        return;
    }
    // The reply may come after the monitor is gone, so the callbacks test this reference before
    // they touch a member.
    engine::Ref<GameEngineServerMonitor> self(this);
    account->ExecuteTyped(
        ServerFunctions::ServerStats, NoArguments{},
        [self](const ServerStatsReply& reply) {
            if (!self) return;
            const double roundTrip = (engine::Time::UtcNow() - self->start_).TotalSeconds();
            const std::string line = StatsLine(reply, roundTrip);
            if (roundTrip > kErrorSeconds) {
                engine::Log::Error(line);
            } else if (roundTrip > kWarningSeconds) {
                engine::Log::Warning(line);
            } else {
                engine::Log::Info(line);
            }
            self->Invoke(kServerStats, kStatsRepeatSeconds);
        },
        [self](const GameEnginePlayerAccountErrorExecute& error) {
            if (!self) return;
            engine::Log::Error("ServerStats: Failed " + error.ToString());
            // A failure re-arms the probe as a success does, so an outage shows as repeated errors
            // and not as silence.
            self->Invoke(kServerStats, kStatsRepeatSeconds);
        });
}

void GameEngineServerMonitor::DeleteAccount() {
    if (Inert()) return;
    PlayerAccount* account = PlayerAccount::Instance();
    if (!account || !account->IsUserLoggedIn()) {
        // As the probe always did: the statistics probe follows, which ends the deletion loop.
        Invoke(kServerStats, kStatsRepeatSeconds);
        return;
    }
    engine::Ref<GameEngineServerMonitor> self(this);
    account->ExecuteTyped(
        ServerFunctions::DeleteAccount, NoArguments{},
        [self](const engine::Json&) {
            if (self) self->Invoke(kDeleteAccount, kDeleteRepeatSeconds);
        },
        [self](const GameEnginePlayerAccountErrorExecute& error) {
            if (!self) return;
            engine::Log::Error("ServerStats: Failed " + error.ToString());
            self->Invoke(kDeleteAccount, kDeleteRepeatSeconds);
        });
}

}  // namespace courtrover
