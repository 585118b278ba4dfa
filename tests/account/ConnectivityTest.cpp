// The connectivity watch: once a second it looks for a reason to distrust the link to the back end, reports
// the first loss of a session, and asks for a new login while the loss lasts and no spinner shows; the
// reachability service's pings; the server-version check; the debug probe of the back end.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "account/AccountFixture.h"
#include "account/GameEngineConnectivity.h"
#include "account/GameEngineInternetReachability.h"
#include "account/GameEngineServerMonitor.h"
#include "account/LoginRequest.h"
#include "account/PlayerAccount.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/net/Net.h"
#include "kit/CaseNames.h"

namespace courtrover {
namespace {

using accounttest::AccountFixture;
using engine::Json;
using engine::ScriptedAnswer;

// Tests drive the watch in two ways: by calling MonitorConnectivity directly, one call for each
// look, or by advancing frames so that it looks by itself. Either way the outcome is read from
// reloginRequests, from the flags on connectivity and from the events that reached the transport.
class Connectivity : public AccountFixture {
protected:
    void SetUp() override {
        AccountFixture::SetUp();
        transport->SetResponder([](const engine::HttpRequest&) { return ScriptedAnswer::Ok("{}"); });
        // The callback reads spinnerShown whenever it is called, so a test shows or hides the
        // spinner by setting the field and needs no second registration.
        GameEngineConnectivity::SetSpinnerWatch([this] { return spinnerShown; });
        relogin = PlayerAccount::onReLoginRequired.Subscribe([this] { ++reloginRequests; });
        connectivity = GameEngineConnectivity::Instance();
        PlayerAccountTitleData titleData;
        // The optional must hold a value, because tests write through
        // account->titleData->GameSettings_ without checking it.
        titleData.GameSettings_.emplace();
        account->titleData = titleData;
        GameSettings::SetLoaded(titleData.GameSettings_);
    }
    // The event is static and outlives the fixture, while the handler captures this. Without the
    // unsubscribe, a request raised later would increment a counter in a destroyed object.
    void TearDown() override { PlayerAccount::onReLoginRequired.Unsubscribe(relogin); }

    void Reachable(bool reachable) {
        engine::Net::SetInternetReachability(reachable
                                                 ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                 : engine::NetworkReachability::NotReachable);
    }

    // Seconds of frames, the watch looking once a second; the requests for a new login meanwhile.
    int RequestsOver(float seconds) {
        // The difference is returned and the counter is never reset, so several measurements can
        // follow each other in one test.
        const int before = reloginRequests;
        harness.Advance(seconds);
        return reloginRequests - before;
    }

    // The two frames give a report that was just raised time to reach the transport. The list
    // covers the whole request log, so a second call in the same test returns the earlier reports
    // too.
    std::vector<Json> LossReports() {
        harness.StepFrames(2);
        return accounttest::PlayerEventsNamed(*transport, "player_connectivity_loss");
    }

    GameEngineConnectivity* connectivity = nullptr;
    engine::Connection relogin;
    bool spinnerShown = false;
    int reloginRequests = 0;
};

// Each look stands for a second without internet.
int RequestsAfterLooks(GameEngineConnectivity& connectivity, const int& requests, int looks) {
    // The counter comes in by reference because the subscription changes it during the loop.
    // Passed by value, it would give a difference of 0 whatever happened.
    const int before = requests;
    for (int i = 0; i < looks; ++i)
        connectivity.MonitorConnectivity();
    return requests - before;
}

// Look 1 finds no internet and changes nothing, look 2 clears hasConnectivity and asks for a
// login, and looks 3 to 5 ask once each. That makes four requests in all but a single report.
TEST_F(Connectivity, ASecondWithoutInternetIsKeptTheSecondLosesTheConnectionAndReportsItOnce) {
    SignIn();
    Reachable(false);
    EXPECT_EQ(RequestsAfterLooks(*connectivity, reloginRequests, 1), 0);
    EXPECT_TRUE(connectivity->hasConnectivity);
    EXPECT_EQ(RequestsAfterLooks(*connectivity, reloginRequests, 1), 1);
    EXPECT_FALSE(connectivity->hasConnectivity);
    // Each look while it lasts asks again, and still the one report.
    EXPECT_EQ(RequestsAfterLooks(*connectivity, reloginRequests, 3), 3);
    const std::vector<Json> reports = LossReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["Reason"], "InternetNotReachable");
    EXPECT_EQ(account->loginReason, "ConnectivityLoss_InternetNotReachable");
}

// The looks go unreachable, reachable, unreachable, unreachable. If the reachable one did not
// clear the count, the third look would already be the second failure and would ask for a login.
TEST_F(Connectivity, AReachableLookInBetweenStartsTheCountAgain) {
    SignIn();
    Reachable(false);
    connectivity->MonitorConnectivity();
    Reachable(true);
    connectivity->MonitorConnectivity();
    Reachable(false);
    EXPECT_EQ(RequestsAfterLooks(*connectivity, reloginRequests, 1), 0);
    EXPECT_EQ(RequestsAfterLooks(*connectivity, reloginRequests, 1), 1);
}

TEST_F(Connectivity, TheWatchLooksOnceASecondOfUnscaledTime) {
    SignIn();
    // An expired session is a reason at the very first look, with no look of grace, so the number
    // of requests equals the number of looks.
    connectivity->SetSessionExpired();
    // With scaled time stopped, a watch that counted it would never look. At 60 frames a second,
    // ten looks of 61 frames take 610 frames or about 10.17 seconds, which is why the test runs
    // for 10.2 and expects exactly 10.
    engine::Time::SetTimeScale(0);
    // A look every 61 frames (60 frame times fall just short of a second in single precision).
    EXPECT_EQ(RequestsOver(10.2f), 10);
    // The time scale is engine-wide state, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

// The spinner holds back only the request, not the loss: hasConnectivity is already false while it
// shows. Requests held back are not saved up either, as three silent looks are followed by one
// request and not by four.
TEST_F(Connectivity, TheRequestWaitsWhileASpinnerShows) {
    SignIn();
    connectivity->SetSessionExpired();
    spinnerShown = true;
    EXPECT_EQ(RequestsAfterLooks(*connectivity, reloginRequests, 3), 0);
    EXPECT_FALSE(connectivity->hasConnectivity);
    spinnerShown = false;
    EXPECT_EQ(RequestsAfterLooks(*connectivity, reloginRequests, 1), 1);
}

// Five looks are more than the two that lose the link after a sign-in, so the zero comes from the
// missing login and not from too few looks. The internet is still unreachable when the flag is
// set, yet the reason names the flag.
TEST_F(Connectivity, WithoutALoginOnlyTheFlagsCount) {
    Reachable(false);
    EXPECT_EQ(RequestsAfterLooks(*connectivity, reloginRequests, 5), 0);
    EXPECT_TRUE(connectivity->hasConnectivity);
    connectivity->syncPlayerAccountRequired = true;
    EXPECT_EQ(RequestsAfterLooks(*connectivity, reloginRequests, 1), 1);
    EXPECT_EQ(account->loginReason, "ConnectivityLoss_SyncPlayerAccountRequired");
}

// One row holds the state before the looks and the reason expected from them. Rows with several
// flags set fix the order of precedence: the session comes before the game version, and the
// version before the resync.
struct ReasonCase {
    bool sessionExpired;
    bool loginExpired;
    bool invalidVersion;
    bool resync;
    const char* reason;
};

// The first reason found is the one reported and the next login's reason; an expired login expires the
// session for good.
const ReasonCase kReasons[] = {
    {true, false, true, true, "SessionExpired"},
    {false, true, false, false, "SessionExpired"},
    {false, false, true, true, "GameVersionChanged"},
    {false, false, false, true, "SyncPlayerAccountRequired"},
};

class ConnectivityReasons : public Connectivity, public testing::WithParamInterface<ReasonCase> {};

TEST_P(ConnectivityReasons, TheFirstFoundIsReportedOnce) {
    const ReasonCase& reason = GetParam();
    SignIn();
    connectivity->sessionExpired = reason.sessionExpired;
    connectivity->invalidGameVersion = reason.invalidVersion;
    connectivity->syncPlayerAccountRequired = reason.resync;
    if (reason.loginExpired) {
        // A limit of 10 and a login moved 11 seconds into the past put the login just over the
        // limit without any waiting.
        account->titleData->GameSettings_->ReLoginTimeoutHard = 10;
        account->loginTime = engine::Time::UtcNow() - engine::TimeSpan::FromSeconds(11);
    }
    // Two looks give two requests, so these reasons count from the first look, unlike missing
    // internet, which needs a second one.
    EXPECT_EQ(RequestsAfterLooks(*connectivity, reloginRequests, 2), 2);
    const std::vector<Json> reports = LossReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["Reason"], reason.reason);
    EXPECT_EQ(account->loginReason, std::string("ConnectivityLoss_") + reason.reason);
    // In the row with only an expired login, sessionExpired starts false and must end true: the
    // look itself sets it.
    EXPECT_EQ(connectivity->sessionExpired, reason.sessionExpired || reason.loginExpired);
    // Only an expired session ends a running match. A changed game version or a needed resync
    // reports a loss but leaves ShouldAbortGame false.
    EXPECT_TRUE(connectivity->ShouldAbortGame() == (reason.sessionExpired || reason.loginExpired));
}

INSTANTIATE_TEST_SUITE_P(Table, ConnectivityReasons, testing::ValuesIn(kReasons), testkit::CaseIndex());

// The login road itself, as the loading screen starts it, signs in again over the expired session: the
// sign-in lets the next loss be reported, and the answer for the player already signed in trusts the link
// again, so the next look finds a reason other than the expired session.
TEST_F(Connectivity, ANewDeviceSignInAllowsAnotherReportAndARelogInTrustsTheLinkAgain) {
    SignIn();
    connectivity->SetSessionExpired();
    connectivity->MonitorConnectivity();
    ASSERT_EQ(LossReports().size(), 1u);
    EnqueueSignInAnswer();
    // The rest of the road: the player's account, empty data from every other call of the service, {} from
    // every server function.
    transport->SetResponder([](const engine::HttpRequest& request) {
        // This test must come before the general one below, because the address also contains
        // "/Client/" and would otherwise get the empty data without the player's id.
        if (request.url.find("/Client/GetPlayerCombinedInfo") != std::string::npos)
            return ScriptedAnswer::Ok(
                R"({"code":200,"status":"OK","data":{"InfoResultPayload":{"AccountInfo":{"PlayFabId":"PLAYER1"}}}})");
        if (request.url.find("/Client/") != std::string::npos)
            return ScriptedAnswer::Ok(R"({"code":200,"status":"OK","data":{}})");
        return ScriptedAnswer::Ok("{}");
    });
    // Both callbacks set the flag, so a failed login ends the wait at once and shows up in the
    // IsUserLoggedIn check instead of using up all 600 frames.
    bool ended = false;
    account->LoginWithDeviceID(
        std::make_shared<LoginRequest>(LoginMethod::DeviceAccount),
        [&](const GameEnginePlayerAccountLoginResult&) { ended = true; },
        [&](const GameEnginePlayerAccountError&) { ended = true; });
    ASSERT_TRUE(harness.StepUntil([&] { return ended; }, 600));
    ASSERT_TRUE(account->IsUserLoggedIn());
    EXPECT_FALSE(connectivity->sessionExpired);
    // Had sessionExpired survived the login, it would take precedence over this flag and the
    // second report would name the session again.
    connectivity->syncPlayerAccountRequired = true;
    connectivity->MonitorConnectivity();
    const std::vector<Json> reports = LossReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0]["Reason"], "SessionExpired");
    EXPECT_EQ(reports[1]["Reason"], "SyncPlayerAccountRequired");
}

// No loss flag is set here, so the first answer comes from the missing login alone, and signing in
// is enough to turn it.
TEST_F(Connectivity, ShouldAbortAMatchWithoutALogin) {
    EXPECT_TRUE(connectivity->ShouldAbortGame());
    SignIn();
    EXPECT_FALSE(connectivity->ShouldAbortGame());
}

size_t VersionChecks(const engine::ScriptedHttpTransport& transport) {
    size_t count = 0;
    for (const engine::HttpRequest& request : transport.Requests())
        if (request.url.find("ValidateServerVersion") != std::string::npos) ++count;
    return count;
}

// With a delay of 5, the opening at 0 seconds only starts the countdown and the one after about 4
// seconds is too early. The next, a little past 5 seconds, sends the check. The call right after
// it sends nothing, so a check also starts the countdown again.
TEST_F(Connectivity, TheServerVersionIsCheckedAtMostOncePerItsDelayWhenTheMainMenuOpens) {
    SignIn();
    account->titleData->GameSettings_->ServerVersion = 7;
    account->titleData->GameSettings_->ServerVersionDelay = 5;
    connectivity->CheckServerVersion();
    harness.StepFrames(3);
    EXPECT_EQ(VersionChecks(*transport), 0u) << "the first opening starts the countdown";
    harness.Advance(4.0f);
    connectivity->CheckServerVersion();
    EXPECT_EQ(VersionChecks(*transport), 0u);
    harness.Advance(1.1f);
    connectivity->CheckServerVersion();
    connectivity->CheckServerVersion();
    harness.StepFrames(3);
    ASSERT_EQ(VersionChecks(*transport), 1u);
    EXPECT_EQ(Argument(transport->Requests().size() - 1)["ServerVersion"], 7);
}

// The delay stays as the fresh settings from SetUp have it. The openings lie a second apart, so a
// zero taken as "due at once" would show up as a request by the second or third.
TEST_F(Connectivity, ADelayOfZeroSwitchesTheServerVersionCheckOff) {
    SignIn();
    for (int i = 0; i < 3; ++i) {
        connectivity->CheckServerVersion();
        harness.Advance(1.0f);
    }
    EXPECT_EQ(VersionChecks(*transport), 0u);
}

TEST_F(Connectivity, PingsKeepTheLastFiveAndCountALostOneAs9999) {
    GameSettingsPingMonitor monitor;
    monitor.Enabled = true;
    monitor.Host = "127.0.0.1";
    monitor.Timeout = 0.5f;
    monitor.DelayBetweenPings = 0.2f;
    account->titleData->GameSettings_->PingMonitor = monitor;
    // SetUp handed the settings over before the monitor was filled in, so they are handed over
    // again.
    GameSettings::SetLoaded(account->titleData->GameSettings_);
    const GameEngineInternetReachability* reachability = GameEngineInternetReachability::Instance();
    engine::Net::SetPingAnswer(25);
    harness.Advance(5.0f);
    // Five seconds with 0.2 between pings leave room for far more than five, so a list of exactly
    // five shows that older ones are dropped.
    EXPECT_EQ(reachability->listPings, (std::vector<int32_t>(5, 25)));
    // While the internet is not reachable no ping answers.
    Reachable(false);
    // A lost ping takes the timeout of 0.5 plus the delay of 0.2, so 1.5 seconds hold about two of
    // them. Only the newest entry is therefore compared.
    harness.Advance(1.5f);
    ASSERT_EQ(reachability->listPings.size(), 5u);
    EXPECT_EQ(reachability->listPings.back(), GameEngineInternetReachability::kLostPing);
}

// An answer is ready, and a lost ping would still leave its 9999 in the list, so an empty list
// means that nothing was recorded at all.
TEST_F(Connectivity, WithoutThePingMonitorNoPingIsKept) {
    engine::Net::SetPingAnswer(25);
    harness.Advance(5.0f);
    EXPECT_TRUE(GameEngineInternetReachability::Instance()->listPings.empty());
}

// The round trip of 0.1234 is cut to 0.12, and 6 hits out of 8 requests give 75.00%. The two zeros
// after 8/6/2 belong to counters that this reply leaves unset.
TEST(ServerMonitor, TheStatisticsLineHasTwoDecimalsWithAPoint) {
    ServerStatsReply reply;
    reply.OccupiedThreads = 3;
    reply.AvailableWorkerThreads = 32;
    reply.availableIO = 5;
    reply.maxIO = 8;
    reply.entityTokenCacheRequest = 8;
    reply.entityTokenCacheHit = 6;
    reply.entityTokenCacheMiss = 2;
    reply.titleTokenRequests = 4;
    EXPECT_EQ(GameEngineServerMonitor::StatsLine(reply, 0.1234),
              "ServerStats: roundtrip 0.12, workers 3/32, io 5/8, cache 75.00% @ 8/6/2/0/0, tr 4");
}

// The build data with the build settings of another build type, in a folder that goes with the object.
class BuildOfType {
public:
    explicit BuildOfType(const std::string& buildType) {
        std::string pattern = (std::filesystem::temp_directory_path() / "courtrover-build-XXXXXX").string();
        // mkdtemp writes the final name over the X characters, so it needs the string's own
        // buffer. On failure root_ stays empty, which tells the destructor that there is no folder
        // to remove. ADD_FAILURE is used because a fatal assertion cannot return from a
        // constructor.
        if (mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a folder for the build data";
            return;
        }
        root_ = pattern;
        // Without options the copy takes the files directly in the folder and does not descend
        // into subfolders. The edit below then touches only the copy.
        std::filesystem::copy(engine::Resources::DataDirectory() / "resources", root_ / "resources");
        const std::filesystem::path file = root_ / "resources" / "GameEngineBuildSettings.json";
        Json settings = Json::parse(std::ifstream(file));
        settings["buildType"] = buildType;
        // The stream that read the file was a temporary and is closed by now, so truncating is
        // possible. This one is closed at the end of the statement too, before the engine is
        // pointed at the folder.
        std::ofstream(file, std::ios::trunc) << settings.dump();
        engine::Resources::SetDataDirectory(root_);
    }
    // The data directory is switched back first, so the engine no longer points at the folder
    // while it is deleted. The error_code overload keeps a failed removal from throwing out of the
    // destructor.
    ~BuildOfType() {
        engine::Resources::SetDataDirectory({});
        std::error_code ignored;
        if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
    }
    // A copy would delete the same folder a second time and switch the data directory back too
    // early.
    BuildOfType(const BuildOfType&) = delete;
    BuildOfType& operator=(const BuildOfType&) = delete;

private:
    std::filesystem::path root_;
};

struct MonitorCase {
    const char* buildType;
    size_t probes;
};

const MonitorCase kMonitors[] = {{"Development", 1}, {"Staging", 1}, {"Production", 0}};

// As a member, the build data is in place after the base fixture's constructor but before SetUp
// runs, and it is removed only after TearDown.
class ServerMonitorBuilds : public AccountFixture, public testing::WithParamInterface<MonitorCase> {
protected:
    // Before any frame reads the build settings.
    BuildOfType build{GetParam().buildType};
};

TEST_P(ServerMonitorBuilds, AProductionBuildNeverProbesTheBackEnd) {
    transport->SetResponder([](const engine::HttpRequest&) { return ScriptedAnswer::Ok("{}"); });
    SignIn();
    GameEngineServerMonitor::Instance()->ServerStats();
    GameEngineServerMonitor::Instance()->DeleteAccount();
    harness.StepFrames(3);
    size_t probes = 0;
    for (const engine::HttpRequest& request : transport->Requests())
        if (request.url.ends_with("/ServerStats") || request.url.ends_with("/DeleteAccount")) ++probes;
    // Two different probes are called, and the table gives the requests expected from each: 2 in
    // all for Development and Staging, 0 for Production.
    EXPECT_EQ(probes, 2 * GetParam().probes);
}

INSTANTIATE_TEST_SUITE_P(Table, ServerMonitorBuilds, testing::ValuesIn(kMonitors), testkit::CaseIndex());

}  // namespace
}  // namespace courtrover
