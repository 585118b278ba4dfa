/*
 * Rebuilds a row of promotion tiles from the manager's sorted list, giving each tile its own copy
 * of a promotion and passing its purchase on to the panel's callback.
 */
#include "shop/screens/PanelShopPromotions.h"

#include <memory>
#include <utility>

#include "collection/Promotion.h"
#include "collection/PromotionManager.h"
#include "shop/screens/PanelPromoSmall.h"

namespace courtrover {

void PanelShopPromotions::UpdateStore() {
    PanelShop::UpdateStore();
    tiles.clear();
    const PromotionManager* promotions = PromotionManager::InstanceIfAwake();
    if (!promotions) return;
    for (const std::shared_ptr<Promotion>& active : promotions->GetPromotionsSorted()) {
        // With five promotions, the first two in sorted order get tiles.
        if (tiles.size() == kTiles) break;
        // A copy of its own, bound to the store: the manager's promotions are replaced by each update.
        auto bound = std::make_shared<Promotion>(*active);
        bound->UpdateItems();
        PanelPromoSmall* tile = MakeTile<PanelPromoSmall>(prefabPromoSmall);
        // Each tile uses the same prefab, so the loop stops instead of trying the next promotion.
        if (!tile) break;
        tiles.emplace_back(tile);
        tile->SetPromotion(std::move(bound));
        // Both Refs are tested at the click, as panel or tile may be gone by then.
        tile->onPurchase = [panel = engine::Ref<PanelShopPromotions>(this),
                            node = engine::Ref<PanelPromoSmall>(tile)] {
            if (panel && node && panel->onPurchase) panel->onPurchase(*panel, *node);
        };
    }
    if (!tiles.empty()) PlayEntryAnimation();
}

}  // namespace courtrover
