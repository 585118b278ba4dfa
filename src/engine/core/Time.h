#pragma once

#include "engine/text/DateTime.h"

namespace engine {

// The frame clock of the running engine. Inside a physics step DeltaTime is the fixed step.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float TimeScale();
    // Negative scales are taken as 0.
    static void SetTimeScale(float scale);
    static float MaximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    // Scaled seconds since start (the fixed time inside a physics step).
    static float ScaledTime();
    static double ScaledTimeAsDouble();
    static float UnscaledTime();
    static float FixedTime();
    static float RealtimeSinceStartup();
    static double RealtimeSinceStartupAsDouble();
    static float TimeSinceLevelLoad();
    static int FrameCount();
    static bool InFixedTimeStep();
    // The wall clock, read through the engine's clock (driven by hand in tests and headless runs).
    static DateTime UtcNow();
    static DateTime Now();
};

}  // namespace engine
