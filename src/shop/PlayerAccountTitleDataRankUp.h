#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "shop/CardPackContent.h"

namespace courtrover {

// The title data "RankUpCardPacks": the prizes of reaching a rank, as the profile previews them.
struct PlayerAccountTitleDataRankUp {
    static constexpr const char* kKey = "RankUpCardPacks";

    struct RankUpDefinition {
        // One rank, or several.
        std::optional<int32_t> Rank;
        std::optional<std::vector<int32_t>> Ranks;
        std::vector<CardPackContent> Content;
    };
    struct CoinDefinition {
        std::optional<std::vector<int32_t>> Ranks;
        int32_t Amount = 0;
    };
    // Coins for the ranks of players in one remote-experiment segment.
    struct CoinSegmentDefinition {
        std::string Segment;
        std::string SegmentValue;
        std::optional<std::vector<CoinDefinition>> Definitions;
    };

    std::vector<RankUpDefinition> Definitions;
    std::optional<std::vector<CoinSegmentDefinition>> CoinSegmentDefinitions;

    // A copy of the content of the first definition that names the rank (nothing when none does); with
    // includeCoins, the player's first matching coin segment that lists the rank adds a "Currency" entry of
    // its amount at the end (no currency code).
    std::optional<std::vector<CardPackContent>> GetRankUpContent(int32_t rank, bool includeCoins) const;
};
ENGINE_RECORD(PlayerAccountTitleDataRankUp::RankUpDefinition, Rank, Ranks, Content);
ENGINE_RECORD(PlayerAccountTitleDataRankUp::CoinDefinition, Ranks, Amount);
ENGINE_RECORD(PlayerAccountTitleDataRankUp::CoinSegmentDefinition, Segment, SegmentValue, Definitions);
ENGINE_RECORD(PlayerAccountTitleDataRankUp, Definitions, CoinSegmentDefinitions);

}  // namespace courtrover
