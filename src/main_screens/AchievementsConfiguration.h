#pragma once

#include <optional>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "main_screens/Achievement.h"
#include "main_screens/AchievementCardPack.h"

namespace courtrover {

// The player's whole achievement state.
struct AchievementsConfiguration {
    std::vector<Achievement> Achievements;
    // Absent in an update that leaves the packs as they are.
    std::optional<std::vector<AchievementCardPack>> CardPacks;
};
ENGINE_RECORD(AchievementsConfiguration, Achievements, CardPacks);

}  // namespace courtrover
