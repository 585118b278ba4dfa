#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/GameEngineSingleton.h"
#include "shop/ShopHooks.h"

namespace engine {
class Component;
class HttpOperation;
}  // namespace engine

namespace courtrover {

// The ads mediation service, brought up at start-up. No mediation network is linked into this build: it
// stands in for one, and its rewarded videos end as its player says (by default watched at once).
class GameEngineAds : public GameEngineSingleton<GameEngineAds> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    using Result = RewardedVideoResult;
    using VideoPlayer = std::function<void(const std::string& placement, std::function<void(Result)> onDone)>;

    // The targeted-ads consent the mediation applies; none until the player's choice is handed over.
    bool userConsentGDPR = false;

    void SetUserConsentGDPR(bool consent) { userConsentGDPR = consent; }

    // Starts the mediation adapter once the player is signed in; starting it only marks it started.
    bool adapterInitialized = false;
    void InitializeAdapter() {
        adapterInitialized = true;
        engine::Log::Info("GameEngineAds: ads adapter started");
    }

    // What plays a video in place of a mediation network; empty: every video is watched to its end.
    VideoPlayer videoPlayer;
    // Told of every rewarded video that played to its end, by its reference id (the game counts it for the
    // ads pack).
    static inline std::function<void(const std::string& refId)> onRewardedVideoCompleted;

    // Where the network this build stands in for reports a watched video, server to server: the back end's
    // address and the key it signs reports with (hexadecimal). Only whoever starts the back end in this
    // process holds the key (the local build, tests); none: watched videos are not reported.
    struct NetworkReports {
        std::string baseUrl;
        std::string keyHex;
    };
    std::optional<NetworkReports> networkReports;

    // Plays the placement's rewarded video behind the screen's spinner. Watched: the spinner goes,
    // onFinished, then onDone(Finished); without an adapter onDone(NoVideo) under the no-video text; a
    // video that was not watched to its end onDone with how it ended.
    void ShowRewardedVideo(engine::Component* menu, const std::string& adPlacementId,
                           const std::string& refId, std::function<void()> onFinished,
                           std::function<void(Result)> onDone);
    // Credits the watch currency through the back end; onDone on its reply and its error alike.
    void GiveRewardedVideoWatchCurrency(const std::string& currency, int32_t amount,
                                        std::function<void()> onDone);

private:
    // Reports the watched video as the network does, then onReported whatever the back end answered.
    void ReportWatched(const std::string& placement, const std::string& refId,
                       std::function<void()> onReported);

    std::vector<std::shared_ptr<engine::HttpOperation>> reportsInFlight_;
};

}  // namespace courtrover
