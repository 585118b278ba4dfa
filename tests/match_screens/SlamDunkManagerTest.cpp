// The slam-dunk game's back-end calls as the manager sends them: what goes out, what the local balances do
// at once, and what every callback receives when the back end answers or fails.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "account/AccountFixture.h"
#include "match_screens/SlamDunkManager.h"

using courtrover::CardPack;
using courtrover::SlamDunkAttempt;
using courtrover::SlamDunkManager;
using engine::Json;
using engine::ScriptedAnswer;

namespace {

// Every test starts signed in, with two free ("SD") and one golden ("GD") attempt in the local
// balances. A test queues a scripted answer, calls the manager, then steps the harness until the
// callback has run.
class SlamDunkCalls : public accounttest::AccountFixture {
protected:
    // The base set-up and the sign-in come first. The balances are assigned last, so the counts
    // below hold whatever sign-in leaves in the profile.
    void SetUp() override {
        AccountFixture::SetUp();
        SignIn();
        manager = SlamDunkManager::Instance();
        account->userProfile.userVirtualCurrency = {{"SD", 2}, {"GD", 1}};
    }
    // The animation ids are deliberately out of order: a request that sorted them would no longer
    // match the expected text.
    static SlamDunkManager::SlamDunkSetup DunkSetUp() {
        SlamDunkManager::SlamDunkSetup setup;
        setup.tier = 3;
        setup.prizeIndex = 2;
        setup.dunkAnimations = std::vector<int32_t>{41, 43, 42};
        return setup;
    }
    // The arguments of the n-th call without the account's default keys.
    Json Sent(size_t index, const std::vector<std::string>& keys) const {
        const Json argument = Argument(index);
        Json picked = Json::object();
        // Keys are inserted in the order asked for, and the text comparisons rely on that order. A
        // key the call did not send is left out, so it shows up as a difference in the dump.
        for (const std::string& key : keys)
            if (argument.contains(key)) picked[key] = argument[key];
        return picked;
    }
    SlamDunkManager* manager = nullptr;
};

TEST_F(SlamDunkCalls, AStartedAttemptIsPaidLocallyAtOnceAndReportedWithItsSetUp) {
    transport->Enqueue(ScriptedAnswer::Ok(R"({"Attempt":{"UID":"server-1","Golden":true}})"));
    // The outer optional tells whether the callback ran, the inner one what it was given.
    // Assigning an empty attempt still fills the outer one, so "answered with nothing" differs
    // from "not answered yet".
    std::optional<std::optional<SlamDunkAttempt>> received;
    manager->SlamDunkStarted(true, DunkSetUp(), [&](const auto& attempt) { received = attempt; });
    // Checked before the harness steps: a golden start takes GD from 1 to 0 and leaves SD at 2.
    EXPECT_EQ(account->GetVirtualCurrencyBalance("GD"), 0) << "lowered before the reply";
    EXPECT_EQ(account->GetVirtualCurrencyBalance("SD"), 2);
    ASSERT_TRUE(harness.StepUntil([&] { return received.has_value(); }, 100));
    // This has to be an ASSERT, because the next line dereferences the inner optional.
    ASSERT_TRUE(received->has_value());
    EXPECT_EQ((*received)->UID, "server-1");
    EXPECT_EQ(Sent(0, {"Golden", "Setup"}).dump(),
              R"({"Golden":true,"Setup":{"tier":3,"prizeIndex":2,"dunkAnimations":[41,43,42]}})");

    // A failure, or a reply without a record, gives none; the balance stays lowered.
    for (const ScriptedAnswer& answer :
         {ScriptedAnswer::Status(400, R"({"error":"no"})"), ScriptedAnswer::Ok("{}")}) {
        transport->Enqueue(answer);
        // Without the reset the wait below would end at once on the value of the round before.
        received.reset();
        manager->SlamDunkStarted(false, DunkSetUp(), [&](const auto& attempt) { received = attempt; });
        ASSERT_TRUE(harness.StepUntil([&] { return received.has_value(); }, 100));
        EXPECT_FALSE(received->has_value());
    }
    // The two free starts took SD from 2 to 1 to 0, although one was refused and the other brought
    // no record.
    EXPECT_EQ(account->GetVirtualCurrencyBalance("SD"), 0);
}

TEST_F(SlamDunkCalls, ARewardSendsTheAttemptAndKeepsThePacksOfTheReplyOnly) {
    // RewardPrize gets no tier as an argument; the 4 expected under "Tier" comes from this
    // statistic.
    account->userProfile.userStatistics = {{"Tier", 4}};
    transport->Enqueue(ScriptedAnswer::Ok(
        R"({"CardPacks":[{"UID":"p1","SubType":"Gold","Content":[{"Type":"Currency","Currency":"GM","Amount":6}]}]})"));
    std::optional<std::optional<std::vector<CardPack>>> received;
    // The second argument goes out as "Index" and the third as "Result". They differ here (3 and
    // 2), so swapping them would fail the comparison.
    manager->RewardPrize(false, 3, 2, "client-uid", SlamDunkAttempt{"server-1", false},
                         [&](const auto& packs) { received = packs; });
    ASSERT_TRUE(harness.StepUntil([&] { return received.has_value(); }, 100));
    ASSERT_TRUE(received->has_value());
    ASSERT_EQ((*received)->size(), 1u);
    EXPECT_EQ((**received)[0].SubType, "Gold");
    ASSERT_TRUE(manager->slamDunkCardPacks);
    EXPECT_EQ(manager->slamDunkCardPacks->at(0).UID, "p1");
    EXPECT_EQ(Sent(0, {"Golden", "Result", "Index", "Tier", "UID", "Attempt"}).dump(),
              R"({"Golden":false,"Result":2,"Index":3,"Tier":4,"UID":"client-uid",)"
              R"("Attempt":{"UID":"server-1","Golden":false}})");

    // No attempt record goes as null; a failed or empty reply gives no packs and keeps the last ones.
    for (const ScriptedAnswer& answer :
         {ScriptedAnswer::Status(400, R"({"error":"no"})"), ScriptedAnswer::Ok("{}")}) {
        transport->Enqueue(answer);
        received.reset();
        manager->RewardPrize(true, 0, 0, "client-uid", std::nullopt,
                             [&](const auto& packs) { received = packs; });
        ASSERT_TRUE(harness.StepUntil([&] { return received.has_value(); }, 100));
        EXPECT_FALSE(received->has_value());
        // Requests accumulate over the test, so the last index belongs to the call of this round.
        EXPECT_TRUE(Argument(transport->Requests().size() - 1)["Attempt"].is_null());
    }
    EXPECT_EQ(manager->slamDunkCardPacks->at(0).UID, "p1");
}

TEST_F(SlamDunkCalls, PreparingAndFinishingEndInTheirCallbacks) {
    struct Case {
        ScriptedAnswer answer;
        // Which of the two callbacks must run: true for the first, success, and false for the
        // second, failure.
        bool prepared;
    };
    for (const Case& one :
         {Case{ScriptedAnswer::Ok("{}"), true}, Case{ScriptedAnswer::Status(400, "{}"), false}}) {
        transport->Enqueue(one.answer);
        // Stays empty until one of the callbacks runs, so a failure is not mistaken for a missing
        // answer.
        std::optional<bool> prepared;
        manager->PrepareSlamDunk([&] { prepared = true; }, [&] { prepared = false; });
        ASSERT_TRUE(harness.StepUntil([&] { return prepared.has_value(); }, 100));
        EXPECT_EQ(*prepared, one.prepared);

        transport->Enqueue(one.answer);
        bool finished = false;
        // Finishing has a single callback, which must run for the refused answer as well as for
        // the good one.
        manager->SlamDunkFinished(7, [&] { finished = true; });
        ASSERT_TRUE(harness.StepUntil([&] { return finished; }, 100)) << "the player leaves all the same";
        EXPECT_EQ(Argument(transport->Requests().size() - 1)["Dunks"], 7);
    }
}

TEST_F(SlamDunkCalls, TheGameIsAvailableWithAnAttemptOrADueRecharge) {
    struct Case {
        int32_t free, golden;
        bool rechargeDue, available;
    };
    // One attempt of either kind is enough, and so is a due recharge with both balances at zero.
    // Only the last case, with none of the three, is unavailable.
    for (const Case& one : {Case{1, 0, false, true}, Case{0, 1, false, true}, Case{0, 0, true, true},
                            Case{0, 0, false, false}}) {
        account->userProfile.userVirtualCurrency = {{"SD", one.free}, {"GD", one.golden}};
        // The due time set by the third case would otherwise stay in the profile and make the
        // fourth available.
        account->userProfile.userVirtualCurrencyRechargeTimes.clear();
        if (one.rechargeDue) {
            playfab::VirtualCurrencyRechargeTime due;
            // A time in the past counts as due.
            due.RechargeTime = "2001-01-01T00:00:00Z";
            account->userProfile.userVirtualCurrencyRechargeTimes["SD"] = due;
        }
        EXPECT_EQ(manager->IsSlamDunkAvailable(false), one.available)
            << one.free << one.golden << one.rechargeDue;
        // Without a golden store item on sale a purchase adds nothing.
        EXPECT_EQ(manager->IsSlamDunkAvailable(true), one.available);
    }
    EXPECT_FALSE(manager->GetGoldenSlamDunkConfiguration());
}

}  // namespace
