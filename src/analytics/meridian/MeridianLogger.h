#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace Tallpine {

// The analytics client's log. Lines go to the platform log under "Meridian" and to the listeners of their
// level; verbose lines (bodies, events) only while ShowVerboseLogs is on.
class MeridianLogger {
public:
    using Listener = std::function<void(const std::string&)>;

    static MeridianLogger& Instance();

    void Info(std::string_view line, bool verbose = false);
    void Warning(std::string_view line);
    void Error(std::string_view line);

    void SetInfoListener(Listener listener);
    void SetWarningListener(Listener listener);
    void SetErrorListener(Listener listener);

    std::atomic<bool> LogErrors{true};
    std::atomic<bool> LogWarnings{true};
    std::atomic<bool> LogInfo{true};
    std::atomic<bool> UsePlatformLog{true};
    std::atomic<bool> ShowVerboseLogs{false};

private:
    enum class Level { Info, Warning, Error };
    void Write(Level level, std::string_view line);

    std::mutex listenersMutex_;
    Listener onInfo_;
    Listener onWarning_;
    Listener onError_;
};

// The text as a log may show it: the values of "receipt", "signed_receipt" and "device_id" become "***".
std::string RedactSecrets(std::string_view json);

}  // namespace Tallpine
