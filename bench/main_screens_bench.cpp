// Costs of the main screens' services. Targets (each benchmark reports its mean against its own):
//   - 10,000 country look-ups by code (the codes of the build's table in mixed case, "UK", unknown and empty
//     codes) at most 2 ms;
//   - loading the country table (its 249 flags drawn from their descriptions, the list sorted) at most 5 ms.

#include <benchmark/benchmark.h>

#include "BenchKit.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/text/CaseMapping.h"
#include "framework/CountryFlags.h"

namespace {

using courtrover::CountryFlags;

// The codes a run of look-ups asks for, as players' profiles and teams carry them: every code of the table,
// in upper and lower case, and codes the table reads otherwise or not at all.
std::vector<std::string> CodesAskedFor(const CountryFlags& table) {
    std::vector<std::string> codes;
    for (const auto& country : table.countries) {
        codes.push_back(country.isoCode);
        codes.push_back(engine::ToLowerInvariant(country.isoCode));
    }
    for (const char* other : {"UK", "uk", "", "XX", "ROW", "GBR"})
        codes.emplace_back(other);
    return codes;
}

void BM_TenThousandCountryLookUps(benchmark::State& state) {
    engine::Resources::SetDataDirectory(COURTROVER_BENCH_DATA_DIR);
    const std::shared_ptr<CountryFlags> table = CountryFlags::Load("CountryFlags");
    const std::vector<std::string> codes = CodesAskedFor(*table);
    if (table->countries.empty()) {
        state.SkipWithError("the build has no country table");
        return;
    }
    constexpr int kLookUps = 10000;
    benchkit::Measure(state, 2e-3, [&] {
        for (int k = 0; k < kLookUps; ++k) {
            const courtrover::CountryFlag& country = table->GetCountryWithIsoCode(codes[k % codes.size()]);
            benchmark::DoNotOptimize(&country);
        }
    });
}
BENCHMARK(BM_TenThousandCountryLookUps)->Unit(benchmark::kMicrosecond);

void BM_LoadCountryTable(benchmark::State& state) {
    engine::Resources::SetDataDirectory(COURTROVER_BENCH_DATA_DIR);
    size_t countries = 0;
    benchkit::Measure(state, 5e-3, [&] { countries = CountryFlags::Load("CountryFlags")->countries.size(); });
    if (countries == 0) state.SkipWithError("the build has no country table");
}
BENCHMARK(BM_LoadCountryTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
