#pragma once

#include <optional>
#include <string>

#include "account/ExecuteResult.h"
#include "engine/data/Json.h"
#include "engine/data/JsonRecord.h"
#include "sdk/playfab/PlayFabError.h"

namespace courtrover {

struct GameEnginePlayerAccountBackendAzureResponseError {
    std::optional<playfab::PlayFabError> PlayFabError;
    std::string ErrorMessage;
    // Carried, not read.
    std::string ErrorDetails;
};
ENGINE_RECORD(GameEnginePlayerAccountBackendAzureResponseError, PlayFabError, ErrorMessage, ErrorDetails);

// A server function's reply: its data (with the update keys) and the directives to wait, to send again or
// (inside the data) to iterate.
struct GameEnginePlayerAccountBackendAzureResponse {
    std::optional<GameEnginePlayerAccountBackendAzureResponseError> Error;
    // The reply's data; absent when the reply has none. Read apart from the record, in place.
    std::optional<ExecuteResult> ResponseData;
    std::optional<float> ThrottleClient;
    std::optional<bool> TryAgain;
    // An object, or null.
    engine::Json TryAgainArguments;
};
ENGINE_RECORD(GameEnginePlayerAccountBackendAzureResponse, Error, ThrottleClient, TryAgain,
              TryAgainArguments);

}  // namespace courtrover
