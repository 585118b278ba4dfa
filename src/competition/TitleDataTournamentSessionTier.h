#pragma once

#include <cstdint>
#include <optional>

#include "engine/data/JsonRecord.h"
#include "shop/CurrencyPrice.h"

namespace courtrover {

// A session tier's tournament fees and leader points, for definitions that take them from the tier. The key
// is "LeaderPoints" here and "Leaderpoints" in a definition, as the title data spells them.
struct TitleDataTournamentSessionTier {
    std::optional<CurrencyPrice> EntryFee;
    std::optional<CurrencyPrice> EntryFeeSecondChance;
    std::optional<int32_t> LeaderPoints;
    std::optional<int32_t> LeaderpointsSecondChance;
};
ENGINE_RECORD(TitleDataTournamentSessionTier, EntryFee, EntryFeeSecondChance, LeaderPoints,
              LeaderpointsSecondChance);

}  // namespace courtrover
