#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace testkit {

// A fresh engine per test, named as the game names it: a clock driven by hand, a fixed seed, frames stepped
// on demand.
class EngineHarness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The command line is what the game reads as its arguments ("AutoPlay").
    explicit EngineHarness(uint32_t seed = 12345, std::vector<std::string> commandLine = {});
    ~EngineHarness();

    engine::Engine& Engine() { return *engine_; }
    engine::ManualClock& Clock() { return *clock_; }

    // Runs one frame after moving the clock on by the frame time.
    void Step(float frameSeconds = kFrame);
    void StepFrames(int frames, float frameSeconds = kFrame);
    // Steps whole frames until at least the given real seconds have passed.
    void Advance(float seconds, float frameSeconds = kFrame);
    // Steps until the condition holds, at most maxFrames; answers whether it came to hold.
    template <class Condition>
    bool StepUntil(Condition condition, int maxFrames = 10000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }

private:
    std::shared_ptr<engine::ManualClock> clock_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testkit
