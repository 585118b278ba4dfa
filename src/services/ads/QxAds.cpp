/*
 * Drives ads from set-up to close. Configurator keeps the run's settings and starts the network
 * through IronSourceWrapper; placements then ask the network for ads through PreloadImpl and
 * ShowImpl. Answers return through the handlers each rewarded-video placement subscribes in its
 * constructor, which compare the shared slots with their own placement before calling its
 * OnPlacement methods. Those check State, move it on and use Aux to tell the outside. A network
 * meant to replace the default belongs in place before placements exist, because they subscribe to
 * the one current at construction.
 */
#include "services/ads/QxAds.h"

#include "engine/core/RunService.h"
#include "sdk/ads/LocalMediationNetwork.h"
#include "services/ads/AdEventReport.h"

namespace Qx::Ads {

namespace {

// Preload compares MediatorName with this to know whether the answer comes inside the call.
constexpr const char* kIronSource = "ironSource";
// The network names no provider in its callbacks; a failed availability question says it otherwise.
constexpr const char* kUnknownNetwork = "UNKNOWN";
// Reaches the listener only; the load failure event carries no network name.
constexpr const char* kUnknownNetworkOnFailedLoad = "Unknown";
constexpr size_t kMaxSegmentValues = 5;

// Both listeners are borrowed pointers: whoever sets one must clear it before destroying the
// listener.
struct ConfiguratorState {
    bool loggingEnabled = false;
    std::string userId;
    std::shared_ptr<const IDataProtection> storedDataProtection;
    IConfiguratorListener* listener = nullptr;
    IRewardedVideosListener* rewardedVideosListener = nullptr;
};
// The module's state lives with the engine run, as a phone's process holds it once.
ConfiguratorState& State() {
    return engine::RunService<ConfiguratorState>();
}

// The rewarded-video slots every placement of the kind shares.
struct RewardedSlots {
    // The placement whose Preload last found a video. If A and then B preload, the slot holds B
    // and showing A is refused.
    IronSourceRewardedVideosPlacement* loaded = nullptr;
    // Held from ShowImpl until the close or the failure; while it is set, no other video can
    // start.
    IronSourceRewardedVideosPlacement* showing = nullptr;
    // Lets a reward that arrives after the close find its video.
    IronSourceRewardedVideosPlacement* lastShowed = nullptr;
    // The one placement whose handler forwards clicks, so a click is not reported once per
    // placement.
    IronSourceRewardedVideosPlacement* newest = nullptr;
};
RewardedSlots& Slots() {
    return engine::RunService<RewardedSlots>();
}

// First the event report, then the format's listener.
template <class Step, class Call>
void Aux(Placement& placement, Step step, Call call) {
    // The report goes first because the listener may start a new load at once; by then a failure
    // or close has already cleared the old request id.
    step();
    // Interstitials get the event report but have no listener here.
    if (placement.Format != AdFormat::RewardedVideos) return;
    if (IRewardedVideosListener* listener = RewardedVideos::Listener()) call(*listener);
}

}  // namespace

// ---- data protection and set-up ----

void PolicyHandler::SetDataProtectionPolicy(const GDPRDataProtection& policy) {
    IronSourceWrapper::Instance().Network().SetConsent(policy.Consent);
}

// The flag is the opposite of the consent: with consent "do_not_sell" is "false" and the audience
// options are empty.
void PolicyHandler::SetDataProtectionPolicy(const CCPADataProtection& policy) {
    adnetwork::LocalMediationNetwork& network = IronSourceWrapper::Instance().Network();
    if (policy.Consent)
        network.SetAudienceNetworkOptions({}, 0, 0);
    else
        network.SetAudienceNetworkOptions({"LDU"}, 1, 1000);
    network.SetMetaData("do_not_sell", policy.Consent ? "false" : "true");
}

IronSourceWrapper& IronSourceWrapper::Instance() {
    return engine::RunService<IronSourceWrapper>();
}

adnetwork::LocalMediationNetwork& IronSourceWrapper::Network() {
    if (!network_) network_ = std::make_shared<adnetwork::LocalMediationNetwork>();
    return *network_;
}

// Clearing the flag lets the next Init run in full for the new network. Existing subscriptions do
// not move over.
void IronSourceWrapper::SetNetwork(std::shared_ptr<adnetwork::LocalMediationNetwork> network) {
    network_ = std::move(network);
    initialized = false;
}

bool IronSourceWrapper::Init(const std::string& appKey, const IDataProtection& policy,
                             const std::string& segmentName,
                             const std::map<std::string, std::string>& customParams) {
    // Once set up, a further call changes nothing: its policy, segment and parameters are not
    // applied.
    if (initialized) return true;
    // The consent reaches the network before it starts.
    policy.Setup(DataProtectionHandler);
    adnetwork::LocalMediationNetwork& network = Network();
    if (!segmentName.empty()) {
        std::map<std::string, std::string> values;
        for (const auto& [key, value] : customParams) {
            // The map runs in key order, so of keys a to g the values of a to e are sent and f and
            // g are dropped. Without a segment name none are sent.
            if (values.size() == kMaxSegmentValues) break;
            values[key] = value;
        }
        network.SetSegment(segmentName, values);
    }
    network.Init(appKey, {"rewardedVideo", "interstitial"});
    // Set without waiting for completion, so focus and pause changes are passed on from here.
    hasInitializedEvents = true;
    network.SetInitializationCompleted([this] {
        // Set before the listener is told, so the listener already finds the wrapper initialized.
        initialized = true;
        if (IConfiguratorListener* listener = Configurator::Listener()) listener->OnIronSourceInitialized();
    });
    // True means the start was requested; completion is told through the listener.
    return true;
}

// Lost focus counts as a pause: focused false is passed on as paused true.
void IronSourceWrapper::OnApplicationFocus(bool focused) {
    if (hasInitializedEvents) Network().OnApplicationPause(!focused);
}

void IronSourceWrapper::OnApplicationPause(bool paused) {
    if (hasInitializedEvents) Network().OnApplicationPause(paused);
}

bool Configurator::IsLoggingEnabled() {
    return State().loggingEnabled;
}
void Configurator::SetLoggingEnabled(bool enabled) {
    State().loggingEnabled = enabled;
}
void Configurator::SetEventReportingEnabled(bool enabled) {
    EventReport::EventLogging = enabled;
}
const std::string& Configurator::GetUserId() {
    return State().userId;
}

// Request ids made from now on use the new user id; an ad already under way keeps its own. The
// last call makes the default network if none is set yet.
void Configurator::SetUserId(const std::string& userId) {
    if (userId == State().userId) return;
    State().userId = userId;
    IronSourceWrapper::Instance().Network().SetDynamicUserId(userId);
}

void Configurator::SetListener(IConfiguratorListener* listener) {
    State().listener = listener;
}
IConfiguratorListener* Configurator::Listener() {
    return State().listener;
}

bool Configurator::SetupIronSource(const std::string& appKey, std::shared_ptr<const IDataProtection> policy,
                                   const std::string& segmentName,
                                   const std::map<std::string, std::string>& customParams) {
    // Init takes the policy by reference, so a null one is replaced; NoDataProtection sends the
    // network nothing.
    if (!policy) policy = std::make_shared<NoDataProtection>();
    // A changed policy is only worth a diagnostic; the new one is kept either way.
    State().storedDataProtection = policy;
    return IronSourceWrapper::Instance().Init(appKey, *policy, segmentName, customParams);
}

// Drops the user id and both listeners too. With the wrapper's flags down, the next Init runs in
// full.
void Configurator::Reset() {
    State() = {};
    EventReport::EventLogging = false;
    EventReport::Forget();
    IronSourceWrapper& wrapper = IronSourceWrapper::Instance();
    wrapper.initialized = false;
    wrapper.hasInitializedEvents = false;
}

void RewardedVideos::SetListener(IRewardedVideosListener* listener) {
    State().rewardedVideosListener = listener;
}
IRewardedVideosListener* RewardedVideos::Listener() {
    return State().rewardedVideosListener;
}

// The caller owns the placement; destroying it also ends its subscription.
std::unique_ptr<Placement> RewardedVideos::CreateIronSourcePlacement(const std::string& placementName) {
    return std::make_unique<IronSourceRewardedVideosPlacement>(placementName);
}

// ---- the placement protocol ----

Placement::Placement(AdFormat format, std::string mediatorName, std::string mediatorKey)
    : MediatorKey(std::move(mediatorKey)), MediatorName(std::move(mediatorName)), Format(format) {}

// True means an ad is ready, on its way or, after ShowAsync, perhaps already opening; false means
// none was found or one is showing.
bool Placement::Preload() {
    if (IsLoading() || IsReady()) return true;
    if (IsShowing()) return false;
    const PlacementState before = State;
    // Set before asking, because OnPlacementLoaded ignores an answer unless the state is Loading
    // or Ready.
    State = PlacementState::Loading;
    // The network answers a rewarded video's availability at once: the load is reported inside the call.
    const bool answersAtOnce = MediatorName == kIronSource && Format == AdFormat::RewardedVideos;
    if (PreloadImpl()) {
        // Reported before the answer, so start_load precedes end_load_success in the funnel.
        EventReport::StartLoad(this);
        if (answersAtOnce) OnPlacementLoaded(kUnknownNetwork, true, "");
        return true;
    }
    if (answersAtOnce) {
        // A refused load is told as a start and a failure too, so the funnel has both ends.
        EventReport::StartLoad(this);
        OnPlacementLoaded(kUnknownNetworkOnFailedLoad, false, "");
    }
    // A retry inside the failure's report may have found a video and asked to show it: that state stays,
    // or the network's open and close would be refused.
    if (State == PlacementState::None || State == PlacementState::Loading) State = before;
    return false;
}

bool Placement::Show() {
    if (IsRequestingShow() || IsShowing()) return true;
    if (!IsReady()) return false;
    const PlacementState before = State;
    // Set before ShowImpl, so an open reported inside that call finds the state it expects.
    State = PlacementState::RequestingShow;
    if (ShowImpl()) return true;
    // Refused, for instance while another video shows: the placement is Ready again and can be
    // tried later.
    State = before;
    return false;
}

bool Placement::ShowAsync(std::function<bool()> predicate) {
    return ShowAsyncImpl(std::move(predicate));
}

// A ready ad is shown at once without asking the predicate. Otherwise the predicate is stored
// before Preload, since the answer may come inside that call; an empty one counts as yes.
bool Placement::ShowAsyncImpl(std::function<bool()> predicate) {
    if (IsReady()) return Show();
    playOnSuccessPredicate = predicate ? std::move(predicate) : [] { return true; };
    return Preload();
}

void Placement::OnPlacementLoaded(const std::string& networkName, bool success, const std::string& message) {
    if (!IsLoading() && !IsReady()) return;
    // Changed before anyone is told, so a listener hearing of a failure can call Preload again
    // from inside the report.
    State = success ? PlacementState::Ready : PlacementState::None;
    Aux(
        *this,
        [&] {
            if (success)
                EventReport::LoadSuccess(this, networkName);
            else
                EventReport::LoadFailure(this, message);
        },
        [&](IRewardedVideosListener& listener) {
            listener.OnRewardedVideoLoaded(*this, networkName, success);
        });
    // Asked only now, as the player may have moved on during the load. A failed load or a "no"
    // leaves the predicate in place for the next success.
    if (success && playOnSuccessPredicate && playOnSuccessPredicate()) {
        Show();
        // Disarmed after one play, so a later plain Preload does not open an ad by itself.
        playOnSuccessPredicate = [] { return false; };
    }
}

void Placement::OnPlacementShown(const std::string& networkName, bool success, const std::string& message) {
    if (!IsReady() && !IsRequestingShow()) return;
    // A failed show ends in None, not Ready: the ad is used up and needs a new Preload.
    State = success ? PlacementState::Showing : PlacementState::None;
    Aux(
        *this,
        [&] {
            if (success)
                EventReport::Show(this, networkName);
            else
                EventReport::ShowFailure(this, networkName, message);
        },
        [&](IRewardedVideosListener& listener) {
            listener.OnRewardedVideoShown(*this, networkName, success);
        });
}

void Placement::OnPlacementDismissed(const std::string& networkName) {
    if (IsRequestingShow()) {
        // Closed before it was seen opening: told as a show that failed, the state left for the open.
        const std::string message = "Received Dismiss event while placement is Requesting Show";
        return Aux(
            *this, [&] { EventReport::ShowFailure(this, networkName, message); },
            [&](IRewardedVideosListener& listener) {
                listener.OnRewardedVideoShown(*this, networkName, false);
            });
    }
    if (!IsShowing()) return;
    // Already None when the listener hears of the close, so it can preload the next ad right
    // there.
    State = PlacementState::None;
    Aux(
        *this, [&] { EventReport::Dismiss(this, networkName); },
        [&](IRewardedVideosListener& listener) { listener.OnRewardedVideoDismissed(*this, networkName); });
}

void Placement::OnPlacementClicked(const std::string& networkName) {
    if (!IsShowing()) return;
    Aux(
        *this, [&] { EventReport::Click(this, networkName); },
        [&](IRewardedVideosListener& listener) { listener.OnRewardedVideoClicked(*this, networkName); });
}

// No state check, unlike the other reports: a reward may arrive after the close, when the state is
// None.
void Placement::OnPlacementRewarded(const std::string& networkName, const std::string& currency, int amount) {
    Aux(
        *this, [&] { EventReport::Reward(this, networkName, currency, amount); },
        [&](IRewardedVideosListener& listener) {
            listener.OnRewardedVideoRewarded(*this, networkName, currency, amount);
        });
}

// The report step is empty because the funnel has no impression event; only the listener is told.
void Placement::OnPlacementImpressionRegistered(const std::string& networkName, const ImpressionData& data) {
    Aux(
        *this, [] {},
        [&](IRewardedVideosListener& listener) {
            listener.OnRewardedVideoImpressionRegistered(*this, networkName, data);
        });
}

// ---- the network's rewarded-video placement ----

IronSourceRewardedVideosPlacement::IronSourceRewardedVideosPlacement(std::string name)
    : Placement(AdFormat::RewardedVideos, kIronSource, name), placementName(std::move(name)) {
    RewardedSlots& slots = Slots();
    slots.newest = this;
    // The handlers capture this placement, so they must be unsubscribed before it is destroyed;
    // Dispose does it.
    adnetwork::RewardedVideoEvents events;
    events.opened = [this] {
        if (Slots().showing == this) OnPlacementShown(kUnknownNetwork, true, "");
    };
    events.closed = [this] {
        RewardedSlots& shared = Slots();
        if (shared.showing != this) return;
        // Freed before the dismissal is told, so a listener may start the next video from inside
        // it.
        shared.showing = nullptr;
        shared.lastShowed = this;
        OnPlacementDismissed(kUnknownNetwork);
    };
    events.clicked = [this] {
        // Any listener passes the click on, to whichever placement shows or showed last.
        RewardedSlots& shared = Slots();
        // Each living placement receives the click: with three of them, two stop here and it is
        // reported once.
        if (shared.newest != this) return;
        if (IronSourceRewardedVideosPlacement* target = shared.showing ? shared.showing : shared.lastShowed)
            target->OnPlacementClicked(kUnknownNetwork);
    };
    events.rewarded = [this](const std::string&, const std::string& rewardName, int amount) {
        RewardedSlots& shared = Slots();
        if (shared.showing == this) return OnPlacementRewarded(kUnknownNetwork, rewardName, amount);
        // A reward after the close still belongs to the video that closed, once.
        if (!shared.showing && shared.lastShowed == this) {
            OnPlacementRewarded(kUnknownNetwork, rewardName, amount);
            // Emptied so that a second late reward is ignored.
            shared.lastShowed = nullptr;
        }
    };
    events.showFailed = [this](const std::string& error) {
        RewardedSlots& shared = Slots();
        if (shared.showing != this) return;
        // The slot is still taken during this report, so a show started by the listener inside it
        // is refused.
        OnPlacementShown(kUnknownNetwork, false, error);
        shared.showing = nullptr;
    };
    events.impression = [this](const adnetwork::Impression& data) {
        if (Slots().showing != this) return;
        // Here the network does name the provider, so its name is passed on in place of the
        // placeholder.
        OnPlacementImpressionRegistered(
            data.adNetwork, ImpressionData{data.revenue, "USD", data.adUnit, data.placement, data.precision});
    };
    subscription_ = IronSourceWrapper::Instance().Network().Subscribe(std::move(events));
}

IronSourceRewardedVideosPlacement::~IronSourceRewardedVideosPlacement() {
    Dispose();
}

// Runs again from the destructor after an explicit call, so each step can be repeated: the zeroed
// subscription is skipped and the slots no longer match.
void IronSourceRewardedVideosPlacement::Dispose() {
    if (subscription_) IronSourceWrapper::Instance().Network().Unsubscribe(subscription_);
    subscription_ = 0;
    RewardedSlots& slots = Slots();
    // The slots are plain pointers; one left behind would point at a destroyed placement.
    for (IronSourceRewardedVideosPlacement** slot :
         {&slots.loaded, &slots.showing, &slots.lastShowed, &slots.newest})
        if (*slot == this) *slot = nullptr;
    EventReport::Forget(this);
}

// Only asks whether a video is there, then claims it by taking the loaded slot from whichever
// placement held it.
bool IronSourceRewardedVideosPlacement::PreloadImpl() {
    const bool available = IronSourceWrapper::Instance().Network().IsRewardedVideoAvailable();
    if (available) Slots().loaded = this;
    return available;
}

bool IronSourceRewardedVideosPlacement::ShowImpl() {
    RewardedSlots& slots = Slots();
    // One video at a time, and only for the placement that preloaded last.
    if (slots.showing || slots.loaded != this) return false;
    slots.loaded = nullptr;
    // Taken before the network is called, because the opened handler ignores events unless this
    // slot matches.
    slots.showing = this;
    adnetwork::LocalMediationNetwork& network = IronSourceWrapper::Instance().Network();
    // Cleared first, so parameters of an earlier show do not mix with this placement's.
    network.ClearRewardedVideoServerParameters();
    network.SetRewardedVideoServerParameters(CustomParams());
    network.ShowRewardedVideo(placementName);
    // Only says the show was requested; the open or the failure arrives through the handlers.
    return true;
}

}  // namespace Qx::Ads
