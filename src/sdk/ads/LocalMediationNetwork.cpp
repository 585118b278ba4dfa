/*
 * Plays a mediation network from scripted answers and a timetable. Calls from the game are logged,
 * and whatever the network would report later is queued in due_ with a time and a running number.
 * Nothing reaches the game until Pump runs: it takes out what is due, sorts it and delivers it,
 * with Tell passing video events to the subscribers. Pump therefore has to be called regularly, or
 * neither the start nor a video ever completes.
 */
#include "sdk/ads/LocalMediationNetwork.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace adnetwork {

namespace {

// The comma depends on the text so far, not on the position: {"a", "b"} gives "a,b", but {"", "b"}
// gives "b".
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : ",") + part;
    return text;
}

const char* Flag(bool value) {
    return value ? "true" : "false";
}

// Queued answers are used up one by one, then the standing one repeats. With {false} queued and
// true standing, the first request gets false and later ones true.
template <class T>
T Next(std::deque<T>& queued, const T& standing) {
    if (queued.empty()) return standing;
    T answer = queued.front();
    queued.pop_front();
    return answer;
}

}  // namespace

void LocalMediationNetwork::Init(const std::string& appKey, const std::vector<std::string>& adUnits) {
    Record("Init " + appKey + " " + Joined(adUnits));
    // A repeated Init is logged but schedules nothing, so completion is reported at most once.
    if (initStarted_) return;
    initStarted_ = true;
    // The network finishes starting on a later pass of the main loop, never inside the call.
    At(
        0.0,
        [this] {
            // Set before the handler runs, so the handler already sees Initialized() as true. The
            // handler is looked up on delivery and may thus be set after Init.
            initializedDone_ = true;
            if (initialized_) initialized_();
        },
        true);
}

void LocalMediationNetwork::SetConsent(bool consent) {
    Record(std::string("SetConsent ") + Flag(consent));
    consent_ = consent;
}

void LocalMediationNetwork::SetMetaData(const std::string& key, const std::string& value) {
    Record("SetMetaData " + key + " " + value);
}

void LocalMediationNetwork::SetAudienceNetworkOptions(const std::vector<std::string>& options, int country,
                                                      int state) {
    Record("SetAudienceNetworkOptions [" + Joined(options) + "] " + std::to_string(country) + " " +
           std::to_string(state));
}

void LocalMediationNetwork::SetDynamicUserId(const std::string& userId) {
    Record("SetDynamicUserId " + userId);
    userId_ = userId;
}

void LocalMediationNetwork::SetSegment(const std::string& name,
                                       const std::map<std::string, std::string>& values) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : values)
        pairs.push_back(key + "=" + value);
    Record("SetSegment " + name + " " + Joined(pairs));
}

void LocalMediationNetwork::OnApplicationPause(bool paused) {
    Record(std::string("OnApplicationPause ") + Flag(paused));
}

bool LocalMediationNetwork::IsRewardedVideoAvailable() {
    const bool answer = Next(availabilityAnswers, available);
    Record(std::string("IsRewardedVideoAvailable ") + Flag(answer));
    return answer;
}

void LocalMediationNetwork::ClearRewardedVideoServerParameters() {
    Record("ClearRewardedVideoServerParameters");
    serverParameters_.clear();
}

void LocalMediationNetwork::SetRewardedVideoServerParameters(
    const std::map<std::string, std::string>& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : parameters)
        pairs.push_back(key + "=" + value);
    Record("SetRewardedVideoServerParameters " + Joined(pairs));
    serverParameters_ = parameters;
}

void LocalMediationNetwork::ShowRewardedVideo(const std::string& placementName) {
    Record("ShowRewardedVideo " + placementName);
    // A copy is taken, so changing the script afterwards does not alter a video already under way.
    // A video that fails uses up its queue entry as well.
    const Video played = Next(videos, video);
    if (played.showFailure) {
        // A failed show reports this one event and returns, so no opening, reward or closing
        // follows.
        At(0.0, [this, error = *played.showFailure] { Tell(&RewardedVideoEvents::showFailed, error); });
        return;
    }
    // Opening is queued ahead of the impressions, and the running number keeps that order when
    // their times are equal.
    At(0.0, [this] { Tell(&RewardedVideoEvents::opened); });
    for (int i = 0; i < played.impressions; ++i) {
        At(0.0, [this, played, placementName] {
            Tell(&RewardedVideoEvents::impression,
                 Impression{played.adNetwork, "rewarded_video", placementName, "BID", played.revenue});
        });
    }
    // Queued before the closing, which puts the reward first when both fall on the same moment.
    // With rewardAfter 5 and closeAfter 2 the video closes first and the reward still arrives
    // three seconds later.
    if (played.rewardAfter >= 0) {
        At(played.rewardAfter, [this, played, placementName] {
            Tell(&RewardedVideoEvents::rewarded, placementName, played.rewardName, played.rewardAmount);
        });
    }
    if (played.closeAfter >= 0) At(played.closeAfter, [this] { Tell(&RewardedVideoEvents::closed); });
}

int LocalMediationNetwork::Subscribe(RewardedVideoEvents events) {
    subscribers_[nextSubscriber_] = std::move(events);
    // Ids count up from 1 and are not given out again, so unsubscribing twice with the same id
    // cannot remove a later subscriber.
    return nextSubscriber_++;
}

void LocalMediationNetwork::Unsubscribe(int id) {
    subscribers_.erase(id);
}

void LocalMediationNetwork::At(double seconds, std::function<void()> deliver, bool nextFrame) {
    // An afterFrame of -1 sets no frame limit. With nextFrame, an event queued in frame 10 is held
    // back by a Pump in frame 10 and can go out from frame 11 on.
    due_.push_back({engine::Time::RealtimeSinceStartupAsDouble() + seconds,
                    nextFrame ? engine::Time::FrameCount() : -1, order_++, std::move(deliver)});
}

template <class Event, class... Args>
void LocalMediationNetwork::Tell(Event RewardedVideoEvents::*event, const Args&... args) {
    // A subscriber may leave while it is told: the ones present now are told, each if still there.
    std::vector<int> ids;
    for (const auto& [id, events] : subscribers_)
        ids.push_back(id);
    for (const int id : ids) {
        const auto found = subscribers_.find(id);
        if (found == subscribers_.end()) continue;
        // The handler is copied before the call, because a subscriber that unsubscribes from
        // inside it destroys the stored one.
        const auto handler = found->second.*event;
        if (handler) handler(args...);
    }
}

void LocalMediationNetwork::Pump() {
    const double now = engine::Time::RealtimeSinceStartupAsDouble();
    const int frame = engine::Time::FrameCount();
    std::vector<Due> ready;
    // Due events leave due_ before any is delivered, since a handler may show another video and
    // add to due_. Such new events wait for the next Pump, even with a delay of 0.
    std::erase_if(due_, [&](Due& pending) {
        if (pending.at > now || pending.afterFrame >= frame) return false;
        ready.push_back(std::move(pending));
        return true;
    });
    std::stable_sort(ready.begin(), ready.end(), [](const Due& a, const Due& b) {
        // Earlier times go first, and equal times fall back on the order in which the events were
        // queued.
        return a.at != b.at ? a.at < b.at : a.order < b.order;
    });
    for (Due& pending : ready)
        pending.deliver();
}

}  // namespace adnetwork
