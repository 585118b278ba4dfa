#pragma once

// What every benchmark program shares: a headless engine stepped by hand, and a timing loop that reports its
// mean against the target.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "engine/core/Engine.h"

namespace benchkit {

// A headless engine on a hand-driven clock, one frame at a time.
struct World {
    std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>();
    std::unique_ptr<engine::Engine> engine;
    World() {
        engine::EngineOptions options;
        options.clock = clock;
        options.seed = 1;
        engine = std::make_unique<engine::Engine>(std::move(options));
    }
    void Frame() {
        clock->Advance(1.0 / 60.0);
        engine->RunFrame();
    }
};

// Times the body itself so that the target check sees the same mean as the report.
template <class Body>
void Measure(benchmark::State& state, double targetSeconds, Body body) {
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        body();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double mean = total / static_cast<double>(state.iterations());
    state.counters["mean_us"] = mean * 1e6;
    state.counters["target_us"] = targetSeconds * 1e6;
    state.counters["within_target"] = mean <= targetSeconds ? 1 : 0;
}

}  // namespace benchkit
