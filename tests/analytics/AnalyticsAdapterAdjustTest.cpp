/*
 * Raises events on a real analytics hub and reads back what the local attribution SDK was asked to
 * track or was started with. Start writes the build settings first and then puts hub, adapter and
 * recorder on one scene object, so a test calls it before it touches the SDK. The opposite
 * direction is covered too: attribution and conversion value changes are made on the SDK, and they
 * are looked for in the recorder or in the account's requests after a harness step.
 */
#include "analytics/adjust/AnalyticsAdapterAdjust.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "account/AccountFixture.h"
#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "analytics/GameEngineAnalytics.h"
#include "analytics/RecordingAdapter.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/GameEngineStorageTestFolders.h"
#include "sdk/attribution/LocalAttributionSdk.h"

namespace {

using attribution::LocalAttributionSdk;
using courtrover::AnalyticsAdapterAdjust;
using courtrover::GameEngineAnalytics;
using courtrover::testing_folders::ScopedBuildData;
using courtrover::testing_folders::TemporaryFolder;

// The build data's configuration: the app token and the event tokens, one of them left out.
std::string Settings(const std::string& buildType) {
    // The token left out is the one for the end of the first match.
    // AnEventWithoutTokenSendsNothing depends on that gap, so adding the token here would change
    // what that case sees.
    return R"({"activeConfigurationName":"Test","buildType":")" + buildType +
           R"(","configurations":[{"configurationName":"Test","gameVersion":"1.0.0",)"
           R"("saveFileKey":"0123456789abcdef0123456789ABCDEF","adjustToken":"app-token",)"
           R"("adjustEventFirstPackOpened":"first-pack","adjustEventRevenue":"revenue",)"
           R"("adjustEventReceiptVerificationFailed":"receipt-failed","adjustEventTutorialComplete":"tutorial",)"
           R"("adjustEventTutorialRepeated":"tutorial-again","adjustEventVideoAdsWatched":"video"}]})";
}

// A hub whose list is the attribution adapter and a recording adapter, in a build of the given type.
class Adjust : public accounttest::AccountFixture {
protected:
    // Has to run before Sdk or Tracked. The settings are written ahead of the components because
    // the adapter takes its app token and event tokens from them.
    void Start(const std::string& buildType) {
        data.WriteSettings(Settings(buildType));
        engine::SceneObject& object = engine::SceneObject::Create("GameEngineAnalytics");
        // The scope stays open until Start returns, so the hub's switches and its adapter list are
        // filled in while construction is still under way.
        engine::Engine::ConstructionScope building;
        hub = &object.AddComponent<GameEngineAnalytics>();
        adapter = &object.AddComponent<AnalyticsAdapterAdjust>();
        recorder = &object.AddComponent<analyticstest::RecordingAdapter>();
        hub->enabledInit = hub->enabledEvents = true;
        hub->analyticsFrameworks = {adapter, recorder};
    }
    // The SDK sits on a scene object of its own, found by the adapter's name for it. The result is
    // dereferenced unchecked, so the adapter must have been started.
    LocalAttributionSdk& Sdk() {
        engine::SceneObject* object = engine::SceneObject::Find(AnalyticsAdapterAdjust::kObjectName);
        return *object->GetComponent<LocalAttributionSdk>();
    }
    // Reduces the tracked events to their tokens in sending order. Revenue, currency and
    // transaction are dropped here, so a test that cares about them reads the event itself.
    std::vector<std::string> Tracked() {
        std::vector<std::string> tokens;
        for (const attribution::AdjustEvent& event : Sdk().trackedEvents)
            tokens.push_back(event.eventToken);
        return tokens;
    }

    // Declared before data, which takes its path: members are built in this order and destroyed in
    // reverse, so the folder outlives the build data written into it.
    TemporaryFolder folder;
    ScopedBuildData data{folder.Path()};
    // These three are null until Start has run. They point at components the scene object made, so
    // the fixture doesn't delete them.
    GameEngineAnalytics* hub = nullptr;
    AnalyticsAdapterAdjust* adapter = nullptr;
    analyticstest::RecordingAdapter* recorder = nullptr;
};

struct HookCase {
    const char* name;
    std::function<void(GameEngineAnalytics&)> raise;
    // The tokens expected, in order. An empty list means that the calls must send nothing.
    std::vector<std::string> tracked;
};

class AdjustHooks : public Adjust, public testing::WithParamInterface<HookCase> {};

TEST_P(AdjustHooks, SendTheirConfiguredEventsInOrder) {
    Start("Development");
    GetParam().raise(*hub);
    EXPECT_EQ(Tracked(), GetParam().tracked);
}

INSTANTIATE_TEST_SUITE_P(Adjust, AdjustHooks,
                         testing::Values(HookCase{"OnePackIsTheFirstPackEveryTime",
                                                  [](GameEngineAnalytics& hub) {
                                                      // The counts 1, 2, 1 give two events: the 2 sends
                                                      // nothing, and the second 1 sends again, so the
                                                      // adapter goes by the number passed and doesn't
                                                      // remember an earlier first pack.
                                                      hub.PackOpened(1);
                                                      hub.PackOpened(2);
                                                      hub.PackOpened(1);
                                                  },
                                                  {"first-pack", "first-pack"}},
                                         HookCase{"TutorialFirstAndRepeated",
                                                  [](GameEngineAnalytics& hub) {
                                                      // The flag picks the token: false sends "tutorial",
                                                      // true sends "tutorial-again".
                                                      hub.TutorialCompleted(false);
                                                      hub.TutorialCompleted(true);
                                                  },
                                                  {"tutorial", "tutorial-again"}},
                                         HookCase{"VideoAndFailedReceipt",
                                                  [](GameEngineAnalytics& hub) {
                                                      hub.RewardedVideoCompleted();
                                                      hub.IAPPurchaseFailed();
                                                  },
                                                  {"video", "receipt-failed"}},
                                         HookCase{"AnEventWithoutTokenSendsNothing",
                                                  [](GameEngineAnalytics& hub) { hub.FirstMatchEnded(); },
                                                  {}},
                                         HookCase{"MilestonesAndOtherEventsSendNothing",
                                                  [](GameEngineAnalytics& hub) {
                                                      hub.PlayedSeconds("minute", 60);
                                                      hub.MatchStarted("M-1");
                                                  },
                                                  {}}),
                         [](const testing::TestParamInfo<HookCase>& info) { return info.param.name; });

TEST_F(Adjust, ARevenueEventCarriesThePriceCurrencyAndTransactionOnlyWhereRevenueCounts) {
    Start("Development");
    courtrover::GameEnginePlayerAccountPurchaseRequest request;
    // There is no purchased product yet, so there is no price to report, although the last
    // argument is true.
    adapter->IAPPurchaseSucceeded(request, "R", "S", true);
    request.result.purchasedProduct.emplace();
    request.result.purchasedProduct->localizedPrice = "4.99";
    request.result.purchasedProduct->isoCurrencyCode = "EUR";
    request.result.purchasedProduct->transactionId = "T-1";
    // Now the product is complete but the last argument is false. The check that follows covers
    // this call and the one before the product was set.
    adapter->IAPPurchaseSucceeded(request, "R", "S", false);
    EXPECT_TRUE(Sdk().trackedEvents.empty());
    adapter->IAPPurchaseSucceeded(request, "R", "S", true);
    // An assertion that stops the test, because front() on an empty list would be undefined.
    ASSERT_EQ(Tracked(), std::vector<std::string>{"revenue"});
    const attribution::AdjustEvent& event = Sdk().trackedEvents.front();
    // The price was given as the text "4.99" and arrives as a number. The comparison is exact, so
    // the parsing may not round differently from the literal.
    EXPECT_EQ(event.revenue, 4.99);
    EXPECT_EQ(event.currency, "EUR");
    EXPECT_EQ(event.transactionId, "T-1");
}

struct BuildCase {
    const char* buildType;
    attribution::AdjustEnvironment environment;
    bool hearsAttribution;
};

class AdjustBuilds : public Adjust, public testing::WithParamInterface<BuildCase> {};

TEST_P(AdjustBuilds, StartTheServiceByBuildTypeAndOnlyNonProductionOnesHearTheAttribution) {
    Start(GetParam().buildType);
    // Drops whatever the recorder heard during Start, so that the later comparisons see the
    // attribution alone.
    recorder->events.clear();
    const attribution::AdjustConfig& config = *Sdk().startedWith;
    EXPECT_EQ(config.appToken, "app-token");
    EXPECT_EQ(config.environment, GetParam().environment);
    EXPECT_EQ(config.logLevel, attribution::AdjustLogLevel::Suppress);
    EXPECT_TRUE(config.allowAdServicesInfoReading);

    // All eight values differ, so two fields swapped on their way into the record would show.
    const attribution::AdjustAttribution attribution{"tt", "tn", "net", "camp", "grp", "cre", "lbl", "id"};
    // The change comes from a second thread, as a service might deliver it. Joining first proves
    // that the recorder is empty because the answer waits, and not because the thread hasn't run
    // yet.
    std::thread service([&] { Sdk().ChangeAttribution(attribution); });
    service.join();
    EXPECT_TRUE(recorder->events.empty()) << "answers wait for the main thread's frame";
    harness.Step();
    const std::vector<std::string> heard = {"TrackUA grp id camp lbl cre net tn tt"};
    // In the Production case the list must still be empty after the step, so the attribution is
    // withheld there and not just late.
    EXPECT_EQ(recorder->events, GetParam().hearsAttribution ? heard : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Adjust, AdjustBuilds,
    testing::Values(BuildCase{"Development", attribution::AdjustEnvironment::Sandbox, true},
                    BuildCase{"Staging", attribution::AdjustEnvironment::Sandbox, true},
                    BuildCase{"Production", attribution::AdjustEnvironment::Production, false}),
    [](const testing::TestParamInfo<BuildCase>& info) { return info.param.buildType; });

TEST_F(Adjust, AConversionValueGoesToTheBackEndOnlyWhenTheTitleDataAsks) {
    Start("Development");
    SignIn();
    account->titleData.emplace();
    // The title data is freshly made and its switch hasn't been turned on, so the value 3 must
    // stay out of the requests.
    Sdk().UpdateConversionValue(3);
    harness.Step();
    EXPECT_TRUE(accounttest::PlayerEventsNamed(*transport, "player_updated_conversion").empty());
    account->titleData->Debugging.SendEventOnConversion = true;
    Sdk().UpdateConversionValue(4);
    harness.Step();
    // Only the 4 is expected: turning the switch on later doesn't send the earlier 3 after all.
    const std::vector<engine::Json> expected = {engine::Json{{"value", 4}}};
    EXPECT_EQ(accounttest::PlayerEventsNamed(*transport, "player_updated_conversion"), expected);
}

}  // namespace
