#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The server-function settings of the title-data key "Backend" (and of a player's read-only "Backend").
// Nothing has a default: an absent key leaves the field absent, false or 0.
struct GameEnginePlayerAccountBackendConfigurationAzureEndpointsOverride {
    std::optional<std::vector<std::string>> Functions;
    // Indexed like the main endpoints.
    std::optional<std::vector<std::string>> Endpoints;
};
ENGINE_RECORD(GameEnginePlayerAccountBackendConfigurationAzureEndpointsOverride, Functions, Endpoints);

struct GameEnginePlayerAccountBackendConfigurationAzureRetryHandling {
    std::optional<std::vector<int32_t>> ResponseCode;
    // Milliseconds before each retry; its length is the number of retries.
    std::optional<std::vector<int32_t>> FallOffTime;
    // Carried, not consulted.
    bool RetryOnNetworkError = false;
    bool RetryOnConnectionError = false;
    bool RetryOnDataProcessingError = false;
    bool RetryOnProtocolError = false;
    // Carried, not consulted.
    bool RetryOnSuccess = false;
    bool StrictHttpResponse = false;
};
ENGINE_RECORD(GameEnginePlayerAccountBackendConfigurationAzureRetryHandling, ResponseCode, FallOffTime,
              RetryOnNetworkError, RetryOnConnectionError, RetryOnDataProcessingError, RetryOnProtocolError,
              RetryOnSuccess, StrictHttpResponse);

struct GameEnginePlayerAccountBackendConfigurationAzure {
    // Where "cdnazure://" download addresses lead.
    std::optional<std::string> CDN;
    // Base addresses of the server-function host by role: 1 development and staging, 2 production.
    std::optional<std::vector<std::string>> Endpoints;
    std::optional<std::vector<GameEnginePlayerAccountBackendConfigurationAzureEndpointsOverride>>
        EndpointsOverride;
    std::optional<GameEnginePlayerAccountBackendConfigurationAzureRetryHandling> RetryHandling;
};
ENGINE_RECORD(GameEnginePlayerAccountBackendConfigurationAzure, CDN, Endpoints, EndpointsOverride,
              RetryHandling);

struct GameEnginePlayerAccountBackendConfigurations {
    std::optional<GameEnginePlayerAccountBackendConfigurationAzure> Azure;
};
ENGINE_RECORD(GameEnginePlayerAccountBackendConfigurations, Azure);

struct GameEnginePlayerAccountBackendLoadBalancer {
    // The download queue's limit; 0 keeps the queue's own.
    int32_t MaxTasks = 0;
};
ENGINE_RECORD(GameEnginePlayerAccountBackendLoadBalancer, MaxTasks);

struct GameEnginePlayerAccountBackendSettings {
    std::optional<GameEnginePlayerAccountBackendConfigurations> BackendsConfiguration;
    std::optional<GameEnginePlayerAccountBackendLoadBalancer> LoadBalancer;
};
ENGINE_RECORD(GameEnginePlayerAccountBackendSettings, BackendsConfiguration, LoadBalancer);

}  // namespace courtrover
