// The season's own server calls as the back end receives them: joining, collecting a reward and
// reporting a bought pass, each with its arguments in order, and what every answer leaves behind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "account/EconomyFixture.h"
#include "account/GameEnginePlayerAccountReplyValues.h"
#include "competition/MultiplierEventsManager.h"
#include "competition/SeasonsFixture.h"
#include "engine/core/Time.h"
#include "framework/GameEngineStorage.h"
#include "kit/CallersPart.h"

namespace courtrover {
namespace {

using engine::Json;

// Stops right after the opening quote of the function's name, so each expected body continues with
// the name and its closing quote.
constexpr const char* kHead = R"({"Agent":"client","FunctionName":")";

class SeasonCalls : public accounttest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Registers how a reply's season is applied. Without it a join's answer would arrive but
        // never reach the SeasonsManager.
        PlayerAccount::SetGameUpdateKeys(kSeasonKey);
        SignIn();
        SeasonConfiguration running = seasonstest::SeasonAt("S7", -1, 24);
        running.Rewards = seasonstest::Road({0, 100, 100, 100});
        seasons = &seasonstest::Configure({running});
        // The season under test is the manager's own, not the local copy, so its joining state and
        // the joined season are seen together.
        season = seasons->GetActiveSeason();
    }

    // The keys are set on the class, not on one account object, so they would otherwise stay
    // registered for later tests in the same process.
    void TearDown() override { PlayerAccount::SetGameUpdateKeys({}); }

    // Answers "SeasonJoin" as the back end does: the joined season arrives with the reply's update key,
    // which the account applies before the call's own callbacks.
    void JoinAnswersWithTheSeason() {
        Answer("SeasonJoin", Reply(Json{{"UpdateSeason", true}, {"Season", {{"SeasonID", "S7"}}}}));
    }

    // Passes the reply's Season object to the manager, which is how a join turns into a joined
    // season.
    static void ApplySeason(const ExecuteResult& responseData, const char*) {
        SeasonsManager::Instance()->UpdateSeason(
            PlayerAccount::ReadUpdateKey<Season>(responseData, "Season"));
    }
    // The name must match the flag in the reply that JoinAnswersWithTheSeason builds.
    static constexpr PlayerAccountUpdateKey kSeasonKey[] = {{"UpdateSeason", &ApplySeason}};

    // Steps three frames first, so that a surplus request still waiting to go out would be counted
    // too. What CallersPart leaves of each body ends, in these tests, with the comma after the
    // last argument.
    std::vector<std::string> Bodies(const std::string& name) {
        harness.StepFrames(3);
        std::vector<std::string> parts;
        for (const std::string& body : BodiesSentTo(name))
            parts.push_back(testkit::CallersPart(body));
        return parts;
    }

    SeasonsManager* seasons = nullptr;
    SeasonConfiguration* season = nullptr;
};

TEST_F(SeasonCalls, AJoinIsSentOnceWhileItRunsAndJoinsTheSeasonItBrings) {
    // Leaves a seen rank from earlier under the same season ID; joining must put it back to 0.
    GameEngineStorage::Instance()->plist.setInt("Season_S7_LastSeenRank", 4);
    JoinAnswersWithTheSeason();
    season->SeasonJoin();
    // The joining state is set during the call itself, before any frame runs. That is what lets
    // the second call below be dropped.
    EXPECT_TRUE(season->isJoining());
    season->SeasonJoin();
    ASSERT_TRUE(harness.StepUntil([&] { return season->isPlaying(); }, 100));
    // A vector with a single element, so a second request would fail the comparison.
    EXPECT_EQ(
        Bodies("SeasonJoin"),
        std::vector<std::string>{std::string(kHead) + R"(SeasonJoin","FunctionArgument":{"SeasonID":"S7",)"});
    EXPECT_FALSE(season->isJoining());
    EXPECT_EQ(season->GetLastSeenRank(), 0) << "a new season starts unseen";
}

TEST_F(SeasonCalls, ADebugSeasonSendsTheDatesItNowHas) {
    // A debug season adds its three dates and the Debug flag behind the ID, where an ordinary one
    // sends the ID alone.
    season->debug = true;
    season->StartDate = *engine::DateTime::ParseIso8601("2026-01-01T00:00:05Z");
    // The dates carry a fraction only when there is one, without trailing zeros: .250 goes out as
    // .25, and whole seconds have none.
    season->EndDate = *engine::DateTime::ParseIso8601("2026-01-01T00:02:05.250Z");
    season->ExpireDate = *engine::DateTime::ParseIso8601("2026-01-01T00:03:05Z");
    season->SeasonJoin();
    EXPECT_EQ(Bodies("SeasonJoin").at(0),
              std::string(kHead) +
                  R"(SeasonJoin","FunctionArgument":{"SeasonID":"S7",)"
                  R"("StartDate":"2026-01-01T00:00:05Z","EndDate":"2026-01-01T00:02:05.25Z",)"
                  R"("ExpireDate":"2026-01-01T00:03:05Z","Debug":true,)");
}

TEST_F(SeasonCalls, AJoinThatFailsOrBringsNoSeasonMayBeSentAgain) {
    Answer("SeasonJoin", ServiceError(1000, "InvalidParams", "no"));
    season->SeasonJoin();
    // The error has to end the joining state, or the next SeasonJoin would be dropped as a repeat.
    ASSERT_TRUE(harness.StepUntil([&] { return !season->isJoining(); }, 600));
    Answer("SeasonJoin", Reply(Json::object()));  // succeeded, yet the joined season is not in it
    season->SeasonJoin();
    ASSERT_TRUE(harness.StepUntil([&] { return !season->isJoining(); }, 600));
    EXPECT_FALSE(season->isPlaying());
    JoinAnswersWithTheSeason();
    season->SeasonJoin();
    ASSERT_TRUE(harness.StepUntil([&] { return season->isPlaying(); }, 600));
    // One request for each SeasonJoin call: the error, the answer without a season and the
    // success. A failed join is not repeated by itself.
    EXPECT_EQ(BodiesSentTo("SeasonJoin").size(), 3u);
}

TEST_F(SeasonCalls, CollectingSendsTheStepsRankOrTheFirstEndOfRoadRankStillOpen) {
    PlayerAccount::Instance()->userProfile.userStatistics["SP"] = 450;
    // 450 points is rank 5 on this road, so ranks 3 to 5 have an end-of-road reward. With 3
    // already redeemed, the first one open is 4.
    seasonstest::Join("S7", true, std::vector<uint32_t>{Season::MakeRedeemIndex(3, 1, 0)});
    Answer("SeasonCreateCardPack", Reply(Json::object()));
    const SeasonRank rank = season->GetRank(450);
    int done = 0;
    // A step on the road sends its own rank, here 2. The last step instead sends the first open
    // end-of-road rank, so 4 goes out although its own rank is 3.
    season->CreateSeasonCardPack(season->Rewards[2], rank, 1, 0, false, [&] { ++done; });
    season->CreateSeasonCardPack(season->Rewards[3], rank, 1, 1, true, [&] { ++done; });
    ASSERT_TRUE(harness.StepUntil([&] { return done == 2; }, 100));
    const std::string head = std::string(kHead) + R"(SeasonCreateCardPack","FunctionArgument":{)";
    EXPECT_EQ(
        Bodies("SeasonCreateCardPack"),
        (std::vector<std::string>{
            head + R"("Rank":2,"LaneIndex":1,"CardPackIndex":0,"SeasonID":"S7","IsCombinedReward":false,)",
            head + R"("Rank":4,"LaneIndex":1,"CardPackIndex":1,"SeasonID":"S7","IsCombinedReward":true,)"}));

    // Every end-of-road rank collected: nothing to ask for.
    seasons->joinedSeason->Redeemed = std::vector<uint32_t>{3 * 256 + 16, 4 * 256 + 16, 5 * 256 + 16};
    // With no rank left to name, the callback runs inside the call and no request is sent, as the
    // unchanged count of two shows.
    season->CreateSeasonCardPack(season->Rewards[3], rank, 1, 0, false, [&] { ++done; });
    EXPECT_EQ(done, 3) << "at once";
    EXPECT_EQ(Bodies("SeasonCreateCardPack").size(), 2u);
}

TEST_F(SeasonCalls, CollectingAndReportingThePassFinishOnAnErrorToo) {
    Answer("SeasonCreateCardPack", ServiceError(1000, "InvalidParams", "taken"));
    Answer("SeasonPurchasedPass", ServiceError(1000, "InvalidParams", "no purchase"));
    int done = 0;
    // The callback must run on an error as well, since a caller waiting for it has no other signal
    // that the call is over.
    season->CreateSeasonCardPack(season->Rewards[1], season->GetRank(100), 0, 0, false, [&] { ++done; });
    season->PurchasedSeasonPass([&] { ++done; });
    ASSERT_TRUE(harness.StepUntil([&] { return done == 2; }, 1200));
    // Reporting the pass sends the season's end date even for a season that is not a debug one.
    EXPECT_EQ(Bodies("SeasonPurchasedPass").at(0),
              std::string(kHead) + R"(SeasonPurchasedPass","FunctionArgument":{"SeasonID":"S7","EndDate":")" +
                  WireDate(season->EndDate) + R"(",)");
}

// ---- multiplier events ----

class MultiplierEvents : public accounttest::EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        SignIn();
        // Gives the removal request, which the manager sends by itself when an event ends, an
        // ordinary answer.
        Answer("MultiplierEvents_RemoveExpiredEvent", Reply(Json::object()));
        ended = MultiplierEventsManager::OnEventEnded.Subscribe([this] { ++endings; });
        events = MultiplierEventsManager::Instance();
    }
    // The subscriber holds this fixture's pointer, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { MultiplierEventsManager::OnEventEnded.Unsubscribe(ended); }

    // An event of that multiplier from startSeconds to endSeconds around now.
    void Deliver(double startSeconds, double endSeconds, int multiplier) {
        const auto at = [](double seconds) { return WireDate(engine::Time::UtcNow().AddSeconds(seconds)); };
        // User data arrives as text, so the event is passed as dumped JSON under its key and the
        // manager has to parse it.
        events->OnUserDataReceived(MultiplierEventsManager::UserDataTexts{
            {"MultiplierEvent", Json{{"Id", "E1"},
                                     {"StartDate", at(startSeconds)},
                                     {"EndDate", at(endSeconds)},
                                     {"SeasonPassPointsMultiplier", multiplier}}
                                    .dump()}});
    }
    // Counts the requests sent so far without stepping a frame, so the tests step frames before
    // they ask.
    size_t Removals() { return BodiesSentTo("MultiplierEvents_RemoveExpiredEvent").size(); }

    MultiplierEventsManager* events = nullptr;
    engine::Connection ended;
    int endings = 0;
};

TEST_F(MultiplierEvents, TheMultiplierCountsOnlyWhileTheEventRunsAndFromTwoOn) {
    struct Case {
        double start, end;
        int multiplier;
        int expected;
        bool active;
    };
    // The neutral multiplier is 1. A running event with 3 gives 3, while 1, 0 and -2 all fall back
    // to 1 and count as inactive, as does a 3 whose event has yet to start or is already over.
    const Case cases[] = {{-60, 60, 3, 3, true},   {-60, 60, 1, 1, false}, {-60, 60, 0, 1, false},
                          {-60, 60, -2, 1, false}, {60, 120, 3, 1, false}, {-120, -60, 3, 1, false}};
    for (const Case& c : cases) {
        Deliver(c.start, c.end, c.multiplier);
        EXPECT_EQ(events->GetUserDataSeasonPassPointsMultiplier(), c.expected)
            << c.start << " " << c.multiplier;
        EXPECT_EQ(events->IsSeasonPassPointsMultiplierActive(), c.active) << c.start << " " << c.multiplier;
    }
    events->OnUserDataReceived(MultiplierEventsManager::UserDataTexts{{"Other", "{}"}});
    EXPECT_TRUE(events->_userData) << "a delivery without the key keeps the record";
    // Unlike a delivery without the key, Reset drops the record, so the multiplier is back at 1
    // and no time remains.
    events->Reset();
    EXPECT_EQ(events->GetUserDataSeasonPassPointsMultiplier(), 1);
    EXPECT_EQ(events->GetUserDataRemainingTime().Ticks(), 0);
}

TEST_F(MultiplierEvents, AnEventSeenEndingIsReportedAndRemovedOnceAndOneAlreadyOverNever) {
    // Ends in two seconds. The frames stepped next let the manager see the event running, which is
    // what makes its end worth reporting.
    Deliver(-60, 2, 3);
    harness.StepFrames(2);
    harness.Clock().Advance(1.9);
    harness.StepFrames(1);
    EXPECT_EQ(endings, 0);
    EXPECT_EQ(Removals(), 0u);
    // Together with the 1.9 seconds before, this reaches the event's end, and the next frame must
    // report it.
    harness.Clock().Advance(0.1);
    harness.StepFrames(1);
    EXPECT_EQ(endings, 1);
    // The record is still held and still expired in these frames, so the manager has to remember
    // that it has already reported this end.
    harness.StepFrames(5);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(Removals(), 1u);
    EXPECT_TRUE(events->_userData) << "kept until the account sends another";

    // Already over on arrival, so it was never seen running: both counts stay at one.
    Deliver(-120, -60, 3);
    harness.StepFrames(5);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(Removals(), 1u);
}

}  // namespace
}  // namespace courtrover
