// Costs of the analytics client on the main thread. Targets: queueing one event (stamped, written to the
// journal, appended) while 1,000 wait, median at most 100 us; joining the body of a 20-event package at
// most 50 us (median). Each benchmark reports its figure against its target.

#include <benchmark/benchmark.h>

#include "BenchKit.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analytics/meridian/Meridian.h"
#include "analytics/meridian/MeridianBody.h"
#include "analytics/meridian/MeridianLogger.h"
#include "engine/core/Clock.h"
#include "engine/net/BlockingHttpTransport.h"

namespace {

// Every send fails at once, so nothing leaves the queue while it is measured.
class NoNetwork final : public engine::BlockingHttpTransport {
public:
    engine::BlockingHttpAnswer Post(const engine::BlockingHttpRequest&) override {
        return {false, true, 0, "", "no network"};
    }
};

const char* kEvent =
    R"({"context":"match_fee","currency_amount":30,"currency_movement":"sink","currency_name":"coin","level_post_movement":4})";

void BM_QueueWithAThousandPending(benchmark::State& state) {
    Tallpine::MeridianLogger::Instance().UsePlatformLog = false;
    const auto folder = std::filesystem::temp_directory_path() / "courtrover-analytics-bench";
    std::filesystem::remove_all(folder);
    Tallpine::MeridianClient::Options options;
    options.dataFolder = folder;
    options.collectorAddress = "https://{apikey}.collector.test";
    options.transport = std::make_shared<NoNetwork>();
    // The clock never moves: no tick takes a package while the queue is measured.
    options.clock = std::make_shared<engine::ManualClock>();
    Tallpine::MeridianClient client(options);
    client.Setup({"4a1d2f0c-3b5e-4c6d-8e7f-9a0b1c2d3e4f", "0f9e8d7c-6b5a-4938-a7b6-c5d4e3f2a1b0"});
    client.SetSessionId("S");
    client.SetUserId(std::string("U"));
    client.Start();
    for (int i = 0; i < 1000; ++i)
        client.Queue("currency_flow", kEvent);
    benchkit::Measure(
        state, 100e-6, [&] { client.Queue("currency_flow", kEvent); }, benchkit::Target::Median);
    client.Stop();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_QueueWithAThousandPending)->Unit(benchmark::kMicrosecond);

void BM_BodyOfTwentyEvents(benchmark::State& state) {
    std::vector<Tallpine::Meridian::Event> package;
    for (int i = 0; i < 20; ++i)
        package.push_back(
            {R"({"user_id":"8C1F0A2B3D4E5F60","session_id":"a0b1c2d3-e4f5-4a6b-8c7d-9e0f1a2b3c4d"})",
             i % 3 ? "currency_flow" : "xp_points_flow", kEvent, "k", "h", 0, 638000000000000000 + i,
             static_cast<uint64_t>(i)});
    std::string body;
    benchkit::Measure(
        state, 50e-6, [&] { body = Tallpine::Meridian::BuildBody(package, nullptr, 638000000100000000); },
        benchkit::Target::Median);
    benchmark::DoNotOptimize(body);
}
BENCHMARK(BM_BodyOfTwentyEvents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
