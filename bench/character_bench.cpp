// Frame cost of the court: sixteen characters (ten players, the referee, two mascots, three cheerleaders,
// each with its rig and ragdoll bodies) and the ball through one 1/60 s frame in live play: the players run
// to new targets, one of them dribbles the ball. Target: at most 35 us per frame, so that a whole match can
// run 300 times faster than real time. The benchmark reports its mean against the target.

#include <benchmark/benchmark.h>

#include "BenchKit.h"
#include "LivePlay.h"

namespace {

using benchkit::Measure;
using benchkit::World;

void BM_SixteenCharactersAndTheBallOneFrame(benchmark::State& state) {
    World world;
    benchkit::LivePlay play;
    if (!play.Build(world)) {
        state.SkipWithError("no court");
        return;
    }
    for (int i = 0; i < 180; ++i)
        play.Frame(world);
    Measure(state, 35e-6, [&] { play.Frame(world); });
}

}  // namespace

BENCHMARK(BM_SixteenCharactersAndTheBallOneFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

BENCHMARK_MAIN();
