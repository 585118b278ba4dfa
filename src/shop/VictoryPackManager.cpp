#include "shop/VictoryPackManager.h"

#include <algorithm>

namespace courtrover {

void VictoryPackManager::UpdateVictoryPack(const VictoryCardPack& cardPack) {
    auto& packs = userConfiguration.CardPacks;
    const auto same = std::find_if(packs.begin(), packs.end(),
                                   [&](const VictoryCardPack& pack) { return pack.UID == cardPack.UID; });
    if (same != packs.end()) *same = cardPack;
}

}  // namespace courtrover
