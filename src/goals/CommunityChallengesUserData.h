#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// The player's community challenges.
struct CommunityChallengesUserData {
    // The player's record of one run of a challenge.
    struct Challenge {
        std::string TitleID;
        // The title challenge's id, "_" and its iteration.
        std::string ID;
        bool Contributed = false;
        std::optional<bool> IsNew;
        std::vector<int32_t> RedeemedGradeIndexes;
        // The challenge's global statistic when it started and when it ended.
        std::optional<int64_t> StartValue;
        std::optional<int64_t> EndValue;
    };

    std::optional<Challenge> ActiveChallenge;
    // Asks the client to introduce the feature to the player.
    std::optional<bool> IntroduceFeature;
    // Reward packs won and not yet opened.
    std::vector<CardPack> CardPacks;
};
ENGINE_RECORD(CommunityChallengesUserData::Challenge, TitleID, ID, Contributed, IsNew, RedeemedGradeIndexes,
              StartValue, EndValue);
ENGINE_RECORD(CommunityChallengesUserData, ActiveChallenge, IntroduceFeature, CardPacks);

}  // namespace courtrover
