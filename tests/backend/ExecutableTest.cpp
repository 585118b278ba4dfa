// The courtrover-backend program itself: started as a process, asked over loopback, stopped by a signal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Built next to the test programs.
fs::path ProgramPath() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "courtrover-backend";
}

class Program {
public:
    explicit Program(std::vector<std::string> arguments) {
        int output[2];
        EXPECT_EQ(::pipe(output), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, output[0]);
        const std::string program = ProgramPath().string();
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (auto& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        EXPECT_EQ(posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(output[1]);
        output_ = output[0];
    }
    ~Program() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(output_);
    }

    // Output up to the first line break, or all of it once the program closed it; at most 5 s.
    std::string FirstLine() {
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pollfd waiting{output_, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0) continue;
            char buffer[256];
            const ssize_t count = ::read(output_, buffer, sizeof buffer);
            if (count <= 0) break;
            text.append(buffer, static_cast<size_t>(count));
        }
        return text.substr(0, text.find('\n'));
    }

    // The exit status, or -1 when the program is still running after 5 s.
    int Wait() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return -1;
    }
    void Signal(int signal) { ::kill(pid_, signal); }

private:
    pid_t pid_ = -1;
    int output_ = -1;
    bool exited_ = false;
};

class Executable : public testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(ProgramPath())) GTEST_SKIP() << "courtrover-backend is not built";
    }
};

TEST_F(Executable, ListensOnAFreePortUntilTerminated) {
    Program program({"--port", "0", "--db", ":memory:"});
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
    Program badPort({"--port", "http"});
    EXPECT_THAT(badPort.FirstLine(), testing::HasSubstr("--port: 'http' is not a whole number"));
    EXPECT_EQ(badPort.Wait(), 2);

    const fs::path folder = fs::temp_directory_path() / ("courtrover-cli-" + std::to_string(::getpid()));
    fs::create_directories(folder / "title");
    Program noContent({"--data", folder.string()});
    EXPECT_THAT(noContent.FirstLine(), testing::HasSubstr("Backend.json: missing"));
    EXPECT_EQ(noContent.Wait(), 1);
    fs::remove_all(folder);
}

}  // namespace
