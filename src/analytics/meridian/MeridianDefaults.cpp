/*
 * Keeps one process-wide set of device and app values, together with the advertising service,
 * behind a single mutex. Configure and SetAdvertisingIdService write that state; most getters copy
 * it out and return one field, while a few work out their answer here. The two advertising values
 * come through a callback instead, since the service has to be asked for them. A getter called
 * before Configure returns the defaults of Values.
 */
#include "analytics/meridian/MeridianDefaults.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

#include "analytics/meridian/MeridianLogger.h"
#include "sdk/advertising/AdvertisingIdService.h"

namespace Tallpine {

namespace {

// This client's own version, then the engine it runs on.
constexpr const char* kClientModuleVersion = "6.2.0.0-courtrover";

struct Shared {
    std::mutex mutex;
    MeridianDefaults::Values values;
    std::shared_ptr<sdk::AdvertisingIdService> advertising;
};

// Built on first use, so it is ready even for a caller that runs during static initialization.
Shared& State() {
    static Shared shared;
    return shared;
}

// Returns a copy, because a reference would be read after the lock is released.
MeridianDefaults::Values Read() {
    std::lock_guard lock(State().mutex);
    return State().values;
}

// Copies the pointer out so that Request runs without the mutex; a callback that calls a getter
// here would otherwise lock it twice.
std::shared_ptr<sdk::AdvertisingIdService> Advertising() {
    std::lock_guard lock(State().mutex);
    return State().advertising;
}

}  // namespace

// Replaces the whole set: a field the caller leaves out goes back to its default and does not keep
// its earlier value.
void MeridianDefaults::Configure(Values values) {
    std::lock_guard lock(State().mutex);
    State().values = std::move(values);
}

void MeridianDefaults::SetAdvertisingIdService(std::shared_ptr<sdk::AdvertisingIdService> service) {
    std::lock_guard lock(State().mutex);
    State().advertising = std::move(service);
}

std::string MeridianDefaults::BundleId() {
    return Read().bundleId;
}
std::string MeridianDefaults::ClientGameVersion() {
    return Read().clientGameVersion;
}
std::string MeridianDefaults::ClientModuleVersion() {
    return kClientModuleVersion;
}
std::string MeridianDefaults::DeviceArchitecture() {
    return Read().deviceArchitecture;
}
double MeridianDefaults::DeviceDisplayHeight() {
    return Read().deviceDisplayHeight;
}
double MeridianDefaults::DeviceDisplayWidth() {
    return Read().deviceDisplayWidth;
}
std::string MeridianDefaults::DeviceLanguage() {
    return Read().deviceLanguage;
}
std::string MeridianDefaults::DeviceName() {
    return Read().deviceName;
}
// A count of zero or less means not told, and the standard library is asked instead; that may
// itself answer 0 when it cannot tell.
int32_t MeridianDefaults::DeviceNrCores() {
    const Values values = Read();
    return values.deviceNrCores > 0 ? values.deviceNrCores
                                    : static_cast<int32_t>(std::thread::hardware_concurrency());
}
int64_t MeridianDefaults::DeviceRam() {
    return Read().deviceRam;
}
std::string MeridianDefaults::OsVersion() {
    return Read().osVersion;
}
std::string MeridianDefaults::Platform() {
    return "linux";
}

std::string MeridianDefaults::Timezone() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own buffer, where localtime would share one between threads. The offset
    // read from it includes daylight saving when that is in force.
    localtime_r(&now, &local);
    return TimezoneText(local.tm_gmtoff);
}

std::string TimezoneText(long offsetSeconds) {
    // The sign is taken off first so that hours and minutes are both split from a positive number:
    // -19800 gives '-' and 330 minutes, printed as 05:30. Leftover seconds are dropped.
    const char sign = offsetSeconds < 0 ? '-' : '+';
    const long minutes = (offsetSeconds < 0 ? -offsetSeconds : offsetSeconds) / 60;
    char text[48];
    std::snprintf(text, sizeof text, "GMT%c%02ld:%02ld", sign, minutes / 60, minutes % 60);
    return text;
}

void MeridianDefaults::DeviceId(std::function<void(const std::string&)> callback) {
    const auto service = Advertising();
    if (!service) {
        MeridianLogger::Instance().Warning("No advertising identifier service on this platform");
        return;
    }
    service->Request([callback = std::move(callback)](const sdk::AdvertisingIdService::Answer& answer) {
        callback(answer.advertisingId);
    });
}

void MeridianDefaults::AdvertisingTrackingEnabled(std::function<void(bool)> callback) {
    const auto service = Advertising();
    if (!service) {
        MeridianLogger::Instance().Warning("No advertising identifier service on this platform");
        return;
    }
    service->Request([callback = std::move(callback)](const sdk::AdvertisingIdService::Answer& answer) {
        // Any state other than exactly "enabled", an empty one included, is reported as false.
        callback(answer.adTrackingState == "enabled");
    });
}

}  // namespace Tallpine
