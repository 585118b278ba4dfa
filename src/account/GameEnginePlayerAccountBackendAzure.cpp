/*
 * Runs server-function calls as HTTP POSTs and turns each reply into a result, a further iteration
 * or an error. ExecuteBackend prepares a call, ExecuteIterate numbers each round, and Execute
 * fixes the payload in a container that the ExecuteFunction routine sends, repeating attempts by
 * the configured retry table. The reply text goes through ParseAzureResponseData to
 * OnResponseParseResult, which chooses between waiting, sending again, failing and handing the
 * data to OnResponse. The shared request carries arguments and merged results across rounds, while
 * a container serves one Execute. Code that runs after a wait looks up the executor and account
 * again and tests for null.
 */
#include "account/GameEnginePlayerAccountBackendAzure.h"

#include <exception>
#include <utility>

#include "account/GameEngineLoadBalancer.h"
#include "account/GameEnginePlayerAccountBackendAzureResponse.h"
#include "account/GameEnginePlayerAccountReplyValues.h"
#include "account/PlayerAccount.h"
#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/JsonMapping.h"
#include "engine/net/Net.h"
#include "framework/GameEngineAutoplayBase.h"

namespace courtrover {

namespace {

PlayerAccount* Account() {
    return PlayerAccount::Instance();
}

// A body that cannot be read becomes a reply with Error set, not an exception, so it takes the
// same path as an error sent by the server and ends in the request's OnError.
GameEnginePlayerAccountBackendAzureResponse JsonParseErrorReply() {
    GameEnginePlayerAccountBackendAzureResponse reply;
    reply.Error.emplace();
    reply.Error->ErrorMessage = "JSON parse error";
    return reply;
}

// The error of an answer whose handling failed: the failure's kind and message after the function's name.
GameEnginePlayerAccountBackendAzureResponseError ProcessingFailure(const std::string& functionName,
                                                                   const std::exception& failure) {
    GameEnginePlayerAccountBackendAzureResponseError error;
    error.ErrorMessage = "Exception while parsing or processing response from '" + functionName + "', " +
                         engine::ExceptionText(failure);
    return error;
}

// The reply of a parsed text, its data left in place: a record of the envelope's keys, and the data (the
// value of "ResponseData", or the whole object when it has neither that nor "Error") read only where a
// reader asks.
std::optional<GameEnginePlayerAccountBackendAzureResponse> ReadAzureResponse(
    const std::shared_ptr<const engine::JsonDocument>& document) {
    const engine::JsonElement root = document->Root();
    if (!root.is_object()) return JsonParseErrorReply();
    std::optional<engine::JsonElement> data;
    bool hasError = false;
    for (const auto& [key, value] : root.members()) {
        // The loop looks at the envelope's keys alone; the data element is remembered here without
        // being converted.
        if (key == "ResponseData") data = value;
        if (key == "Error") hasError = true;
        // The extra arguments are a map: anything but an object (or null, for none) does not fit.
        if (key == "TryAgainArguments" && !value.is_object() && !value.is_null())
            return JsonParseErrorReply();
    }
    // Example: {"Coins":5} has neither key, so the whole object is the data;
    // {"ResponseData":{"Coins":5}} gives the inner object; {"Error":{}} gives no data.
    const bool plain = !data && !hasError;
    if (data && !data->is_object() && !data->is_null()) return JsonParseErrorReply();
    GameEnginePlayerAccountBackendAzureResponse reply;
    engine::MappingProblems problems;
    if (!engine::FromJson(root, reply, &problems)) return JsonParseErrorReply();
    if (plain) {
        // The document is passed along with the element because the data is read after this
        // function has returned, when the local reference to the document is gone.
        reply.ResponseData.emplace(document, root);
    } else if (data && data->is_object()) {
        reply.ResponseData.emplace(document, *data);
    }
    return reply;
}

// A request sent without an answer's time-out could wait for ever; the call must always end.
constexpr double kSendTimeoutSeconds = 60;

}  // namespace

// ---- the executor ----

template <class T>
void GameEnginePlayerAccountBackend<T>::ExecuteBackend(
    std::shared_ptr<GameEnginePlayerAccountExecuteRequest> request) {
    // Arguments are written by key from here on, so anything that is not an object is replaced by
    // an empty one first.
    if (!request->arguments.is_object()) request->arguments = engine::Json::object();
    // Rounds merge into this record, so it has to start empty or the results of an earlier call
    // with the same request would show up in this one.
    request->resultArguments = ExecuteResult();
    if (PlayerAccount* account = Account()) account->ExecuteBackendGetDefaultArguments(request->arguments);
    ExecuteIterate(std::move(request));
}

template <class T>
void GameEnginePlayerAccountBackend<T>::ExecuteIterate(
    std::shared_ptr<GameEnginePlayerAccountExecuteRequest> request) {
    // When the account reports an invalid state the round ends here without a send; the account is
    // given OnError so that it can tell the caller. The check runs again for each iteration, not
    // just the first.
    if (!request->noInvalidStateCheck) {
        PlayerAccount* account = Account();
        if (account && account->ErrorOnInvalidState(request->functionName, request->OnError)) return;
    }
    // Overwrites the number of the previous round, since the same arguments object serves all
    // iterations of the call.
    request->arguments["Iteration"] = request->iteration;
    Execute(std::move(request));
}

template <class T>
void GameEnginePlayerAccountBackend<T>::OnResponse(
    std::shared_ptr<GameEnginePlayerAccountExecuteRequest> request,
    std::optional<ExecuteResult> responseData) {
    if (!responseData) {
        if (request->OnResult) request->OnResult(request->resultArguments);
        return;
    }
    PlayerAccount* account = Account();
    if (!account) return;
    // Shared, not copied: the update keys may finish later than this call.
    auto data = std::make_shared<ExecuteResult>(std::move(*responseData));
    // The callback holds both pointers, which keeps the request and the data alive until the
    // account has finished applying them. Merging and the next iteration wait for that, so a
    // following round starts with this round's data applied.
    account->ExecuteBackgroundParseResultArguments(*request, *data, [request, data] {
        // Must be read before the merge below, which moves the data away. A missing or unreadable
        // flag counts as false and ends the call with the merged result.
        const bool iterate = data->contains("Iterate") && ReadReplyFlag((*data)["Iterate"]).value_or(false);
        request->resultArguments.Merge(std::move(*data));
        if (iterate) {
            ++request->iteration;
            if (request->OnIteration) request->OnIteration(request->iteration);
            // The instance is looked up again because this can run after the executor is gone;
            // ExecuteIterate then sends through the executor's own Execute.
            if (T* executor = T::Instance()) executor->ExecuteIterate(request);
            return;
        }
        if (request->OnResult) request->OnResult(request->resultArguments);
    });
}

template <class T>
void GameEnginePlayerAccountBackend<T>::OnError(const GameEnginePlayerAccountErrorExecute& errorExecute,
                                                const GameEnginePlayerAccountExecuteRequest& request) {
    if (request.OnError) request.OnError(errorExecute);
}

template <class T>
std::optional<GameEnginePlayerAccountBackendAzureResponse>
GameEnginePlayerAccountBackend<T>::ParseAzureResponseData(const std::string& json) {
    if (json.empty()) return std::nullopt;
    // A text that this parser does not take gets a second try with ParseJson below; the error
    // reply follows if that fails too or yields something other than an object.
    if (const auto document = engine::JsonDocument::Parse(json)) return ReadAzureResponse(document);
    std::optional<engine::Json> parsed = engine::ParseJson(json);
    if (!parsed || !parsed->is_object()) return JsonParseErrorReply();
    // The data is taken out before the record is read, so that a large reply is never copied.
    const bool plain = !parsed->contains("Error") && !parsed->contains("ResponseData");
    // Keeps its default value for a plain object, which lets the map check below pass.
    engine::Json data;
    if (!plain) {
        data = std::move((*parsed)["ResponseData"]);
        parsed->erase("ResponseData");
    }
    // The data and the extra arguments are maps: anything but an object (or null, for none) does not fit.
    const auto isMap = [](const engine::Json& value) { return value.is_object() || value.is_null(); };
    if (!isMap(data) || (parsed->contains("TryAgainArguments") && !isMap((*parsed)["TryAgainArguments"])))
        return JsonParseErrorReply();
    GameEnginePlayerAccountBackendAzureResponse reply;
    engine::MappingProblems problems;
    // Has to come before the plain object is moved into ResponseData. A plain object is read as an
    // envelope too, so a top-level "TryAgain" or "ThrottleClient" next to result keys still takes
    // effect.
    if (!engine::FromJson(*parsed, reply, &problems)) return JsonParseErrorReply();
    // A plain object of result keys is the reply's data as a whole.
    if (plain) {
        reply.ResponseData.emplace(std::move(*parsed));
    } else if (data.is_object()) {
        // A null "ResponseData" leaves the reply without data, which OnResponse answers with the
        // results merged so far.
        reply.ResponseData.emplace(std::move(data));
    }
    return reply;
}

// The member templates are defined in this source file, so the linker finds them elsewhere only
// through this instantiation. A further executor type needs a line of its own here.
template class GameEnginePlayerAccountBackend<GameEnginePlayerAccountBackendAzure>;

// ---- the transport ----

void GameEnginePlayerAccountBackendAzure::Awake() {
    backendName = "GameEnginePlayerAccountBackendAzure";
}

// Converts to UTC before formatting because the pattern ends in a fixed Z: 14:00 at an offset of
// +02:00 has to be sent as 12:00Z.
std::string GameEnginePlayerAccountBackendAzure::FormatTokenExpiry(engine::DateTime expiry) {
    return expiry.ToUniversalTime().ToString("yyyy-MM-ddTHH:mm:ss.FFFFFFFZ");
}

// Later sources replace earlier ones: the title's general list, then the title's overrides for
// this function, then the player's own list. Among several matching overrides the last usable one
// wins. With no account or no usable entry the result is empty, and ExecuteFunction then ends the
// call with an error.
std::optional<std::string> GameEnginePlayerAccountBackendAzure::ChooseEndpoint(
    const std::string& functionName) {
    PlayerAccount* account = Account();
    if (!account) return std::nullopt;
    const auto buildType = static_cast<size_t>(account->buildValues.buildType);
    // Index into the title's lists: 2 for a production build, 1 for any other. The player's list
    // is indexed by the build type's own value instead, so the two kinds of list are laid out
    // differently.
    const size_t role =
        account->buildValues.buildType == GameEngineBuildSettings::BuildType::Production ? 2 : 1;
    // A missing list, a list that is too short and an empty string all count as no choice, so such
    // an entry leaves the endpoint found before it in place.
    const auto at = [](const std::optional<std::vector<std::string>>& list,
                       size_t index) -> std::optional<std::string> {
        if (!list || index >= list->size() || (*list)[index].empty()) return std::nullopt;
        return (*list)[index];
    };
    std::optional<std::string> endpoint;
    const auto& settings = account->Backend;
    if (settings && settings->BackendsConfiguration && settings->BackendsConfiguration->Azure) {
        const auto& azure = *settings->BackendsConfiguration->Azure;
        endpoint = at(azure.Endpoints, role);
        if (azure.EndpointsOverride) {
            for (const auto& entry : *azure.EndpointsOverride) {
                if (!entry.Functions) continue;
                for (const std::string& name : *entry.Functions) {
                    if (name != functionName) continue;
                    if (auto chosen = at(entry.Endpoints, role)) endpoint = std::move(chosen);
                }
            }
        }
    }
    const auto& player = account->userProfile.userReadOnlyData.Backend;
    if (player && player->BackendsConfiguration && player->BackendsConfiguration->Azure) {
        // Applies to every function, and so also replaces an endpoint that a function override has
        // just chosen.
        if (auto chosen = at(player->BackendsConfiguration->Azure->Endpoints, buildType))
            endpoint = std::move(chosen);
    }
    return endpoint;
}

void GameEnginePlayerAccountBackendAzure::Execute(
    std::shared_ptr<GameEnginePlayerAccountExecuteRequest> request) {
    auto container = std::make_shared<GameEnginePlayerAccountBackendAzureRequestContainter>();
    container->Request.FunctionName = request->functionName;
    container->Request.FunctionArgument = request->arguments;
    engine::Json body = engine::Json::object();
    body["Agent"] = container->Request.Agent;
    body["FunctionName"] = container->Request.FunctionName;
    body["FunctionArgument"] = container->Request.FunctionArgument;
    // The text is fixed here: HTTP retries repeat exactly this payload, and later changes to the
    // request's arguments do not reach it. OnResponseParseResult relies on this when it erases
    // "RetryArguments" right after Execute.
    container->Payload = body.dump();

    PlayerAccount* account = Account();
    container->RequestHeaders.insert_or_assign("Content-Type", "application/json; charset=UTF-8");
    // Without an account the value is empty, and ExecuteFunction leaves out headers with an empty
    // value. The token is read once per Execute, so HTTP retries reuse it while a new iteration
    // reads it afresh.
    container->RequestHeaders.insert_or_assign("X-EntityToken",
                                               account ? account->userProfile.entityToken : "");
    if (account && account->userProfile.entityTokenExpire)
        container->RequestHeaders.insert_or_assign(
            "X-EntityTokenExpire", FormatTokenExpiry(*account->userProfile.entityTokenExpire));
    // The two parts are joined without a separator, so the configured endpoint must end with one:
    // "api/" and "Buy" give "api/Buy".
    if (std::optional<std::string> endpoint = ChooseEndpoint(request->functionName))
        container->Url = *endpoint + request->functionName;

    // The container owns both callbacks, so a strong pointer inside them would form a cycle and it
    // would never be freed. The routine holds the container while it calls them, so the lock
    // succeeds there.
    std::weak_ptr<GameEnginePlayerAccountBackendAzureRequestContainter> weak = container;
    container->OnError = [request, weak] {
        if (auto sending = weak.lock(); sending && sending->Error)
            if (GameEnginePlayerAccountBackendAzure* executor = Instance())
                executor->FailFromRecord(request, *sending->Error);
    };
    container->OnResponse = [request, weak] {
        if (auto sending = weak.lock())
            if (GameEnginePlayerAccountBackendAzure* executor = Instance())
                executor->OnResponseParseResult(request, sending);
    };
    StartRoutine(ExecuteFunction(std::move(container)));
}

void GameEnginePlayerAccountBackendAzure::FailFromRecord(
    const std::shared_ptr<GameEnginePlayerAccountExecuteRequest>& request,
    const GameEnginePlayerAccountBackendAzureResponseError& error) {
    OnError(GameEnginePlayerAccountErrorExecute::NewError(error, *request), *request);
}

// The container is taken by value so that the routine's frame owns it across every wait. One run
// covers all HTTP attempts of one Execute.
engine::Routine GameEnginePlayerAccountBackendAzure::ExecuteFunction(
    std::shared_ptr<GameEnginePlayerAccountBackendAzureRequestContainter> container) {
    if (container->Url.empty()) {
        // No settings yet, or an endpoint list too short for this build: the call still ends, and never
        // before Execute returned.
        co_await engine::NextFrame();
        container->Error.emplace();
        container->Error->ErrorMessage =
            "No server-function endpoint for '" + container->Request.FunctionName + "'";
        container->OnError();
        co_return;
    }
    // Counts HTTP attempts within this send; it is separate from the "RetryCount" argument, which
    // counts the repeats asked for by the server.
    int32_t retryCount = 0;
    while (true) {
        engine::HttpRequest http;
        http.method = "POST";
        http.url = container->Url;
        http.body = container->Payload;
        http.timeoutSeconds = kSendTimeoutSeconds;
        for (const auto& [name, value] : container->RequestHeaders)
            if (!name.empty() && !value.empty()) http.headers.push_back({name, value});
        std::shared_ptr<engine::HttpOperation> operation = engine::Net::Send(std::move(http));
        // A statistic shared with the download queue, never a limit.
        if (GameEngineLoadBalancer* queue = GameEngineLoadBalancer::Instance())
            queue->SetCountActiveWebRequests(queue->countActiveWebRequests() + 1);
        co_await operation;
        // Looked up again because the queue may have gone or come during the wait.
        if (GameEngineLoadBalancer* queue = GameEngineLoadBalancer::Instance())
            queue->SetCountActiveWebRequests(queue->countActiveWebRequests() - 1);

        float delay = 0;
        // Decided before any outcome is handled, so an attempt that is repeated reaches neither
        // the account's hooks nor the container's callbacks.
        if (ShouldRetryRequest(*container, *operation, retryCount, delay)) {
            co_await engine::WaitRealSeconds(delay);
            ++retryCount;
            continue;
        }
        PlayerAccount* account = Account();
        const engine::HttpResponse& response = operation->Response();
        if (response.result == engine::HttpResult::Success) {
            // Covers parsing and everything the callbacks run directly, so an exception thrown
            // there is reported as this call's error instead of leaving the routine.
            try {
                if (!response.body.empty()) {
                    if (account) account->OnResponseFinished(*container, *operation, retryCount);
                    OnResponseParseJSON(response.body, *container);
                } else {
                    // Success with an empty body is not an error: without a Response the call ends
                    // with the results merged so far.
                    container->Response.reset();
                    container->OnResponse();
                }
            } catch (const std::exception& failure) {
                if (account)
                    account->OnResponseError(*container, *operation, retryCount, true, failure.what());
                container->Error = ProcessingFailure(container->Request.FunctionName, failure);
                container->OnError();
            }
        } else {
            if (account) account->OnResponseError(*container, *operation, retryCount, false, std::nullopt);
            container->Error.emplace();
            // Joins result name, error text and status code: an error "timed out" with code 504
            // gives the result's name followed by "/timed out/504".
            container->Error->ErrorMessage = std::string(engine::ToString(response.result)) + "/" +
                                             (response.error.empty() ? "<null>" : response.error) + "/" +
                                             std::to_string(response.responseCode);
            container->OnError();
        }
        co_return;
    }
}

// Returns whether to send again and sets the wait in seconds; the wait is 0 when the answer is no.
bool GameEnginePlayerAccountBackendAzure::ShouldRetryRequest(
    const GameEnginePlayerAccountBackendAzureRequestContainter& container,
    const engine::HttpOperation& webRequest, int32_t retryCount, float& delay) {
    delay = 0;
    // Automated play fails a first attempt now and then, whatever the table says, to exercise the retry.
    if (const GameEngineAutoplayBase* autoplay = GameEngineAutoplayBase::Running();
        autoplay && retryCount == 0 && autoplay->requestRetrySimulateFailChance > engine::Random::Value()) {
        engine::Log::Info("Simulated request retry: " + container.Request.FunctionName);
        // The wait stays 0. This retry still counts, so a real failure on the next attempt reads
        // the second entry of FallOffTime, not the first.
        return true;
    }
    PlayerAccount* account = Account();
    if (!account || !account->Backend || !account->Backend->BackendsConfiguration ||
        !account->Backend->BackendsConfiguration->Azure ||
        !account->Backend->BackendsConfiguration->Azure->RetryHandling)
        return false;
    const auto& retry = *account->Backend->BackendsConfiguration->Azure->RetryHandling;
    // The length of FallOffTime is the limit on retries: with {500, 2000} the first retry waits
    // 0.5 s, the second 2 s, and a third is refused. A missing or empty list turns table retries
    // off.
    if (!retry.FallOffTime || retryCount < 0 || static_cast<size_t>(retryCount) >= retry.FallOffTime->size())
        return false;
    const int64_t status = webRequest.Response().responseCode;
    // Without a ResponseCode list no status matches, so the cases that depend on it do not retry.
    const auto listed = [&] {
        if (!retry.ResponseCode) return false;
        for (int32_t code : *retry.ResponseCode)
            if (code == status) return true;
        return false;
    };
    bool again = false;
    switch (webRequest.Result()) {
        case engine::HttpResult::Success:
            // A transport success can still carry a failing status. It is repeated only in strict
            // mode, outside 200 to 299, and when the code is listed.
            again = retry.StrictHttpResponse && (status < 200 || status >= 300) && listed();
            break;
        case engine::HttpResult::ConnectionError:
            again = retry.RetryOnConnectionError;
            break;
        case engine::HttpResult::ProtocolError:
            again = retry.RetryOnProtocolError && listed();
            break;
        case engine::HttpResult::DataProcessingError:
            again = retry.RetryOnDataProcessingError;
            break;
        default:
            // Result kinds without a case of their own are retried with no setting to prevent it,
            // within the limit of FallOffTime.
            again = true;
            break;
    }
    // The table is in milliseconds and WaitRealSeconds takes seconds: 1500 becomes 1.5.
    if (again) delay = static_cast<float>((*retry.FallOffTime)[static_cast<size_t>(retryCount)]) / 1000.0f;
    return again;
}

void GameEnginePlayerAccountBackendAzure::OnResponseParseJSON(
    const std::string& json, GameEnginePlayerAccountBackendAzureRequestContainter& container) {
    container.Response = ParseAzureResponseData(json);
    container.OnResponse();
}

// The order of the checks matters: a throttle wait comes first and then re-enters here, so the
// same reply's retry, error or data is handled after the wait. A retry request wins over an error,
// and an error over plain data.
void GameEnginePlayerAccountBackendAzure::OnResponseParseResult(
    std::shared_ptr<GameEnginePlayerAccountExecuteRequest> request,
    std::shared_ptr<GameEnginePlayerAccountBackendAzureRequestContainter> container) {
    if (!container->Response) {
        OnResponse(request, std::nullopt);
        return;
    }
    GameEnginePlayerAccountBackendAzureResponse& reply = *container->Response;
    if (reply.ThrottleClient && *reply.ThrottleClient > 0) {
        StartRoutine(OnResponseThrottleClient(std::move(request), std::move(container)));
        return;
    }
    if (reply.TryAgain && *reply.TryAgain) {
        // Copied because reply refers into container->Response, which the next line destroys.
        const engine::Json extra = reply.TryAgainArguments;
        container->Response.reset();
        engine::Json& arguments = request->arguments;
        // The first repeat sends 1, the next 2, and so on; a value that is not an integer starts
        // again at 1. The count stays in the arguments, so it carries over into later iterations.
        const int32_t retries =
            arguments.contains("RetryCount") && arguments["RetryCount"].is_number_integer()
                ? arguments["RetryCount"].get<int32_t>() + 1
                : 1;
        arguments["RetryCount"] = retries;
        if (extra.is_object() && !extra.empty()) arguments["RetryArguments"] = extra;
        // Calls Execute directly, so the state check is not repeated and "Iteration" keeps its
        // value: this is the same round sent again, in a new container.
        Execute(request);
        // Already part of the payload just built; removing it keeps these extras out of later
        // sends, which may bring none of their own.
        arguments.erase("RetryArguments");
        return;
    }
    if (reply.Error) {
        // A copy, because the callback below may run after the container and its reply are gone.
        const GameEnginePlayerAccountBackendAzureResponseError error = *reply.Error;
        if (reply.ResponseData) {
            // The data that came with the error is applied first; it is not part of any result.
            if (PlayerAccount* account = Account()) {
                account->ExecuteBackgroundParseResultArguments(
                    *request, *reply.ResponseData, [request, error] {
                        if (GameEnginePlayerAccountBackendAzure* executor = Instance())
                            executor->FailFromRecord(request, error);
                    });
            }
            return;
        }
        FailFromRecord(request, error);
        return;
    }
    OnResponse(request, std::move(reply.ResponseData));
}

engine::Routine GameEnginePlayerAccountBackendAzure::OnResponseThrottleClient(
    std::shared_ptr<GameEnginePlayerAccountExecuteRequest> request,
    std::shared_ptr<GameEnginePlayerAccountBackendAzureRequestContainter> container) {
    co_await engine::WaitRealSeconds(*container->Response->ThrottleClient);
    // Cleared before re-entering, or OnResponseParseResult would find the same value and start
    // another wait without end.
    container->Response->ThrottleClient.reset();
    // The try block in ExecuteFunction no longer surrounds this work once the wait has begun, so
    // failures are turned into the call's error here.
    try {
        OnResponseParseResult(request, container);
    } catch (const std::exception& failure) {
        FailFromRecord(request, ProcessingFailure(request->functionName, failure));
    }
}

}  // namespace courtrover
