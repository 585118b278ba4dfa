// One way of reading both programs' command lines: the forms of an option and the problems named.

#include "cli/OptionParser.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "cli/Readers.h"
#include "kit/CaseNames.h"

namespace {

using courtrover::cli::OptionParser;
using Action = OptionParser::Outcome::Action;

// Parses argument lists into the fields of a Line and checks the outcome's action, its problem
// text and the answer given to the user. MakeParser ties each option to a field of the caller's
// Line, and parsing writes there, so the Line must outlive the use of the parser. The table-driven
// test makes a fresh Line and parser for each case, while the plain tests parse repeatedly with
// one parser and so also show that it can be reused. Respond takes the outcome of a parse and
// turns it into output and an exit code.
struct Line {
    std::optional<uint32_t> seed;
    bool realtime = false;
    std::optional<std::string> name;
};

// The bounds given to the number reader come back in its problem text, which is why the cases
// below expect "from 0 to 4294967295". Help and version are not added here, as the parser brings
// them itself.
OptionParser MakeParser(Line& line) {
    OptionParser parser("prog", "9.8.7", "[options]");
    parser.Value("seed", "N", "the seed",
                 courtrover::cli::WholeNumber(line.seed, uint32_t{0}, std::numeric_limits<uint32_t>::max()));
    parser.Flag("realtime", "at real time", line.realtime);
    parser.Value("name", "TEXT", "a name", courtrover::cli::Text(line.name));
    return parser;
}

// One argument list with the outcome it must give. The problem is compared for the other actions
// too, where it has to be empty.
struct Case {
    std::vector<std::string> arguments;
    Action action;
    std::string problem;  // for Wrong
};

class OptionForms : public testing::TestWithParam<Case> {};

// The parser is a temporary that ends with its statement, while the outcome is kept and read
// afterwards.
TEST_P(OptionForms, AreReadOrNamedAsWrong) {
    const Case& c = GetParam();
    Line line;
    const auto outcome = MakeParser(line).Parse(c.arguments);
    EXPECT_EQ(outcome.action, c.action);
    EXPECT_EQ(outcome.problem, c.problem);
}

// Ends the problem of a malformed option. A well-formed name that no option has, such as --bogus,
// is reported without it.
const char* kMalformedHint = " (options are --name or --name=value)";

// An argument beginning with two dashes is not taken as a value, so "--seed --realtime" lacks one,
// whereas "-1" is taken and then refused by the number reader. 4294967296 is one past the largest
// uint32_t and must be refused, not wrapped to 0. A capital letter makes a name malformed, not
// unknown.
INSTANTIATE_TEST_SUITE_P(
    Parse, OptionForms,
    testing::Values(
        Case{{}, Action::Run, ""}, Case{{"--seed", "7", "--realtime"}, Action::Run, ""},
        Case{{"--help"}, Action::Help, ""}, Case{{"-h"}, Action::Help, ""},
        Case{{"--version"}, Action::Version, ""},
        // Whatever comes first decides.
        Case{{"--seed", "x", "--help"},
             Action::Wrong,
             "--seed: 'x' is not a whole number from 0 to 4294967295"},
        Case{{"--help", "--seed", "x"}, Action::Help, ""},
        Case{{"--seed"}, Action::Wrong, "--seed needs a value (N)"},
        Case{{"--seed="}, Action::Wrong, "--seed needs a value (N)"},
        Case{{"--seed", "--realtime"}, Action::Wrong, "--seed needs a value (N)"},
        Case{{"--seed", "4294967296"},
             Action::Wrong,
             "--seed: '4294967296' is not a whole number from 0 to 4294967295"},
        Case{{"--seed", "-1"}, Action::Wrong, "--seed: '-1' is not a whole number from 0 to 4294967295"},
        Case{{"--seed", "+1"}, Action::Wrong, "--seed: '+1' is not a whole number from 0 to 4294967295"},
        Case{{"--seed", "1 "}, Action::Wrong, "--seed: '1 ' is not a whole number from 0 to 4294967295"},
        Case{{"--realtime=yes"}, Action::Wrong, "--realtime takes no value"},
        Case{{"--help=1"}, Action::Wrong, "--help takes no value"},
        Case{{"--bogus"}, Action::Wrong, "unknown option --bogus"},
        Case{{"--bogus=1"}, Action::Wrong, "unknown option --bogus"},
        Case{{"-x"}, Action::Wrong, std::string("malformed option '-x'") + kMalformedHint},
        Case{{"---seed", "1"}, Action::Wrong, std::string("malformed option '---seed'") + kMalformedHint},
        Case{{"--"}, Action::Wrong, std::string("malformed option '--'") + kMalformedHint},
        Case{{"--=3"}, Action::Wrong, std::string("malformed option '--=3'") + kMalformedHint},
        Case{{"--Seed", "1"}, Action::Wrong, std::string("malformed option '--Seed'") + kMalformedHint},
        Case{{"stray"}, Action::Wrong, "unexpected argument 'stray'"},
        Case{{"--realtime", "stray"}, Action::Wrong, "unexpected argument 'stray'"}),
    testkit::CaseIndex());

TEST(OptionParser, TakesBothFormsAndTheLastOfARepeatedOption) {
    Line line;
    const OptionParser parser = MakeParser(line);
    // In "--name=a=b" the value is everything after the first '=', here "a=b".
    ASSERT_EQ(parser.Parse({"--seed", "7", "--name=a=b", "--realtime"}).action, Action::Run);
    EXPECT_EQ(line.seed, 7u);
    EXPECT_EQ(line.name, "a=b") << "only the first '=' ends the name";
    EXPECT_TRUE(line.realtime);

    // Both forms write to the same field in the order given, so 8 is stored first and then
    // replaced by 9, which also replaces the 7 of the parse before.
    ASSERT_EQ(parser.Parse({"--seed=8", "--seed", "9", "--name", "-"}).action, Action::Run);
    EXPECT_EQ(line.seed, 9u);
    EXPECT_EQ(line.name, "-") << "a lone dash is a value, not an option";
}

TEST(OptionParser, AnswersHelpAndVersionOnStandardOutputAndProblemsOnStandardError) {
    Line line;
    const OptionParser parser = MakeParser(line);

    // Both streams are captured so that text sent to the wrong one shows up. Reading a capture
    // also ends it, hence the new start before each later answer.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(parser.Respond(parser.Parse({"--help"})), 0);
    const std::string usage = testing::internal::GetCapturedStdout();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(usage, parser.Usage());
    // Only the presence of these parts is checked, which leaves the usage text's layout and
    // descriptions free to change.
    for (const char* listed :
         {"usage: prog [options]", "--seed N", "--realtime", "--name TEXT", "--help", "--version"})
        EXPECT_NE(usage.find(listed), std::string::npos) << listed;

    testing::internal::CaptureStdout();
    EXPECT_EQ(parser.Respond(parser.Parse({"--version"})), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "prog 9.8.7\n");

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(parser.Respond(parser.Parse({"--bogus"})), courtrover::cli::kUsageExitCode);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "prog: unknown option --bogus\nRun 'prog --help' for the options.\n");

    // An empty answer means that the program should go on, which differs from 0, where it ends
    // successfully after help or version.
    EXPECT_EQ(parser.Respond(parser.Parse({"--realtime"})), std::nullopt) << "a good line runs";
}

}  // namespace
