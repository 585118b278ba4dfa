#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace courtrover {

struct Achievement;

// The banner that slides down from the top of the menu screens when a mission or an achievement advances.
// It keeps the banners queued for it, oldest first.
class MissionProgressReminder : public engine::Component {
public:
    enum class ReminderKind : int32_t { Mission = 0, Achievement = 1 };

    // One queued banner: the progress it moves from and to, its target, its text and its badge.
    struct Reminder {
        ReminderKind kind = ReminderKind::Mission;
        int32_t prevValue = 0;
        int32_t value = 0;
        int32_t requestedValue = 0;
        std::string description;
        std::string badgeSprite;
    };

    // The badges of the achievement banners, by step name.
    static constexpr const char* kAchievementBadgeCollection = "AchievementIconBig/";

    std::vector<Reminder> reminders;

    // Queues the banner of an achievement, with its description and the big badge of its step.
    void AddReminder(const Achievement& achievement);
};

}  // namespace courtrover
