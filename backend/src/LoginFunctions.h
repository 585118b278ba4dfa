#pragma once

#include <cstdint>

#include "LoginContent.h"
#include "backend/FunctionRegistry.h"
#include "backend/Statistics.h"

namespace courtrover::backend {

// What the debug probe "ServerStats" reports of the server itself.
struct ServerFacts {
    int32_t workerThreads = 0;
    int32_t requestTimeoutMs = 0;
};

// The login's server functions: "PlayerLogin", "PlayerMaintenance", "ReportNewSession",
// "ValidateServerVersion", and the test users' "ServerStats" and "DeleteAccount". The content and the
// statistics' settings must outlive the registry.
void RegisterLoginFunctions(FunctionRegistry& functions, const LoginContent& content,
                            const StatisticSettings& statistics, ServerFacts facts);

}  // namespace courtrover::backend
