// The community counters: the smoothing between two known values, which values a counter takes, and the
// request cycles as the back end receives them, with counters past the 32-bit range.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/EconomyFixture.h"
#include "goals/GlobalStatisticsManager.h"

namespace courtrover {
namespace {

// Runs the statistics manager with a period of ten seconds, which is both the time a change takes
// to climb and the wait between two requests. The tests below count on that number.
class GlobalStatistics : public accounttest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SignIn();
        SetPeriod(10);
        manager = GlobalStatisticsManager::Instance();
    }
    // Emplacing replaces the game settings as a whole, so other settings fall back to their
    // defaults.
    void SetPeriod(float seconds) {
        if (!account->titleData) account->titleData.emplace();
        account->titleData->GameSettings_.emplace().GlobalStatisticsRequestDelay = seconds;
    }
    // The names asked for by each request sent, in order.
    std::vector<engine::Json> Asked() const {
        std::vector<engine::Json> asked;
        // Collects the name list of each body, so the size of the result is also the number of
        // requests sent.
        for (const engine::Json& body : Sent("GetGlobalStatistics"))
            asked.push_back(body["FunctionArgument"]["Statistics"]);
        return asked;
    }
    GlobalStatisticsManager* manager = nullptr;
};

// The climb starts from the old value when the new one arrives. Five of ten seconds gives 1000 +
// 500 * 0.5 = 1250, and the tolerance of 2 allows for 0.04 seconds at 50 a second.
TEST_F(GlobalStatistics, AChangeClimbsOverOnePeriod) {
    manager->SetStatistic("Dunks", 1000);
    harness.Advance(2);
    manager->SetStatistic("Dunks", 1500);
    EXPECT_EQ(manager->GetStatisticValueLerped("Dunks", -1), 1000);
    harness.Advance(5);
    EXPECT_NEAR(static_cast<double>(manager->GetStatisticValueLerped("Dunks", -1)), 1250, 2);
    harness.Advance(5);
    EXPECT_EQ(manager->GetStatisticValueLerped("Dunks", -1), 1500);
    EXPECT_EQ(manager->GetStatisticValue("Dunks", -1), 1500);
}

// The lower 1200 must neither replace 1500 nor restart the climb. Adding to an unknown name
// creates no entry, so reading it returns the caller's default, 7.
TEST_F(GlobalStatistics, ALowerValueChangesNothingAndKeepsTheSmoothingWhereItWas) {
    manager->SetStatistic("Dunks", 1000);
    harness.Advance(1);
    manager->SetStatistic("Dunks", 1500);
    harness.Advance(5);
    // No time passes between this reading and the one after the lower value, so any difference
    // would come from SetStatistic.
    const int64_t midway = manager->GetStatisticValueLerped("Dunks", -1);
    manager->SetStatistic("Dunks", 1200);
    EXPECT_EQ(manager->GetStatisticValue("Dunks", -1), 1500);
    EXPECT_EQ(manager->GetStatisticValueLerped("Dunks", -1), midway);
    manager->AddStatisticValue("Unknown", 5);
    EXPECT_FALSE(manager->HasStatistic("Unknown"));
    EXPECT_EQ(manager->GetStatisticValueLerped("Unknown", 7), 7);
}

TEST_F(GlobalStatistics, WithoutAPeriodTheValueIsShownAtOnce) {
    SetPeriod(0);
    manager->SetStatistic("Dunks", 10);
    manager->SetStatistic("Dunks", 20);
    EXPECT_EQ(manager->GetStatisticValueLerped("Dunks", -1), 20);
}

TEST_F(GlobalStatistics, RequestsRunWhileANameIsAskedForAndReadCountersPast32Bits) {
    Answer("GetGlobalStatistics", Reply(engine::Json::parse(R"({"Statistics":{"Dunks":3000000000}})")));
    manager->ScheduleStatisticsUpdate("Dunks", true);
    // The same name is scheduled twice, which makes two users of one entry: the request still
    // lists it once, and it takes two unschedules to end the requests.
    manager->ScheduleStatisticsUpdate("Dunks", true);
    harness.StepFrames(5);
    ASSERT_EQ(Asked().size(), 1u) << "the first request goes at once";
    EXPECT_EQ(Asked()[0], engine::Json::parse(R"(["Dunks"])"));
    EXPECT_EQ(manager->GetStatisticValue("Dunks", -1), 3000000000LL);

    harness.Advance(9);
    EXPECT_EQ(Asked().size(), 1u) << "the next waits a full period";
    // Together with the nine seconds above this makes 10.5, just past one period.
    harness.Advance(1.5f);
    EXPECT_EQ(Asked().size(), 2u);

    manager->UnscheduleStatisticsUpdate("Dunks");
    harness.Advance(10.5f);
    EXPECT_EQ(Asked().size(), 3u) << "one user still asks";
    // The last user leaves while a cycle is already waiting. That cycle ends without a request,
    // and the 30 seconds below, three periods, show that none follows.
    manager->UnscheduleStatisticsUpdate("Dunks");
    harness.Advance(10.5f);
    EXPECT_EQ(Asked().size(), 3u) << "the waiting cycle finds no name and ends the chain";
    harness.Advance(30);
    EXPECT_EQ(Asked().size(), 3u);
}

TEST_F(GlobalStatistics, AFailedRequestKeepsTheValuesAndTheCyclesGoOn) {
    manager->SetStatistic("Dunks", 50);
    Answer("GetGlobalStatistics", ServiceError(1000, "InvalidParams", "down"));
    manager->ScheduleStatisticsUpdate("Dunks", true);
    harness.Advance(1);
    EXPECT_EQ(Asked().size(), 1u);
    EXPECT_EQ(manager->GetStatisticValue("Dunks", -1), 50);
    // Set before the next cycle falls due, so the same schedule that met the error picks up the
    // new value without being scheduled again.
    Answer("GetGlobalStatistics", Reply(engine::Json::parse(R"({"Statistics":{"Dunks":70}})")));
    harness.Advance(10);
    EXPECT_EQ(Asked().size(), 2u);
    EXPECT_EQ(manager->GetStatisticValue("Dunks", -1), 70);
}

}  // namespace
}  // namespace courtrover
