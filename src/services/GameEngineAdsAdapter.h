#pragma once

#include <functional>
#include <memory>
#include <string>

#include "services/ads/QxAds.h"

namespace courtrover {

// What the rewarded-video service asks of advertising; the base does nothing, so a build without an ads
// network answers no video.
class GameEngineAdsAdapter {
public:
    virtual ~GameEngineAdsAdapter() = default;

    // The ad network's name for the analytics hub's video bookkeeping.
    std::string networkName;

    // onSuccess when the video starts showing, onFailure when none can be shown.
    virtual void ShowRewardedVideo(const std::string& /*eventReportingName*/,
                                   std::function<void()> /*onSuccess*/, std::function<void()> /*onFailure*/) {
    }
    virtual void Update() {}
    virtual void SetUserID(const std::string& /*userID*/) {}
    virtual void SetUserConsentGDPR(bool /*consent*/) {}
    virtual void Initialize() {}
};

// The game's adapter over the maker's ads module: the build's app key and placement, the player's consent,
// loads with up to three retries, the module's reports turned into the service's completions, the music
// stopped around a video and every paid impression told to the platform's analytics.
class GameEngineAdsAdapterQxAds final : public GameEngineAdsAdapter,
                                        public Qx::Ads::IConfiguratorListener,
                                        public Qx::Ads::IRewardedVideosListener {
public:
    static constexpr int MAX_LOAD_ASYNC_RETRY_ATTEMPTS = 3;

    GameEngineAdsAdapterQxAds();
    ~GameEngineAdsAdapterQxAds() override;

    void ShowRewardedVideo(const std::string& eventReportingName, std::function<void()> onSuccess,
                           std::function<void()> onFailure) override;
    void SetUserID(const std::string& userID) override;
    void SetUserConsentGDPR(bool consent) override;
    void Initialize() override;

    void OnAdMobInitialized() override {}
    void OnIronSourceInitialized() override { _isIronSourceInitialized = true; }
    void OnRewardedVideoLoaded(Qx::Ads::Placement& placement, const std::string& providerName,
                               bool success) override;
    void OnRewardedVideoShown(Qx::Ads::Placement& placement, const std::string& providerName,
                              bool success) override;
    void OnRewardedVideoDismissed(Qx::Ads::Placement& placement, const std::string& providerName) override;
    void OnRewardedVideoClicked(Qx::Ads::Placement&, const std::string&) override {}
    void OnRewardedVideoRewarded(Qx::Ads::Placement& placement, const std::string& providerName,
                                 const std::string& currency, int amount) override;
    void OnRewardedVideoImpressionRegistered(Qx::Ads::Placement& placement, const std::string& providerName,
                                             const Qx::Ads::ImpressionData& impressionData) override;

    const Qx::Ads::Placement* Placement() const { return _ironSourcePlacement.get(); }

private:
    void GetMediatorKeys();
    void InitializeIronSource();
    // The request's onSuccess, once.
    void Started();

    std::string _ironSourceAppKey;
    std::string _ironSourcePlacementKey;
    std::unique_ptr<Qx::Ads::Placement> _ironSourcePlacement;
    bool _isIronSourceInitialized = false;
    bool _isIronSourcePlacementLoading = false;
    bool _canShowVideo = false;
    int _loadAsyncRetryCount = 0;
    std::function<void()> _onSuccess;
    std::function<void()> _onFailure;
    bool started_ = false;
};

}  // namespace courtrover
