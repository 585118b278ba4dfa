/*
 * Turns API calls into HTTP POSTs and routes the answers back to the caller's callbacks. The
 * calling methods pass their request as JSON to Send, directly or through Login or SendTyped; Send
 * refuses it on the spot or posts it, and the completion lets ReadAnswer sort the response into
 * data or an error. Settings, credentials and running operations sit in one shared State, which
 * completions reach through weak pointers, so a late answer cannot keep it alive. A sign-in has to
 * succeed before calls that need a session, because the ticket it stores goes into their header.
 */
#include "sdk/playfab/PlayFabClient.h"

#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "engine/data/JsonMapping.h"
#include "engine/net/HttpTransport.h"
#include "engine/net/Net.h"
#include "sdk/playfab/PlayFabHttp.h"
#include "sdk/playfab/PlayFabPlayerEvent.h"

namespace playfab {

using engine::Json;

// The client owns this through a shared_ptr. Completions hold weak references and lock them only
// while they run.
struct PlayFabClient::State {
    PlayFabSettings settings;
    // Empty means not signed in; Send and IsClientLoggedIn test nothing else.
    std::string sessionTicket;
    std::string playFabId;
    std::optional<EntityTokenResponse> entityToken;
    // Operations whose completion has not run yet: Send adds an entry, the completion erases it.
    std::vector<std::shared_ptr<engine::HttpOperation>> inFlight;
    // Set by the destructor before it aborts. The state still exists at that moment, so locking a
    // weak pointer succeeds and this flag is what keeps the callbacks silent.
    bool closed = false;
};

namespace {

using State = PlayFabClient::State;
using DataCallback = std::function<void(const Json& data)>;

// httpCode stays 0 for calls refused before sending. ErrorName comes from the name table and is
// empty for a code the table does not list.
PlayFabError MakeError(int32_t code, std::string message, int32_t httpCode = 0, std::string httpStatus = {}) {
    PlayFabError error;
    error.HttpCode = httpCode;
    error.HttpStatus = std::move(httpStatus);
    error.Error = code;
    error.ErrorName = std::string(PlayFabErrorName(code));
    error.ErrorMessage = std::move(message);
    return error;
}

// Callers may pass an empty callback; invoking an empty std::function would throw.
void Report(const ErrorCallback& onError, const PlayFabError& error) {
    if (onError) onError(error);
}

// "Not Found" from "HTTP/1.1 404 Not Found".
std::string ReasonOf(const std::string& statusLine) {
    // For "HTTP/1.1 404 Not Found" the first space is at 8 and the second at 12, so the text from
    // 13 on is returned. A line with fewer than two spaces gives an empty reason.
    const size_t code = statusLine.find(' ');
    const size_t reason = code == std::string::npos ? std::string::npos : statusLine.find(' ', code + 1);
    return reason == std::string::npos ? std::string() : statusLine.substr(reason + 1);
}

// The fallback stands in for a missing member, a non-integer such as "200" or 200.5, and a number
// outside int32 such as 3000000000, which a bare cast would turn into a different code.
int32_t IntegerMember(const Json& object, const char* key, int32_t fallback) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) return fallback;
    const int64_t value = found->get<int64_t>();
    return std::in_range<int32_t>(value) ? static_cast<int32_t>(value) : fallback;
}

// A missing, null or non-text member reads as empty, so a malformed envelope does not throw here.
std::string TextMember(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The service's error envelope: {"code","status","error","errorCode","errorMessage","errorDetails"}.
PlayFabError ReadServiceError(const Json& envelope, const engine::HttpResponse& response) {
    PlayFabError error;
    // The envelope's own code wins; the HTTP status fills in when the envelope has none.
    error.HttpCode = IntegerMember(envelope, "code", static_cast<int32_t>(response.responseCode));
    error.HttpStatus = TextMember(envelope, "status");
    // A refusal without a usable errorCode counts as the service being unavailable.
    error.Error = IntegerMember(envelope, "errorCode", PlayFabErrorCode::ServiceUnavailable);
    error.ErrorName = TextMember(envelope, "error");
    // Runs after Error is set, since the name is looked up from that code when the envelope gives
    // no name.
    if (error.ErrorName.empty()) error.ErrorName = std::string(PlayFabErrorName(error.Error));
    error.ErrorMessage = TextMember(envelope, "errorMessage");
    // Details that are absent or not an object leave ErrorDetails unset, which GenerateErrorReport
    // takes as nothing to add.
    if (const auto details = envelope.find("errorDetails");
        details != envelope.end() && details->is_object()) {
        engine::OrderedMap<std::string, std::vector<std::string>> read;
        engine::FromJson(*details, read);
        error.ErrorDetails = std::move(read);
    }
    return error;
}

// The call's data, or the error that ended it.
std::variant<Json, PlayFabError> ReadAnswer(const engine::HttpResponse& response) {
    const auto status = static_cast<int32_t>(response.responseCode);
    // Transport failures are sorted out first, as their body is not a service answer worth
    // parsing.
    if (response.result == engine::HttpResult::ConnectionError)
        return MakeError(PlayFabErrorCode::ConnectionError, "Cannot reach the service: " + response.error,
                         status);
    if (response.result == engine::HttpResult::DataProcessingError)
        return MakeError(PlayFabErrorCode::JsonParseError, "Cannot process the answer: " + response.error,
                         status);

    // Parsed before the HTTP status is judged, because a refused call can still carry an envelope
    // that explains the refusal better than its status line.
    const auto envelope = engine::ParseJson(response.body);
    if (!envelope || !envelope->is_object()) {
        // An error status with a body that is no JSON object, such as a proxy's HTML page with a
        // 503, is reported as ServiceUnavailable with the reason from the status line. The same
        // body under a success status is a parse error instead.
        if (response.result == engine::HttpResult::ProtocolError) {
            return MakeError(PlayFabErrorCode::ServiceUnavailable, "The service answered " + response.error,
                             status, ReasonOf(response.error));
        }
        return MakeError(PlayFabErrorCode::JsonParseError, "The answer is not a JSON object", status);
    }
    const auto data = envelope->find("data");
    // Data is accepted only if HTTP succeeded, the envelope's code is 200 and "data" is an object.
    // An HTTP 200 whose envelope says 400 falls through to the error paths below.
    if (response.result == engine::HttpResult::Success && IntegerMember(*envelope, "code", 0) == 200 &&
        data != envelope->end() && data->is_object()) {
        return *data;
    }
    // Without an errorCode there is no service error to read, so the answer itself is at fault.
    if (response.result == engine::HttpResult::Success && !envelope->contains("errorCode"))
        return MakeError(PlayFabErrorCode::JsonParseError, "The answer carries no data", status);
    // Reached by error statuses with a JSON object body and by successes that carry an errorCode.
    return ReadServiceError(*envelope, response);
}

// Send appends a path that starts with a slash, so "host//" is cut to "host" to keep the joined
// address from doubling it.
std::string TrimmedBase(std::string base) {
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

// Automated play's chance that a call fails without being sent; sign-ins always go.
bool SimulatedFailure(const std::string& path) {
    // A percentage: at 25, a draw of 10 fails the call and a draw of 60 lets it go. At 0 or below
    // nothing is drawn. The test for "Login" covers names passed to CallApi as well.
    const double chance = PlayFabHttp::simulateFailChance;
    if (chance <= 0 || path.find("Login") != std::string::npos) return false;
    if (engine::Random::Range(0.0f, 100.0f) >= chance) return false;
    engine::Log::Info("@" + std::to_string(engine::Time::FrameCount()) +
                      " AutoPlay - Simulate PlayFab fail for " + path);
    return true;
}

// The single way out for calls. The checks run in order and the first that fails reports its error
// before Send returns: simulated failure, missing session, missing address. Settings and ticket
// are read now, so later changes to them do not alter a request already sent.
void Send(const std::shared_ptr<State>& state, std::string_view callName, const Json& body, bool needsSession,
          DataCallback onData, ErrorCallback onError) {
    const PlayFabSettings& settings = state->settings;
    const std::string path = "/Client/" + std::string(callName);
    if (SimulatedFailure(path)) {
        Report(onError, MakeError(PlayFabErrorCode::SimulatedFailure, "Simualted error"));
        return;
    }
    if (needsSession && state->sessionTicket.empty()) {
        Report(onError,
               MakeError(PlayFabErrorCode::NotAuthenticated, "Must be signed in to call this method"));
        return;
    }
    if (settings.baseUrl.empty()) {
        Report(onError,
               MakeError(PlayFabErrorCode::ConnectionError, "No address of the service is configured"));
        return;
    }
    engine::HttpRequest request;
    request.method = "POST";
    request.url = TrimmedBase(settings.baseUrl) + path;
    request.headers = {{"Content-Type", "application/json"}, {"X-PlayFabSDK", settings.sdkName}};
    if (needsSession) request.headers.push_back({"X-Authorization", state->sessionTicket});
    // Compact output. Invalid UTF-8 in a string becomes the replacement character; the library's
    // default would throw instead.
    request.body = body.dump(-1, ' ', false, Json::error_handler_t::replace);
    request.timeoutSeconds = settings.timeoutSeconds;

    // A transport given in the settings takes precedence over the engine's shared one.
    const std::shared_ptr<engine::HttpTransport> transport =
        settings.transport ? settings.transport : engine::Net::SharedTransport();
    auto operation = transport->Send(std::move(request));
    // Listed before the completion is attached, so the completion finds its entry to erase
    // whenever it runs.
    state->inFlight.push_back(operation);
    // The state holds the operation, so a strong reference in the operation's completion would
    // form a cycle.
    std::weak_ptr<State> weak = state;
    operation->OnCompleted(
        [weak, onData = std::move(onData), onError = std::move(onError)](engine::HttpOperation& done) {
            // The locked pointer keeps the state alive until the callback returns, even if that
            // callback destroys the client.
            const auto owner = weak.lock();
            if (!owner || owner->closed) return;
            // Erased before the callbacks run, so a callback that asks for CallsInFlight no longer
            // counts this call.
            std::erase_if(owner->inFlight, [&](const auto& entry) { return entry.get() == &done; });
            auto answer = ReadAnswer(done.Response());
            if (auto* error = std::get_if<PlayFabError>(&answer)) {
                Report(onError, *error);
                return;
            }
            // Not checked for empty: the callers in this file pass a lambda that tests the user's
            // callback itself.
            onData(std::get<Json>(answer));
        });
}

// Wraps the typed callback in one that takes JSON, decoding "data" into Result before handing it
// on.
template <class Result>
void SendTyped(const std::shared_ptr<State>& state, std::string_view callName, const Json& body,
               bool needsSession, ResultCallback<Result> onResult, ErrorCallback onError) {
    Send(
        state, callName, body, needsSession,
        [onResult = std::move(onResult)](const Json& data) {
            const Result result = engine::FromJson<Result>(data);
            if (onResult) onResult(result);
        },
        std::move(onError));
}

// Shared by the sign-ins, whose request types differ but all have a TitleId. The request is taken
// by value so that the title id can be filled in before it becomes JSON.
template <class Request>
void Login(const std::shared_ptr<State>& state, std::string_view callName, Request request,
           ResultCallback<LoginResult> onResult, ErrorCallback onError) {
    if (request.TitleId.empty()) request.TitleId = state->settings.titleId;
    if (request.TitleId.empty()) {
        PlayFabError error = MakeError(PlayFabErrorCode::InvalidParams, "A title id is needed to sign in");
        error.ErrorDetails.emplace()["TitleId"] = {"The TitleId field is required."};
        Report(onError, error);
        return;
    }
    std::weak_ptr<State> weak = state;
    // onError is copied, not moved, because both the lambda below and Send need it.
    Send(
        state, callName, engine::ToJson(request), false,
        [weak, onResult = std::move(onResult), onError](const Json& data) {
            LoginResult result = engine::FromJson<LoginResult>(data);
            // An answer without a ticket or player id is turned into an error before anything is
            // stored, so the credentials of an earlier sign-in stay as they were.
            if (result.SessionTicket.empty() || result.PlayFabId.empty()) {
                Report(onError,
                       MakeError(PlayFabErrorCode::JsonParseError, "The sign-in answer has no session", 200));
                return;
            }
            // Stored before the result callback, so that calls made from inside it already carry
            // the new ticket.
            if (const auto owner = weak.lock()) {
                owner->sessionTicket = result.SessionTicket;
                owner->playFabId = result.PlayFabId;
                owner->entityToken = result.EntityToken;
            }
            if (onResult) onResult(result);
        },
        onError);
}

}  // namespace

PlayFabClient::PlayFabClient(PlayFabSettings settings) : state_(std::make_shared<State>()) {
    state_->settings = std::move(settings);
}

// Sets the flag first, then moves the list out, so the loop walks a list that no completion can
// change.
PlayFabClient::~PlayFabClient() {
    state_->closed = true;
    for (const auto& operation : std::exchange(state_->inFlight, {}))
        operation->Abort();
}

const PlayFabSettings& PlayFabClient::Settings() const {
    return state_->settings;
}

// Replaces the settings for later calls. Requests already sent keep theirs, and the stored session
// stays even if the title id changes.
void PlayFabClient::SetSettings(PlayFabSettings settings) {
    state_->settings = std::move(settings);
}

void PlayFabClient::LoginWithAndroidDeviceID(LoginWithAndroidDeviceIDRequest request,
                                             ResultCallback<LoginResult> onResult, ErrorCallback onError) {
    Login(state_, "LoginWithAndroidDeviceID", std::move(request), std::move(onResult), std::move(onError));
}

void PlayFabClient::LoginWithIOSDeviceID(LoginWithIOSDeviceIDRequest request,
                                         ResultCallback<LoginResult> onResult, ErrorCallback onError) {
    Login(state_, "LoginWithIOSDeviceID", std::move(request), std::move(onResult), std::move(onError));
}

void PlayFabClient::LoginWithCustomID(LoginWithCustomIDRequest request, ResultCallback<LoginResult> onResult,
                                      ErrorCallback onError) {
    Login(state_, "LoginWithCustomID", std::move(request), std::move(onResult), std::move(onError));
}

void PlayFabClient::LoginWithFacebook(LoginWithFacebookRequest request, ResultCallback<LoginResult> onResult,
                                      ErrorCallback onError) {
    Login(state_, "LoginWithFacebook", std::move(request), std::move(onResult), std::move(onError));
}

void PlayFabClient::LoginWithGoogleAccount(LoginWithGoogleAccountRequest request,
                                           ResultCallback<LoginResult> onResult, ErrorCallback onError) {
    Login(state_, "LoginWithGoogleAccount", std::move(request), std::move(onResult), std::move(onError));
}

// Like the typed calls below, turns the request into JSON before returning, so the caller's object
// need not outlive the call.
void PlayFabClient::GetPlayerCombinedInfo(const GetPlayerCombinedInfoRequest& request,
                                          ResultCallback<GetPlayerCombinedInfoResult> onResult,
                                          ErrorCallback onError) {
    SendTyped(state_, "GetPlayerCombinedInfo", engine::ToJson(request), true, std::move(onResult),
              std::move(onError));
}

void PlayFabClient::GetPlayerStatisticVersions(const GetPlayerStatisticVersionsRequest& request,
                                               ResultCallback<GetPlayerStatisticVersionsResult> onResult,
                                               ErrorCallback onError) {
    SendTyped(state_, "GetPlayerStatisticVersions", engine::ToJson(request), true, std::move(onResult),
              std::move(onError));
}

void PlayFabClient::GetLeaderboard(const GetLeaderboardRequest& request,
                                   ResultCallback<GetLeaderboardResult> onResult, ErrorCallback onError) {
    SendTyped(state_, "GetLeaderboard", engine::ToJson(request), true, std::move(onResult),
              std::move(onError));
}

void PlayFabClient::GetLeaderboardAroundPlayer(const GetLeaderboardAroundPlayerRequest& request,
                                               ResultCallback<GetLeaderboardAroundPlayerResult> onResult,
                                               ErrorCallback onError) {
    SendTyped(state_, "GetLeaderboardAroundPlayer", engine::ToJson(request), true, std::move(onResult),
              std::move(onError));
}

void PlayFabClient::GetFriendLeaderboard(const GetFriendLeaderboardRequest& request,
                                         ResultCallback<GetLeaderboardResult> onResult,
                                         ErrorCallback onError) {
    SendTyped(state_, "GetFriendLeaderboard", engine::ToJson(request), true, std::move(onResult),
              std::move(onError));
}

void PlayFabClient::UpdateAvatarUrl(const UpdateAvatarUrlRequest& request,
                                    ResultCallback<EmptyResponse> onResult, ErrorCallback onError) {
    SendTyped(state_, "UpdateAvatarUrl", engine::ToJson(request), true, std::move(onResult),
              std::move(onError));
}

void PlayFabClient::WritePlayerEvent(const WriteClientPlayerEventRequest& request,
                                     ResultCallback<WriteEventResponse> onResult, ErrorCallback onError) {
    Json body = engine::ToJson(request);
    // Indexing adds a null "Body" when the member is missing, so a missing and a null body are
    // both sent as an empty object.
    if (body["Body"].is_null()) body["Body"] = Json::object();
    SendTyped(state_, "WritePlayerEvent", body, true, std::move(onResult), std::move(onError));
}

// Hands over "data" undecoded, under the same checks and error reading as the typed calls.
// callName is the bare name; Send puts "/Client/" in front.
void PlayFabClient::CallApi(std::string_view callName, const Json& request, bool needsSession,
                            std::function<void(const Json& data)> onResult, ErrorCallback onError) {
    Send(
        state_, callName, request, needsSession,
        [onResult = std::move(onResult)](const Json& data) {
            if (onResult) onResult(data);
        },
        std::move(onError));
}

// Tells whether a ticket is held, not whether the service still accepts it.
bool PlayFabClient::IsClientLoggedIn() const {
    return !state_->sessionTicket.empty();
}

// Refers to the live string, which a new sign-in or ForgetAllCredentials changes in place; copy it
// to keep a value.
const std::string& PlayFabClient::SessionTicket() const {
    return state_->sessionTicket;
}

const std::string& PlayFabClient::PlayFabId() const {
    return state_->playFabId;
}

const std::optional<EntityTokenResponse>& PlayFabClient::EntityToken() const {
    return state_->entityToken;
}

// Calls already sent carry their own copy of the ticket and go on. A sign-in still in flight
// stores its credentials when it succeeds, even after this.
void PlayFabClient::ForgetAllCredentials() {
    state_->sessionTicket.clear();
    state_->playFabId.clear();
    state_->entityToken.reset();
}

// Walks a copy, since the completions erase from the real list during the loop. Calls that an
// error callback starts meanwhile are not in the copy and go on.
void PlayFabClient::AbortAll() {
    // Each abort ends its call through the completion above, which takes it off the list.
    for (const auto& operation : std::vector(state_->inFlight))
        operation->Abort();
}

// An operation can be done while its completion has yet to run and unlist it, so the list's size
// alone could count too many.
size_t PlayFabClient::CallsInFlight() const {
    return static_cast<size_t>(std::count_if(state_->inFlight.begin(), state_->inFlight.end(),
                                             [](const auto& operation) { return !operation->IsDone(); }));
}

}  // namespace playfab
