/*
 * Starts a program with its standard output and error joined in one pipe, and gathers what it
 * writes in output_. Reading happens only while a caller waits: WaitForOutput, FirstLine and Wait
 * all go through ReadSome, which appends to output_ and sets closed_ at the pipe's end. exited_
 * records that there is no process left to signal or reap, which Signal and the destructor check
 * first.
 */
#include "kit/ChildProcess.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

extern char** environ;

namespace testkit {

namespace {
// The pointers lead into the strings' own buffers, so texts must stay alive and unchanged until
// the spawn. The closing null marks the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}
}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const std::optional<std::vector<std::string>>& environment) {
    int output[2];
    if (::pipe(output) != 0) {
        ADD_FAILURE() << "cannot make a pipe";
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    // The program starts with every signal let through, whatever the test holds back.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    std::vector<std::string> argv{program.string()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // No environment given means the child inherits the test's own; an empty list given means it
    // starts with no variables at all.
    std::vector<std::string> envp = environment.value_or(std::vector<std::string>{});
    auto argvPointers = Pointers(argv);
    auto envpPointers = Pointers(envp);
    const int failure = posix_spawn(&pid_, argv[0].c_str(), &actions, &attributes, argvPointers.data(),
                                    environment ? envpPointers.data() : environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(output[1]);
    pipe_ = output[0];
    // posix_spawn returns the error number itself instead of setting errno.
    if (failure != 0) {
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(failure);
        pid_ = -1;
        exited_ = true;
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !exited_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (pipe_ >= 0) ::close(pipe_);
}

ChildProcess::Read ChildProcess::ReadSome(std::chrono::milliseconds patience) {
    if (closed_) return Read::Closed;
    pollfd waiting{pipe_, POLLIN, 0};
    // A timeout and a failed poll both count as Nothing. A hang-up wakes poll too, and the read of
    // 0 bytes then reports Closed.
    if (::poll(&waiting, 1, static_cast<int>(patience.count())) <= 0) return Read::Nothing;
    char buffer[4096];
    const ssize_t count = ::read(pipe_, buffer, sizeof buffer);
    if (count <= 0) {
        closed_ = true;
        return Read::Closed;
    }
    output_.append(buffer, static_cast<size_t>(count));
    return Read::Some;
}

// Searches everything gathered since the start and consumes nothing, so text that has already come
// is found at once.
bool ChildProcess::WaitForOutput(std::string_view text, std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (output_.find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() >= deadline ||
            ReadSome(std::chrono::milliseconds(20)) == Read::Closed)
            return output_.find(text) != std::string::npos;
    }
    return true;
}

std::string ChildProcess::FirstLine() {
    WaitForOutput("\n");
    // Without a newline, find gives npos and all the output so far is returned.
    return output_.substr(0, output_.find('\n'));
}

// Gives the exit code, or 128 plus the signal's number: a child killed by SIGKILL (9) gives 137.
// -1 means patience ran out.
int ChildProcess::Wait(std::chrono::milliseconds patience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
        // Reading on keeps a talkative program from blocking on a full pipe.
        if (ReadSome(std::chrono::milliseconds(10)) == Read::Closed)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            // Once reaped, the process id may be given to another process, so it must not be
            // signalled again.
            exited_ = true;
            // The child's last words may still be in the pipe; reading stops at its end or after
            // 100 ms of silence.
            while (ReadSome(std::chrono::milliseconds(100)) == Read::Some) {
            }
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
    }
    return -1;
}

void ChildProcess::Signal(int signal) {
    if (pid_ > 0 && !exited_) ::kill(pid_, signal);
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::vector<std::string> BareEnvironment(std::vector<std::string> entries) {
    entries.insert(entries.begin(), "PATH=/usr/local/bin:/usr/bin:/bin");
    return entries;
}

}  // namespace testkit
