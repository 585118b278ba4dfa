#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace adnetwork {

// What the network says about one paid impression.
struct Impression {
    std::string adNetwork;
    std::string adUnit;
    std::string placement;
    std::string precision;
    std::optional<double> revenue;
};

// The network's global rewarded-video events, heard by every subscriber; each arrives on the main loop.
struct RewardedVideoEvents {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> clicked;
    std::function<void(const std::string& placementName, const std::string& rewardName, int amount)> rewarded;
    std::function<void(const std::string& error)> showFailed;
    std::function<void(const Impression&)> impression;
};

// The mediation network of a device without one: nothing leaves the machine. Its start completes a frame
// later, its availability and videos are scripted, each video opens, pays, rewards and closes on the
// engine's clock, and every call the game makes is recorded in order.
class LocalMediationNetwork {
public:
    // One video as the network plays it, timed from the show.
    struct Video {
        // The error text of a video that cannot be shown; none: it opens.
        std::optional<std::string> showFailure;
        // Seconds after the show; negative: never.
        double rewardAfter = 2.0;
        // Seconds after the show; at the same moment the reward comes first.
        double closeAfter = 2.0;
        int impressions = 1;
        std::optional<double> revenue = 0.012;
        std::string adNetwork = "localnetwork";
        std::string rewardName = "Reward";
        int rewardAmount = 1;
    };

    void Init(const std::string& appKey, const std::vector<std::string>& adUnits);
    void SetInitializationCompleted(std::function<void()> completed) { initialized_ = std::move(completed); }
    void SetConsent(bool consent);
    void SetMetaData(const std::string& key, const std::string& value);
    void SetAudienceNetworkOptions(const std::vector<std::string>& options, int country, int state);
    void SetDynamicUserId(const std::string& userId);
    void SetSegment(const std::string& name, const std::map<std::string, std::string>& values);
    void OnApplicationPause(bool paused);

    bool IsRewardedVideoAvailable();
    void ClearRewardedVideoServerParameters();
    void SetRewardedVideoServerParameters(const std::map<std::string, std::string>& parameters);
    void ShowRewardedVideo(const std::string& placementName);

    int Subscribe(RewardedVideoEvents events);
    void Unsubscribe(int id);

    // Delivers every event that is due by the engine's clock, in the order they are due.
    void Pump();

    // Scripted answers: the queued ones first, then the standing one.
    std::deque<bool> availabilityAnswers;
    bool available = true;
    std::deque<Video> videos;
    Video video;

    const std::vector<std::string>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    std::optional<bool> Consent() const { return consent_; }
    const std::string& UserId() const { return userId_; }
    bool Initialized() const { return initializedDone_; }
    const std::map<std::string, std::string>& ServerParameters() const { return serverParameters_; }

private:
    struct Due {
        double at;
        int afterFrame;
        int order;
        std::function<void()> deliver;
    };
    void At(double seconds, std::function<void()> deliver, bool nextFrame = false);
    template <class Event, class... Args>
    void Tell(Event RewardedVideoEvents::*event, const Args&... args);
    void Record(std::string call) { calls_.push_back(std::move(call)); }

    std::vector<std::string> calls_;
    std::vector<Due> due_;
    int order_ = 0;
    std::map<int, RewardedVideoEvents> subscribers_;
    int nextSubscriber_ = 1;
    std::function<void()> initialized_;
    bool initStarted_ = false;
    bool initializedDone_ = false;
    std::optional<bool> consent_;
    std::string userId_;
    std::map<std::string, std::string> serverParameters_;
};

}  // namespace adnetwork
