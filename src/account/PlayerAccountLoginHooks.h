#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonFwd.h"
#include "engine/data/OrderedMap.h"

namespace courtrover {

// What the login reaches of the layers above the account: the match's saved state, the simulated
// opponents' pictures, the managers that keep per-player state, the push-notification service and the
// screens. The game's composition root fills them once at start-up (game::WireLogin); an empty one means
// the feature is not there, and the login goes on without it.
struct PlayerAccountLoginHooks {
    using UserDataTexts = engine::OrderedMap<std::string, std::string>;
    using UserDataReceiver = std::function<void(const std::optional<UserDataTexts>& userData,
                                                const std::optional<UserDataTexts>& userReadOnlyData)>;

    // The running match's state kept in the local save, read without taking it out, and taking it out.
    std::function<std::optional<engine::Json>()> localGameState;
    std::function<void()> clearLocalGameState;
    // How many profile pictures of that gender ("Male", "Female") the build's simulated opponents have.
    std::function<int32_t(const std::string& gender)> userPicsCount;
    // The managers that keep the local player's state, in the order they hear each delivery of user data.
    std::vector<UserDataReceiver> userDataReceivers;
    // Registers the device's push token with the back end again for the current account.
    std::function<void()> relinkPushNotifications;
    // Rebuilds the local notification schedule.
    std::function<void()> rescheduleLocalNotifications;
    // Clears the Facebook bridge's note that the player cancelled a Facebook login in this run.
    std::function<void()> resetFacebookCancelState;
    // Whether the soft login expiry counts on the screen shown now: a menu manager with a current screen,
    // and no screen along its chain of previous screens that ignores the expiry.
    std::function<bool()> loginExpiryCountsOnScreen;

    static PlayerAccountLoginHooks& Current();
    // Everything empty again (tests).
    static void Reset();
};

}  // namespace courtrover
