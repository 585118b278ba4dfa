// The programs as a person runs them: from a copy of the build folder, stopped with Ctrl-C or SIGTERM.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "ProgramFixture.h"
#include "framework/GameEngineBuildSettings.h"
#include "framework/GameEnginePropertyList.h"
#include "framework/GameEngineStorage.h"

namespace programs {
namespace {

using testkit::ChildProcess;

// The save a run left in a files folder, read with the build's key.
std::optional<courtrover::GameEnginePropertyList> ReadSave(const fs::path& filesFolder) {
    const auto settings = courtrover::GameEngineBuildSettings::getTemplate();
    const auto* configuration = settings ? settings->GetActiveConfiguration() : nullptr;
    if (!configuration) {
        ADD_FAILURE() << "the build settings have no active configuration";
        return std::nullopt;
    }
    courtrover::GameEnginePropertyList save;
    if (!save.LoadFromFile((filesFolder / courtrover::GameEngineStorage::kStorageFileName).string(),
                           configuration->saveFileKey))
        return std::nullopt;
    return save;
}

class Run : public ProgramFixture {};

TEST_F(Run, FromACopyOfTheBuildFolderElsewhereWithItsOwnData) {
    const fs::path copy = Temp() / "copy";
    fs::create_directories(copy / "bin");
    // The programs are large with the sanitizers in: a second name for the same file, where the file system
    // allows it, runs from the new place as a copy does.
    for (const char* name : {"courtrover", "courtrover-backend"}) {
        std::error_code error;
        fs::create_hard_link(Program(name), copy / "bin" / name, error);
        if (error) fs::copy_file(Program(name), copy / "bin" / name);
    }
    fs::copy(testkit::ProgramFolder() / ".." / "share", copy / "share", fs::copy_options::recursive);

    ChildProcess game(copy / "bin" / "courtrover", {}, Environment());
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(),
                testing::HasSubstr("build data in " + (copy / "share/courtrover/data").string()));
    EXPECT_THAT(game.Output(),
                testing::HasSubstr("back-end content in " + (copy / "share/courtrover/backend").string()));
    // Without a files folder named, the save goes to the player's own data folder.
    const fs::path playerFolder = Home() / ".local/share/courtrover";
    EXPECT_THAT(game.Output(), testing::HasSubstr("save and preferences in " + playerFolder.string()));
    EXPECT_TRUE(ReadSave(playerFolder).has_value());

    ChildProcess backend(copy / "bin" / "courtrover-backend", {}, Environment());
    EXPECT_THAT(backend.FirstLine(), testing::StartsWith("listening on 127.0.0.1:"));
    backend.Signal(SIGTERM);
    EXPECT_EQ(backend.Wait(), 0) << backend.Output();
}

// A new guest is routed to the tutorial, whose drills the device plays; its last dialog is pressed, the main
// menu sends him on to his first match, which the device plays to the result screen, and its button leads
// back to the main menu, whose popup queue's decision ends the run.
TEST_F(Run, AFreshDeviceSignsInAsANewGuestPlaysTheTutorialAndAMatchAndReachesTheMainMenu) {
    const fs::path files = Temp() / "files";
    ChildProcess game(Program("courtrover"), {"--files", files.string()}, Environment());
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    const std::string& output = game.Output();
    EXPECT_THAT(output, testing::HasSubstr("MenuLoading: the login failed: User not found (1001)"));
    EXPECT_THAT(output, testing::HasSubstr("courtrover: a new device: pressing \"PLAY AS GUEST\""));
    EXPECT_THAT(output, testing::HasSubstr("MenuLoading: signed in as Guest_"));
    EXPECT_THAT(output, testing::HasSubstr("courtrover: the privacy policy asks: pressing \"ACCEPT\""));
    EXPECT_THAT(output, testing::HasSubstr("[info] MenuLoading: route Tutorial\n"));
    const std::vector<std::string> inOrder{
        "courtrover: the tutorial starts in StadiumTheBlock",
        "courtrover: the tutorial says \"WELL DONE!",
        "courtrover: the tutorial is over; back to the menus",
        "courtrover: match-making opens",
        "; the entry fee is paid",
        "courtrover: the match starts in StadiumTheBlock; the device plays both teams",
        "courtrover: the result: ",
        "courtrover: the result screen shows its buttons: pressing the one back to the main menu",
        "courtrover: the main menu is open; waiting for its popup queue",
        "courtrover: the main menu's popup queue shows ",
    };
    size_t from = 0;
    for (const std::string& line : inOrder) {
        const size_t at = output.find(line, from);
        ASSERT_NE(at, std::string::npos) << "after offset " << from << ": " << line << "\n" << output;
        from = at + line.size();
    }
}

// The road to a back end of its own process that keeps the players: courtrover-backend with a database file,
// for clients that play unattended faster than real time, and two runs of the game against it. The first
// plays the tutorial and the first match, which the back end pays, and reaches the main menu; the second
// signs the same device in and goes straight to the main menu.
TEST_F(Run, TwoRunsAgainstABackEndOfItsOwnPlayTheFirstMatchOnceAndThenSignInStraightToTheMainMenu) {
    const fs::path files = Temp() / "files";
    ChildProcess backend(Program("courtrover-backend"),
                         {"--port", "0", "--db", (Temp() / "players.db").string(), "--unattended-clients"},
                         Environment());
    const std::string listening = backend.FirstLine();
    ASSERT_THAT(listening, testing::StartsWith("listening on 127.0.0.1:"));
    const std::string url = "http://" + listening.substr(std::string("listening on ").size());
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "the first run" : "the second run");
        ChildProcess game(Program("courtrover"), {"--files", files.string(), "--backend", url},
                          Environment());
        EXPECT_EQ(game.Wait(), 0) << game.Output();
        const std::string& output = game.Output();
        EXPECT_EQ(output.find("route Tutorial") != std::string::npos, first) << output;
        EXPECT_EQ(output.find("route MenuMain") != std::string::npos, !first) << output;
        const bool paid = testing::Value(
            output, testing::ContainsRegex("courtrover: the result: (won|lost) [0-9]+:[0-9]+, \\+[1-9]"));
        EXPECT_EQ(paid, first) << output;
        EXPECT_THAT(output, testing::HasSubstr("courtrover: the main menu's popup queue shows "));
    }
    backend.Signal(SIGTERM);
    EXPECT_EQ(backend.Wait(), 0) << backend.Output();
}

class StopSignal : public ProgramFixture, public testing::WithParamInterface<int> {
protected:
    std::string Name() const { return GetParam() == SIGINT ? "SIGINT" : "SIGTERM"; }
};

TEST_P(StopSignal, QuitsTheGameThroughItsQuitWithTheSaveWrittenAndTheBackEndStopped) {
    const fs::path files = Temp() / "files";
    // At real time the login takes a while before the run ends by itself: the signal comes first.
    ChildProcess game(Program("courtrover"), {"--realtime", "--files", files.string()}, Environment());
    ASSERT_TRUE(game.WaitForOutput("courtrover: engine started")) << game.Output();
    game.Signal(GetParam());
    EXPECT_EQ(game.Wait(), 0) << game.Output();

    const std::string& output = game.Output();
    EXPECT_THAT(output, testing::HasSubstr("[info] courtrover: " + Name() + " received; quitting\n"));
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("the main menu's popup queue shows ")))
        << "the signal ended the run";
    EXPECT_THAT(output, testing::HasSubstr("courtrover: quit after"));
    EXPECT_THAT(output, testing::EndsWith("[info] courtrover: local back end stopped\n"));
    const auto save = ReadSave(files);
    ASSERT_TRUE(save.has_value()) << "the save was written";
    EXPECT_TRUE(save->ContainsKey(courtrover::GameEngineStorage::kPlayTimeSeconds))
        << "the quit's own save records the played time";
}

TEST_P(StopSignal, StopsTheBackEnd) {
    ChildProcess backend(Program("courtrover-backend"), {"--port", "0"}, Environment());
    ASSERT_THAT(backend.FirstLine(), testing::StartsWith("listening on 127.0.0.1:"));
    backend.Signal(GetParam());
    EXPECT_EQ(backend.Wait(), 0);
    EXPECT_THAT(backend.Output(),
                testing::EndsWith("[info] courtrover-backend: " + Name() + " received; stopping\n"));
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignal, testing::Values(SIGINT, SIGTERM),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == SIGINT ? std::string("Interrupt")
                                                         : std::string("Terminate");
                         });

}  // namespace
}  // namespace programs
