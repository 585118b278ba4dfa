#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"

namespace courtrover {

// The title data "Leaderboard": the prizes of the boards' final positions.
struct PlayerAccountTitleDataLeaderboard {
    struct Definition {
        struct Rank {
            struct RankCardPack {
                struct CardPackContent {
                    std::string Type;
                    // A currency code.
                    std::string Currency;
                    int32_t Amount = 0;
                };
                std::vector<CardPackContent> Content;
            };
            // The final positions the prize covers.
            int32_t RankMin = 0;
            int32_t RankMax = 0;
            RankCardPack CardPack;
        };
        std::string Type;
        // The statistic names (as normalised for leaderboards) the definition applies to.
        std::vector<std::string> Leaderboards;
        std::vector<Rank> Ranks;
    };

    std::vector<Definition> Definitions;
};
ENGINE_RECORD(PlayerAccountTitleDataLeaderboard::Definition::Rank::RankCardPack::CardPackContent, Type,
              Currency, Amount);
ENGINE_RECORD(PlayerAccountTitleDataLeaderboard::Definition::Rank::RankCardPack, Content);
ENGINE_RECORD(PlayerAccountTitleDataLeaderboard::Definition::Rank, RankMin, RankMax, CardPack);
ENGINE_RECORD(PlayerAccountTitleDataLeaderboard::Definition, Type, Leaderboards, Ranks);
ENGINE_RECORD(PlayerAccountTitleDataLeaderboard, Definitions);

}  // namespace courtrover
