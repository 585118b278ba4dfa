#pragma once

// What the device is: model, memory, display, languages, id, and the platform's questions about its kind
// (UI mode, system features) that the game's television and PC tests ask. The facts come from a
// configurable source: on Linux, read from the system (LinuxDeviceFacts.h); in tests, set by hand, with
// failures injected where a platform call can fail.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The UI mode types, numbered as the Android configuration numbers them.
enum class UiModeType : int32_t {
    Undefined = 0,
    Normal = 1,
    Desk = 2,
    Car = 3,
    Television = 4,
    Appliance = 5,
    Watch = 6,
    VrHeadset = 7,
};

// System features the game asks about, named as the platform's package manager names them.
inline constexpr std::string_view kFeatureLeanback = "android.software.leanback";
inline constexpr std::string_view kFeatureTelevision = "android.hardware.type.television";
// The PC edition of the Android store.
inline constexpr std::string_view kFeaturePcEdition = "com.google.android.play.feature.HPE_EXPERIENCE";

// The answer of a platform call that can fail: a value, or the failure's message.
template <class T>
class PlatformAnswer {
public:
    PlatformAnswer(T value) : value_(std::move(value)) {}
    static PlatformAnswer Failure(std::string message) { return PlatformAnswer(std::move(message), 0); }

    bool Ok() const { return value_.has_value(); }
    // Only when Ok().
    const T& Value() const { return *value_; }
    const std::string& Error() const { return error_; }

private:
    PlatformAnswer(std::string message, int) : error_(std::move(message)) {}

    std::optional<T> value_;
    std::string error_;
};

struct DeviceFacts {
    std::string model = "Unknown";
    // "Linux 6.1.0-18-amd64"
    std::string operatingSystem;
    // The system the game runs on: "Linux".
    std::string platform = "Linux";
    int32_t processorCount = 1;
    // Megabytes; 0 when unknown.
    int32_t systemMemorySize = 0;
    int32_t graphicsMemorySize = 0;
    // The display's native mode. A window runner or the headless runner hands these to the render Screen.
    int32_t screenWidth = 1920;
    int32_t screenHeight = 1080;
    // Dots per inch; 0 when the display reports no density (as headless).
    float screenDpi = 0;
    // The system language as the platform names it, in English and one word: "English", "German",
    // "ChineseSimplified", "SerboCroatian", ..., or "Unknown".
    std::string systemLanguage = "English";
    // The default locale's language code ("en", "de", "fil"); nothing when the platform call fails.
    std::optional<std::string> localeLanguageCode = "en";
    // The current culture as the platform names it ("en-US", "de-DE"); empty for the invariant culture.
    std::string cultureName = "en-US";
    // Stable for this device (and this game).
    std::string deviceId;

    UiModeType uiModeType = UiModeType::Normal;
    std::vector<std::string> systemFeatures;
    // Failure injection: when set, the query fails with this message each time it is asked.
    std::optional<std::string> uiModeQueryFailure;
    std::optional<std::string> systemFeatureQueryFailure;
};

// The device of the running engine, a per-run service: every engine starts from the default facts.
class DeviceInfo {
public:
    DeviceInfo();

    // The running engine's device.
    static DeviceInfo& Current();
    // What each new engine's device reports: the facts read from this Linux system, once per process,
    // unless set here (the headless runner fixes them for reproducible runs); std::nullopt goes back to the
    // system's facts.
    static void SetDefaultFacts(std::optional<DeviceFacts> facts);
    static DeviceFacts DefaultFacts();

    const DeviceFacts& Facts() const { return facts_; }
    // Tests and runners change the facts in place.
    DeviceFacts& MutableFacts() { return facts_; }
    void SetFacts(DeviceFacts facts) { facts_ = std::move(facts); }

    // The platform's questions, which can fail as platform calls do.
    PlatformAnswer<UiModeType> CurrentUiModeType();
    PlatformAnswer<bool> HasSystemFeature(std::string_view feature);
    // How often each was asked, for the callers that must ask only once.
    int UiModeQueries() const { return uiModeQueries_; }
    int SystemFeatureQueries() const { return systemFeatureQueries_; }

private:
    DeviceFacts facts_;
    int uiModeQueries_ = 0;
    int systemFeatureQueries_ = 0;
};

}  // namespace engine
