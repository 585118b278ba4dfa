#include "sdk/watchdog/WatcherClass.h"

#include <atomic>
#include <cstring>

namespace watchdog_platform {

namespace {

std::atomic<const WatcherClass*> registered{nullptr};

}  // namespace

void RegisterClass(const WatcherClass* watcherClass) {
    registered.store(watcherClass);
}

const WatcherClass* FindClass(const char* classPath) {
    if (!classPath || std::strcmp(classPath, kWatcherClassPath) != 0) return nullptr;
    return registered.load();
}

}  // namespace watchdog_platform
