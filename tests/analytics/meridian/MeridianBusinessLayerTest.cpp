/*
 * Drives the business layer through set-up, pauses, matches and user switches, and compares what
 * it asks its delegate to report with expected lines. Time comes from a millisecond counter that
 * the tests advance, so durations are exact. Session ids reach the tests through the NewSessionId
 * subscription, and warnings through the captured log lines. Most checks take the collected
 * reports and clear them, so each comparison covers only the steps since the previous one.
 */
#include "analytics/meridian/MeridianBusinessLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/meridian/MeridianFixture.h"
#include "engine/text/NumberFormat.h"

namespace {

using meridian_test::ClientRig;
using meridian_test::MeridianLines;
using Reports = std::vector<std::string>;

// Writes down what the layer asks it to report, one line each.
class ReportingDelegate final : public Tallpine::IMeridianBusinessLayerDelegate {
public:
    Reports reports;
    void ReportInitEvent() override { reports.push_back("init"); }
    void ReportClientInitEvent() override { reports.push_back("client_init"); }
    // Both roundings of the same duration end up in the line: 7.25 seconds gives "7 7.25" after
    // the match id.
    void ReportMatchEvent(const engine::Guid& matchId, int64_t seconds, double withDecimals) override {
        reports.push_back("match " + matchId.ToString() + " " + std::to_string(seconds) + " " +
                          engine::ToString(withDecimals, "0.00"));
    }
    void ReportSessionEvent(int64_t seconds) override {
        reports.push_back("session " + std::to_string(seconds));
    }
};

// A layer over a client of its own, timed by a clock the test moves.
class BusinessLayer : public testing::Test {
protected:
    void SetUp() override {
        // Subscribed before the test body calls Setup, so the id of the very first session is
        // caught too.
        layer.NewSessionId.Subscribe([this](const engine::Guid& id) { sessions.push_back(id.ToString()); });
    }
    // Takes seconds while the layer's clock counts milliseconds, so Advance(3.5) adds 3500.
    void Advance(double seconds) { milliseconds += seconds * 1000.0; }
    // Drops the "init" and "client_init" lines of the set-up, so that a test sees only its own
    // reports. The session list is kept, so it already holds one id afterwards.
    void SetUpAs(const std::string& user) {
        layer.Setup(meridian_test::kStaging, &delegate, user);
        delegate.reports.clear();
    }
    Reports Take() {
        Reports taken = delegate.reports;
        delegate.reports.clear();
        return taken;
    }

    // Members are built in this order: the rig needs the folder's path, so the folder has to be
    // declared before it.
    testkit::TestFilesFolder files{"business-layer"};
    ClientRig rig{files.Path(), false};
    double milliseconds = 0;
    // The layer gets functions rather than values: it reaches the client and reads the time
    // through the fixture, so a change to the counter shows at its next reading.
    Tallpine::MeridianBusinessLayer layer{[this]() -> Tallpine::MeridianClient& { return *rig.client; },
                                          [this] { return milliseconds; }};
    ReportingDelegate delegate;
    std::vector<std::string> sessions;
    MeridianLines lines;
};

TEST_F(BusinessLayer, SetupWithAUserStartsASessionAndStartsTheClient) {
    layer.Setup(meridian_test::kStaging, &delegate, "U1");
    EXPECT_EQ(Take(), (Reports{"init", "client_init"}));
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(rig.client->UserId(), "U1");
    EXPECT_TRUE(layer.IsSetup());
    // A second set-up only switches the user.
    layer.Setup(meridian_test::kStaging, &delegate, "U1");
    EXPECT_TRUE(lines.Contains("Setup called when business layer was already setup"));
    EXPECT_EQ(Take(), Reports{});
    EXPECT_EQ(sessions.size(), 1u);
}

TEST_F(BusinessLayer, AShortPauseKeepsTheSessionALongOneStartsANewOne) {
    SetUpAs("U1");
    Advance(3.5);
    layer.OnApplicationPause(true);
    Advance(119);
    layer.OnApplicationPause(false);
    // The 3.5 foreground seconds are a tie between 3 and 4 and go to the even 4. The 119 seconds
    // in the background are not part of the report.
    EXPECT_EQ(Take(), (Reports{"session 4"}));
    EXPECT_EQ(sessions.size(), 1u);

    Advance(2.5);
    layer.OnApplicationPause(true);
    Advance(121);
    layer.OnApplicationPause(false);
    // Only the 2.5 seconds since the last resume are reported, rounded to the even 2; the stretch
    // already reported as 4 is not added again. The 121-second pause then brings a new session
    // with both init reports.
    EXPECT_EQ(Take(), (Reports{"session 2", "init", "client_init"}));
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_NE(sessions[0], sessions[1]);
}

TEST_F(BusinessLayer, SecondsRoundHalvesToTheEvenNeighbour) {
    struct Case {
        double milliseconds;
        int64_t whole;
        double withDecimals;
    };
    // 1.125 and 1.135 seconds are the two-decimal ties: the first goes down to 1.12, the second up
    // to 1.14, each to an even last digit. 2499 is no tie and gives 2 and 2.50.
    for (const Case& c : {Case{2500, 2, 2.5}, Case{3500, 4, 3.5}, Case{2499, 2, 2.5}, Case{1125, 1, 1.12},
                          Case{1135, 1, 1.14}}) {
        EXPECT_EQ(Tallpine::MeridianBusinessLayer::WholeSeconds(c.milliseconds), c.whole) << c.milliseconds;
        EXPECT_DOUBLE_EQ(Tallpine::MeridianBusinessLayer::SecondsWithDecimals(c.milliseconds), c.withDecimals)
            << c.milliseconds;
    }
}

TEST_F(BusinessLayer, AMatchAcrossAPauseIsReportedAtThePauseAndCountsFromZeroAfter) {
    SetUpAs("U1");
    const engine::Guid match = *engine::Guid::Parse("6f1c2d3e-4a5b-4c6d-8e9f-0a1b2c3d4e5f");
    layer.OnMatchStart(match);
    Advance(10);
    layer.OnApplicationPause(true);
    Advance(5);
    layer.OnApplicationPause(false);
    Advance(7.25);
    layer.OnMatchEnd();
    // The pause reports the match before the session. The 5 background seconds count for neither,
    // and the 7.25 seconds after the resume come as a second report under the same match id.
    EXPECT_EQ(Take(), (Reports{"match " + match.ToString() + " 10 10.00", "session 10",
                               "match " + match.ToString() + " 7 7.25"}));
    EXPECT_FALSE(layer.CurrentMatchId());
    // The match is already cleared, so a second end only logs a line and reports nothing.
    layer.OnMatchEnd();
    EXPECT_TRUE(lines.Contains("OnMatchEnd was called without a matching OnMatchStart call"));
    EXPECT_EQ(Take(), Reports{});
}

TEST_F(BusinessLayer, RepeatedNotificationsAndCallsBeforeSetupChangeNothing) {
    layer.OnMatchStart(std::nullopt);
    layer.SetUserId("U2");
    EXPECT_TRUE(lines.Contains("OnMatchStart called when business layer was not setup. Ignoring call."));
    EXPECT_TRUE(lines.Contains("SetUserId called when business layer was not setup. Ignoring call."));
    SetUpAs("U1");
    // A layer that has just been set up counts as being in the foreground, so a resume without a
    // pause before it is a repeat.
    layer.OnApplicationPause(false);
    EXPECT_TRUE(lines.Contains("Application already triggered into foreground event"));
    layer.OnApplicationPause(true);
    layer.OnApplicationPause(true);
    EXPECT_TRUE(lines.Contains("Application already triggered into background event"));
    // The clock never moved, hence zero seconds. There is one report for two pause calls, because
    // the second is ignored.
    EXPECT_EQ(Take(), (Reports{"session 0"}));
}

TEST_F(BusinessLayer, SwitchingTheUserEndsTheOldSessionAndStartsOneForTheNew) {
    SetUpAs("U1");
    layer.SetUserId("U1");
    EXPECT_TRUE(lines.Contains("SetUserId was called but it does not change the current userId"));
    EXPECT_EQ(Take(), Reports{});
    Advance(6);
    std::optional<std::string> userAtReport;
    layer.SetUserId("U2");
    // The old user's session is closed with its 6 seconds before the init reports for the new one,
    // and no pause is needed for that.
    EXPECT_EQ(Take(), (Reports{"session 6", "init", "client_init"}));
    EXPECT_EQ(rig.client->UserId(), "U2");
    EXPECT_EQ(sessions.size(), 2u);
}

}  // namespace
