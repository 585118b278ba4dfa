#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "sdk/watchdog/WatcherClass.h"

namespace watchdog_platform {

using Argument = std::variant<int32_t, std::string>;

struct Call {
    std::string method;
    std::vector<Argument> arguments;
    bool operator==(const Call&) const = default;
};

// The phone's watcher of hangs and platform-side exceptions: static methods of its class, and the
// companion module that hands the native hang callback to it.
class PlatformWatcher {
public:
    virtual ~PlatformWatcher() = default;
    // Throws std::runtime_error for a method the class does not have.
    virtual void CallStatic(const std::string& method, const std::vector<Argument>& arguments) = 0;
    virtual void InitANR(HangCallback callback) = 0;
    // The main loop ran a frame; a phone's system sees its main loop itself, a desktop is told.
    virtual void MainLoopRan() {}
};

// The watcher of a desktop: enabled, it sees the main loop stall `t` s (looked at every `i` s) and sends
// SIGQUIT as a phone's system does; its "logQuit" writes the hang report, its "restartActivity" runs the
// program again with its arguments, its "initJUE" turns an uncaught exception into a report. Every call is
// recorded. One may exist at a time: its class is the one the native side finds.
class LocalPlatformWatcher final : public PlatformWatcher {
public:
    LocalPlatformWatcher();
    ~LocalPlatformWatcher() override;
    LocalPlatformWatcher(const LocalPlatformWatcher&) = delete;
    LocalPlatformWatcher& operator=(const LocalPlatformWatcher&) = delete;

    void CallStatic(const std::string& method, const std::vector<Argument>& arguments) override;
    void InitANR(HangCallback callback) override;

    void MainLoopRan() override;
    // What "restartActivity" runs (program, then its arguments); this program with its arguments unless set.
    void SetRestartCommand(std::vector<std::string> command);

    std::vector<Call> Calls() const;
    bool Enabled() const { return watching_.load(); }

    // The mode the companion module hands the hang callback when the watch is set up ("initAnr").
    std::atomic<int32_t> hangMode = 0;

private:
    static void LogQuit();
    [[noreturn]] static void RestartActivity();
    [[noreturn]] static void OnUncaughtException();

    void StartWatch();
    void StopWatch();
    void Watch();
    void WriteReport(const std::string& path, const std::string& title, const std::string& type) const;

    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    HangCallback hangCallback_ = nullptr;
    WatcherClass class_;
    int32_t stallSeconds_ = 8;
    int32_t intervalSeconds_ = 2;
    int32_t exitValue_ = 0;
    int32_t retryCount_ = 0;
    std::string anrPath_;
    std::string version_;
    int32_t exceptionMode_ = 0;
    int32_t exceptionExitValue_ = 0;
    std::string exceptionPath_;
    std::terminate_handler previousTerminate_ = nullptr;
    std::vector<std::string> restartCommand_;
    std::vector<char*> restartArgv_;

    std::atomic<int64_t> lastBeatNs_{0};
    std::atomic<bool> watching_{false};
    std::condition_variable wake_;
    std::thread watcher_;
};

}  // namespace watchdog_platform
