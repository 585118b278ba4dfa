#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/JsonRecord.h"
#include "shop/CardPack.h"

namespace courtrover {

// The player's current ads-pack cycle: videos to watch, then the pack to open.
// Dates stay in the back end's ISO-8601 UTC text and are read where they are used.
struct AdsPacksUserData {
    std::string Uid;
    int32_t AdsRequired = 0;
    // The videos counted so far, in order; absent means none.
    std::optional<std::vector<std::string>> WatchedIds;
    // The first is the one offered.
    std::vector<CardPack> CardPacks;
    bool Redeemed = false;
    // When the next cycle comes.
    std::optional<std::string> EndTime;
};
ENGINE_RECORD(AdsPacksUserData, Uid, AdsRequired, WatchedIds, CardPacks, Redeemed, EndTime);

}  // namespace courtrover
