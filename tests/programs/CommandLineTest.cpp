// Both programs read their command lines one way and refuse a wrong option, folder, file or address with its
// name and exit status 2, before they start anything.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ProgramFixture.h"

namespace programs {
namespace {

using testkit::ChildProcess;

class CommandLine : public ProgramFixture {};

// Each row of the table is one real run of a program, checked by its exit status and by what it
// printed. A new option or path rule gets its refusal covered by adding a row.
TEST_F(CommandLine, WrongOptionsAndPathsAreNamedAndEndWithStatusTwo) {
    // Never created, so it serves both as a folder that is not there and as the absent parent of
    // shot.png and state.db.
    const fs::path missing = Temp() / "missing";
    const fs::path file = Temp() / "file";
    // One plain file serves two kinds of row: no folder can be made at it or below it, and its
    // text is not hexadecimal, so it also fails as a key file.
    WriteFile(file, "not a folder");
    // This folder exists but holds only "home" and "file", so it passes as a folder and is refused
    // for lacking resources/ or title/.
    const std::string tmp = Temp().string();
    const struct {
        const char* program;
        // Rows use both spellings, "--seed x" as two arguments and "--max-frames=0" as one, so
        // both ways of giving a value are exercised.
        std::vector<std::string> arguments;
        // NAME=value entries, added to the bare environment for this row alone.
        std::vector<std::string> environment;
        // Looked for as a part of the output, so a row may stop before the message ends, as "is
        // not a whole number from 1 to" does. It starts with the program's name and, where one is
        // at fault, the option or variable.
        std::string problem;
    } cases[] = {
        {"courtrover",
         {"--seed", "x"},
         {},
         "courtrover: --seed: 'x' is not a whole number from 0 to 4294967295"},
        {"courtrover",
         {"--max-frames=0"},
         {},
         "courtrover: --max-frames: '0' is not a whole number from 1 to"},
        {"courtrover", {"--realtime=yes"}, {}, "courtrover: --realtime takes no value"},
        {"courtrover", {"--backend"}, {}, "courtrover: --backend needs a value (URL)"},
        {"courtrover", {"--frames", "3"}, {}, "courtrover: unknown option --frames"},
        {"courtrover", {"-v"}, {}, "courtrover: malformed option '-v'"},
        {"courtrover",
         {"--log-level", "loud"},
         {},
         "courtrover: --log-level: 'loud' is not info, warning or error"},
        {"courtrover",
         {"--data", missing.string()},
         {},
         "courtrover: --data: '" + missing.string() + "' is not a folder"},
        {"courtrover",
         {"--data=" + tmp},
         {},
         "courtrover: --data: '" + tmp + "' is not a build data folder (it has no resources/)"},
        {"courtrover",
         {"--files", (file / "sub").string()},
         {},
         "courtrover: --files: cannot make the folder '" + (file / "sub").string() + "'"},
        {"courtrover",
         {"--backend", "ftp://127.0.0.1:1"},
         {},
         "courtrover: --backend: 'ftp://127.0.0.1:1' is not an http:// or https:// address"},
        {"courtrover",
         {"--backend=http://127.0.0.1:0"},
         {},
         "courtrover: --backend: 'http://127.0.0.1:0' has no port from 1 to 65535"},
        {"courtrover", {"--headless=yes"}, {}, "courtrover: --headless takes no value"},
        {"courtrover",
         {"--window", "0x480"},
         {},
         "courtrover: --window: '0x480' is not a size such as 1280x720 (each side from 1 to 16384)"},
        {"courtrover", {"--window=1280"}, {}, "courtrover: --window: '1280' is not a size such as 1280x720"},
        {"courtrover", {"--window", "640x480x2"}, {}, "courtrover: --window: '640x480x2' is not a size"},
        {"courtrover",
         {"--screenshot", (missing / "shot.png").string()},
         {},
         "courtrover: --screenshot: the folder '" + missing.string() + "' does not exist"},
        {"courtrover",
         {},
         {"COURTROVER_DATA_DIR=" + missing.string()},
         "courtrover: COURTROVER_DATA_DIR: '" + missing.string() + "' is not a folder"},
        {"courtrover",
         {},
         {"COURTROVER_FILES_DIR=" + file.string()},
         "courtrover: COURTROVER_FILES_DIR: cannot make the folder '" + file.string() + "'"},
        {"courtrover",
         {},
         {"COURTROVER_BACKEND_DATA_DIR=" + tmp},
         "courtrover: COURTROVER_BACKEND_DATA_DIR: '" + tmp +
             "' is not a back-end content folder (it has no title/)"},
        {"courtrover",
         {},
         {"COURTROVER_VIDEO_REPORT_KEY_FILE=" + missing.string()},
         "courtrover: COURTROVER_VIDEO_REPORT_KEY_FILE: cannot read '" + missing.string() + "'"},
        {"courtrover",
         {},
         {"COURTROVER_VIDEO_REPORT_KEY_FILE=" + file.string()},
         "courtrover: COURTROVER_VIDEO_REPORT_KEY_FILE: '" + file.string() +
             "' does not hold a key in hexadecimal"},
        {"courtrover-backend",
         {"--video-report-key", file.string()},
         {},
         "courtrover-backend: --video-report-key: '" + file.string() +
             "' does not hold a key in hexadecimal"},
        {"courtrover-backend",
         {},
         {"COURTROVER_VIDEO_REPORT_KEY_FILE=" + missing.string()},
         "courtrover-backend: COURTROVER_VIDEO_REPORT_KEY_FILE: cannot read '" + missing.string() + "'"},
        {"courtrover-backend",
         {"--port", "70000"},
         {},
         "courtrover-backend: --port: '70000' is not a whole number from 0 to 65535"},
        {"courtrover-backend", {"--port"}, {}, "courtrover-backend: --port needs a value (N)"},
        {"courtrover-backend",
         {"--db", (missing / "state.db").string()},
         {},
         "courtrover-backend: --db: the folder '" + missing.string() + "' does not exist"},
        {"courtrover-backend",
         {"--data=" + tmp},
         {},
         "courtrover-backend: --data: '" + tmp + "' is not a back-end content folder (it has no title/)"},
        {"courtrover-backend", {"--log-requests=1"}, {}, "courtrover-backend: --log-requests takes no value"},
        {"courtrover-backend", {"--bogus"}, {}, "courtrover-backend: unknown option --bogus"},
        {"courtrover-backend", {"stray"}, {}, "courtrover-backend: unexpected argument 'stray'"},
        {"courtrover-backend",
         {},
         {"COURTROVER_BACKEND_DATA_DIR=" + missing.string()},
         "courtrover-backend: COURTROVER_BACKEND_DATA_DIR: '" + missing.string() + "' is not a folder"},
    };
    for (const auto& c : cases) {
        // The expectations below do not stop the loop, so several rows can fail in one run; the
        // trace tells which program, arguments and environment each failure belongs to.
        SCOPED_TRACE(std::string(c.program) + " " + testing::PrintToString(c.arguments) + " " +
                     testing::PrintToString(c.environment));
        // The bare environment matters here: a COURTROVER_ variable set in the tester's shell
        // could otherwise bring a different refusal than the one the row expects.
        ChildProcess program(Program(c.program), c.arguments, Environment(c.environment));
        // Waiting comes first, so that the two checks for absent text below speak for the whole
        // run and not for its beginning.
        EXPECT_EQ(program.Wait(), 2);
        EXPECT_THAT(program.Output(), testing::HasSubstr(c.problem));
        // Status 2 alone would not show that the refusal came before the start, so the lines a
        // started program prints must be missing too. Both are checked for either program.
        EXPECT_THAT(program.Output(), testing::Not(testing::HasSubstr("listening on")));
        EXPECT_THAT(program.Output(), testing::Not(testing::HasSubstr("engine started")));
    }
    // All rows share this one HOME, so a single check after the loop covers every run. FilesUnder
    // lists files and not folders, and the test's own "file" lies beside HOME, not in it.
    EXPECT_THAT(FilesUnder(Home()), testing::IsEmpty()) << "nothing started, nothing written";
}

TEST_F(CommandLine, BothProgramsAnswerHelpAndVersionAlike) {
    // One slot for each name in the loop below; a third program would need a larger array.
    std::string versions[2];
    int i = 0;
    for (const char* name : {"courtrover", "courtrover-backend"}) {
        SCOPED_TRACE(name);
        ChildProcess help(Program(name), {"--help"}, Environment());
        EXPECT_EQ(help.Wait(), 0);
        // The line break is part of the expected text, so the usage line must come first and end
        // right after "[options]".
        EXPECT_THAT(help.Output(), testing::StartsWith("usage: " + std::string(name) + " [options]\n"));
        // The options both programs must list; those of one program alone have tests of their own
        // below.
        for (const char* option : {"--data DIR", "--log-level LEVEL", "--log-time", "--help", "--version"})
            EXPECT_THAT(help.Output(), testing::HasSubstr(option));

        ChildProcess version(Program(name), {"--version"}, Environment());
        EXPECT_EQ(version.Wait(), 0);
        // The pattern must match the whole output: "courtrover 1.2.3" and a line break pass, while
        // "courtrover 1.2" or any further line fails.
        EXPECT_THAT(version.Output(),
                    testing::MatchesRegex(std::string(name) + " [0-9]+\\.[0-9]+\\.[0-9]+\n"));
        // Cuts the program's name off at the first space, which neither name contains: "courtrover
        // 1.2.3" leaves " 1.2.3", so the two outputs can be compared although the names differ.
        versions[i++] = version.Output().substr(version.Output().find(' '));
    }
    EXPECT_EQ(versions[0], versions[1]) << "one build, one version";
}

TEST_F(CommandLine, TheGameListsItsWindowOptionsWithTheOthers) {
    ChildProcess help(Program("courtrover"), {"--help"}, Environment());
    EXPECT_EQ(help.Wait(), 0);
    // The two spaces before and the one after tie each text to an entry of the option list, so
    // that a mere mention of the option inside a sentence is less likely to satisfy the check.
    for (const char* option : {"  --headless ", "  --window WxH ", "  --screenshot FILE "})
        EXPECT_THAT(help.Output(), testing::HasSubstr(option));
}

TEST_F(CommandLine, TheBackEndListsItsDevelopmentSwitchForUnattendedClients) {
    ChildProcess help(Program("courtrover-backend"), {"--help"}, Environment());
    EXPECT_EQ(help.Wait(), 0);
    // The line break and two spaces hold the switch to the start of its own line, while " +" takes
    // any amount of padding, so realigning the help's columns does not break the test. The
    // description must begin with these words.
    EXPECT_THAT(help.Output(),
                testing::ContainsRegex("\n  --unattended-clients +for development, off by default"));
}

}  // namespace
}  // namespace programs
