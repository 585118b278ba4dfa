#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// The player's record of one run of a community challenge (`CommunityChallengesUserData::Challenge`). It
// stands outside its owner so that it is complete, and default-constructible, where the owner holds it as an
// optional.
struct CommunityChallengeRun {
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

// The player's community challenges.
struct CommunityChallengesUserData {
    using Challenge = CommunityChallengeRun;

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
