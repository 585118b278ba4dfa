// `courtrover --autoplay --minutes N`: automated play clicks through the whole game for N minutes of game
// time and says what it did on standard output, a line beginning "autoplay: " each; two runs with one seed
// from fresh files folders say the same.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace programs {
namespace {

class UnattendedRun : public ProgramFixture {
protected:
    // The "autoplay: " lines of one run with the seed from an empty files folder, and its exit status.
    std::vector<std::string> Said(const std::string& seed, const std::string& minutes, int& status) {
        const fs::path files = Temp() / "files";
        fs::remove_all(files);
        testkit::ChildProcess game(
            Program("courtrover"),
            {"--headless", "--autoplay", "--minutes", minutes, "--seed", seed, "--files", files.string()},
            Environment());
        status = game.Wait(std::chrono::seconds(240));
        std::vector<std::string> lines;
        std::istringstream output(game.Output());
        for (std::string line; std::getline(output, line);) {
            if (line.rfind("autoplay: ", 0) == 0) lines.push_back(line);
            if (line.find("courtrover: the back end's clock starts at ") != std::string::npos)
                clockStart = line.substr(line.rfind(' ') + 1);
        }
        return lines;
    }
    // When the run's back end said its clock starts.
    std::string clockStart;
};

TEST_F(UnattendedRun, TwoRunsWithOneSeedSayTheSame) {
    int first = -1;
    int second = -1;
    const std::vector<std::string> one = Said("3", "10", first);
    const std::vector<std::string> two = Said("3", "10", second);
    EXPECT_EQ(first, 0) << (one.empty() ? "" : one.back());
    EXPECT_EQ(second, 0) << (two.empty() ? "" : two.back());
    // Far enough to mean something: past the tutorial to the main menu, and the summary at the end.
    ASSERT_FALSE(one.empty());
    EXPECT_NE(std::find(one.begin(), one.end(), "autoplay: screen MenuMain"), one.end());
    EXPECT_EQ(one.back().rfind("autoplay: summary: 10 minutes of game time, ", 0), 0u) << one.back();
    EXPECT_EQ(one, two) << FirstDifference(one, two);
    // Whatever the day and hour the run is started at, its back end starts where the game's clock does.
    EXPECT_EQ(clockStart, "2026-01-01T00:00:00Z");
}

}  // namespace
}  // namespace programs
