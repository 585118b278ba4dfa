#include "services/GameEngineAdsAdapter.h"

#include "account/PlayerAccount.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineAudio.h"
#include "framework/GameEngineBuildSettings.h"
#include "sdk/firebase/FirebaseSdk.h"
#include "services/GameEngineAds.h"
#include "services/GameEngineFirebase.h"
#include "services/ads/AdEventReport.h"

namespace courtrover {

namespace {

// The consent in force for the signed-in player; a player without a record yet counts as never asked.
bool AccountAdsConsent() {
    const PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    const auto& consent = account ? account->userProfile.userReadOnlyData.Consent : std::nullopt;
    return consent ? consent->GetAdsConsent() : PlayerAccountUserReadOnlyDataConsent{}.GetAdsConsent();
}

GameEngineAds* Service() {
    return GameEngineAds::InstanceIfAwake();
}

}  // namespace

GameEngineAdsAdapterQxAds::GameEngineAdsAdapterQxAds() {
    networkName = "ironSource";
}

GameEngineAdsAdapterQxAds::~GameEngineAdsAdapterQxAds() {
    if (Qx::Ads::Configurator::Listener() == this) Qx::Ads::Configurator::SetListener(nullptr);
    if (Qx::Ads::RewardedVideos::Listener() == this) Qx::Ads::RewardedVideos::SetListener(nullptr);
}

void GameEngineAdsAdapterQxAds::GetMediatorKeys() {
    const GameEngineBuildSettings* settings = GameEngine::buildSettings();
    const GameEngineBuildConfiguration* configuration =
        settings ? settings->GetActiveConfiguration() : nullptr;
    if (!configuration) return;
    const bool production = settings->buildType == GameEngineBuildSettings::BuildType::Production;
    _ironSourceAppKey =
        production ? configuration->ironSourceProductionAppKey : configuration->ironSourceDevelopmentAppKey;
    _ironSourcePlacementKey = configuration->ironSourcePlacementId;
}

void GameEngineAdsAdapterQxAds::Initialize() {
    GetMediatorKeys();
    Qx::Ads::Configurator::SetLoggingEnabled(true);
    Qx::Ads::Configurator::SetEventReportingEnabled(true);
    Qx::Ads::Configurator::SetListener(this);
    Qx::Ads::RewardedVideos::SetListener(this);
    InitializeIronSource();
}

void GameEngineAdsAdapterQxAds::InitializeIronSource() {
    if (_isIronSourceInitialized || _ironSourceAppKey.empty()) return;
    const auto policy = std::make_shared<Qx::Ads::GDPRDataProtection>(AccountAdsConsent());
    if (Qx::Ads::Configurator::SetupIronSource(_ironSourceAppKey, policy))
        _ironSourcePlacement = Qx::Ads::RewardedVideos::CreateIronSourcePlacement(_ironSourcePlacementKey);
}

void GameEngineAdsAdapterQxAds::SetUserID(const std::string& userID) {
    Qx::Ads::Configurator::SetUserId(userID);
}

void GameEngineAdsAdapterQxAds::SetUserConsentGDPR(bool consent) {
    Qx::Ads::IronSourceWrapper::Instance().DataProtectionHandler.SetDataProtectionPolicy(
        Qx::Ads::GDPRDataProtection(consent));
}

void GameEngineAdsAdapterQxAds::ShowRewardedVideo(const std::string& eventReportingName,
                                                  std::function<void()> onSuccess,
                                                  std::function<void()> onFailure) {
    // A request while a load has not answered is dropped: the first one's callbacks stay.
    if (_isIronSourcePlacementLoading) return;
    _onSuccess = std::move(onSuccess);
    _onFailure = std::move(onFailure);
    started_ = false;
    if (!_isIronSourceInitialized || !_ironSourcePlacement) {
        if (_onFailure) _onFailure();
        return;
    }
    _loadAsyncRetryCount = 0;
    _isIronSourcePlacementLoading = true;
    _canShowVideo = true;
    _ironSourcePlacement->EventReportingName = eventReportingName;
    Qx::Ads::EventReport::RewardedVideosButtonPress(_ironSourcePlacement.get());
    _ironSourcePlacement->Preload();
}

void GameEngineAdsAdapterQxAds::Started() {
    // A retry that finds a video hears of it twice, from the nested load report and from its own answer:
    // the video started once.
    if (started_) return;
    started_ = true;
    if (_onSuccess) _onSuccess();
}

void GameEngineAdsAdapterQxAds::OnRewardedVideoLoaded(Qx::Ads::Placement& placement, const std::string&,
                                                      bool success) {
    if (!_canShowVideo) return;
    _isIronSourcePlacementLoading = false;
    if (success && placement.IsReady()) {
        placement.Show();
        Started();
        if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake()) audio->StopBackgroundMusic();
        return;
    }
    if (_loadAsyncRetryCount < MAX_LOAD_ASYNC_RETRY_ATTEMPTS) {
        ++_loadAsyncRetryCount;
        if (placement.ShowAsync([this] { return _canShowVideo; })) Started();
        return;
    }
    _loadAsyncRetryCount = 0;
    if (_onFailure) _onFailure();
}

void GameEngineAdsAdapterQxAds::OnRewardedVideoShown(Qx::Ads::Placement&, const std::string&, bool success) {
    GameEngineAds* service = Service();
    if (!service) return;
    if (!success) service->RewardedInterstitialComplete(false);
    service->WillHideInterstitial();
}

void GameEngineAdsAdapterQxAds::OnRewardedVideoDismissed(Qx::Ads::Placement&, const std::string&) {
    if (GameEngineAds* service = Service()) {
        service->RewardedInterstitialComplete(false);
        service->WillHideInterstitial();
    }
    if (GameEngineAudio* audio = GameEngineAudio::InstanceIfAwake()) {
        audio->PlayBackgroundMusic(false);
        audio->SetBackgroundMusicVolume(1.0f);
    }
}

void GameEngineAdsAdapterQxAds::OnRewardedVideoRewarded(Qx::Ads::Placement&, const std::string&,
                                                        const std::string& currency, int amount) {
    if (GameEngineAds* service = Service()) service->RewardedInterstitialComplete(true);
    Qx::Ads::EventReport::RewardedVideosRewardAttribution(_ironSourcePlacement.get(), currency, amount);
}

void GameEngineAdsAdapterQxAds::OnRewardedVideoImpressionRegistered(
    Qx::Ads::Placement&, const std::string& providerName, const Qx::Ads::ImpressionData& impressionData) {
    GameEngineFirebase::Sdk().LogEventWithValues("ad_impression",
                                                 {{"ad_platform", std::string("ironSource")},
                                                  {"ad_source", providerName},
                                                  {"ad_unit_name", impressionData.Placement},
                                                  {"ad_format", impressionData.AdUnit},
                                                  {"currency", impressionData.RevenueCurrency},
                                                  {"value", impressionData.RevenueAmount.value_or(0.0)}});
}

}  // namespace courtrover
