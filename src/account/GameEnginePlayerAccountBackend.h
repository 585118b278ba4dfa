#pragma once

#include <memory>
#include <optional>
#include <string>

#include "account/GameEnginePlayerAccountBackendAzureResponse.h"
#include "account/GameEnginePlayerAccountExecuteRequest.h"
#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The server-function executor: starts each call, runs its iterations and handles what the replies say.
// Sending one iteration is the transport's part (Execute).
template <class T>
class GameEnginePlayerAccountBackend : public GameEngineSingleton<T> {
public:
    // Set on creation and not read.
    std::string backendName;

    // A new logical call: defaults added once, then the first iteration.
    void ExecuteBackend(std::shared_ptr<GameEnginePlayerAccountExecuteRequest> request);
    // One iteration: the state check (unless skipped), "Iteration", the send.
    void ExecuteIterate(std::shared_ptr<GameEnginePlayerAccountExecuteRequest> request);
    // Sends one iteration.
    virtual void Execute(std::shared_ptr<GameEnginePlayerAccountExecuteRequest> request) { (void)request; }

    // One iteration's data applied and merged; then the next iteration or the result. Null data gives the
    // data merged so far.
    void OnResponse(std::shared_ptr<GameEnginePlayerAccountExecuteRequest> request,
                    std::optional<ExecuteResult> responseData);
    void OnError(const GameEnginePlayerAccountErrorExecute& errorExecute,
                 const GameEnginePlayerAccountExecuteRequest& request);
    // Nothing for an empty body; a "JSON parse error" reply for a body that is not a JSON object.
    static std::optional<GameEnginePlayerAccountBackendAzureResponse> ParseAzureResponseData(
        const std::string& json);
};

}  // namespace courtrover
