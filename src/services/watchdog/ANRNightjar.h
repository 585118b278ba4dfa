#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/watchdog/PlatformWatcher.h"
#include "services/watchdog/ANRConfig.h"
#include "services/watchdog/native/NightjarNative.h"

namespace courtrover::watchdog {

// The native half's entry points as the watchdog calls them; tests put recorders in their place.
struct NativeInterface {
    decltype(&::InstallUncaughtExceptionHandler) install = &::InstallUncaughtExceptionHandler;
    decltype(&::SetUncaughtExceptionHandler) set = &::SetUncaughtExceptionHandler;
    decltype(&::CPUType) cpuType = &::CPUType;
    decltype(&::ANRCallback) anrCallback = &::ANRCallback;
    decltype(&::UEHCallback) uehCallback = &::UEHCallback;
};

// Where the watchdog tells that an earlier run was terminated; the analytics hub unless set.
using AppTerminatedSink = std::function<void()>;

// The watchdog of hangs, native crashes and platform-side exceptions. Each leaves a report file in the data
// folder; the next run sends the newest of each kind to crash reporting and tells the analytics hub the app
// was terminated. After a fault the app may restart itself, at most `e` runs in a row ("nrCount").
class ANRNightjar {
public:
    static constexpr const char* kWatcherClassName = "com.courtrover.watchdog.ANRNightjar";
    static constexpr const char* kConfigKey = "nrConfig";
    static constexpr const char* kCountKey = "nrCount";

    // What a process starts with; its state lives until the process ends.
    struct State {
        std::optional<ANRConfig> config;
        bool hasClass = false;
        bool isANRInit = false;
        bool isUEInit = false;
        int32_t retryCnt = 0;
        int32_t sessionRate = 0;
        int32_t buildID = 0;
        bool hasFBInitCalled = false;
        bool hasLateInitSetup = false;
        bool doLateInitComplete = false;
        bool isOnExit = false;
        bool HasAnrReports = false;
        bool HasUEReports = false;
        bool onExitReport = false;
    };

    // The platform's watcher and the native half for every run.
    static void SetPlatform(std::shared_ptr<watchdog_platform::PlatformWatcher> watcher,
                            NativeInterface native = {}, AppTerminatedSink appTerminated = {});
    // Throws std::runtime_error when no watcher was set: the device has none.
    static watchdog_platform::PlatformWatcher& Watcher();
    static bool HasPlatform();
    // A new process: everything above cleared.
    static void ResetProcessState();
    static const State& Current();

    static void Init();
    static void LateInit(const std::string& configJson);
    static void PostFBInit();
    static void Shutdown();
    // The main loop ran a frame.
    static void Heartbeat();

    static void CreateANR();
    static void ThrowRuntimeException();
    static void ThrowNativeException();
    static void ThrowBackgroundJavaException();
    static void ThrowUIThreadJavaException();
    static void ShowAd();
    static void FinalizeAd();

    static int32_t RestartsLeft();
    static void LogMsg(const std::string& logMsg);
    static std::string JsonEscape(const std::string& text);

    // A stable 32-bit hash of a text (FNV-1a): the same on every run.
    static uint32_t StableHash(const std::string& text);
    static int32_t SampleValue(const std::string& deviceId);
    static int32_t BuildID(const std::string& buildUniqueId);
    // What makes this build itself: its configuration, version and build number.
    static std::string BuildUniqueIdentifier();
    static std::string BuildTag();

private:
    static void DoLateInit();
    static void ProcessReports(const std::string& prefix, int32_t type);
    static void InstallUncaughtExceptionHandler(int32_t variant, int32_t mask);
    static void SetUncaughtExceptionHandler(bool reporting);
    static void InitAnr(int32_t exitValue);
    static void CallPlatform(const std::string& method,
                             const std::vector<watchdog_platform::Argument>& arguments = {});
    static void DebugTrigger(const std::string& method, const std::string& line, bool needsClass);
    static std::string ConfigLine(const std::string& prefix, bool late, const char* versLabel);
    static std::filesystem::path DataFolder();
    static std::string ReportPath(const char* prefix);
    static void StoreCount(int32_t count);
    static void Debug(const std::string& line);
    static State& Mutable();
};

}  // namespace courtrover::watchdog
