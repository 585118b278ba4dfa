#include "goals/MissionProgressReminder.h"

#include "main_screens/Achievement.h"
#include "main_screens/AchievementsManager.h"

namespace courtrover {

void MissionProgressReminder::AddReminder(const Achievement& achievement) {
    reminders.push_back(
        {ReminderKind::Achievement, achievement.PrevValue, achievement.Value, achievement.RequestedValue,
         AchievementsManager::GetAchievementDescription(achievement),
         kAchievementBadgeCollection + AchievementsManager::GetAchievementStepString(achievement)});
}

}  // namespace courtrover
