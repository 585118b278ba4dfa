#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace sdk {
class AdvertisingIdService;
}

namespace Tallpine {

// The device and app values the client-init and init records take for what their senders leave unset.
class MeridianDefaults {
public:
    // What the game tells about itself and the device; the rest is read here.
    struct Values {
        std::string bundleId;
        std::string clientGameVersion;
        std::string deviceArchitecture;
        std::string deviceLanguage = "en";
        std::string deviceName;
        std::string osVersion;
        double deviceDisplayHeight = 0;
        double deviceDisplayWidth = 0;
        int32_t deviceNrCores = 0;
        int64_t deviceRam = 0;
    };

    static void Configure(Values values);
    // The advertising-identifier service; without one the two asked values never answer.
    static void SetAdvertisingIdService(std::shared_ptr<sdk::AdvertisingIdService> service);

    static std::string BundleId();
    static std::string ClientGameVersion();
    static std::string ClientModuleVersion();
    static std::string DeviceArchitecture();
    static double DeviceDisplayHeight();
    static double DeviceDisplayWidth();
    static std::string DeviceLanguage();
    static std::string DeviceName();
    static int32_t DeviceNrCores();
    static int64_t DeviceRam();
    static std::string OsVersion();
    static std::string Platform();
    static std::string Timezone();
    static std::string VendorId() { return BundleId(); }

    // Call back on the service's thread, or never when there is no service (with a warning).
    static void DeviceId(std::function<void(const std::string&)> callback);
    static void AdvertisingTrackingEnabled(std::function<void(bool)> callback);
};

// "GMT+01:00" for a UTC offset of 3600 s, "GMT-05:30" for -19800 s.
std::string TimezoneText(long offsetSeconds);

}  // namespace Tallpine
