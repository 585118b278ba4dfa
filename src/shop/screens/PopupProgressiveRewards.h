#pragma once

#include "shop/ShopManager.h"
#include "ui/GameEngineMenu.h"

namespace courtrover {

// The reward ladder of rewarded videos.
class PopupProgressiveRewards : public Menu {
public:
    // The shop holds the ladder, bound to its store.
    static bool IsSupported() {
        if (!ShopManager::IsAwake()) return false;
        const auto& shops = ShopManager::Instance()->Shops;
        const auto& ladder = shops ? shops->ProgressiveVideoRewards : nullptr;
        return ladder && !ladder->Store.empty();
    }
};

}  // namespace courtrover
