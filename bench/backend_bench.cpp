// The local back end under load, over loopback.
//
// Sign-ins as accounts and credentials pile up: every sign-in creates an account and issues a session ticket
// and an entity token (removing the expired ones), on one kept connection. Target: the 1,000 sign-ins after
// the first 10,000 take at most 25 % longer than the first 1,000 did, i.e. the throughput stays within 20 %
// of where it started; for the store in memory (as the game starts it) and in a database file.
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
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "backend/BackendServer.h"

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

double P99Milliseconds(std::vector<double> seconds) {
    if (seconds.empty()) return 0;
    const auto at = seconds.begin() + static_cast<std::ptrdiff_t>((seconds.size() - 1) * 99 / 100);
    std::nth_element(seconds.begin(), at, seconds.end());
    return *at * 1000;
}

// A back end on a database file of the folder's, as `courtrover-backend --db FILE` runs it.
std::unique_ptr<backend::BackendServer> StartOnFile(const TemporaryFolder& folder, std::string* error) {
    backend::BackendOptions options;
    options.log = [](std::string_view) {};
    options.databasePath = (folder.path / "backend.sqlite").string();
    return backend::BackendServer::Start(options, error);
}

// A player event, then a server function that counts the player's sessions (stored under its ExecuteID).
bool EventOrFunction(httplib::Client& client, const BenchPlayer& player, int client_, int index) {
    if (index % 2 == 0) {
        const std::string body = R"({"EventName":"bench_event","Body":{"Client":)" + std::to_string(client_) +
                                 R"(,"Call":)" + std::to_string(index) + "}}";
        const auto answer =
            client.Post("/Client/WritePlayerEvent", {{"X-Authorization", player.sessionTicket}}, body,
                        "application/json");
        return answer && answer->status == 200;
    }
    const std::string body = R"({"FunctionName":"ReportNewSession","FunctionArgument":{"ExecuteID":"bench-)" +
                             std::to_string(client_) + "-" + std::to_string(index) + R"("}})";
    const auto answer = client.Post("/Functions/ReportNewSession", {{"X-EntityToken", player.entityToken}},
                                    body, "application/json");
    return answer && answer->status == 200 && answer->body.find("ResponseData") != std::string::npos;
}

void ReportLoad(benchmark::State& state, const LoadRound& round, const char* perSecond, bool withTarget) {
    const double rate = static_cast<double>(round.callSeconds.size()) / round.seconds;
    const double p99 = P99Milliseconds(round.callSeconds);
    state.counters[perSecond] = rate;
    state.counters["p99_ms"] = p99;
    if (!withTarget) return;
    state.counters[std::string("target_") + perSecond] = kLeastCallsPerSecond;
    state.counters["target_p99_ms"] = kMostP99Milliseconds;
    state.counters["within_target"] = rate >= kLeastCallsPerSecond && p99 <= kMostP99Milliseconds ? 1 : 0;
}

void BM_SixteenPlayersWriteEventsAndCallFunctions(benchmark::State& state) {
    TemporaryFolder folder;
    std::string error;
    const auto server = StartOnFile(folder, &error);
    if (!server) {
        state.SkipWithError(("the back end did not start: " + error).c_str());
        return;
    }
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
    std::string error;
    const auto server = StartOnFile(folder, &error);
    if (!server) {
        state.SkipWithError(("the back end did not start: " + error).c_str());
        return;
    }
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
