// Unattended matches as `courtrover --autoplay --match` plays them, in the real match scene with the debug
// teams. Targets: one frame of open play (ten players, the ball, their decisions and the rules) at most
// 0.1 ms on average; a whole match, from the switch into the stadium to the menu, at least 450 times faster
// than the engine time it covers (counter `speedup`); the peak resident memory after ten matches in a row
// within 10 % of the peak after the first (counter `rss_ratio`, at most 1.10).

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "BenchKit.h"
#include "debug/Autoplay.h"
#include "engine/core/Template.h"
#include "framework/GameEngine.h"
#include "game/GameRegistration.h"
#include "game/MatchRun.h"
#include "match/Game.h"
#include "match/MatchReport.h"

namespace {

constexpr const char* kScene = courtrover::game::MatchRunSettings::kDefaultScene;
constexpr int kFrameBound = courtrover::game::MatchRunSettings::kFramesPerMatch;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kTargetSpeedup = 450;

// The game registered and its services up, with automated play on: the world a match runs in.
struct MatchWorld {
    benchkit::World world;
    MatchWorld() {
        engine::Resources::SetDataDirectory(COURTROVER_BENCH_DATA_DIR);
        courtrover::game::RegisterGame();
        courtrover::GameEngine::Initialize();
        world.Frame();
        courtrover::Autoplay::Instance()->EnableAutoplay();
    }
    // Frames from the switch into the stadium until the menu shows again; -1 past the bound.
    int PlayMatch() {
        courtrover::game::MatchRun::StartMatch(kScene);
        bool started = false;
        for (int frames = 1; frames <= kFrameBound; ++frames) {
            world.Frame();
            if (courtrover::game::MatchRun::UnattendedFrameEnds(started)) return frames;
        }
        return -1;
    }
};

// The peak resident memory of the process so far, in kilobytes.
double PeakResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(std::strlen("VmHWM:")));
    }
    return 0;
}

void BM_OpenPlayFrame(benchmark::State& state) {
    MatchWorld match;
    courtrover::game::MatchRun::StartMatch(kScene);
    // Untimed: the frames until open play runs (the start, stoppages; a new match once one is over).
    const auto untilOpenPlay = [&] {
        for (int frames = 0; frames < kFrameBound; ++frames) {
            bool started = true;
            if (courtrover::game::MatchRun::UnattendedFrameEnds(started))
                courtrover::game::MatchRun::StartMatch(kScene);
            const courtrover::Game* game = courtrover::MatchReport::RunningGame();
            if (game && game->isGameReady && game->intro == 0 && game->isGameRunning()) return;
            match.world.Frame();
        }
    };
    benchkit::MeasureAfter(state, 100e-6, untilOpenPlay, [&] { match.world.Frame(); });
}

void BM_WholeMatch(benchmark::State& state) {
    MatchWorld match;
    double engineSeconds = 0;
    double wallSeconds = 0;
    for (auto _ : state) {
        const double start = benchkit::Seconds(benchkit::Clock::Wall);
        const int frames = match.PlayMatch();
        wallSeconds += benchkit::Seconds(benchkit::Clock::Wall) - start;
        if (frames < 0) {
            state.SkipWithError("a match still runs at its frame bound");
            return;
        }
        engineSeconds += frames * kFrameSeconds;
        state.counters["frames"] = frames;
    }
    const double speedup = wallSeconds > 0 ? engineSeconds / wallSeconds : 0;
    state.counters["speedup"] = speedup;
    state.counters["target_speedup"] = kTargetSpeedup;
    state.counters["within_target"] = speedup >= kTargetSpeedup ? 1 : 0;
}

void BM_TenMatchesMemory(benchmark::State& state) {
    for (auto _ : state) {
        MatchWorld match;
        if (match.PlayMatch() < 0) {
            state.SkipWithError("a match still runs at its frame bound");
            return;
        }
        const double afterFirst = PeakResidentKilobytes();
        for (int i = 1; i < 10; ++i) {
            if (match.PlayMatch() < 0) {
                state.SkipWithError("a match still runs at its frame bound");
                return;
            }
        }
        const double ratio = afterFirst > 0 ? PeakResidentKilobytes() / afterFirst : 0;
        state.counters["peak_after_first_kb"] = afterFirst;
        state.counters["rss_ratio"] = ratio;
        state.counters["target_rss_ratio"] = 1.10;
        state.counters["within_target"] = ratio > 0 && ratio <= 1.10 ? 1 : 0;
    }
}

}  // namespace

// The memory first, while the process's peak is still the matches' own.
BENCHMARK(BM_TenMatchesMemory)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OpenPlayFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(BM_WholeMatch)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
