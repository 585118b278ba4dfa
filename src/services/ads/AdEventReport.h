#pragma once

#include <string>

namespace Qx::Ads {

class Placement;

// The life of every ad placement as a funnel of analytics events, published on the core event dispatcher
// as "analytics_event" for the analytics client to queue. All steps of one ad carry one request id; a
// close or a failure ends it, so the next step starts a new one.
class EventReport {
public:
    static bool EventLogging;
    static bool ExtraLoggingOptions;

    static void StartLoad(const Placement* placement);
    static void LoadSuccess(const Placement* placement, const std::string& networkName);
    static void LoadFailure(const Placement* placement, const std::string& message);
    static void Show(const Placement* placement, const std::string& networkName);
    static void ShowFailure(const Placement* placement, const std::string& networkName,
                            const std::string& message);
    static void Click(const Placement* placement, const std::string& networkName);
    static void Dismiss(const Placement* placement, const std::string& networkName);
    static void Reward(const Placement* placement, const std::string& networkName,
                       const std::string& currency, int amount);
    static void RewardedVideosButtonPress(const Placement* placement);
    static void RewardedVideosRewardAttribution(const Placement* placement, const std::string& currency,
                                                int amount);

    // Forgets every request id and shown network (tests; a placement gone for good).
    static void Forget(const Placement* placement = nullptr);
};

}  // namespace Qx::Ads
