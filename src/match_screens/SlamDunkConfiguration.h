#pragma once

#include <cstdint>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// A prize of the slam-dunk game; its first content entry is what the prize panels show.
struct SlamDunkCardPack : CardPack {};
ENGINE_RECORD(SlamDunkCardPack, UID, DisplayName, SeasonId, Type, SuperType, SuperID, SubType, ItemInstanceID,
              Tier, SkipOpen, Context, Content);

struct SlamDunkPrize {
    SlamDunkCardPack CardPack;
};
ENGINE_RECORD(SlamDunkPrize, CardPack);

// One prize slot: a prize per prize variant, and the dunks one attempt must land to win it.
struct SlamDunkSlotPrize {
    std::vector<SlamDunkPrize> Prizes;
    int32_t DunksRequired = 0;
};
ENGINE_RECORD(SlamDunkSlotPrize, Prizes, DunksRequired);

// One prize table: slots 0 (lowest), 1 and 2 (top).
struct SlamDunkPrizeConfiguration {
    std::vector<SlamDunkSlotPrize> SlotPrizes;
};
ENGINE_RECORD(SlamDunkPrizeConfiguration, SlotPrizes);

// Entry 0 the normal table, entry 1 the golden one.
struct SlamDunkTier {
    std::vector<SlamDunkPrizeConfiguration> PrizeConfiguration;
};
ENGINE_RECORD(SlamDunkTier, PrizeConfiguration);

// The slam-dunk prizes; only the first tier is read.
struct SlamDunkConfiguration {
    std::vector<SlamDunkTier> Tiers;
};
ENGINE_RECORD(SlamDunkConfiguration, Tiers);

// The meter of one difficulty: the marker's speed factor and the range the green zone's size is drawn from.
struct SlamDunkDifficultyValues {
    float ShotMeterSpeed = 0;
    float GreenZonePercentFrom = 0;
    float GreenZonePercentTo = 0;
};
ENGINE_RECORD(SlamDunkDifficultyValues, ShotMeterSpeed, GreenZonePercentFrom, GreenZonePercentTo);

// The meters of the five difficulties, easy to extreme.
struct SlamDunkDifficulty {
    std::vector<SlamDunkDifficultyValues> Difficulty;
};
ENGINE_RECORD(SlamDunkDifficulty, Difficulty);

}  // namespace courtrover
