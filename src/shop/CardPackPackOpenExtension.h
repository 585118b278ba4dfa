#pragma once

#include <string>
#include <vector>

#include "shop/CardPack.h"

namespace courtrover {

// What the pack-opening screen asks of a pack about the prizes it exchanged as duplicates.
struct CardPackPackOpenExtension {
    // The item ids of the exchanged prizes, once per prize, in content order; the back end is told them
    // with the redeem.
    static std::vector<std::string> GetRepeatedItems(const CardPack& cardPack);
    static void ClearRepeatedItems(CardPack& cardPack);
    // Every prize's item id, joined with ",", for the pack-open events.
    static std::string GetJoinedItems(const CardPack& cardPack);
};

}  // namespace courtrover
