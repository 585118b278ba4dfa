#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/Json.h"

namespace engine {
class BlockingHttpTransport;
}

namespace Tallpine {

class MeridianSenderPool;

// Counters about the analytics client itself, posted to the client-metrics service and never read back.
class MeridianDatadog {
public:
    enum class MetricType { Counter = 0, Histogram = 1 };
    enum class SampleRate : int {
        OnePercent = 1,
        TwoPercent = 2,
        FourPercent = 4,
        FivePercent = 5,
        TenPercent = 10,
        TwentyPercent = 20,
        TwentyFivePercent = 25,
        FiftyPercent = 50,
        HundredPercent = 100,
    };
    // A name and a value, each cut to 99 characters.
    struct Tag {
        Tag(std::string_view name, std::string_view value);
        std::string tagName;
        std::string tagVal;
    };
    struct Configuration {
        std::string appId;
        std::string endpoint;
        std::string appVersion;
        std::string environment;
        std::string platform;
        std::vector<Tag> extraGlobalTags;
    };

    MeridianDatadog(Configuration configuration, std::shared_ptr<engine::BlockingHttpTransport> transport,
                    std::shared_ptr<MeridianSenderPool> pool);

    // Sampled, then posted from the pool when a sender is free; dropped otherwise. Returns at once.
    void SendEvent(const std::string& eventName, MetricType type, const std::vector<Tag>& tags, int32_t value,
                   SampleRate rate);
    // The message one metric is posted as.
    std::string Message(const std::string& eventName, MetricType type, const std::vector<Tag>& tags,
                        int32_t value) const;

private:
    bool Sampled(SampleRate rate);

    Core::JsonMap payloadHeader_;
    std::string appId_;
    std::string endpoint_;
    std::shared_ptr<engine::BlockingHttpTransport> transport_;
    std::shared_ptr<MeridianSenderPool> pool_;
};

// The client's own reporter, with its fixed configuration. Until it is configured, metrics go nowhere.
class MeridianDatadogReporter {
public:
    static MeridianDatadogReporter& Instance();
    // The metrics address, what posts, and the pool the posts wait in.
    void Configure(std::string endpoint, std::string bundleId,
                   std::shared_ptr<engine::BlockingHttpTransport> transport,
                   std::shared_ptr<MeridianSenderPool> pool);
    void Reset();
    void SendCounterMetric(const std::string& metricName, const std::vector<MeridianDatadog::Tag>& tags,
                           int32_t value, MeridianDatadog::SampleRate rate);
    // The first three parts of the client's version: "6.2.0" for "6.2.0.0".
    static std::string AppVersion();

private:
    std::mutex mutex_;
    std::shared_ptr<MeridianDatadog> instance_;
};

}  // namespace Tallpine
