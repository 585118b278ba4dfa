// The piggy bank as the game keeps it: the points packs give, its fill and tier product, its new badge and
// last chance, and the redeem and forfeit calls as the back end receives them.

#include "collection/PiggyBankManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "account/EconomyFixture.h"
#include "account/GameEngineStore.h"
#include "engine/data/Json.h"
#include "framework/GameEngineCobalt.h"
#include "kit/CallersPart.h"

namespace courtrover {
namespace {

// Checks PiggyBankManager from a signed-in account, with the back end's answers scripted by the
// test. A typical test places a bank straight into the manager's userConfiguration through Hold,
// picks an experiment group through Group, and then asks the manager or sends a redeem or forfeit.
// The bank, the title data and the hooks are shared state, so a test that loops over cases sets
// them again for every row. Server calls finish only as the harness is stepped, and their results
// are gathered in Ended.
class PiggyBank : public accounttest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SignIn();
        manager = PiggyBankManager::Instance();
        // PackPoints is the table GetPackPoints looks a pack's SubType up in. "Silver" is left out
        // on purpose by the cases that expect 0 for an unlisted kind.
        PlayerAccountTitleDataPiggyBank record;
        record.PackPoints["Gold"] = 20;
        record.PackPoints["Hoop"] = 5;
        account->titleData.emplace().PiggyBank = record;
    }
    // The hooks are static and outlive a test, while the lambdas placed in them capture that
    // test's locals by reference. Clearing them here keeps the next test from calling into a dead
    // stack frame.
    void TearDown() override { PiggyBankManager::Hooks() = {}; }

    // The group arrives as a received remote value, so it can be switched in the middle of a test
    // and counts from the next question to the manager.
    static void Group(const std::string& group) {
        GameEngineCobalt::Instance()->ReceivedValues({{"piggy_bank_abtest", group}});
    }
    // A bank of tier 1, grade 1 with that many of 100 points, priced 60 gems unless told otherwise.
    PiggyBankUserData& Hold(int32_t points, bool priced = true) {
        PiggyBankUserData bank;
        bank.Tier = 1;
        bank.Grade = 1;
        bank.UID = "bank-1";
        bank.Points = points;
        bank.PointsRequired = 100;
        bank.Rewards = {CardPackContent("CardPack", "Gold")};
        if (priced) bank.Price = CurrencyPrice{"GM", 60};
        // The reference points into the manager's own optional, so a caller can go on changing the
        // held bank through it. A further Hold replaces the whole bank, which also drops an expiry
        // or reward list set on the one before.
        return manager->userConfiguration.emplace(bank);
    }
    static CardPack Pack(const std::string& subType) {
        CardPack pack;
        pack.SubType = subType;
        return pack;
    }
    // The server time moved by that many seconds, as the back end writes dates.
    std::string In(double seconds) const {
        return account->serverTimeUTC().AddSeconds(seconds).ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
    }
    // The "PiggyBank" store selling one product per tier; the ones past `eligible` are not for this build.
    void Store(size_t count, size_t eligible) {
        // Items past `eligible` get a MaxVersion of 0.0.1, which shuts this build out. Store(2, 1)
        // therefore gives an open tier1 and a closed tier2. The items are built with a plain
        // pointer to the store, and adding it to account->stores is what keeps it alive after this
        // method returns.
        auto store = std::make_shared<GameEngineStore>(PiggyBankManager::kStoreId);
        for (size_t i = 0; i < count; ++i) {
            playfab::StoreItem sold;
            sold.ItemId = "courtrover.iap.piggybank.tier" + std::to_string(i + 1);
            auto item = std::make_shared<GameEngineStoreItem>(store.get(), sold, nullptr);
            if (i >= eligible) item->CustomData.emplace().MaxVersion = "0.0.1";
            store->storeItems.push_back(item);
            products.push_back(item);
        }
        account->stores.push_back(store);
    }

    PiggyBankManager* manager = nullptr;
    // Holds the same objects as the store, in tier order, so that a test can tell by pointer which
    // product the manager picked.
    std::vector<std::shared_ptr<GameEngineStoreItem>> products;
};

// The two flags are independent: one turns the points to 0 when the bank is full, the other when
// the player's group has no piggy bank. With the matching flag off, the table's 20 comes back even
// for a full bank or for group A.
TEST_F(PiggyBank, PackPointsFollowTheTitleDataUnlessTheBankIsFullOrThePlayerIsOut) {
    struct Case {
        const char* name;
        std::optional<int32_t> bankPoints;  // none: no bank
        std::string group;
        std::string subType;
        bool zeroOnFullBank;
        bool zeroOnNonEligible;
        int32_t points;
    };
    // Full means points at or above the 100 required, so both 120 and exactly 100 count. A missing
    // bank is not a full one and leaves the 20 untouched.
    const Case cases[] = {
        {"ListedKind", 10, "Control", "Gold", true, true, 20},
        {"KindNotListed", 10, "Control", "Silver", true, true, 0},
        {"NoKind", 10, "Control", "", true, true, 0},
        {"WithoutABank", std::nullopt, "Control", "Gold", true, true, 20},
        {"FullBankZeroed", 120, "Control", "Gold", true, true, 0},
        {"FullBankAskedWithoutZeroing", 100, "Control", "Gold", false, true, 20},
        {"GroupAZeroed", 10, "A", "Gold", true, true, 0},
        {"GroupAAskedWithoutZeroing", 10, "A", "Gold", true, false, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Group(c.group);
        // Without this reset the "WithoutABank" row would still see the bank of the row before it.
        manager->userConfiguration.reset();
        if (c.bankPoints) Hold(*c.bankPoints);
        EXPECT_EQ(manager->GetPackPoints(Pack(c.subType), c.zeroOnFullBank, c.zeroOnNonEligible), c.points);
    }
    // The last row left the player in group A. Back in Control and with both flags off, a 0 can
    // only come from the missing record.
    Group("Control");
    account->titleData->PiggyBank.reset();
    EXPECT_EQ(manager->GetPackPoints(Pack("Gold"), false, false), 0) << "no title-data record";
}

TEST_F(PiggyBank, AMissionPackCountsAsTheKindItHoldsWhenTheGameNamesIt) {
    // The hook's answer takes the place of the pack's own SubType in the lookup, and nullopt falls
    // back to that SubType. "Mission" is not in the table, so the 5 below can only be the points
    // of "Hoop".
    PiggyBankManager::Hooks().innerPackType = [](const CardPack& pack) -> std::optional<std::string> {
        return pack.UID == "mission" ? std::optional<std::string>("Hoop") : std::nullopt;
    };
    CardPack mission = Pack("Mission");
    mission.UID = "mission";
    EXPECT_EQ(manager->GetPackPoints(mission, false, false), 5);
    EXPECT_EQ(manager->GetPackPoints(Pack("Gold"), false, false), 20);
}

// Walks one bank through empty, half full, nearly full, overfull, unpriced and without a
// requirement. The questions are kept together because they must agree: once the bank can be
// redeemed it takes no more points.
TEST_F(PiggyBank, FillIdAndTheRedeemTestsFollowPointsRequirementAndPrice) {
    EXPECT_FLOAT_EQ(manager->GetFillPercentage(), 0) << "no bank";
    EXPECT_EQ(manager->GetTier(), -1);
    EXPECT_EQ(manager->GetId(), "");
    Hold(50);
    // The fill is a percentage from 0 to 100, not a fraction: 50 of 100 points gives 50.
    EXPECT_FLOAT_EQ(manager->GetFillPercentage(), 50);
    EXPECT_FALSE(manager->CanRedeem());
    EXPECT_TRUE(manager->CanReceivePoints());
    EXPECT_FALSE(manager->CanRedeemIncludingCardPack(Pack("Gold"))) << "50 + 20 < 100";
    Hold(80);
    EXPECT_TRUE(manager->CanRedeemIncludingCardPack(Pack("Gold"))) << "80 + 20 fills it";
    // 120 of 100 would be 120 percent. The points may run past the requirement, but the fill shown
    // may not.
    Hold(120);
    EXPECT_FLOAT_EQ(manager->GetFillPercentage(), 100) << "capped";
    EXPECT_TRUE(manager->CanRedeem());
    EXPECT_FALSE(manager->CanReceivePoints());
    EXPECT_TRUE(manager->ShowInShop());
    Hold(120, false);
    EXPECT_FALSE(manager->CanRedeem()) << "a full bank without a price cannot be bought";
    EXPECT_FALSE(manager->ShowInShop());
    // With a requirement of 0 there is nothing to divide by, so the fill has to be 0, and such a
    // bank stays out of the shop although 0 points already reach 0. The id is tier and grade
    // joined by an underscore.
    PiggyBankUserData& unset = Hold(0);
    unset.PointsRequired = 0;
    unset.Tier = 3;
    unset.Grade = 2;
    EXPECT_FLOAT_EQ(manager->GetFillPercentage(), 0);
    EXPECT_FALSE(manager->ShowInShop()) << "no requirement";
    EXPECT_EQ(manager->GetId(), "3_2");
}

TEST_F(PiggyBank, TheRewardsAreTheExperimentGroupsWhenTheBankHasThem) {
    // The lists are filled in through the reference, so the manager sees them without a second
    // Hold.
    PiggyBankUserData& bank = Hold(100);
    bank.RewardsReduced = {CardPackContent("CardPack", "Super")};
    bank.RewardsIap = {CardPackContent("CardPack", "Legend")};
    // Control reads Rewards, C reads RewardsReduced and B reads RewardsIap. A different item in
    // each list shows which one was taken.
    const std::pair<const char*, const char*> cases[] = {
        {"Control", "Gold"}, {"C", "Super"}, {"B", "Legend"}};
    for (const auto& [group, item] : cases) {
        Group(group);
        ASSERT_EQ(manager->GetRewards().size(), 1u);
        EXPECT_EQ(manager->GetRewards()[0].ItemID, item) << group;
    }
    // An empty group list falls back to the plain Rewards, so a group member is not shown an empty
    // bank.
    bank.RewardsIap.clear();
    EXPECT_EQ(manager->GetRewards()[0].ItemID, "Gold") << "group B without its list";
}

// Tiers count from 1 and store items from 0, so tier 2 looks at the second item. A tier below 1,
// or no bank at all, is treated as tier 1.
TEST_F(PiggyBank, TheStoreProductIsTheOneAtTheBanksTierFromOne) {
    Store(2, 1);
    // The product's tier, "none" without one.
    auto id = [&] {
        // Compares pointers and not item ids, so a match proves that the manager returned the
        // store's own item. A null result matches nothing and ends as "none".
        const auto item = manager->GetIapPriceByTier();
        for (size_t i = 0; i < products.size(); ++i)
            if (item == products[i]) return "tier" + std::to_string(i + 1);
        return std::string("none");
    };
    EXPECT_EQ(id(), "tier1") << "no bank: the first";
    Hold(0).Tier = 0;
    EXPECT_EQ(id(), "tier1") << "below tier 1: the first";
    // Tier 2 does have an item, but its MaxVersion rules it out. The manager returns nothing here
    // and does not fall back to tier 1.
    manager->userConfiguration->Tier = 2;
    EXPECT_EQ(id(), "none") << "not for this build";
    manager->userConfiguration->Tier = 3;
    EXPECT_EQ(id(), "none") << "the store has fewer items";
    EXPECT_FALSE(manager->IsIapPriceEligible());
}

// Both members of an update are optional, and one left out keeps the bank's present value. An
// update for a player who is out is dropped, so the points stay at 40.
TEST_F(PiggyBank, AnUpdateMovesOnlyAnEligiblePlayersBankAndOnlyWhatItCarries) {
    Hold(10).ExpireDate = "2030-01-01T00:00:00.000Z";
    manager->UpdatePiggyBank(PiggyBankUpdate{40, std::nullopt});
    EXPECT_EQ(manager->GetPoints(), 40);
    EXPECT_EQ(manager->userConfiguration->ExpireDate, "2030-01-01T00:00:00.000Z");
    manager->UpdatePiggyBank(PiggyBankUpdate{std::nullopt, "2031-01-01T00:00:00.000Z"});
    EXPECT_EQ(manager->GetPoints(), 40);
    EXPECT_EQ(manager->userConfiguration->ExpireDate, "2031-01-01T00:00:00.000Z");

    Group("A");
    manager->UpdatePiggyBank(PiggyBankUpdate{90, "2032-01-01T00:00:00.000Z"});
    EXPECT_EQ(manager->GetPoints(), 40) << "the experiment keeps him out";
    // Back in an eligible group, so that the Disabled flag alone can explain why the 90 is
    // refused.
    Group("Control");
    account->titleData->PiggyBank->Disabled = true;
    manager->UpdatePiggyBank(PiggyBankUpdate{90, std::nullopt});
    EXPECT_EQ(manager->GetPoints(), 40) << "the title data keeps him out";
}

// The argument says whether asking also marks the bank as shown. With false the count stays 1
// however often it is asked; with true it gives 1 once and 0 after that, until another bank comes.
// What was shown is remembered in piggyBankShownAsNew.
TEST_F(PiggyBank, TheNewBadgeCountsOncePerBankAndRun) {
    PiggyBankUserData& bank = Hold(0);
    EXPECT_EQ(manager->GetNewPiggyBankCount(true), 0) << "not flagged new";
    bank.Tier = 3;
    bank.Grade = 2;
    bank.IsNew = true;
    EXPECT_EQ(manager->GetNewPiggyBankCount(false), 1);
    EXPECT_EQ(manager->GetNewPiggyBankCount(false), 1) << "asking without reset shows nothing";
    EXPECT_EQ(manager->GetNewPiggyBankCount(true), 1);
    EXPECT_EQ(manager->GetNewPiggyBankCount(true), 0);
    // New points do not make a new bank. Grade does: going from grade 2 to 3 below brings the
    // badge back, while IsNew stays true throughout.
    manager->userConfiguration->Points = 40;  // the same bank, moved
    EXPECT_EQ(manager->GetNewPiggyBankCount(true), 0);
    manager->userConfiguration->Grade = 3;
    EXPECT_EQ(manager->GetNewPiggyBankCount(true), 1) << "the next bank";
    // Reset drops the remembered bank together with the bank itself, so nothing shown before
    // carries over.
    manager->Reset();
    EXPECT_EQ(manager->GetNewPiggyBankCount(true), 0) << "no bank";
    EXPECT_EQ(manager->piggyBankShownAsNew, std::nullopt);
}

// Three things must hold together: enough points, a price, and an expiry with no whole second
// left. The rows take them away one at a time.
TEST_F(PiggyBank, OnlyAFullPricedBankWhoseTimeRanOutIsALastChance) {
    struct Case {
        const char* name;
        int32_t points;
        bool priced;
        std::optional<double> expiresIn;
        bool lastChance;
        int32_t remaining;
    };
    // The remaining time is cut toward zero to whole seconds: -10.5 gives -10, 5.5 gives 5, and
    // 0.6 gives 0, which already counts as run out. The fractions leave room for a little time
    // passing between writing the date and asking. A bank without an expiry reports -1 and is
    // still no last chance, so a negative number alone does not mean expired.
    const Case cases[] = {
        {"FullAndExpired", 100, true, -10.5, true, -10},
        {"FullExpiringWithinTheSecond", 100, true, 0.6, true, 0},
        {"FullAndRunning", 100, true, 5.5, false, 5},
        {"NotFullAndExpired", 99, true, -10.5, false, -10},
        {"FullUnpricedAndExpired", 100, false, -10.5, false, -10},
        {"FullWithoutExpiry", 100, true, std::nullopt, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PiggyBankUserData& bank = Hold(c.points, c.priced);
        if (c.expiresIn) bank.ExpireDate = In(*c.expiresIn);
        EXPECT_EQ(manager->IsLastChance(), c.lastChance);
        EXPECT_EQ(manager->GetTimeRemaining(), c.remaining);
    }
}

// The outcome of a redeem or forfeit.
struct Ended {
    // A list and not a flag, so that a callback called twice, or called with the wrong result,
    // shows up in the comparison.
    std::vector<bool> done;
    int errors = 0;
    // Both callbacks capture this object's address, so an Ended has to stay in place until the
    // call it was given to has finished.
    std::function<void(bool)> OnDone() {
        return [this](bool success) { done.push_back(success); };
    }
    std::function<void()> OnError() {
        return [this] { ++errors; };
    }
};

TEST_F(PiggyBank, ARedeemSendsTheGroupsRewardsNameAndTakesTheNextBankAfterTellingAnalytics) {
    Group("C");
    Hold(100).RewardsReduced = {CardPackContent("CardPack", "Super")};
    std::vector<std::string> told;
    // The text joins the context's number, the UID handed over, and the grade the manager holds at
    // that moment. "1:bank-1:1" thus shows that the manager still had grade 1 when the hook ran; a
    // hook called after the swap would read grade 2.
    PiggyBankManager::Hooks().redeemed = [&](PiggyBankRedeemContext context, const PiggyBankUserData& bank) {
        told.push_back(std::to_string(static_cast<int>(context)) + ":" + bank.UID + ":" +
                       std::to_string(manager->userConfiguration->Grade));
    };
    // UserData in the reply is the next bank, which takes the place of the redeemed one.
    Answer("PiggyBankRedeem",
           Reply({{"Success", true},
                  {"UserData",
                   {{"Tier", 1}, {"Grade", 2}, {"Points", 0}, {"PointsRequired", 200}, {"UID", "bank-2"}}}}));
    Ended ended;
    manager->Redeem(PiggyBankRedeemContext::Shop, ended.OnDone(), ended.OnError());
    ASSERT_TRUE(harness.StepUntil([&] { return !ended.done.empty(); }, 600));
    // The body is compared as text, so the order of the keys counts as well. Group C's rewards go
    // out under the name "Reduced".
    EXPECT_EQ(
        testkit::CallersPart(BodiesSentTo("PiggyBankRedeem").at(0)),
        R"({"Agent":"client","FunctionName":"PiggyBankRedeem","FunctionArgument":{"Rewards":"Reduced",)");
    EXPECT_EQ(ended.done, std::vector<bool>{true});
    EXPECT_EQ(ended.errors, 0);
    EXPECT_EQ(told, std::vector<std::string>{"1:bank-1:1"}) << "the broken bank, before the next replaced it";
    EXPECT_EQ(manager->GetUID(), "bank-2");
}

TEST_F(PiggyBank, ABankNotFullAndPricedIsRefusedOnceWithoutACallUnlessTheStoreSoldIt) {
    struct Case {
        const char* name;
        std::string group;
        int32_t points;
        bool priced;
        bool sent;
    };
    // The bank is checked on the device before a call is made, except in group B, where the store
    // has already taken the payment: that row has 10 of 100 points and no price and is sent all
    // the same.
    const Case cases[] = {
        {"NotFull", "Control", 99, true, false},
        {"FullWithoutPrice", "C", 100, false, false},
        {"BoughtInTheStoreNotFullHere", "B", 10, false, true},
    };
    Answer("PiggyBankRedeem", Reply({{"Success", true}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the calls of the row before, so that the count below belongs to this row alone.
        transport->ClearRequests();
        Group(c.group);
        Hold(c.points, c.priced);
        Ended ended;
        manager->Redeem(PiggyBankRedeemContext::LastChance, ended.OnDone(), ended.OnError());
        // A refused redeem sends nothing to wait for, so a fixed time passes instead, long enough
        // for an unwanted call or a second callback to show.
        harness.Advance(2);
        EXPECT_EQ(BodiesSentTo("PiggyBankRedeem").size(), c.sent ? 1u : 0u);
        EXPECT_EQ(ended.errors, c.sent ? 0 : 1);
        EXPECT_EQ(ended.done, c.sent ? std::vector<bool>{true} : std::vector<bool>{});
        if (c.sent) {
            EXPECT_EQ(Sent("PiggyBankRedeem")[0]["FunctionArgument"]["Rewards"], "Iap");
        }
    }
}

TEST_F(PiggyBank, AFailedRedeemKeepsTheBankAndEndsInOnErrorOnly) {
    Hold(100);
    Answer("PiggyBankRedeem", ServiceError(1059, "InsufficientFunds", "Insufficient funds"));
    bool told = false;
    PiggyBankManager::Hooks().redeemed = [&](PiggyBankRedeemContext, const PiggyBankUserData&) {
        told = true;
    };
    Ended ended;
    manager->Redeem(PiggyBankRedeemContext::Shop, ended.OnDone(), ended.OnError());
    // Waits for either callback, so that a wrong one ends the wait and fails in the checks below
    // instead of running into the limit.
    ASSERT_TRUE(harness.StepUntil([&] { return ended.errors > 0 || !ended.done.empty(); }, 1200));
    // Gives a second callback the chance to arrive before the counts are checked.
    harness.Advance(1);
    EXPECT_EQ(ended.errors, 1);
    EXPECT_TRUE(ended.done.empty());
    EXPECT_FALSE(told);
    EXPECT_EQ(manager->GetUID(), "bank-1");
}

TEST_F(PiggyBank, ASecondRedeemWhileTheFirstIsOnItsWayIsRefusedWithoutACall) {
    Hold(100);
    engine::ScriptedAnswer late = Reply({{"Success", true}, {"UserData", {{"PointsRequired", 100}}}});
    // The delay holds the first call open while the second Redeem is tried.
    late.delaySeconds = 2;
    Answer("PiggyBankRedeem", late);
    Ended first;
    manager->Redeem(PiggyBankRedeemContext::Shop, first.OnDone(), first.OnError());
    EXPECT_TRUE(manager->IsRedeeming());
    Ended second;
    manager->Redeem(PiggyBankRedeemContext::LastChance, second.OnDone(), second.OnError());
    // Checked without stepping the harness: the refusal comes from inside Redeem itself, not in a
    // later frame.
    EXPECT_EQ(second.errors, 1) << "refused at once";
    EXPECT_TRUE(second.done.empty());
    ASSERT_TRUE(harness.StepUntil([&] { return !first.done.empty(); }, 600));
    EXPECT_EQ(BodiesSentTo("PiggyBankRedeem").size(), 1u);
    EXPECT_EQ(first.done, std::vector<bool>{true});
    EXPECT_FALSE(manager->IsRedeeming());

    // Answered, the next full bank may be broken again.
    Hold(100);
    // The answer's UserData carried a requirement but no points, so a full bank had to be put back
    // before this third redeem. It reaches the back end as the second call, which shows that the
    // guard was lifted.
    Ended third;
    manager->Redeem(PiggyBankRedeemContext::Shop, third.OnDone(), third.OnError());
    ASSERT_TRUE(harness.StepUntil([&] { return !third.done.empty(); }, 600));
    EXPECT_EQ(BodiesSentTo("PiggyBankRedeem").size(), 2u);
}

// A reply with Success false is an answer and not an error: it comes through OnDone with false,
// and the forfeited hook stays silent.
TEST_F(PiggyBank, AForfeitSendsAnEmptyMapAndAnUnsuccessfulReplyTellsNoOne) {
    Hold(100).ExpireDate = In(-5);
    std::vector<std::string> told;
    PiggyBankManager::Hooks().forfeited = [&](const PiggyBankUserData& bank) { told.push_back(bank.UID); };
    Answer("PiggyBankForfeit", Reply({{"Success", false}}));
    Ended refused;
    manager->Forfeit(refused.OnDone(), refused.OnError());
    ASSERT_TRUE(harness.StepUntil([&] { return !refused.done.empty(); }, 600));
    EXPECT_EQ(refused.done, std::vector<bool>{false});
    EXPECT_TRUE(told.empty());
    // The text ends at the opening brace, so the forfeit adds no argument of its own before the
    // ones that calls carry in common.
    EXPECT_EQ(testkit::CallersPart(BodiesSentTo("PiggyBankForfeit").at(0)),
              R"({"Agent":"client","FunctionName":"PiggyBankForfeit","FunctionArgument":{)");

    Answer("PiggyBankForfeit",
           Reply({{"Success", true}, {"UserData", {{"Tier", 1}, {"Grade", 2}, {"UID", "bank-2"}}}}));
    Ended ended;
    manager->Forfeit(ended.OnDone(), ended.OnError());
    ASSERT_TRUE(harness.StepUntil([&] { return !ended.done.empty(); }, 600));
    EXPECT_EQ(ended.done, std::vector<bool>{true});
    // One entry for two forfeits: the refused one told nothing, and the accepted one named the
    // bank given up, not the one that followed.
    EXPECT_EQ(told, std::vector<std::string>{"bank-1"});
    EXPECT_EQ(manager->GetUID(), "bank-2");
}

}  // namespace
}  // namespace courtrover
