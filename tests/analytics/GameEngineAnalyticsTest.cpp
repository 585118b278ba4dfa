/*
 * Exercises the analytics hub, which decides whether a game event may be sent and then walks its
 * list of adapters. Tests call the hub's methods directly, or change the account, and read back
 * the text lines that two recording adapters wrote down. Besides the gate and the walk they cover
 * the state the hub keeps between calls: the currency snapshot, the list of play-time milestones,
 * the session id and the record of the current rewarded video. Login has to come before milestone
 * checks, since it builds the list those checks work through.
 */
#include "analytics/GameEngineAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "account/GameEnginePlayerAccountLoginResult.h"
#include "account/GameEnginePlayerAccountPurchaseRequest.h"
#include "account/GameSettings.h"
#include "account/Items.h"
#include "analytics/RecordingAdapter.h"
#include "collection/Promotion.h"
#include "collection/PromotionContext.h"
#include "collection/PromotionImpression.h"
#include "debug/Autoplay.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/GameEngineStorage.h"
#include "framework/GameProfile.h"
#include "kit/TestFilesFolder.h"
#include "sdk/playfab/PlayFabEconomyModels.h"

namespace {

using analyticstest::RecordingAdapter;
using courtrover::GameEngineAnalytics;
using courtrover::GameSettings;
using Events = std::vector<std::string>;

// A hub of two recording adapters with an empty entry between them, made as its template would make it:
// the values are set before it wakes. The account is signed in as "ACC1".
class Hub : public accounttest::AccountFixture {
protected:
    // The base fixture is set up first because signing in needs its account. The id ACC1 is what
    // the disabled-user list is matched against, and it also begins the session id.
    void SetUp() override {
        AccountFixture::SetUp();
        SignIn();
        account->userProfile.userPlayerAccountID = "ACC1";
        storage = courtrover::GameEngineStorage::Instance();
    }
    // Loaded settings are set through a static call and are not held by the fixture, so they are
    // cleared here to keep one test's disabled users or milestones out of the next.
    void TearDown() override { GameSettings::SetLoaded(std::nullopt); }

    // The hub wakes when the construction scope ends, on return from this method. Everything
    // assigned before that is in place by then; without the scope the hub could wake before its
    // switches and adapter list were set.
    GameEngineAnalytics& MakeHub(bool enabledInit = true, bool enabledEvents = true) {
        engine::SceneObject& object = engine::SceneObject::Create("GameEngineAnalytics");
        engine::Engine::ConstructionScope building;
        hub = &object.AddComponent<GameEngineAnalytics>();
        first = &object.AddComponent<RecordingAdapter>();
        second = &object.AddComponent<RecordingAdapter>();
        hub->enabledInit = enabledInit;
        hub->enabledEvents = enabledEvents;
        // The empty entry sits between the two adapters on purpose. A walk that stopped at it
        // would leave the second adapter without events, which any test comparing both would
        // notice.
        hub->analyticsFrameworks = {first, engine::Ref<courtrover::GameEngineAnalyticsAdapter>(), second};
        return *hub;
    }

    // The hub, woken, with what its creation told the adapters forgotten.
    GameEngineAnalytics& MakeAwakeHub(bool enabledInit = true, bool enabledEvents = true) {
        // Waking with the init switch on records "Initialize" on the adapters; clearing it lets
        // tests compare the complete list of events that follow.
        MakeHub(enabledInit, enabledEvents);
        first->events.clear();
        second->events.clear();
        return *hub;
    }

    // Takes the settings by value, so a test can keep its own object, change it and settle it
    // again.
    void Settle(GameSettings settings) { GameSettings::SetLoaded(std::move(settings)); }

    // Play time counted for the account: what was stored before, nothing of this run yet.
    void PlayedSoFar(int32_t seconds) {
        // Both values are needed: the stored seconds alone would have the time since the old start
        // date added to them.
        storage->lastPlayedSeconds = seconds;
        storage->startDate = engine::Time::Now();
    }

    // A default-made result counts as a successful login; a failed one is made from an error.
    static courtrover::GameEnginePlayerAccountLoginResult Success() { return {}; }

    testkit::TestFilesFolder files{"analytics"};
    courtrover::GameEngineStorage* storage = nullptr;
    // These three stay null until a test makes the hub, either through MakeHub or by hand in the
    // creation test.
    GameEngineAnalytics* hub = nullptr;
    RecordingAdapter* first = nullptr;
    RecordingAdapter* second = nullptr;
};

// ---- the gate ----

struct GateCase {
    const char* name;
    // Runs after the hub is awake, so each case shows that its condition is read when the event is
    // sent and not just at creation.
    std::function<void(GameEngineAnalytics&)> arrange;
    // Expected both as the arrival of the event at the adapters and as the answer of AllowEvents,
    // which must agree.
    bool passes;
};

class Gate : public Hub, public testing::WithParamInterface<GateCase> {};

TEST_P(Gate, DecidesWhetherAnEventReachesTheAdapters) {
    MakeAwakeHub();
    // Even the case that turns enabledInit off starts from an initialised hub, so that switch also
    // blocks events later on.
    GetParam().arrange(*hub);
    hub->MatchStarted("M-1");
    const Events expected = GetParam().passes ? Events{"MatchStarted M-1"} : Events{};
    EXPECT_EQ(first->events, expected);
    EXPECT_EQ(second->events, expected);
    EXPECT_EQ(hub->AllowEvents(), GetParam().passes);
    // The game's record of what it reported does not depend on the gate.
    EXPECT_EQ(hub->reportedEvents, Events{"MatchStarted M-1"});
}

GameSettings DisabledUsers(std::vector<std::string> users) {
    GameSettings settings;
    settings.AnalyticsDisabledUsers = std::move(users);
    return settings;
}

// Autoplay by itself does not close the gate; it does so when it is active and its analytics flag
// is off.
void RunAutoplay(bool analyticsEnabled) {
    courtrover::Autoplay* autoplay = courtrover::Autoplay::Instance();
    autoplay->IsAutoplayActive = true;
    autoplay->IsAnalyticsEnabled = analyticsEnabled;
}

// Each blocking case changes one condition from the state in which everything passes, so a failure
// points to a single rule.
INSTANTIATE_TEST_SUITE_P(
    Hub, Gate,
    testing::Values(
        GateCase{"EverythingOn", [](GameEngineAnalytics&) {}, true},
        GateCase{"EventsSwitchOff", [](GameEngineAnalytics& hub) { hub.enabledEvents = false; }, false},
        GateCase{"InitSwitchOff", [](GameEngineAnalytics& hub) { hub.enabledInit = false; }, false},
        GateCase{"ProfileDisablesAnalytics",
                 [](GameEngineAnalytics&) { courtrover::GameProfile::Instance()->disableAnalytics = true; },
                 false},
        GateCase{"AutoplayWithoutAnalytics", [](GameEngineAnalytics&) { RunAutoplay(false); }, false},
        GateCase{"AutoplayWithAnalytics", [](GameEngineAnalytics&) { RunAutoplay(true); }, true},
        GateCase{"UserDisabled",
                 [](GameEngineAnalytics&) {
                     // ACC1 is second in the list, so a match on the first entry alone would not
                     // be enough.
                     GameSettings::SetLoaded(DisabledUsers({"X", "ACC1"}));
                 },
                 false},
        GateCase{"OtherUserDisabled",
                 [](GameEngineAnalytics&) {
                     // Ids are compared with their case: "acc1" does not block ACC1.
                     GameSettings::SetLoaded(DisabledUsers({"acc1", "ACC2"}));
                 },
                 true}),
    [](const testing::TestParamInfo<GateCase>& info) { return info.param.name; });

// ---- the walk ----

TEST_F(Hub, AFailingAdapterEndsTheWalkAndTheFailureReachesTheCaller) {
    MakeAwakeHub();
    first->failOn = "MatchStarted";
    // The first adapter records the event before it throws. The hub does not catch the exception,
    // so the second adapter, later in the list, never hears of the event.
    EXPECT_THROW(hub->MatchStarted("M-1"), std::runtime_error);
    EXPECT_EQ(first->events, Events{"MatchStarted M-1"});
    EXPECT_TRUE(second->events.empty());
}

TEST_F(Hub, CreationInitialisesEnabledAdaptersAndSubscribesToTheAccount) {
    // Built by hand instead of through MakeHub because the second adapter has to be disabled
    // before the hub wakes; otherwise it would be initialised too.
    engine::SceneObject& object = engine::SceneObject::Create("GameEngineAnalytics");
    {
        engine::Engine::ConstructionScope building;
        hub = &object.AddComponent<GameEngineAnalytics>();
        first = &object.AddComponent<RecordingAdapter>();
        second = &object.AddComponent<RecordingAdapter>();
        second->SetEnabled(false);
        hub->enabledInit = hub->enabledEvents = true;
        hub->analyticsFrameworks = {first, second};
    }
    EXPECT_EQ(first->events, Events{"Initialize"});
    EXPECT_TRUE(second->events.empty());
    // The account's currency event reaches the hub: the first change only records the balances.
    account->SetLocalVirtualCurrencyBalance("CN", 100);
    // The test never calls OnVirtualCurrencyChanged itself, so the reported 70 - 100 = -30 can
    // come only from the subscription made on waking.
    account->SetLocalVirtualCurrencyBalance("CN", 70);
    EXPECT_EQ(first->events.back(), "VirtualCurrencyBalanceChanged CN -30");
    // The adapter's line carries the number of shop names, 2 for Main and Deals.
    hub->OnShopsUpdated({"Main", "Deals"});
    EXPECT_EQ(first->events.back(), "OnShopsUpdated 2");
    EXPECT_EQ(second->events, Events{"VirtualCurrencyBalanceChanged CN -30"})
        << "a disabled component takes every event but the initialisation and the shop update";
}

// A balance change on the account would fill the snapshot if the hub had subscribed. The snapshot
// and the video record both stay without a value, so code reading them has to allow for that when
// the init switch is off.
TEST_F(Hub, WithoutTheInitSwitchNothingIsSubscribedOrRecorded) {
    MakeHub(false, true);
    EXPECT_TRUE(first->events.empty());
    account->SetLocalVirtualCurrencyBalance("CN", 100);
    EXPECT_FALSE(hub->virtualCurrencies.has_value());
    EXPECT_FALSE(hub->rewardedVideoInfo.has_value());
}

TEST_F(Hub, TheResetGoesOnlyToAdaptersTakingPartInEventsWhateverTheGate) {
    // The events switch is off, so an ordinary event would reach nobody. The reset and
    // StartSendingEvents look at each adapter's own isEnabledEvents instead, which is set here on
    // the second alone.
    MakeAwakeHub(true, false);
    second->isEnabledEvents = true;
    hub->OnResetPlayerAccount();
    hub->StartSendingEvents();
    EXPECT_TRUE(first->events.empty());
    EXPECT_EQ(second->events, (Events{"OnPlayerReset", "StartSendingEvents"}));
}

// ---- currency differences ----

TEST_F(Hub, CurrencyChangesAreReportedAsDifferencesAfterTheFirstOne) {
    MakeAwakeHub();
    // The profile is written directly, which does not notify the hub, so the test calls the change
    // handler after each new set of balances. GM stays at 5 and must not produce an event with a
    // difference of 0.
    account->userProfile.userVirtualCurrency = {{"CN", 100}, {"GM", 5}};
    hub->OnVirtualCurrencyChanged();
    EXPECT_TRUE(first->events.empty()) << "the first change only records the balances";
    account->userProfile.userVirtualCurrency = {{"CN", 70}, {"GM", 5}};
    hub->OnVirtualCurrencyChanged();
    EXPECT_EQ(first->events, Events{"VirtualCurrencyBalanceChanged CN -30"});

    // A new currency reports its whole balance, a vanished one nothing; after a reset the next change
    // only records again.
    first->events.clear();
    // RT was not in the snapshot and counts from 0, giving 3. CN is gone from the account and is
    // not reported as -70.
    account->userProfile.userVirtualCurrency = {{"GM", 5}, {"RT", 3}};
    hub->OnVirtualCurrencyChanged();
    EXPECT_EQ(first->events, Events{"VirtualCurrencyBalanceChanged RT 3"});
    hub->OnResetPlayerAccount();
    // Had the snapshot survived the reset, GM going from 5 to 9 would be reported as 4. The last
    // event is still the one for RT, so this change was only recorded.
    account->userProfile.userVirtualCurrency = {{"GM", 9}};
    hub->OnVirtualCurrencyChanged();
    EXPECT_EQ(first->events, Events{"VirtualCurrencyBalanceChanged RT 3"});
}

// The fall from 100 to 70 is not sent, but the snapshot still moves to 70. Once events pass again,
// 60 is reported as -10; a snapshot left at 100 would give -40 and mix in a change made while the
// gate was closed.
TEST_F(Hub, TheCurrencySnapshotFollowsChangesWhileEventsDoNotPass) {
    MakeAwakeHub(true, false);
    account->userProfile.userVirtualCurrency = {{"CN", 100}};
    hub->OnVirtualCurrencyChanged();
    account->userProfile.userVirtualCurrency = {{"CN", 70}};
    hub->OnVirtualCurrencyChanged();
    hub->enabledEvents = true;
    account->userProfile.userVirtualCurrency = {{"CN", 60}};
    hub->OnVirtualCurrencyChanged();
    EXPECT_EQ(first->events, Events{"VirtualCurrencyBalanceChanged CN -10"});
}

// ---- play-time milestones ----

GameSettings Milestones(std::map<std::string, int32_t> milestones) {
    GameSettings settings;
    // Keys are the names sent and stored for the milestones, values the play time in seconds.
    settings.PlayedSecondsEvents = std::move(milestones);
    return settings;
}

// By name the order would be a, b, c; by seconds it is c (10), a (20), b (30), and that is the
// order sent. All three are already due at 100 seconds, yet each check sends one, and the stored
// list grows with it.
TEST_F(Hub, PassedMilestonesGoOutOnePerCheckSmallestFirstAndAreStoredAtOnce) {
    MakeAwakeHub();
    Settle(Milestones({{"a", 20}, {"b", 30}, {"c", 10}}));
    PlayedSoFar(100);
    hub->OnPlayerLogin(Success());
    const std::string key = hub->GetSentEventKey();

    // Elapsed time adds up across calls: 9.5 seconds is short of the interval, and the following
    // 0.5 completes it.
    hub->UpdateSessionEvents(9.5f);
    EXPECT_EQ(first->events, Events{"OnPlayerLogin"}) << "the first check comes after the interval";
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"PlayedSeconds c 10", "c"}, {"PlayedSeconds a 20", "c,a"}, {"PlayedSeconds b 30", "c,a,b"}};
    hub->UpdateSessionEvents(0.5f);
    for (const auto& [event, stored] : expected) {
        // Each pass looks at the milestone sent by the previous update and then advances by a full
        // interval to trigger the next. The update after the last pass finds nothing left, so the
        // total is 4: the login and three milestones.
        EXPECT_EQ(first->events.back(), event);
        EXPECT_EQ(storage->plist.getString(key), stored);
        hub->UpdateSessionEvents(hub->sessionEventDelay);
    }
    EXPECT_EQ(first->events.size(), 4u);
}

// The comparison is strict: 60 seconds played does not reach a milestone of 60, while 61 does. The
// argument of UpdateSessionEvents counts down the check interval and does not add to the play
// time.
TEST_F(Hub, AMilestoneIsSentOnlyOncePlayTimeIsPastIt) {
    MakeAwakeHub();
    Settle(Milestones({{"minute", 60}}));
    PlayedSoFar(60);
    hub->OnPlayerLogin(Success());
    hub->UpdateSessionEvents(10);
    EXPECT_EQ(first->events, Events{"OnPlayerLogin"}) << "its own play time is not past it";
    PlayedSoFar(61);
    hub->UpdateSessionEvents(10);
    EXPECT_EQ(first->events.back(), "PlayedSeconds minute 60");
}

// At 50 seconds m1 is due and is stored as sent although the gate kept it from the adapters. When
// the user is enabled again, the new login leaves it out, and only m2 goes out once play time is
// past 500.
TEST_F(Hub, AMilestoneDueWhileTheUserIsDisabledIsConsumedAndNeverSent) {
    MakeAwakeHub();
    GameSettings settings = Milestones({{"m1", 5}, {"m2", 500}});
    settings.AnalyticsDisabledUsers = std::vector<std::string>{"ACC1"};
    Settle(settings);
    PlayedSoFar(50);
    hub->OnPlayerLogin(Success());
    hub->UpdateSessionEvents(10);
    EXPECT_TRUE(first->events.empty());
    EXPECT_EQ(storage->plist.getString(hub->GetSentEventKey()), "m1");

    settings.AnalyticsDisabledUsers.reset();
    Settle(settings);
    PlayedSoFar(1000);
    hub->OnPlayerLogin(Success());
    hub->UpdateSessionEvents(10);
    // A second check shows that m1 does not follow late.
    hub->UpdateSessionEvents(10);
    EXPECT_EQ(first->events, (Events{"OnPlayerLogin", "PlayedSeconds m2 500"}));
}

// The list was built for ACC1 and must not be used up for ACC2. While the ids differ, even 30
// seconds leave the countdown at its full interval, so no time is saved up for the next login
// either.
TEST_F(Hub, TheCheckStandsStillWhileAnotherAccountIsLoggedIn) {
    MakeAwakeHub();
    Settle(Milestones({{"m1", 5}}));
    PlayedSoFar(50);
    hub->OnPlayerLogin(Success());
    account->userProfile.userPlayerAccountID = "ACC2";
    hub->UpdateSessionEvents(30);
    EXPECT_FLOAT_EQ(hub->timeUntilSessionEvent, hub->sessionEventDelay);
    EXPECT_EQ(first->events, Events{"OnPlayerLogin"});
    // The next login rebuilds the list from the new account's own sent list.
    hub->OnPlayerLogin(Success());
    hub->UpdateSessionEvents(10);
    EXPECT_EQ(first->events.back(), "PlayedSeconds m1 5");
}

// ---- sessions, account information ----

// The prefix, then the whole seconds since 1970 (a date of these years) and an optional fraction after a
// point.
bool IsSessionIdOf(const std::string& id, const std::string& prefix) {
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the prefix.
    if (id.rfind(prefix, 0) != 0) return false;
    const std::string seconds = id.substr(prefix.size());
    const size_t point = seconds.find('.');
    // Without a point the position is npos, and substr then returns the whole text.
    const std::string whole = seconds.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : seconds.substr(point + 1);
    const auto digits = [](const std::string& text) {
        // Empty text passes this test, so the length check on the whole seconds and the last
        // condition below are what reject a missing number or a point with nothing after it.
        return text.find_first_not_of("0123456789") == std::string::npos;
    };
    // For prefix ACC1, "ACC11700000000.25" is accepted: ten whole digits, then the fraction 25.
    // "ACC11700000000." is not, because of its bare point.
    return whole.size() >= 9 && whole.size() <= 10 && digits(whole) && digits(fraction) &&
           (point == std::string::npos || !fraction.empty());
}

TEST_F(Hub, ASessionIdIsTheAccountAndTheLocalClockSecondsWithAPoint) {
    MakeAwakeHub(true, false);
    // A quarter of a second gives the clock a fraction, so the id can contain a point.
    harness.Clock().Advance(0.25);
    hub->OnSessionStarted();
    EXPECT_TRUE(IsSessionIdOf(hub->sessionId, "ACC1")) << hub->sessionId;
    EXPECT_TRUE(first->events.empty()) << "made even when events do not pass";

    hub->enabledEvents = true;
    // Without credentials the fixed prefix is used, even though the profile still holds ACC1. The
    // choice depends on being signed in and not on the stored id.
    account->playFabClient->ForgetAllCredentials();
    hub->OnSessionStarted();
    EXPECT_TRUE(IsSessionIdOf(hub->sessionId, "session_id_")) << hub->sessionId;
    EXPECT_EQ(first->events, Events{"OnSessionStarted " + hub->sessionId});
}

// A missing total and a total of 0 are both passed over in silence, so the single event belongs to
// 1234.
TEST_F(Hub, OnlyAPresentNonZeroTotalValueIsReported) {
    MakeAwakeHub();
    for (const std::optional<uint32_t> value : {std::optional<uint32_t>(), std::optional<uint32_t>(0u)}) {
        account->userProfile.userTotalValue = value;
        hub->OnAccountInfoUpdated();
    }
    account->userProfile.userTotalValue = 1234u;
    hub->OnAccountInfoUpdated();
    EXPECT_EQ(first->events, Events{"UserTotalValueUpdated 1234"});
}

// The milestone settings are loaded, so a login that went through would build the list. After an
// error sessionEvents has no value at all, which is different from an empty list.
TEST_F(Hub, AFailedLoginChangesNothing) {
    MakeAwakeHub();
    Settle(Milestones({{"m1", 5}}));
    hub->OnPlayerLogin(
        courtrover::GameEnginePlayerAccountLoginResult(courtrover::GameEnginePlayerAccountError{}));
    EXPECT_TRUE(first->events.empty());
    EXPECT_FALSE(hub->sessionEvents.has_value());
}

// ---- events with rules of their own ----

TEST_F(Hub, PackOpenedNeedsAtLeastOnePack) {
    MakeAwakeHub();
    // Zero packs are dropped before the walk; the count in the recorded line comes from the second
    // call.
    hub->PackOpened(0);
    hub->PackOpened(2);
    EXPECT_EQ(first->events, Events{"PackOpened 2"});
}

TEST_F(Hub, PromotionEventsNeedPromotionAnalytics) {
    MakeAwakeHub();
    courtrover::Promotion promo;
    GameSettings settings;
    settings.DisablePromotionAnalytics = true;
    Settle(settings);
    hub->ClickPromotion(promo, courtrover::PromotionContext::Shop, courtrover::PromotionImpression::Click,
                        nullptr);
    EXPECT_TRUE(first->events.empty());
    // Default settings leave promotion events on. The same hub sends the second click, so the
    // setting is read for each event and not kept from creation.
    Settle(GameSettings{});
    hub->ClickPromotion(promo, courtrover::PromotionContext::Shop, courtrover::PromotionImpression::Click,
                        nullptr);
    EXPECT_EQ(first->events, Events{"ClickPromotion"});
}

// The same purchase is reported twice, and just the flag passed along changes: no-revenue under
// default settings, revenue once TrackRevenueNonProduction is set. The purchase event itself goes
// out either way.
TEST_F(Hub, APurchaseCarriesWhetherRevenueCountsInThisBuild) {
    MakeAwakeHub();
    courtrover::GameEnginePlayerAccountPurchaseRequest request;
    Settle(GameSettings{});
    hub->IAPPurchaseSucceeded(request, "R", "S");
    GameSettings settings;
    settings.TrackRevenueNonProduction = true;
    Settle(settings);
    hub->IAPPurchaseSucceeded(request, "R", "S");
    EXPECT_EQ(first->events,
              (Events{"IAPPurchaseSucceeded R S no-revenue", "IAPPurchaseSucceeded R S revenue"}));
}

TEST_F(Hub, TheVideoRecordIsMarkedOnlyAfterTheAdaptersHadTheEvent) {
    MakeAwakeHub();
    // Without a network name the call returns null and leaves the record as it was. With one it
    // returns a pointer to the hub's own record, not to a copy.
    EXPECT_EQ(hub->RewardedVideoInit(std::nullopt, "CardPack", "ref"), nullptr);
    EXPECT_FALSE(hub->rewardedVideoInfo->HasPlacementId()) << "no ads adapter changes nothing";
    EXPECT_EQ(hub->RewardedVideoInit("Net", "CardPack", "ref"), &*hub->rewardedVideoInfo);
    std::vector<bool> seenDuringHook;
    // The hook runs inside each video event and notes both marks as an adapter would see them:
    // false, false during the start, then true, false during completion. Marking before the walk
    // would turn the first and last of these to true.
    first->duringVideoHook = [&] {
        seenDuringHook.push_back(hub->rewardedVideoInfo->sentStarted);
        seenDuringHook.push_back(hub->rewardedVideoInfo->sentCompleted);
    };
    hub->RewardedVideoStarted();
    hub->RewardedVideoCompleted();
    EXPECT_EQ(seenDuringHook, (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(hub->rewardedVideoInfo->sentCompleted);

    hub->enabledEvents = false;
    // The first video left sentStarted true, so finding it false afterwards also shows that
    // preparing a new video clears the old marks.
    hub->RewardedVideoInit("Net", "DailyDeals", "ref2");
    hub->RewardedVideoStarted();
    EXPECT_FALSE(hub->rewardedVideoInfo->sentStarted) << "not sent, so not marked";
}

// One record is reused, and each Set replaces the placement before it. Names are matched with
// their case, so "cardpack" is not a delayed placement, and an empty reference counts as having
// none.
TEST(RewardedVideoInfo, DelayedPlacementsAreTheThreeNamesExactly) {
    courtrover::RewardedVideoInfo info;
    for (const char* placement : {"DailyDeals", "CardPack", "ProgressiveVideoRewards"}) {
        info.Set("Net", placement, "");
        EXPECT_TRUE(info.IsDelayedRewardedVideoAnalytics()) << placement;
    }
    for (const char* placement : {"cardpack", "", "Shop"}) {
        info.Set("Net", placement, "");
        EXPECT_FALSE(info.IsDelayedRewardedVideoAnalytics()) << placement;
    }
    EXPECT_FALSE(info.HasRefId());
}

// ---- look-ups ----

TEST_F(Hub, TheRealMoneyValueComesFromTheCatalogueHundredths) {
    auto definition = std::make_shared<courtrover::GameEngineItemDefinition>();
    definition->itemID = "courtrover.iap.gems1";
    // The test keeps this pointer and shares it with the registered definition, so the later price
    // changes are seen without registering the item again.
    auto catalogItem = std::make_shared<playfab::CatalogItem>();
    catalogItem->VirtualCurrencyPrices = playfab::StringMap<uint32_t>{{"RM", 499}, {"GM", 10}};
    definition->_catalogItem = catalogItem;
    courtrover::Items::Instance()->AddItem(definition);

    courtrover::GameEnginePlayerAccountPurchaseRequest request;
    // A request without a purchased product gives 0.0 and needs no catalogue look-up.
    EXPECT_EQ(GameEngineAnalytics::GetRMValueFromPurchaseResult(&request), 0.0) << "nothing bought";
    request.result.purchasedProduct.emplace();
    request.result.purchasedProduct->storeSpecificId = "courtrover.iap.gems1";
    // The RM price of 499 hundredths becomes 4.99, and the GM price beside it is ignored.
    // EXPECT_EQ compares doubles exactly, so the conversion has to give the same double as the
    // literal, as dividing 499 by 100.0 does.
    EXPECT_EQ(GameEngineAnalytics::GetRMValueFromPurchaseResult(&request), 4.99);
    catalogItem->VirtualCurrencyPrices = playfab::StringMap<uint32_t>{{"RM", 0}};
    EXPECT_EQ(GameEngineAnalytics::GetRMValueFromPurchaseResult(&request), 0.0);
    // A missing RM price gives the same 0.0 as a price of zero, so callers cannot tell the two
    // apart from the result.
    catalogItem->VirtualCurrencyPrices = playfab::StringMap<uint32_t>{{"GM", 10}};
    EXPECT_EQ(GameEngineAnalytics::GetRMValueFromPurchaseResult(&request), 0.0);
}

// Codes are matched exactly: lower-case "rv" and the empty string are not video currencies.
TEST(GameEngineAnalyticsLookUps, VideoCurrenciesAreRVAndLVOnly) {
    for (const char* currency : {"RV", "LV"})
        EXPECT_TRUE(GameEngineAnalytics::IsVideoCurrency(currency));
    for (const char* currency : {"rv", "CN", "GM", ""})
        EXPECT_FALSE(GameEngineAnalytics::IsVideoCurrency(currency));
}

}  // namespace
