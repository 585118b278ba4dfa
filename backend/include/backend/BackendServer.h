#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/Clock.h"
#include "backend/FunctionRegistry.h"
#include "backend/Misbehaviour.h"
#include "backend/Statistics.h"
#include "backend/Store.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

struct BackendOptions {
    // On 127.0.0.1 only; 0 picks a free port.
    int port = 0;
    // Holds title/ with the title data, the economy (catalog.json, currencies.json, stores/ and shops/) and
    // the teams' names and countries (teams.json); the shipped content when empty.
    std::string dataDirectory;
    // A database file, or ":memory:" for state that ends with the server.
    std::string databasePath = ":memory:";
    // The public keys (PEM) of the store whose signed receipts grant real-money items. Without one, no
    // receipt is genuine. Never a private key: the back end only checks signatures.
    std::vector<std::string> receiptPublicKeys;
    // The key the ads network signs its reports of watched videos with, in hexadecimal (32 to 128 bytes), so
    // that a network outside this process can report them; empty: a fresh key made at start from the
    // system's secure source. Never logged or stored.
    std::string videoReportKeyHex;
    // The title id sign-ins must name (letter case aside); empty accepts any.
    std::string titleId;
    // The time tokens expire by; the system clock unless given.
    std::shared_ptr<const Clock> clock;
    // The time matches and slam-dunk attempts are judged by, and nothing else: how long one has been under
    // way when its result arrives. `clock` unless given. A game that starts the back end in its own process
    // gives its game time, so that what it plays faster (or slower) than real time is judged in that time.
    std::shared_ptr<const Clock> matchClock;
    // A development switch for clients that play unattended, faster than real time, against this back end:
    // every match and attempt counts as under way for its longest length. What that length allows still
    // holds (a match's most points), so a result no match could have is refused all the same.
    bool unattendedClients = false;
    // Seeds the draws that decide how a game goes (the opponent a match meets) and the ids of new records
    // (players, entities, matches, packs), so that a game that plays the same each time meets the same back
    // end each time: for a store that lives as long as the server. Tickets, tokens and other secrets come
    // from the system's secure source all the same. Unseeded, the draws come from there too.
    std::optional<uint32_t> drawSeed;
    int64_t sessionLifetimeMs = 24LL * 3600 * 1000;
    int64_t entityTokenLifetimeMs = 24LL * 3600 * 1000;
    // Where the server reports its own failures; standard error unless given.
    std::function<void(std::string_view)> log;
    // Also one line per request: method, route, status and milliseconds ("POST /Client/LoginWithCustomID 200
    // 3 ms"); never a header, so never a ticket or token. The lines go to `requestLog`, or to `log` without
    // one: they are news, not failures, so a program that ranks its log lines gives them a place of their
    // own.
    bool logRequests = false;
    std::function<void(std::string_view)> requestLog;

    // Names a request may give as its Host besides 127.0.0.1 (with or without the port), such as
    // "localhost". A request that names another host, or carries the Origin of a web page of any other
    // address, is refused: a page in a browser cannot sign in or call functions through this server.
    std::vector<std::string> hostNames;

    // Threads that answer requests. Idle keep-alive connections and clients still sending their headers or
    // body hold none, so this many calls can be answered at once however many clients are slow.
    int workerThreads = 32;
    // A request, headers and body, must arrive within this long of its first byte; otherwise it is answered
    // 408 and its connection closes.
    int requestReadTimeoutMs = 5000;
    // Request bodies that may be arriving at once, each at most 1 MiB: a body that starts arriving past them
    // makes the one that started first give up (408). A body that arrives whole with its headers takes no
    // place.
    size_t maxBodiesArriving = 32;
    // A keep-alive connection without a request closes after this long.
    int keepAliveTimeoutMs = 15000;
    // How long a call waits for the store's write lock (held by another call, or by another process on the
    // same database file) before it fails with a server error.
    int storeBusyTimeoutMs = 5000;
};

// The local back end: the service's client API under /Client/{Call} and the game's server functions under
// /Functions/{Name}, on one loopback port, answered from background threads.
class BackendServer {
public:
    // Loads and checks the content, opens the store and starts listening; nothing, with the reason in
    // `error`, when any of that fails.
    static std::unique_ptr<BackendServer> Start(BackendOptions options, std::string* error);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Stops listening and waits for the calls being answered (delayed answers are cut short).
    void Stop();

    int Port() const;
    // "http://127.0.0.1:{port}"
    const std::string& BaseUrl() const;

    FunctionRegistry& Functions();
    void Misbehave(std::string functionName, Misbehaviour misbehaviour);
    void Behave(std::string_view functionName);
    Store& GetStore();
    const TitleData& GetTitleData() const;
    // The statistics' resets of data/statistics.json.
    const StatisticSettings& GetStatisticSettings() const;
    // The key the ads network signs its reports of watched videos with (POST /Ads/VideoWatched, the
    // signature in X-Report-Signature: HMAC-SHA256 of the body's bytes, hexadecimal), configured or made at
    // start, as hexadecimal: for whoever plays the ads network beside a back end it started in its own
    // process. Never logged, never written anywhere by the back end.
    std::string VideoReportKeyHex() const;

    // The shipped content: $COURTROVER_BACKEND_DATA_DIR, or backend/data of the source tree.
    static std::string DefaultDataDirectory();

private:
    struct Impl;
    explicit BackendServer(const BackendOptions& options);
    std::unique_ptr<Impl> impl_;
};

}  // namespace courtrover::backend
