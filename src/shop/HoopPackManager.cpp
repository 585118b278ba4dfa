#include "shop/HoopPackManager.h"

#include "framework/ListMerge.h"

namespace courtrover {

void HoopPackManager::UpdateHoopPacks(const HoopPacksConfiguration& configuration) {
    if (!userConfiguration) return;
    auto& packs = userConfiguration->CardPacks;
    for (const HoopPack& pushed : configuration.CardPacks)
        ReplaceSame(packs, pushed, &HoopPack::HoopType, WhenMissing::Append);
}

}  // namespace courtrover
