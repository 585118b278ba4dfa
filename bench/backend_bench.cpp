// The local back end's sign-ins as accounts and credentials pile up: every sign-in creates an account and
// issues a session ticket and an entity token (removing the expired ones), over loopback on one kept
// connection. Target: the 1,000 sign-ins after the first 10,000 take at most 25 % longer than the first
// 1,000 did, i.e. the throughput stays within 20 % of where it started; for the store in memory (as the game
// starts it) and in a database file.

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include "BenchKit.h"

#include <chrono>
#include <filesystem>
#include <string>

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

}  // namespace

BENCHMARK_MAIN();
