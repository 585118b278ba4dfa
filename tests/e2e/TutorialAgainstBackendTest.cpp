// The tutorial progress against the local back end over loopback: what a completed step sends with
// "TutorialUpdate", how often, and what the next login brings back.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "LocalBackendClient.h"
#include "ReceivedCalls.h"
#include "account/PlayerAccount.h"
#include "analytics/GameEngineAnalytics.h"
#include "backend/BackendServer.h"
#include "backend/FunctionRegistry.h"
#include "engine/data/Json.h"
#include "kit/EngineHarness.h"
#include "match_presentation/TutorialManager.h"

namespace backend = courtrover::backend;
using courtrover::GameEngineAnalytics;
using courtrover::PlayerAccount;
using courtrover::TutorialManager;
using engine::Json;

namespace {

using Steps = std::vector<std::string>;

// Runs the tutorial manager against a back end started for each test and compares three things:
// the "TutorialUpdate" calls received, the analytics events reported and the steps the manager
// holds. SetUp has a fixed order: the server starts, the recorder is attached to its functions,
// and only then is the account pointed at its address and signed in. The tests then complete steps
// and step frames until the calls have arrived, since saves are answered while frames run.
class TutorialAgainstBackend : public testing::Test {
protected:
    void SetUp() override {
        backend::BackendOptions options;
        options.clock = serverClock;
        options.titleId = e2e::kTitleId;
        std::string error;
        server = backend::BackendServer::Start(options, &error);
        ASSERT_TRUE(server) << error;
        ASSERT_NO_FATAL_FAILURE(received.Record(server->Functions(), {"TutorialUpdate"}));
        account = PlayerAccount::Instance();
        e2e::PointAccountAt(*account, server->BaseUrl(), 5);
        e2e::SignInWithDevice(*account, "tutorial-device", [this](const std::function<bool()>& condition) {
            return FramesUntil(condition);
        });
    }

    bool FramesUntil(const std::function<bool()>& condition) {
        return e2e::FramesUntil(harness, condition, std::chrono::seconds(10), std::chrono::milliseconds(1));
    }
    std::vector<Json> Sent() const { return received.Of("TutorialUpdate"); }
    // Waits for the saves so far to be answered, and a few frames more for any that should not come.
    std::vector<Json> SentAfterSaves(size_t expected) {
        // The expected number is only a lower bound, so callers must still check the size: with 1
        // expected and a second call 100 ms later, two calls are returned and the caller's size
        // check fails.
        EXPECT_TRUE(FramesUntil([&] { return Sent().size() >= expected; }));
        // The condition is never true, so the whole 300 ms pass and a surplus call has time to
        // arrive.
        e2e::FramesUntil(
            harness, [] { return false; }, std::chrono::milliseconds(300), std::chrono::milliseconds(1));
        return Sent();
    }
    // A whole login of this device's own account.
    void Login(bool createAccount) {
        bool loggedIn = false;
        auto request = std::make_shared<courtrover::LoginRequest>(courtrover::LoginMethod::DeviceAccount);
        request->createAccountIfNotExists = createAccount;
        request->isNewLoginSession = true;
        // An error is noted as a failure but leaves loggedIn false, so the wait below runs to its
        // ten-second limit before it gives up.
        account->LoginFlow(
            request, [&](const courtrover::GameEnginePlayerAccountLoginResult&) { loggedIn = true; },
            [&](const courtrover::GameEnginePlayerAccountError& error) {
                ADD_FAILURE() << error.errorMessage;
            });
        ASSERT_TRUE(FramesUntil([&] { return loggedIn; }));
    }
    // Builds the exact text a save carries; the comparison is of strings, so the order of the
    // steps counts.
    static std::string Progress(const Steps& steps) { return Json{{"StepsCompleted", steps}}.dump(); }
    std::vector<std::string>& Events() { return GameEngineAnalytics::Instance()->reportedEvents; }

    std::shared_ptr<backend::ManualClock> serverClock = std::make_shared<backend::ManualClock>();
    // Members are destroyed in reverse order: the harness goes first, then the server, and the
    // recorder attached to the server's functions outlives both.
    e2e::ReceivedCalls received;
    std::unique_ptr<backend::BackendServer> server;
    testkit::EngineHarness harness;
    PlayerAccount* account = nullptr;
    TutorialManager& manager = *TutorialManager::Instance();
};

TEST_F(TutorialAgainstBackend, AStepCompletedTwiceIsReportedAndSavedOnce) {
    manager.CompleteStep("GameTutorial");
    manager.CompleteStep("GameTutorial");
    const std::vector<Json> calls = SentAfterSaves(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(Events(), Steps{"TutorialStepCompleted GameTutorial"});
    const Json& argument = calls[0];
    ASSERT_TRUE(argument["Tutorial"].is_string()) << "the record travels as its JSON text";
    EXPECT_EQ(argument["Tutorial"].get<std::string>(), R"({"StepsCompleted":["GameTutorial"]})");
    // Only the presence of these fields is checked, not their values.
    for (const char* key : {"Platform", "GameVersion", "LoginSessionUID", "ExecuteID", "Iteration"})
        EXPECT_TRUE(argument.contains(key)) << key;
}

TEST_F(TutorialAgainstBackend, ThreeStepsOfWhichOneIsNewSaveTheWholeListOnceAndTheNextLoginBringsItBack) {
    Login(true);
    // MarkStepComplete puts a step in the list without reporting or saving it: the single call and
    // single event expected below leave no room for these two.
    manager.MarkStepComplete("FirstMatch");
    manager.MarkStepComplete("OpenLeaderboard");
    // Two of the three steps are already held, so only UpgradePlayer counts as new. It joins the
    // end of the list, which is why the saved order differs from the order given here.
    manager.CompleteSteps({"FirstMatch", "UpgradePlayer", "OpenLeaderboard"});
    const std::vector<Json> calls = SentAfterSaves(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(Events(), Steps{"TutorialStepCompleted UpgradePlayer"});
    EXPECT_EQ(calls[0]["Tutorial"], Progress({"FirstMatch", "OpenLeaderboard", "UpgradePlayer"}));

    // The device signs in again: the account's reset empties the list, the login's record fills it.
    Login(false);
    EXPECT_EQ(manager.tutorial.StepsCompleted, (Steps{"FirstMatch", "OpenLeaderboard", "UpgradePlayer"}));
    EXPECT_EQ(Events().size(), 1u) << "the login's steps are not reported again";
}

TEST_F(TutorialAgainstBackend, AFailedSaveKeepsTheStepAndTheNextSaveSendsTheWholeList) {
    backend::Misbehaviour misbehaviour;
    misbehaviour.failStatus = 500;
    misbehaviour.failTimes = 100;
    server->Misbehave("TutorialUpdate", misbehaviour);
    manager.CompleteStep("TeamManagerEnter");
    // These frames run while the function still fails, so that the first save meets the failure
    // before the good behaviour returns.
    harness.StepFrames(30);
    server->Behave("TutorialUpdate");
    manager.CompleteStep("UpgradePlayer");
    // A retry of the failed save may still reach the back end after the second one: the order of the
    // two is not fixed, only that the whole list is sent.
    ASSERT_TRUE(FramesUntil([&] {
        const std::vector<Json> calls = Sent();
        // Any call with the full list will do; checking the last call or the number of calls would
        // depend on when a retry lands.
        return std::any_of(calls.begin(), calls.end(), [](const Json& call) {
            return call["Tutorial"] == Progress({"TeamManagerEnter", "UpgradePlayer"});
        });
    }));
    // The failed save did not take the first step back out of the manager's list.
    EXPECT_EQ(manager.tutorial.StepsCompleted, (Steps{"TeamManagerEnter", "UpgradePlayer"}));
}

}  // namespace
