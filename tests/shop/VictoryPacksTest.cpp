// Victory packs count their unlocking down on the account's server time, price opening at once by the time
// left, take only their timers from the back end's pushes, and each call says exactly what it sends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/InsufficientFunds.h"
#include "account/PlayerAccount.h"
#include "competition/SeasonsFixture.h"
#include "competition/SeasonsManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameCardPacks.h"
#include "kit/LogCapture.h"
#include "shop/CardPackHooks.h"
#include "shop/PacksFixture.h"
#include "shop/VictoryPackManager.h"
#include "shop/screens/PanelVictoryPackSlot.h"
#include "shop/screens/PanelVictoryPacks.h"
#include "shop/screens/PopupCardPack.h"
#include "ui/LayoutBuilder.h"

namespace {

using courtrover::CardPackHooks;
using courtrover::VictoryCardPack;
using courtrover::VictoryPackManager;
using engine::Json;
using engine::ScriptedAnswer;
using packstest::At;

// Builds a pack with just the fields the timers need; the others keep the type's defaults. The
// defaults here describe a pack nobody has started: state "Locked" and no start time, so its whole
// UnlockTime is still to wait. A test that wants a running pack passes "Unlocking" together with a
// start such as At(-58), 58 seconds before the account's server time.
VictoryCardPack Pack(const std::string& uid, int32_t unlockTime, const std::string& state = "Locked",
                     std::optional<std::string> startUnlock = std::nullopt) {
    VictoryCardPack pack;
    pack.UID = uid;
    pack.UnlockTime = unlockTime;
    pack.State = state;
    pack.StartUnlock = std::move(startUnlock);
    return pack;
}

// Puts a perk the test controls behind the card pack hooks, so that the waiting time can be
// checked without any season. The tests fill the manager's CardPacks directly, or work on a loose
// pack where the manager's list does not matter.
class VictoryPacks : public packstest::PacksFixture {
protected:
    void SetUp() override {
        PacksFixture::SetUp();
        // The lambda reads unlockPerk at each call, not when it is installed, so a test can change
        // the perk between cases without wiring the hook again. While unlockPerk is empty, or
        // another perk is asked for, the caller's own default comes back, which means no speed-up.
        CardPackHooks::Current().perkValue = [this](const std::string& perk, int32_t defaultValue) {
            return perk == "VictoryPackUnlockSpeedUp" && unlockPerk ? *unlockPerk : defaultValue;
        };
    }
    VictoryPackManager& Manager() { return *VictoryPackManager::Instance(); }

    // The perk as a percentage of normal speed: 150 turns a wait of 10,800 s into 10,800 * 100 /
    // 150 = 7,200 s. Empty stands for a player without the perk.
    std::optional<int32_t> unlockPerk;
};

// A locked pack has its whole wait ahead, so the figures follow from UnlockTime and the perk
// alone: 200 halves 10,800 s to 5,400 s. Passing true to UnlockTimeRemaining leaves the perk out,
// which is why that column stays at 10,800.
TEST_F(VictoryPacks, ThePerkShortensTheWaitButNotThePrice) {
    struct Case {
        std::optional<int32_t> perk;
        int32_t remaining, remainingWithoutPerk, price;
    };
    for (const Case& one :
         {Case{std::nullopt, 10800, 10800, 18}, Case{150, 7200, 10800, 18}, Case{200, 5400, 10800, 18},
          // A perk that is not positive would never unlock or count backwards: as none.
          Case{0, 10800, 10800, 18}, Case{-50, 10800, 10800, 18}}) {
        SCOPED_TRACE(one.perk.value_or(100));
        unlockPerk = one.perk;
        const VictoryCardPack pack = Pack("V1", 10800);
        EXPECT_EQ(pack.UnlockTimeRemaining(false), one.remaining);
        EXPECT_EQ(pack.UnlockTimeRemaining(true), one.remainingWithoutPerk);
        // The price follows the time without the perk: 10,800 s at 600 s a gem is 18 in every row.
        // Priced by the shortened 7,200 s, the pack would cost 12, and the perk would give a
        // discount as well as speed.
        EXPECT_EQ(pack.GetUnlockPrice(), one.price);
    }
}

// Each started stretch of TimePerCost seconds costs one gem: 3,601 / 600 is just over 6 and gives
// 7, 3,601 / 60 is just over 60 and gives 61. A TimePerCost of 0 cannot be divided by and falls
// back to 600 s, hence 7 again. A free pack costs 0 however long is left.
TEST_F(VictoryPacks, APriceIsTheTimeLeftInGemsRoundedUp) {
    struct Case {
        int32_t timePerCost;
        bool free;
        int32_t price;
    };
    // Started 7,199 s ago on a 10,800 s unlock: 3,601 s left.
    for (const Case& one :
         {Case{600, false, 7}, Case{0, false, 7}, Case{60, false, 61}, Case{600, true, 0}}) {
        // 10,800 - 7,199 leaves 3,601 s, one second over six full stretches of 600 s. Rounding
        // down or to the nearest would give 6, so this start time tells the roundings apart.
        VictoryCardPack pack = Pack("V1", 10800, "Unlocking", At(-7199));
        pack.TimePerCost = one.timePerCost;
        pack.IsFree = one.free;
        EXPECT_EQ(pack.UnlockTimeRemaining(false), 3601);
        EXPECT_EQ(pack.GetUnlockPrice(), one.price) << one.timePerCost << (one.free ? " free" : "");
    }
}

// Follows one pack over the moment its time runs out, with a second one locked beside it. No push
// arrives in between, so each change in the answers comes from the clock alone.
TEST_F(VictoryPacks, UnlockingCountsDownOnTheServerClockAndIsReadyAtZero) {
    Manager().userConfiguration.CardPacks = {Pack("V1", 60, "Unlocking", At(-58)), Pack("V2", 3600)};
    // A reference into the manager's own list, so the pack's answers and the manager's are about
    // the same object. It holds as long as nothing adds to or replaces CardPacks, which this test
    // does not do after this line.
    const VictoryCardPack& unlocking = Manager().userConfiguration.CardPacks[0];
    EXPECT_EQ(unlocking.UnlockTimeRemaining(false), 2);
    EXPECT_TRUE(unlocking.IsUnlocking());
    EXPECT_EQ(Manager().GetEarliestUnlockingVictoryPack(), 2);
    EXPECT_FALSE(Manager().HasUnlockableVictoryPack()) << "one is unlocking: no other may start";
    EXPECT_TRUE(Manager().IsAnyVictoryCardPackUnlocking());
    // The argument is a pack to leave out of the search. V1 is the one pack unlocking, so without
    // it the answer is no; a pack can ask this way whether another one blocks it.
    EXPECT_FALSE(Manager().IsAnyVictoryCardPackUnlocking(&unlocking));

    PassSeconds(1);
    EXPECT_EQ(unlocking.UnlockTimeRemaining(false), 1);
    // A single second left still costs a whole gem, since the price rounds up; it reaches 0
    // together with the time.
    EXPECT_EQ(unlocking.GetUnlockPrice(), 1);
    PassSeconds(1);
    EXPECT_EQ(unlocking.UnlockTimeRemaining(false), 0);
    EXPECT_TRUE(unlocking.IsUnlocked()) << "an elapsed unlocking pack is unlocked";
    EXPECT_FALSE(unlocking.IsUnlocking());
    EXPECT_EQ(unlocking.GetUnlockPrice(), 0);
    // -1 means that no pack is unlocking. It cannot be mistaken for a time, and V2, which is
    // locked with 3,600 s to wait, does not count as unlocking.
    EXPECT_EQ(Manager().GetEarliestUnlockingVictoryPack(), -1);
    // V1 no longer blocks the others once its time is up, so the locked V2 may start now.
    EXPECT_TRUE(Manager().HasUnlockableVictoryPack());
    // An unlocked pack keeps its slot until it is opened: two packs held leave two slots free,
    // though one of them is ready.
    EXPECT_EQ(Manager().GetFreeSlotsCount(), 2);
}

// Follows a start from the call sent, through the push in its reply, to the pack held by the
// manager and the hook that reports the change.
TEST_F(VictoryPacks, StartingSendsThePackAndTakesOnlyThePushedTimers) {
    VictoryCardPack held = Pack("V1", 10800);
    // Slot, hint and content are given values that differ from those in the push below, so a merge
    // that copied too much would show.
    held.SlotIndex = 2;
    held.Hint = "Up to 3 players";
    held.Content = {courtrover::CardPackContent("Player", "P1")};
    Manager().userConfiguration.CardPacks = {held, Pack("V2", 600)};

    // The back end's push carries a whole pack; only its five timer fields count.
    const Json reply = {{"UpdateVictoryPack",
                         {{"UID", "V1"},
                          {"State", "Unlocking"},
                          {"StartUnlock", At(0)},
                          {"NextReduceTime", At(300)},
                          {"UnlockTime", 9000},
                          {"ReduceTime", 900},
                          {"SlotIndex", 0},
                          {"Hint", "changed"},
                          {"Content", Json::array()}}}};
    // The answer is queued before the call is made, so that the request finds it waiting.
    transport->Enqueue(ScriptedAnswer::Ok(reply.dump()));
    std::vector<bool> heard;
    std::vector<int32_t> freeSlotsReported;
    // The hook checks its arguments on the spot and also records each call. Without the record, a
    // hook that never ran would pass unnoticed; the one-element list expected below proves that it
    // ran exactly once.
    CardPackHooks::Current().timerChanged = [&](courtrover::CardPackTimerModification modification,
                                                const courtrover::CardPack& pack, int32_t freeSlots) {
        EXPECT_EQ(modification, courtrover::CardPackTimerModification::Start);
        EXPECT_EQ(pack.UID, "V1");
        freeSlotsReported.push_back(freeSlots);
    };
    Manager().userConfiguration.CardPacks[0].StartUnlocking([&](bool success) { heard.push_back(success); });
    // The answer comes while the harness steps, not inside StartUnlocking. The limit of 600 ends
    // the wait if no answer comes, and ASSERT stops the test there, since everything after it
    // depends on the reply.
    ASSERT_TRUE(harness.StepUntil([&] { return !heard.empty(); }, 600));
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(freeSlotsReported, std::vector<int32_t>{2});

    const auto sent = ArgumentsSentTo("CardPackStartUnlocking");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["CardUID"], "V1");
    // The key must be sent with an explicit null, which is not the same as leaving it out.
    // contains comes first, so the value is read only when the key is there.
    EXPECT_TRUE(sent[0].contains("StartUnlock") && sent[0]["StartUnlock"].is_null());

    // The pack is looked up again after the reply instead of through a reference taken before it,
    // so the checks hold whether the push changes the pack in place or replaces it.
    const VictoryCardPack& after = Manager().userConfiguration.CardPacks[0];
    EXPECT_EQ(after.State, "Unlocking");
    EXPECT_EQ(after.StartUnlock, At(0));
    EXPECT_EQ(after.NextReduceTime, At(300));
    EXPECT_EQ(after.UnlockTime, 9000);
    EXPECT_EQ(after.ReduceTime, 900);
    EXPECT_EQ(after.SlotIndex, 2) << "the slot stays";
    EXPECT_EQ(after.Hint, "Up to 3 players");
    EXPECT_EQ(after.Content.size(), 1u) << "the prizes stay";
    EXPECT_TRUE(after.IsUnlocking());
    EXPECT_NEAR(after.NextReduceTimeRemaining(), 300, 1) << "the call itself took a few frames";
}

// The reply names V9 while V1 is held. A merge that ignored the UID would unlock V1, and one that
// added unknown packs would make the list longer.
TEST_F(VictoryPacks, APushForAPackNotHeldChangesNothing) {
    Manager().userConfiguration.CardPacks = {Pack("V1", 10800)};
    transport->Enqueue(
        ScriptedAnswer::Ok(Json{{"UpdateVictoryPack", {{"UID", "V9"}, {"State", "Unlocked"}}}}.dump()));
    // The call is made through the fixture and not through a pack's method, so no pack of its own
    // is tied to the reply and the push must be matched by its UID.
    auto call = Call("CardPackSpeedUp");
    Finish(call);
    // The size is checked first: it shows that V9 was not added, and it guards the index on the
    // next line.
    ASSERT_EQ(Manager().userConfiguration.CardPacks.size(), 1u);
    EXPECT_EQ(Manager().userConfiguration.CardPacks[0].State, "Locked");
}

// Purchase has two ways to answer: the first callback with true or false, the second when the
// player lacks the currency. Each purchase below must end in exactly one of them.
TEST_F(VictoryPacks, OpeningAtOnceEndsInDoneOrInsufficientFundsOrFailure) {
    Manager().userConfiguration.CardPacks = {Pack("V1", 10800)};
    // The same reference serves all three purchases, so the list must not grow or be replaced
    // between them.
    const VictoryCardPack& pack = Manager().userConfiguration.CardPacks[0];
    // done is a list rather than a flag, so a callback that ran twice, or with the wrong value,
    // would fail the comparison.
    struct Outcome {
        std::vector<bool> done;
        std::optional<courtrover::InsufficientFunds> shortfall;
    };
    const auto purchase = [&] {
        // The callbacks share ownership of the outcome. If the wait below gave up and purchase
        // returned, a late answer would still write to a living object and not to a local that is
        // gone.
        auto outcome = std::make_shared<Outcome>();
        pack.Purchase([outcome](bool success) { outcome->done.push_back(success); },
                      [outcome](const courtrover::InsufficientFunds& funds) { outcome->shortfall = funds; });
        // Either answer ends the wait; waiting for done alone would run to the limit when funds
        // are short.
        EXPECT_TRUE(harness.StepUntil([&] { return !outcome->done.empty() || outcome->shortfall; }, 3000));
        return outcome;
    };

    transport->Enqueue(ScriptedAnswer::Ok("{}"));
    auto paid = purchase();
    EXPECT_EQ(paid->done, std::vector<bool>{true});
    EXPECT_EQ(ArgumentsSentTo("CardPackPurchaseVictoryCardPack").at(0), (Json{{"CardUID", "V1"}}));

    // A shortfall arrives as a successful reply with a flag in its body, so the status alone does
    // not tell it from a purchase. Only the error status further down counts as a failure.
    transport->Enqueue(ScriptedAnswer::Ok(Json{
        {"InsufficientFunds", true},
        {"InsufficientFundsCurrency", "GM"},
        {"InsufficientFundsPrice", 18}}.dump()));
    auto refused = purchase();
    EXPECT_TRUE(refused->done.empty()) << "insufficient funds is not also a success";
    ASSERT_TRUE(refused->shortfall);
    EXPECT_EQ(refused->shortfall->currency, "GM");

    transport->Enqueue(ScriptedAnswer::Status(400, R"({"code":400,"error":"CardPackNotHeld"})"));
    auto failed = purchase();
    EXPECT_EQ(failed->done, std::vector<bool>{false});
}

// One popup is built and filled anew for each row, so Set must also hide what an earlier row
// showed. The rows cover a pack at rest, one blocked by another, one running, a free one, and the
// two ways of being ready.
TEST_F(VictoryPacks, ThePopupOffersWhatThePacksStateAllowsAndPricesOpeningNowByTheTimeLeft) {
    auto& popup = *courtrover::LayoutBuilder::Build(courtrover::PopupCardPack::Layout())
                       .GetComponent<courtrover::PopupCardPack>();
    // The expected amounts go through the account's own formatter, so the test checks which amount
    // is shown and does not fix how currency is written.
    const auto gems = [](int32_t amount) {
        return courtrover::PlayerAccount::Instance()->GetFormattedCurrencyString("GM", amount);
    };
    // A part the layout does not have counts as not shown instead of crashing the test.
    const auto shown = [](const auto& part) { return part && part->Owner().ActiveSelf(); };
    const VictoryCardPack unlockingOther = Pack("Other", 10800, "Unlocking", At(0));
    struct Case {
        const char* name;
        const char* state;
        std::optional<std::string> startUnlock;
        bool free;
        bool otherUnlocking;
        // What the popup offers: "start", "locked", "speed", "wait", "open".
        std::vector<std::string> offers;
        // Also decides whether the info panel is expected: the label "OPEN" stands for a ready
        // pack, which has no unlocking left to explain.
        const char* openLabel;
        std::optional<std::string> price;  // none: no price shown
    };
    // The prices follow from the times at 600 s a gem: a locked pack has all 10,800 s left, so 18;
    // one started 7,199 s ago has 3,601 s left, so 7. Started 10,800 s ago it has none left and
    // counts as unlocked, though its state still says "Unlocking".
    const Case cases[] = {
        {"locked, nothing else unlocking",
         "Locked",
         std::nullopt,
         false,
         false,
         {"start"},
         "OPEN NOW",
         std::nullopt},
        {"locked behind another",
         "Locked",
         std::nullopt,
         false,
         true,
         {"locked", "open"},
         "OPEN NOW",
         gems(18)},
        {"unlocking", "Unlocking", At(-7199), false, false, {"speed", "open"}, "OPEN NOW", gems(7)},
        // A free pack takes no video: it costs nothing to open already.
        {"unlocking free", "Unlocking", At(-7199), true, false, {"open"}, "OPEN NOW", gems(0)},
        {"unlocked", "Unlocked", std::nullopt, false, false, {"open"}, "OPEN", std::nullopt},
        {"unlocked by its time", "Unlocking", At(-10800), false, false, {"open"}, "OPEN", std::nullopt},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        // The list is rebuilt for each row. The pack shown is never in it: the popup works on the
        // pack it is given, and the list tells it only whether another pack is unlocking.
        Manager().userConfiguration.CardPacks.clear();
        if (one.otherUnlocking) Manager().userConfiguration.CardPacks.push_back(unlockingOther);
        VictoryCardPack pack = Pack("V1", 10800, one.state, one.startUnlock);
        pack.IsFree = one.free;
        // With 900 s to gain and no NextReduceTime a video is allowed at once, so a running pack
        // offers "speed" and "wait" appears in no row.
        pack.ReduceTime = 900;
        pack.DisplayName = "Gold";
        pack.MaxCurrencyGM = 5;
        pack.Hint = "OPENS IN THREE HOURS";
        popup.Set(pack);
        EXPECT_EQ(popup.labelName->GetText(), "GOLD");
        EXPECT_EQ(popup.labelPrizes->GetText(), "UP TO " + gems(5));
        EXPECT_EQ(popup.labelHint->GetText(), "OPENS IN THREE HOURS");
        // The names are collected in this fixed order and compared as a list, so the rows above
        // must name their offers in the same order.
        std::vector<std::string> offers;
        if (shown(popup.buttonStartUnlock)) offers.push_back("start");
        if (shown(popup.buttonLocked)) offers.push_back("locked");
        if (shown(popup.buttonSpeedUp)) offers.push_back("speed");
        if (shown(popup.buttonLockedSpeedUp)) offers.push_back("wait");
        if (shown(popup.buttonOpenNow)) offers.push_back("open");
        EXPECT_EQ(offers, one.offers);
        EXPECT_EQ(shown(popup.panelUnlockInfo), std::string(one.openLabel) != "OPEN");
        EXPECT_EQ(popup.labelOpenNow->GetText(), one.openLabel);
        if (one.price) {
            EXPECT_TRUE(shown(popup.labelOpenNowPrice));
            EXPECT_EQ(popup.labelOpenNowPrice->GetText(), *one.price);
        } else if (shown(popup.buttonOpenNow)) {
            // The missing price is checked only where the open button is shown. In the first row
            // the button is hidden, and nothing is asked of the price label inside the offer.
            EXPECT_FALSE(shown(popup.labelOpenNowPrice));
        }
    }
}

// Compares two moments, when the next video is allowed and when the pack unlocks. At(600) falls
// before the end at 7,199 s, so the popup shows the wait; At(7300) falls after it, so a wait would
// be pointless and neither button appears.
TEST_F(VictoryPacks, TheSpeedUpIsOfferedOnlyWhileTheNextVideoIsAllowedBeforeThePackUnlocks) {
    auto& popup = *courtrover::LayoutBuilder::Build(courtrover::PopupCardPack::Layout())
                       .GetComponent<courtrover::PopupCardPack>();
    struct Case {
        const char* name;
        std::optional<std::string> nextReduceTime;
        int32_t reduceTime;
        bool speedUp, wait;
        // The text of whichever button is shown: the 900 s gained as 15M, or the 600 s still to
        // wait as 10M. Rows with neither button leave it empty, and it is not read.
        const char* label;
    };
    // Unlocking with 7,199 s (1 h 59 m 59 s) left.
    const Case cases[] = {
        {"video allowed", std::nullopt, 900, true, false, R"(<sprite="Currency" name="Video">15M)"},
        {"video allowed since", At(-5), 900, true, false, R"(<sprite="Currency" name="Video">15M)"},
        {"next video in ten minutes", At(600), 900, false, true, "AVAILABLE IN 10M"},
        {"next video after the pack unlocks", At(7300), 900, false, false, ""},
        {"no speed-up for this pack", std::nullopt, 0, false, false, ""},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        VictoryCardPack pack = Pack("V1", 10800, "Unlocking", At(-3601));
        pack.ReduceTime = one.reduceTime;
        pack.NextReduceTime = one.nextReduceTime;
        popup.Set(pack);
        EXPECT_EQ(popup.buttonSpeedUp->Owner().ActiveSelf(), one.speedUp);
        EXPECT_EQ(popup.buttonLockedSpeedUp->Owner().ActiveSelf(), one.wait);
        if (one.speedUp) {
            EXPECT_EQ(popup.labelSpeedUp->GetText(), one.label);
        }
        if (one.wait) {
            EXPECT_EQ(popup.labelLockedSpeedUp->GetText(), one.label);
        }
    }
}

// The callback takes no result, so the caller learns that the call has ended but not how; an error
// status must still reach it, or the caller would wait forever.
TEST_F(VictoryPacks, ARewardedPackAsksForItsTierAndCycleAndAnswersOnSuccessAndFailureAlike) {
    int answered = 0;
    transport->Enqueue(ScriptedAnswer::Ok("{}"));
    VictoryCardPack::RewardVictoryCardPack(
        3, [&] { ++answered; }, 417);
    // Each call is waited for before the next answer is queued, so the success and the error each
    // meet the call meant for them.
    ASSERT_TRUE(harness.StepUntil([&] { return answered == 1; }, 600));
    transport->Enqueue(ScriptedAnswer::Status(400, R"({"code":400,"error":"TestUsersOnly"})"));
    VictoryCardPack::RewardVictoryCardPack(
        1, [&] { ++answered; }, 0);
    ASSERT_TRUE(harness.StepUntil([&] { return answered == 2; }, 600));
    // Comparing the whole list fixes the order and number of calls too, and shows that a cycle
    // index of 0 is sent and not dropped as empty.
    EXPECT_EQ(ArgumentsSentTo("RewardVictoryCardPack"),
              (std::vector<Json>{{{"Tier", 3}, {"CycleIndex", 417}}, {{"Tier", 1}, {"CycleIndex", 0}}}));
}

TEST_F(VictoryPacks, ASpeedUpSendsTheVideosReferenceAndTheAdsPackItCountsFor) {
    Manager().userConfiguration.CardPacks = {Pack("V1", 10800, "Unlocking", At(0))};
    const VictoryCardPack& pack = Manager().userConfiguration.CardPacks[0];
    bool done = false;
    transport->Enqueue(ScriptedAnswer::Ok("{}"));
    pack.SpeedUp("AB12CD34", [&](bool) { done = true; });
    ASSERT_TRUE(harness.StepUntil([&] { return done; }, 600));
    // Set between the two calls, so the first is sent without an ads pack and the second with one.
    CardPackHooks::Current().speedUpAdsPackUid = [](const std::string&) {
        return std::optional<std::string>("Ads7");
    };
    // Must be reset: left true from the first call, it would end the next wait before the second
    // answer came.
    done = false;
    transport->Enqueue(ScriptedAnswer::Ok("{}"));
    pack.SpeedUp("EF56GH78", [&](bool) { done = true; });
    ASSERT_TRUE(harness.StepUntil([&] { return done; }, 600));
    const auto sent = ArgumentsSentTo("CardPackSpeedUp");
    ASSERT_EQ(sent.size(), 2u);
    // Whole objects are compared, so an AdsPacksUid sent as null or as an empty text would fail
    // here too.
    EXPECT_EQ(sent[0], (Json{{"CardUID", "V1"}, {"RefId", "AB12CD34"}})) << "no ads pack: left out";
    EXPECT_EQ(sent[1], (Json{{"CardUID", "V1"}, {"RefId", "EF56GH78"}, {"AdsPacksUid", "Ads7"}}));
}

// Uses the game's own wiring in place of a perk set by hand. unlockPerk stays empty throughout, so
// the shorter time can come only from the season.
TEST_F(VictoryPacks, TheGameReadsThePerkFromTheJoinedPremiumSeason) {
    courtrover::game::WireCardPacks();
    auto* seasons = courtrover::SeasonsManager::Instance();
    courtrover::SeasonConfiguration season = seasonstest::SeasonAt("S1", -1, 24);
    // The other perk stands first with a different value, so taking the first entry instead of
    // looking up the name would not give 7,200 s.
    season.SeasonPerks =
        std::vector<courtrover::SeasonPerk>{{"HoopPacksPercentage", 50}, {"VictoryPackUnlockSpeedUp", 150}};
    seasonstest::Configure({season, seasonstest::SeasonAt("S2", -1, 24)});
    seasonstest::Join("S1");
    // The pack is never changed after this line, yet its answer changes twice: the perk is looked
    // up at each call and not stored in the pack.
    const VictoryCardPack pack = Pack("V1", 10800);
    EXPECT_EQ(pack.UnlockTimeRemaining(false), 10800) << "without the pass";
    seasons->joinedSeason->IsPremium = true;
    EXPECT_EQ(pack.UnlockTimeRemaining(false), 7200);
    // Seasons[0] is S1, the joined one. An end equal to the present moment already counts as
    // ended, so the perk is gone while S2 is still in the list.
    seasons->seasonsConfiguration->Seasons[0].EndDate = engine::Time::UtcNow();
    EXPECT_EQ(pack.UnlockTimeRemaining(false), 10800) << "the joined season has ended";
}

// V1 is first in the list but names slot 1, so placing packs by their position in the list would
// put it in slot 0 and fail.
TEST_F(VictoryPacks, TheRowPlacesPacksByTheirSlotAndLogsOneOffTheSlots) {
    auto& row = engine::SceneObject::Create("Row").AddComponent<courtrover::PanelVictoryPacks>();
    std::vector<courtrover::PanelVictoryPackSlot*> slots;
    for (int32_t index = 0; index < 4; ++index) {
        auto& slot = engine::SceneObject::Create("Slot").AddComponent<courtrover::PanelVictoryPackSlot>();
        slot.slotIndex = index;
        slots.push_back(&slot);
        row.slots.emplace_back(&slot);
    }
    VictoryCardPack second = Pack("V1", 600);
    second.SlotIndex = 1;
    VictoryCardPack astray = Pack("V2", 600);
    // The slots run from 0 to 3, so 4 is the first number past the end. Such a pack is left out
    // with a warning and must not disturb the others.
    astray.SlotIndex = 4;
    Manager().userConfiguration.CardPacks = {second, astray};
    // Starts just before the update, so the count below covers the warnings of UpdateSlots and not
    // those of the setup.
    testkit::LogCapture log;
    row.UpdateSlots();
    ASSERT_TRUE(slots[1]->cardPack);
    EXPECT_EQ(slots[1]->cardPack->UID, "V1");
    for (int32_t index : {0, 2, 3})
        EXPECT_FALSE(slots[static_cast<size_t>(index)]->cardPack) << index;
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "pack V2 names slot 4 of 4"));
    // Exactly one warning: the well-placed V1 and the empty slots are normal and must not be
    // logged.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
}

}  // namespace
