#pragma once

// What every benchmark program shares: a headless engine stepped by hand, and a timing loop that reports its
// mean against the target.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <ctime>
#include <memory>
#include <numeric>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/GameIdentity.h"

namespace benchkit {

// A headless engine on a hand-driven clock, one frame at a time.
struct World {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> engine;
    World() {
        engine::EngineOptions options;
        options.clock = clock;
        options.seed = 1;
        options.identity = courtrover::GameIdentity();
        engine = std::make_unique<engine::Engine>(std::move(options));
    }
    void Frame() {
        clock->Advance(1.0 / 60.0);
        engine->RunFrame();
    }
};

// What a benchmark's samples count: time on the wall clock, or the processor time of the calling thread alone
// (work that other threads do for it, such as a software rasteriser's, left out).
enum class Clock { Wall, ThreadCpu };

inline double Seconds(Clock clock) {
    if (clock == Clock::Wall)
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Which figure a benchmark's target is about. Best is the fastest repetition: on a shared machine the one
// least disturbed by others' work.
enum class Target { Mean, Median, Best };

// Times the body itself so that the target check sees the same figures as the report: the mean, the median
// and the best of the iterations, and whether the one the target names is within it.
template <class Body>
void Measure(benchmark::State& state, double targetSeconds, Body body, Target target = Target::Mean,
             Clock clock = Clock::Wall) {
    std::vector<double> samples;
    for (auto _ : state) {
        const double start = Seconds(clock);
        body();
        samples.push_back(Seconds(clock) - start);
    }
    if (samples.empty()) return;
    const double mean =
        std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
    const auto middle = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
    std::nth_element(samples.begin(), middle, samples.end());
    const double median = *middle;
    const double best = *std::min_element(samples.begin(), samples.end());
    state.counters["mean_us"] = mean * 1e6;
    state.counters["median_us"] = median * 1e6;
    state.counters["best_us"] = best * 1e6;
    state.counters["target_us"] = targetSeconds * 1e6;
    const double measured = target == Target::Median ? median : target == Target::Best ? best : mean;
    state.counters["within_target"] = measured <= targetSeconds ? 1 : 0;
}

}  // namespace benchkit
