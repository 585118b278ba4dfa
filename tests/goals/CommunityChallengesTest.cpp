// The community challenge as the client derives it from the player's record and the title's definition:
// its state at the boundary instants, the progress, the grades, the poll for missing values and the
// redemption as the back end receives them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/EconomyFixture.h"
#include "engine/data/Json.h"
#include "goals/ChallengeRecords.h"
#include "goals/CommunityChallengesManager.h"
#include "goals/GlobalStatisticsManager.h"
#include "kit/CallersPart.h"

namespace courtrover {
namespace {

using State = CommunityChallengeState;

// Signs in and sets up a challenge that starts 100 seconds from now and ends at 1,100, with three
// grades at 500, 1,000 and 1,500. Tests move the clock into this window and hand in player records
// through Receive.
class Challenges : public accounttest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SignIn();
        // The times are read after signing in and before SetTitle, which writes both into the
        // title's definition.
        start = account->serverTimeUTC().AddSeconds(100);
        end = start.AddSeconds(1000);
        SetTitle(3);
        manager = CommunityChallengesManager::Instance();
        statistics = GlobalStatisticsManager::Instance();
    }
    // Replaces the challenge definition and leaves the rest of the title data as it is; the data
    // is created when there is none yet.
    void SetTitle(int grades, bool overflow = false) {
        if (!account->titleData) account->titleData.emplace();
        account->titleData->CommunityChallenges =
            goalstest::DunksChallengeTitle(start, end, grades, overflow);
    }
    // Hands the manager a record as if it had just arrived and returns the run the manager stored.
    // The record counts as contributed unless a test says otherwise, because a player who has not
    // contributed cannot redeem.
    CommunityChallengeRun& Receive(std::optional<int64_t> startValue, std::optional<int64_t> endValue = {},
                                   std::vector<int32_t> redeemed = {}, bool contributed = true) {
        manager->UpdateCommunityChallenges(
            goalstest::DunksRun(startValue, endValue, std::move(redeemed), contributed));
        return *manager->userConfiguration->ActiveChallenge;
    }
    // Static, because the key table holds a plain function pointer; it therefore reaches the
    // manager through Instance().
    static void ApplyChallenges(const ExecuteResult& responseData, const char* key) {
        CommunityChallengesManager::Instance()->UpdateCommunityChallenges(
            PlayerAccount::ReadUpdateKey<CommunityChallengesUserData>(responseData, key));
    }
    static constexpr PlayerAccountUpdateKey kKeys[] = {{"UpdateCommunityChallenges", &ApplyChallenges}};

    size_t ValueCalls() const { return BodiesSentTo("CommunityChallengesGetValues").size(); }

    engine::DateTime start;
    engine::DateTime end;
    CommunityChallengesManager* manager = nullptr;
    GlobalStatisticsManager* statistics = nullptr;
};

// Covers both sides of the start and the end. At the exact start second the challenge has already
// begun, and at the exact end second it is over; a missing value then gives Starting or Ending.
TEST_F(Challenges, TheStateAtEachBoundaryInstant) {
    struct Case {
        const char* name;
        double secondsFromNow;  // where the clock is moved to, from the sign-in
        std::optional<int64_t> startValue;
        std::optional<int64_t> endValue;
        std::vector<int32_t> redeemed;
        State state;
    };
    const Case cases[] = {
        {"BeforeTheStartEvenWithAStartValue", 99, 1000, {}, {}, State::WaitStart},
        {"AtTheStartWithoutAStartValue", 100, {}, {}, {}, State::Starting},
        {"AtTheStartWithAStartValue", 100, 1000, {}, {}, State::Running},
        {"JustBeforeTheEnd", 1099, 1000, {}, {}, State::Running},
        {"AtTheEndWithoutAnEndValue", 1100, 1000, {}, {}, State::Ending},
        {"AtTheEndWithAnEndValue", 1100, 1000, 1400, {}, State::Ended},
        {"EveryGradeRedeemedBeforeAnythingElse", 50, 1000, {}, {0, 1, 2}, State::AllRedeemed},
    };
    // The fixed origin for the table's seconds, so the moves of earlier cases do not shift later
    // ones.
    const engine::DateTime signedIn = account->serverTimeUTC();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Receive(c.startValue, c.endValue, c.redeemed);
        // The cases run forward in time; every grade redeemed wins whatever the clock says.
        const double move = c.secondsFromNow - (account->serverTimeUTC() - signedIn).TotalSeconds();
        // From 99 to 100 the clock moves one second. For the last case the move is 50 - 1100 =
        // -1050, so the clock stays past the end and the redemptions alone decide the state.
        if (move > 0) harness.Clock().Advance(move);
        EXPECT_EQ(manager->GetChallengeState(), c.state);
    }
}

// Progress is the statistic less the start value until an end value is known; from then on it is
// the end value less the start value.
TEST_F(Challenges, ProgressCountsFromTheStartValueAndAnEndValueSettlesIt) {
    Receive(1000);
    EXPECT_EQ(statistics->GetStatisticValue("CommunityDunks", -1), 1000)
        << "the start value seeds the statistic";
    statistics->SetStatistic("CommunityDunks", 1250);
    // 1250 - 1000 = 250.
    EXPECT_EQ(manager->GetProgress(false, -1), 250);
    Receive(1000, 1400);
    statistics->SetStatistic("CommunityDunks", 9000);
    // 1400 - 1000 = 400: the statistic of 9000 no longer counts once the end value is there.
    EXPECT_EQ(manager->GetProgress(false, -1), 400);
    // The first grade targets 500, and 500 - 400 leaves 100.
    EXPECT_EQ(manager->GetValueMissingToCompleteCurrentGrade(false), 100);
}

// A progress of 1,600 passes the three targets, so here the redemptions and the contribution alone
// decide what can be redeemed.
TEST_F(Challenges, GradesFollowTheRedemptionsAndStayOnTheLast) {
    Receive(0, 1600, {});
    EXPECT_EQ(manager->GetCurrentGradeIndex(), 0);
    EXPECT_TRUE(manager->IsCurrentGradeRedeemable(false));
    // The count is 1 although three targets are passed: grades are redeemed one at a time.
    EXPECT_EQ(manager->GetRedeemableChallengesCount(), 1);
    Receive(0, 1600, {0, 1});
    EXPECT_EQ(manager->GetCurrentGradeIndex(), 2);
    EXPECT_TRUE(manager->IsCurrentGradeRedeemable(false));
    Receive(0, 1600, {0, 1, 2});
    // The index stays at 2 and does not move to 3, so it still points into the list of three
    // grades.
    EXPECT_EQ(manager->GetCurrentGradeIndex(), 2);
    EXPECT_FALSE(manager->IsCurrentGradeRedeemable(false));
    EXPECT_EQ(manager->GetFinalGradeTarget(), 1500);
    Receive(0, 1600, {}, false);
    EXPECT_FALSE(manager->IsCurrentGradeRedeemable(false)) << "only a contributor redeems";
}

// The same run arrives twice, first without the ask and then with it; the second record must not
// raise the introduction.
TEST_F(Challenges, AnIntroductionOnceShownOrNotAskedIsNotAskedAgain) {
    CommunityChallengesUserData data;
    data.ActiveChallenge.emplace().ID = "Dunks_2";
    manager->UpdateCommunityChallenges(data);
    data.IntroduceFeature = true;
    manager->UpdateCommunityChallenges(data);
    EXPECT_FALSE(manager->NeedsFeatureIntroduction());

    // The stored record is dropped too, so the next one counts as the first of its run.
    manager->Reset();
    manager->userConfiguration.reset();
    manager->UpdateCommunityChallenges(data);
    EXPECT_TRUE(manager->NeedsFeatureIntroduction()) << "the first record of a run keeps its ask";
}

TEST_F(Challenges, ThePollsFirstCallWaitsTheTimeSinceTheLastValueAtMostAMinute) {
    Answer("CommunityChallengesGetValues", Reply(engine::Json::object()));
    harness.Clock().Advance(1100);
    Receive(1000);  // Ending: the end value is missing
    manager->MonitorChallenges();
    harness.StepFrames(3);
    ASSERT_EQ(ValueCalls(), 1u) << "without an earlier request the poll asks at once";
    EXPECT_EQ(
        testkit::CallersPart(BodiesSentTo("CommunityChallengesGetValues")[0]),
        R"({"Agent":"client","FunctionName":"CommunityChallengesGetValues","FunctionArgument":{"ChallengeUID":"Dunks_2",)");
    // Ends this poll so that the loop below can start new ones and measure their first wait.
    manager->StopMonitorChallenges(true);

    struct Case {
        float away;
        float firstWait;
    };
    // Away 20 seconds, the poll waits 20; away 300, the wait is cut to 60.
    for (const Case& c : {Case{20, 20}, Case{300, 60}}) {
        SCOPED_TRACE(c.away);
        harness.Advance(c.away);
        const size_t before = ValueCalls();
        manager->MonitorChallenges();
        // Stops half a second short of the expected call, and the one-second step below goes half
        // a second past it. The call is thus pinned to a one-second window without depending on
        // the exact frame.
        harness.Advance(c.firstWait - 0.5f);
        EXPECT_EQ(ValueCalls(), before);
        harness.Advance(1);
        EXPECT_EQ(ValueCalls(), before + 1);
        harness.Advance(60);
        EXPECT_EQ(ValueCalls(), before + 2) << "then every minute while the value is missing";
        manager->StopMonitorChallenges(true);
    }
}

TEST_F(Challenges, APollAsksForTheStatisticOnlyWhileItIsUnknownAndStopsOnceTheValueIsThere) {
    harness.Clock().Advance(200);
    Receive(std::nullopt);  // Starting
    // The reply carries two things: an update record that brings the start value, and the
    // statistic itself, which is larger than a 32-bit integer can hold.
    Answer("CommunityChallengesGetValues", [](const engine::Json&) {
        CommunityChallengesUserData data;
        CommunityChallengeRun run;
        run.ID = "Dunks_2";
        run.StartValue = 1000;
        data.ActiveChallenge = run;
        return Reply(
            engine::Json{{"UpdateCommunityChallenges", engine::ToJson(data)}, {"Value", 3000000000LL}});
    });
    // The update keys are needed while the reply is handled. They are cleared before the first
    // ASSERT, which would leave the test early and keep them set for later tests.
    PlayerAccount::SetGameUpdateKeys(kKeys);
    manager->MonitorChallenges();
    harness.Advance(1);
    PlayerAccount::SetGameUpdateKeys({});
    ASSERT_EQ(ValueCalls(), 1u);
    // No start value was received, so nothing has seeded the statistic and the request has to ask
    // for it.
    EXPECT_EQ(Sent("CommunityChallengesGetValues")[0]["FunctionArgument"]["GetStatistic"], true);
    EXPECT_EQ(statistics->GetStatisticValue("CommunityDunks", -1), 3000000000LL);
    EXPECT_EQ(manager->GetChallengeState(), State::Running);
    // Longer than the one-minute interval, so a poll that was still running would have sent a
    // second request.
    harness.Advance(61);
    EXPECT_EQ(ValueCalls(), 1u) << "nothing is missing any more";
    manager->StopMonitorChallenges(true);
}

TEST_F(Challenges, ARedemptionWhileAValueRequestRunsSendsNothingAndFails) {
    harness.Clock().Advance(1100);
    Receive(1000);
    engine::ScriptedAnswer late = Reply(engine::Json::object());
    // The five-second delay keeps the value request open while the redemption is tried.
    late.delaySeconds = 5;
    Answer("CommunityChallengesGetValues", late);
    manager->MonitorChallenges();
    harness.StepFrames(2);
    ASSERT_TRUE(manager->isUpdating);
    // Optional, so that a callback that has not run differs from one that reported failure.
    std::optional<bool> done;
    manager->RedeemActiveChallenge([&](bool ok) { done = ok; });
    EXPECT_EQ(done, false) << "refused at once";
    // Lets the late answer arrive, which shows that the refused redemption was not queued, and
    // frees the manager for the second try.
    harness.Advance(6);
    EXPECT_TRUE(BodiesSentTo("CommunityChallengesRedeem").empty());
    manager->StopMonitorChallenges(true);

    Answer("CommunityChallengesRedeem", Reply(engine::Json::object()));
    // Without this the old false would still be there, and StepUntil would stop at once.
    done.reset();
    manager->RedeemActiveChallenge([&](bool ok) { done = ok; });
    ASSERT_TRUE(harness.StepUntil([&] { return done.has_value(); }, 600));
    EXPECT_TRUE(*done);
    EXPECT_EQ(
        testkit::CallersPart(BodiesSentTo("CommunityChallengesRedeem")[0]),
        R"({"Agent":"client","FunctionName":"CommunityChallengesRedeem","FunctionArgument":{"ChallengeUID":"Dunks_2","GradeIndex":0,)");
}

// The progress is 2600 - 1000 = 1600, past the final target of 1,500. There is nothing more to
// show unless the title allows overflow.
TEST_F(Challenges, TheStatisticIsKeptFreshOnlyWhileThereIsProgressToShow) {
    Answer("GetGlobalStatistics", Reply(engine::Json::parse(R"({"Statistics":{}})")));
    harness.Clock().Advance(200);
    Receive(1000);
    statistics->SetStatistic("CommunityDunks", 2600);  // past the final target of 1,500
    manager->ScheduleGlobalStatisticsOnConditions();
    EXPECT_FALSE(statistics->IsStatisticScheduled("CommunityDunks"));
    SetTitle(3, true);
    manager = CommunityChallengesManager::Instance();
    manager->ScheduleGlobalStatisticsOnConditions();
    EXPECT_TRUE(statistics->IsStatisticScheduled("CommunityDunks")) << "shown past the target with overflow";
    // The statistics manager counts its users by name, so a second registration here would survive
    // the single unschedule below.
    manager->ScheduleGlobalStatisticsOnConditions();
    manager->UnscheduleGlobalStatistics();
    EXPECT_FALSE(statistics->IsStatisticScheduled("CommunityDunks")) << "scheduled once, unscheduled once";
}

}  // namespace
}  // namespace courtrover
