#pragma once

#include <cstdint>

namespace watchdog_platform {

// The platform side's watcher class as the native interface sees it: static methods without arguments,
// callable from any thread (a crash handler included).
using StaticMethod = void (*)();
struct WatcherClass {
    StaticMethod logQuit = nullptr;
    StaticMethod restartActivity = nullptr;
};

inline constexpr const char* kWatcherClassPath = "com/courtrover/watchdog/ANRNightjar";

// The hang callback the companion module calls: the platform's thread environment and a mode value.
using HangCallback = void (*)(void* environment, int32_t mode);

// The platform's class lookup: the watcher registers its class, the native side finds it by path. Lookup is
// lock-free; nothing when no class of that path is registered.
void RegisterClass(const WatcherClass* watcherClass);
const WatcherClass* FindClass(const char* classPath);

}  // namespace watchdog_platform
