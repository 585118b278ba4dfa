#include "shop/VictoryPackManager.h"

#include "framework/ListMerge.h"

namespace courtrover {

void VictoryPackManager::UpdateVictoryPack(const VictoryCardPack& cardPack) {
    ReplaceSame(userConfiguration.CardPacks, cardPack, &VictoryCardPack::UID, WhenMissing::Skip);
}

std::optional<VictoryCardPack> VictoryPackManager::GetVictoryCardPackWithUID(const std::string& uid) const {
    if (uid.empty()) return std::nullopt;
    for (const VictoryCardPack& pack : userConfiguration.CardPacks)
        if (pack.UID == uid) return pack;
    return std::nullopt;
}

int32_t VictoryPackManager::GetFreeSlotsCount() const {
    return maxSlots - static_cast<int32_t>(userConfiguration.CardPacks.size());
}

}  // namespace courtrover
