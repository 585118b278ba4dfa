#pragma once

// The attribution service as the game sees it: started once with the app's token, it counts named events
// (some with revenue) and tells the game, on the main thread, which campaign brought the install and when the
// install's conversion value changed.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace attribution {

enum class AdjustEnvironment : int32_t { Sandbox = 0, Production = 1 };
enum class AdjustLogLevel : int32_t {
    Verbose = 1,
    Debug = 2,
    Info = 3,
    Warn = 4,
    Error = 5,
    Assert = 6,
    Suppress = 7
};

// Which campaign brought the install.
struct AdjustAttribution {
    std::string trackerToken;
    std::string trackerName;
    std::string network;
    std::string campaign;
    std::string adgroup;
    std::string creative;
    std::string clickLabel;
    std::string adid;
};

struct AdjustConfig {
    AdjustConfig(std::string token, AdjustEnvironment env, bool allowSuppress)
        : appToken(std::move(token)), environment(env), allowSuppressLogLevel(allowSuppress) {}

    std::string appToken;
    AdjustEnvironment environment;
    bool allowSuppressLogLevel;
    bool allowAdServicesInfoReading = false;
    AdjustLogLevel logLevel = AdjustLogLevel::Info;
    // The callbacks and the name of the scene object they are delivered to.
    std::function<void(int32_t)> conversionValueUpdated;
    std::function<void(const AdjustAttribution&)> attributionChanged;
    std::string conversionValueReceiver;
    std::string attributionReceiver;

    void setAllowAdServicesInfoReading(bool allow) { allowAdServicesInfoReading = allow; }
    void setLogLevel(AdjustLogLevel level) { logLevel = level; }
    void setConversionValueUpdatedDelegate(std::function<void(int32_t)> callback, std::string receiver) {
        conversionValueUpdated = std::move(callback);
        conversionValueReceiver = std::move(receiver);
    }
    void setAttributionChangedDelegate(std::function<void(const AdjustAttribution&)> callback,
                                       std::string receiver) {
        attributionChanged = std::move(callback);
        attributionReceiver = std::move(receiver);
    }
};

struct AdjustEvent {
    explicit AdjustEvent(std::string token) : eventToken(std::move(token)) {}

    std::string eventToken;
    std::optional<double> revenue;
    std::string currency;
    std::string transactionId;

    void setRevenue(double amount, std::string currencyCode) {
        revenue = amount;
        currency = std::move(currencyCode);
    }
};

class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;
    virtual void start(const AdjustConfig& config) = 0;
    virtual void trackEvent(const AdjustEvent& event) = 0;
};

}  // namespace attribution
