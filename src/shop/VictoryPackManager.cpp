#include "shop/VictoryPackManager.h"

#include "framework/ListMerge.h"

namespace courtrover {

void VictoryPackManager::UpdateVictoryPack(const VictoryCardPack& cardPack) {
    ReplaceSame(userConfiguration.CardPacks, cardPack, &VictoryCardPack::UID, WhenMissing::Skip);
}

}  // namespace courtrover
