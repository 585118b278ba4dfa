// Frame cost of the animators. Target: 1,000 animators, each on its own object with a two-layer controller
// (parameters, looping states with events, exit-time and condition transitions), advanced one frame in at
// most 1 ms. The benchmark reports its mean against its target.

#include <benchmark/benchmark.h>

#include "BenchKit.h"

#include <chrono>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllers.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace {

// A court character in small: idle, run and a one-shot pass on the base layer, a dribble loop on a second.
constexpr const char* kController = R"({
  "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Pass", "type": "Trigger"},
                 {"name": "Dribble", "type": "Int"}, {"name": "RunAnimMultiplier", "type": "Float", "default": 1}],
  "layers": [
    {"name": "Default", "states": [
      {"name": "Stand", "length": 1.2, "loop": true, "transitions": [
        {"to": "Run", "duration": 0.1, "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 0.1}]},
        {"to": "PassState", "conditions": [{"parameter": "Pass", "mode": "If"}]}]},
      {"name": "Run", "length": 0.8, "loop": true, "speedParameter": "RunAnimMultiplier",
       "events": [{"time": 0.25, "function": "Footstep"}, {"time": 0.75, "function": "Footstep"}],
       "transitions": [
        {"to": "Stand", "duration": 0.1, "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 0.1}]},
        {"to": "PassState", "conditions": [{"parameter": "Pass", "mode": "If"}]}]},
      {"name": "PassState", "length": 0.6, "events": [{"time": 0.4, "function": "ReleaseBall"}],
       "transitions": [{"to": "Stand", "exitTime": 1, "duration": 0.15}]}]},
    {"name": "Dribble", "weight": 0.5, "states": [
      {"name": "DribbleA", "length": 0.5, "loop": true, "events": [{"time": 0.5, "function": "Bounce"}],
       "transitions": [{"to": "DribbleB", "conditions": [{"parameter": "Dribble", "mode": "Equals", "threshold": 1}]}]},
      {"name": "DribbleB", "length": 0.5, "loop": true,
       "transitions": [{"to": "DribbleA", "conditions": [{"parameter": "Dribble", "mode": "Equals", "threshold": 0}]}]}]}
  ]})";

using benchkit::Measure;
using benchkit::World;

void BM_ThousandAnimatorsOneFrame(benchmark::State& state) {
    World world;
    std::string error;
    std::shared_ptr<const engine::AnimatorController> controller =
        engine::AnimatorControllers::Parse(kController, "character", error);
    if (!controller) {
        state.SkipWithError(error.c_str());
        return;
    }
    int heard = 0;
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 1000; ++i) {
        engine::Animator& animator =
            engine::SceneObject::Create("Character").AddComponent<engine::Animator>();
        animator.SetController(controller);
        for (const char* name : {"Footstep", "ReleaseBall", "Bounce"})
            animator.AddEventHandler(name, [&heard](const engine::AnimationEvent&) { ++heard; });
        // Spread over the states so that each frame mixes plain playback, fades and events.
        animator.SetFloat("Speed", i % 3 == 0 ? 0.0f : 1.0f);
        animator.SetInteger("Dribble", i % 2);
        animators.push_back(&animator);
    }
    world.Frame();
    int frame = 0;
    Measure(state, 1.0e-3, [&] {
        // A few characters change their minds every frame, as the match's actions do.
        for (int k = 0; k < 10; ++k) {
            engine::Animator& animator = *animators[static_cast<size_t>((frame * 10 + k) % 1000)];
            if (k % 2 == 0) animator.SetTrigger("Pass");
            animator.SetFloat("Speed", (frame + k) % 2 == 0 ? 1.0f : 0.0f);
        }
        ++frame;
        world.Frame();
    });
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(BM_ThousandAnimatorsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
