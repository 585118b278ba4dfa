#pragma once

#include <functional>
#include <vector>

#include "sdk/notifications/NotificationService.h"

namespace notifications {

// The notification service of a device without one: it keeps the channels and the scheduled notifications,
// and reads which have fired from the device's local clock (the engine's unless given). Tests make any call
// fail.
class LocalNotificationService final : public NotificationService {
public:
    using Clock = std::function<engine::DateTime()>;
    explicit LocalNotificationService(Clock localNow = {});

    bool RegisterChannel(const Channel& channel) override;
    // Refused on a channel that was never registered, as the platform drops such a notification.
    bool Schedule(const Notification& notification) override;
    bool CancelAll() override;

    const std::vector<Channel>& Channels() const { return channels_; }
    // Scheduled and not yet due, in the order scheduled.
    std::vector<Notification> Pending() const;
    // Due, and shown until they are cancelled.
    std::vector<Notification> Fired() const;
    int CancelCount() const { return cancels_; }

    bool failRegisterChannel = false;
    bool failSchedule = false;
    bool failCancel = false;

private:
    std::vector<Notification> Partition(bool fired) const;

    Clock localNow_;
    std::vector<Channel> channels_;
    std::vector<Notification> scheduled_;
    int cancels_ = 0;
};

}  // namespace notifications
