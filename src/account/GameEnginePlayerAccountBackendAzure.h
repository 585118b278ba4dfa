#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/GameEnginePlayerAccountBackend.h"
#include "engine/core/Routine.h"
#include "engine/data/OrderedMap.h"
#include "engine/net/HttpOperation.h"

namespace courtrover {

// The JSON body of one POST.
struct GameEnginePlayerAccountBackendAzureRequest {
    std::string Agent = "client";
    std::string FunctionName;
    engine::Json FunctionArgument = engine::Json::object();
};

// One send of an iteration, from body to answer. (The record name is spelled this way.)
struct GameEnginePlayerAccountBackendAzureRequestContainter {
    GameEnginePlayerAccountBackendAzureRequest Request;
    engine::OrderedMap<std::string, std::string> RequestHeaders;
    std::string Payload;
    // Empty when no usable endpoint was found.
    std::string Url;
    std::function<void()> OnError;
    std::function<void()> OnResponse;
    std::optional<GameEnginePlayerAccountBackendAzureResponseError> Error;
    std::optional<GameEnginePlayerAccountBackendAzureResponse> Response;
};

// The server-function transport over HTTP: body, headers, endpoint by build type, the retry table.
class GameEnginePlayerAccountBackendAzure
    : public GameEnginePlayerAccountBackend<GameEnginePlayerAccountBackendAzure> {
public:
    bool useLocalProxy = false;

    void Execute(std::shared_ptr<GameEnginePlayerAccountExecuteRequest> request) override;
    // The endpoint for a function, or nothing when the settings give none usable.
    static std::optional<std::string> ChooseEndpoint(const std::string& functionName);
    // "yyyy-MM-ddTHH:mm:ss.FFFFFFFZ" in UTC.
    static std::string FormatTokenExpiry(engine::DateTime expiry);
    // Whether to send again, and after how many seconds.
    static bool ShouldRetryRequest(const GameEnginePlayerAccountBackendAzureRequestContainter& container,
                                   const engine::HttpOperation& webRequest, int32_t retryCount, float& delay);

    void OnResponseParseJSON(const std::string& json,
                             GameEnginePlayerAccountBackendAzureRequestContainter& container);
    void OnResponseParseResult(
        std::shared_ptr<GameEnginePlayerAccountExecuteRequest> request,
        std::shared_ptr<GameEnginePlayerAccountBackendAzureRequestContainter> container);

    void Awake() override;

private:
    engine::Routine ExecuteFunction(
        std::shared_ptr<GameEnginePlayerAccountBackendAzureRequestContainter> container);
    engine::Routine OnResponseThrottleClient(
        std::shared_ptr<GameEnginePlayerAccountExecuteRequest> request,
        std::shared_ptr<GameEnginePlayerAccountBackendAzureRequestContainter> container);
    void FailFromRecord(const std::shared_ptr<GameEnginePlayerAccountExecuteRequest>& request,
                        const GameEnginePlayerAccountBackendAzureResponseError& error);
};

}  // namespace courtrover
