#pragma once

#include <cstdint>
#include <string>

#include "AchievementFunctions.h"
#include "GameDraws.h"
#include "LoginContent.h"
#include "backend/FunctionRegistry.h"
#include "backend/Statistics.h"
#include "backend/Store.h"

namespace courtrover::backend {

// What the debug probe "ServerStats" reports of the server itself.
struct ServerFacts {
    int32_t workerThreads = 0;
    int32_t requestTimeoutMs = 0;
};

// The seconds the player has played in all, as the logins have counted them from the sessions' reports.
int32_t TotalPlayedSeconds(StoreTransaction& store, const std::string& playerId);

// The login's server functions: "PlayerLogin", "PlayerMaintenance", "ReportNewSession",
// "ValidateServerVersion", the test users' "ServerStats", and the account's "DeleteAccount" and
// "CancelDeletionRequest". A new account's first login
// gives it its achievements, their ids drawn from `draws`. The content, the statistics' settings and the
// draws must outlive the registry.
void RegisterLoginFunctions(FunctionRegistry& functions, const LoginContent& content,
                            const AchievementContent& achievements, const StatisticSettings& statistics,
                            GameDraws& draws, ServerFacts facts);

}  // namespace courtrover::backend
