#pragma once

#include <string>

#include "engine/text/DateTime.h"

namespace notifications {

// A channel the app posts its notifications on; the platform shows its name and description in the
// device's settings.
struct Channel {
    std::string id;
    std::string name;
    std::string description;
    // The platform's scale; 3 is its default importance.
    int importance = 3;
};

// One notification for the platform to show at its fire time, whether the app runs or not.
struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string channelId;
    // The device's local time.
    engine::DateTime fireTime;
};

// The device's notification service: what an app needs of it is a channel, scheduling on it and taking back
// everything the app scheduled or showed. Each call answers whether the platform took it.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual bool RegisterChannel(const Channel& channel) = 0;
    virtual bool Schedule(const Notification& notification) = 0;
    virtual bool CancelAll() = 0;
};

}  // namespace notifications
