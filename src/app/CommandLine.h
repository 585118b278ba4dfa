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

struct WindowSize {
    int width = 1280;
    int height = 720;
};

struct CommandLine {
    // A run nobody watches stops after thirty minutes of game time unless --max-frames says otherwise: a new
    // player's tutorial and first match take about ten.
    static constexpr int kUnwatchedFrameLimit = 60 * 60 * 30;

    std::optional<uint32_t> seed;
    bool realtime = false;
    std::optional<std::string> dataDirectory;  // checked: a build data folder
    std::optional<std::string>
        filesDirectory;  // where the game keeps its save and preferences; made when missing
    std::optional<std::string> backendUrl;  // a running back end; the local one starts in-process without
    std::optional<int> maxFrames;
    cli::LogSettings log;
    // The window: forced off, its size, and a PNG of the last frame (its folder checked).
    bool headless = false;
    WindowSize window;
    std::optional<std::string> screenshot;
    std::vector<std::string> arguments;  // as given, for the game to read
    // --autoplay: automated play, handed to the game as its argument "AutoPlay".
    bool autoplay = false;
    // --minutes N, with --autoplay: the whole game played by automated play's own clicks for N minutes of
    // game time, in place of the scripted road.
    std::optional<int> minutes;
    // --match [SCENE]: unattended matches in the scene instead of the boot road, and how many.
    std::optional<std::string> matchScene;
    int matches = 1;

    // The frames a run gets at most: --max-frames, else none for a window a person plays in, else the
    // unwatched run's limit.
    int FrameLimit(bool personWatching) const;
};

// The build data folder shipped with the program, which --data or the environment may replace.
cli::ShippedFolder GameDataFolder(const engine::AppIdentity& identity);

// The options of courtrover, read into `line`.
cli::OptionParser MakeOptionParser(CommandLine& line);

inline constexpr const char* kDefaultMatchScene = "StadiumTheBlock";

// The arguments with `--match SCENE` written as `--match=SCENE` and a bare `--match` as the default scene's,
// since the scene may be left out.
std::vector<std::string> WithMatchScene(std::vector<std::string> arguments);

}  // namespace courtrover::app
