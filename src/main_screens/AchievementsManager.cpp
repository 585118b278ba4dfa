#include "main_screens/AchievementsManager.h"

#include <algorithm>

namespace courtrover {

void AchievementsManager::UpdateAchievements(const AchievementsConfiguration& configuration, bool reset) {
    if (reset) {
        userConfiguration = configuration;
        return;
    }
    auto& held = userConfiguration.Achievements;
    for (const Achievement& pushed : configuration.Achievements) {
        const auto same = std::find_if(held.begin(), held.end(), [&](const Achievement& achievement) {
            return achievement.UID == pushed.UID;
        });
        if (same != held.end())
            *same = pushed;
        else
            held.push_back(pushed);
    }
    if (configuration.CardPacks) userConfiguration.CardPacks = configuration.CardPacks;
}

}  // namespace courtrover
