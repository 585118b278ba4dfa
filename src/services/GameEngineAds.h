#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/AnalyticsRecords.h"
#include "engine/core/Log.h"
#include "framework/GameEngineSingleton.h"
#include "shop/ShopHooks.h"

namespace engine {
class Component;
class HttpOperation;
}  // namespace engine

namespace courtrover {

class GameEngineAdsAdapter;

// The game's name of a video and the name the ad network and the funnel report know it by.
struct GameEngineAdPlacement {
    std::string placementId;
    std::string mediationPlacement;
};

// The rewarded-video service: screens ask it for a video of a named placement; it asks for targeted-ads
// consent where needed, shows the calling screen's spinner, has the ads adapter load and play the video,
// reports it to the analytics hub and the ads packs and answers the caller with one result.
class GameEngineAds : public GameEngineSingleton<GameEngineAds> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* PLACEMENT_EXTRA_CARD = "ExtraCard";
    using Result = RewardedVideoResult;
    using VideoPlayer = std::function<void(const std::string& placement, std::function<void(Result)> onDone)>;
    using AskForAdsConsent =
        std::function<void(TargetedAdsPermissionContext context, std::function<void()> onShowAds,
                           std::function<void()> onDontShowAds)>;

    GameEngineAds();
    ~GameEngineAds() override;

    void Awake() override;
    void Update() override;

    // The targeted-ads consent last handed over, as the adapter got it.
    bool userConsentGDPR = false;
    void SetUserConsentGDPR(bool consent);

    // Starts the ads adapter once the player is ready.
    bool adapterInitialized = false;
    void InitializeAdapter();

    std::vector<GameEngineAdPlacement> _adPlacements;
    const GameEngineAdPlacement* GetPlacement(const std::string& placementId) const;

    // The adapter the service talks to advertising through; none: no video is ever available.
    GameEngineAdsAdapter* Adapter() const { return _adsAdapter.get(); }
    void SetAdapter(std::unique_ptr<GameEngineAdsAdapter> adapter);

    // A test's player in place of the adapter: it answers how the video ended.
    VideoPlayer videoPlayer;
    // Told of every rewarded video that played to its end, by its reference id (the ads packs count it).
    static inline std::function<void(const std::string& refId)> onRewardedVideoCompleted;
    // The consent question before a video, filled by the game with the consent popup; empty: none asked.
    static inline AskForAdsConsent askForAdsConsent;
    // Whether automated play runs; a shortcut for development and staging builds only.
    static inline std::function<bool()> automatedPlayActive;
    // Whether a rewarded video is only pretended, as automated play does outside production: nothing is
    // watched or reported, so the back end rewards nothing for it and must not be asked to.
    static bool PretendsVideos();

    // Where the network this build stands in for reports a watched video, server to server: the back end's
    // address and the key it signs reports with (hexadecimal). Only whoever starts the back end in this
    // process holds the key (the local build, tests); none: watched videos are not reported.
    struct NetworkReports {
        std::string baseUrl;
        std::string keyHex;
    };
    std::optional<NetworkReports> networkReports;

    // Plays the placement's rewarded video behind the screen's spinner; onDone hears how it ended, once,
    // unless a later request replaces this one first.
    void ShowRewardedVideo(engine::Component* menu, const std::string& adPlacementId,
                           const std::string& refId, std::function<void()> onFinished,
                           std::function<void(Result)> onDone);
    // Credits the watch currency through the back end; onDone(whether it was credited) on its reply and its
    // error alike.
    void GiveRewardedVideoWatchCurrency(const std::string& currency, int32_t amount,
                                        std::function<void(bool)> onDone);

    // The pending request's completion, once: whichever of reward and close comes first decides.
    void RewardedInterstitialComplete(bool didComplete);
    std::function<void(bool didComplete)> OnRewardedComplete;
    static inline std::function<void()> OnShowInterstitial;
    static inline std::function<void()> OnHideInterstitial;
    void WillShowInterstitial();
    void WillHideInterstitial();

private:
    void ShowLoaded(engine::Component* menu, const std::string& adPlacementId, const std::string& refId,
                    std::function<void()> onFinished, std::function<void(Result)> onDone);
    // Reports the watched video as the network does, then onReported whatever the back end answered.
    void ReportWatched(const std::string& placement, const std::string& refId,
                       std::function<void()> onReported);

    std::unique_ptr<GameEngineAdsAdapter> _adsAdapter;
    std::vector<std::shared_ptr<engine::HttpOperation>> reportsInFlight_;
};

}  // namespace courtrover
