#pragma once

namespace engine::sdl {

// What SDL starts keeps allocations for the life of the process: D-Bus its connection, Mesa's OpenGL driver
// its one-time state, and the driver is unloaded before the leak check at exit, so its frames have no names
// to tell them from a leak of ours. A process that started SDL therefore skips LeakSanitizer's check at exit;
// every other process (headless runs, the tests that never open SDL) keeps it.
void NoteSdlStarted();

}  // namespace engine::sdl
