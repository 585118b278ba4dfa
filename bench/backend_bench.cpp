// The local back end's sign-ins as accounts and credentials pile up: every sign-in creates an account and
// issues a session ticket and an entity token (removing the expired ones), over loopback on one kept
// connection. Target: the 1,000 sign-ins after the first 10,000 take at most 25 % longer than the first
// 1,000 did, i.e. the throughput stays within 20 % of where it started; for the store in memory (as the game
// starts it) and in a database file.
//
// Clients that flood the server the slow way: a new player's sign-in, on a connection of its own, while 64
// clients trickle request bodies a byte at a time (starting over whenever they are refused) and 64 more hold
// idle connections; target: its 99th percentile (counter `p99_ms`) at most 50 ms. And the server's peak
// resident memory while it refuses 50 MB chunked bodies, one or sixteen at once (counter `peak_rss_mb`): at
// most 64 MB; `held_after_mb` is what stays resident once their connections are gone.
//
// Sixteen players at once on a database file, each on a keep-alive connection of its own, writing a player
// event and calling a server function that changes their state, in turn. Target: at least 5,000 calls a
// second in all, and 99 % of the calls answered within 10 ms. Sixteen new players signing in at once on a
// database file are measured the same way (sign-ins a second and their 99th percentile), without a target.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include "BenchKit.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/BackendServer.h"
#include "backend/RawConnection.h"

namespace {

namespace backend = courtrover::backend;

constexpr int kBaseline = 1000;
constexpr int kPiledUp = 10000;
// Throughput within 20 %: at most 1 / 0.8 of the time.
constexpr double kMostSlowdown = 1.0 / 0.8;

// A folder of its own for the database file and its logs, removed with them.
struct TemporaryFolder {
    std::filesystem::path path;
    TemporaryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "courtrover-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
};

void BM_SignInsAsCredentialsPileUp(benchmark::State& state) {
    const bool inAFile = state.range(0) == 1;
    TemporaryFolder folder;
    backend::BackendOptions options;
    options.log = [](std::string_view) {};
    if (inAFile) options.databasePath = (folder.path / "backend.sqlite").string();
    std::string error;
    const auto server = backend::BackendServer::Start(options, &error);
    if (!server) {
        state.SkipWithError(("the back end did not start: " + error).c_str());
        return;
    }
    httplib::Client client("127.0.0.1", server->Port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    int next = 0;
    const auto signIns = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const std::string body =
                R"({"CustomId":"bench-)" + std::to_string(next++) + R"(","CreateAccount":true})";
            const auto answer = client.Post("/Client/LoginWithCustomID", body, "application/json");
            if (!answer || answer->status != 200) return false;
        }
        return true;
    };

    const auto started = std::chrono::steady_clock::now();
    if (!signIns(kBaseline)) {
        state.SkipWithError("a sign-in failed");
        return;
    }
    const double baseline = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!signIns(kPiledUp - kBaseline)) {
        state.SkipWithError("a sign-in failed");
        return;
    }
    bool signedIn = true;
    benchkit::Measure(state, baseline * kMostSlowdown, [&] { signedIn = signIns(kBaseline) && signedIn; });
    if (!signedIn) state.SkipWithError("a sign-in failed");
    state.counters["first_per_s"] = kBaseline / baseline;
    state.counters["later_per_s"] = kBaseline / (state.counters["mean_us"] / 1e6);
}
BENCHMARK(BM_SignInsAsCredentialsPileUp)
    ->ArgName("file")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

constexpr int kTricklingBodies = 64;
constexpr int kIdleConnections = 64;
constexpr int kFloodedSignIns = 300;
constexpr double kMostFloodedP99Ms = 50;
constexpr auto kTricklePause = std::chrono::milliseconds(100);
constexpr size_t kRefusedBodyBytes = 50u << 20;
constexpr size_t kRefusedBodyChunk = 64u << 10;
constexpr double kMostPeakResidentMb = 64;

std::string SignInRequest(int port, const std::string& customId) {
    return backendtest::RawRequest("/Client/LoginWithCustomID",
                                   R"({"CustomId":")" + customId + R"(","CreateAccount":true})",
                                   "127.0.0.1:" + std::to_string(port));
}

// Sign-in bodies that come a byte at a time, from clients that start over on a connection of their own once
// refused (a body given up for a newer one, or past its deadline): on a thread of their own until destroyed.
class TricklingBodies {
public:
    TricklingBodies(int port, int count) : port_(port), clients_(static_cast<size_t>(count)) {
        thread_ = std::thread([this] { Run(); });
    }
    ~TricklingBodies() {
        stop_ = true;
        thread_.join();
    }
    TricklingBodies(const TricklingBodies&) = delete;
    TricklingBodies& operator=(const TricklingBodies&) = delete;

    int StartedOver() const { return startedOver_.load(); }

private:
    void Run() {
        while (!stop_) {
            for (auto& client : clients_) {
                if (client && client->HasSomethingToRead()) {
                    client.reset();
                    ++startedOver_;
                }
                if (!client) Start(client);
                if (client) client->Send("x");
            }
            std::this_thread::sleep_for(kTricklePause);
        }
    }

    void Start(std::unique_ptr<backendtest::RawConnection>& client) {
        // A body long enough that a byte at a time never completes it before its deadline.
        const std::string request = SignInRequest(port_, std::string(1000, 't'));
        client = std::make_unique<backendtest::RawConnection>(port_);
        // The head and no byte of the body yet.
        if (!client->Send(request.substr(0, request.find("\r\n\r\n") + 4))) client.reset();
    }

    int port_;
    std::vector<std::unique_ptr<backendtest::RawConnection>> clients_;
    std::atomic<bool> stop_{false};
    std::atomic<int> startedOver_{0};
    std::thread thread_;
};

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(samples.size())));
    return samples[std::clamp<size_t>(rank, 1, samples.size()) - 1];
}

void BM_SignInWhileClientsTrickleAndIdle(benchmark::State& state) {
    TemporaryFolder folder;
    backend::BackendOptions options;
    options.log = [](std::string_view) {};
    options.databasePath = (folder.path / "backend.sqlite").string();
    std::string error;
    const auto server = backend::BackendServer::Start(options, &error);
    if (!server) {
        state.SkipWithError(("the back end did not start: " + error).c_str());
        return;
    }
    const int port = server->Port();
    std::vector<std::unique_ptr<backendtest::RawConnection>> idle;
    for (int i = 0; i < kIdleConnections; ++i) {
        idle.push_back(std::make_unique<backendtest::RawConnection>(port));
        if (!idle.back()->Send(SignInRequest(port, "idle-" + std::to_string(i))) ||
            idle.back()->Receive().status != 200) {
            state.SkipWithError("an idle client's sign-in failed");
            return;
        }
    }
    TricklingBodies trickling(port, kTricklingBodies);
    // Every trickling client has its head in before the measured sign-ins start.
    std::this_thread::sleep_for(5 * kTricklePause);

    std::vector<double> milliseconds;
    bool signedIn = true;
    int next = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFloodedSignIns && signedIn; ++i) {
            httplib::Client fresh("127.0.0.1", port);
            fresh.set_read_timeout(10, 0);
            const std::string body =
                R"({"CustomId":"fresh-)" + std::to_string(next++) + R"(","CreateAccount":true})";
            const auto started = std::chrono::steady_clock::now();
            const auto answer = fresh.Post("/Client/LoginWithCustomID", body, "application/json");
            milliseconds.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                    .count());
            signedIn = answer && answer->status == 200;
        }
    }
    if (!signedIn) {
        state.SkipWithError("a sign-in failed");
        return;
    }
    const double p99 = Percentile(milliseconds, 0.99);
    state.counters["p50_ms"] = Percentile(milliseconds, 0.50);
    state.counters["p99_ms"] = p99;
    state.counters["max_ms"] = Percentile(milliseconds, 1.0);
    state.counters["target_p99_ms"] = kMostFloodedP99Ms;
    state.counters["within_target"] = p99 <= kMostFloodedP99Ms ? 1 : 0;
    state.counters["trickling_started_over"] = trickling.StartedOver();
}
BENCHMARK(BM_SignInWhileClientsTrickleAndIdle)->Iterations(1)->Unit(benchmark::kMillisecond);

// A field of /proc/self/status ("VmHWM:", "VmRSS:") in megabytes.
double StatusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::strlen(field))) / 1024;
    }
    return 0;
}

// From here on VmHWM is the peak since now (Linux 4.0 and later).
bool ResetPeakResidentMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

// A 50 MB chunked sign-in body, sent until the server answers; that answer's status.
int SendRefusedChunkedBody(int port) {
    backendtest::RawConnection connection(port);
    const std::string head =
        "POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
        "\r\nTransfer-Encoding: chunked\r\n\r\n";
    if (!connection.Send(head)) return 0;
    const std::string chunk = "10000\r\n" + std::string(kRefusedBodyChunk, 'x') + "\r\n";
    connection.SendUntilAnswered(chunk, kRefusedBodyBytes / kRefusedBodyChunk);
    const int status = connection.Receive().status;
    connection.ClosedWithin(std::chrono::seconds(10));
    return status;
}

void BM_RefusedChunkedBodiesMemory(benchmark::State& state) {
    const int bodies = static_cast<int>(state.range(0));
    backend::BackendOptions options;
    options.log = [](std::string_view) {};
    std::string error;
    const auto server = backend::BackendServer::Start(options, &error);
    if (!server) {
        state.SkipWithError(("the back end did not start: " + error).c_str());
        return;
    }
    for (auto _ : state) {
        const double before = StatusMegabytes("VmRSS:");
        if (!ResetPeakResidentMemory()) {
            state.SkipWithError("the peak resident memory cannot be reset");
            return;
        }
        std::vector<std::thread> senders;
        std::atomic<int> refused{0};
        for (int i = 0; i < bodies; ++i) {
            senders.emplace_back([&] {
                if (SendRefusedChunkedBody(server->Port()) == 413) ++refused;
            });
        }
        for (auto& sender : senders)
            sender.join();
        const double peak = StatusMegabytes("VmHWM:");
        if (refused != bodies) {
            state.SkipWithError("a body was not refused with 413");
            return;
        }
        state.counters["peak_rss_mb"] = peak;
        state.counters["held_after_mb"] = StatusMegabytes("VmRSS:") - before;
        state.counters["target_peak_rss_mb"] = kMostPeakResidentMb;
        state.counters["within_target"] = peak <= kMostPeakResidentMb ? 1 : 0;
    }
}
BENCHMARK(BM_RefusedChunkedBodiesMemory)
    ->ArgName("bodies")
    ->Arg(1)
    ->Arg(16)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// ---- sixteen players at once ------------------------------------------------------------------------------

constexpr int kClients = 16;
constexpr int kCallsEach = 500;
constexpr int kSignInsEach = 100;
constexpr double kLeastCallsPerSecond = 5000;
constexpr double kMostP99Milliseconds = 10;

struct BenchPlayer {
    std::string sessionTicket;
    std::string entityToken;
};

std::unique_ptr<httplib::Client> KeptConnection(int port) {
    auto client = std::make_unique<httplib::Client>("127.0.0.1", port);
    client->set_keep_alive(true);
    // The client writes a request's headers and body apart; with Nagle's algorithm the body would wait for
    // the server's delayed acknowledgement.
    client->set_tcp_nodelay(true);
    client->set_read_timeout(30, 0);
    return client;
}

std::optional<BenchPlayer> SignInNew(httplib::Client& client, const std::string& customId) {
    const std::string body = R"({"CustomId":")" + customId + R"(","CreateAccount":true})";
    const auto answer = client.Post("/Client/LoginWithCustomID", body, "application/json");
    if (!answer || answer->status != 200) return std::nullopt;
    const auto reply = backend::ParseJson(answer->body);
    if (!reply) return std::nullopt;
    const backend::Json& data = (*reply)["data"];
    return BenchPlayer{data.value("SessionTicket", ""), data["EntityToken"].value("EntityToken", "")};
}

// What a round of calls on all connections took: every call's time, the round's, and whether all answered.
struct LoadRound {
    std::vector<double> callSeconds;
    double seconds = 0;
    bool allAnswered = true;
};

// Each client's `calls` calls, all clients at once, each on its own connection; `call` makes call `index`
// of client `client` and answers whether it got a 200.
LoadRound RunClients(int port, int calls,
                     const std::function<bool(httplib::Client&, int client, int index)>& call) {
    std::vector<std::vector<double>> timings(kClients);
    std::vector<char> answered(kClients, 1);
    std::vector<std::thread> threads;
    const auto started = std::chrono::steady_clock::now();
    for (int k = 0; k < kClients; ++k) {
        threads.emplace_back([&, k] {
            const auto client = KeptConnection(port);
            auto& mine = timings[static_cast<size_t>(k)];
            mine.reserve(static_cast<size_t>(calls));
            for (int i = 0; i < calls; ++i) {
                const auto before = std::chrono::steady_clock::now();
                if (!call(*client, k, i)) answered[static_cast<size_t>(k)] = 0;
                mine.push_back(
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count());
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    LoadRound round;
    round.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    for (int k = 0; k < kClients; ++k) {
        round.callSeconds.insert(round.callSeconds.end(), timings[static_cast<size_t>(k)].begin(),
                                 timings[static_cast<size_t>(k)].end());
        round.allAnswered = round.allAnswered && answered[static_cast<size_t>(k)] != 0;
    }
    return round;
}

// A back end on a database file of the folder's, as `courtrover-backend --db FILE` runs it; nothing, with
// the benchmark skipped, when it does not start.
std::unique_ptr<backend::BackendServer> StartOnFile(benchmark::State& state, const TemporaryFolder& folder) {
    backend::BackendOptions options;
    options.log = [](std::string_view) {};
    options.databasePath = (folder.path / "backend.sqlite").string();
    std::string error;
    auto server = backend::BackendServer::Start(options, &error);
    if (!server) state.SkipWithError(("the back end did not start: " + error).c_str());
    return server;
}

// A player event, then a server function that counts the player's sessions (stored under its ExecuteID).
bool EventOrFunction(httplib::Client& client, const BenchPlayer& player, int clientIndex, int index) {
    if (index % 2 == 0) {
        const std::string body = R"({"EventName":"bench_event","Body":{"Client":)" +
                                 std::to_string(clientIndex) + R"(,"Call":)" + std::to_string(index) + "}}";
        const auto answer =
            client.Post("/Client/WritePlayerEvent", {{"X-Authorization", player.sessionTicket}}, body,
                        "application/json");
        return answer && answer->status == 200;
    }
    const std::string body = R"({"FunctionName":"ReportNewSession","FunctionArgument":{"ExecuteID":"bench-)" +
                             std::to_string(clientIndex) + "-" + std::to_string(index) + R"("}})";
    const auto answer = client.Post("/Functions/ReportNewSession", {{"X-EntityToken", player.entityToken}},
                                    body, "application/json");
    return answer && answer->status == 200 && answer->body.find("ResponseData") != std::string::npos;
}

void ReportLoad(benchmark::State& state, const LoadRound& round, const char* perSecond, bool withTarget) {
    const double rate = static_cast<double>(round.callSeconds.size()) / round.seconds;
    const double p99 = Percentile(round.callSeconds, 0.99) * 1000;
    state.counters[perSecond] = rate;
    state.counters["p99_ms"] = p99;
    if (!withTarget) return;
    state.counters[std::string("target_") + perSecond] = kLeastCallsPerSecond;
    state.counters["target_p99_ms"] = kMostP99Milliseconds;
    state.counters["within_target"] = rate >= kLeastCallsPerSecond && p99 <= kMostP99Milliseconds ? 1 : 0;
}

void BM_SixteenPlayersWriteEventsAndCallFunctions(benchmark::State& state) {
    TemporaryFolder folder;
    const auto server = StartOnFile(state, folder);
    if (!server) return;
    std::vector<BenchPlayer> players;
    {
        const auto client = KeptConnection(server->Port());
        for (int k = 0; k < kClients; ++k) {
            auto player = SignInNew(*client, "load-" + std::to_string(k));
            if (!player) {
                state.SkipWithError("a sign-in failed");
                return;
            }
            players.push_back(std::move(*player));
        }
    }
    LoadRound round;
    int repeat = 0;
    for (auto _ : state) {
        const int first = repeat++ * kCallsEach;
        round = RunClients(server->Port(), kCallsEach, [&](httplib::Client& client, int k, int index) {
            return EventOrFunction(client, players[static_cast<size_t>(k)], k, first + index);
        });
        if (!round.allAnswered) {
            state.SkipWithError("a call failed");
            return;
        }
    }
    ReportLoad(state, round, "calls_per_s", true);
}
BENCHMARK(BM_SixteenPlayersWriteEventsAndCallFunctions)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SixteenNewPlayersSignIn(benchmark::State& state) {
    TemporaryFolder folder;
    const auto server = StartOnFile(state, folder);
    if (!server) return;
    LoadRound round;
    for (auto _ : state) {
        round = RunClients(server->Port(), kSignInsEach, [](httplib::Client& client, int k, int index) {
            return SignInNew(client, "new-" + std::to_string(k) + "-" + std::to_string(index)).has_value();
        });
        if (!round.allAnswered) {
            state.SkipWithError("a sign-in failed");
            return;
        }
    }
    ReportLoad(state, round, "sign_ins_per_s", false);
}
BENCHMARK(BM_SixteenNewPlayersSignIn)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
