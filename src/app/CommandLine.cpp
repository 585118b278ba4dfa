#include "app/CommandLine.h"

#include <limits>

#include "cli/Installation.h"
#include "cli/Readers.h"

namespace courtrover::app {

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
    line.log.AddOptions(parser);
    return parser;
}

}  // namespace courtrover::app
