#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

struct PlayerAccountTitleDataAchievementReward {
    // A currency code.
    std::string Currency;
    int32_t Amount = 0;
};
ENGINE_RECORD(PlayerAccountTitleDataAchievementReward, Currency, Amount);

// One achievement on offer, with the target of each of its levels.
struct PlayerAccountTitleDataAchievement {
    std::string Type;
    std::string SubType;
    std::string Description;
    // The description for a target of one.
    std::string DescriptionOne;
    // A stadium id.
    std::string Stadium;
    std::vector<int32_t> Values;
    // The lowest game version that offers it; empty for every version.
    std::string MinVersion;
    // The reward of each step; absent, the record's default rewards apply.
    std::optional<std::vector<PlayerAccountTitleDataAchievementReward>> Rewards;

    // True unless the build's game version is lower than MinVersion (or cannot be compared with it).
    bool IsEligible() const;
};
ENGINE_RECORD(PlayerAccountTitleDataAchievement, Type, SubType, Description, DescriptionOne, Stadium, Values,
              MinVersion, Rewards);

// The title data "Achievements".
struct PlayerAccountTitleDataAchievements {
    // In the order the achievements are shown.
    std::vector<PlayerAccountTitleDataAchievement> Achievements;
    // The rewards by step of every achievement without rewards of its own.
    std::vector<PlayerAccountTitleDataAchievementReward> Rewards;
};
ENGINE_RECORD(PlayerAccountTitleDataAchievements, Achievements, Rewards);

}  // namespace courtrover
