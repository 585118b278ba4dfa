#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace courtrover::app {

struct CommandLine {
    std::optional<uint32_t> seed;
    bool realtime = false;
    std::optional<std::string> dataDirectory;
    std::optional<std::string> filesDirectory;  // where the game keeps its save and preferences
    std::optional<std::string> backendUrl;      // a running back end; the local one starts in-process without
    int maxFrames = 60 * 60 * 10;               // a run that never quits stops after ten minutes of game time
    bool maxFramesGiven = false;                // a window a person plays in has no limit unless one is given
    std::vector<std::string> arguments;         // as given, for the game to read
    bool help = false;
    // The window: forced off, its size, and a PNG of the last frame.
    bool headless = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    std::optional<std::string> screenshot;
};

// Parses the arguments; nothing, with the reason in error, when they are wrong.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error);
const char* Usage();

}  // namespace courtrover::app
