// The device's messaging token against the local back end: one that arrives before the sign-in waits for
// it and is registered by the sign-in's upkeep; a renewed one is registered at once.

#include <gtest/gtest.h>

#include "GameAgainstBackend.h"
#include "services/GameEnginePushNotificationManager.h"

namespace e2e {
namespace {

using courtrover::GameEnginePushNotificationManager;

class PushNotifications : public GameAgainstBackend {
protected:
    std::string StoredToken() { return ReadOnly("PushNotificationRegistration").value("DeviceToken", ""); }
};

TEST_F(PushNotifications, ATokenBeforeTheSignInIsRegisteredAfterItAndARenewedOneAtOnce) {
    GameEnginePushNotificationManager* push = GameEnginePushNotificationManager::Instance();
    push->OnTokenReceived("");
    EXPECT_FALSE(push->tokenAndroid) << "an empty token is no token";
    push->OnTokenReceived("token-before-sign-in");
    EXPECT_EQ(push->tokenAndroid, "token-before-sign-in");

    ASSERT_NO_FATAL_FAILURE(NewGuestPastPolicy());
    ASSERT_TRUE(FramesUntil([&] { return StoredToken() == "token-before-sign-in"; }))
        << "the sign-in's upkeep registers the kept token";

    push->OnTokenReceived("token-renewed");
    ASSERT_TRUE(FramesUntil([&] { return StoredToken() == "token-renewed"; }));
}

}  // namespace
}  // namespace e2e
