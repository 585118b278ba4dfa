/*
 * Keeps one target rate per running engine, as an engine service, and works out the frame interval
 * from vertical sync first and that target second.
 */
#include "engine/render/FrameRate.h"

#include "engine/core/Engine.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
struct FrameRateState {
    int target = FrameRate::kPlatformDefault;
};
}  // namespace

int FrameRate::Target() {
    return Engine::Current().Service<FrameRateState>().target;
}

void FrameRate::SetTarget(int framesPerSecond) {
    // Zero and negative rates are stored as -1, so Target() returns either -1 or a positive rate.
    Engine::Current().Service<FrameRateState>().target =
        framesPerSecond > 0 ? framesPerSecond : kPlatformDefault;
}

double FrameRate::FrameInterval() {
    const int vSync = QualitySettings::VSyncCount();
    const int refreshRate = Screen::CurrentResolution().refreshRate;
    // A count of 2 at 60 Hz gives 2 / 60, about 0.033 s, whatever the target; a refresh rate of 0
    // falls through to the target.
    if (vSync > 0 && refreshRate > 0) return vSync / static_cast<double>(refreshRate);
    const int target = Target();
    return target > 0 ? 1.0 / target : 0.0;
}

}  // namespace engine
