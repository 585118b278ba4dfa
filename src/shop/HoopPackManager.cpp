#include "shop/HoopPackManager.h"

#include <algorithm>

namespace courtrover {

void HoopPackManager::UpdateHoopPacks(const HoopPacksConfiguration& configuration) {
    if (!userConfiguration) return;
    auto& packs = userConfiguration->CardPacks;
    for (const HoopPack& pushed : configuration.CardPacks) {
        const auto same = std::find_if(packs.begin(), packs.end(), [&](const HoopPack& pack) {
            return pack.HoopType == pushed.HoopType;
        });
        if (same != packs.end())
            *same = pushed;
        else
            packs.push_back(pushed);
    }
}

}  // namespace courtrover
