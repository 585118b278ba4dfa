// The promotions as the device keeps them: read after the catalog, their pictures and readiness, when one
// pops up by itself and which, their order in the popup and the shop, the rotating badge on the engine
// clock, the reminder before one ends, and the calls the back end receives.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "PromotionFixture.h"
#include "account/PlayerAccountLoginHooks.h"
#include "shop/ShopManager.h"

namespace courtrover::testing_promotions {
namespace {

using Promotions = PromotionFixture;

// Drives PromotionManager and its Promotion objects with promotions written as JSON. Most tests
// hand them over through Rebuild, which also steps enough frames for the pictures to arrive, and
// then ask for the popup, the badge, the shop order or a call to the back end. What a promotion
// does depends on its own data, on the account's counters and on the clock, so the tests change
// one of these and ask again. The manager, its events and the login hooks are shared, so whatever
// a test attaches to them has to be taken off again.
TEST_F(Promotions, TheSignInsRecordIsTakenOnlyOnceTheCatalogCame) {
    account->didReceiveCatalog = false;
    manager->OnUserDataReceived(Record({PromotionJson("PromoA")}));
    EXPECT_FALSE(manager->promotions) << "before the catalog nothing is taken";
    account->didReceiveCatalog = true;
    manager->OnUserDataReceived(Record({PromotionJson("PromoA")}));
    ASSERT_TRUE(manager->promotions);
    ASSERT_EQ(manager->Active().size(), 1u);
    // The offer holds its promotion weakly, hence the lock. The pointers are compared to show that
    // it is the very promotion in the manager's list and not a copy.
    EXPECT_EQ(manager->Active()[0]->Items.at(0)->shop.lock().get(), manager->Active()[0].get())
        << "the offers are bound to their promotion";
}

TEST_F(Promotions, AnEmptyRebuildEmptiesTheListWithoutAShopNoticeOrRescheduling) {
    int shopNotices = 0;
    int reschedules = 0;
    ShopManager::Instance();
    // The event is static and the lambda captures this test's locals by reference, so it must be
    // taken off again at the end, as must the reschedule hook.
    ShopManager::onShopUpdated.Subscribe(this, [&] { ++shopNotices; });
    PlayerAccountLoginHooks::Current().rescheduleLocalNotifications = [&] { ++reschedules; };
    Rebuild({PromotionJson("PromoA")});
    EXPECT_EQ(shopNotices, 1);
    EXPECT_EQ(reschedules, 1);
    // The list is emptied, yet both counters stay at 1 from the filled rebuild before it.
    manager->UpdatePromotions(Record({}));
    EXPECT_TRUE(manager->Active().empty());
    EXPECT_EQ(shopNotices, 1);
    EXPECT_EQ(reschedules, 1);
    ShopManager::onShopUpdated.UnsubscribeAll(this);
    PlayerAccountLoginHooks::Current().rescheduleLocalNotifications = nullptr;
}

TEST_F(Promotions, APromotionIsReadyOnceEveryPictureArrivedThePopupsOnDiskOnly) {
    int readyNotices = 0;
    PromotionManager::onPromotionReady.Subscribe(this, [&] { ++readyNotices; });
    // Calls the manager directly instead of Rebuild, which would step the frames and hide the
    // state before the first picture.
    manager->RebuildPromotions(Record({PromotionJson("PromoA")}));
    const auto promotion = Held("PromoA");
    EXPECT_FALSE(promotion->IsReady()) << "nothing arrived yet";
    harness.StepFrames(6);
    EXPECT_TRUE(promotion->IsReady());
    EXPECT_EQ(readyNotices, 1) << "the arrival that completes it tells once";
    EXPECT_TRUE(promotion->texturePreview && promotion->textureBadge);
    // One fetch each for the popup, the badge and the banner picture.
    EXPECT_EQ(pictureFetches.size(), 3u);

    // Loading again fetches nothing; freed pictures come back from the cache, the pop-up's stays on disk.
    manager->LoadResources();
    harness.StepFrames(6);
    EXPECT_EQ(pictureFetches.size(), 3u);
    // Frees the pictures in memory, which makes the promotion unready again until LoadResources
    // brings them back. The fetch count stays at 3 through all of this.
    manager->FreeResources();
    EXPECT_FALSE(promotion->texturePreview || promotion->textureBadge);
    EXPECT_FALSE(promotion->IsReady());
    manager->LoadResources();
    harness.StepFrames(6);
    EXPECT_TRUE(promotion->IsReady());
    EXPECT_EQ(pictureFetches.size(), 3u) << "from the disk cache";
    PromotionManager::onPromotionReady.UnsubscribeAll(this);
}

// Three promotions in one rebuild, so that a failure in one is also shown not to hold up another:
// PromoC becomes ready beside the two that do not.
TEST_F(Promotions, AFailedPictureOrEveryOfferTakenLeavesThePromotionUnready) {
    Json missing = PromotionJson("PromoA");
    // The fixture answers a path containing "missing" with 404, so this badge picture never
    // arrives.
    missing["CustomData"]["UrlBadge"] = "https://cdn.test/missing.png";
    Json taken = PromotionJson("PromoB");
    // RedeemedItems lists the UIDs of offers already taken. "PromoB-1" is this promotion's single
    // offer, so nothing is left to sell.
    taken["RedeemedItems"] = Json::array({"PromoB-1"});
    Json noBadge = PromotionJson("PromoC");
    noBadge["CustomData"]["UrlBadge"] = "";
    Rebuild({missing, taken, noBadge});
    EXPECT_FALSE(Held("PromoA")->IsReady());
    EXPECT_FALSE(Held("PromoB")->IsReady());
    EXPECT_TRUE(Held("PromoC")->IsReady()) << "no badge picture needed";
    for (const std::string& url : pictureFetches)
        EXPECT_EQ(url.find("PromoB"), std::string::npos) << "a taken promotion loads nothing: " << url;
}

// Ready and ready for purchase are separate questions: the pictures are in place the whole time,
// and only the build type and the store's products change.
TEST_F(Promotions, StoreProductsAreCheckedOnlyInProduction) {
    Json promotion = PromotionJson("PromoA");
    // This offer is priced by a store product and not in a game currency, which is what brings the
    // store into the question.
    promotion["Items"].push_back(OfferJson("PromoA-iap", {{"InApp", "courtrover.iap.promo.tier1"}}));
    Rebuild({promotion});
    const auto held = Held("PromoA");
    ASSERT_TRUE(held->IsReady());
    EXPECT_TRUE(held->IsReadyForPurchase()) << "a development build";
    account->buildValues.buildType = GameEngineBuildSettings::BuildType::Production;
    EXPECT_FALSE(held->IsReadyForPurchase()) << "the store has not the product";
    // An entry under the product's id is enough for the store to count as having it, even with
    // empty details.
    bridge.products["courtrover.iap.promo.tier1"] = {};
    EXPECT_TRUE(held->IsReadyForPurchase());
}

TEST_F(Promotions, ThePopUpScheduleInItsOrder) {
    struct Case {
        const char* name;
        Json popup;
        bool popsUp;
    };
    // The player: 4 won, 2 lost, 6 in all, 5 sessions; this session 1 won of 2.
    account->userProfile.playerStatistics.insert_or_assign("GamesWon", 4);
    // The total of 6 is not set anywhere: it is the 4 won and the 2 lost added together.
    account->userProfile.playerStatistics.insert_or_assign("GamesLost", 2);
    account->sessionCountTotal = 5;
    account->session = {1, 1, 2};
    // A counter trigger needs two things: its switch above zero and the player's count at or past
    // the NextPopup value. With 4 games won, 4 is reached and 5 is not. The switch is no threshold
    // itself, and with it at 0 a count already passed does nothing. An unlock time still to come,
    // or a session count outside its Min and Max, blocks even a trigger that is due. The bounds
    // are inclusive: 1 lost with Min 1 and Max 1 passes.
    const Case cases[] = {
        {"AllZero", Json::object(), false},
        {"FrequencyPassed", {{"FrequencyNextPopup", At(-1)}}, true},
        {"FrequencyToCome", {{"FrequencyNextPopup", At(60)}}, false},
        {"WonReached", {{"GamesWon", 1}, {"GamesWonNextPopup", 4}}, true},
        {"WonNotReached", {{"GamesWon", 1}, {"GamesWonNextPopup", 5}}, false},
        {"WonReachedWithoutItsSwitch", {{"GamesWon", 0}, {"GamesWonNextPopup", 1}}, false},
        {"TotalReached", {{"GamesTotal", 1}, {"GamesTotalNextPopup", 6}}, true},
        {"TotalWithoutItsSwitch", {{"GamesTotal", 0}, {"GamesTotalNextPopup", 1}}, false},
        {"LostReached", {{"GamesLost", 2}, {"GamesLostNextPopup", 2}}, true},
        {"LostWithoutItsSwitch", {{"GamesLost", 0}, {"GamesLostNextPopup", 0}}, false},
        {"SessionsReached", {{"Sessions", 1}, {"SessionsNextPopup", 5}}, true},
        {"SessionsWithoutItsSwitch", {{"Sessions", 0}, {"SessionsNextPopup", 1}}, false},
        {"UnlockToComeVetoesEveryTrigger",
         {{"NextUnlockTime", At(60)}, {"FrequencyNextPopup", At(-1)}, {"Sessions", 1}, {"GamesWon", 1}},
         false},
        {"UnlockPassed", {{"NextUnlockTime", At(-1)}, {"Sessions", 1}, {"SessionsNextPopup", 1}}, true},
        {"SessionWonBelowItsMin", {{"GamesWonMinInSession", 2}, {"FrequencyNextPopup", At(-1)}}, false},
        {"SessionTotalAboveItsMax", {{"GamesTotalMaxInSession", 1}, {"Sessions", 1}}, false},
        {"SessionLostWithinItsBounds",
         {{"GamesLostMinInSession", 1}, {"GamesLostMaxInSession", 1}, {"FrequencyNextPopup", At(-1)}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A bare promotion outside the manager, without pictures or offers, so the answer depends
        // on its schedule and the account alone.
        Promotion promotion;
        // Fields missing from the JSON keep their defaults, so a row names just what it is about.
        promotion.CustomData.Popup = engine::FromJson<PromotionCustomDataPopup>(c.popup);
        EXPECT_EQ(promotion.ShouldPopupNow(), c.popsUp);
    }
}

// The automatic popup needs a promotion that is due and still running, and takes the highest
// OrderPopup among those. The two highest orders here are there to be passed over: 50 has an empty
// schedule and 60 has expired.
TEST_F(Promotions, TheAutoPopUpTakesTheHighestOrderAndTheLaterOnATie) {
    Json notDue = PromotionJson("PromoLate", 50);
    notDue["CustomData"]["Popup"] = Json::object();
    Json expired = PromotionJson("PromoGone", 60);
    expired["ExpireTime"] = At(-1);
    Rebuild({PromotionJson("PromoA", 10), PromotionJson("PromoB", 20), PromotionJson("PromoC", 20), notDue,
             expired});
    ASSERT_NE(manager->GetAutoPopupPromotion(), nullptr);
    EXPECT_EQ(manager->GetAutoPopupPromotion()->Store, "PromoC");
    // This list runs from the lowest order up and keeps the given order on a tie, so B stays
    // before C. PromoLate is in it although it is not due: the schedule decides about popping up
    // by itself, not about being listed.
    EXPECT_EQ(Stores(manager->GetPopupPromotions()),
              (std::vector<std::string>{"PromoA", "PromoB", "PromoC", "PromoLate"}))
        << "every current promotion by OrderPopup, the expired one left out";

    // The shop sorts the other way, highest OrderShop first: 3, 2, 1.
    Rebuild({PromotionJson("PromoA", 0, 1), PromotionJson("PromoB", 0, 3), PromotionJson("PromoC", 0, 2)});
    EXPECT_EQ(Stores(manager->GetPromotionsSorted()),
              (std::vector<std::string>{"PromoB", "PromoC", "PromoA"}));
    Rebuild({notDue});
    EXPECT_EQ(manager->GetAutoPopupPromotion(), nullptr);
}

TEST_F(Promotions, APromotionWithoutAnExpiryNeverRunsOut) {
    Json lasting = PromotionJson("PromoA");
    lasting.erase("ExpireTime");
    Rebuild({lasting});
    // Thirty days, far past the hour that the fixture's promotions otherwise get.
    harness.Clock().Advance(86400 * 30);
    EXPECT_EQ(Stores(manager->GetPopupPromotions()), (std::vector<std::string>{"PromoA"}));
}

// The schedule is emptied before the call goes out, so the promotion cannot pop up a second time
// while the answer is on its way.
TEST_F(Promotions, APopUpEmptiesTheScheduleAtOnceSendsTheCountersAndTakesTheNextSchedule) {
    Rebuild({PromotionJson("PromoA")});
    account->sessionCount = 2;
    account->sessionCountTotal = 9;
    account->sessionCountOnFirstLogin = 7;
    account->userProfile.playerStatistics.insert_or_assign("GamesWon", 3);
    account->userProfile.playerStatistics.insert_or_assign("GamesLost", 1);
    const auto promotion = Held("PromoA");
    // Stays empty if the back end is never called, so the later comparison with false also proves
    // that the handler ran.
    std::optional<bool> duringTheCall;
    Answer("PromotionPopup", [&](const Json&) {
        duringTheCall = promotion->ShouldPopupNow();
        return Reply({{"PromotionPopup", {{"Sessions", 1}, {"SessionsNextPopup", 12}}}});
    });
    bool done = false;
    promotion->MarkAsPopedUp([&] { done = true; });
    EXPECT_FALSE(promotion->ShouldPopupNow()) << "emptied before the answer";
    ASSERT_TRUE(harness.StepUntil([&] { return done; }, 300));
    EXPECT_EQ(duringTheCall, false);
    ASSERT_EQ(Sent("PromotionPopup").size(), 1u);
    // GamesTotal is the 3 won and the 1 lost added up. The arguments that calls share are stripped
    // first, so the comparison covers exactly what this one adds.
    EXPECT_EQ(OwnArguments("PromotionPopup"), (Json{{"Store", "PromoA"},
                                                    {"SessionCount", 2},
                                                    {"SessionCountTotal", 9},
                                                    {"SessionCountOnFirstLogin", 7},
                                                    {"GamesWon", 3},
                                                    {"GamesLost", 1},
                                                    {"GamesTotal", 4}}));
    // The answer asks for 12 sessions and the player has 9, so the promotion is quiet for now and
    // comes due once the count is raised to 12.
    EXPECT_EQ(promotion->CustomData.Popup.SessionsNextPopup, 12);
    EXPECT_FALSE(promotion->ShouldPopupNow());
    account->sessionCountTotal = 12;
    EXPECT_TRUE(promotion->ShouldPopupNow()) << "the back end's schedule rules";

    // The promotion is due at this point, with 12 of 12 sessions. A failed call must not bring
    // that schedule back, or the same popup would return at once; the done callback still runs.
    Answer("PromotionPopup", ServiceError(1000, "Failed", "no"));
    done = false;
    promotion->MarkAsPopedUp([&] { done = true; });
    ASSERT_TRUE(harness.StepUntil([&] { return done; }, 3000));
    EXPECT_FALSE(promotion->ShouldPopupNow()) << "a failure keeps the empty schedule";
}

// A badge stands for its BadgeTime and is then replaced at the next ask by the following eligible
// promotion. Running out only sets a flag; the change itself happens inside GetPromotionBadge.
TEST_F(Promotions, TheBadgeTicksFromCreationAndRotatesThroughTheEligibleOnes) {
    struct Case {
        const char* name;
        std::vector<std::string> stores;
        // The badge asked after each 2 s (its BadgeTime) on the engine clock.
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"One", {"PromoA"}, {"PromoA", "PromoA", "PromoA"}},
        {"Two", {"PromoA", "PromoB"}, {"PromoA", "PromoB", "PromoA"}},
        {"Three", {"PromoA", "PromoB", "PromoC"}, {"PromoA", "PromoB", "PromoC", "PromoA"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Json> promotions;
        for (const std::string& store : c.stores)
            promotions.push_back(PromotionJson(store));
        Rebuild(promotions);
        // Forgets the badge of the row before, so that the rotation starts again at the first
        // promotion.
        manager->_currentPromotionBadgeStore.reset();
        std::vector<std::string> shown;
        for (size_t i = 0; i < c.shown.size(); ++i) {
            const auto badge = manager->GetPromotionBadge();
            shown.push_back(badge ? badge->Store : "none");
            EXPECT_DOUBLE_EQ(manager->_currentPromotionBadgeTimeLeft, 2.0) << "restarted at its BadgeTime";
            // One of the 2 seconds is used up, so asking again must return the same promotion.
            harness.Advance(1.0f);
            EXPECT_EQ(manager->GetPromotionBadge()->Store, shown.back()) << "kept while its time runs";
            // Together 2.05 seconds, just past the BadgeTime, so that rounding cannot leave a
            // remainder. With three promotions the asks give A, B, C and then A again; a single
            // promotion follows itself.
            harness.Advance(1.05f);
            EXPECT_TRUE(manager->_isPromotionBadgeExpired);
        }
        EXPECT_EQ(shown, c.shown);
    }

    // One turning unready is replaced at the next ask, before its time ran out.
    Rebuild({PromotionJson("PromoA"), PromotionJson("PromoB")});
    manager->_currentPromotionBadgeStore.reset();
    EXPECT_EQ(manager->GetPromotionBadge()->Store, "PromoA");
    // Without its badge picture PromoA is no longer ready, and readiness is checked at each ask
    // and not just when the time is up.
    Held("PromoA")->textureBadge.reset();
    EXPECT_EQ(manager->GetPromotionBadge()->Store, "PromoB");
    // PromoB's single offer is now taken and PromoA still lacks its picture, so there is nobody
    // left to rotate to.
    Held("PromoB")->RedeemedItems = {"PromoB-1"};
    EXPECT_EQ(manager->GetPromotionBadge(), nullptr) << "none left: the badge clears";
    EXPECT_FALSE(manager->_currentPromotionBadgeStore);
}

// PromoA comes first in the list, but its BadgeTime of 0 keeps it off the badge, so PromoB is
// shown from the start.
TEST_F(Promotions, ABadgeTimeOfZeroOrAnExpiredPromotionNeverStandsOnTheBadge) {
    Json off = PromotionJson("PromoA");
    off["CustomData"]["BadgeTime"] = 0;
    Json ending = PromotionJson("PromoB");
    ending["ExpireTime"] = At(5);
    Rebuild({off, ending});
    ASSERT_NE(manager->GetPromotionBadge(), nullptr);
    EXPECT_EQ(manager->GetPromotionBadge()->Store, "PromoB");
    // One second past PromoB's end. PromoA is still switched off, so the result is no badge and
    // not a fallback to it.
    harness.Clock().Advance(6);
    EXPECT_EQ(manager->GetPromotionBadge(), nullptr);
}

// The search begins after the named promotion and wraps around the end of the list. The named one
// is considered last, so it is returned only when no other is ready.
TEST_F(Promotions, TheNextBadgePromotionSkipsTheNamedOneOnItsFirstWalk) {
    Rebuild({PromotionJson("PromoA"), PromotionJson("PromoB"), PromotionJson("PromoC")});
    EXPECT_EQ(manager->GetPromotionWithStoreNext("PromoA")->Store, "PromoB");
    EXPECT_EQ(manager->GetPromotionWithStoreNext("PromoC")->Store, "PromoA") << "wraps to the start";
    EXPECT_EQ(manager->GetPromotionWithStoreNext("")->Store, "PromoA");
    // Leaves PromoA as the only ready promotion, which forces the search to go all the way round.
    Held("PromoB")->textureBadge.reset();
    Held("PromoC")->textureBadge.reset();
    EXPECT_EQ(manager->GetPromotionWithStoreNext("PromoA")->Store, "PromoA") << "the named one, at last";
}

TEST_F(Promotions, TheReminderFiresItsTimeBeforeTheEnd) {
    struct Case {
        const char* name;
        int timeToExpire;
        double secondsLeft;
        std::optional<int> firesIn;
    };
    // The delay is the time left minus TimeToExpire: 86400.5 - 3600 = 82800.5, cut to 82800. The
    // extra half second absorbs the frames stepped in Rebuild, which would otherwise bring it down
    // to 82799. In the last row 3600.5 - 7200 is negative, so the moment has already passed and
    // nothing is scheduled. A TimeToExpire of 0 means no reminder.
    const Case cases[] = {
        {"AnHourBeforeADaysEnd", 3600, 86400.5, 82800},
        {"NoTime", 0, 86400.5, std::nullopt},
        {"NotBeforeItsEnd", 7200, 3600.5, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json promotion = PromotionJson("PromoA");
        promotion["ExpireTime"] = At(c.secondsLeft);
        promotion["CustomData"]["Notification"] = {{"TimeToExpire", c.timeToExpire}, {"Text", "Ends soon"}};
        Rebuild({promotion});
        std::vector<std::pair<int32_t, std::string>> scheduled;
        // The manager only works out the delay and the text and hands them to the callback, so the
        // test can record them without a real notification.
        manager->ScheduleLocalPushNotifications(
            [&](int32_t seconds, const std::string& text) { scheduled.emplace_back(seconds, text); });
        if (c.firesIn) {
            ASSERT_EQ(scheduled.size(), 1u);
            EXPECT_EQ(scheduled[0], std::make_pair(*c.firesIn, std::string("Ends soon")));
        } else {
            EXPECT_TRUE(scheduled.empty());
        }
    }
}

// Sending is off unless the game settings exist and ask for it; missing settings count the same as
// a switch set to false.
TEST_F(Promotions, EventsGoOnlyWhenTheGameSettingsAskAndCarryTheirForm) {
    Rebuild({PromotionJson("PromoA")});
    const auto promotion = Held("PromoA");
    Answer("PromotionEvent", Reply(Json::object()));
    manager->SendPromotionEvent("Show", *promotion, PromotionContext::MainMenu, PromotionImpression::Auto);
    // Nothing will arrive to wait for, so some frames pass to let a wrongly sent event show up.
    harness.StepFrames(10);
    EXPECT_TRUE(Sent("PromotionEvent").empty()) << "no game settings";
    PromotionEventsOn(false);
    manager->SendPromotionEvent("Show", *promotion, PromotionContext::MainMenu, PromotionImpression::Auto);
    harness.StepFrames(10);
    EXPECT_TRUE(Sent("PromotionEvent").empty()) << "switched off";

    PromotionEventsOn(true);
    manager->SendPromotionEvent("Show", *promotion, PromotionContext::Shop, PromotionImpression::Click);
    // The second form names an offer instead of a place. Its event carries the three ShopItem
    // fields and leaves out Context and Impression.
    manager->SendPromotionEvent("Purchased", *promotion, promotion->Items.at(0).get(), nullptr);
    // Waits for both events before reading them by index, in the order they were sent.
    ASSERT_TRUE(harness.StepUntil([&] { return Sent("PromotionEvent").size() == 2; }, 300));
    EXPECT_EQ(OwnArguments("PromotionEvent", 0), (Json{{"Action", "Show"},
                                                       {"Name", "NamePromoA"},
                                                       {"Store", "PromoA"},
                                                       {"Context", "Shop"},
                                                       {"Impression", "Click"}}));
    EXPECT_EQ(OwnArguments("PromotionEvent", 1), (Json{{"Action", "Purchased"},
                                                       {"Name", "NamePromoA"},
                                                       {"Store", "PromoA"},
                                                       {"ShopItemID", "Promo_PromoA-1"},
                                                       {"ShopItemStoreName", "PromoA"},
                                                       {"ShopItemUID", "PromoA-1"}}));
}

TEST_F(Promotions, ARedeemSendsThePromotionAndEndsAfterAFailureToo) {
    Rebuild({PromotionJson("PromoA")});
    // Both rounds must end in the same callback, so a caller waiting on it is released after a
    // failure too.
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing" : "answered");
        Answer("PromotionRedeem", fails ? ServiceError(1000, "Failed", "no") : Reply({{"Success", true}}));
        int done = 0;
        manager->Redeem(*Held("PromoA"), [&] { ++done; });
        ASSERT_TRUE(harness.StepUntil([&] { return done > 0; }, 3000));
        // A few more frames, so that a callback called twice would raise the count above 1.
        harness.StepFrames(5);
        EXPECT_EQ(done, 1);
    }
    EXPECT_EQ(OwnArguments("PromotionRedeem"), (Json{{"Name", "NamePromoA"}, {"Store", "PromoA"}}));
}

TEST_F(Promotions, TheCardsAnOfferShows) {
    struct Case {
        int32_t content;
        int32_t slots;
        std::optional<int32_t> maxItems;
        int32_t limit;
        int32_t shown;
    };
    // The smallest of the bounds wins: the content, the slots, the offer's own maximum where it
    // has one, and the manager's limit where it is not 0. For 8 cards, 6 slots and a maximum of 4,
    // a limit of 3 lowers the result to 3, while a limit of 5 leaves it at 4.
    const Case cases[] = {
        {8, 6, 4, 0, 4},
        {8, 6, 4, 3, 3},
        {8, 6, 4, 5, 4},
        {3, 6, std::nullopt, 0, 3},
        {9, 6, std::nullopt, 0, 6},
    };
    for (const Case& c : cases) {
        manager->_limitPromotionContent = c.limit;
        EXPECT_EQ(manager->LimitPromotionContent(c.content, c.slots, c.maxItems), c.shown)
            << c.content << " cards, " << c.slots << " slots, limit " << c.limit;
    }
}

TEST_F(Promotions, AnOffersPromotionIsFoundByItsItemAndItsStore) {
    Rebuild({PromotionJson("PromoA"), PromotionJson("PromoB")});
    // The fixture builds an offer's item id as "Promo_" plus its UID, and the UID as the store
    // plus "-1", so this id belongs to PromoB's single offer.
    EXPECT_EQ(manager->GetPromotionForItemId("Promo_PromoB-1")->Store, "PromoB");
    EXPECT_EQ(manager->GetPromotionForItemId("Promo_None"), nullptr);
    // The lookup returns a plain pointer to the promotion the manager holds. It is not an owner,
    // so it should not be kept across a rebuild.
    EXPECT_EQ(manager->GetPromotionWithStore("PromoA"), Held("PromoA").get());
}

}  // namespace
}  // namespace courtrover::testing_promotions
