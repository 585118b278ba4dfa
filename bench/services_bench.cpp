// The watchdog's crash report inside a fatal signal's handler: naming the thread, walking ten frames of the
// stack against the mapped files read at install and writing the line to its file. Target: a 10-frame
// report at most 200 us (median).
//
// The store bridge registering the store's answer for 500 products, prices in every spelled-out currency
// among them. Target: at most 2 ms (mean).

#include <benchmark/benchmark.h>

#include "BenchKit.h"

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "account/GameEngineItemDefinition.h"
#include "sdk/store/BillingService.h"
#include "services/GameEngineInAppPurchase.h"
#include "services/watchdog/native/NightjarNative.h"

namespace {

// Stands the report ten frames deep, as a fault in the game's code would be.
[[gnu::noinline]] void ReportAtDepth(const char* path, int depth) {
    if (depth == 0) {
        nightjar::WriteCrashReport(path, SIGSEGV, 0);
        return;
    }
    ReportAtDepth(path, depth - 1);
    benchmark::ClobberMemory();
}

void BM_TenFrameCrashReport(benchmark::State& state) {
    const std::string path =
        (std::filesystem::temp_directory_path() / "courtrover-services-bench-ue_1.dat").string();
    // A signal switch of 0 keeps the path and reads the maps without installing a handler in the benchmark.
    InstallUncaughtExceptionHandler(path.c_str(), "123", UEHCallback(), 0, 0);
    SetUncaughtExceptionHandler(true, 10, 0, 1, false);
    // The handler's own work on its thread; on a shared machine the disk's waits belong to others.
    benchkit::Measure(
        state, 200e-6, [&] { ReportAtDepth(path.c_str(), 12); }, benchkit::Target::Median,
        benchkit::Clock::ThreadCpu);
    std::ifstream file(path);
    const std::string report((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    size_t frames = 0;
    for (size_t at = report.find("\"func\""); at != std::string::npos; at = report.find("\"func\"", at + 1))
        ++frames;
    if (frames != 10) state.SkipWithError(("the report holds " + std::to_string(frames) + " frames").c_str());
    std::filesystem::remove(path);
}
BENCHMARK(BM_TenFrameCrashReport)->Iterations(2000);

void BM_RegisterFiveHundredFetchedProducts(benchmark::State& state) {
    benchkit::World world;
    courtrover::GameEngineInAppPurchase* bridge = courtrover::GameEngineInAppPurchase::Instance();
    static constexpr const char* kCurrencies[] = {"USD", "RUB", "INR", "EUR", "THB", "PHP", "BDT"};
    std::vector<store::Product> fetched;
    for (int i = 0; i < 500; ++i) {
        courtrover::GameEngineItemDefinition item;
        item.itemID = "courtrover.iap.bench." + std::to_string(i);
        bridge->AddProduct(item);
        fetched.push_back({item.itemID, kCurrencies[i % 7], "1234.56",
                           "1\xC2\xA0"
                           "234,56\xC2\xA0\xE2\x82\xBD",
                           "Bench product"});
    }
    benchkit::Measure(state, 2e-3, [&] { bridge->RegisterFetchedProducts(fetched); });
    if (!bridge->isProductReadyForPurchase("courtrover.iap.bench.499")) state.SkipWithError("not registered");
}
BENCHMARK(BM_RegisterFiveHundredFetchedProducts)->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
