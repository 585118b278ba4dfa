/*
 * Turns the program's command line into a filled CommandLine and holds a few rules about its
 * values. MakeOptionParser declares each option together with the reader that checks its text and
 * the member it writes to. WithMatchScene rewrites the raw arguments so that `--match` may stand
 * without a scene, and has to run before the parser sees them. The readers keep references into
 * the CommandLine, so it must outlive the parser.
 */
#include "app/CommandLine.h"

#include <limits>
#include <string>
#include <vector>

#include "cli/Installation.h"
#include "cli/Readers.h"

namespace courtrover::app {

namespace {
constexpr int64_t kLargestWindowSide = 16384;
// A frame count of whole minutes must fit the frame limit.
constexpr int kLongestAutoplayMinutes = 100000;

// "1280x720": two whole numbers from 1 with an x between.
cli::OptionParser::Reader ReadWindowSize(WindowSize& target) {
    // Splits at the first x: for 1280x720 that is position 4, giving 1280 and 720. The search for
    // x is tested first, because with no x both substr calls would yield the whole text. A
    // ReadWholeNumber result that tests true is a problem, and the target is written only when
    // both sides pass.
    return [&target](const std::string& text) -> cli::Problem {
        const size_t x = text.find('x');
        int64_t width = 0;
        int64_t height = 0;
        if (x == std::string::npos || cli::ReadWholeNumber(text.substr(0, x), 1, kLargestWindowSide, width) ||
            cli::ReadWholeNumber(text.substr(x + 1), 1, kLargestWindowSide, height))
            return "'" + text + "' is not a size such as 1280x720 (each side from 1 to " +
                   std::to_string(kLargestWindowSide) + ")";
        target = {static_cast<int>(width), static_cast<int>(height)};
        return std::nullopt;
    };
}
}  // namespace

// A given `--max-frames` wins over both cases. Without it, a watched run is in practice endless,
// while an unwatched one needs an end of its own.
int CommandLine::FrameLimit(bool personWatching) const {
    if (maxFrames) return *maxFrames;
    return personWatching ? std::numeric_limits<int>::max() : kUnwatchedFrameLimit;
}

// The option name has to stay equal to the one MakeOptionParser declares for the data folder.
cli::ShippedFolder GameDataFolder(const engine::AppIdentity& identity) {
    return {.name = "data",
            .marker = "resources",
            .kind = "a build data folder",
            .variable = identity.dataFolderVariable,
            .option = "--data"};
}

cli::OptionParser MakeOptionParser(CommandLine& line) {
    cli::OptionParser parser("courtrover", cli::Installation::Version(), "[options]");
    parser.Value("seed", "N", "fix every random draw",
                 cli::WholeNumber(line.seed, uint32_t{0}, std::numeric_limits<uint32_t>::max()));
    parser.Flag("realtime", "run frames at real time instead of as fast as possible", line.realtime);
    parser.Value("data", "DIR", "the build data folder",
                 cli::Text(line.dataDirectory, [](const std::string& folder) {
                     // The names of the variables do not matter to the check.
                     return GameDataFolder({}).Check(folder);
                 }));
    parser.Value("files", "DIR", "the folder of the save and preferences (made when missing)",
                 cli::Text(line.filesDirectory,
                           [](const std::string& folder) { return cli::CheckWritableFolder(folder); }));
    parser.Value("backend", "URL", "talk to the back end at URL instead of starting the local one",
                 cli::Text(line.backendUrl, cli::CheckHttpAddress));
    parser.Value("max-frames", "N", "stop after N frames at the latest",
                 cli::WholeNumber(line.maxFrames, 1, std::numeric_limits<int>::max()));
    parser.Flag("headless", "no window, even where a display is present", line.headless);
    parser.Value("window", "WxH", "the window's size in pixels (1280x720)", ReadWindowSize(line.window));
    parser.Value("screenshot", "FILE", "write the last frame as a PNG (drawn off-screen without a display)",
                 cli::Text(line.screenshot,
                           [](const std::string& file) { return cli::CheckFileInExistingFolder(file); }));
    parser.Flag("autoplay", "automated play (not in Production builds)", line.autoplay);
    parser.Value("minutes", "N",
                 "with --autoplay: automated play clicks through the whole game for N minutes",
                 cli::WholeNumber(line.minutes, 1, kLongestAutoplayMinutes));
    parser.Value("match", "SCENE",
                 "play unattended matches in the stadium scene (StadiumTheBlock) and print what happens",
                 [&line](const std::string& scene) -> cli::Problem {
                     // A bare option is already given the default scene by WithMatchScene; an
                     // empty text can still get here from `--match=`.
                     if (scene.empty())
                         return std::string("a scene name, or nothing for ") + kDefaultMatchScene;
                     line.matchScene = scene;
                     return std::nullopt;
                 });
    parser.Value("matches", "N", "the number of matches of --match (1)",
                 [&line](const std::string& text) -> cli::Problem {
                     int64_t count = 0;
                     if (cli::ReadWholeNumber(text, 1, 10000, count))
                         return "'" + text + "' is not a number of matches from 1 to 10000";
                     line.matches = static_cast<int>(count);
                     return std::nullopt;
                 });
    line.log.AddOptions(parser);
    return parser;
}

// `--match Park --headless` becomes `--match=Park --headless`, while `--match --headless` gets the
// default scene and keeps `--headless`. Only a following argument that starts with two dashes
// counts as an option, so `-x` would be taken as a scene. An already joined `--match=Park` passes
// unchanged.
std::vector<std::string> WithMatchScene(std::vector<std::string> arguments) {
    std::vector<std::string> written;
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != "--match") {
            written.push_back(arguments[i]);
        } else if (i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0) {
            // The increment consumes the scene, so it is not copied a second time.
            written.push_back("--match=" + arguments[++i]);
        } else {
            written.push_back("--match=" + std::string(kDefaultMatchScene));
        }
    }
    return written;
}

}  // namespace courtrover::app
