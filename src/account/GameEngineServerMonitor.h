#pragma once

#include <cstdint>

#include "account/ServerFunctions.h"
#include "engine/data/JsonRecord.h"
#include "engine/text/DateTime.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The answer of the debug function "ServerStats": how loaded the back end is.
struct ServerStatsReply {
    int32_t AvailableWorkerThreads = 0;
    int32_t MaxWorkerThreads = 0;
    int32_t OccupiedThreads = 0;
    int32_t availableIO = 0;
    int32_t maxIO = 0;
    int32_t entityTokenCacheRequest = 0;
    int32_t entityTokenCacheMiss = 0;
    int32_t entityTokenCacheHit = 0;
    int32_t entityTokenCacheAdd = 0;
    int32_t entityTokenCacheInvalid = 0;
    int32_t entityTokenCacheExpired = 0;
    int32_t titleTokenRequests = 0;
    int32_t sqlConnectionTimeout = 0;
    int32_t sqlCommandTimeout = 0;
    int32_t cacheExpireEarlyMinutes = 0;
    int32_t entityTokenPreExpireMinutes = 0;
    bool entityTokenCacheEnabled = false;
    int32_t requestTimeout = 0;
};
ENGINE_RECORD(ServerStatsReply, AvailableWorkerThreads, MaxWorkerThreads, OccupiedThreads, availableIO, maxIO,
              entityTokenCacheRequest, entityTokenCacheMiss, entityTokenCacheHit, entityTokenCacheAdd,
              entityTokenCacheInvalid, entityTokenCacheExpired, titleTokenRequests, sqlConnectionTimeout,
              sqlCommandTimeout, cacheExpireEarlyMinutes, entityTokenPreExpireMinutes,
              entityTokenCacheEnabled, requestTimeout);

// A debug probe of the back end, started from a debug control only: "ServerStats" once a second with its
// round trip in the log, or "DeleteAccount" every three seconds. Production builds do nothing.
class GameEngineServerMonitor : public GameEngineSingleton<GameEngineServerMonitor> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    // The timed calls are named after the functions they call.
    static constexpr const char* kServerStats = ServerFunctions::ServerStats.name;
    static constexpr const char* kDeleteAccount = ServerFunctions::DeleteAccount.name;

    void Awake() override;
    void ServerStats();
    void DeleteAccount();

    // The log line of an answer that took that many seconds.
    static std::string StatsLine(const ServerStatsReply& reply, double roundTripSeconds);

private:
    static bool Inert();
    engine::DateTime start_;
};

}  // namespace courtrover
