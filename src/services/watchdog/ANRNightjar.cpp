/*
 * Decides at each start which of the hang, native-crash and platform-exception watches run, and
 * sends what earlier runs left behind. Init reads the stored configuration, counts faulty runs and
 * starts the boot-time watches. LateInit and PostFBInit may come in either order; the later of the
 * two runs DoLateInit, once until the state is reset. Shutdown marks an orderly end by storing -1
 * as the count. They share one static State without a lock and reach the device through the
 * watcher and native functions given to SetPlatform, which has to come before Init.
 */
#include "services/watchdog/ANRNightjar.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "analytics/GameEngineAnalytics.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/FilesFolder.h"
#include "engine/device/PreferenceStore.h"
#include "framework/GameEngine.h"
#include "sdk/firebase/FirebaseSdk.h"
#include "services/GameEngineFirebase.h"

namespace courtrover::watchdog {

namespace {

struct Platform {
    std::shared_ptr<watchdog_platform::PlatformWatcher> watcher;
    NativeInterface native;
    AppTerminatedSink appTerminated;
};

Platform& ThePlatform() {
    static Platform platform;
    return platform;
}

std::string Bool(bool value) {
    return value ? "True" : "False";
}

std::string BundleVersion() {
    return GameEngine::buildConfiguration().bundleVersionCode;
}

// At least one character has to stand between prefix and ending: "nr_1.dat" has 8 characters, more
// than 3 + 4, while "nr_.dat" has just 7 and is refused.
bool IsReportName(const std::string& name, const std::string& prefix) {
    return name.size() > prefix.size() + 4 && name.starts_with(prefix) && name.ends_with(".dat");
}

}  // namespace

ANRNightjar::State& ANRNightjar::Mutable() {
    static State state;
    return state;
}

const ANRNightjar::State& ANRNightjar::Current() {
    return Mutable();
}

void ANRNightjar::ResetProcessState() {
    Mutable() = State{};
}

void ANRNightjar::SetPlatform(std::shared_ptr<watchdog_platform::PlatformWatcher> watcher,
                              NativeInterface native, AppTerminatedSink appTerminated) {
    ThePlatform() = {std::move(watcher), native, std::move(appTerminated)};
}

bool ANRNightjar::HasPlatform() {
    return static_cast<bool>(ThePlatform().watcher);
}

watchdog_platform::PlatformWatcher& ANRNightjar::Watcher() {
    Platform& platform = ThePlatform();
    if (!platform.watcher) throw std::runtime_error("this device has no watchdog platform");
    return *platform.watcher;
}

void ANRNightjar::Debug(const std::string& line) {
    if (!GameEngine::IsProductionBuild()) engine::Log::Info(line);
}

// The multiplication wraps at 32 bits, as FNV-1a requires. Sampling and the build tag depend on
// this result, so a change here moves devices to other samples and makes Init discard stored
// configurations.
uint32_t ANRNightjar::StableHash(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (const char c : text) {
        // Without the cast a byte above 127 would be sign-extended where char is signed and would
        // flip the upper 24 bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Puts a device into one of 100 fixed buckets. The text "a" hashes to 3826002220 and so gets 20:
// it is in a sample of 25 percent, as 20 < 25, but not in one of 20.
int32_t ANRNightjar::SampleValue(const std::string& deviceId) {
    return static_cast<int32_t>(StableHash(deviceId) % 100);
}

// The shift keeps the number within 31 bits, so it cannot turn negative, and the set low bit keeps
// it from being 0, the default of `v`. A hash of 8 gives 4 and then 5.
int32_t ANRNightjar::BuildID(const std::string& buildUniqueId) {
    return static_cast<int32_t>((StableHash(buildUniqueId) >> 1) | 1u);
}

std::string ANRNightjar::BuildUniqueIdentifier() {
    const GameEngineBuildConfiguration& build = GameEngine::buildConfiguration();
    return build.configurationName + "|" + build.gameVersion + "|" + build.bundleVersionCode;
}

// The closing brace is part of the tag, so that build 7 does not match a stored text of build 71.
// Needs the buildID that Init sets.
std::string ANRNightjar::BuildTag() {
    return ",\"v\":" + std::to_string(Mutable().buildID) + "}";
}

std::filesystem::path ANRNightjar::DataFolder() {
    std::string error;
    const std::optional<std::filesystem::path> folder = engine::FilesFolder::Path(&error);
    if (!folder) throw std::runtime_error("no data folder: " + error);
    return *folder;
}

std::string ANRNightjar::ReportPath(const char* prefix) {
    return DataFolder().string() + "/" + prefix + std::to_string(engine::Time::UtcNow().Ticks()) + ".dat";
}

void ANRNightjar::StoreCount(int32_t count) {
    engine::PreferenceStore& preferences = engine::PreferenceStore::Current();
    preferences.SetInt(kCountKey, count);
    preferences.Save();
}

void ANRNightjar::CallPlatform(const std::string& method,
                               const std::vector<watchdog_platform::Argument>& arguments) {
    Mutable().hasClass = true;
    Watcher().CallStatic(method, arguments);
}

std::string ANRNightjar::ConfigLine(const std::string& prefix, bool late, const char* versLabel) {
    const State& state = Mutable();
    const ANRConfig& c = *state.config;
    std::ostringstream line;
    line << prefix << "amode:" << c.a << ", umode:" << c.u << ", jmode:" << c.j << ", watcher:" << c.w
         << ", exit:" << c.e << ", bootRate:" << c.b << ", mainRate:" << c.s << ", stackdepth:" << c.d
         << ", mask:" << c.m << ", time:" << c.t << ", interval:" << c.i << ", reporters:" << c.r
         << " : hadANR " << Bool(state.HasAnrReports) << ", hadUE " << Bool(state.HasUEReports)
         << ", sessionRate:" << state.sessionRate << ", retryCount:" << state.retryCnt;
    if (late) line << ", onExitReport:" << Bool(state.onExitReport);
    line << ", " << versLabel << ":" << Bool(c.v == state.buildID);
    return line.str();
}

// A failure inside the try is logged and leaves the watchdog unconfigured, but the calls after it
// are not covered: without a watcher, Watcher() throws to the caller.
void ANRNightjar::Init() {
    State& state = Mutable();
    state.sessionRate = SampleValue(engine::DeviceInfo::Current().Facts().deviceId);
    state.buildID = BuildID(BuildUniqueIdentifier());
    try {
        const std::filesystem::path folder = DataFolder();
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
            const std::string name = entry.path().filename().string();
            state.HasAnrReports = state.HasAnrReports || IsReportName(name, "nr_");
            state.HasUEReports = state.HasUEReports || IsReportName(name, "ue_");
        }
        engine::PreferenceStore& preferences = engine::PreferenceStore::Current();
        std::string text = preferences.GetString(kConfigKey, ANRConfig::kDefaultJson);
        if (text.empty()) return;
        // The default text carries no tag, so it is taken anew until LateInit has stored a tagged
        // text for this very build.
        if (text.find(BuildTag()) == std::string::npos) text = ANRConfig::kDefaultJson;
        const int32_t stored = preferences.GetInt(kCountKey, 0);
        // Reports left in the folder mean an earlier run was faulty. With a budget of 2 and a
        // stored 0, faulty runs give 1, then 2, at which restarts stop; a start without reports
        // goes back to 0. From a stored -1 the first faulty run counts as 0.
        state.retryCnt = (state.HasAnrReports || state.HasUEReports) ? stored + 1 : 0;
        if (state.retryCnt != stored) StoreCount(state.retryCnt);
        state.config = ANRConfig::Parse(text);
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("[ANR] ") + failure.what());
        return;
    }
    ANRConfig& c = *state.config;
    Debug(ConfigLine("[ANR] ANRNightjar.init: ", false, "vers"));
    int32_t exitValue = c.e;
    if ((c.a > 0 || c.u > 0) && state.retryCnt >= c.e) exitValue = 0;
    Watcher().InitANR(ThePlatform().native.anrCallback());
    CallPlatform("initUE");
    if (c.a == 1) {
        if (state.HasAnrReports) {
            // The last run hung: its report is sent first, and the watch waits for the late start.
            c.a = 2;
        } else if (state.sessionRate < c.b) {
            InitAnr(exitValue);
            CallPlatform("enable", {c.w});
            state.isANRInit = true;
        }
    }
    // The native install clears its reporting flag, so this has to come before
    // SetUncaughtExceptionHandler turns it on.
    InstallUncaughtExceptionHandler(0, c.m);
    if (c.u == 1) {
        if (state.HasUEReports)
            c.u = 2;
        else if (state.sessionRate < c.b)
            SetUncaughtExceptionHandler(true);
    }
}

void ANRNightjar::InitAnr(int32_t exitValue) {
    const State& state = Mutable();
    const ANRConfig& c = *state.config;
    CallPlatform("initAnr",
                 {c.t, c.i, c.r, c.d, exitValue, state.retryCnt, ReportPath("nr_"), BundleVersion()});
}

// Takes the configuration for this run and for the next boot. When the text cannot be parsed, the
// configuration from Init stays in force and nothing is stored.
void ANRNightjar::LateInit(const std::string& configJson) {
    State& state = Mutable();
    std::string text = configJson;
    // A text without a version gets this build's tag in place of its closing brace: with build 7,
    // {"a":1} becomes {"a":1,"v":7}, which Init accepts at the next start. The tag itself ends in
    // a brace, so the search goes on behind it; otherwise it would find the same brace for ever.
    if (text.find("\"v\"") == std::string::npos) {
        const std::string tag = BuildTag();
        for (size_t at = text.find('}'); at != std::string::npos; at = text.find('}', at + tag.size()))
            text.replace(at, 1, tag);
    }
    try {
        state.config = ANRConfig::Parse(text);
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string("[ANR] ") + failure.what());
        return;
    }
    // The new configuration has to be in place first, since its `r` decides whether the reports go
    // to crash reporting.
    if (state.HasAnrReports) ProcessReports("nr_", 1);
    if (state.HasUEReports) ProcessReports("ue_", 2);
    if (!state.config) return;
    engine::PreferenceStore& preferences = engine::PreferenceStore::Current();
    preferences.SetString(kConfigKey, text);
    preferences.Save();
    state.hasLateInitSetup = true;
    if (state.hasFBInitCalled && !state.doLateInitComplete) {
        Debug(ConfigLine("[ANR] ANRNightjar.LateInit: ", true, "vers"));
        DoLateInit();
    }
}

void ANRNightjar::PostFBInit() {
    State& state = Mutable();
    state.hasFBInitCalled = true;
    if (state.hasLateInitSetup && !state.doLateInitComplete && state.config) {
        Debug(ConfigLine("[ANR] ANRNightjar.PostFBInit: ", true, "ver"));
        DoLateInit();
    }
}

// Requires state.config. The boot phase may already have started the hang watch, so this either
// leaves or stops that one, or starts a new one, and then sets up the crash handlers again.
void ANRNightjar::DoLateInit() {
    State& state = Mutable();
    ANRConfig& c = *state.config;
    int32_t exitValue = c.e;
    if ((c.a > 0 || c.u > 0) && state.retryCnt >= c.e) {
        // The budget is spent, as with `e` 2 and a count of 2: this run gets no restart, and the
        // -1 lets a faulty next run count from 0 again.
        StoreCount(-1);
        exitValue = 0;
    }
    if (state.isANRInit) {
        if (c.a == 0 && state.hasClass) CallPlatform("disable");
    } else if (c.a > 0) {
        if (state.sessionRate < c.s) {
            InitAnr(exitValue);
            // Mode 3 is prepared here but stays off until ShowAd enables it.
            if (c.a == 1 || c.a == 2) CallPlatform("enable", {c.w});
        }
        state.isANRInit = true;
    }
    // SetUncaughtExceptionHandler reads the budget from here, so the reduced value has to be
    // written first.
    c.e = exitValue;
    // Installed after crash reporting set up its own handlers, this one hears a fatal signal first.
    if (state.hasFBInitCalled) InstallUncaughtExceptionHandler(1, c.m);
    SetUncaughtExceptionHandler(state.sessionRate < c.s && c.u > 0);
    if (c.j != 0 && state.sessionRate < c.s) {
        const std::string path = ReportPath("ue_");
        CallPlatform("initJUE", {c.j, c.d, c.j == 2 ? c.e : 0, state.retryCnt, path, BundleVersion()});
        Debug("[ANR] ANRNightjar InstallJUncaughtExceptionHandler " + path);
    }
    state.doLateInitComplete = true;
}

// Only the data folder's own regular files are reports: a folder of that name, or anything in a
// subfolder, belongs to someone else.
void ANRNightjar::ProcessReports(const std::string& prefix, int32_t type) {
    const char* kind = type == 1 ? "ANR" : "UException";
    std::vector<std::filesystem::path> paths;
    std::error_code listing;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), listing)) {
        std::error_code ignored;
        if (entry.symlink_status(ignored).type() == std::filesystem::file_type::regular &&
            IsReportName(entry.path().filename().string(), prefix))
            paths.push_back(entry.path());
    }
    // Names differ only in their ticks, which puts the newest last as long as the tick counts have
    // equally many digits; its text is the one sent.
    std::sort(paths.begin(), paths.end());
    std::string message;
    for (const std::filesystem::path& path : paths) {
        std::ifstream file(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The iterators read the buffer directly and leave the stream's state alone, so a failed
        // state here comes from opening the file.
        if (!file && !file.eof()) {
            Debug(std::string("[ANR] ANRNightjar.LateInit : ") + kind + " exception could not read " +
                  path.string());
            continue;
        }
        file.close();
        std::error_code removing;
        if (!std::filesystem::remove(path, removing))
            Debug(std::string("[ANR] ANRNightjar.LateInit : ") + kind + " exception " + removing.message());
        message = std::move(text);
    }
    const State& state = Mutable();
    if (!state.config) return;
    // An exception stops here, so that LateInit still stores the configuration after a failed
    // sending.
    try {
        if (state.config->r & ANRConfig::kReportFirebase) {
            firebase::FirebaseSdk& reporting = GameEngineFirebase::Sdk();
            reporting.LogEvent("anrnightjar_event", {{"type", type}});
            reporting.Log(message);
            reporting.LogException("ANRNightjar", kWatcherClassName);
            Debug("[ANR] ANRNightjar.Report : " + message);
        }
        if (const AppTerminatedSink& sink = ThePlatform().appTerminated)
            sink();
        else if (GameEngineAnalytics* analytics = GameEngineAnalytics::Instance())
            analytics->AppTerminated();
    } catch (const std::exception&) {
        Debug("[ANR] ANRNightjar.Report : Failed to send to Firebase");
    }
}

void ANRNightjar::Shutdown() {
    State& state = Mutable();
    Debug("[ANR] ANRNightjar.shutdown: isANRInit:" + Bool(state.isANRInit) +
          ", isUEInit:" + Bool(state.isUEInit));
    state.isOnExit = true;
    if (state.hasClass && state.isANRInit) CallPlatform("exit");
    const ANRConfig c = state.config.value_or(ANRConfig{});
    // From here on a native report carries "onexit":true, which LogMsg looks for.
    ThePlatform().native.set(state.isUEInit, c.d, c.e, state.retryCnt, state.isOnExit);
    // An orderly end starts the count afresh: a report found at the next start makes -1 + 1 = 0.
    StoreCount(-1);
}

void ANRNightjar::InstallUncaughtExceptionHandler(int32_t variant, int32_t mask) {
    const NativeInterface& native = ThePlatform().native;
    const NightjarCrashCallback callback = native.uehCallback();
    if (!callback) return;
    const std::string path = ReportPath("ue_");
    const std::string version = BundleVersion();
    Debug("[ANR] ANRNightjar InstallUncaughtExceptionHandler path " + path + ", ver " + version);
    native.install(path.c_str(), version.c_str(), callback, mask, variant);
}

// Requires state.config. With no restarts left it writes 0 back to the configuration, so
// RestartsLeft agrees with what the native handler was told.
void ANRNightjar::SetUncaughtExceptionHandler(bool reporting) {
    State& state = Mutable();
    ANRConfig& c = *state.config;
    int32_t exitValue = c.e;
    if (state.retryCnt >= exitValue) {
        StoreCount(-1);
        exitValue = 0;
    }
    c.e = exitValue;
    state.isUEInit = reporting;
    ThePlatform().native.set(reporting, c.d, exitValue, state.retryCnt, state.isOnExit);
}

void ANRNightjar::Heartbeat() {
    if (const auto& watcher = ThePlatform().watcher) watcher->MainLoopRan();
}

void ANRNightjar::DebugTrigger(const std::string& method, const std::string& line, bool needsClass) {
    if (GameEngine::IsProductionBuild()) return;
    if (needsClass && !Mutable().hasClass) return;
    Debug(line);
    CallPlatform(method);
}

void ANRNightjar::CreateANR() {
    DebugTrigger("createANR", "[ANR] ANRNightjar Generate ANR", true);
}
void ANRNightjar::ThrowRuntimeException() {
    DebugTrigger("throwRuntimeException", "[ANR] ANRNightjar throwRuntimeException", false);
}
void ANRNightjar::ThrowNativeException() {
    DebugTrigger("throwNativeException", "[ANR] ANRNightjar throwNativeException", false);
}
void ANRNightjar::ThrowBackgroundJavaException() {
    DebugTrigger("throwBackgroundJavaException", "[ANR] ANRNightjar throwBackgroundJavaException", false);
}
void ANRNightjar::ThrowUIThreadJavaException() {
    DebugTrigger("throwUIThreadJavaException", "[ANR] ANRNightjar throwUIThreadJavaException", false);
}

// Only mode 3 ties the hang watch to adverts; FinalizeAd is the other half of the pair and turns
// it off.
void ANRNightjar::ShowAd() {
    const State& state = Mutable();
    if (!state.config || state.config->a != 3 || !state.hasClass) return;
    Debug("[ANR] ANRNightjar ShowAd");
    CallPlatform("enable", {state.config->w});
}

void ANRNightjar::FinalizeAd() {
    const State& state = Mutable();
    if (!state.config || state.config->a != 3 || !state.hasClass) return;
    Debug("[ANR] ANRNightjar FinalizeAd");
    CallPlatform("disable");
}

// A budget of 2 after one faulty run leaves 1; a count beyond the budget gives 0, not a negative
// number.
int32_t ANRNightjar::RestartsLeft() {
    const State& state = Mutable();
    const int32_t budget = state.config ? state.config->e : ANRConfig{}.e;
    return std::max(0, budget - state.retryCnt);
}

std::string ANRNightjar::JsonEscape(const std::string& text) {
    std::string out;
    for (const char raw : text) {
        const auto c = static_cast<unsigned char>(raw);
        switch (c) {
            case '\b':
                out += "\\b";
                continue;
            case '\t':
                out += "\\t";
                continue;
            case '\n':
                out += "\\n";
                continue;
            case '\f':
                out += "\\f";
                continue;
            case '\r':
                out += "\\r";
                continue;
            case '"':
                out += "\\\"";
                continue;
            case '\\':
                out += "\\\\";
                continue;
            default:
                break;
        }
        if (c < 32 || c > 126) {
            static constexpr char kDigits[] = "0123456789abcdef";
            out += "\\u00";
            out += kDigits[c >> 4];
            out += kDigits[c & 0xf];
        } else {
            out += raw;
        }
    }
    return out;
}

// The native handler writes "X" for device and processor, and this fills both in. The search
// strings have to match WriteReport's text to the letter, or the report passes unchanged.
void ANRNightjar::LogMsg(const std::string& logMsg) {
    State& state = Mutable();
    std::string text = logMsg;
    if (text.find("\"onexit\":true") != std::string::npos) state.onExitReport = true;
    const auto replace = [&text](const std::string& from, const std::string& to) {
        if (const size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
    };
    // A desktop has neither a phone's build fingerprint nor its model: both parts stay empty.
    replace("\"device\":\"X\"", "\"device\":\":\"");
    replace("\"cpu\":\"X\"",
            std::string("\"cpu\":\"") + (ThePlatform().native.cpuType() ? "arm64" : "arm7") + "\"");
    Debug("[ANR] " + text);
}

}  // namespace courtrover::watchdog
