#pragma once

#include <cstdint>

// The watchdog's native half: crash reports from six fatal signals and the hang hook on SIGQUIT. The
// managed watchdog reaches it only through these C entry points.
extern "C" {

using NightjarCrashCallback = void (*)();
using NightjarHangCallback = void (*)(void* environment, int32_t mode);

// Installs the crash handlers of variant h (0 at boot, 1 after crash reporting installed its own) and
// switches reporting off. The first call's path, version, callback and signal switch are kept.
void InstallUncaughtExceptionHandler(const char* path, const char* version, NightjarCrashCallback callback,
                                     int32_t signalSwitch, int32_t variant);
void SetUncaughtExceptionHandler(bool reporting, int32_t stackDepth, int32_t exitValue, int32_t retryCount,
                                 bool onExit);
// 1: this build is for a 64-bit processor (x86-64 here).
int32_t CPUType();
NightjarHangCallback ANRCallback();
// Restarts the app through the platform side and ends the process; it does not return.
NightjarCrashCallback UEHCallback();
}

namespace nightjar {

// What the crash handler writes for a fatal signal, the walk starting at the frame of `faultPc` (0: at the
// caller's frames). Async-signal-safe.
void WriteCrashReport(const char* path, int signal, uintptr_t faultPc);

}  // namespace nightjar
