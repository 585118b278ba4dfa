#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/GameEngineSingleton.h"

namespace courtrover {

// The device's local and push notifications: the queue of local notifications the game builds, what it
// handed the system last, and the device's push registration with the back end.
class GameEnginePushNotificationManager : public GameEngineSingleton<GameEnginePushNotificationManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kUserNameMarker = "#USERNAME#";
    // Notifications due sooner are not worth scheduling.
    static constexpr int32_t kMinimumSeconds = 10;

    struct Notification {
        int32_t fireInSeconds = 0;
        std::string text;
    };

    std::vector<Notification> localNotifications;
    // What the system holds, as the last scheduling handed it over.
    std::vector<Notification> scheduledNotifications;
    int32_t relinks = 0;

    // One of the texts at random, unless the delay is below 10 s or there are none; a leading marker becomes
    // the player's Facebook first name and ", " (or goes away without Facebook).
    void AddScheduledLocalPushNotification(int32_t fireInSeconds, const std::vector<std::string>& texts);
    void ClearScheduledLocalPushNotifications() { localNotifications.clear(); }
    // Cancels what was scheduled before and schedules the queue (by delay outside production builds).
    void ScheduledLocalPushNotifications();
    void RelinkPlayerAccount() { ++relinks; }

    // The text with its marker replaced by the name: all but its last word, ", ", and the next letter in
    // lower case; the marker removed without a name.
    static std::string WithUserName(const std::string& text, const std::optional<std::string>& facebookName);
};

}  // namespace courtrover
