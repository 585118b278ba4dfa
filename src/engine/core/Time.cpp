/*
 * Answers time questions from the record and clock held by the current engine, keeping no state of
 * its own. Inside a fixed step, the delta and scaled time calls switch to the fixed values, so the
 * same component code works in both kinds of update.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
Engine& E() {
    return Engine::Current();
}
}  // namespace

float Time::DeltaTime() {
    const auto& t = E().time_;
    return static_cast<float>(t.inFixedStep ? t.fixedDelta : t.delta);
}
float Time::UnscaledDeltaTime() {
    const auto& t = E().time_;
    return static_cast<float>(t.inFixedStep ? t.fixedDelta : t.unscaledDelta);
}
float Time::FixedDeltaTime() {
    return static_cast<float>(E().time_.fixedDelta);
}
void Time::SetFixedDeltaTime(float seconds) {
    // The floor keeps the step above zero. With this argument order, a NaN also ends up as the
    // floor.
    E().time_.fixedDelta = std::max(0.0001f, seconds);
}
float Time::TimeScale() {
    return static_cast<float>(E().time_.timeScale);
}
void Time::SetTimeScale(float scale) {
    E().time_.timeScale = std::max(0.0f, scale);
}
float Time::MaximumDeltaTime() {
    return static_cast<float>(E().time_.maximumDelta);
}
void Time::SetMaximumDeltaTime(float seconds) {
    E().time_.maximumDelta = std::max(0.0001f, seconds);
}
float Time::ScaledTime() {
    return static_cast<float>(ScaledTimeAsDouble());
}
// For long runs: near 100000 seconds a float moves in steps of about 0.008, too coarse for frame
// times.
double Time::ScaledTimeAsDouble() {
    const auto& t = E().time_;
    return t.inFixedStep ? t.fixedTime : t.scaledTime;
}
float Time::UnscaledTime() {
    return static_cast<float>(E().time_.unscaledTime);
}
float Time::FixedTime() {
    return static_cast<float>(E().time_.fixedTime);
}
float Time::RealtimeSinceStartup() {
    return static_cast<float>(RealtimeSinceStartupAsDouble());
}
double Time::RealtimeSinceStartupAsDouble() {
    // Asks the clock at the moment of the call, not the frame's record.
    return E().GetClock().RealSeconds();
}
float Time::TimeSinceLevelLoad() {
    const auto& t = E().time_;
    // Uses the frame's scaled time even inside a fixed step.
    return static_cast<float>(t.scaledTime - t.levelLoadTime);
}
int Time::FrameCount() {
    return E().time_.frameCount;
}
bool Time::InFixedTimeStep() {
    return E().time_.inFixedStep;
}

}  // namespace engine

namespace engine {

DateTime Time::UtcNow() {
    return DateTime(E().GetClock().UtcTicks(), DateTimeKind::Utc);
}
DateTime Time::Now() {
    return UtcNow().ToLocalTime();
}

}  // namespace engine
