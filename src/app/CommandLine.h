#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/Installation.h"
#include "cli/LogLine.h"
#include "cli/OptionParser.h"
#include "engine/core/AppIdentity.h"

namespace courtrover::app {

struct CommandLine {
    std::optional<uint32_t> seed;
    bool realtime = false;
    std::optional<std::string> dataDirectory;  // checked: a build data folder
    std::optional<std::string>
        filesDirectory;  // where the game keeps its save and preferences; made when missing
    std::optional<std::string> backendUrl;  // a running back end; the local one starts in-process without
    int maxFrames = 60 * 60 * 10;           // a run that never quits stops after ten minutes of game time
    cli::LogSettings log;
    std::vector<std::string> arguments;  // as given, for the game to read
};

// The build data folder shipped with the program, which --data or the environment may replace.
cli::ShippedFolder GameDataFolder(const engine::AppIdentity& identity);

// The options of courtrover, read into `line`.
cli::OptionParser MakeOptionParser(CommandLine& line);

}  // namespace courtrover::app
