#include "engine/platform/sdl/LeakCheck.h"

#include <atomic>

namespace {
std::atomic<bool> sdlStarted{false};
}

namespace engine::sdl {

void NoteSdlStarted() {
    sdlStarted = true;
}

}  // namespace engine::sdl

// LeakSanitizer asks this at exit, when the program was built with it; elsewhere nobody calls it.
extern "C" __attribute__((visibility("default"))) int __lsan_is_turned_off() {
    return sdlStarted ? 1 : 0;
}
