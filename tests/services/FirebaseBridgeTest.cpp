// The crash-reporting and messaging bridge: readiness comes from the platform's worker thread and is heard on
// the main thread; unavailable services stay off for the run and ask for no token.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "account/AccountFixture.h"
#include "framework/MainThreadDispatcher.h"
#include "kit/EngineHarness.h"
#include "kit/LogCapture.h"
#include "sdk/firebase/LocalFirebaseSdk.h"
#include "services/GameEngineFirebase.h"
#include "services/GameEnginePushNotificationManager.h"

namespace {

using courtrover::GameEngineFirebase;
using courtrover::GameEnginePushNotificationManager;

class FirebaseBridge : public testing::Test {
protected:
    void SetUp() override {
        Tallpine::Core::MainThreadDispatcher::Instance().SetMainThread();
        GameEngineFirebase::SetSdk(sdk);
        bridge = GameEngineFirebase::Instance();
        bridge->AddOnInitialized([this] {
            heardOn.push_back(std::this_thread::get_id());
            readyWhenHeard = bridge->isInitialized;
        });
    }
    void TearDown() override {
        sdk->WaitIdle();
        GameEngineFirebase::SetSdk(nullptr);
    }
    // What the platform's workers finished reaches the main thread at its next frame.
    void Settle() {
        sdk->WaitIdle();
        Tallpine::Core::MainThreadDispatcher::Instance().Update();
    }

    testkit::EngineHarness harness;
    std::shared_ptr<firebase::LocalFirebaseSdk> sdk = std::make_shared<firebase::LocalFirebaseSdk>();
    GameEngineFirebase* bridge = nullptr;
    std::vector<std::thread::id> heardOn;
    bool readyWhenHeard = false;
};

TEST_F(FirebaseBridge, ReadinessFromTheWorkerIsHeardOnceOnTheMainThreadAndBringsTheToken) {
    bridge->Init();
    sdk->WaitIdle();
    // The worker has answered; nothing is told before the main thread's frame.
    EXPECT_TRUE(heardOn.empty());
    EXPECT_FALSE(bridge->isInitialized);

    Settle();
    ASSERT_EQ(heardOn, std::vector<std::thread::id>{std::this_thread::get_id()});
    EXPECT_TRUE(readyWhenHeard);
    // The token request's answer arrives from another worker, and is kept on the main thread.
    Settle();
    EXPECT_EQ(GameEnginePushNotificationManager::Instance()->tokenAndroid, sdk->Token());
    EXPECT_EQ(sdk->TokenRequests(), 1);

    // A later start finds the services ready: no new check, no second notice.
    bridge->Init();
    Settle();
    EXPECT_EQ(sdk->DependencyChecks(), 1);
    EXPECT_EQ(heardOn.size(), 1u);

    sdk->RenewToken("renewed-token");
    Settle();
    EXPECT_EQ(GameEnginePushNotificationManager::Instance()->tokenAndroid, "renewed-token");
}

TEST_F(FirebaseBridge, UnavailableServicesStayOffAndAskForNoToken) {
    sdk->status = firebase::DependencyStatus::UnavailableMissing;
    bridge->Init();
    Settle();
    Settle();
    EXPECT_TRUE(heardOn.empty());
    EXPECT_FALSE(bridge->isInitialized);
    EXPECT_EQ(sdk->TokenRequests(), 0);
    EXPECT_EQ(GameEnginePushNotificationManager::Instance()->tokenAndroid, std::nullopt);
    // Crash reports carry nothing through a bridge that never started.
    bridge->SetUserID("PLAYER1");
    bridge->SetCustomKey("LastStartedMatchMode", "1vs1");
    EXPECT_EQ(sdk->UserId(), "");
    EXPECT_TRUE(sdk->CustomKeys().empty());
    // The next login tries again.
    bridge->Init();
    Settle();
    EXPECT_EQ(sdk->DependencyChecks(), 2);
}

TEST_F(FirebaseBridge, CrashReportValuesCountOnlyOnceTheServicesAreReady) {
    // The first login of a run comes before readiness.
    bridge->SetUserID("FIRST");
    bridge->Init();
    Settle();
    EXPECT_EQ(sdk->UserId(), "");
    bridge->SetUserID("PLAYER1");
    bridge->SetCustomKey("LastStartedMatchMode", "Tournament");
    EXPECT_EQ(sdk->UserId(), "PLAYER1");
    EXPECT_EQ(sdk->CustomKeys(),
              (std::map<std::string, std::string>{{"LastStartedMatchMode", "Tournament"}}));
}

TEST_F(FirebaseBridge, ACheckThatCannotStartIsLoggedAndLeavesTheServicesOff) {
    sdk->failToStartCheck = true;
    testkit::LogCapture log;
    bridge->Init();
    Settle();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "GameEngineFirebase: Failed to initialize firebase"));
    EXPECT_FALSE(bridge->isInitialized);
    EXPECT_TRUE(heardOn.empty());
}

TEST_F(FirebaseBridge, AListenerRemovedBeforeReadinessIsNotCalled) {
    int removedCalls = 0;
    const auto id = bridge->AddOnInitialized([&] { ++removedCalls; });
    // Subscribing and leaving may happen on any thread.
    std::thread([&] { bridge->RemoveOnInitialized(id); }).join();
    bridge->Init();
    Settle();
    EXPECT_EQ(removedCalls, 0);
    EXPECT_EQ(heardOn.size(), 1u);
}

}  // namespace

namespace {

// Every login puts the player's id into the crash reports, once they are ready.
class FirebaseBridgeLogins : public accounttest::AccountFixture {
protected:
    void TearDown() override {
        sdk->WaitIdle();
        GameEngineFirebase::SetSdk(nullptr);
        AccountFixture::TearDown();
    }
    std::shared_ptr<firebase::LocalFirebaseSdk> sdk = std::make_shared<firebase::LocalFirebaseSdk>();
};

TEST_F(FirebaseBridgeLogins, TheFirstLoginComesBeforeReadinessAndLaterOnesSetTheUserId) {
    Tallpine::Core::MainThreadDispatcher::Instance().SetMainThread();
    GameEngineFirebase::SetSdk(sdk);
    GameEngineFirebase* bridge = GameEngineFirebase::Instance();
    SignIn();
    ASSERT_FALSE(account->userProfile.userPlayerAccountID.empty());
    // The sign-in's end as the login road tells it.
    account->OnPlayerLogin({});
    EXPECT_EQ(sdk->UserId(), "");

    bridge->Init();
    sdk->WaitIdle();
    Tallpine::Core::MainThreadDispatcher::Instance().Update();
    ASSERT_TRUE(bridge->isInitialized);
    account->OnPlayerLogin(
        courtrover::GameEnginePlayerAccountLoginResult(courtrover::GameEnginePlayerAccountError{}));
    EXPECT_EQ(sdk->UserId(), "");
    account->OnPlayerLogin({});
    EXPECT_EQ(sdk->UserId(), account->userProfile.userPlayerAccountID);
}

}  // namespace
