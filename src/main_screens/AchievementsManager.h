#pragma once

#include "framework/GameEngineSingleton.h"
#include "main_screens/AchievementsConfiguration.h"

namespace courtrover {

// The player's achievements.
class AchievementsManager : public GameEngineSingleton<AchievementsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    AchievementsConfiguration userConfiguration;

    // reset takes the configuration whole (the read-only data); otherwise it is a push of changed
    // achievements: each replaces the one with its UID or joins the list, and pushed packs replace the held.
    void UpdateAchievements(const AchievementsConfiguration& configuration, bool reset = false);
    // The achievements whose step is reached and not yet redeemed: the number on the achievement badges.
    int32_t CountRedeemableAndUnseenAchievements() const;
};

}  // namespace courtrover
