/*
 * Starts the attribution service and then turns hub events into calls on it: milestones go out as
 * bare event tokens through SendCustomEvent, while a purchase builds its own event because it also
 * carries price, currency and transaction id. Initialize has to run first, since it fills
 * `adjust`; until then the sending methods return without effect. In the other direction the
 * service calls back through delegates registered before the start, which pass the attribution to
 * the hub and conversion values to the player account.
 */
#include "analytics/adjust/AnalyticsAdapterAdjust.h"

#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Json.h"
#include "engine/text/NumberParse.h"
#include "framework/GameEngine.h"
#include "framework/GameEngineBuildSettings.h"
#include "framework/GameProfile.h"
#include "sdk/attribution/LocalAttributionSdk.h"

namespace courtrover {

namespace {

using BuildType = GameEngineBuildSettings::BuildType;

// Missing build settings count as Development, so such a run still registers the attribution
// callback that Production leaves out.
BuildType CurrentBuildType() {
    const GameEngineBuildSettings* settings = GameEngine::buildSettings();
    return settings ? settings->buildType : BuildType::Development;
}

const GameEngineBuildConfiguration& Tokens() {
    return GameEngine::buildConfiguration();
}

}  // namespace

void AnalyticsAdapterAdjust::Initialize() {
    engine::SceneObject& object = engine::SceneObject::Create(kObjectName);
    // The service outlives every scene, as the hub does.
    engine::DontDestroyOnLoad(object);
    adjustObject_ = &object;
    // `adjust` is a plain pointer to whatever service was put on the object and does not own it,
    // so the object has to stay alive for as long as events are sent.
    adjust =
        adjustTemplate ? &adjustTemplate(object) : &object.AddComponent<attribution::LocalAttributionSdk>();

    // This build never runs inside a development editor: the build type alone picks the environment.
    const BuildType buildType = CurrentBuildType();
    // The comparison uses the enumerator's number, so the order of BuildType matters: 0 and 1 give
    // Sandbox, 2 and above give Production. Inserting or reordering build types can move a build
    // into the other environment.
    const attribution::AdjustEnvironment environment = static_cast<int32_t>(buildType) > 1
                                                           ? attribution::AdjustEnvironment::Production
                                                           : attribution::AdjustEnvironment::Sandbox;
    attribution::AdjustConfig config(Tokens().adjustToken, environment, true);
    config.setAllowAdServicesInfoReading(true);
    const GameProfile* profile = GameProfile::InstanceIfAwake();
    config.setLogLevel(profile && profile->debugAnalytics ? attribution::AdjustLogLevel::Verbose
                                                          : attribution::AdjustLogLevel::Suppress);
    // The delegates hold this reference instead of a bare `this` and test it on each call, so a
    // callback that finds the adapter gone does nothing.
    const engine::Ref<AnalyticsAdapterAdjust> self(this);
    config.setConversionValueUpdatedDelegate(
        [self](int32_t value) {
            if (self) self->ConversionValueUpdated(value);
        },
        kObjectName);
    // Production builds never hear of the install's attribution.
    if (buildType != BuildType::Production) {
        config.setAttributionChangedDelegate(
            [self](const attribution::AdjustAttribution& attribution) {
                if (self) self->AttributionChanged(&attribution);
            },
            kObjectName);
    }
    // Environment, log level and delegates all travel in the config, so they have to be set before
    // this call.
    adjust->start(config);
}

void AnalyticsAdapterAdjust::SendCustomEvent(const std::string& token) {
    // An event whose configured token is empty is dropped silently.
    if (token.empty() || !adjust) return;
    adjust->trackEvent(attribution::AdjustEvent(token));
}

void AnalyticsAdapterAdjust::IAPPurchaseSucceeded(
    const GameEnginePlayerAccountPurchaseRequest& purchaseRequest, const std::string& /*receipt*/,
    const std::string& /*signature*/, bool trackRevenue) {
    const auto& product = purchaseRequest.result.purchasedProduct;
    if (!product || !trackRevenue || !adjust) return;
    attribution::AdjustEvent event(Tokens().adjustEventRevenue);
    // The store writes its price as a decimal text; unreadable counts as nothing paid.
    event.setRevenue(engine::ParseDouble(product->localizedPrice).value_or(0.0), product->isoCurrencyCode);
    event.transactionId = product->transactionId;
    adjust->trackEvent(event);
}

void AnalyticsAdapterAdjust::IAPPurchaseFailed() {
    SendCustomEvent(Tokens().adjustEventReceiptVerificationFailed);
}

void AnalyticsAdapterAdjust::TutorialCompleted(bool repeated) {
    SendCustomEvent(repeated ? Tokens().adjustEventTutorialRepeated : Tokens().adjustEventTutorialComplete);
}

void AnalyticsAdapterAdjust::FirstMatchEnded() {
    SendCustomEvent(Tokens().adjustEventFirstMatchCompleted);
}

void AnalyticsAdapterAdjust::PackOpened(int32_t count) {
    // Exactly 1 passes; 0, 2 and higher counts send nothing.
    if (count == 1) SendCustomEvent(Tokens().adjustEventFirstPackOpened);
}

void AnalyticsAdapterAdjust::RewardedVideoCompleted() {
    SendCustomEvent(Tokens().adjustEventVideoAdsWatched);
}

void AnalyticsAdapterAdjust::AttributionChanged(const attribution::AdjustAttribution* attribution) {
    if (!attribution) return;
    GameEngineAnalytics* analytics = GameEngineAnalytics::Instance();
    if (!analytics) return;
    // The eight values go by position, so their order has to follow TrackUA's parameters.
    analytics->TrackUA(attribution->adgroup, attribution->adid, attribution->campaign,
                       attribution->clickLabel, attribution->creative, attribution->network,
                       attribution->trackerName, attribution->trackerToken);
}

void AnalyticsAdapterAdjust::ConversionValueUpdated(int32_t value) {
    PlayerAccount* account = PlayerAccount::InstanceIfAwake();
    // The title data decides whether the back end hears of conversion values; without an account
    // or its title data the update is dropped.
    if (!account || !account->titleData || !account->titleData->Debugging.SendEventOnConversion) return;
    account->WritePlayerEvent("player_updated_conversion", engine::Json{{"value", value}});
}

}  // namespace courtrover
