#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/HttpTransport.h"

namespace engine {

class Clock;

// What a scripted request gets back, and when.
struct ScriptedAnswer {
    HttpResult result = HttpResult::Success;
    int64_t responseCode = 200;
    std::string body;
    HttpHeaders headers;
    std::string error;
    // Polls that pass without an answer (0: the first poll after sending answers).
    int delayFrames = 0;
    // Clock seconds that must pass before the answer, on top of the frames.
    double delaySeconds = 0;

    static ScriptedAnswer Ok(std::string body = {});
    // An answer with this status; from 400 on a protocol error whose error text is the status line.
    static ScriptedAnswer Status(int64_t responseCode, std::string body = {});
    static ScriptedAnswer ConnectionFailure(std::string error = "Failed to connect to host");
    static ScriptedAnswer DataProcessingFailure(std::string error = "Cannot process the answer");

    ScriptedAnswer& WithHeader(std::string name, std::string value);
    ScriptedAnswer& AfterFrames(int frames);
    ScriptedAnswer& AfterSeconds(double seconds);
};

// A transport for tests that needs no socket: answers come from a queue (one per request, in the order
// the requests were sent) or, once it is empty, from a responder; a request nobody answers fails as a
// connection error, so that every request ends. Every request sent is recorded. A request's time-out is
// honoured against the clock: an answer due later than the time-out becomes a "Request timeout" connection
// error. A download path gets the body of a successful answer written to that file.
class ScriptedHttpTransport final : public HttpTransport {
public:
    using Responder = std::function<std::optional<ScriptedAnswer>(const HttpRequest&)>;

    // Seconds are read from `clock`, or from the running engine's clock when none is given.
    explicit ScriptedHttpTransport(std::shared_ptr<const Clock> clock = nullptr);
    // Requests still in flight end as aborted, without calling anyone back.
    ~ScriptedHttpTransport() override;
    ScriptedHttpTransport(const ScriptedHttpTransport&) = delete;
    ScriptedHttpTransport& operator=(const ScriptedHttpTransport&) = delete;

    void Enqueue(ScriptedAnswer answer);
    void SetResponder(Responder responder) { responder_ = std::move(responder); }
    size_t QueuedAnswers() const { return queue_.size(); }

    // Every request sent, in order.
    const std::vector<HttpRequest>& Requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }

    std::shared_ptr<HttpOperation> Send(HttpRequest request) override;
    void Poll() override;
    size_t InFlight() const override { return pending_.size(); }

private:
    struct Pending {
        std::shared_ptr<HttpOperation> operation;
        ScriptedAnswer answer;
        double sentAt = 0;
    };

    double Now() const;
    ScriptedAnswer ChooseAnswer(const HttpRequest& request);
    // Nothing while the request should wait on.
    std::optional<HttpResponse> Outcome(Pending& pending, double now) const;
    void Abort(const HttpOperation* operation);

    std::shared_ptr<const Clock> clock_;
    std::deque<ScriptedAnswer> queue_;
    Responder responder_;
    std::vector<HttpRequest> requests_;
    std::vector<Pending> pending_;
};

}  // namespace engine
