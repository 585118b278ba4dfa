#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "backend/Clock.h"
#include "backend/FunctionRegistry.h"
#include "backend/Misbehaviour.h"
#include "backend/Store.h"
#include "backend/TitleData.h"

namespace courtrover::backend {

struct BackendOptions {
    // On 127.0.0.1 only; 0 picks a free port.
    int port = 0;
    // Holds title/ with the title data; the shipped content when empty.
    std::string dataDirectory;
    // A database file, or ":memory:" for state that ends with the server.
    std::string databasePath = ":memory:";
    // The title id sign-ins must name (letter case aside); empty accepts any.
    std::string titleId;
    // The time tokens expire by; the system clock unless given.
    std::shared_ptr<const Clock> clock;
    int64_t sessionLifetimeMs = 24LL * 3600 * 1000;
    int64_t entityTokenLifetimeMs = 24LL * 3600 * 1000;
    // One log line per call answered: method, route, status and milliseconds (never a ticket or a token).
    bool logRequests = false;
    // Where the server reports its own failures; standard error unless given.
    std::function<void(std::string_view)> log;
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

    // The shipped content: $COURTROVER_BACKEND_DATA_DIR, or backend/data of the source tree.
    static std::string DefaultDataDirectory();

private:
    struct Impl;
    BackendServer();
    std::unique_ptr<Impl> impl_;
};

}  // namespace courtrover::backend
