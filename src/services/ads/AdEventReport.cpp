/*
 * Turns the steps of an ad's life into analytics events. Each step method first passes the
 * Reporting gate, then gathers the step's own keys and hands them to Publish, which adds the
 * common keys, picks the event name by format and gives the result to the event dispatcher. The
 * methods share one Ids record, which ties a placement to its current request id and that id to
 * the network on show. Steps that end an ad publish first and clear the id afterwards, so the
 * closing event still belongs to the ad it closes.
 */
#include "services/ads/AdEventReport.h"

#include <cmath>
#include <map>

#include "engine/core/RunService.h"
#include "engine/core/Time.h"
#include "engine/data/Json.h"
#include "framework/EventDispatcher.h"
#include "services/ads/QxAds.h"

namespace Qx::Ads {

// Off at the start: no step is published until Configurator::SetEventReportingEnabled turns it on.
bool EventReport::EventLogging = false;
bool EventReport::ExtraLoggingOptions = false;

namespace {

constexpr const char* kUnknownNetwork = "UNKNOWN";

// Placements are keyed by address, so an entry must go when its placement does; Forget does that.
struct Ids {
    std::map<const Placement*, std::string> current;
    // Keyed by request id, not by placement, so a remembered network belongs to one ad only.
    std::map<std::string, std::string> networksBeingShown;
};
Ids& Requests() {
    return engine::RunService<Ids>();
}

// The id is the user id, "@" and the milliseconds since the Unix epoch, rounded to the nearest:
// user "u7" at 1500.6 ms gives "u7@1501".
std::string NewRequestId() {
    const double milliseconds =
        static_cast<double>((engine::Time::UtcNow() - engine::DateTime::UnixEpoch()).Ticks()) /
        static_cast<double>(engine::TimeSpan::TicksPerMillisecond);
    return Configurator::GetUserId() + "@" + std::to_string(std::llround(milliseconds));
}

// An empty text means no ad is under way, and the first step that asks makes the id. The reference
// points into the map, so ResetRequestId empties it for a caller that still holds it.
const std::string& RequestId(const Placement& placement) {
    std::string& id = Requests().current[&placement];
    if (id.empty()) id = NewRequestId();
    return id;
}

void ResetRequestId(const Placement& placement) {
    Requests().current[&placement].clear();
}

bool Named(const std::string& networkName) {
    return networkName != kUnknownNetwork;
}

// Publishes one step: the common keys first, the step's own after them.
void Publish(const Placement& placement, const std::string& step, const engine::Json& own) {
    engine::Json payload = engine::Json::object();
    payload["request_id"] = RequestId(placement);
    payload["mediator"] = placement.MediatorName;
    payload["step"] = step;
    // Own keys are written over the common ones, so a step that reuses a name such as "step" would
    // replace it.
    for (const auto& [key, value] : own.items())
        payload[key] = value;
    std::string eventName;
    switch (placement.Format) {
        case AdFormat::RewardedVideos:
            eventName = "video_ad_funnel";
            break;
        case AdFormat::Interstitials:
            eventName = "interstitial_banner_funnel";
            payload["type"] = "interstitial";
            break;
        // Any other format has no funnel and publishes nothing.
        default:
            return;
    }
    payload["tech_version"] = kVersion;
    engine::Json event = engine::Json::object();
    event["event_name"] = eventName;
    event["payload"] = std::move(payload);
    Tallpine::Core::EventDispatcher::Instance().Publish("analytics_event", {event});
}

engine::Json Own() {
    return engine::Json::object();
}

// An unnamed network leaves the key out instead of sending the placeholder.
void WithNetwork(engine::Json& own, const std::string& networkName) {
    if (Named(networkName)) own["network"] = networkName;
}

// The own keys of most steps: the network when named, then the placement's unit.
engine::Json NetworkAndUnit(const Placement& placement, const std::string& networkName) {
    engine::Json own = Own();
    WithNetwork(own, networkName);
    own["ad_unit_id"] = placement.MediatorKey;
    return own;
}

// Also the null check: after it passes, the callers dereference the placement freely.
bool Reporting(const Placement* placement) {
    return EventReport::EventLogging && placement;
}
bool ReportingVideo(const Placement* placement) {
    return Reporting(placement) && placement->Format == AdFormat::RewardedVideos;
}

}  // namespace

void EventReport::StartLoad(const Placement* placement) {
    if (Reporting(placement)) Publish(*placement, "start_load", Own());
}

void EventReport::LoadSuccess(const Placement* placement, const std::string& networkName) {
    if (!Reporting(placement)) return;
    Publish(*placement, "end_load_success", NetworkAndUnit(*placement, networkName));
}

void EventReport::LoadFailure(const Placement* placement, const std::string& message) {
    if (!Reporting(placement)) return;
    Publish(*placement, "end_load_failure",
            {{"failure_reason", message}, {"ad_unit_id", placement->MediatorKey}});
    // Cleared only after publishing, so the failure carries the id of its start_load and a retry
    // gets a new one.
    ResetRequestId(*placement);
}

void EventReport::Show(const Placement* placement, const std::string& networkName) {
    if (!Reporting(placement)) return;
    engine::Json own = Own();
    if (Named(networkName)) {
        own["network"] = networkName;
        // Kept for Dismiss, which may be told no network; an unnamed one is not stored.
        Requests().networksBeingShown[RequestId(*placement)] = networkName;
    }
    own["ad_unit_id"] = placement->MediatorKey;
    if (!placement->EventReportingName.empty()) own["placement_name"] = placement->EventReportingName;
    Publish(*placement, "show", own);
}

void EventReport::ShowFailure(const Placement* placement, const std::string& networkName,
                              const std::string& message) {
    if (!Reporting(placement)) return;
    engine::Json own = {{"failure_reason", message}};
    WithNetwork(own, networkName);
    own["ad_unit_id"] = placement->MediatorKey;
    Publish(*placement, "unavailable", own);
    // Must come before the reset: afterwards RequestId would make a new id and the erase would
    // miss the entry.
    Requests().networksBeingShown.erase(RequestId(*placement));
    ResetRequestId(*placement);
}

void EventReport::Click(const Placement* placement, const std::string& networkName) {
    if (!Reporting(placement)) return;
    Publish(*placement, "click", NetworkAndUnit(*placement, networkName));
}

// If Show stored "netA" and the close names no network, the event says "netA (Assumed)". If
// nothing was stored either, the key is left out.
void EventReport::Dismiss(const Placement* placement, const std::string& networkName) {
    if (!Reporting(placement)) return;
    engine::Json own = Own();
    auto& shown = Requests().networksBeingShown;
    if (Named(networkName)) {
        own["network"] = networkName;
    } else if (const auto remembered = shown.find(RequestId(*placement)); remembered != shown.end()) {
        // The close names no network: the one that showed the ad is the best guess, and said to be one.
        own["network"] = remembered->second + " (Assumed)";
        // Erased after its text is copied, since the iterator is invalid from here on.
        shown.erase(remembered);
    }
    own["ad_unit_id"] = placement->MediatorKey;
    Publish(*placement, "dismiss", own);
    ResetRequestId(*placement);
}

// The reward's name and amount are not sent here; RewardedVideosRewardAttribution reports them.
// The id stays, because a reward does not end the ad.
void EventReport::Reward(const Placement* placement, const std::string& networkName, const std::string&,
                         int) {
    if (!Reporting(placement)) return;
    Publish(*placement, "reward_trigger", NetworkAndUnit(*placement, networkName));
}

// A press before the load makes the request id, which the following start_load then shares.
void EventReport::RewardedVideosButtonPress(const Placement* placement) {
    if (!ReportingVideo(placement)) return;
    engine::Json own = Own();
    if (!placement->EventReportingName.empty()) own["placement_name"] = placement->EventReportingName;
    own["ad_unit_id"] = placement->MediatorKey;
    Publish(*placement, "press_button", own);
}

void EventReport::RewardedVideosRewardAttribution(const Placement* placement, const std::string& currency,
                                                  int amount) {
    if (!ReportingVideo(placement)) return;
    Publish(
        *placement, "reward_attribution",
        {{"reward_product", currency}, {"reward_amount", amount}, {"ad_unit_id", placement->MediatorKey}});
}

// Null drops everything. Otherwise the entry is removed, not just emptied, as a later placement at
// the same address would inherit it. The pointer is never dereferenced, so a destructor may call
// this.
void EventReport::Forget(const Placement* placement) {
    if (!placement) {
        Requests() = {};
        return;
    }
    Requests().current.erase(placement);
}

}  // namespace Qx::Ads
