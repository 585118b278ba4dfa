// Frame costs of the engine core. Targets: one frame over 10,000 active objects with three hooked components
// each at most 1.5 ms; 10,000 routines waiting for the next frame resumed within one frame at most 1 ms; one
// event raised to 100 subscribers at most 2 us. Each benchmark reports its mean against its target.

#include <benchmark/benchmark.h>

#include "BenchKit.h"

#include <chrono>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

namespace {

struct Hooked : engine::Component {
    int counter = 0;
    void FixedUpdate() override { ++counter; }
    void Update() override { ++counter; }
    void LateUpdate() override { ++counter; }
};

struct Waiter : engine::Component {
    int resumed = 0;
    engine::Routine EveryFrame() {
        for (;;) {
            co_await engine::NextFrame();
            ++resumed;
        }
    }
};

using benchkit::Measure;
using benchkit::World;

void BM_FrameOverTenThousandObjects(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) {
        engine::SceneObject& object = engine::SceneObject::Create("Object");
        for (int c = 0; c < 3; ++c)
            object.AddComponent<Hooked>();
    }
    world.Frame();  // every component starts
    Measure(state, 1.5e-3, [&] { world.Frame(); });
}
BENCHMARK(BM_FrameOverTenThousandObjects)->Unit(benchmark::kMicrosecond);

void BM_TenThousandRoutinesResumed(benchmark::State& state) {
    World world;
    Waiter& host = engine::SceneObject::Create("Host").AddComponent<Waiter>();
    for (int i = 0; i < 10000; ++i)
        host.StartRoutine(host.EveryFrame());
    world.Frame();
    Measure(state, 1.0e-3, [&] { world.Frame(); });
    benchmark::DoNotOptimize(host.resumed);
}
BENCHMARK(BM_TenThousandRoutinesResumed)->Unit(benchmark::kMicrosecond);

struct EventOwner {
    engine::Event<EventOwner, int> event;
    void Raise(int value) { event.Raise(value); }
};

void BM_EventRaisedToHundredSubscribers(benchmark::State& state) {
    World world;
    EventOwner owner;
    int sum = 0;
    for (int i = 0; i < 100; ++i) {
        engine::SceneObject& subscriber = engine::SceneObject::Create("Subscriber");
        owner.event.Subscribe(subscriber, [&sum](int v) { sum += v; });
    }
    Measure(state, 2.0e-6, [&] { owner.Raise(1); });
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_EventRaisedToHundredSubscribers)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
