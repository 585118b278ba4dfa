#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "backend/Json.h"

namespace courtrover::backend {

// How a function misbehaves for tests. Each kind counts down per call of the function (from any player):
// the next `...Times` calls misbehave, later ones behave; -1 keeps misbehaving.
struct Misbehaviour {
    // Answers only after this long.
    int delayMilliseconds = 0;
    int delayTimes = -1;
    // The connection closes after the status line and headers, before the promised body.
    int dropTimes = 0;
    // The handler runs and its changes are committed, then the connection closes after the headers: the
    // client never hears the reply of a call that took effect.
    int dropAfterCommitTimes = 0;
    // An HTTP error status instead of an answer.
    int failStatus = 503;
    int failTimes = 0;
    // {"ThrottleClient": seconds, "TryAgain": true}: the client waits, then sends the call again. The
    // handler does not run.
    float throttleSeconds = 0;
    int throttleTimes = 0;
    // {"TryAgain": true, "TryAgainArguments": {...}}: the client sends again with these as
    // "RetryArguments". The handler does not run.
    Json tryAgainArguments = Json::object();
    int tryAgainTimes = 0;
    // The handler's reply asks for another iteration ("Iterate": true) until the call's "Iteration" reaches
    // iterations - 1. Not counted down: it follows the iteration the client sends.
    int iterations = 1;
};

// The misbehaviours in force, by function name.
class MisbehaviourTable {
public:
    struct TransportFaults {
        int delayMilliseconds = 0;
        bool drop = false;
        bool dropAfterCommit = false;
        int failStatus = 0;  // 0: none
    };
    struct Directives {
        std::optional<float> throttleSeconds;
        std::optional<Json> tryAgainArguments;
        int iterations = 1;
    };

    void Set(std::string functionName, Misbehaviour misbehaviour);
    void Clear(std::string_view functionName);
    void ClearAll();
    // What this call suffers on the way (delay, drop, error status), counting it down.
    TransportFaults TakeTransportFaults(std::string_view functionName);
    // What this call's reply asks of the client, counting it down.
    Directives TakeDirectives(std::string_view functionName);

private:
    std::mutex mutex_;
    std::map<std::string, Misbehaviour, std::less<>> table_;
};

}  // namespace courtrover::backend
