// How courtrover shows itself: headless without a display or when asked (SDL never starts), and a screenshot
// drawn off-screen where no display is present.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdint>
#include <fstream>
#include <iterator>

#include "ProgramFixture.h"
#include "kit/CaseNames.h"

namespace programs {
namespace {

using testkit::ChildProcess;

struct HeadlessCase {
    std::vector<std::string> arguments;  // "SHOT" stands for a file in the test's folder
    std::vector<std::string> environment;
    std::string line;
};

class Headless : public ProgramFixture, public testing::WithParamInterface<HeadlessCase> {};

TEST_P(Headless, RunsToItsQuitWithoutOpeningAWindow) {
    const fs::path shot = Temp() / "shot.png";
    std::vector<std::string> arguments = GetParam().arguments;
    for (std::string& argument : arguments)
        if (argument == "SHOT") argument = shot.string();
    arguments.insert(arguments.end(), {"--files", (Temp() / "files").string()});
    ChildProcess game(Program("courtrover"), arguments, Environment(GetParam().environment));
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), testing::HasSubstr("[info] " + GetParam().line + "\n"));
    EXPECT_THAT(game.Output(), testing::HasSubstr("courtrover: engine started on a clock of its own"));
    EXPECT_THAT(game.Output(), testing::HasSubstr("courtrover: quit after"));
    // SDL would fail on a display nobody serves, and say so.
    EXPECT_THAT(game.Output(), testing::Not(testing::HasSubstr("no window")));
    EXPECT_THAT(game.Output(), testing::Not(testing::HasSubstr("drawing in")));
    EXPECT_FALSE(fs::exists(shot)) << "nothing was drawn to take a picture of";
}

const HeadlessCase kHeadlessCases[] = {
    {{}, {}, "courtrover: headless (no display)"},
    {{"--headless"}, {}, "courtrover: headless (--headless)"},
    // A display is named (one that does not exist): --headless keeps SDL from starting at all.
    {{"--headless"}, {"DISPLAY=:65000", "WAYLAND_DISPLAY=nowhere-0"}, "courtrover: headless (--headless)"},
    {{"--headless", "--screenshot", "SHOT"}, {}, "courtrover: headless (--headless)"},
};
INSTANTIATE_TEST_SUITE_P(Runs, Headless, testing::ValuesIn(kHeadlessCases), testkit::CaseIndex());

TEST_F(Headless, AWindowThatCannotBeOpenedLeavesTheRunHeadlessSayingWhy) {
    // A display is named that nobody serves.
    ChildProcess game(Program("courtrover"), {"--files", (Temp() / "files").string()},
                      Environment({"DISPLAY=:65000"}));
    // A run meant for a window keeps the real time: once it goes on headless and has started, it is ended
    // the way a person ends it.
    ASSERT_TRUE(game.WaitForOutput("courtrover: engine started")) << game.Output();
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), testing::HasSubstr("[error] courtrover: no window: "));
    EXPECT_THAT(game.Output(), testing::HasSubstr("[info] courtrover: headless (no window)\n"));
    EXPECT_THAT(game.Output(), testing::HasSubstr("courtrover: quit after"));
}

// The width and height a PNG file's header gives; none when the file is no PNG.
std::optional<std::pair<uint32_t, uint32_t>> PngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    const auto big = [&bytes](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        return value;
    };
    return std::pair{big(16), big(20)};
}

class Screenshot : public ProgramFixture {};

TEST_F(Screenshot, WithoutADisplayTheLastFrameIsDrawnOffScreenAtTheWindowsSize) {
    const fs::path shot = Temp() / "frame.png";
    ChildProcess game(Program("courtrover"),
                      {"--screenshot", shot.string(), "--max-frames", "3", "--window", "64x48", "--files",
                       (Temp() / "files").string()},
                      Environment());
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(),
                testing::HasSubstr("courtrover: drawing in an off-screen 64x48 frame buffer\n"));
    EXPECT_THAT(game.Output(),
                testing::HasSubstr("courtrover: wrote the last frame to " + shot.string() + "\n"));
    EXPECT_EQ(PngSize(shot), (std::pair<uint32_t, uint32_t>{64, 48}));
}

}  // namespace
}  // namespace programs
