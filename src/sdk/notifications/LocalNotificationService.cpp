/*
 * Keeps channels and notifications in lists and works out what has fired by comparing fire times
 * with the clock at each query. No timer runs and nothing moves between lists, so a notification
 * stays in scheduled_ until CancelAll.
 */
#include "sdk/notifications/LocalNotificationService.h"

#include <algorithm>
#include <utility>

#include "engine/core/Time.h"

namespace notifications {

LocalNotificationService::LocalNotificationService(Clock localNow) : localNow_(std::move(localNow)) {
    if (!localNow_) localNow_ = [] { return engine::Time::Now(); };
}

bool LocalNotificationService::RegisterChannel(const Channel& channel) {
    if (failRegisterChannel || channel.id.empty()) return false;
    // Registering a known id replaces the channel and moves it to the end, so ids stay unique.
    std::erase_if(channels_, [&](const Channel& known) { return known.id == channel.id; });
    channels_.push_back(channel);
    return true;
}

bool LocalNotificationService::Schedule(const Notification& notification) {
    const bool known = std::any_of(channels_.begin(), channels_.end(), [&](const Channel& channel) {
        return channel.id == notification.channelId;
    });
    if (failSchedule || !known) return false;
    scheduled_.push_back(notification);
    return true;
}

bool LocalNotificationService::CancelAll() {
    // A scripted failure leaves both the list and the cancel count as they were.
    if (failCancel) return false;
    ++cancels_;
    scheduled_.clear();
    return true;
}

std::vector<Notification> LocalNotificationService::Pending() const {
    return Partition(false);
}

std::vector<Notification> LocalNotificationService::Fired() const {
    return Partition(true);
}

std::vector<Notification> LocalNotificationService::Partition(bool fired) const {
    // One clock reading serves the whole pass, so all entries are judged at the same moment. One
    // due at exactly 12:00 counts as fired at 12:00, not pending.
    const engine::DateTime now = localNow_();
    std::vector<Notification> part;
    for (const Notification& notification : scheduled_)
        if ((notification.fireTime <= now) == fired) part.push_back(notification);
    return part;
}

}  // namespace notifications
