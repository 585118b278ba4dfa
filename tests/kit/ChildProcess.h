#pragma once

// A program started by a test: its standard output and error come through one pipe, which the test reads;
// a program still running when the object goes is killed.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace testkit {

class ChildProcess {
public:
    // A whole run (the tutorial, then a match) takes some 15 s with the sanitizers on a quiet machine and can
    // take twice that while every core runs tests; the time only matters for a program that hangs.
    static constexpr std::chrono::seconds kPatience{120};

    // With `environment`, the program gets exactly those "NAME=value" entries; otherwise the test's.
    ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                 const std::optional<std::vector<std::string>>& environment = std::nullopt);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Reads the output until it holds `text` (true), or until the program closes it or the time is up.
    bool WaitForOutput(std::string_view text, std::chrono::milliseconds patience = kPatience);
    // The output up to its first line break, or all of it once the program closed it.
    std::string FirstLine();
    // Everything the program wrote so far (read to the end by Wait).
    const std::string& Output() const { return output_; }

    // The exit status once the program ends, 128 + the signal when one ended it, -1 when it still runs after
    // the time given.
    int Wait(std::chrono::milliseconds patience = kPatience);
    void Signal(int signal);

private:
    enum class Read { Some, Nothing, Closed };
    // Reads what comes within the time given.
    Read ReadSome(std::chrono::milliseconds patience);

    pid_t pid_ = -1;
    int pipe_ = -1;
    bool closed_ = false;
    bool exited_ = false;
    std::string output_;
};

// The folder of the running test program, where the build puts every program.
std::filesystem::path ProgramFolder();

// The environment of a program started with nothing of the test's: only PATH, and what is given.
std::vector<std::string> BareEnvironment(std::vector<std::string> entries = {});

}  // namespace testkit
