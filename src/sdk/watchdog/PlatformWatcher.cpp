#include "sdk/watchdog/PlatformWatcher.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace watchdog_platform {

namespace {

std::atomic<LocalPlatformWatcher*> current{nullptr};

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int32_t IntAt(const std::vector<Argument>& arguments, size_t at) {
    if (at >= arguments.size() || !std::holds_alternative<int32_t>(arguments[at]))
        throw std::runtime_error("argument " + std::to_string(at) + " is not an integer");
    return std::get<int32_t>(arguments[at]);
}

std::string TextAt(const std::vector<Argument>& arguments, size_t at) {
    if (at >= arguments.size() || !std::holds_alternative<std::string>(arguments[at]))
        throw std::runtime_error("argument " + std::to_string(at) + " is not a text");
    return std::get<std::string>(arguments[at]);
}

std::vector<std::string> ThisProgram() {
    std::vector<std::string> command;
    std::ifstream cmdline("/proc/self/cmdline", std::ios::binary);
    std::string argument;
    while (std::getline(cmdline, argument, '\0'))
        command.push_back(argument);
    if (!command.empty()) command[0] = "/proc/self/exe";
    return command;
}

std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (static_cast<unsigned char>(c) < 0x20) {
            out += ' ';
            continue;
        }
        out += c;
    }
    return out;
}

}  // namespace

LocalPlatformWatcher::LocalPlatformWatcher() {
    class_.logQuit = &LogQuit;
    class_.restartActivity = &RestartActivity;
    SetRestartCommand(ThisProgram());
    lastBeatNs_ = NowNs();
    current = this;
}

LocalPlatformWatcher::~LocalPlatformWatcher() {
    StopWatch();
    LocalPlatformWatcher* self = this;
    if (current.compare_exchange_strong(self, nullptr)) RegisterClass(nullptr);
    if (previousTerminate_) std::set_terminate(previousTerminate_);
}

void LocalPlatformWatcher::SetRestartCommand(std::vector<std::string> command) {
    std::lock_guard lock(mutex_);
    restartCommand_ = std::move(command);
    restartArgv_.clear();
    for (std::string& argument : restartCommand_)
        restartArgv_.push_back(argument.data());
    restartArgv_.push_back(nullptr);
}

void LocalPlatformWatcher::InitANR(HangCallback callback) {
    std::lock_guard lock(mutex_);
    calls_.push_back({"InitANR", {}});
    hangCallback_ = callback;
}

void LocalPlatformWatcher::CallStatic(const std::string& method, const std::vector<Argument>& arguments) {
    HangCallback setUpHang = nullptr;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back({method, arguments});
        if (method == "initUE") {
            RegisterClass(&class_);
        } else if (method == "initAnr") {
            stallSeconds_ = IntAt(arguments, 0);
            intervalSeconds_ = IntAt(arguments, 1);
            exitValue_ = IntAt(arguments, 4);
            retryCount_ = IntAt(arguments, 5);
            anrPath_ = TextAt(arguments, 6);
            version_ = TextAt(arguments, 7);
            setUpHang = hangCallback_;
        } else if (method == "initJUE") {
            exceptionMode_ = IntAt(arguments, 0);
            exceptionExitValue_ = IntAt(arguments, 2);
            retryCount_ = IntAt(arguments, 3);
            exceptionPath_ = TextAt(arguments, 4);
            version_ = TextAt(arguments, 5);
            std::terminate_handler before = std::set_terminate(&OnUncaughtException);
            if (before != &OnUncaughtException) previousTerminate_ = before;
        } else if (method != "enable" && method != "disable" && method != "exit" && method != "createANR" &&
                   method != "throwRuntimeException" && method != "throwNativeException" &&
                   method != "throwBackgroundJavaException" && method != "throwUIThreadJavaException") {
            throw std::runtime_error("the watcher class has no method " + method);
        }
    }
    if (setUpHang) setUpHang(this, hangMode);
    if (method == "enable") StartWatch();
    if (method == "disable" || method == "exit") StopWatch();
}

std::vector<Call> LocalPlatformWatcher::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

void LocalPlatformWatcher::MainLoopRan() {
    lastBeatNs_ = NowNs();
}

void LocalPlatformWatcher::StartWatch() {
    if (watching_.exchange(true)) return;
    lastBeatNs_ = NowNs();
    watcher_ = std::thread([this] { Watch(); });
}

void LocalPlatformWatcher::StopWatch() {
    {
        std::lock_guard lock(mutex_);
        if (!watching_.exchange(false)) return;
    }
    wake_.notify_all();
    if (watcher_.joinable()) watcher_.join();
}

// One SIGQUIT per stall, as the system declares an app not responding once until it answers again.
void LocalPlatformWatcher::Watch() {
    bool declared = false;
    std::unique_lock lock(mutex_);
    while (watching_) {
        const auto interval = std::chrono::seconds(intervalSeconds_ > 0 ? intervalSeconds_ : 1);
        wake_.wait_for(lock, interval, [this] { return !watching_.load(); });
        if (!watching_) break;
        const int64_t stalledNs = NowNs() - lastBeatNs_;
        const bool stalled = stalledNs >= int64_t{stallSeconds_} * 1000 * 1000 * 1000;
        if (stalled && !declared) kill(getpid(), SIGQUIT);
        declared = stalled;
    }
}

void LocalPlatformWatcher::WriteReport(const std::string& path, const std::string& title,
                                       const std::string& type) const {
    if (path.empty()) return;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << R"({"title":")" << title << R"(","ver":")" << Escaped(version_) << R"(","device":"X","retry":)"
        << retryCount_ << R"(,"cpu":"X","type":")" << Escaped(type) << R"("})";
}

void LocalPlatformWatcher::LogQuit() {
    LocalPlatformWatcher* self = current;
    if (!self) return;
    std::lock_guard lock(self->mutex_);
    self->calls_.push_back({"logQuit", {}});
    self->WriteReport(self->anrPath_, "ANR Report", "ANR");
}

void LocalPlatformWatcher::RestartActivity() {
    LocalPlatformWatcher* self = current;
    // Called from a crash handler: nothing here may allocate or lock; the arguments were prepared.
    if (self && self->restartArgv_.size() > 1) execv(self->restartArgv_[0], self->restartArgv_.data());
    _exit(0);
}

void LocalPlatformWatcher::OnUncaughtException() {
    LocalPlatformWatcher* self = current;
    std::string what = "unknown";
    if (const std::exception_ptr thrown = std::current_exception()) {
        try {
            std::rethrow_exception(thrown);
        } catch (const std::exception& exception) {
            what = exception.what();
        } catch (...) {
        }
    }
    if (self) {
        int32_t mode = 0;
        int32_t exitValue = 0;
        std::terminate_handler previous = nullptr;
        {
            std::lock_guard lock(self->mutex_);
            self->WriteReport(self->exceptionPath_, "JException Report", what);
            mode = self->exceptionMode_;
            exitValue = self->exceptionExitValue_;
            previous = self->previousTerminate_;
        }
        if (mode == 2 && exitValue > 0) RestartActivity();
        if (mode == 1 && previous) previous();
    }
    _exit(1);
}

}  // namespace watchdog_platform
