#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace adnetwork {
class LocalMediationNetwork;
}

// The maker's ads module between the game's ads adapter and the mediation network: the network's set-up,
// placements with a load-and-show protocol, and the network's global callbacks turned into reports of the
// right placement, each told to the ad event report and then to the format's listener.
namespace Qx::Ads {

inline constexpr const char* kVersion = "7.1.0";

enum class PlacementState : int32_t { None = 0, Loading = 1, Ready = 2, RequestingShow = 3, Showing = 4 };
enum class AdFormat : int32_t { Interstitials = 0, RewardedVideos = 1 };

struct ImpressionData {
    std::optional<double> RevenueAmount;
    std::string RevenueCurrency;
    std::string AdUnit;
    std::string Placement;
    std::string Precision;
};

class Placement;

class IConfiguratorListener {
public:
    virtual ~IConfiguratorListener() = default;
    virtual void OnAdMobInitialized() {}
    virtual void OnIronSourceInitialized() {}
};

class IRewardedVideosListener {
public:
    virtual ~IRewardedVideosListener() = default;
    virtual void OnRewardedVideoLoaded(Placement&, const std::string& /*providerName*/, bool /*success*/) {}
    virtual void OnRewardedVideoShown(Placement&, const std::string& /*providerName*/, bool /*success*/) {}
    virtual void OnRewardedVideoDismissed(Placement&, const std::string& /*providerName*/) {}
    virtual void OnRewardedVideoClicked(Placement&, const std::string& /*providerName*/) {}
    virtual void OnRewardedVideoRewarded(Placement&, const std::string& /*providerName*/,
                                         const std::string& /*currency*/, int /*amount*/) {}
    virtual void OnRewardedVideoImpressionRegistered(Placement&, const std::string& /*providerName*/,
                                                     const ImpressionData&) {}
};

class NoDataProtection;
class GDPRDataProtection;
class CCPADataProtection;

class IDataProtectionHandler {
public:
    virtual ~IDataProtectionHandler() = default;
    virtual void SetDataProtectionPolicy(const NoDataProtection&) = 0;
    virtual void SetDataProtectionPolicy(const GDPRDataProtection&) = 0;
    virtual void SetDataProtectionPolicy(const CCPADataProtection&) = 0;
};

class IDataProtection {
public:
    virtual ~IDataProtection() = default;
    virtual void Setup(IDataProtectionHandler& handler) const = 0;
    virtual bool IsSamePolicy(const IDataProtection& other) const = 0;
};

class NoDataProtection final : public IDataProtection {
public:
    void Setup(IDataProtectionHandler& handler) const override { handler.SetDataProtectionPolicy(*this); }
    bool IsSamePolicy(const IDataProtection& other) const override {
        return dynamic_cast<const NoDataProtection*>(&other) != nullptr;
    }
};

// A consent policy of one law; two are the same policy when kind and consent agree.
template <class Self>
class ConsentDataProtection : public IDataProtection {
public:
    explicit ConsentDataProtection(bool consent) : Consent(consent) {}
    const bool Consent;
    void Setup(IDataProtectionHandler& handler) const override {
        handler.SetDataProtectionPolicy(static_cast<const Self&>(*this));
    }
    bool IsSamePolicy(const IDataProtection& other) const override {
        const auto* same = dynamic_cast<const Self*>(&other);
        return same && same->Consent == Consent;
    }
};

class GDPRDataProtection final : public ConsentDataProtection<GDPRDataProtection> {
public:
    using ConsentDataProtection::ConsentDataProtection;
};
class CCPADataProtection final : public ConsentDataProtection<CCPADataProtection> {
public:
    using ConsentDataProtection::ConsentDataProtection;
};

// Applies a policy to the network: the GDPR consent at once; under CCPA the audience options and the
// "do_not_sell" flag.
class PolicyHandler final : public IDataProtectionHandler {
public:
    void SetDataProtectionPolicy(const NoDataProtection&) override {}
    void SetDataProtectionPolicy(const GDPRDataProtection& policy) override;
    void SetDataProtectionPolicy(const CCPADataProtection& policy) override;
};

// The network's set-up, once per run.
class IronSourceWrapper {
public:
    static IronSourceWrapper& Instance();

    // The network this process talks to; by default a local one, made on first use.
    adnetwork::LocalMediationNetwork& Network();
    void SetNetwork(std::shared_ptr<adnetwork::LocalMediationNetwork> network);

    bool Init(const std::string& appKey, const IDataProtection& policy, const std::string& segmentName,
              const std::map<std::string, std::string>& customParams);
    // The app's focus and pause, passed on once the network is set up.
    void OnApplicationFocus(bool focused);
    void OnApplicationPause(bool paused);

    PolicyHandler DataProtectionHandler;
    bool initialized = false;
    bool hasInitializedEvents = false;

private:
    std::shared_ptr<adnetwork::LocalMediationNetwork> network_;
};

class Configurator {
public:
    static bool IsLoggingEnabled();
    static void SetLoggingEnabled(bool enabled);
    static void SetEventReportingEnabled(bool enabled);
    static const std::string& GetUserId();
    // Passed to the network only when it changes.
    static void SetUserId(const std::string& userId);
    static void SetListener(IConfiguratorListener* listener);
    static IConfiguratorListener* Listener();
    static bool SetupAdMob(const IDataProtection&, bool /*isSandboxMode*/) { return false; }
    static bool SetupIronSource(const std::string& appKey, std::shared_ptr<const IDataProtection> policy,
                                const std::string& segmentName = {},
                                const std::map<std::string, std::string>& customParams = {});
    // Back to the state of a fresh run (tests).
    static void Reset();
};

// One ad placement: a state machine with a load-and-show protocol over the network.
class Placement {
public:
    Placement(AdFormat format, std::string mediatorName, std::string mediatorKey);
    virtual ~Placement() = default;
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;

    virtual const std::map<std::string, std::string>& CustomParams() const { return customParams_; }
    virtual void SetCustomParams(std::map<std::string, std::string> params) {
        customParams_ = std::move(params);
    }
    bool IsLoading() const { return State == PlacementState::Loading; }
    bool IsReady() const { return State == PlacementState::Ready; }
    bool IsRequestingShow() const { return State == PlacementState::RequestingShow; }
    bool IsShowing() const { return State == PlacementState::Showing; }

    virtual bool Preload();
    virtual bool Show();
    virtual bool ShowAsync(std::function<bool()> predicate);
    virtual void Dispose() {}

    // The network's reports, each passed on when the state lets it through.
    void OnPlacementLoaded(const std::string& networkName, bool success, const std::string& message);
    void OnPlacementShown(const std::string& networkName, bool success, const std::string& message);
    void OnPlacementDismissed(const std::string& networkName);
    void OnPlacementClicked(const std::string& networkName);
    void OnPlacementRewarded(const std::string& networkName, const std::string& currency, int amount);
    void OnPlacementImpressionRegistered(const std::string& networkName, const ImpressionData& data);

    std::string EventReportingName;
    std::function<bool()> playOnSuccessPredicate = [] { return false; };
    PlacementState State = PlacementState::None;
    const std::string MediatorKey;
    const std::string MediatorName;
    const AdFormat Format;

protected:
    virtual bool ShowAsyncImpl(std::function<bool()> predicate);
    virtual bool PreloadImpl() = 0;
    virtual bool ShowImpl() = 0;

private:
    std::map<std::string, std::string> customParams_;
};

// The rewarded-video placement of the network. The network's events are global: the showing, loaded and
// last-showed placements are slots shared by every placement of the kind, and each placement's listener
// takes only the events its placement owns.
class IronSourceRewardedVideosPlacement final : public Placement {
public:
    explicit IronSourceRewardedVideosPlacement(std::string placementName);
    ~IronSourceRewardedVideosPlacement() override;

    void Dispose() override;
    const std::string placementName;

protected:
    bool PreloadImpl() override;
    bool ShowImpl() override;

private:
    int subscription_ = 0;
};

// The rewarded-video format's facade.
class RewardedVideos {
public:
    static void SetListener(IRewardedVideosListener* listener);
    static IRewardedVideosListener* Listener();
    static std::unique_ptr<Placement> CreateAdMobPlacement(const std::string&) { return nullptr; }
    static std::unique_ptr<Placement> CreateIronSourcePlacement(const std::string& placementName);
};

}  // namespace Qx::Ads
