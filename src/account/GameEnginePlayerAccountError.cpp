/*
 * Builds the error record for a server-function call, from a failed reply or from a refusal made
 * locally. Both NewError forms first put the function's name before the message in a PlayFab
 * error, then pass it through Formatted.
 */
#include "account/GameEnginePlayerAccountError.h"

#include "account/GameEnginePlayerAccountBackendAzureResponse.h"
#include "account/GameEnginePlayerAccountExecuteRequest.h"
#include "account/PlayerAccount.h"

namespace courtrover {

namespace {

GameEnginePlayerAccountErrorExecute Formatted(const playfab::PlayFabError& playFabError) {
    GameEnginePlayerAccountErrorExecute record;
    if (PlayerAccount* account = PlayerAccount::Instance()) {
        account->FormatError(record, playFabError);
    } else {
        // With no account to format the error, its message is used unchanged.
        record.errorMessage = playFabError.ErrorMessage;
        record.playFabError = playFabError;
    }
    return record;
}

}  // namespace

GameEnginePlayerAccountErrorExecute GameEnginePlayerAccountErrorExecute::NewError(
    const GameEnginePlayerAccountBackendAzureResponseError& error,
    const GameEnginePlayerAccountExecuteRequest& request) {
    const std::string message = request.GetFullQualifiedFunctionName() + "(), " + error.ErrorMessage;
    playfab::PlayFabError playFabError;
    if (error.PlayFabError) {
        // Copying the original error keeps its other fields; only the message is rewritten, for
        // example to "Grant#2(), Failed (Not found)".
        playFabError = *error.PlayFabError;
        playFabError.ErrorMessage = message + " (" + playFabError.ErrorMessage + ")";
    } else {
        playFabError = PlayerAccount::GeneratePlayfabError(
            message, playfab::PlayFabErrorCode::CloudScriptAPIRequestError);
    }
    return Formatted(playFabError);
}

GameEnginePlayerAccountErrorExecute GameEnginePlayerAccountErrorExecute::NewError(
    const std::string& methodName, const std::string& message, int32_t code) {
    // The method name is used as given, without an iteration number.
    return Formatted(PlayerAccount::GeneratePlayfabError(methodName + "(), " + message, code));
}

}  // namespace courtrover
