/*
 * Builds small metric messages as JSON and hands them to a sender pool that posts them. A metric
 * enters through the reporter's SendCounterMetric, which takes the current MeridianDatadog under a
 * lock and calls SendEvent on it; that draws against the sample rate, builds the message and
 * submits the post. MeridianDatadog sets its members once in its constructor, so sends share only
 * the random generator, which has its own mutex. Configure must come before the first metric that
 * is meant to arrive.
 */
#include "analytics/meridian/MeridianDatadog.h"

#include "analytics/meridian/MeridianDefaults.h"
#include "analytics/meridian/MeridianSenderPool.h"
#include "engine/net/BlockingHttpTransport.h"

namespace Tallpine {

namespace {

// Counted in chars of the string, so a UTF-8 letter that takes two bytes uses up two of the 99.
constexpr size_t kMaxTagLength = 99;
constexpr const char* kClientVersion = "6.2.0.0";

// substr stops at the end of the text, so a shorter or empty text passes through whole.
std::string Cut(std::string_view text) {
    return std::string(text.substr(0, kMaxTagLength));
}

Core::JsonValue TagList(const std::vector<MeridianDatadog::Tag>& tags) {
    Core::JsonValue::List list;
    for (const MeridianDatadog::Tag& tag : tags)
        list.push_back(Core::JsonMap{{"tagName", tag.tagName}, {"tagVal", tag.tagVal}});
    return list;
}

// One shared generator for every reporter, as draws may come from several threads.
std::mutex randomMutex;
std::mt19937 randomGenerator{std::random_device{}()};

std::string VersionPart(size_t index) {
    std::string_view version = kClientVersion;
    for (size_t i = 0; i < index; ++i) {
        const size_t dot = version.find('.');
        if (dot == std::string_view::npos) return "";
        version.remove_prefix(dot + 1);
    }
    return std::string(version.substr(0, version.find('.')));
}

}  // namespace

MeridianDatadog::Tag::Tag(std::string_view name, std::string_view value)
    : tagName(Cut(name)), tagVal(Cut(value)) {}

MeridianDatadog::MeridianDatadog(Configuration configuration,
                                 std::shared_ptr<engine::BlockingHttpTransport> transport,
                                 std::shared_ptr<MeridianSenderPool> pool)
    : appId_(configuration.appId),
      endpoint_(configuration.endpoint),
      transport_(std::move(transport)),
      pool_(std::move(pool)) {
    // Built once and repeated in each message as "global", so the extra tags stay fixed for the
    // life of the object.
    payloadHeader_ = {{"appId", configuration.appId},
                      {"appVersion", configuration.appVersion},
                      {"environment", configuration.environment},
                      {"platform", configuration.platform},
                      {"extraTags", TagList(configuration.extraGlobalTags)}};
}

// Draws 0 to 99 and keeps what is below the rate: FivePercent passes on 0 to 4, five draws in a
// hundred. A full rate returns before the lock and uses no draw.
bool MeridianDatadog::Sampled(SampleRate rate) {
    if (rate == SampleRate::HundredPercent) return true;
    std::lock_guard lock(randomMutex);
    return std::uniform_int_distribution<int>(0, 99)(randomGenerator) < static_cast<int>(rate);
}

std::string MeridianDatadog::Message(const std::string& eventName, MetricType type,
                                     const std::vector<Tag>& tags, int32_t value) const {
    // The wire name of a histogram is "sample", not the enumerator's name.
    const char* typeText = type == MetricType::Counter     ? "counter"
                           : type == MetricType::Histogram ? "sample"
                                                           : "";
    const Core::JsonMap instance{{"value", value}, {"tags", TagList(tags)}};
    const Core::JsonMap payload{{"name", appId_ + "." + eventName},
                                {"type", typeText},
                                {"instances", Core::JsonValue::List{instance}}};
    return Core::Json::Serialize(
        Core::JsonMap{{"global", payloadHeader_}, {"events", Core::JsonValue::List{payload}}});
}

void MeridianDatadog::SendEvent(const std::string& eventName, MetricType type, const std::vector<Tag>& tags,
                                int32_t value, SampleRate rate) {
    // Drawn first, so a metric that is sampled out costs no JSON work. The job submitted below
    // holds its own request and transport pointer rather than this object, and so can outlive it.
    if (!Sampled(rate)) return;
    engine::BlockingHttpRequest request;
    request.url = endpoint_;
    request.body = Message(eventName, type, tags, value);
    if (request.body.empty()) return;
    // Fire and forget: no answer is read, a failure is not retried, and a busy pool drops the metric.
    pool_->SubmitIfIdle([transport = transport_, request = std::move(request)] { transport->Post(request); });
}

MeridianDatadogReporter& MeridianDatadogReporter::Instance() {
    static MeridianDatadogReporter reporter;
    return reporter;
}

std::string MeridianDatadogReporter::AppVersion() {
    return VersionPart(0) + "." + VersionPart(1) + "." + VersionPart(2);
}

void MeridianDatadogReporter::Configure(std::string endpoint, std::string bundleId,
                                        std::shared_ptr<engine::BlockingHttpTransport> transport,
                                        std::shared_ptr<MeridianSenderPool> pool) {
    MeridianDatadog::Configuration configuration{"qxmeridian",
                                                 std::move(endpoint),
                                                 AppVersion(),
                                                 "production",
                                                 MeridianDefaults::Platform(),
                                                 {{"bundleId", bundleId},
                                                  {"major", VersionPart(0)},
                                                  {"minor", VersionPart(1)},
                                                  {"patch", VersionPart(2)}}};
    // Made before the lock is taken, which then covers just the pointer swap.
    auto made =
        std::make_shared<MeridianDatadog>(std::move(configuration), std::move(transport), std::move(pool));
    std::lock_guard lock(mutex_);
    instance_ = std::move(made);
}

// A send that has already copied the pointer still finishes on the old instance; later ones do
// nothing.
void MeridianDatadogReporter::Reset() {
    std::lock_guard lock(mutex_);
    instance_.reset();
}

void MeridianDatadogReporter::SendCounterMetric(const std::string& metricName,
                                                const std::vector<MeridianDatadog::Tag>& tags, int32_t value,
                                                MeridianDatadog::SampleRate rate) {
    std::shared_ptr<MeridianDatadog> instance;
    {
        // The copy keeps the instance alive through SendEvent, which runs outside the lock so that
        // Configure and Reset need not wait for it.
        std::lock_guard lock(mutex_);
        instance = instance_;
    }
    if (instance) instance->SendEvent(metricName, MeridianDatadog::MetricType::Counter, tags, value, rate);
}

}  // namespace Tallpine
