#pragma once

#include <string>

#include "sdk/playfab/PlayFabError.h"

namespace courtrover {

struct GameEnginePlayerAccountExecuteRequest;
struct GameEnginePlayerAccountBackendAzureResponseError;

// The error of any account operation: the formatted message and the PlayFab error it came from.
struct GameEnginePlayerAccountError {
    std::string errorMessage;
    playfab::PlayFabError playFabError;

    virtual ~GameEnginePlayerAccountError() = default;
    // The text form callers get when they log the record itself.
    virtual std::string ToString() const { return "GameEnginePlayerAccountError"; }
};

// The error of a server-function call.
struct GameEnginePlayerAccountErrorExecute : GameEnginePlayerAccountError {
    std::string logs;

    std::string ToString() const override { return "GameEnginePlayerAccountErrorExecute"; }

    // From a reply's or the transport's error and the call it ended.
    static GameEnginePlayerAccountErrorExecute NewError(
        const GameEnginePlayerAccountBackendAzureResponseError& error,
        const GameEnginePlayerAccountExecuteRequest& request);
    // "{methodName}(), {message}" with that code (the refusals before a call is sent).
    static GameEnginePlayerAccountErrorExecute NewError(const std::string& methodName,
                                                        const std::string& message, int32_t code);
};

}  // namespace courtrover
