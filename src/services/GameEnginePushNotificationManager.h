#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "framework/GameEngineSingleton.h"

namespace notifications {
class NotificationService;
}

namespace courtrover {

// One reminder the game wants shown while it is not running.
struct GameEnginePushNotification {
    // The app's display name.
    std::string Title;
    std::string Text;
    // From the moment the batch is handed over.
    int32_t FireInSeconds = 0;
};

// The device's local and push notifications: the app's channel, the batch of reminders the game collects
// and hands the platform at once (taking back everything earlier first, and at every start), and the
// device's messaging token registered with the back end.
class GameEnginePushNotificationManager : public GameEngineSingleton<GameEnginePushNotificationManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};
    static constexpr const char* kUserNameMarker = "#USERNAME#";
    static constexpr const char* kChannelId = "GameNotifications";
    // Reminders due sooner are not worth scheduling.
    static constexpr int32_t kMinimumSeconds = 10;

    // Collected for the next hand-over, in the order added.
    std::vector<GameEnginePushNotification> scheduledLocalPushNotifications;
    std::optional<std::string> tokenAndroid;

    // The device's notification service for every run (a device without one gets the local stand-in).
    static void SetService(std::shared_ptr<notifications::NotificationService> service);
    static notifications::NotificationService& Service();

    // Registers the channel, empties the batch and takes back every notification of the app.
    void Awake() override;

    void ClearScheduledLocalPushNotifications() { scheduledLocalPushNotifications.clear(); }
    // One of the texts at random, unless the delay is below 10 s or there are none; the player-name marker
    // becomes the player's Facebook name.
    const GameEnginePushNotification* AddScheduledLocalPushNotification(
        int32_t fireInSeconds, const std::vector<std::string>& texts);
    // The same, due at a UTC time (whole seconds from now, truncated toward zero).
    const GameEnginePushNotification* AddScheduledLocalPushNotification(
        engine::DateTime fireAt, const std::vector<std::string>& texts);
    // Takes back everything scheduled before and schedules the batch (by delay outside production builds).
    // The batch stays until the next rebuild clears it.
    void ScheduledLocalPushNotifications();
    void CancelLocalPushNotifications();
    void ScheduleLocalNotification(const GameEnginePushNotification& pushNotification);

    // Messaging is ready: the current token is asked for and every renewed one heard, each handed to
    // OnTokenReceived on the main thread.
    void FirebaseReady();
    // A messaging token arrived (at start or renewed): kept and registered.
    void OnTokenReceived(const std::string& token);
    // Registers the kept token while a player is signed in; answers are not awaited.
    void RegisterForPushNotification();
    // After each sign-in's upkeep: registers again.
    void RelinkPlayerAccount() { RegisterForPushNotification(); }
    static bool ArePushNotificationsAllowed() { return true; }

    // The text with the player-name marker replaced. Without a Facebook id every marker goes; otherwise
    // the name without its last word (the whole name when it is one word), ", ", and what follows the
    // marker with its first character lowered. What precedes the marker is kept.
    static std::string WithUserName(const std::string& text, const std::optional<std::string>& facebookId,
                                    const std::string& facebookFullName);

private:
    static void DebugLine(const std::string& line);
};

}  // namespace courtrover
