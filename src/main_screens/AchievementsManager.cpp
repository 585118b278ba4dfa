#include "main_screens/AchievementsManager.h"

#include <algorithm>

#include "framework/ListMerge.h"

namespace courtrover {

int32_t AchievementsManager::CountRedeemableAndUnseenAchievements() const {
    return static_cast<int32_t>(
        std::count_if(userConfiguration.Achievements.begin(), userConfiguration.Achievements.end(),
                      [](const Achievement& achievement) {
                          return !achievement.Finalized && achievement.Value >= achievement.RequestedValue;
                      }));
}

void AchievementsManager::UpdateAchievements(const AchievementsConfiguration& configuration, bool reset) {
    if (reset) {
        userConfiguration = configuration;
        return;
    }
    auto& held = userConfiguration.Achievements;
    for (const Achievement& pushed : configuration.Achievements)
        ReplaceSame(held, pushed, &Achievement::UID, WhenMissing::Append);
    if (configuration.CardPacks) userConfiguration.CardPacks = configuration.CardPacks;
}

}  // namespace courtrover
