// The watchdog's native half, each case in a process of its own: a fatal signal leaves one JSON line in the
// crash report file and then ends or restarts the process; the hang hook answers SIGQUIT with "logQuit".

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/data/Json.h"
#include "sdk/watchdog/PlatformWatcher.h"
#include "services/watchdog/native/NightjarNative.h"

namespace {

namespace fs = std::filesystem;

// How a child process ended. Only one of status and signal is filled in; the other keeps its
// default, so a child killed by a signal shows status -1 and cannot pass for a clean exit with 0.
struct Ending {
    bool exited = false;
    int status = -1;
    int signal = 0;
};

// Runs the case in a child; it must end the process itself (a return counts as exit 0).
Ending InChild(const std::function<void()>& run) {
    // The child works on a copy of the memory: handlers, statics and variables it changes do not
    // reach the test process. What a case finds out has to come back through the exit status, the
    // signal or a file.
    const pid_t child = fork();
    if (child == 0) {
        // The sanitizers' own fault handlers stand where the system's default would on a phone.
        for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP})
            ::signal(signal, SIG_DFL);
        run();
        // Leaves without the exit handlers and buffered output inherited from the parent. Without
        // it the child would go on through the rest of the test as a second test runner.
        _exit(0);
    }
    int status = 0;
    // Blocks until the child is gone, so a report read afterwards is no longer being written by
    // it.
    waitpid(child, &status, 0);
    Ending ending;
    ending.exited = WIFEXITED(status);
    // The exit status has a meaning only for a child that exited, and the signal number only for
    // one that was killed.
    if (ending.exited) ending.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) ending.signal = WTERMSIG(status);
    return ending;
}

// Returns the bytes unchanged. A file that cannot be opened reads as an empty string, so a missing
// report fails the text checks instead of stopping the test.
std::string Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Calls itself down to the fault, so that the stack has frames to walk.
[[gnu::noinline]] int FaultAtDepth(volatile int* target, int depth) {
    if (depth == 0) {
        *target = 1;
        return 1;
    }
    // Depth 14 makes 15 nested calls, more than the ten frames the tests ask for at most, so the
    // depth limit is what cuts the stack.
    const int result = FaultAtDepth(target, depth - 1);
    // Work left to do after the call keeps it from becoming a tail call or a loop, which would
    // leave no frames to walk.
    asm volatile("" ::: "memory");
    return result + 1;
}

[[noreturn]] void Segfault() {
    // An address that no mapping holds, so the store itself faults.
    FaultAtDepth(reinterpret_cast<volatile int*>(uintptr_t{16}), 14);
    // No test expects 99, so a store that did not fault shows up as a wrong status.
    _exit(99);
}

// Gives each case a folder of its own and a report path inside it. The crashes happen in children;
// the test process only looks at their ending and at the files they left.
class WatchdogNative : public testing::Test {
protected:
    void SetUp() override {
        // Process id and test name keep test programs running side by side out of each other's
        // files.
        folder =
            fs::path(testing::TempDir()) / ("watchdog-native-" + std::to_string(getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Only the path is set. The file does not exist until a handler writes it, which lets the
        // tests take its absence as "nothing reported".
        report = folder / "ue_1.dat";
    }
    void TearDown() override { fs::remove_all(folder); }

    // A child that crashes with reporting on at the given depth, exit value and retry count.
    Ending CrashWithReporting(int depth, int exitValue, const std::function<void()>& before = {}) {
        // The optional step runs in the child ahead of the installation, so a thread name or a
        // watcher is there when the fault comes. Reporting is switched on after installing,
        // because installing leaves it off.
        return InChild([&] {
            if (before) before();
            InstallUncaughtExceptionHandler(report.c_str(), "123", UEHCallback(), 63, 0);
            SetUncaughtExceptionHandler(true, depth, exitValue, 1, false);
            Segfault();
        });
    }

    fs::path folder;
    fs::path report;
};

// The report as the handler wrote it: one JSON object whose compact form, with the one blank before the
// first frame, is exactly the file's text; each frame "#NN pc 0x<hex> <file>" numbered from 0.
engine::Json ReportOf(const std::string& text) {
    // Text left behind the first object, such as a second report, makes the parse fail, so this
    // also proves that the file holds exactly one report.
    const std::optional<engine::Json> json = engine::ParseJson(text);
    if (!json) {
        ADD_FAILURE() << "no JSON: " << text;
        return {};
    }
    std::string compact = json->dump();
    // The searched text up to the bracket is 13 characters long, so the blank goes between "[" and
    // "{". A report without frames is compared as it is.
    if (const size_t at = compact.find("\"callstack\":[{"); at != std::string::npos)
        compact.insert(at + 13, " ");
    EXPECT_EQ(compact, text);
    int number = 0;
    for (const auto& frame : (*json)["callstack"]) {
        const std::string func = frame.at("func");
        // The precision pads to two digits: 7 gives "#07".
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "#%.2d", number++);
        EXPECT_TRUE(func.starts_with(std::string(prefix) + " pc 0x")) << func;
        // "#00 pc 0x" is nine characters, so the address starts at index 9. In "#00 pc 0x1f2
        // /bin/a" the next blank is at 12 and the address is "1f2".
        const size_t hexEnd = func.find(' ', 9);
        EXPECT_NE(hexEnd, std::string::npos) << func;
        // Without that blank the address has no end to cut at; the frame is already marked as
        // failed, and the next one is checked.
        if (hexEnd == std::string::npos) continue;
        const std::string hex = func.substr(9, hexEnd - 9);
        // Lower-case digits without leading zeros; only the address zero itself may start with 0.
        EXPECT_TRUE(!hex.empty() && hex.find_first_not_of("0123456789abcdef") == std::string::npos &&
                    (hex == "0" || hex[0] != '0'))
            << func;
    }
    return *json;
}

// Keeps the order in which the object holds its members, so comparing the list checks the order as
// well as the names.
std::vector<std::string> Members(const engine::Json& json) {
    std::vector<std::string> names;
    for (const auto& [name, value] : json.items())
        names.push_back(name);
    return names;
}

TEST_F(WatchdogNative, ASegfaultWritesOneLineInTheReportFormatAndExitsWithOne) {
    // An exit value of 0 leaves no restart, so the process ends with 1 after the report.
    const Ending ending = CrashWithReporting(10, 0, [] { pthread_setname_np(pthread_self(), "court main"); });
    EXPECT_TRUE(ending.exited);
    EXPECT_EQ(ending.status, 1);
    const std::string text = Read(report);
    const engine::Json json = ReportOf(text);
    EXPECT_EQ(Members(json), (std::vector<std::string>{"title", "ver", "device", "retry", "cpu", "type",
                                                       "name", "callstack"}));
    EXPECT_TRUE(
        text.starts_with(R"({"title":"UException Report","ver":"123","device":"X","retry":1,"cpu":"X",)"
                         R"("type":"SEGV","name":"court main","callstack":[ {"func":"#00 pc 0x)"))
        << text;
    EXPECT_EQ(json["callstack"].size(), 10u);
    // The fault lies in this test program.
    EXPECT_NE(
        json["callstack"][0]["func"].get<std::string>().find(fs::read_symlink("/proc/self/exe").string()),
        std::string::npos)
        << text;
    // There is no line break even at the end of the file.
    EXPECT_EQ(text.find('\n'), std::string::npos);
}

// The second crash meets the report of the first at the same path. As ReportOf rejects two objects
// in a row, the new report must have replaced the old one.
TEST_F(WatchdogNative, ADepthOfZeroOrLessWritesTheFaultingFrameOnly) {
    for (const int depth : {0, -3}) {
        SCOPED_TRACE(depth);
        ASSERT_EQ(CrashWithReporting(depth, 0).status, 1);
        EXPECT_EQ(ReportOf(Read(report))["callstack"].size(), 1u);
    }
}

// Three endings can be told apart by status: 1 is a crash without a restart, 7 comes from the
// restarted program alone, and 99 would be a fault that did not happen.
TEST_F(WatchdogNative, WithRestartsLeftTheReportIsFollowedByTheRestartOfTheProgram) {
    const Ending ending = CrashWithReporting(10, 1, [] {
        // The platform's watcher restarts "the program" as it is told; the stand-in program ends with 7.
        static watchdog_platform::LocalPlatformWatcher watcher;
        // Static, since the crash comes after this function has returned and the restart still
        // needs the watcher.
        watcher.SetRestartCommand({"/bin/sh", "-c", "exit 7"});
        watcher.CallStatic("initUE", {});
    });
    EXPECT_TRUE(ending.exited);
    EXPECT_EQ(ending.status, 7);
    EXPECT_TRUE(Read(report).starts_with(R"({"title":"UException Report")"));
}

// The same crash as in the test before, but no watcher was set up. The status is then 0 rather
// than 1, and the report has still been written.
TEST_F(WatchdogNative, WithoutAPlatformToRestartThroughTheRestartOnlyEndsTheProcess) {
    const Ending ending = CrashWithReporting(10, 1);
    EXPECT_TRUE(ending.exited);
    EXPECT_EQ(ending.status, 0);
    EXPECT_FALSE(Read(report).empty());
}

TEST_F(WatchdogNative, ReportingOffOrNoSignalSwitchLeavesTheSignalToThePreviousHandler) {
    // Installed but never switched on.
    const auto offAfterInstall = [&] {
        InstallUncaughtExceptionHandler(report.c_str(), "123", UEHCallback(), 63, 0);
        Segfault();
    };
    const auto noSwitch = [&] {
        InstallUncaughtExceptionHandler(report.c_str(), "123", UEHCallback(), 0, 0);
        // Switched on, but the installation was given 0 where the other cases give 63, so no
        // signal is taken over.
        SetUncaughtExceptionHandler(true, 10, 0, 1, false);
        Segfault();
    };
    // Installing again switches reporting off until the next switch-on.
    const auto reinstalled = [&] {
        InstallUncaughtExceptionHandler(report.c_str(), "123", UEHCallback(), 63, 0);
        SetUncaughtExceptionHandler(true, 10, 0, 1, false);
        InstallUncaughtExceptionHandler(report.c_str(), "123", UEHCallback(), 63, 1);
        Segfault();
    };
    // Each lambda has a type of its own; the list needs one common type.
    for (const auto& run : {std::function<void()>(offAfterInstall), std::function<void()>(noSwitch),
                            std::function<void()>(reinstalled)}) {
        const Ending ending = InChild(run);
        EXPECT_FALSE(ending.exited);
        // The previous handler is the system default that InChild put back, so the child dies of
        // the signal itself instead of exiting.
        EXPECT_EQ(ending.signal, SIGSEGV);
        EXPECT_FALSE(fs::exists(report));
    }
}

// The second installation brings another path and version, and neither takes effect: the report
// has version 123 and lies at the first path. The last argument of the switch-on adds the "onexit"
// member, which the other reports lack.
TEST_F(WatchdogNative, TheOnExitMarkStandsBetweenDeviceAndRetryAndTheFirstPathIsKept) {
    const fs::path second = folder / "ue_2.dat";
    const Ending ending = InChild([&] {
        InstallUncaughtExceptionHandler(report.c_str(), "123", UEHCallback(), 63, 0);
        InstallUncaughtExceptionHandler(second.c_str(), "456", UEHCallback(), 63, 1);
        SetUncaughtExceptionHandler(true, 1, 0, 0, true);
        raise(SIGABRT);
    });
    EXPECT_EQ(ending.status, 1);
    EXPECT_FALSE(fs::exists(second));
    EXPECT_TRUE(Read(report).starts_with(
        R"({"title":"UException Report","ver":"123","device":"X","onexit":true,"retry":0,"cpu":"X","type":"ABRT",)"))
        << Read(report);
}

// The name holds a quote, a backslash and a tab. ReportOf compares the file with the parser's own
// output, so the escapes must also be spelled the way that output spells them.
TEST_F(WatchdogNative, AQuotedThreadNameAndPathStillMakeValidJson) {
    const Ending ending = CrashWithReporting(3, 0, [] { pthread_setname_np(pthread_self(), "a\"b\\c\td"); });
    ASSERT_EQ(ending.status, 1);
    const engine::Json json = ReportOf(Read(report));
    EXPECT_EQ(json["name"], "a\"b\\c\td");
    EXPECT_EQ(json["callstack"].size(), 3u);
}

// Either thread may win. If both wrote, the file would not parse as one object, and a mixed name
// would match neither of the two.
TEST_F(WatchdogNative, TwoThreadsFaultingAtOnceLeaveOneReportOfTheFirst) {
    const Ending ending = InChild([&] {
        InstallUncaughtExceptionHandler(report.c_str(), "123", UEHCallback(), 63, 0);
        SetUncaughtExceptionHandler(true, 10, 0, 1, false);
        std::atomic<bool> go = false;
        const auto faulting = [&](const char* name) {
            pthread_setname_np(pthread_self(), name);
            // Both threads wait for the flag so that their faults fall close together; otherwise
            // the first could end the process before the second had started.
            while (!go)
                std::this_thread::yield();
            Segfault();
        };
        std::thread first(faulting, "fault one");
        std::thread second(faulting, "fault two");
        go = true;
        // The joins hold the child here until a handler ends the process; returning would count as
        // exit 0.
        first.join();
        second.join();
    });
    EXPECT_TRUE(ending.exited);
    EXPECT_EQ(ending.status, 1);
    const std::string name = ReportOf(Read(report))["name"];
    EXPECT_TRUE(name == "fault one" || name == "fault two") << name;
}

TEST_F(WatchdogNative, HangModeTwelveCallsLogQuitOnSigquitAndExitsWithOne) {
    const fs::path hangReport = folder / "nr_1.dat";
    const Ending ending = InChild([&] {
        static watchdog_platform::LocalPlatformWatcher watcher;
        watcher.CallStatic("initUE", {});
        // The sixth value comes back as "retry" in the report, the last two are its path and
        // version.
        watcher.CallStatic("initAnr", {4, 2, 0, 10, 0, 3, hangReport.string(), std::string("123")});
        ANRCallback()(nullptr, 12);
        // Sent to the whole process, as the system would send it, not to one chosen thread.
        kill(getpid(), SIGQUIT);
        // The answer does not come from this line of execution, so the child waits for it; 42
        // means that ten seconds passed without one.
        std::this_thread::sleep_for(std::chrono::seconds(10));
        _exit(42);
    });
    EXPECT_TRUE(ending.exited);
    EXPECT_EQ(ending.status, 1);
    // This report has no thread name and no frames, so its whole text is known and can be compared
    // directly.
    EXPECT_EQ(Read(hangReport),
              R"({"title":"ANR Report","ver":"123","device":"X","retry":3,"cpu":"X","type":"ANR"})");
}

TEST_F(WatchdogNative, AStalledMainLoopIsDeclaredNotRespondingAndLeavesAHangReport) {
    const fs::path hangReport = folder / "nr_5.dat";
    const Ending ending = InChild([&] {
        static watchdog_platform::LocalPlatformWatcher watcher;
        watcher.hangMode = 8;
        watcher.InitANR(ANRCallback());
        watcher.CallStatic("initUE", {});
        watcher.CallStatic("initAnr", {1, 1, 0, 10, 0, 0, hangReport.string(), std::string("7")});
        watcher.CallStatic("enable", {15});
        // The main loop runs for a while, then stops answering.
        for (int frame = 0; frame < 30; ++frame) {
            // Thirty rounds of 50 ms give about 1.5 seconds of a loop that answers.
            watcher.MainLoopRan();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // A report at this point means that a running loop was declared hung; 41 tells that apart
        // from a hang that was never noticed.
        if (fs::exists(hangReport)) _exit(41);
        // The sleep is the stall: MainLoopRan() is no longer called, and the watcher has ten
        // seconds to end the process.
        std::this_thread::sleep_for(std::chrono::seconds(10));
        _exit(42);
    });
    EXPECT_TRUE(ending.exited);
    EXPECT_EQ(ending.status, 1);
    EXPECT_TRUE(Read(hangReport).starts_with(R"({"title":"ANR Report","ver":"7")"));
}

TEST_F(WatchdogNative, AnUncaughtExceptionBecomesAReportThenARestartOrTheEarlierEnding) {
    struct ExceptionCase {
        int32_t mode;
        int32_t exitValue;
        bool exited;
        int status;
    };
    // Mode 2 restarts within the budget and ends quietly without one; mode 1 reports and lets it end as
    // before.
    const ExceptionCase cases[] = {{2, 1, true, 7}, {2, 0, true, 1}, {1, 1, false, 0}};
    for (const ExceptionCase& exceptionCase : cases) {
        // Shows mode and exit value as two digits, such as 21 for mode 2 with one restart.
        SCOPED_TRACE(exceptionCase.mode * 10 + exceptionCase.exitValue);
        // Otherwise a row that wrote nothing would pass on the report of the row before.
        fs::remove(report);
        const Ending ending = InChild([&] {
            static watchdog_platform::LocalPlatformWatcher watcher;
            watcher.SetRestartCommand({"/bin/sh", "-c", "exit 7"});
            watcher.CallStatic("initUE", {});
            watcher.CallStatic("initJUE", {exceptionCase.mode, 10, exceptionCase.exitValue, 2,
                                           report.string(), std::string("123")});
            // An exception that leaves a thread's function ends the whole program through
            // std::terminate; it cannot be caught at the join.
            std::thread([] { throw std::runtime_error("no \"court\" left"); }).join();
        });
        EXPECT_EQ(ending.exited, exceptionCase.exited);
        // The last row is killed by the abort, so its status of 0 is not compared; SIGABRT is
        // expected instead.
        EXPECT_EQ(ending.exited ? ending.status : ending.signal,
                  ending.exited ? exceptionCase.status : SIGABRT);
        // The exception's own message stands as the type, with its quotes escaped, and it is the
        // same whichever way the process ends.
        EXPECT_EQ(Read(report),
                  R"({"title":"JException Report","ver":"123","device":"X","retry":2,"cpu":"X",)"
                  R"("type":"no \"court\" left"})");
    }
}

}  // namespace
