#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// The season the player joined.
// Dates stay in the back end's ISO-8601 UTC text and are read where they are used.
struct Season {
    // Dates that move a debug-joined season.
    struct SeasonDebug {
        std::optional<std::string> StartDate;
        std::optional<std::string> EndDate;
        std::optional<std::string> ExpireDate;
    };

    std::string SeasonID;
    std::optional<std::string> JoinedDate;
    bool IsPremium = false;
    // Redeem indices of the collected rewards.
    std::optional<std::vector<uint32_t>> Redeemed;
    // Season packs the back end made that are not opened yet.
    std::optional<std::vector<CardPack>> CardPacks;
    bool DidShowEndOfSeason = false;
    bool DidShowStartOfSeason = false;
    std::optional<SeasonDebug> Debug;
};
ENGINE_RECORD(Season::SeasonDebug, StartDate, EndDate, ExpireDate);
ENGINE_RECORD(Season, SeasonID, JoinedDate, IsPremium, Redeemed, CardPacks, DidShowEndOfSeason,
              DidShowStartOfSeason, Debug);

}  // namespace courtrover
