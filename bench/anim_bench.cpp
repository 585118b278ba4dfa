// Frame cost of the animators. Targets: 1,000 animators, each on its own object with a two-layer controller
// (parameters, looping states with events, exit-time and condition transitions), advanced one frame in at
// most 1 ms; 1,000 animators whose states' curves fade a canvas group and scale a child's image (a tenth of
// them cross-fading at any time), advanced one frame in at most 1 ms. Each benchmark reports its mean against
// its target.

#include <benchmark/benchmark.h>

#include "BenchKit.h"

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllers.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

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

// The controller of the text, or nothing with the benchmark skipped for the reason.
std::shared_ptr<const engine::AnimatorController> ControllerOrSkip(benchmark::State& state,
                                                                   const char* text) {
    std::string error;
    auto controller = engine::AnimatorControllers::Parse(text, "bench", error);
    if (!controller) state.SkipWithError(error.c_str());
    return controller;
}

void BM_ThousandAnimatorsOneFrame(benchmark::State& state) {
    World world;
    const auto controller = ControllerOrSkip(state, kController);
    if (!controller) return;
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

// A pulsing badge: two looping states that fade the object and scale its child's picture, cross-faded into
// each other by a bool.
constexpr const char* kFadingController = R"({
  "parameters": [{"name": "Bright", "type": "Bool"}],
  "layers": [{"name": "Base", "states": [
    {"name": "Dim", "length": 1, "loop": true,
     "transitions": [{"to": "Lit", "duration": 0.3, "conditions": [{"parameter": "Bright", "mode": "If"}]}],
     "curves": [{"component": "CanvasGroup", "property": "alpha", "keys": [[0, 0.2], [0.5, 0.4], [1, 0.2]]},
                {"path": "Badge", "component": "Transform", "property": "localScale.x", "keys": [[0, 1], [1, 1.1]]}]},
    {"name": "Lit", "length": 0.5, "loop": true,
     "transitions": [{"to": "Dim", "duration": 0.3, "conditions": [{"parameter": "Bright", "mode": "IfNot"}]}],
     "curves": [{"component": "CanvasGroup", "property": "alpha", "keys": [[0, 1]]},
                {"path": "Badge", "component": "Transform", "property": "localScale.x", "interpolation": "smooth",
                 "keys": [[0, 1], [0.25, 1.3], [0.5, 1]]},
                {"path": "Badge", "component": "Graphic", "property": "color.g", "keys": [[0, 1], [0.5, 0.5]]}]}]}]})";

void BM_ThousandFadingAnimatorsOneFrame(benchmark::State& state) {
    World world;
    const auto controller = ControllerOrSkip(state, kFadingController);
    if (!controller) return;
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < 1000; ++i) {
        engine::SceneObject& object = engine::SceneObject::CreateWithRect("Pulse");
        object.AddComponent<engine::CanvasGroup>();
        engine::SceneObject& badge = engine::SceneObject::CreateWithRect("Badge");
        badge.GetTransform().SetParent(&object.GetTransform(), false);
        badge.AddComponent<engine::Image>();
        engine::Animator& animator = object.AddComponent<engine::Animator>();
        animator.SetController(controller);
        animator.SetBool("Bright", i % 2 == 0);
        animators.push_back(&animator);
    }
    world.Frame();
    int frame = 0;
    Measure(state, 1.0e-3, [&] {
        // Every frame a few badges change, so that about a tenth are cross-fading at any time.
        for (int k = 0; k < 6; ++k) {
            engine::Animator& animator = *animators[static_cast<size_t>((frame * 6 + k) % 1000)];
            animator.SetBool("Bright", !animator.GetBool("Bright"));
        }
        ++frame;
        world.Frame();
    });
}
BENCHMARK(BM_ThousandFadingAnimatorsOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
