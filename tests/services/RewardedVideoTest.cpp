// Rewarded videos over frames: the service, the ads adapter and the ads module over the local mediation
// network, watched through what each party is told: the network's calls, the ad funnel events, the
// analytics hub's reports and the caller's result, in one order.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "analytics/GameEngineAnalytics.h"
#include "analytics/GameEngineAnalyticsAdapter.h"
#include "engine/data/Json.h"
#include "framework/EventDispatcher.h"
#include "sdk/ads/LocalMediationNetwork.h"
#include "sdk/firebase/LocalFirebaseSdk.h"
#include "services/GameEngineAds.h"
#include "services/GameEngineAdsAdapter.h"
#include "services/GameEngineFirebase.h"
#include "services/ads/AdEventReport.h"
#include "services/ads/QxAds.h"

namespace {

using courtrover::GameEngineAds;
using courtrover::RewardedVideoResult;
using Video = adnetwork::LocalMediationNetwork::Video;
using Lines = std::vector<std::string>;

// The hub's video and consent reports, written into the test's one log.
class HubLog : public courtrover::GameEngineAnalyticsAdapter {
public:
    // Null until the fixture points it at its own log. Both overrides dereference it unchecked, so
    // it has to be set before the hub reports anything.
    Lines* log = nullptr;
    void RewardedVideoStarted() override { log->push_back("hub started"); }
    void RewardedVideoCompleted() override { log->push_back("hub completed"); }
};

// Puts a signed-in account, the service, the hub and the local network together and lets the
// parties write into one log, so a test can compare the order across parties and not just within
// one. The network's own calls stay in the network and are read through Calls(); the funnel
// payloads are also kept whole in funnel, for tests that look inside them.
class RewardedVideo : public accounttest::AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        SignIn();
        Qx::Ads::Configurator::Reset();
        Qx::Ads::IronSourceWrapper::Instance().SetNetwork(network);
        courtrover::GameEngineFirebase::SetSdk(firebase);
        // The handler is a static that outlives the test. It is kept here and put back in
        // TearDown, because the replacement below captures this fixture.
        keptVideoCompleted = GameEngineAds::onRewardedVideoCompleted;
        GameEngineAds::onRewardedVideoCompleted = [this](const std::string& refId) {
            log.push_back("ads packs " + refId);
        };
        // The subscription is filed under this fixture's address, the same key TearDown removes it
        // by. Without the removal a later event would run a lambda whose fixture is gone.
        Tallpine::Core::EventDispatcher::Instance().AddSubscriber(
            "analytics_event",
            [this](const void*, const Tallpine::Core::EventDispatcher::Arguments& arguments) {
                // The event travels as a std::any holding an engine::Json. The cast names that
                // exact type, and any other type in the first argument would throw
                // std::bad_any_cast.
                const auto& event = std::any_cast<const engine::Json&>(arguments.at(0));
                EXPECT_EQ(event["event_name"], "video_ad_funnel");
                funnel.push_back(event["payload"]);
                log.push_back("funnel " + event["payload"]["step"].get<std::string>());
            },
            this);
        engine::SceneObject& object = engine::SceneObject::Create("GameEngineAnalytics");
        {
            engine::Engine::ConstructionScope building;
            auto& hub = object.AddComponent<courtrover::GameEngineAnalytics>();
            auto& adapter = object.AddComponent<HubLog>();
            // Set while the hub is still being put together, before the adapter is listed in
            // analyticsFrameworks and can be reached through it.
            adapter.log = &log;
            hub.enabledInit = true;
            hub.enabledEvents = true;
            hub.analyticsFrameworks = {&adapter};
        }
        ads = GameEngineAds::Instance();
        ads->InitializeAdapter();
        // The network finishes starting on a later frame.
        harness.StepFrames(2);
        // Drops what the start-up left behind, so the lists a test expects begin with its own
        // first action. The log and the funnel are emptied together, because one event writes to
        // both.
        network->ClearCalls();
        log.clear();
        funnel.clear();
    }
    // Undoes the process-wide settings: the subscriber, the static hooks, the SDK and the module's
    // configuration. The hooks are cleared here even for tests that never set them, so a test that
    // sets one needs no clean-up of its own.
    void TearDown() override {
        Tallpine::Core::EventDispatcher::Instance().RemoveSubscriber(this);
        GameEngineAds::onRewardedVideoCompleted = keptVideoCompleted;
        GameEngineAds::automatedPlayActive = nullptr;
        GameEngineAds::askForAdsConsent = nullptr;
        courtrover::GameEngineFirebase::SetSdk(nullptr);
        Qx::Ads::Configurator::Reset();
    }

    // Asks for one video and logs both callbacks. The result is logged as its number: 0 for
    // aborted, 2 for no video, 3 for finished. The prefix in who tells two overlapping requests
    // apart; the lambdas copy it because they can run frames after this call has returned.
    void Show(const std::string& placement = "PackSpeedUp", const std::string& refId = "ref-1",
              const std::string& who = "") {
        ads->ShowRewardedVideo(
            nullptr, placement, refId, [this, who] { log.push_back(who + "onFinished"); },
            [this, who](RewardedVideoResult result) {
                log.push_back(who + "onDone " + std::to_string(static_cast<int>(result)));
            });
    }
    // Reduces the recorded payloads to their step names in the order of arrival, for tests where
    // the hub's and the caller's lines don't matter.
    Lines Steps() const {
        Lines steps;
        for (const engine::Json& payload : funnel)
            steps.push_back(payload["step"]);
        return steps;
    }
    // The network's calls since the last look.
    Lines Calls() {
        Lines calls = network->Calls();
        network->ClearCalls();
        return calls;
    }

    // Shared with the ironSource wrapper. The fixture keeps its own pointer so a test can script
    // the video and its availability and read the calls back.
    std::shared_ptr<adnetwork::LocalMediationNetwork> network =
        std::make_shared<adnetwork::LocalMediationNetwork>();
    std::shared_ptr<firebase::LocalFirebaseSdk> firebase = std::make_shared<firebase::LocalFirebaseSdk>();
    std::function<void(const std::string&)> keptVideoCompleted;
    GameEngineAds* ads = nullptr;
    Lines log;
    std::vector<engine::Json> funnel;
};

TEST_F(RewardedVideo, TheAdapterStartsTheNetworkWithTheBuildsKeyAndTheConsentInForceBeforeIt) {
    for (const bool given : {false, true}) {
        SCOPED_TRACE(given ? "consent given" : "never asked, where consent is required");
        account->userProfile.userReadOnlyData.Consent->ConsentGivenTargettedAds = given;
        // A new network on each pass starts with an empty call list, so the comparison below
        // covers this one start and nothing from the fixture's.
        auto fresh = std::make_shared<adnetwork::LocalMediationNetwork>();
        Qx::Ads::Configurator::Reset();
        Qx::Ads::IronSourceWrapper::Instance().SetNetwork(fresh);
        courtrover::GameEngineAdsAdapterQxAds adapter;
        adapter.Initialize();
        // The consent has to come first in the list: the network is told true or false before
        // Init, so it never starts without knowing the answer.
        const Lines started = {std::string("SetConsent ") + (given ? "true" : "false"),
                               "Init local-ironsource-development rewardedVideo,interstitial"};
        EXPECT_EQ(fresh->Calls(), started);
        bool failed = false;
        // No frame is stepped after Initialize, so the network has not finished starting. The
        // failure callback must run inside this call, since failed is checked on the next line.
        adapter.ShowRewardedVideo(
            "x", [] { ADD_FAILURE() << "no video before the network started"; }, [&] { failed = true; });
        EXPECT_TRUE(failed) << "the network finishes starting on a later frame";
    }
    // The wrapper still holds the last pass's network. The fixture's own goes back in its place
    // before the test ends.
    Qx::Ads::IronSourceWrapper::Instance().SetNetwork(network);
}

TEST_F(RewardedVideo, AWatchedVideoReportsEachStepInOrderUnderOneRequestIdAndPaysAtTwoSeconds) {
    Show();
    EXPECT_EQ(Calls(), (Lines{"IsRewardedVideoAvailable true", "ClearRewardedVideoServerParameters",
                              "SetRewardedVideoServerParameters ", "ShowRewardedVideo RewardedVideo"}));
    // Stops just short of the two-second reward. The later step of 0.2 brings the total to 2.1,
    // past the reward and the close.
    harness.Advance(1.9f);
    const Lines beforeReward = {"funnel press_button", "funnel start_load", "funnel end_load_success",
                                "hub started", "funnel show"};
    EXPECT_EQ(log, beforeReward) << "nothing is paid before the network's reward";
    harness.Advance(0.2f);
    Lines watched = beforeReward;
    // The order after the reward matters: the hub and the ads packs hear of it before the caller
    // does, onFinished comes before onDone, and the attribution step is sent after the caller has
    // its result.
    for (const char* line : {"funnel reward_trigger", "hub completed", "ads packs ref-1", "onFinished",
                             "onDone 3", "funnel reward_attribution", "funnel dismiss"})
        watched.push_back(line);
    EXPECT_EQ(log, watched);

    // The player's id stands before the '@' in a request id, so with no id handed over the text
    // begins with '@' itself. With ACC1 it would begin "ACC1@".
    const std::string id = funnel.front()["request_id"];
    EXPECT_EQ(id.front(), '@') << "no player id was handed to the network yet";
    for (const engine::Json& payload : funnel)
        EXPECT_EQ(payload["request_id"], id) << payload.dump();
    // Index 3 is the show step, after press_button, start_load and end_load_success. Comparing the
    // dumped text fixes the order of the keys as well as their values, and lets no extra key
    // through.
    EXPECT_EQ(funnel[3].dump(), R"({"request_id":")" + id +
                                    R"(","mediator":"ironSource","step":"show","ad_unit_id":"RewardedVideo",)"
                                    R"("placement_name":"PackSpeedUp","tech_version":"7.1.0"})");
    EXPECT_EQ(funnel[5]["reward_product"], "Reward");
    EXPECT_EQ(funnel[5]["reward_amount"], 1);

    using Value = firebase::EventValue;
    // The whole list is compared, so a watched video has to produce exactly one ad_impression, and
    // no other value event may appear beside it.
    const std::vector<firebase::LocalFirebaseSdk::ValueEvent> impressions = {
        {"ad_impression",
         {Value{"ad_platform", std::string("ironSource")}, Value{"ad_source", std::string("localnetwork")},
          Value{"ad_unit_name", std::string("RewardedVideo")},
          Value{"ad_format", std::string("rewarded_video")}, Value{"currency", std::string("USD")},
          Value{"value", 0.012}}}};
    EXPECT_EQ(firebase->ValueEvents(), impressions);
}

TEST_F(RewardedVideo, NoVideoAvailableAsksFourTimesAndAnswersNoVideo) {
    network->available = false;
    Show();
    Lines steps = {"press_button"};
    // One press and four load attempts, each with a start and a failure, make 1 + 4 * 2 = 9 steps.
    // The press is not reported again for a retry.
    for (int i = 0; i < 4; ++i) {
        steps.push_back("start_load");
        steps.push_back("end_load_failure");
    }
    EXPECT_EQ(Steps(), steps) << "the first attempt and three retries, inside the one call";
    // Four availability questions and nothing else: no server parameters are set and no show is
    // requested when there is no video.
    EXPECT_EQ(Calls(), Lines(4, "IsRewardedVideoAvailable false"));
    for (const engine::Json& payload : funnel)
        if (payload["step"] == "end_load_failure") {
            // The reason is present but empty, because the network gives none for a missing video.
            EXPECT_EQ(payload["failure_reason"], "");
        }
    EXPECT_EQ(log.back(), "onDone 2");
    // Four failed attempts still give the caller a single answer.
    EXPECT_EQ(std::count(log.begin(), log.end(), "onDone 2"), 1);

    // A retry that finds a video starts it once.
    log.clear();
    funnel.clear();
    // The scripted answers go before the available flag, which is still false from above. The
    // first attempt gets false and the second true, so one failed load is followed by one success
    // and the other two retries are not used.
    network->availabilityAnswers = {false, true};
    Show();
    EXPECT_EQ(Steps(),
              (Lines{"press_button", "start_load", "end_load_failure", "start_load", "end_load_success"}));
    EXPECT_EQ(std::count(log.begin(), log.end(), "hub started"), 1);
    harness.Advance(2.1f);
    EXPECT_EQ(log.back(), "funnel dismiss") << testing::PrintToString(log);
    EXPECT_EQ(std::count(log.begin(), log.end(), "onDone 3"), 1);
}

TEST_F(RewardedVideo, WhicheverOfCloseAndRewardComesFirstDecides) {
    struct Case {
        const char* name;
        Video video;
        Lines after;  // what follows the show's start
    };
    Video closedEarly;
    // Closes at 1.0 and pays at 1.5, so the reward arrives half a second after the request has
    // already been answered.
    closedEarly.closeAfter = 1.0;
    closedEarly.rewardAfter = 1.5;
    Video neverPaid;
    // A negative time means the reward never comes, leaving the close as the only ending.
    neverPaid.rewardAfter = -1;
    Video failing;
    failing.showFailure = "no fill";
    failing.impressions = 0;
    const Case cases[] = {
        {"closed before the reward: the later reward completes nothing, its steps are still sent",
         closedEarly,
         {"funnel show", "funnel dismiss", "onDone 0", "funnel reward_trigger", "funnel reward_attribution"}},
        {"closed without a reward", neverPaid, {"funnel show", "funnel dismiss", "onDone 0"}},
        {"the network fails to show", failing, {"funnel unavailable", "onDone 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        funnel.clear();
        network->video = c.video;
        Show();
        // Long enough for the close and the late reward at 1.5 to have happened, so the comparison
        // also shows that nothing follows them.
        harness.Advance(2.5f);
        // These four lines are the same in all three cases. Even the failing show has "hub
        // started", because the hub is told before the network answers the request to show.
        Lines expected = {"funnel press_button", "funnel start_load", "funnel end_load_success",
                          "hub started"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(log, expected);
    }
    // The close ended the request: the reward after it has an id of its own.
    network->video = closedEarly;
    funnel.clear();
    Show();
    harness.Advance(2.5f);
    // The seven are press_button, start_load, end_load_success, show, dismiss, reward_trigger and
    // reward_attribution. Index 4 is therefore the close, and 5 and 6 are the two late reward
    // steps, which share one new id.
    ASSERT_EQ(funnel.size(), 7u);
    EXPECT_EQ(funnel[4]["step"], "dismiss");
    EXPECT_NE(funnel[5]["request_id"], funnel[4]["request_id"]);
    EXPECT_EQ(funnel[5]["request_id"], funnel[6]["request_id"]);
}

TEST_F(RewardedVideo, ASecondRequestReplacesTheFirstWhichHearsAbortedAtOnce) {
    Show("PackSpeedUp", "ref-1", "first ");
    // The size before the second request is also the index of the first line that request writes.
    // Finding the first caller's abort there proves it is told before any funnel step of the
    // second.
    const size_t beforeSecond = log.size();
    Show("ExtraCard", "ref-2", "second ");
    ASSERT_GT(log.size(), beforeSecond);
    EXPECT_EQ(log[beforeSecond], "first onDone 0") << "told as it is replaced";
    harness.Advance(2.5f);
    // rfind with position 0 matches only at the start of the line, so this counts the lines
    // carrying the first caller's prefix. The one left is its abort.
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& line) { return line.rfind("first ", 0) == 0; }),
              1)
        << "and nothing more: no reward, no finish";
    EXPECT_EQ(std::count(log.begin(), log.end(), "second onDone 3"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "ads packs ref-2"), 1);
    // A completion with nothing pending does nothing.
    log.clear();
    // Called directly with a success, after the second request has been answered. The log must
    // stay empty, so neither a callback nor the ads packs may run a second time.
    ads->RewardedInterstitialComplete(true);
    EXPECT_TRUE(log.empty());
}

TEST_F(RewardedVideo, AutomatedPlayInADevelopmentBuildAnswersFinishedAndTouchesNothing) {
    GameEngineAds::automatedPlayActive = [] { return true; };
    network->ClearCalls();
    Show();
    EXPECT_EQ(log, Lines{"onDone 3"}) << "no video, no analytics, no ads packs, no onFinished";
    // Lets the time of a whole video pass, so that a callback or report put off to a later frame
    // would show up in the log.
    harness.Advance(2.5f);
    EXPECT_EQ(log, Lines{"onDone 3"});
    EXPECT_TRUE(network->Calls().empty());
}

TEST_F(RewardedVideo, AnUnmappedPlacementIsReportedUnderItsOwnNameAndAMappedOneUnderTheNetworks) {
    // The lookup is by exact spelling. "ExtraCard" becomes "Bonus_Card", while "extracard" finds
    // no entry and is reported as it was asked.
    ads->_adPlacements = {{"ExtraCard", "Bonus_Card"}};
    for (const auto& [asked, reported] : std::vector<std::pair<std::string, std::string>>{
             {"ExtraCard", "Bonus_Card"}, {"extracard", "extracard"}, {"PackSpeedUp", "PackSpeedUp"}}) {
        funnel.clear();
        Show(asked);
        // Runs each video to its end, so the next pass does not replace a request that is still
        // pending.
        harness.Advance(2.5f);
        ASSERT_FALSE(funnel.empty());
        // Index 0 is the button press, so the mapped name is already in use from the first step
        // on.
        EXPECT_EQ(funnel[0]["placement_name"], reported) << asked;
    }
}

TEST_F(RewardedVideo, TheConsentQuestionComesFirstAndTheVideoWaitsForItsAnswer) {
    std::function<void()> answer;
    GameEngineAds::askForAdsConsent = [&](courtrover::TargetedAdsPermissionContext context, auto onShow,
                                          auto) {
        EXPECT_EQ(context, courtrover::TargetedAdsPermissionContext::VideoAd);
        // Keeps the callback instead of running it, which leaves the question open until the test
        // answers it. The third argument, another callback, is not needed here.
        answer = onShow;
    };
    network->ClearCalls();
    Show();
    harness.Advance(0.5f);
    EXPECT_TRUE(network->Calls().empty()) << "nothing loads while the question is open";
    ASSERT_TRUE(answer);
    // Resumes the request that was held back. The 2.5 seconds that follow are counted from the
    // answer and cover the load, the reward and the close.
    answer();
    harness.Advance(2.5f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "onDone 3"), 1);
}

TEST_F(RewardedVideo, EachSuccessfulLoginHandsTheNetworkThePlayersIdOnceAndLaterRequestIdsCarryIt) {
    account->userProfile.userPlayerAccountID = "ACC1";
    account->OnPlayerLogin({});
    account->OnPlayerLogin({});
    account->userProfile.userPlayerAccountID = "ACC2";
    // A result built from an error counts as a failed login even though the error is
    // default-constructed. ACC2 is in the profile by now and must still not reach the network.
    account->OnPlayerLogin(
        courtrover::GameEnginePlayerAccountLoginResult(courtrover::GameEnginePlayerAccountError{}));
    EXPECT_EQ(Calls(), Lines{"SetDynamicUserId ACC1"}) << "the same id once, a failed login none";
    Show();
    ASSERT_FALSE(funnel.empty());
    // The id handed over at login is the part before the '@'. The failed login left ACC1 in force,
    // so the new request does not carry ACC2.
    EXPECT_EQ(funnel[0]["request_id"].get<std::string>().rfind("ACC1@", 0), 0u);
}

// ---- the module on its own ----

class AdsModule : public testing::Test {
protected:
    void SetUp() override {
        Qx::Ads::Configurator::Reset();
        Qx::Ads::IronSourceWrapper::Instance().SetNetwork(network);
        // The funnel sends nothing while this static flag is off, so it is switched on for each
        // test and does not depend on what an earlier one left.
        Qx::Ads::EventReport::EventLogging = true;
        Tallpine::Core::EventDispatcher::Instance().AddSubscriber(
            "analytics_event",
            [this](const void*, const Tallpine::Core::EventDispatcher::Arguments& arguments) {
                funnel.push_back(std::any_cast<const engine::Json&>(arguments.at(0))["payload"]);
            },
            this);
    }
    void TearDown() override {
        Tallpine::Core::EventDispatcher::Instance().RemoveSubscriber(this);
        Qx::Ads::Configurator::Reset();
    }

    testkit::EngineHarness harness;
    std::shared_ptr<adnetwork::LocalMediationNetwork> network =
        std::make_shared<adnetwork::LocalMediationNetwork>();
    std::vector<engine::Json> funnel;
};

TEST_F(AdsModule, ACloseWhileAShowIsRequestedIsAFailedShowAndTheStateStays) {
    auto placement = Qx::Ads::RewardedVideos::CreateIronSourcePlacement("RV");
    placement->Preload();
    ASSERT_TRUE(placement->IsReady());
    ASSERT_TRUE(placement->Show());
    ASSERT_TRUE(placement->IsRequestingShow());
    // No time has passed since Show, so the network has not yet reported the video as shown. A
    // close at this point does not fit the state, and is reported as "unavailable" instead of
    // "dismiss".
    placement->OnPlacementDismissed("UNKNOWN");
    EXPECT_TRUE(placement->IsRequestingShow());
    ASSERT_FALSE(funnel.empty());
    EXPECT_EQ(funnel.back()["step"], "unavailable");
    EXPECT_EQ(funnel.back()["failure_reason"], "Received Dismiss event while placement is Requesting Show");
}

TEST_F(AdsModule, AFailedLoadNamesTheNetworkUnknownAndReturnsToThePreviousState) {
    network->available = false;
    auto placement = Qx::Ads::RewardedVideos::CreateIronSourcePlacement("RV");
    struct Heard : Qx::Ads::IRewardedVideosListener {
        std::vector<std::string> loads;
        void OnRewardedVideoLoaded(Qx::Ads::Placement&, const std::string& provider, bool success) override {
            loads.push_back(provider + (success ? " ok" : " failed"));
        }
    } heard;
    // The module keeps a plain pointer to this local object, so it is taken out again at the end.
    // The checks between are EXPECTs, which do not leave the test early and so cannot skip that
    // step.
    Qx::Ads::RewardedVideos::SetListener(&heard);
    EXPECT_FALSE(placement->Preload());
    // The failed load leaves no trace in the state, which is what lets the second Preload below
    // start over and succeed on the same placement.
    EXPECT_EQ(placement->State, Qx::Ads::PlacementState::None);
    EXPECT_EQ(heard.loads, std::vector<std::string>{"Unknown failed"});
    network->available = true;
    EXPECT_TRUE(placement->Preload());
    // The two spellings are different values: a failed load passes "Unknown", while a load that
    // succeeds without a named network passes "UNKNOWN".
    EXPECT_EQ(heard.loads.back(), "UNKNOWN ok");
    Qx::Ads::RewardedVideos::SetListener(nullptr);
}

TEST_F(AdsModule, TheNetworkHearsAChangedUserIdOnceTheFirstFiveSegmentValuesAndTheCaliforniaRules) {
    Qx::Ads::Configurator::SetUserId("P1");
    Qx::Ads::Configurator::SetUserId("P1");
    // The false given to the California rules turns into the limited data option and do_not_sell
    // true. Of the six segment values the first five are passed on, so f=6 is missing from the
    // expected call.
    Qx::Ads::Configurator::SetupIronSource(
        "key", std::make_shared<Qx::Ads::CCPADataProtection>(false), "whales",
        {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}, {"f", "6"}});
    harness.StepFrames(2);
    // Together with the frames above, this brings the network's start to its end, so the next
    // set-up meets a network that is already running.
    Qx::Ads::IronSourceWrapper::Instance().Network().Pump();
    Qx::Ads::Configurator::SetupIronSource("key", std::make_shared<Qx::Ads::CCPADataProtection>(true));
    // The user's id, the privacy settings and the segment all come before Init. The second set-up,
    // with true, would have added calls of its own to the list.
    const std::vector<std::string> calls = {
        "SetDynamicUserId P1", "SetAudienceNetworkOptions [LDU] 1 1000", "SetMetaData do_not_sell true",
        "SetSegment whales a=1,b=2,c=3,d=4,e=5", "Init key rewardedVideo,interstitial"};
    EXPECT_EQ(network->Calls(), calls) << "a set-up after the start changes nothing";
}

TEST_F(AdsModule, TheFunnelIsSilentWhenOffAndACloseWithoutANetworkAssumesTheShownOne) {
    auto placement = Qx::Ads::RewardedVideos::CreateIronSourcePlacement("RV");
    Qx::Ads::EventReport::EventLogging = false;
    Qx::Ads::EventReport::RewardedVideosButtonPress(placement.get());
    Qx::Ads::EventReport::Show(placement.get(), "NetX");
    EXPECT_TRUE(funnel.empty());
    Qx::Ads::EventReport::EventLogging = true;
    Qx::Ads::EventReport::Show(placement.get(), "NetX");
    // The close names no network, so it takes the one remembered from the show before it and marks
    // it as assumed. That close also clears the memory, which is why the next pair has no network
    // key at all.
    Qx::Ads::EventReport::Dismiss(placement.get(), "UNKNOWN");
    Qx::Ads::EventReport::Show(placement.get(), "UNKNOWN");
    Qx::Ads::EventReport::Dismiss(placement.get(), "UNKNOWN");
    ASSERT_EQ(funnel.size(), 4u);
    EXPECT_EQ(funnel[0]["network"], "NetX");
    EXPECT_EQ(funnel[1]["network"], "NetX (Assumed)");
    EXPECT_FALSE(funnel[2].contains("network"));
    EXPECT_FALSE(funnel[3].contains("network")) << "the memory went with the first close";
    Qx::Ads::EventReport::RewardedVideosButtonPress(nullptr);
    EXPECT_EQ(funnel.size(), 4u) << "no placement, no event";
}

}  // namespace
