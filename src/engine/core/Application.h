#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Engine;

// The application around the running engine: quitting, pause and focus, and the command line.
class Application {
public:
    // Asks the run to end: at the end of the frame every component hears OnApplicationQuit.
    static void Quit(int exitCode = 0);
    static bool IsQuitting();
    static bool QuitRequested();
    static int ExitCode();
    static bool IsPaused();
    static bool IsFocused();
    static const std::vector<std::string>& CommandLineArgs();
    static Event<Engine>& LowMemory();
};

}  // namespace engine
