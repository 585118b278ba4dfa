#include "main_screens/AchievementsManager.h"

#include "framework/ListMerge.h"

namespace courtrover {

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
