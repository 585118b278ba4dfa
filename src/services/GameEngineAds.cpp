#include "services/GameEngineAds.h"

#include <utility>

#include "account/GameEnginePlayerAccountJson.h"
#include "account/PlayerAccount.h"
#include "account/ServerFunctionRequests.h"
#include "account/ServerFunctions.h"
#include "analytics/GameEngineAnalytics.h"
#include "engine/crypto/Bytes.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/NewGuid.h"
#include "engine/data/Json.h"
#include "engine/net/HttpOperation.h"
#include "engine/net/Net.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineLocalization.h"
#include "sdk/ads/LocalMediationNetwork.h"
#include "services/GameEngineAdsAdapter.h"
#include "services/ads/QxAds.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

namespace {

constexpr float kNoticeSeconds = 2.0f;
constexpr const char* kNoVideoText = "NO VIDEO AVAILABLE CURRENTLY, PLEASE TRY AGAIN LATER...";
constexpr const char* kSimulatedVideoText = "SIMULATE SUCCESSFUL VIDEO ";

GameEngineAnalytics* Hub() {
    return GameEngineAnalytics::Instance();
}

}  // namespace

GameEngineAds::GameEngineAds() : _adsAdapter(std::make_unique<GameEngineAdsAdapterQxAds>()) {}
GameEngineAds::~GameEngineAds() = default;

void GameEngineAds::SetAdapter(std::unique_ptr<GameEngineAdsAdapter> adapter) {
    _adsAdapter = std::move(adapter);
}

void GameEngineAds::Awake() {
    PlayerAccount::onPlayerLoginWithResult.Subscribe(
        *this, [this](const GameEnginePlayerAccountLoginResult& result) {
            const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
            if (result.Succeeded() && account && !account->userProfile.userPlayerAccountID.empty() &&
                _adsAdapter)
                _adsAdapter->SetUserID(account->userProfile.userPlayerAccountID);
        });
}

void GameEngineAds::Update() {
    if (_adsAdapter) _adsAdapter->Update();
    // The network's callbacks reach the game on the main loop.
    Qx::Ads::IronSourceWrapper::Instance().Network().Pump();
}

void GameEngineAds::SetUserConsentGDPR(bool consent) {
    userConsentGDPR = consent;
    if (_adsAdapter) _adsAdapter->SetUserConsentGDPR(consent);
}

void GameEngineAds::InitializeAdapter() {
    adapterInitialized = true;
    engine::Log::Info("GameEngineAds: ads adapter started");
    if (_adsAdapter) _adsAdapter->Initialize();
}

const GameEngineAdPlacement* GameEngineAds::GetPlacement(const std::string& placementId) const {
    for (const GameEngineAdPlacement& placement : _adPlacements)
        if (placement.placementId == placementId) return &placement;
    return nullptr;
}

void GameEngineAds::ShowRewardedVideo(engine::Component* menu, const std::string& adPlacementId,
                                      const std::string& refId, std::function<void()> onFinished,
                                      std::function<void(Result)> onDone) {
    if (GameEngineAnalytics* hub = Hub())
        hub->RewardedVideoInit(_adsAdapter ? std::optional(_adsAdapter->networkName) : std::nullopt,
                               adPlacementId, refId);
    const engine::Ref<GameEngineAds> self(this);
    const engine::Ref<engine::Component> screen(menu);
    auto show = [self, screen, hadScreen = menu != nullptr, adPlacementId, refId, onFinished, onDone] {
        // A screen gone while the question was open leaves no spinner to show.
        if (self)
            self->ShowLoaded(hadScreen ? screen.Get() : nullptr, adPlacementId, refId, onFinished, onDone);
    };
    auto dontShow = [onDone] {
        if (onDone) onDone(Result::NoConsent);
    };
    if (!askForAdsConsent) return show();
    askForAdsConsent(TargetedAdsPermissionContext::VideoAd, std::move(show), std::move(dontShow));
}

void GameEngineAds::ShowLoaded(engine::Component* menu, const std::string& adPlacementId,
                               const std::string& refId, std::function<void()> onFinished,
                               std::function<void(Result)> onDone) {
    const engine::Ref<GameEngineMenu> screen(dynamic_cast<GameEngineMenu*>(menu));
    const engine::Ref<GameEngineAds> self(this);
    // A request still waiting for its video is replaced: its caller hears that it ended unrewarded rather
    // than waiting for ever.
    if (auto replaced = std::exchange(OnRewardedComplete, nullptr)) replaced(false);
    OnRewardedComplete = [self, screen, adPlacementId, refId, onFinished, onDone](bool didComplete) {
        if (screen) screen->HideSpinner();
        if (!didComplete) {
            if (onDone) onDone(Result::Aborted);
            return;
        }
        if (GameEngineAnalytics* hub = Hub()) hub->RewardedVideoCompleted();
        if (onRewardedVideoCompleted) onRewardedVideoCompleted(refId);
        const auto finished = [onFinished, onDone] {
            if (onFinished) onFinished();
            if (onDone) onDone(Result::Finished);
        };
        if (!self) return finished();
        self->ReportWatched(adPlacementId, refId, finished);
    };
    if (screen) screen->ShowSpinner(GameEngineLocalization::Translate("LOADING VIDEO..."), -1);
    const auto notice = [screen, onDone](const char* text, Result result) {
        if (screen) screen->UpdateSpinner(GameEngineLocalization::Translate(text), kNoticeSeconds);
        if (onDone) onDone(result);
    };
    if (!_adsAdapter && !videoPlayer) return notice(kNoVideoText, Result::NoVideo);
    if (PretendsVideos()) return notice(kSimulatedVideoText, Result::Finished);
    const GameEngineAdPlacement* placement = GetPlacement(adPlacementId);
    const std::string reportingName = placement ? placement->mediationPlacement : adPlacementId;
    engine::Log::Info("GameEngineAds: rewarded video " + reportingName + " (" + refId + ")");
    const auto started = [] {
        if (GameEngineAnalytics* hub = Hub()) hub->RewardedVideoStarted();
    };
    const auto failed = [notice] { notice(kNoVideoText, Result::NoVideo); };
    if (!videoPlayer) return _adsAdapter->ShowRewardedVideo(reportingName, started, failed);
    if (!adapterInitialized) return failed();
    videoPlayer(reportingName, [self, started, failed](Result result) {
        if (result == Result::NoVideo) return failed();
        if (result == Result::Finished) started();
        if (self) self->RewardedInterstitialComplete(result == Result::Finished);
    });
}

void GameEngineAds::RewardedInterstitialComplete(bool didComplete) {
    auto pending = std::move(OnRewardedComplete);
    OnRewardedComplete = nullptr;
    if (pending) pending(didComplete);
}

void GameEngineAds::WillShowInterstitial() {
    if (OnShowInterstitial) OnShowInterstitial();
}

void GameEngineAds::WillHideInterstitial() {
    if (OnHideInterstitial) OnHideInterstitial();
}

void GameEngineAds::ReportWatched(const std::string& placement, const std::string& refId,
                                  std::function<void()> onReported) {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const auto key = networkReports ? engine::HexToBytes(networkReports->keyHex) : std::nullopt;
    if (!account || !key) return onReported();
    const std::string body = engine::Json{
        {"ReportId", engine::NewGuid().ToString()},
        {"PlayerId", account->userProfile.userPlayerAccountID},
        {"Placement", placement},
        {"RefId", refId}}.dump();
    engine::HttpRequest request;
    request.method = "POST";
    request.url = networkReports->baseUrl + "/Ads/VideoWatched";
    request.headers = {
        {"Content-Type", "application/json"},
        {"X-Report-Signature", engine::ToHexLower(engine::HmacSha256(*key, engine::AsBytes(body)))}};
    request.body = body;
    auto operation = engine::Net::Send(std::move(request));
    reportsInFlight_.push_back(operation);
    const engine::Ref<GameEngineAds> self(this);
    operation->OnCompleted([self, onReported](engine::HttpOperation& done) {
        if (self)
            std::erase_if(self->reportsInFlight_, [&done](const auto& held) { return held.get() == &done; });
        onReported();
    });
}

bool GameEngineAds::PretendsVideos() {
    return !GameEngine::IsProductionBuild() && automatedPlayActive && automatedPlayActive();
}

void GameEngineAds::GiveRewardedVideoWatchCurrency(const std::string& currency, int32_t amount,
                                                   std::function<void(bool)> onDone) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    if (!account || PretendsVideos()) {
        if (onDone) onDone(false);
        return;
    }
    const auto failed = [onDone](const GameEnginePlayerAccountErrorExecute&) {
        if (onDone) onDone(false);
    };
    // The back end answers the balance it credited, which the purchase that follows is judged by; a
    // recharging currency's video (the free pack's) is credited by the clock and answers no balance.
    const auto credited = [onDone](const engine::Json& reply) {
        PlayerAccount* account = PlayerAccount::InstanceIfAwake();
        const bool told = reply.is_object() && reply.contains("Balance") &&
                          reply["Balance"].is_number_integer() && reply.contains("Currency") &&
                          reply["Currency"].is_string();
        if (account && told)
            account->SetLocalVirtualCurrencyBalance(reply["Currency"].get<std::string>(),
                                                    reply["Balance"].get<int32_t>());
        if (onDone) onDone(true);
    };
    account->ExecuteTyped(ServerFunctions::GiveRewardedVideoWatchCurrency,
                          GiveRewardedVideoWatchCurrencyRequest{currency, amount}, credited, failed);
}

}  // namespace courtrover
