/*
 * Keeps the current engine's network state and moves it on from the input phase. One poll runs the
 * current transport, the replaced ones still in use and the extra ones, then finishes pings that
 * have a set answer. Requests and real pings go through the current transport, which is created on
 * first use.
 */
#include "engine/net/Net.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/CurlHttpTransport.h"
#include "engine/text/Ascii.h"

namespace engine {

namespace {

struct NetState {
    NetState() {
        Engine::Current().InputPhase().Subscribe([this] { Poll(); });
    }

    // Also applies after SetTransport was given null: the next use creates a libcurl transport
    // again.
    HttpTransport& Current() {
        if (!transport) transport = std::make_shared<CurlHttpTransport>();
        return *transport;
    }

    void Poll() {
        // Completions may replace the transport or add pings: work from copies.
        std::vector<std::shared_ptr<HttpTransport>> polled;
        if (transport) polled.push_back(transport);
        polled.insert(polled.end(), retired.begin(), retired.end());
        polled.insert(polled.end(), extra.begin(), extra.end());
        // The copies also keep a transport alive when a callback replaces it while its own Poll is
        // still running.
        for (const auto& each : polled)
            each->Poll();
        // Dropped after polling, so a transport whose last request ended in this poll goes at
        // once.
        std::erase_if(retired,
                      [](const std::shared_ptr<HttpTransport>& old) { return old->InFlight() == 0; });

        auto answered = std::move(stubPings);
        stubPings.clear();
        // The answer is read now, not when the ping started: a ping begun under 50 and polled
        // after a change to 80 reports 80, and one whose answer was cleared meanwhile reports 0.
        for (const auto& ping : answered)
            ping->Finish(pingAnswer.value_or(0));
    }

    std::shared_ptr<HttpTransport> transport;
    // Transports replaced while requests were in flight, polled until those are done.
    std::vector<std::shared_ptr<HttpTransport>> retired;
    std::vector<std::shared_ptr<HttpTransport>> extra;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::optional<int> pingAnswer;
    std::vector<std::shared_ptr<Ping>> stubPings;
};

NetState& State() {
    return Engine::Current().Service<NetState>();
}

// A plain host name, an IPv4 address or a bracketed IPv6 address: nothing that could add a path, a port,
// credentials or a second host to the address built from it.
bool IsPlainHost(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    if (host.front() == '[') {
        // Brackets need something between them: "[]" has size 2 and is refused.
        if (host.back() != ']' || host.size() < 3) return false;
        const std::string_view inner = host.substr(1, host.size() - 2);
        return std::all_of(inner.begin(), inner.end(),
                           [](char c) { return IsAsciiHexDigit(c) || c == ':' || c == '.'; });
    }
    return std::all_of(host.begin(), host.end(),
                       [](char c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '.' || c == '-'; });
}

}  // namespace

std::string_view ToString(NetworkReachability reachability) {
    return EnumToName(reachability).value_or("NotReachable");
}

HttpTransport& Net::Transport() {
    return State().Current();
}

std::shared_ptr<HttpTransport> Net::SharedTransport() {
    NetState& state = State();
    // Makes sure there is a transport to share, so the result is not null.
    state.Current();
    return state.transport;
}

void Net::SetTransport(std::shared_ptr<HttpTransport> transport) {
    NetState& state = State();
    if (state.transport == transport) return;
    // An idle transport is let go here; one with requests must stay listed, or nothing would poll
    // them to their end.
    if (state.transport && state.transport->InFlight() > 0) state.retired.push_back(state.transport);
    state.transport = std::move(transport);
}

std::shared_ptr<HttpOperation> Net::Send(HttpRequest request) {
    return Transport().Send(std::move(request));
}

void Net::PollEachFrame(std::shared_ptr<HttpTransport> transport) {
    if (!transport) return;
    auto& extra = State().extra;
    if (std::find(extra.begin(), extra.end(), transport) == extra.end())
        extra.push_back(std::move(transport));
}

NetworkReachability Net::InternetReachability() {
    return State().reachability;
}

void Net::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

std::shared_ptr<Ping> Net::StartPing(const std::string& host) {
    NetState& state = State();
    auto ping = std::make_shared<Ping>(host);
    // Comes before the set answer, so being unreachable wins over it. The ping is returned
    // unfinished and its Time() stays -1.
    if (state.reachability == NetworkReachability::NotReachable) return ping;
    if (state.pingAnswer) {
        state.stubPings.push_back(ping);
        return ping;
    }
    if (!IsPlainHost(host)) return ping;
    HttpRequest request;
    request.method = "HEAD";
    request.url = "http://" + host + "/";
    request.timeoutSeconds = kPingTimeoutSeconds;
    // The callback shares ownership of the ping, so it can still be finished if the caller let go
    // of it.
    state.Current().Send(std::move(request))->OnCompleted([ping](HttpOperation& operation) {
        const HttpResult result = operation.Result();
        // A 404 still proves that the host replied; a time-out or failed connection leaves the
        // ping unfinished.
        if (result != HttpResult::Success && result != HttpResult::ProtocolError) return;
        // Seconds to the nearest millisecond: 0.0236 becomes 24.
        ping->Finish(static_cast<int>(std::lround(operation.Response().elapsedSeconds * 1000)));
    });
    return ping;
}

void Net::SetPingAnswer(std::optional<int> milliseconds) {
    State().pingAnswer = milliseconds;
}

}  // namespace engine
