// The courtrover-backend program itself: started as a process, asked over loopback, stopped by a signal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>

#include "kit/ChildProcess.h"

namespace {

namespace fs = std::filesystem;
using testkit::ChildProcess;

// Built next to the test programs.
fs::path ProgramPath() {
    return testkit::ProgramFolder() / "courtrover-backend";
}

class Executable : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(ProgramPath())) GTEST_SKIP() << "courtrover-backend is not built";
    }
};

TEST_F(Executable, ListensOnAFreePortUntilTerminated) {
    ChildProcess program(ProgramPath(), {"--port", "0", "--db", ":memory:"});
    const std::string line = program.FirstLine();
    ASSERT_TRUE(line.starts_with("listening on 127.0.0.1:")) << line;
    const int port = std::stoi(line.substr(line.rfind(':') + 1));
    ASSERT_GT(port, 0);
    {
        httplib::Client client("127.0.0.1", port);
        const auto answer = client.Post("/Client/LoginWithCustomID",
                                        R"({"CustomId":"cli","CreateAccount":true})", "application/json");
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
    }
    program.Signal(SIGTERM);
    EXPECT_EQ(program.Wait(), 0);
}

TEST_F(Executable, RefusesBadOptionsAndBrokenContent) {
    ChildProcess badPort(ProgramPath(), {"--port", "http"});
    EXPECT_THAT(badPort.FirstLine(), testing::HasSubstr("--port: 'http' is not a whole number"));
    EXPECT_EQ(badPort.Wait(), 2);

    const fs::path folder = fs::temp_directory_path() / ("courtrover-cli-" + std::to_string(::getpid()));
    fs::create_directories(folder / "title");
    ChildProcess noContent(ProgramPath(), {"--data", folder.string()});
    EXPECT_THAT(noContent.FirstLine(), testing::HasSubstr("Backend.json: missing"));
    EXPECT_EQ(noContent.Wait(), 1);
    fs::remove_all(folder);
}

}  // namespace
