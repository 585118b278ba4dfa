#include "app/CommandLine.h"

#include <charconv>

namespace courtrover::app {

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// "1280x720": two positive whole numbers with an x between.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    return x != std::string::npos && ParseNumber(text.substr(0, x), width) &&
           ParseNumber(text.substr(x + 1), height) && width > 0 && height > 0;
}
}  // namespace

const char* Usage() {
    return "usage: courtrover [--seed N] [--realtime] [--data DIR] [--files DIR] [--backend URL]\n"
           "                  [--max-frames N] [--headless] [--window WxH] [--screenshot FILE]\n"
           "  --seed N        fix every random draw\n"
           "  --realtime      run frames at real time instead of as fast as possible\n"
           "  --data DIR      the build data folder\n"
           "  --files DIR     the folder of the save and preferences\n"
           "  --backend URL   talk to this back end instead of starting the local one\n"
           "  --max-frames N  stop after N frames at the latest\n"
           "  --headless      no window, even where a display is present\n"
           "  --window WxH    the window's size in pixels (1280x720)\n"
           "  --screenshot FILE  write the last frame as a PNG (drawn off-screen without a display)\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& arguments, std::string& error) {
    CommandLine line;
    line.arguments = arguments;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--realtime") {
            line.realtime = true;
        } else if (argument == "--seed") {
            const std::string* text = value();
            uint32_t seed = 0;
            if (!text || !ParseNumber(*text, seed)) {
                if (error.empty()) error = "--seed takes a whole number";
                return std::nullopt;
            }
            line.seed = seed;
        } else if (argument == "--max-frames") {
            const std::string* text = value();
            int frames = 0;
            if (!text || !ParseNumber(*text, frames) || frames <= 0) {
                if (error.empty()) error = "--max-frames takes a positive whole number";
                return std::nullopt;
            }
            line.maxFrames = frames;
            line.maxFramesGiven = true;
        } else if (argument == "--headless") {
            line.headless = true;
        } else if (argument == "--window") {
            const std::string* text = value();
            if (!text || !ParseSize(*text, line.windowWidth, line.windowHeight)) {
                if (error.empty()) error = "--window takes a size such as 1280x720";
                return std::nullopt;
            }
        } else if (argument == "--screenshot") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            line.screenshot = *text;
        } else if (argument == "--data" || argument == "--files" || argument == "--backend") {
            const std::string* text = value();
            if (!text) return std::nullopt;
            (argument == "--data"    ? line.dataDirectory
             : argument == "--files" ? line.filesDirectory
                                     : line.backendUrl) = *text;
        } else {
            error = "unknown argument " + argument;
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace courtrover::app
