/*
 * Answers requests from a script instead of a network. Send records the request, picks its answer
 * at once and puts both on the pending list with the time. Poll measures each pending request
 * against its delays and time-out, puts the unfinished ones back, and only then finishes the
 * others, because their callbacks may come back into Send or Abort. Abort takes a request off the
 * list and finishes it directly.
 */
#include "engine/net/ScriptedHttpTransport.h"

#include <algorithm>
#include <fstream>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
std::string StatusLine(int64_t code) {
    switch (code) {
        case 400:
            return "HTTP/1.1 400 Bad Request";
        case 401:
            return "HTTP/1.1 401 Unauthorized";
        case 403:
            return "HTTP/1.1 403 Forbidden";
        case 404:
            return "HTTP/1.1 404 Not Found";
        case 429:
            return "HTTP/1.1 429 Too Many Requests";
        case 500:
            return "HTTP/1.1 500 Internal Server Error";
        case 502:
            return "HTTP/1.1 502 Bad Gateway";
        case 503:
            return "HTTP/1.1 503 Service Unavailable";
        // Other codes get no reason phrase: 418 gives "HTTP/1.1 418".
        default:
            return "HTTP/1.1 " + std::to_string(code);
    }
}

bool WriteFile(const std::string& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing flushes the buffered bytes, so a write that fails only then still shows in the state
    // returned below. A file that could not be opened also ends as false.
    file.close();
    return static_cast<bool>(file);
}
}  // namespace

ScriptedAnswer ScriptedAnswer::Ok(std::string body) {
    ScriptedAnswer answer;
    answer.body = std::move(body);
    return answer;
}

ScriptedAnswer ScriptedAnswer::Status(int64_t responseCode, std::string body) {
    ScriptedAnswer answer;
    answer.responseCode = responseCode;
    answer.body = std::move(body);
    // Codes below 400 keep the answer's initial result, so 204 is no protocol error.
    if (responseCode >= 400) {
        answer.result = HttpResult::ProtocolError;
        answer.error = StatusLine(responseCode);
    }
    return answer;
}

ScriptedAnswer ScriptedAnswer::ConnectionFailure(std::string error) {
    ScriptedAnswer answer;
    answer.result = HttpResult::ConnectionError;
    answer.responseCode = 0;
    answer.error = std::move(error);
    return answer;
}

ScriptedAnswer ScriptedAnswer::DataProcessingFailure(std::string error) {
    ScriptedAnswer answer;
    answer.result = HttpResult::DataProcessingError;
    answer.error = std::move(error);
    return answer;
}

// Changes this answer and returns it for chaining. On a temporary the reference ends with the full
// expression, so pass or copy it there.
ScriptedAnswer& ScriptedAnswer::WithHeader(std::string name, std::string value) {
    headers.push_back({std::move(name), std::move(value)});
    return *this;
}

ScriptedAnswer& ScriptedAnswer::AfterFrames(int frames) {
    delayFrames = frames;
    return *this;
}

// Adds to a frame delay rather than replacing it: the answer is due once both have passed.
ScriptedAnswer& ScriptedAnswer::AfterSeconds(double seconds) {
    delaySeconds = seconds;
    return *this;
}

ScriptedHttpTransport::ScriptedHttpTransport(std::shared_ptr<const Clock> clock) : clock_(std::move(clock)) {}

ScriptedHttpTransport::~ScriptedHttpTransport() {
    // The handlers set in Send point at this transport. Finishing the operations clears them, so
    // an operation that outlives it cannot call back into it.
    auto closing = std::move(pending_);
    pending_.clear();
    for (auto& pending : closing)
        pending.operation->FinishQuietly(AbortedResponse("Transport closed"));
}

void ScriptedHttpTransport::Enqueue(ScriptedAnswer answer) {
    queue_.push_back(std::move(answer));
}

// The clock given at construction goes first, then the engine's. With neither, time stands at 0
// and an answer delayed by seconds never comes due.
double ScriptedHttpTransport::Now() const {
    if (clock_) return clock_->RealSeconds();
    return Engine::HasCurrent() ? Engine::Current().GetClock().RealSeconds() : 0.0;
}

ScriptedAnswer ScriptedHttpTransport::ChooseAnswer(const HttpRequest& request) {
    // Queued answers are used up in sending order, whatever the request is; the responder is asked
    // only when the queue is empty.
    if (!queue_.empty()) {
        ScriptedAnswer answer = std::move(queue_.front());
        queue_.pop_front();
        return answer;
    }
    if (responder_) {
        if (auto answer = responder_(request)) return std::move(*answer);
    }
    return ScriptedAnswer::ConnectionFailure("No scripted answer for " + request.method + " " + request.url);
}

std::shared_ptr<HttpOperation> ScriptedHttpTransport::Send(HttpRequest request) {
    // Copied before the move below, which leaves the parameter without its contents.
    requests_.push_back(request);
    auto operation = std::make_shared<HttpOperation>(std::move(request));
    // A raw pointer, because a shared one inside the operation's own handler would keep the
    // operation alive in a cycle.
    const HttpOperation* raw = operation.get();
    operation->SetAbortHandler([this, raw] { Abort(raw); });
    ScriptedAnswer answer = ChooseAnswer(operation->Request());
    pending_.push_back({operation, std::move(answer), Now()});
    return operation;
}

std::optional<HttpResponse> ScriptedHttpTransport::Outcome(Pending& pending, double now) const {
    const HttpRequest& request = pending.operation->Request();
    // An answer given ends the request: its body and headers are moved out, not copied.
    ScriptedAnswer& answer = pending.answer;
    const double waited = now - pending.sentAt;
    const double timeout = request.timeoutSeconds;
    // Tested before counting down, so a delay of 2 goes to 1 and 0 on the first two polls and lets
    // the answer through on the third.
    const bool framesPassed = pending.answer.delayFrames <= 0;
    if (!framesPassed) --pending.answer.delayFrames;
    const bool answerDue = framesPassed && waited >= answer.delaySeconds;
    // Compares the scripted delay, not the time waited, so a late poll does not change the
    // outcome. With a delay of 3 and a time-out of 5, a poll at 6 still answers; with a delay of 5
    // the request times out. Frame delays are not part of this comparison.
    const bool answerBeatsTimeout = timeout <= 0 || answer.delaySeconds < timeout;

    HttpResponse response;
    response.elapsedSeconds = waited;
    if (answerDue && answerBeatsTimeout) {
        response.result = answer.result;
        response.responseCode = answer.responseCode;
        response.error = answer.error;
        response.headers = std::move(answer.headers);
        response.bytesSent = request.body.size();
        // A connection error hands over no body, even if the script set one.
        if (answer.result != HttpResult::ConnectionError) {
            response.bytesReceived = answer.body.size();
            response.body = std::move(answer.body);
        }
        return response;
    }
    if (timeout > 0 && waited >= timeout) {
        response.result = HttpResult::ConnectionError;
        response.error = "Request timeout";
        return response;
    }
    return std::nullopt;
}

void ScriptedHttpTransport::Poll() {
    // Read once, so all requests in this poll are measured against the same moment.
    const double now = Now();
    // Completions call back into the test, which may send or abort: the pending list is left alone while
    // that happens, and requests sent meanwhile first count at the next poll.
    std::vector<Pending> current = std::move(pending_);
    pending_.clear();
    std::vector<std::pair<std::shared_ptr<HttpOperation>, HttpResponse>> finished;
    std::vector<Pending> waiting;
    for (auto& pending : current) {
        if (auto response = Outcome(pending, now)) {
            finished.emplace_back(pending.operation, std::move(*response));
        } else {
            waiting.push_back(std::move(pending));
        }
    }
    // Put back before any callback runs, so that an abort from one finds the requests still
    // waiting.
    pending_ = std::move(waiting);

    for (auto& [operation, response] : finished) {
        // An earlier callback in this loop may have aborted this one; skipping it also keeps its
        // download file from being written.
        if (operation->IsDone()) continue;
        operation->SetAbortHandler({});
        const std::string& path = operation->Request().downloadPath;
        if (!path.empty() && response.result == HttpResult::Success) {
            if (!WriteFile(path, response.body)) {
                response.result = HttpResult::DataProcessingError;
                response.error = "Cannot write the download file";
            }
            // The body is dropped even when writing failed, while bytesReceived keeps its size.
            response.body.clear();
        }
        operation->Finish(std::move(response));
    }
}

void ScriptedHttpTransport::Abort(const HttpOperation* operation) {
    const auto found = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& pending) {
        return pending.operation.get() == operation;
    });
    // Not found when Poll has already taken the request off the list; HttpOperation::Abort then
    // finishes it itself.
    if (found == pending_.end()) return;
    // Keeps the operation alive through Finish, since erasing drops the list's reference and
    // callbacks may drop others.
    const std::shared_ptr<HttpOperation> aborted = found->operation;
    pending_.erase(found);
    aborted->Finish(AbortedResponse());
}

}  // namespace engine
