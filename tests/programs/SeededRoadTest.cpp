// `courtrover --headless --seed N`: the whole road a new device takes (sign-in, tutorial, match-making, the
// match, the result, the main menu) played twice from fresh files folders says the same at every step and
// ends the same.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramFixture.h"

namespace programs {
namespace {

std::string WithoutPort(std::string line) {
    const std::string host = "127.0.0.1:";
    const size_t at = line.find(host);
    if (at == std::string::npos) return line;
    const size_t digits = at + host.size();
    const size_t end = line.find_first_not_of("0123456789", digits);
    return line.replace(digits, (end == std::string::npos ? line.size() : end) - digits, "PORT");
}

// The analytics client logs from its timer and sender threads, whose moments no seed fixes: its lines are
// not the road's.
bool FromTheAnalyticsThreads(const std::string& line) {
    return line.find("] Meridian: ") != std::string::npos;
}

class SeededRoad : public ProgramFixture {
protected:
    // The log of one run with the seed from an empty files folder, a line each, without the analytics
    // client's. The back end's port is the system's pick for each run, so it reads as PORT.
    std::vector<std::string> Road(const std::string& seed, int& status) {
        const fs::path files = Temp() / "files";
        fs::remove_all(files);
        testkit::ChildProcess game(Program("courtrover"),
                                   {"--headless", "--files", files.string(), "--seed", seed}, Environment());
        status = game.Wait(std::chrono::seconds(240));
        std::vector<std::string> lines;
        std::istringstream output(game.Output());
        for (std::string line; std::getline(output, line);) {
            if (line.find("[error]") != std::string::npos) errors.push_back(line);
            if (!FromTheAnalyticsThreads(line)) lines.push_back(WithoutPort(line));
        }
        return lines;
    }
    // Every error line of the runs, the analytics client's among them.
    std::vector<std::string> errors;
};

TEST_F(SeededRoad, TwoRunsWithOneSeedSayTheSameAtEveryStepAndEndTheSame) {
    int first = -1;
    int second = -1;
    const std::vector<std::string> one = Road("2", first);
    const std::vector<std::string> two = Road("2", second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    // The road went the whole way: the tutorial, a match against an opponent, its result, the main menu.
    const auto said = [&](const std::string& text) { return testing::Contains(testing::HasSubstr(text)); };
    EXPECT_THAT(one, said("courtrover: the tutorial is over"));
    EXPECT_THAT(one, said("courtrover: match-making: found "));
    EXPECT_THAT(one, said("courtrover: the result: "));
    EXPECT_THAT(one, said("courtrover: the main menu's popup queue shows "));
    EXPECT_THAT(one, said("courtrover: quit after "));
    EXPECT_EQ(one, two) << FirstDifference(one, two);
    // A seeded run sends no analytics, so its analytics client is never set up and reports no failure.
    EXPECT_THAT(errors, testing::IsEmpty());
}

}  // namespace
}  // namespace programs
