// The device's messaging token against the local back end: one that arrives before the sign-in waits for
// it and is registered by the sign-in's upkeep; one that messaging renews is registered at once.

#include <gtest/gtest.h>

#include <memory>

#include "GameAgainstBackend.h"
#include "sdk/firebase/LocalFirebaseSdk.h"
#include "services/GameEngineFirebase.h"
#include "services/GameEnginePushNotificationManager.h"

namespace e2e {
namespace {

using courtrover::GameEnginePushNotificationManager;

class PushNotifications : public GameAgainstBackend {
protected:
    void SetUp() override {
        GameAgainstBackend::SetUp();
        courtrover::GameEngineFirebase::SetSdk(messaging);
    }
    void TearDown() override {
        messaging->WaitIdle();
        courtrover::GameEngineFirebase::SetSdk(nullptr);
        GameAgainstBackend::TearDown();
    }

    std::shared_ptr<firebase::LocalFirebaseSdk> messaging = std::make_shared<firebase::LocalFirebaseSdk>();
    std::string StoredToken() { return ReadOnly("PushNotificationRegistration").value("DeviceToken", ""); }
};

TEST_F(PushNotifications, ATokenBeforeTheSignInIsRegisteredAfterItAndARenewedOneAtOnce) {
    GameEnginePushNotificationManager* push = GameEnginePushNotificationManager::Instance();
    push->OnTokenReceived("");
    EXPECT_FALSE(push->tokenAndroid) << "an empty token is no token";
    // Messaging hands the same token to whoever asks once it is ready, after the sign-in.
    messaging->RenewToken("token-before-sign-in");
    push->OnTokenReceived("token-before-sign-in");
    EXPECT_EQ(push->tokenAndroid, "token-before-sign-in");

    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    ASSERT_TRUE(FramesUntil([&] { return StoredToken() == "token-before-sign-in"; }))
        << "the sign-in's upkeep registers the kept token";

    messaging->RenewToken("token-renewed");
    ASSERT_TRUE(FramesUntil([&] { return StoredToken() == "token-renewed"; }));
}

}  // namespace
}  // namespace e2e
