#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/EnumNames.h"
#include "engine/net/HttpOperation.h"
#include "engine/net/HttpTransport.h"

namespace engine {

// What the platform says about the device's internet access. It is only a report: requests are sent
// whatever it says.
enum class NetworkReachability : int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};
ENGINE_ENUM_NAMES(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork,
                  ReachableViaLocalAreaNetwork);

std::string_view ToString(NetworkReachability reachability);

// A round trip to a host, timed. A ping that gets no answer never finishes: whoever waits for it decides
// when it counts as lost.
class Ping {
public:
    explicit Ping(std::string address) : address_(std::move(address)) {}

    const std::string& Address() const { return address_; }
    bool IsDone() const { return done_; }
    // Milliseconds of the round trip; -1 until done.
    int Time() const { return done_ ? time_ : -1; }

    void Finish(int milliseconds) {
        done_ = true;
        time_ = milliseconds;
    }

private:
    std::string address_;
    int time_ = -1;
    bool done_ = false;
};

// The network service of the running engine. Its transport (libcurl unless a test or tool installs
// another) is polled once a frame at the start of the input phase, so answers arrive before the frame's
// updates and routines run.
class Net {
public:
    static HttpTransport& Transport();
    static std::shared_ptr<HttpTransport> SharedTransport();
    // Replaces the transport from the next request on; requests in flight stay with the old one, which is
    // polled on until they are done.
    static void SetTransport(std::shared_ptr<HttpTransport> transport);
    static std::shared_ptr<HttpOperation> Send(HttpRequest request);
    // Polls another transport once a frame for as long as the engine runs.
    static void PollEachFrame(std::shared_ptr<HttpTransport> transport);

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Times a HEAD request to http://{host}/ (any answer counts as a round trip). With a ping answer set,
    // every ping answers that time at the next frame instead; while the internet is not reachable, no ping
    // ever answers. A host that is not a plain host name or address gets a ping that never answers.
    static std::shared_ptr<Ping> StartPing(const std::string& host);
    static void SetPingAnswer(std::optional<int> milliseconds);
    // Seconds a real ping waits for its answer.
    static constexpr double kPingTimeoutSeconds = 10;
};

}  // namespace engine
