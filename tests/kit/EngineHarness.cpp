/*
 * Builds an engine on a clock it shares with the harness, so a frame sees the time Step has just
 * added; the longer runs all go through Step.
 */
#include "kit/EngineHarness.h"

#include <cmath>
#include <utility>

#include "framework/GameIdentity.h"

namespace testkit {

EngineHarness::EngineHarness(uint32_t seed, std::vector<std::string> commandLine)
    : clock_(std::make_shared<engine::ManualClock>()) {
    engine::EngineOptions options;
    options.clock = clock_;
    options.seed = seed;
    options.commandLine = std::move(commandLine);
    options.identity = courtrover::GameIdentity();
    engine_ = std::make_unique<engine::Engine>(std::move(options));
}

EngineHarness::~EngineHarness() = default;

void EngineHarness::Step(float frameSeconds) {
    clock_->Advance(frameSeconds);
    engine_->RunFrame();
}

void EngineHarness::StepFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i)
        Step(frameSeconds);
}

void EngineHarness::Advance(float seconds, float frameSeconds) {
    // The 1e-4 of a frame absorbs float rounding: 0.5 s at 1/60 s may divide to just above 30 and
    // still gives 30 frames, while 0.51 s gives 31.
    const int frames = static_cast<int>(std::ceil(seconds / frameSeconds - 1e-4));
    StepFrames(frames, frameSeconds);
}

}  // namespace testkit
