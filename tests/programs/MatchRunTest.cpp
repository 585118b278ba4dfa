// `courtrover --autoplay --match`: a whole match played unattended, its report on standard output, the same
// lines from the same seed in two runs of the program.

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace programs {
namespace {

class MatchRun : public ProgramFixture {
protected:
    // The report of one run with the seed: its lines beginning "match: ", and the run's exit status.
    std::vector<std::string> Report(const std::string& seed, const std::string& files, int& status) {
        testkit::ChildProcess game(
            Program("courtrover"),
            {"--headless", "--autoplay", "--match", "--seed", seed, "--files", (Temp() / files).string()},
            Environment());
        status = game.Wait(std::chrono::seconds(240));
        std::vector<std::string> lines;
        std::istringstream output(game.Output());
        for (std::string line; std::getline(output, line);) {
            if (line.rfind("match: ", 0) == 0) lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(MatchRun, TwoRunsWithOneSeedPrintTheSameMatch) {
    int first = -1;
    int second = -1;
    const std::vector<std::string> one = Report("6", "one", first);
    const std::vector<std::string> two = Report("6", "two", second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    ASSERT_GT(one.size(), 3u);
    EXPECT_EQ(one.front().rfind("match: P1 00:00 tip-off ", 0), 0u) << one.front();
    bool final = false;
    for (const std::string& line : one)
        final = final || line.rfind("match: final ", 0) == 0;
    EXPECT_TRUE(final);
    EXPECT_EQ(one, two);
}

TEST_F(MatchRun, AWrongNumberOfMatchesStopsTheProgramAtOnce) {
    for (const char* count : {"0", "x"}) {
        testkit::ChildProcess game(Program("courtrover"), {"--match", "--matches", count}, Environment());
        EXPECT_EQ(game.Wait(), 2) << count;
        EXPECT_NE(game.Output().find("--matches"), std::string::npos) << game.Output();
    }
}

}  // namespace
}  // namespace programs
