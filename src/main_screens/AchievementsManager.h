#pragma once

#include <optional>
#include <vector>

#include "framework/GameEngineSingleton.h"
#include "main_screens/AchievementsConfiguration.h"
#include "shop/CardPack.h"

namespace courtrover {

// The player's achievements.
class AchievementsManager : public GameEngineSingleton<AchievementsManager> {
public:
    static constexpr TemplateAttribute templateAttribute{};

    AchievementsConfiguration userConfiguration;

    // reset takes the configuration whole (the read-only data); otherwise it is a push of changed
    // achievements: each replaces the one with its UID or joins the list, and pushed packs replace the held.
    void UpdateAchievements(const AchievementsConfiguration& configuration, bool reset = false);

    bool HasCardPacks() const { return userConfiguration.CardPacks && !userConfiguration.CardPacks->empty(); }
    // A new list holding the same packs, for the pack-opening screen; none when there are none.
    std::optional<std::vector<CardPack>> GetPackOpenCardPacks() const {
        if (!HasCardPacks()) return std::nullopt;
        return std::vector<CardPack>(userConfiguration.CardPacks->begin(),
                                     userConfiguration.CardPacks->end());
    }
};

}  // namespace courtrover
